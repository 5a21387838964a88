#include "MouseForTelink.h"

#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"
#include "core/QueryReply.h"

#include <algorithm>

namespace {

const DeviceClassRegistration<MouseForTelink> registration {"MouseForTelink"};

// The family's entries of the mouse memory map.
constexpr quint32 KeyAddresses[] = {0x600, 0x604, 0x608, 0x60C, 0x610, 0x614, 0x618, 0x61C, 0x620, 0x624, 0x628};
constexpr quint32 ReturnRateWord = 0x630;
constexpr quint32 DpiBlock = 0x638;
constexpr quint32 BleDpiBlock = 0x64C;
// The current-level byte is byte 16 of its block.
constexpr quint32 LevelInBlock = 16;

// The rate word: the wired code, then the wireless one.
constexpr int WiredRateByte = 0;
constexpr int WirelessRateByte = 1;
// The firmware answers the rate word and the current level as 8 bytes, and
// a key record with the three after it.
constexpr int WordReadLength = 8;
constexpr int KeyReadLength = 16;

// The version's four numbers in reply bytes 1-4, shown the last first.
constexpr int VersionByte = 1;
constexpr int VersionLength = 4;

// The block with the word after it, read whole on the receiver links.
constexpr int DpiReadLength = 24;

const QString Success = QStringLiteral("1");

const QStringList Offered {"supKey", "supDPIList", "supCurFwVersion", "supCurDongleFwVersion", "supReturnRate"};

QString telinkVersion(const unsigned char* reply)
{
    return reversedVersionText(reply + VersionByte, VersionLength);
}

} // namespace

MouseForTelink::MouseForTelink(QString name, QString connectType, QObject* parent)
    : FactoryConfigMouse(std::move(name), std::move(connectType), parent)
{
    std::copy(std::begin(KeyAddresses), std::end(KeyAddresses), m_mouseAddresses.keys.begin());
    m_mouseAddresses.returnRate = ReturnRateWord;
    m_mouseAddresses.dpiList = isBle() ? BleDpiBlock : DpiBlock;
    m_mouseAddresses.dpiLevel = m_mouseAddresses.dpiList + LevelInBlock;
    m_rateCodeBytes = {WiredRateByte, WirelessRateByte};
    m_keepRateWord = true;
    m_wordReadLength = WordReadLength;
    m_keyLayout = &MouseKeyRecord::Telink;
    setMacroFamily(SingleBankMacros::Telink);
}

QVariantMap MouseForTelink::getFWVersion()
{
    return readDeviceVersion(telinkVersion);
}

QVariantMap MouseForTelink::getDgFWVersion()
{
    return readReceiverVersion(telinkVersion);
}

bool MouseForTelink::addConfigInfo(QVariantMap)
{
    return unsupported("addConfigInfo");
}

bool MouseForTelink::setConfigName(int, QString)
{
    return unsupported("setConfigName");
}

QString MouseForTelink::getConfigName(int)
{
    qCDebug(lcDevice) << "getConfigName!";
    return FactoryConfigName;
}

bool MouseForTelink::deleteConfigInfo(int)
{
    return unsupported("deleteConfigInfo");
}

bool MouseForTelink::setSleepTime(int)
{
    return unsupported("setSleepTime");
}

QVariantMap MouseForTelink::getSleepTime()
{
    return getReturnResults(Success, QStringLiteral("获取休眠信息成功！"),
                            QVariantMap {{QStringLiteral("SleepTime"), 0}});
}

QVariantMap MouseForTelink::getReturnRate()
{
    return readSetting(&MouseMemoryMap::returnRate, m_wordReadLength,
                       {"获取汇报率信息成功！", DeviceMessages::text(DeviceMessages::ReportRateFailed),
                        "getReturnRate Fail! "},
                       [this](const unsigned char* word) {
                           m_curReturnRateIndex = rateIndexOf(word[WiredRateByte]);
                           return QVariantMap {
                               {QStringLiteral("WirelessReturnRate"), rateIndexOf(word[WirelessRateByte])},
                               {QStringLiteral("WiredReturnRate"), m_curReturnRateIndex},
                               {QStringLiteral("ReturnRate"), m_curReturnRateIndex},
                           };
                       });
}

QVariantMap MouseForTelink::getParameterListInfo()
{
    const QVariantMap parameters {
        {QStringLiteral("SilentHeight"), 1}, {QStringLiteral("MotionSync"), 0},  {QStringLiteral("BtnPressDelay"), 1},
        {QStringLiteral("BtnLiftDelay"), 1}, {QStringLiteral("SleepTime"), 10},  {QStringLiteral("Linear"), 0},
        {QStringLiteral("Ripple"), 0},       {QStringLiteral("SensorAngle"), 0}, {QStringLiteral("GlassOver"), 0},
    };
    return getReturnResults(Success, QStringLiteral("获取参数列表信息成功"), parameters);
}

QVariantMap MouseForTelink::getSupportParameterInfo()
{
    return capabilities(Offered);
}

// One record per key asked, in the order asked, as a list read: a setter
// waits one record at most, and the list shows what it wrote. The first
// read that fails ends the list.
QVariantMap MouseForTelink::getKeyInfoList(QVariantList keyIds, int)
{
    QVector<int> listed;
    for (const QVariant& key : keyIds) {
        if (isKeyId(key.toInt()))
            listed.append(key.toInt());
    }
    QByteArray table(m_keyLayout->recordCount * MouseKeyRecord::Size, '\0');
    const auto readKey = [this, &listed, &table](int record) {
        const int offset = listed.at(record) * MouseKeyRecord::Size;
        if (!readMemory(m_mouseAddresses.keys[0] + quint32(offset), KeyReadLength))
            return false;
        table.replace(offset, MouseKeyRecord::Size, reinterpret_cast<const char*>(memoryData()), MouseKeyRecord::Size);
        return true;
    };
    if (!readList(int(listed.size()), ListScope::Device, readKey)) {
        logged(false, "getKeyInfoList Fail! ");
        return keyListFailure();
    }
    return keyInfoRows(table, keyIds);
}

// The mouse base's flags, each on only where the family offers it; its lists
// are left out.
QVariantMap MouseForTelink::capabilities(const QStringList& offered)
{
    QVariantMap answer = Mouse::getSupportParameterInfo();
    QVariantMap flags;
    const QVariantMap all = answer.value(QStringLiteral("DataMap")).toMap();
    for (auto flag = all.cbegin(); flag != all.cend(); ++flag) {
        if (flag.value().type() == QVariant::Bool)
            flags.insert(flag.key(), offered.contains(flag.key()));
    }
    answer.insert(QStringLiteral("DataMap"), flags);
    return answer;
}

MouseForTelink::DpiTransfers MouseForTelink::dpiTransfers() const
{
    return {DpiReadLength, MouseDpiRecord::XRecordSize, DpiReadLength, &MouseDpiRecord::Telink, true};
}

bool MouseForTelink::inSupportRange(const QVariantMap& map)
{
    const QVariantMap range = (isBle() ? getBleDPISupportInfo() : getDPISupportInfo()).value("DataMap").toMap();
    const QVariantList values = map.value(QStringLiteral("DPIListX")).toList();
    const int maxGear = range.value(QStringLiteral("MaxGear")).toInt();
    const int lowest = range.value(QStringLiteral("MinValue")).toInt();
    const int highest = range.value(QStringLiteral("MaxValue")).toInt();
    return values.size() <= maxGear && map.value(QStringLiteral("Size")).toInt() <= maxGear
        && std::all_of(values.cbegin(), values.cend(), [lowest, highest](const QVariant& value) {
               return value.toInt() >= lowest && value.toInt() <= highest;
           });
}

// The current-level read comes first: it keeps the three bytes after the
// level, and a mouse that does not answer it gets nothing written.
bool MouseForTelink::setDPIListInfo(QVariantMap map)
{
    if (!MouseDpiRecord::fits(map) || !inSupportRange(map)) {
        qCDebug(lcDevice) << "setDPIListInfo: levels outside what the mouse takes" << map;
        return false;
    }
    const DeviceLock lock(this);
    const DpiTransfers transfers = dpiTransfers();
    if (!logged(readMemory(m_mouseAddresses.dpiLevel, m_wordReadLength), "setDPIListInfo Fail 0! ", LogTail::None))
        return false;
    const QByteArray kept(reinterpret_cast<const char*>(memoryData()) + 1, MouseDpiRecord::KeptSize);
    const std::optional<MouseDpiRecord::Records> block = MouseDpiRecord::encode(map, kept, *transfers.format);
    if (!block
        || !logged(writeRecord(m_mouseAddresses.dpiList, block->x.left(transfers.writeLength), transfers.wiredPiece),
                   "setDPIListInfo Fail! ", LogTail::None))
        return false;
    if (transfers.writeLength == MouseDpiRecord::XRecordSize)
        m_curDpiGear = map.value(QStringLiteral("CurDpiGear")).toInt();
    if (transfers.cachesRequest)
        m_dpiListCache = map;
    else
        m_dpiListCache.clear();
    return true;
}

// The block holds one value per level: the Y list is the X list.
QVariantMap MouseForTelink::getDPIListInfo()
{
    const DeviceLock lock(this);
    const DpiTransfers transfers = dpiTransfers();
    QByteArray block;
    std::optional<QVariantMap> levels;
    if (readRecord(m_mouseAddresses.dpiList, transfers.readLength, transfers.wiredPiece, &block))
        levels = MouseDpiRecord::decode(block, block, *transfers.format);
    if (!levels)
        return getReturnResults(QStringLiteral("0"), DeviceMessages::message(DeviceMessages::DpiFailed), QVariantMap());
    m_dpiListCache = *levels;
    return getReturnResults(Success, QStringLiteral("获取DPI信息成功！"), *levels);
}

// One range on every link.
QVariantMap MouseForTelink::getDPISupportInfo()
{
    static const DpiRange range {7, 4000, {800, 1000, 1200, 1600, 2400, 3200, 4000}};
    return dpiSupport(range);
}

QVariantMap MouseForTelink::getBleDPISupportInfo()
{
    return MouseForTelink::getDPISupportInfo();
}

QVariantMap MouseForTelink::dpiSupport(const DpiRange& range) const
{
    const QVariantMap map {{QStringLiteral("MaxGear"), range.maxGear},
                           {QStringLiteral("MaxValue"), range.maxValue},
                           {QStringLiteral("MinValue"), 50},
                           {QStringLiteral("Type"), 0},
                           {QStringLiteral("StepValue"), 50},
                           {QStringLiteral("supXY"), false},
                           {QStringLiteral("ScaleValueList"), range.scale}};
    return getReturnResults(Success, QStringLiteral("获取DPI支持数据成功"), map);
}
