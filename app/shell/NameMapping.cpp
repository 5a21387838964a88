#include "NameMapping.h"

#include "core/ModelData.h"

namespace {

// The region whose shops sell the regional names.
const QString kRegionalNamesRegion = QStringLiteral("1");

} // namespace

NameMapping::NameMapping(const QString& region, QObject* parent)
    : QObject(parent)
    , m_region(region)
{
}

QString NameMapping::GetName(const QString& name) const
{
    QString result = name;
    if (m_region == kRegionalNamesRegion)
        result = ModelData::regionalModelNames().value(name, name);
    for (const auto& [from, to] : ModelData::displayNameReplacements())
        result.replace(from, to, Qt::CaseSensitive);
    return result;
}
