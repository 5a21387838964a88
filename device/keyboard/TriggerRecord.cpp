#include "TriggerRecord.h"

#include <QtEndian>

namespace {

constexpr int FieldBits = 10;
constexpr quint32 FieldMask = (1u << FieldBits) - 1;
constexpr int PressShift = FieldBits;
constexpr int ReleaseShift = 2 * FieldBits;
constexpr int ContinuousBit = 30;
constexpr int RapidTriggerBit = 31;
constexpr int DeadZoneByte = 4;
constexpr int ReservedByte = 5;

int field(quint32 word, int shift)
{
    return int((word >> shift) & FieldMask);
}

bool bit(quint32 word, int position)
{
    return (word >> position) & 1u;
}

} // namespace

TriggerRecord TriggerRecord::decode(const unsigned char* bytes)
{
    const quint32 word = qFromLittleEndian<quint32>(bytes);
    TriggerRecord record;
    record.travel = field(word, 0);
    record.pressSensitivity = field(word, PressShift);
    record.releaseSensitivity = field(word, ReleaseShift);
    record.continuousRapidTrigger = bit(word, ContinuousBit);
    record.rapidTrigger = bit(word, RapidTriggerBit);
    record.deadZone = bytes[DeadZoneByte];
    std::copy_n(bytes + ReservedByte, record.reserved.size(), record.reserved.begin());
    return record;
}

QByteArray TriggerRecord::encode() const
{
    const quint32 word = quint32(travel) | quint32(pressSensitivity) << PressShift
        | quint32(releaseSensitivity) << ReleaseShift | quint32(continuousRapidTrigger) << ContinuousBit
        | quint32(rapidTrigger) << RapidTriggerBit;
    QByteArray bytes(Size, '\0');
    qToLittleEndian(word, bytes.data());
    bytes[DeadZoneByte] = char(deadZone);
    std::copy(reserved.cbegin(), reserved.cend(), bytes.begin() + ReservedByte);
    return bytes;
}

QVariantMap TriggerRecord::toMap() const
{
    return {{QLatin1String(TravelKey), uint(travel)},
            {QLatin1String(PressKey), uint(pressSensitivity)},
            {QLatin1String(ReleaseKey), uint(releaseSensitivity)},
            {QLatin1String(ContinuousKey), uint(continuousRapidTrigger)},
            {QLatin1String(RapidTriggerKey), uint(rapidTrigger)},
            {QLatin1String(DeadZoneKey), deadZone}};
}

bool TriggerRecord::fromMap(const QVariantMap& map, TriggerRecord* record)
{
    TriggerRecord read = *record;
    int continuous = 0;
    int rapid = 0;
    if (!take(map, TravelKey, MaxLength, &read.travel) || !take(map, PressKey, MaxLength, &read.pressSensitivity)
        || !take(map, ReleaseKey, MaxLength, &read.releaseSensitivity)
        || !take(map, ContinuousKey, MaxSwitch, &continuous) || !take(map, RapidTriggerKey, MaxSwitch, &rapid)
        || !take(map, DeadZoneKey, MaxDeadZone, &read.deadZone))
        return false;
    read.continuousRapidTrigger = continuous;
    read.rapidTrigger = rapid;
    *record = read;
    return true;
}

bool TriggerRecord::take(const QVariantMap& map, const char* key, int max, int* value)
{
    const auto found = map.constFind(QLatin1String(key));
    if (found == map.cend()) {
        *value = 0;
        return true;
    }
    bool isInteger = false;
    const int number = found->toInt(&isInteger);
    if (!isInteger || number < 0 || number > max)
        return false;
    *value = number;
    return true;
}
