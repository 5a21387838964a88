#include "FactoryPairingForCh584.h"

namespace {

constexpr int Ch584ChipType = 15;

} // namespace

FactoryPairingForCh584::FactoryPairingForCh584(QObject* parent)
    : FactoryPairingFor54(parent)
{
}

QStringList FactoryPairingForCh584::extractCh584MosueModels() const
{
    return m_catalogue.models({Ch584ChipType}, 1);
}

QStringList FactoryPairingForCh584::extractCh584KeyboardModels() const
{
    return m_catalogue.models({Ch584ChipType}, 0);
}
