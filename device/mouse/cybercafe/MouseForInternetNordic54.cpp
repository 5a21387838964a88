#include "MouseForInternetNordic54.h"

#include "battery/BatteryLife.h"
#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"

#include <QtEndian>

#include <algorithm>

namespace {

const DeviceClassRegistration<MouseForInternetNordic54> registration {"MouseForInternetNordic54"};

// Four configurations in each group, the user group in the first four
// areas and the factory group in the last four.
constexpr int GroupSize = 4;
constexpr int AreaCount = 2 * GroupSize;
// Over Bluetooth LE the mouse has one area.
constexpr int BleAreaCount = 1;
// The macro budget the pages are given, below the slots the mouse has.
constexpr int MacroBudgetCut = 3072;

// The configuration word: current position in byte 0, default in byte 1.
constexpr int CurrentByte = 0;

// Status report: the DPI level (0-based), battery state and level,
// report-rate code, configuration position and the mouse's product id.
constexpr unsigned char StatusReportId = 0x07;
constexpr int StatusSubId = 0xB0;
constexpr int InternetStatusLength = 16;
constexpr MouseStatusReport::Layout StatusLayout {
    /*dpiLevel*/ 3, /*batteryStatus*/ 8, /*battery*/ 9, /*rate*/ 12, /*configuration*/ 13};
constexpr int ProductIdByte = 14;

const QString Success = QStringLiteral("1");

} // namespace

MouseForInternetNordic54::MouseForInternetNordic54(QString name, QString connectType, QObject* parent)
    : MouseForNordic54(std::move(name), std::move(connectType), parent)
{
    m_maxConfigNum = GroupSize;
    selectArea(1);
}

int MouseForInternetNordic54::configAreaCount() const
{
    return isBle() ? BleAreaCount : AreaCount;
}

bool MouseForInternetNordic54::isConfigId(int id) const
{
    if (id >= 0 && id < configAreaCount())
        return true;
    qCDebug(lcDevice) << "No configuration" << id;
    return false;
}

int MouseForInternetNordic54::position(int id) const
{
    return id >= m_maxConfigNum ? id - m_maxConfigNum : id;
}

int MouseForInternetNordic54::selectedId() const
{
    return selectedArea(AreaCount);
}

QString MouseForInternetNordic54::configName(int id) const
{
    const QString group = id < GroupSize ? QStringLiteral("User Config ") : QStringLiteral("Factory Config ");
    return group + QString::number(position(id) + 1);
}

// The mouse now holds the ID's position, whose area is the ID's own.
void MouseForInternetNordic54::select(int id)
{
    enterConfiguration(position(id), ConfigEntry::Selected, id + 1 - position(id));
}

bool MouseForInternetNordic54::setCurConfig(int id)
{
    const DeviceLock lock(this);
    if (!isConfigId(id))
        return false;
    const SetterLog log {"setCurConfig Fail! ", "setCurConfig Fail! "};
    if (!rewriteWord(&KeyboardMemoryMap::curConfig, CurrentByte, quint8(position(id)), KeepByte1, log))
        return false;
    select(id);
    return true;
}

bool MouseForInternetNordic54::setDefaultConfig(int id)
{
    const DeviceLock lock(this);
    if (!isConfigId(id))
        return false;
    if (!writeDefaultWord(quint8(position(id))))
        return false;
    select(id);
    return true;
}

bool MouseForInternetNordic54::setOnlyDefaultConfig(int id)
{
    const DeviceLock lock(this);
    if (!isConfigId(id))
        return false;
    return writeOnlyDefaultWord(quint8(position(id)));
}

QVariantMap MouseForInternetNordic54::getDefaultConfig()
{
    const DeviceLock lock(this);
    const int id = selectedId();
    QVariantMap selected;
    if (id >= 0)
        selected = {{QStringLiteral("ID"), id}, {QStringLiteral("Name"), configName(id)}};
    return getReturnResults(Success, QStringLiteral("获取默认配置成功！"), selected);
}

QVariantMap MouseForInternetNordic54::getConfigInfo()
{
    const DeviceLock lock(this);
    const int selected = selectedId();
    QVariantList rows;
    if (selected >= 0) {
        const int first = selected - selected % GroupSize;
        for (int id = first; id < first + GroupSize; ++id)
            rows.append(QVariantMap {{QStringLiteral("ID"), id}, {QStringLiteral("Name"), configName(id)}});
    }
    return getReturnResults(Success, QStringLiteral("获取配置信息成功！"), rows);
}

QVariantMap MouseForInternetNordic54::getSupportParaInfo()
{
    const QVariantMap limits {{QStringLiteral("MaxConfigNum"), m_maxConfigNum},
                              {QStringLiteral("MaxMacroNum"), m_maxMacroNum},
                              {QStringLiteral("MaxMacroBufLen"), m_maxMacroBufLen - MacroBudgetCut},
                              {QStringLiteral("MaxLightNum"), m_maxLightNum}};
    return getReturnResults(Success, QStringLiteral("获取设备支持的最大参数信息成功！"), limits);
}

QString MouseForInternetNordic54::getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate,
                                                 int packageType)
{
    const QString name = getDeviceInfo().value(QStringLiteral("DeviceName")).toString();
    return BatteryLife::getBatteryLifeForInternet(reportRate, modeId, rfSwitch, keyScanRate, packageType, chipType(),
                                                  name);
}

void MouseForInternetNordic54::RecvSlot(unsigned char* report)
{
    static const ReportLayout<MouseForInternetNordic54> Layouts[] = {
        {StatusReportId, StatusSubId, InternetStatusLength, &MouseForInternetNordic54::decodeStatus},
    };
    decodeReport(report, Layouts);
}

// A switched configuration is named by its position in the group in use:
// the mouse does not know the group.
void MouseForInternetNordic54::decodeStatus(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    MouseStatusReport status = readStatusReport(report, StatusLayout);
    const int selected = std::max(selectedId(), 0);
    status.configName = configName(selected - selected % GroupSize + status.configuration);
    status.internetStatus = {
        {QStringLiteral("code"), StatusSubId},
        {QStringLiteral("MousePid"), int(qFromLittleEndian<quint16>(bytes + ProductIdByte))},
        {QStringLiteral("OldName"), m_deviceInfo.value(QStringLiteral("OldName")).toString()},
        {QStringLiteral("OldDeviceType"), m_deviceInfo.value(QStringLiteral("OldDeviceType")).toInt()}};
    applyStatusReport(status);
}
