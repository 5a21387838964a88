// Mouse: the status reports a mouse sends on its own, whatever its chip.

#include "Mouse.h"

#include "core/DeviceLog.h"
#include "core/DeviceTiming.h"

#include <QTimer>

#include <algorithm>

namespace {

constexpr int MaxBattery = 100;

constexpr MouseStatusReport::Layout SharedLayout {
    /*dpiLevel*/ 2, /*batteryStatus*/ 7, /*battery*/ 8, /*rate*/ 11, /*configuration*/ 12};

bool isRateIndex(int index)
{
    return index >= 0 && index < int(MouseStatusReport::RatesHz.size());
}

} // namespace

void Mouse::decodeStatusReport(const QByteArray& report)
{
    applyStatusReport(readStatusReport(report, SharedLayout));
}

MouseStatusReport Mouse::readStatusReport(const QByteArray& report, const MouseStatusReport::Layout& layout) const
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    MouseStatusReport status;
    status.configuration = bytes[layout.configuration];
    status.dpiLevel = bytes[layout.dpiLevel];
    status.rateIndex = m_returnRateCodes.indexes.value(bytes[layout.rate], 0);
    status.battery = bytes[layout.battery];
    status.batteryStatus = bytes[layout.batteryStatus];
    return status;
}

// A configuration the mouse does not have (over Bluetooth LE it has one)
// is passed on but neither cached nor announced; the battery still counts.
void Mouse::applyStatusReport(const MouseStatusReport& report)
{
    const DeviceLock lock(this);
    if (!isRateIndex(report.rateIndex) || report.dpiLevel < 0) {
        qCDebug(lcDevice) << "Status report of rate" << report.rateIndex << "level" << report.dpiLevel
                          << "which the mouse cannot have";
        return;
    }
    const bool known = isConfiguration(report.configuration);
    if (!known)
        qCDebug(lcDevice) << "Status report of configuration" << report.configuration << "which the mouse lacks";
    const int level = report.dpiLevel + 1;
    // A switched configuration is all the report says: its level and rate
    // are that configuration's, not changes.
    if (known && m_curConfig != -1 && m_curConfig != report.configuration) {
        announceConfigChange(report.configuration, report.configName);
    } else {
        if (m_curDpiGear != -1 && m_curDpiGear != level)
            announceDpiLevel(report);
        if (m_curReturnRateIndex != -1 && m_curReturnRateIndex != report.rateIndex) {
            const QVariantMap change {{QStringLiteral("DeviceName"), m_deviceName},
                                      {QStringLiteral("ReturnRate"), MouseStatusReport::RatesHz[report.rateIndex]}};
            afterUnlock([this, change] { emit emitReturnRateChange(change); });
        }
    }
    if (known)
        m_curConfig = report.configuration;
    m_curDpiGear = level;
    m_curReturnRateIndex = report.rateIndex;

    const QString battery = QString::number(std::min(report.battery, MaxBattery));
    QVariantMap status {
        {QStringLiteral("Electricity"), battery},     {QStringLiteral("BatStatus"), report.batteryStatus},
        {QStringLiteral("DpiCurrentLevel"), level},   {QStringLiteral("CurConfigID"), report.configuration},
        {QStringLiteral("DeviceName"), m_deviceName}, {QStringLiteral("ReturnRate"), report.rateIndex}};
    for (auto key = report.internetStatus.cbegin(); key != report.internetStatus.cend(); ++key)
        status.insert(key.key(), key.value());
    const bool internet = !report.internetStatus.isEmpty();
    afterUnlock([this, battery, status, internet] {
        emit emitBattreyChange(battery);
        emit emitCustomChange(status);
        if (internet)
            emit emitInternetChange(status);
    });
}

// The mouse is still switching: its name is read a moment later, from this
// object's event loop, so nothing waits meanwhile. A name the host knows
// goes out at once.
void Mouse::announceConfigChange(int configuration, const std::optional<QString>& knownName)
{
    // The cached levels are the old configuration's.
    m_dpiListCache.clear();
    const QString deviceName = m_deviceName;
    if (knownName) {
        const QVariantMap change {{QStringLiteral("DeviceName"), deviceName},
                                  {QStringLiteral("CurConfigID"), configuration},
                                  {QStringLiteral("ConfigName"), *knownName}};
        afterUnlock([this, change] { emit emitConfigChange(change); });
        return;
    }
    QTimer::singleShot(DeviceTiming::current().profileNameDelayMs, this, [this, configuration, deviceName] {
        const QString name = getConfigName(configuration);
        emit emitConfigChange({{QStringLiteral("DeviceName"), deviceName},
                               {QStringLiteral("CurConfigID"), configuration},
                               {QStringLiteral("ConfigName"), name}});
    });
}

void Mouse::announceDpiLevel(const MouseStatusReport& report)
{
    if (m_dpiListCache.isEmpty()) {
        getCurConfigAdd(report.configuration + 1);
        if (getDPIListInfo().value(QStringLiteral("code")).toString() != QLatin1String("1"))
            return;
    }
    const QVariantList xs = m_dpiListCache.value(QStringLiteral("DPIListX")).toList();
    const QVariantList ys = m_dpiListCache.value(QStringLiteral("DPIListY")).toList();
    if (report.dpiLevel >= xs.size() || report.dpiLevel >= ys.size())
        return;
    const QVariantMap change {{QStringLiteral("DeviceName"), m_deviceName},
                              {QStringLiteral("DpiLevel"), report.dpiLevel + 1},
                              {QStringLiteral("DpiX"), xs.at(report.dpiLevel)},
                              {QStringLiteral("DpiY"), ys.at(report.dpiLevel)}};
    afterUnlock([this, change] { emit emitDpiChange(change); });
}
