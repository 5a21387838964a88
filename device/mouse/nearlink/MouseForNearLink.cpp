#include "MouseForNearLink.h"

#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/QueryReply.h"
#include "mouse/MouseTiming.h"
#include "transport/Passage.h"

#include <QThread>
#include <QtEndian>

#include <algorithm>

namespace {

const DeviceClassRegistration<MouseForNearLink> registration {"MouseForNearLink"};

constexpr quint32 FirstArea = 0x600;
constexpr quint32 AreaSize = 0x400;
constexpr int MaxConfigNum = 4;

constexpr quint32 ConfigNameOffset = 0x3EC;
constexpr quint32 ConfigWord = 0x104;
constexpr quint32 MacroDirectory = 0xFD00;
constexpr quint32 MacroData = 0x10000;
constexpr quint32 MultiMacroData = 0x20000;
constexpr int MaxMacroNum = 16;
constexpr int MaxMacroBufLen = 0x1000;
constexpr int RateCodeByte = 0;

// The analog-button words, kept at the mouse base's addresses.
constexpr MouseConfigLayout::Entry FixedEntries[] = {
    &MouseMemoryMap::leftRTSwitch, &MouseMemoryMap::leftTrigger, &MouseMemoryMap::rightRTSwitch,
    &MouseMemoryMap::rightTrigger, &MouseMemoryMap::leftMotor,   &MouseMemoryMap::rightMotor,
};

// Radio addresses: 12 bytes read, the address in data bytes 3-5, least
// significant first. The receiver's are in its own memory.
constexpr int RadioAddressLength = 12;
constexpr int RadioAddressByte = 3;
constexpr quint32 ReceiverAddress = 0x18;
constexpr quint32 PairedMouseAddress = 0x1E;
constexpr quint32 MouseAddress = 0x2A;
constexpr quint32 PairedReceiverAddress = 0x48;

// The version's three numbers in reply bytes 1-3, the least significant first.
constexpr int VersionByte = 1;
constexpr int VersionLength = 3;

QString nearLinkVersion(const unsigned char* reply)
{
    return reversedVersionText(reply + VersionByte, VersionLength);
}

const char* const NotOffered[] = {
    "supRFStrengthenSwitch", "supSensorMode", "supLowPowerSwitch", "supWireless8KSwitch",
    "supCurLightModel",      "supMulMacro",   "supKeyScanRate",    "supSendPackageType",
};
constexpr int FirstSilentHeightTenths = 7;

constexpr unsigned char StatusReportId = 0xBC;
// Byte 1 of the frame that answers a NearLink exchange.
constexpr unsigned char ExchangeAnswer = 0xFF;

} // namespace

MouseForNearLink::MouseForNearLink(QString name, QString connectType, QObject* parent)
    : Mouse(std::move(name), std::move(connectType), parent)
    , m_configLayout(MouseConfigLayout::nordic54())
{
    for (int area = 0; area < MaxConfigNum; ++area)
        m_mouseAddresses.configBases[std::size_t(area)] = FirstArea + AreaSize * quint32(area);
    m_mouseAddresses.currentConfigBase = FirstArea;
    m_mouseAddresses.macroData = MacroData;
    m_mouseAddresses.multiMacroData = MultiMacroData;
    m_addresses.profileNameOffset = ConfigNameOffset;
    m_addresses.curConfig = ConfigWord;
    m_addresses.macroInfo = MacroDirectory;
    m_maxConfigNum = MaxConfigNum;
    m_maxMacroNum = MaxMacroNum;
    m_maxMacroBufLen = MaxMacroBufLen;
    // Button delays are stored as they are given; one rate, its word written
    // whole.
    m_buttonDelayBias = 0;
    m_rateCodeBytes = {RateCodeByte};
    m_keepRateWord = false;
    m_dpiFormat = &MouseDpiRecord::NearLink;
    m_keyLayout = &MouseKeyRecord::NearLink;
    m_macroPolicy = MacroCodec::MouseSlot;
    m_macroNameLogTail = LogTail::None;
    for (MouseConfigLayout::Entry entry : FixedEntries)
        m_configLayout.drop(entry);
    m_configLayout.select(1, m_maxConfigNum, &m_mouseAddresses);
}

void MouseForNearLink::getCurConfigAdd(int configuration)
{
    const DeviceLock lock(this);
    m_configLayout.select(configuration, m_maxConfigNum, &m_mouseAddresses);
}

QVariantMap MouseForNearLink::getFWVersion()
{
    return readDeviceVersion(nearLinkVersion);
}

QVariantMap MouseForNearLink::getDgFWVersion()
{
    return readReceiverVersion(nearLinkVersion);
}

bool MouseForNearLink::inFirmwareUpgrade(int mode)
{
    return logged(forward(&BaseProtocol::inFirmwareUpgrade, mode), "inFirmwareUpgrade Fail! ", LogTail::None);
}

unsigned int MouseForNearLink::getDgRFAddress()
{
    return readRadioAddress(&BaseProtocol::getDgMemory, ReceiverAddress);
}

unsigned int MouseForNearLink::getPairedMsRFAddress()
{
    return readRadioAddress(&BaseProtocol::getDgMemory, PairedMouseAddress);
}

unsigned int MouseForNearLink::getRFAddress()
{
    return readRadioAddress(&BaseProtocol::getDeviceMemory, MouseAddress);
}

unsigned int MouseForNearLink::getPairedDgRFAddress()
{
    return readRadioAddress(&BaseProtocol::getDeviceMemory, PairedReceiverAddress);
}

unsigned int MouseForNearLink::readRadioAddress(MemoryRead read, quint32 address)
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    if (!m_protocol)
        return 0;
    m_dataBuf[0] = RadioAddressLength;
    qToLittleEndian(address, m_dataBuf.span() + 1);
    const ReportSpan reply(m_dataBuf);
    if (!((*m_protocol).*read)(reply, MemoryHeader) || m_dataBuf[0] != HidReport::StatusOk)
        return 0;
    const unsigned char* bytes = memoryData() + RadioAddressByte;
    return bytes[0] | unsigned(bytes[1]) << 8 | unsigned(bytes[2]) << 16;
}

QVariantMap MouseForNearLink::getSupportParameterInfo()
{
    QVariantMap answer = Mouse::getSupportParameterInfo();
    QVariantMap support = answer.value(QStringLiteral("DataMap")).toMap();
    for (const char* key : NotOffered)
        support.insert(QLatin1String(key), false);
    support.insert(QStringLiteral("silentHeightList"), silentHeightList(FirstSilentHeightTenths));
    answer.insert(QStringLiteral("DataMap"), support);
    return answer;
}

bool MouseForNearLink::setDPIListInfo(QVariantMap map)
{
    if (!MouseDpiRecord::fits(map)) {
        qCDebug(lcDevice) << "setDPIListInfo: levels the records cannot hold" << map;
        return false;
    }
    const DeviceLock lock(this);
    // Another levels write between its records finishes first. It waits with
    // the device freed, and so does this one below: holding no other lock
    // as the device lock is taken again, two writers cannot hold each other
    // up.
    while (m_dpiListBetweenRecords)
        pauseFreeingLock(MouseTiming::current().dpiListPauseMs);
    if (!logged(readMemory(m_mouseAddresses.dpiLevel, WordLength), "setDPIListInfo Fail 0! ", LogTail::None))
        return false;
    const QByteArray kept(reinterpret_cast<const char*>(memoryData()) + 1, MouseDpiRecord::KeptSize);
    const std::optional<MouseDpiRecord::Records> records = MouseDpiRecord::encode(map, kept, MouseDpiRecord::NearLink);
    // The Y record belongs with the X record, wherever the mouse is after
    // the pause.
    const quint32 yRecord = m_mouseAddresses.yDpiList;
    if (!records || !logged(writeMemory(m_mouseAddresses.dpiList, records->x), "setDPIListInfo Fail! ", LogTail::None))
        return false;
    // The X record carries the level in use.
    m_curDpiGear = map.value(QStringLiteral("CurDpiGear")).toInt();
    // Read back, the records give the levels in the form a read does.
    setLevelsBeingWritten(
        MouseDpiRecord::decode(records->x, records->y, MouseDpiRecord::NearLink).value_or(QVariantMap()));
    // The mouse takes the X record in first. The pause frees the device,
    // also of a caller's unit; meanwhile its readers answer the levels being
    // written.
    m_dpiListBetweenRecords = true;
    pauseFreeingLock(MouseTiming::current().dpiListPauseMs);
    m_dpiListBetweenRecords = false;
    setLevelsBeingWritten({});
    m_dpiListCache.clear();
    return logged(writeMemory(yRecord, records->y), "setDPIListInfo Fail! ", LogTail::None);
}

// Taken for a moment, under the device lock: the kept values' copy may read
// them from another thread.
void MouseForNearLink::setLevelsBeingWritten(const QVariantMap& levels)
{
    const std::lock_guard<std::mutex> writing(m_dpiListWrite);
    m_dpiListWriting = levels;
}

void MouseForNearLink::RecvSlot(unsigned char* report)
{
    static const ReportLayout<MouseForNearLink> Layouts[] = {
        {StatusReportId, AnySubcode, StatusReportLength, &MouseForNearLink::decodeStatus},
    };
    decodeReport(report, Layouts);
}

void MouseForNearLink::decodeStatus(const QByteArray& report)
{
    if (quint8(report[1]) != ExchangeAnswer)
        decodeStatusReport(report);
}
