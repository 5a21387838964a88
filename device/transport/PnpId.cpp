#include "PnpId.h"

#include <QtEndian>

std::optional<PnpId> PnpId::parse(const QByteArray& value, int minimumLength)
{
    if (value.size() < qMax(minimumLength, IdsLength))
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(value.constData());
    PnpId id;
    id.vendorIdSource = bytes[0];
    id.vendorId = qFromLittleEndian<quint16>(bytes + 1);
    id.productId = qFromLittleEndian<quint16>(bytes + 3);
    if (value.size() >= FullLength)
        id.productVersion = qFromLittleEndian<quint16>(bytes + 5);
    return id;
}
