#include "MouseForNordic54.h"

#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"
#include "core/ModelData.h"
#include "core/QueryReply.h"

#include <QtEndian>

#include <algorithm>

namespace {

const DeviceClassRegistration<MouseForNordic54> registration {"MouseForNordic54"};

constexpr quint32 FirstArea = 0x600;
constexpr quint32 AreaSize = 0x400;
// Over Bluetooth LE the mouse has one configuration, here.
constexpr quint32 BleArea = 0x200;
constexpr int MaxConfigNum = 8;

constexpr quint32 ConfigNameOffset = 0x3EC;
constexpr quint32 ConfigWord = 0x10C;
constexpr quint32 RfAddress = 0x20;
constexpr quint32 SerialNumber = 0x78;
constexpr quint32 MacroDirectory = 0xFD00;
constexpr quint32 MacroData = 0x10000;
constexpr quint32 MultiMacroData = 0x20000;
constexpr int RateCodeByte = 0;

// The version request's selector of the second firmware, and where its
// reply carries the chip id.
constexpr unsigned char MainFirmware = 0;
constexpr unsigned char SecondFirmware = 1;
constexpr int ChipIdByte = 7;
// The chip id whose second firmware counts its major version from one.
constexpr int LowerMajorChipId = 5;
// Receiver chips that report their id alone, without a second version.
constexpr int BareReceiverChipIds[] = {0x78, 0x14};

// The chips with a second firmware, in the mouse and in the receiver.
constexpr int SecondFirmwareChips[] = {6, 11};
constexpr int SecondReceiverFirmwareChips[] = {3, 6, 11, 17};

template<std::size_t N>
bool listed(const int (&values)[N], int value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// Status reports, in the mouse base's layout.
constexpr unsigned char StatusReportId = 0x07;

const QString Success = QStringLiteral("1");

} // namespace

MouseForNordic54::MouseForNordic54(QString name, QString connectType, QObject* parent)
    : Mouse(std::move(name), std::move(connectType), parent)
    , m_configLayout(MouseConfigLayout::nordic54())
{
    for (int area = 0; area < MouseMemoryMap::ConfigBaseCount; ++area)
        m_mouseAddresses.configBases[area] = FirstArea + AreaSize * quint32(area);
    m_mouseAddresses.macroData = MacroData;
    m_mouseAddresses.multiMacroData = MultiMacroData;
    m_addresses.profileNameOffset = ConfigNameOffset;
    m_addresses.curConfig = ConfigWord;
    m_addresses.rfAddress = RfAddress;
    m_addresses.serialNumber = SerialNumber;
    m_addresses.macroInfo = MacroDirectory;
    m_maxConfigNum = MaxConfigNum;
    m_keyLayout = &MouseKeyRecord::Nordic54;
    m_macroPolicy = MacroCodec::MouseSlot;
    m_macroNameLogTail = LogTail::None;
    // Button delays are stored as they are given; one rate for all links.
    m_buttonDelayBias = 0;
    m_rateCodeBytes = {RateCodeByte};
    if (isBle()) {
        m_mouseAddresses.configBases[0] = BleArea;
        m_maxConfigNum = 1;
    }
    m_mouseAddresses.currentConfigBase = m_mouseAddresses.configBases[0];
    selectArea(1);
}

int MouseForNordic54::configAreaCount() const
{
    return m_maxConfigNum;
}

int MouseForNordic54::selectedArea(int count) const
{
    for (int area = 0; area < count; ++area) {
        if (m_mouseAddresses.currentConfigBase == m_mouseAddresses.configBases[std::size_t(area)])
            return area;
    }
    return -1;
}

void MouseForNordic54::selectArea(int configuration)
{
    m_configLayout.select(configuration, configAreaCount(), &m_mouseAddresses);
}

void MouseForNordic54::getCurConfigAdd(int configuration)
{
    const DeviceLock lock(this);
    selectArea(configuration);
}

bool MouseForNordic54::deleteConfigInfo(int index)
{
    return index != 0 && setConfigName(index, QString());
}

bool MouseForNordic54::inFirmwareUpgrade(int mode)
{
    return logged(forward(&BaseProtocol::inFirmwareUpgrade, mode), "inFirmwareUpgrade Fail! ", LogTail::None);
}

QVariantMap MouseForNordic54::getFWVersion()
{
    const DeviceLock lock(this);
    const char* succeeded = "获版本信息成功！";
    QVariantMap version;
    // Over Bluetooth LE only the second firmware answers.
    if (!isBle()) {
        m_dataBuf.clear();
        m_dataBuf[0] = MainFirmware;
        if (!m_protocol || m_protocol->getMultiFWVersion(m_dataBuf, 1) != 1)
            return failure(DeviceMessages::text(DeviceMessages::VersionFailed));
        version.insert(QStringLiteral("Version"), versionText(qFromLittleEndian<quint32>(m_dataBuf.span() + 1)));
    }
    if (!listed(SecondFirmwareChips, chipType()))
        return getReturnResults(Success, QString::fromUtf8(succeeded), version);
    return withSecondVersion(&BaseProtocol::getMultiFWVersion, version, false, succeeded);
}

QVariantMap MouseForNordic54::getDgFWVersion()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    m_dataBuf[0] = MainFirmware;
    const int result = m_protocol ? m_protocol->getDgMultiFWVersion(m_dataBuf, 1) : 0;
    if (result != 1) {
        qCDebug(lcDevice).nospace() << "getDgFWVersion Fail! " << result;
        return failure(DeviceMessages::text(DeviceMessages::DongleVersionFailed));
    }
    const QVariantMap version {
        {QStringLiteral("Version"), versionText(qFromLittleEndian<quint32>(m_dataBuf.span() + 1))}};
    const char* succeeded = "获取dongle版本信息成功！";
    if (!listed(SecondReceiverFirmwareChips, chipType()))
        return getReturnResults(Success, QString::fromUtf8(succeeded), version);
    return withSecondVersion(&BaseProtocol::getDgMultiFWVersion, version, true, succeeded);
}

// A second request that fails in any way, a command the connection lacks
// included, drops what the first one read.
QVariantMap MouseForNordic54::withSecondVersion(VersionRead read, QVariantMap version, bool receiver,
                                                const char* succeeded)
{
    m_dataBuf.clear();
    m_dataBuf[0] = SecondFirmware;
    const ReportSpan reply(m_dataBuf);
    const int result = m_protocol ? ((*m_protocol).*read)(reply, 1) : 0;
    switch (judgeStatusReply(result, m_dataBuf.bytes(), "getFWVersion")) {
    case ReplyOutcome::Succeeded:
        break;
    case ReplyOutcome::TimedOut:
        return failure(DeviceMessages::text(DeviceMessages::VersionTimedOut));
    case ReplyOutcome::Failed:
    case ReplyOutcome::Error:
        return failure(DeviceMessages::text(DeviceMessages::VersionFailedShort));
    }
    const int chipId = m_dataBuf[ChipIdByte];
    if (!receiver || !listed(BareReceiverChipIds, chipId))
        version.insert(QStringLiteral("VersionSec"),
                       secondVersionText(qFromLittleEndian<quint32>(m_dataBuf.span() + 1), chipId));
    version.insert(QStringLiteral("ChipID"), chipId);
    return getReturnResults(Success, QString::fromUtf8(succeeded), version);
}

QString MouseForNordic54::secondVersionText(quint32 number, int chipId) const
{
    const QString name = m_deviceName;
    const QStringList& plain = ModelData::plainSecondVersionSeries();
    const bool lower = chipId == LowerMajorChipId
        && std::none_of(plain.cbegin(), plain.cend(), [&name](const QString& series) { return name.contains(series); });
    return lower ? lowerMajorVersionText(number) : versionText(number);
}

void MouseForNordic54::RecvSlot(unsigned char* report)
{
    static const ReportLayout<MouseForNordic54> Layouts[] = {
        {StatusReportId, AnySubcode, StatusReportLength, &MouseForNordic54::decodeStatusReport},
    };
    decodeReport(report, Layouts);
}
