// The production station's texts: the NearLink RF address and the device ID.

#include "FuzzTargets.h"

#include "pairing/factory/FactoryPairingFor54InternetBar.h"
#include "pairing/factory/FactoryPairingForNearLink.h"

#include <algorithm>

namespace FuzzTargets {

// The bytes as a station's text field.
void factoryStationText(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const QByteArray address = FactoryPairingForNearLink::hexToBytes(text, false);
    QByteArray reversed = FactoryPairingForNearLink::hexToBytes(text, true);
    std::reverse(reversed.begin(), reversed.end());
    Fuzz::check(reversed == address, "reversing keeps the bytes");
    Fuzz::check(FactoryPairingForNearLink::addressField(text).size() == 6, "the address field keeps six bytes");
    quint32 id = 0;
    const bool decoded = FactoryPairingFor54InternetBar::decodeDeviceId(text, &id);
    Fuzz::check(decoded == (QByteArray::fromHex(text.toLatin1()).size() >= 4), "an ID needs four bytes");
}

} // namespace FuzzTargets
