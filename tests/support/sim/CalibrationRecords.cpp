#include "CalibrationRecords.h"
#include "core/ByteOrder.h"

#include <QtEndian>

namespace {

using ByteOrder::le16;

constexpr int ChannelsPerChip = 22;
constexpr int ReportLength = 65;

struct FlagField
{
    const char* key;
    int shift;
};
// The flag bits of the record's first word, after the key.
constexpr FlagField Flags[] = {{"ATIError", 8},     {"ATIStatus", 9}, {"MaxDeltaStatus", 11},
                               {"ATIHavePress", 13}, {"KeyDisErr", 14}, {"Save", 15}};
// The 16-bit fields from byte 4 on, in order.
const char* const Words[] = {"Counts", "LTA", "MulDivPar", "SampleMaxDelta"};

int field(const QVariantMap& entry, const char* key)
{
    return entry.value(QLatin1String(key)).toInt();
}

} // namespace

namespace CalibrationRecords {

QVariantMap entry(int keyId, int maxDeltaStatus, int normalisedDelta, int sampleMaxDelta)
{
    QVariantMap result {{"KeyID", keyId}, {"Movement", 0}, {"NormalisedDelta", normalisedDelta}};
    for (const FlagField& flag : Flags)
        result.insert(QLatin1String(flag.key), 0);
    for (const char* word : Words)
        result.insert(QLatin1String(word), 0);
    result.insert("MaxDeltaStatus", maxDeltaStatus);
    result.insert("SampleMaxDelta", sampleMaxDelta);
    return result;
}

QVariantMap finished(int keyId, int sampleMaxDelta)
{
    return entry(keyId, 2, 255, sampleMaxDelta);
}

QByteArray record(const QVariantMap& entry)
{
    const int keyId = field(entry, "KeyID");
    int word = (keyId / ChannelsPerChip) | (keyId % ChannelsPerChip) << 3;
    for (const FlagField& flag : Flags)
        word |= field(entry, flag.key) << flag.shift;
    QByteArray bytes = le16(word);
    bytes.append(char(field(entry, "NormalisedDelta")));
    bytes.append(char(field(entry, "Movement")));
    for (const char* key : Words)
        bytes += le16(field(entry, key));
    return bytes;
}

QByteArray report(unsigned char reportId, const QVariantMap& entry)
{
    return (QByteArray(1, char(reportId)) + '\x02' + record(entry)).leftJustified(ReportLength, '\0');
}

} // namespace CalibrationRecords
