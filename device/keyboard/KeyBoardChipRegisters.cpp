// KeyBoard: the registers of the inductive-sensing chips. Chip control,
// chip configuration and system status are 16-bit bit maps; the sampling
// intervals and the channel settings are records of byte fields.

#include "KeyBoard.h"

#include "core/DeviceLog.h"

#include <QtEndian>

namespace {

using SensorChip::Register;
using Decoder = std::function<QVariantMap(const unsigned char* data)>;

const char* const ChipKey = "ChipID";

// A field of a bit map: bits firstBit to firstBit + bits - 1.
struct BitField
{
    const char* key;
    int firstBit;
    int bits;
};

constexpr BitField ChipControlFields[] = {
    {"ReconfigureDevice", 0, 1},
    {"PowerMode", 1, 2},
    {"Reseed", 3, 1},
    {"ExecuteATI", 4, 1},
    {"Reserved", 5, 1},
    {"AcknowledgeReset", 6, 1},
    {"SoftwareReset", 7, 1},
    {"StandbyMode", 8, 1},
    {"SampleMaxDelta", 9, 1},
    {"ApplySampledMaxDelta", 10, 1},
    {"Reserved1", 11, 1},
    {"EnableOffsetCorrection", 12, 1},
    {"EnableCustomFOSCTrim", 13, 1},
    {"EnableFoscCorrection", 14, 1},
    {"Reserved2", 15, 1},
};

constexpr BitField ChipConfigFields[] = {
    {"WakeOnI2c", 0, 1},
    {"WakeOnActivation", 1, 1},
    {"ScanOnComms", 2, 1},
    {"AtiEnabled", 3, 1},
    {"AtiOnError", 4, 1},
    {"AtiOnConfigure", 5, 1},
    {"Reserved", 6, 2},
    {"IndividualThresholds", 8, 1},
    {"EnableProcessing", 9, 1},
    {"EnableEventPin", 10, 1},
    {"EnableResetPin", 11, 1},
    {"EnableTriggerMax", 12, 1},
    {"EnableExternalClock", 13, 1},
    {"EnableEventMode", 14, 1},
    {"Reserved1", 15, 1},
};

constexpr BitField SystemStatusFields[] = {
    {"PowerModeSelection", 0, 2}, {"ATIError", 2, 1}, {"ATIActive", 3, 1},     {"Activation", 4, 1},
    {"ReferenceHalt", 5, 1},      {"Reset", 6, 1},    {"ExternalClock", 7, 1}, {"Reserved", 8, 8},
};

constexpr int ReconfigureBit = 0;
constexpr int ReseedBit = 3;
constexpr int BitMapSize = 2;

// A field of a record: width bytes (1 or 2, little-endian) from position.
struct ByteField
{
    const char* key;
    int position;
    int width;
};

// The first key is spelt as the chips' tools have always spelt it.
constexpr ByteField SamplingFields[] = {
    {"NPSamplingInterva", 0, 2}, {"NPTimeout", 2, 2},           {"LPSamplingInterval", 4, 2},
    {"LPTimeout", 6, 2},         {"ULPSamplingInterval", 8, 2}, {"ULPTimeout", 10, 2},
};
constexpr int SamplingSize = 12;

// Byte 17 is reserved: no key, and 0 when written. "FastRefrenceThreshold"
// keeps the spelling callers know.
constexpr ByteField ChannelFields[] = {
    {"ATITarget", 0, 2},
    {"ATIBand", 2, 2},
    {"ActivationThreshold", 4, 1},
    {"ReferenceThreshold", 5, 1},
    {"FastRefrenceThreshold", 6, 1},
    {"MovementThreshold", 7, 1},
    {"LatNP", 8, 1},
    {"LatLP", 9, 1},
    {"LatULP", 10, 1},
    {"FastLatNP", 11, 1},
    {"FastLatLP", 12, 1},
    {"FastLatULP", 13, 1},
    {"CountsNP", 14, 1},
    {"CountsLP", 15, 1},
    {"CountsULP", 16, 1},
    {"ReferenceHaltTimeout", 18, 1},
    {"ActivationHysteresis", 19, 1},
};
constexpr int ChannelRecordSize = 20;

int valueOf(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

template<std::size_t N>
Decoder bitMap(const BitField (&fields)[N])
{
    return [&fields](const unsigned char* data) {
        const quint16 word = qFromLittleEndian<quint16>(data);
        QVariantMap values;
        for (const BitField& field : fields)
            values.insert(QLatin1String(field.key), int((word >> field.firstBit) & ((1u << field.bits) - 1)));
        return values;
    };
}

// Every bit from the map, reserved ones included: nothing is read first.
template<std::size_t N>
QByteArray bitMapWord(const BitField (&fields)[N], const QVariantMap& map)
{
    quint16 word = 0;
    for (const BitField& field : fields)
        word |= quint16((uint(valueOf(map, field.key)) & ((1u << field.bits) - 1)) << field.firstBit);
    QByteArray bytes(BitMapSize, '\0');
    qToLittleEndian(word, bytes.data());
    return bytes;
}

template<std::size_t N>
Decoder record(const ByteField (&fields)[N])
{
    return [&fields](const unsigned char* data) {
        QVariantMap values;
        for (const ByteField& field : fields) {
            const unsigned char* at = data + field.position;
            values.insert(QLatin1String(field.key), field.width == 2 ? int(qFromLittleEndian<quint16>(at)) : int(*at));
        }
        return values;
    };
}

template<std::size_t N>
QByteArray recordBytes(const ByteField (&fields)[N], int size, const QVariantMap& map)
{
    QByteArray bytes(size, '\0');
    for (const ByteField& field : fields) {
        const int value = valueOf(map, field.key);
        if (field.width == 2)
            qToLittleEndian(quint16(value), bytes.data() + field.position);
        else
            bytes[field.position] = char(quint8(value));
    }
    return bytes;
}

void logFailure(const char* operation)
{
    qCDebug(lcDevice).noquote() << QLatin1String(operation) + QLatin1String(" Fail! ") << false;
}

bool refusedChip(const char* operation, int chip)
{
    qCDebug(lcDevice) << operation << "refuses chip" << chip;
    return false;
}

} // namespace

QVariantMap KeyBoard::getChipControlInfo(int chip)
{
    return readRegister("getChipControlInfo", chip, Register::ChipControl, "获取电感芯片控制信息成功！",
                        "获取电感芯片控制信息失败！", bitMap(ChipControlFields));
}

bool KeyBoard::setChipControlInfo(QVariantMap map)
{
    return writeRegister("setChipControlInfo", map, Register::ChipControl, bitMapWord(ChipControlFields, map));
}

QVariantMap KeyBoard::getChipConfigInfo(int chip)
{
    return readRegister("getChipConfigInfo", chip, Register::ChipConfiguration, "获取电感芯片配置信息成功！",
                        "获取芯片配置信息失败！", bitMap(ChipConfigFields));
}

bool KeyBoard::setChipConfigInfo(QVariantMap map)
{
    return writeRegister("setChipConfigInfo", map, Register::ChipConfiguration, bitMapWord(ChipConfigFields, map));
}

QVariantMap KeyBoard::getSamplingInterval(int chip)
{
    return readRegister("getSamplingInterval", chip, Register::SamplingIntervals, "获取电感芯片采样间隔成功！",
                        "获取电感芯片采样间隔失败！", record(SamplingFields));
}

bool KeyBoard::setSamplingInterval(QVariantMap map)
{
    return writeRegister("setSamplingInterval", map, Register::SamplingIntervals,
                         recordBytes(SamplingFields, SamplingSize, map));
}

QVariantMap KeyBoard::getChannelInfo(int chip)
{
    return readRegister("getChannelInfo", chip, Register::ChannelSettings, "获取电感芯片通道信息成功！",
                        "获取电感芯片通道信息失败！", record(ChannelFields));
}

// The register's write count stops short of byte 19.
bool KeyBoard::setChannelInfo(QVariantMap map)
{
    return writeRegister("setChannelInfo", map, Register::ChannelSettings,
                         recordBytes(ChannelFields, ChannelRecordSize, map));
}

QVariantMap KeyBoard::getSystemStatus(int chip)
{
    return readRegister("getSystemStatus", chip, Register::SystemStatus, "获取电感芯片状态信息成功！",
                        "获取电感芯片状态信息失败！", bitMap(SystemStatusFields));
}

bool KeyBoard::setSystemStatus(QVariantMap map)
{
    return writeRegister("setSystemStatus", map, Register::SystemStatus, bitMapWord(SystemStatusFields, map));
}

bool KeyBoard::setConfigure(int chip)
{
    return setControlBit("setConfigure", chip, ReconfigureBit);
}

bool KeyBoard::setReseed(int chip)
{
    return setControlBit("setReseed", chip, ReseedBit);
}

quint32 KeyBoard::chipRegister(int chip, SensorChip::Register reg) const
{
    return m_addresses.chipRegisters + quint32(chip) * SensorChip::WindowSize + SensorChip::row(reg).offset;
}

QVariantMap KeyBoard::readRegister(const char* operation, int chip, SensorChip::Register reg, const char* succeeded,
                                   const char* failed, const Decoder& decode)
{
    if (!SensorChip::isChip(chip)) {
        refusedChip(operation, chip);
        return failure(failed);
    }
    const DeviceLock lock(this);
    if (!readMemory(chipRegister(chip, reg), SensorChip::row(reg).readCount)) {
        logFailure(operation);
        return failure(failed);
    }
    return getReturnResults(QStringLiteral("1"), QString::fromUtf8(succeeded), decode(memoryData()));
}

bool KeyBoard::writeRegister(const char* operation, const QVariantMap& map, SensorChip::Register reg,
                             const QByteArray& data)
{
    const int chip = valueOf(map, ChipKey);
    if (!SensorChip::isChip(chip))
        return refusedChip(operation, chip);
    const int count = SensorChip::row(reg).writeCount;
    const DeviceLock lock(this);
    if (!writeMemory(chipRegister(chip, reg), data.left(count), count)) {
        logFailure(operation);
        return false;
    }
    return true;
}

// A read that fails is not logged; a write that fails is, under one name for both bits.
bool KeyBoard::setControlBit(const char* operation, int chip, int bit)
{
    if (!SensorChip::isChip(chip))
        return refusedChip(operation, chip);
    const DeviceLock lock(this);
    const quint32 address = chipRegister(chip, Register::ChipControl);
    if (!readMemory(address, SensorChip::row(Register::ChipControl).readCount))
        return false;
    QByteArray word(reinterpret_cast<const char*>(memoryData()), BitMapSize);
    qToLittleEndian(quint16(qFromLittleEndian<quint16>(word.constData()) | (1u << bit)), word.data());
    return logged(writeMemory(address, word, BitMapSize), "systemControl Fail! ");
}
