#include "MouseForTelinkAi.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForTelinkAi> registration {"MouseForTelinkAi"};

constexpr int WirelessPiece = 12;

} // namespace

MouseForTelinkAi::MouseForTelinkAi(QString name, QString connectType, QObject* parent)
    : MouseForTelink(std::move(name), std::move(connectType), parent)
{
    m_keyLayout = &MouseKeyRecord::TelinkAi;
}

MouseForTelinkAi::DpiTransfers MouseForTelinkAi::dpiTransfers() const
{
    DpiTransfers transfers = MouseForTelink::dpiTransfers();
    if (m_connectType == QLatin1String("wireless"))
        transfers.wiredPiece = WirelessPiece;
    return transfers;
}
