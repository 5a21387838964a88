#include "MouseForTelink8373.h"

#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"
#include "core/NameField.h"
#include "core/QueryReply.h"

#include <QtEndian>

namespace {

const DeviceClassRegistration<MouseForTelink8373> registration {"MouseForTelink8373"};

// The map: the configuration word, then two blocks, all below MemoryEnd.
constexpr quint32 ConfigWord = 0x0C;
constexpr quint32 Blocks[] = {0x10, 0x58};
constexpr int BlockSize = 0x48;
constexpr quint32 MemoryEnd = 0xA0;
constexpr int MaxConfigNum = 2;
constexpr int MaxMacroNum = 0;

// Offsets inside a block.
constexpr quint32 AuxKeySlot = 0x0C;
constexpr quint32 FourthKeySlot = 0x20;
constexpr quint32 RateWord = 0x24;
constexpr quint32 DpiBlock = 0x28;
constexpr quint32 ConfigName = 0x38;

// One rate code in byte 0 of the rate word; the mouse takes the four
// lowest rates.
constexpr int RateCodeByte = 0;
constexpr int RateCount = 4;

// The DPI block: count − 1, current − 1, seven 16-bit values. Reads take
// the name's first four bytes with it.
constexpr int DpiBlockLength = 16;
constexpr int DpiReadLength = 20;
constexpr int MaxLevels = 7;
constexpr int CountByte = 0;
constexpr int CurrentByte = 1;
constexpr int ValuesByte = 2;

// The support maps: the levels and values the pages offer, by link.
constexpr int MinDpi = 50;
struct DpiRange
{
    int maxGear;
    int maxValue;
    bool hasMiddle;
};
constexpr DpiRange WiredRange {7, 4000, true};
constexpr DpiRange BleRange {5, 2400, false};
const QVariantList WiredValues {800, 1000, 1200, 1600, 2400, 3200, 4000};
const QVariantList BleValues {800, 1000, 1200, 1600, 2400};

const QString Success = QStringLiteral("1");
const QString Failure = QStringLiteral("0");
const QString FactoryConfigName = QStringLiteral("Factory Config");
const QStringList FactoryNames {QStringLiteral("CFG_TABLE_01"), QStringLiteral("CFG1"), QStringLiteral("Default")};

// The first value of a map among keys, in their order.
QVariant firstOf(const QVariantMap& map, std::initializer_list<const char*> keys, const QVariant& otherwise)
{
    for (const char* key : keys) {
        if (map.contains(QLatin1String(key)))
            return map.value(QLatin1String(key));
    }
    return otherwise;
}

QVariantMap flags(std::initializer_list<const char*> keys, bool value)
{
    QVariantMap map;
    for (const char* key : keys)
        map.insert(QLatin1String(key), value);
    return map;
}

} // namespace

MouseForTelink8373::MouseForTelink8373(QString name, QString connectType, QObject* parent)
    : Mouse(std::move(name), std::move(connectType), parent)
{
    m_configStride = BlockSize;
    m_addresses.profileNameOffset = ConfigName;
    m_addresses.curConfig = ConfigWord;
    m_mouseAddresses.configBases[0] = Blocks[0];
    m_mouseAddresses.configBases[1] = Blocks[1];
    m_maxConfigNum = MaxConfigNum;
    m_maxMacroNum = MaxMacroNum;
    m_memoryEnd = MemoryEnd;
    // Kept in none of the blocks: past the memory, refused unsent.
    m_mouseAddresses.keyType = MemoryEnd;
    m_mouseAddresses.rollerType = MemoryEnd;
    m_mouseAddresses.sendPackageType = MemoryEnd;
    m_keyLayout = &MouseKeyRecord::Telink8373;
    m_rateCodeBytes = {RateCodeByte};
    m_rateCount = RateCount;
    moveToBlock(1);
}

void MouseForTelink8373::moveToBlock(int configuration)
{
    if (configuration >= 1 && configuration <= MaxConfigNum)
        m_mouseAddresses.currentConfigBase = Blocks[configuration - 1];
    const quint32 base = m_mouseAddresses.currentConfigBase;
    m_mouseAddresses.keys[0] = base;
    m_mouseAddresses.keys[3] = base + FourthKeySlot;
    m_auxKeySlot = base + AuxKeySlot;
    m_mouseAddresses.returnRate = base + RateWord;
    m_mouseAddresses.dpiList = base + DpiBlock;
    m_mouseAddresses.dpiLevel = base + DpiBlock;
}

void MouseForTelink8373::takeKeptValues(const BaseDevice& made)
{
    Mouse::takeKeptValues(made);
    MouseForTelink8373Kept::operator=(static_cast<const MouseForTelink8373&>(made));
}

void MouseForTelink8373::getCurConfigAdd(int configuration)
{
    const DeviceLock lock(this);
    moveToBlock(configuration);
}

QVariantMap MouseForTelink8373::getConfigInfo()
{
    const DeviceLock lock(this);
    QVariantList rows;
    for (int index = 0; index < m_maxConfigNum; ++index) {
        if (!readMemory(configNameAddress(index), NameField::Length))
            return getReturnResults(Failure, QStringLiteral("获取配置信息失败！"), rows);
        const unsigned char* raw = memoryData();
        // Block 1 erased is the factory configuration; a name broken off
        // after its first byte is none.
        const bool erased = raw[0] == 0xFF || raw[1] == 0xFF;
        const QString name = NameField::decode(QByteArray(reinterpret_cast<const char*>(raw), NameField::Length));
        const bool factory =
            index == 0 && (raw[0] == 0xFF || (!erased && (name.isEmpty() || FactoryNames.contains(name))));
        if (factory)
            rows.append(QVariantMap {{QStringLiteral("ID"), index}, {QStringLiteral("Name"), FactoryConfigName}});
        else if (!name.isEmpty() && !erased)
            rows.append(QVariantMap {{QStringLiteral("ID"), index}, {QStringLiteral("Name"), name}});
    }
    return getReturnResults(Success, QStringLiteral("获取配置信息成功！"), rows);
}

QVariantMap MouseForTelink8373::readVersion(int (BaseProtocol::*read)(ReportSpan), const char* succeeded,
                                            const char* timedOut, const char* failed)
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    const int result = m_protocol ? ((*m_protocol).*read)(m_dataBuf) : 0;
    const QueryTexts texts {"getFWVersion", failed, timedOut, succeeded, failed, false};
    return judgeQuery(result, m_dataBuf.bytes(), texts, [this] {
        const unsigned char* reply = m_dataBuf.bytes();
        return QVariantMap {{QStringLiteral("Version"), versionText({reply[1], reply[2], reply[3]})}};
    });
}

QVariantMap MouseForTelink8373::getFWVersion()
{
    return readVersion(&BaseProtocol::getFWVersion, "获取固件版本信息成功！",
                       DeviceMessages::text(DeviceMessages::FirmwareVersionTimedOut),
                       DeviceMessages::text(DeviceMessages::FirmwareVersionFailed));
}

QVariantMap MouseForTelink8373::getDgFWVersion()
{
    return readVersion(&BaseProtocol::getDgFWVersion, "获取接收器版本信息成功！",
                       DeviceMessages::text(DeviceMessages::ReceiverVersionTimedOut),
                       DeviceMessages::text(DeviceMessages::ReceiverVersionFailed));
}

QVariantMap MouseForTelink8373::getSleepTime()
{
    return getReturnResults(Success, QStringLiteral("获取休眠信息成功！"), QVariantMap());
}

QVariantMap MouseForTelink8373::getParameterListInfo()
{
    return getReturnResults(Success, QStringLiteral("获取参数列表信息成功"), QVariantMap());
}

// One rate for every link, answered under every rate key; a code outside
// the table reads as no rate (-1).
QVariantMap MouseForTelink8373::getReturnRate()
{
    return readSetting(&MouseMemoryMap::returnRate, WordLength,
                       {"获取回报率信息成功！", DeviceMessages::text(DeviceMessages::ReturnRateFailed),
                        "getReturnRate Fail!"},
                       [this](const unsigned char* data) {
                           m_curReturnRateIndex = rateIndexOf(data[RateCodeByte]);
                           return QVariantMap {{QStringLiteral("ReturnRate"), m_curReturnRateIndex},
                                               {QStringLiteral("WirelessReturnRate"), m_curReturnRateIndex},
                                               {QStringLiteral("WiredReturnRate"), m_curReturnRateIndex}};
                       });
}

// The send-package type has no place in this mouse's memory: not offered.
QVariantMap MouseForTelink8373::getSupportParameterInfo()
{
    QVariantMap map = flags({"supSilentHeight", "supMotionSync", "supBtnPressDelay", "supBtnLiftDelay", "supSleepTime",
                             "supLinear", "supRipple", "supSensorAngle", "supGlassOver", "supRFStrengthenSwitch",
                             "supSensorMode", "supLowPowerSwitch", "supWireless8KSwitch", "supCurLightModel",
                             "supMacro", "supMulMacro", "supKey", "supSendPackageType"},
                            false);
    map.insert(
        flags({"supDPIList", "supCurFwVersion", "supCurDongleFwVersion", "supReturnRate", "supKeyScanRate"}, true));
    map.insert(QStringLiteral("SilentHeightList"), silentHeightList(10));
    return getReturnResults(Success, QStringLiteral("获取参数支持信息成功"), map);
}

bool MouseForTelink8373::readDpiBlock(int count)
{
    return readMemory(m_mouseAddresses.dpiList, count);
}

QVariantMap MouseForTelink8373::getDPIListInfo()
{
    const DeviceLock lock(this);
    if (!readDpiBlock(DpiReadLength))
        return getReturnResults(Failure, DeviceMessages::message(DeviceMessages::DpiFailed), QVariantMap());
    const unsigned char* data = memoryData();
    QVariantList values;
    for (int level = 0; level < MaxLevels; ++level)
        values.append(int(qFromLittleEndian<quint16>(data + ValuesByte + 2 * level)));
    const QVariantMap levels {{QStringLiteral("Size"), data[CountByte] + 1},
                              {QStringLiteral("CurDpiGear"), data[CurrentByte] + 1},
                              {QStringLiteral("DPIListX"), values},
                              {QStringLiteral("DPIListY"), values}};
    // What the report decoder announces levels from.
    m_dpiListCache = levels;
    return getReturnResults(Success, QStringLiteral("获取DPI信息成功！"), levels);
}

bool MouseForTelink8373::fitsSupport(const QVariantList& values, int stages) const
{
    const int high = (isBle() ? BleRange : WiredRange).maxValue;
    if (values.size() < stages)
        return false;
    for (int level = 0; level < values.size() && level < MaxLevels; ++level) {
        bool number = false;
        const int value = values.at(level).toInt(&number);
        const bool used = level < stages;
        if (!number || (used && (value < MinDpi || value > high)) || value < 0 || value > 0xFFFF)
            return false;
    }
    return true;
}

// The map is cached only once the mouse holds it, with its current level.
bool MouseForTelink8373::setDPIListInfo(QVariantMap map)
{
    const QVariantList values = map.value(QStringLiteral("DPIListX")).toList();
    const int stages = firstOf(map, {"Size", "MaxStage"}, MaxLevels).toInt();
    const int current = firstOf(map, {"CurDpiGear", "CurIndex"}, 1).toInt();
    if (stages < 1 || stages > MaxLevels || current < 1 || current > stages || !fitsSupport(values, stages)) {
        qCDebug(lcDevice) << "setDPIListInfo: levels the mouse cannot hold" << map;
        return false;
    }
    QByteArray block(DpiBlockLength, '\0');
    block[CountByte] = char(stages - 1);
    block[CurrentByte] = char(current - 1);
    for (int level = 0; level < values.size() && level < MaxLevels; ++level)
        qToLittleEndian(quint16(values.at(level).toInt()), block.data() + ValuesByte + 2 * level);
    const DeviceLock lock(this);
    if (!writeMemory(m_mouseAddresses.dpiList, block))
        return false;
    m_dpiListCache = map;
    m_curDpiGear = current;
    return true;
}

QVariantMap MouseForTelink8373::getCurDPIGear()
{
    const DeviceLock lock(this);
    if (!logged(readDpiBlock(WordLength), "getCurDPIGear Fail! ", LogTail::None))
        return getReturnResults(Failure, QStringLiteral("获取DPI当前档位错误！"), QVariantMap());
    m_curDpiGear = memoryData()[CurrentByte] + 1;
    return getReturnResults(Success, QStringLiteral("获取DPI当前档位成功！"),
                            QVariantMap {{QStringLiteral("CurDpiGear"), m_curDpiGear}});
}

// A block of one level whose value is 0 is no list to switch in. The 20
// bytes go back as read, the name's first four among them.
bool MouseForTelink8373::setCurDPIGear(int level)
{
    const DeviceLock lock(this);
    if (level < 1 || level > MaxLevels)
        return false;
    // Written even where the cache names the level: the mouse may have left
    // it on its own.
    if (!readDpiBlock(DpiReadLength))
        return false;
    QByteArray block(reinterpret_cast<const char*>(memoryData()), DpiReadLength);
    if (block.at(CountByte) == 0 && block.at(ValuesByte) == 0 && block.at(ValuesByte + 1) == 0)
        return false;
    if (level > quint8(block[CountByte]) + 1) {
        qCDebug(lcDevice) << "setCurDPIGear: the mouse has no level" << level;
        return false;
    }
    block[CurrentByte] = char(level - 1);
    if (!writeMemory(m_mouseAddresses.dpiList, block))
        return false;
    m_curDpiGear = level;
    return true;
}

namespace {

QVariantMap dpiSupport(const DpiRange& range, const QVariantList& values)
{
    QVariantMap map {{QStringLiteral("MaxGear"), range.maxGear},
                     {QStringLiteral("MaxValue"), range.maxValue},
                     {QStringLiteral("MinValue"), MinDpi},
                     {QStringLiteral("Type"), 0},
                     {QStringLiteral("StepValue"), 10},
                     {QStringLiteral("supXY"), false},
                     {QStringLiteral("OptionalValueList"), values},
                     {QStringLiteral("ScaleValueList"), values}};
    if (range.hasMiddle)
        map.insert(QStringLiteral("MiddleValue"), 3200);
    return BaseDevice::getReturnResults(Success, QStringLiteral("获取DPI支持数据成功"), map);
}

} // namespace

QVariantMap MouseForTelink8373::getDPISupportInfo()
{
    return dpiSupport(WiredRange, WiredValues);
}

QVariantMap MouseForTelink8373::getBleDPISupportInfo()
{
    return dpiSupport(BleRange, BleValues);
}
