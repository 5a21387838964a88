#include "MouseForTelinkAi.h"

#include "core/DeviceClassRegistry.h"

namespace {

const DeviceClassRegistration<MouseForTelinkAi> registration {"MouseForTelinkAi"};

constexpr int WirelessPiece = 12;

} // namespace

MouseForTelinkAi::DpiTransfers MouseForTelinkAi::dpiTransfers() const
{
    DpiTransfers transfers = MouseForTelink::dpiTransfers();
    if (m_connectType == QLatin1String("wireless"))
        transfers.wiredPiece = WirelessPiece;
    return transfers;
}
