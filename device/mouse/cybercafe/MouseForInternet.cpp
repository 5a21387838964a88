#include "MouseForInternet.h"

#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "transport/Passage.h"

#include <QtEndian>

#include <algorithm>

namespace {

const DeviceClassRegistration<MouseForInternet> registration {"MouseForInternet"};

constexpr quint32 MacroData = 0x1000;
constexpr quint32 MultiMacroData = 0x11000;
// The user and the factory configuration, in the first two areas.
constexpr int ConfigCount = 2;
const char* const ConfigNames[ConfigCount] = {"User Config", "Factory Config"};

// The channel's reply carries it in its first data byte.
constexpr int ChannelByte = 4;

// The receiver's status report: the paired mouse's DPI level (0-based) and
// level count less one, battery state and level, and product id.
constexpr unsigned char ReceiverStatusId = 0xBB;
constexpr int ReceiverStatusLength = 9;
constexpr int CodeByte = 1;
constexpr int LevelByte = 3;
constexpr int LastLevelByte = 4;
constexpr int BatteryStatusByte = 5;
constexpr int BatteryByte = 6;
constexpr int ProductIdByte = 7;
constexpr int MaxBattery = 100;

const QString Success = QStringLiteral("1");

// Reply bytes 1-4 hold the version as one signed number, 105 for V1.5.
QString versionOf(const unsigned char* reply)
{
    const qint32 number = qFromLittleEndian<qint32>(reply + 1);
    return QStringLiteral("V%1.%2").arg(number / 100).arg(number % 100);
}

} // namespace

MouseForInternet::MouseForInternet(QString name, QString connectType, QObject* parent)
    : MouseForNordic54(std::move(name), std::move(connectType), parent)
{
    m_mouseAddresses.macroData = MacroData;
    m_mouseAddresses.multiMacroData = MultiMacroData;
    m_maxConfigNum = ConfigCount;
    selectArea(1);
}

QVariantMap MouseForInternet::getDgFWVersion()
{
    return readReceiverVersion(versionOf);
}

QVariantMap MouseForInternet::getFWVersion()
{
    return readDeviceVersion(versionOf);
}

qint64 MouseForInternet::getDgChannel()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    if (!m_protocol || !m_protocol->getDgChannel(m_dataBuf) || m_dataBuf[0] != HidReport::StatusOk)
        return -1;
    return m_dataBuf[ChannelByte];
}

bool MouseForInternet::setDgChannel(unsigned char channel)
{
    const DeviceLock lock(this);
    if (!m_protocol || !m_protocol->setDgMTPMode())
        return logged(false, "setDgChannel Fail! ");
    const bool written = m_protocol->setDgChannel(channel);
    // A receiver left in MTP mode would not carry the mouse.
    const bool returned = m_protocol->setDgNormalMode();
    return logged(written && returned, "setDgChannel Fail! ");
}

int MouseForInternet::selectedConfig() const
{
    return selectedArea(ConfigCount);
}

QVariantMap MouseForInternet::selectedConfigRow() const
{
    const int index = selectedConfig();
    if (index < 0)
        return {};
    return {{QStringLiteral("ID"), index}, {QStringLiteral("Name"), QLatin1String(ConfigNames[index])}};
}

bool MouseForInternet::setCurConfig(int index)
{
    if (index < 0 || index >= ConfigCount) {
        qCDebug(lcDevice) << "setCurConfig: no configuration" << index;
        return false;
    }
    enterConfiguration(index, ConfigEntry::Selected);
    return true;
}

QVariantMap MouseForInternet::getCurConfig()
{
    const DeviceLock lock(this);
    const int current = selectedConfig() == 1 ? 1 : 0;
    return getReturnResults(Success, QStringLiteral("获取当前配置成功！"),
                            QVariantMap {{QStringLiteral("ConfigID"), current}});
}

QVariantMap MouseForInternet::getDefaultConfig()
{
    const DeviceLock lock(this);
    return getReturnResults(Success, QStringLiteral("获取默认配置成功！"), selectedConfigRow());
}

QVariantMap MouseForInternet::getConfigInfo()
{
    const DeviceLock lock(this);
    return getReturnResults(Success, QStringLiteral("获取配置信息成功！"), QVariantList {selectedConfigRow()});
}

bool MouseForInternet::addConfigInfo(QVariantMap)
{
    return true;
}

bool MouseForInternet::setDefaultConfig(int)
{
    return unsupported("setDefaultConfig");
}

bool MouseForInternet::setConfigName(int, QString)
{
    return unsupported("setConfigName");
}

bool MouseForInternet::deleteConfigInfo(int)
{
    return unsupported("deleteConfigInfo");
}

void MouseForInternet::RecvSlot(unsigned char* report)
{
    static const ReportLayout<MouseForInternet> Layouts[] = {
        {ReceiverStatusId, AnySubcode, ReceiverStatusLength, &MouseForInternet::decodeReceiverStatus},
    };
    decodeReport(report, Layouts);
}

// The report says nothing of the configuration or the report rate. The
// first one after opening or a reset only records the level.
void MouseForInternet::decodeReceiverStatus(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    const int index = bytes[LevelByte];
    const int level = index + 1;
    if (m_curDpiGear != -1 && m_curDpiGear != level)
        announceLevel(index);
    m_curDpiGear = level;

    const QString battery = QString::number(std::min<int>(bytes[BatteryByte], MaxBattery));
    const QVariantMap status {
        {QStringLiteral("Electricity"), battery},
        {QStringLiteral("code"), int(bytes[CodeByte])},
        {QStringLiteral("BatStatus"), int(bytes[BatteryStatusByte])},
        {QStringLiteral("DpiCurrentLevel"), level},
        {QStringLiteral("DpiTotalCount"), bytes[LastLevelByte] + 1},
        {QStringLiteral("MousePid"), int(qFromLittleEndian<quint16>(bytes + ProductIdByte))},
        {QStringLiteral("DeviceName"), m_deviceName},
        {QStringLiteral("OldName"), m_deviceInfo.value(QStringLiteral("OldName")).toString()},
        {QStringLiteral("OldDeviceType"), m_deviceInfo.value(QStringLiteral("OldDeviceType")).toInt()}};
    afterUnlock([this, battery, status] {
        emit emitBattreyChange(battery);
        emit emitCustomChange(status);
        emit emitInternetChange(status);
    });
}
