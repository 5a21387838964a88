// Mouse: the status reports a mouse sends on its own, whatever its chip.

#include "Mouse.h"

#include "core/DeviceLog.h"

#include <algorithm>

namespace {

constexpr int MaxBattery = 100;

constexpr MouseStatusReport::Layout SharedLayout {/*dpiLevel*/ 2, /*batteryStatus*/ 7, /*battery*/ 8, /*rate*/ 11,
                                                  /*configuration*/ 12};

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
    status.rateIndex = rateIndexOf(bytes[layout.rate]);
    status.battery = bytes[layout.battery];
    status.batteryStatus = bytes[layout.batteryStatus];
    return status;
}

// A configuration the mouse does not have (over Bluetooth LE it has one)
// is passed on but neither cached nor announced; the battery still counts.
void Mouse::applyStatusReport(const MouseStatusReport& report)
{
    const DeviceLock lock(this);
    if (report.dpiLevel < 0) {
        qCDebug(lcDevice) << "Status report of level" << report.dpiLevel << "which the mouse cannot have";
        return;
    }
    // A rate code the table lacks says nothing: the rate becomes unknown, so
    // that the next choice of a rate is written. A rate the mouse does not
    // offer is cached, not announced.
    const bool rateKnown = report.rateIndex != MouseStatusReport::UnknownRate;
    if (!rateKnown)
        qCDebug(lcDevice) << "Status report of a rate code the mouse does not have";
    const bool known = isConfiguration(report.configuration);
    if (!known)
        qCDebug(lcDevice) << "Status report of configuration" << report.configuration << "which the mouse lacks";
    const int level = report.dpiLevel + 1;
    // Only another configuration is entered: a level change in the one
    // this object is in leaves its memory area, an account's copy among
    // them, where it is.
    const bool switched = known && m_curConfig != report.configuration;
    const int left = m_curConfig;
    if (switched)
        enterConfiguration(report.configuration, ConfigEntry::Reported);
    // A switch that crossed the program's moved nothing: the level and rate
    // it reports are of a configuration the mouse may have left.
    if (switched && m_curConfig != report.configuration) {
        applyCrossedStatus(report);
        return;
    }
    // A switched configuration is all the report says: its level and rate
    // are that configuration's, not changes.
    if (switched && left != -1) {
        announceConfigChange(report.configuration, report.configName);
    } else {
        if (m_curDpiGear != -1 && m_curDpiGear != level)
            announceLevel(report.dpiLevel);
        if (isRateIndex(report.rateIndex) && m_curReturnRateIndex != -1 && m_curReturnRateIndex != report.rateIndex) {
            const QVariantMap change {{QStringLiteral("DeviceName"), m_deviceName},
                                      {QStringLiteral("ReturnRate"), MouseStatusReport::RatesHz[report.rateIndex]}};
            afterUnlock([this, change] { emit emitReturnRateChange(change); });
        }
    }
    m_curDpiGear = level;
    m_curReturnRateIndex = rateKnown ? report.rateIndex : -1;

    const QString battery = QString::number(std::min(report.battery, MaxBattery));
    QVariantMap status {{QStringLiteral("Electricity"), battery},
                        {QStringLiteral("BatStatus"), report.batteryStatus},
                        {QStringLiteral("DpiCurrentLevel"), level},
                        {QStringLiteral("CurConfigID"), report.configuration},
                        {QStringLiteral("DeviceName"), m_deviceName}};
    if (rateKnown)
        status.insert(QStringLiteral("ReturnRate"), report.rateIndex);
    for (const QVariantMap* extra : {&report.chipStatus, &report.internetStatus}) {
        for (auto key = extra->cbegin(); key != extra->cend(); ++key)
            status.insert(key.key(), key.value());
    }
    const bool internet = !report.internetStatus.isEmpty();
    afterUnlock([this, battery, status, internet] {
        emit emitBattreyChange(battery);
        emit emitCustomChange(status);
        if (internet)
            emit emitInternetChange(status);
    });
}

// Only the battery, and the configuration this object stays in.
void Mouse::applyCrossedStatus(const MouseStatusReport& report)
{
    const QString battery = QString::number(std::min(report.battery, MaxBattery));
    const QVariantMap status {{QStringLiteral("Electricity"), battery},
                              {QStringLiteral("BatStatus"), report.batteryStatus},
                              {QStringLiteral("CurConfigID"), m_curConfig.load()},
                              {QStringLiteral("DeviceName"), m_deviceName}};
    afterUnlock([this, battery, status] {
        emit emitBattreyChange(battery);
        emit emitCustomChange(status);
    });
}

// A name the host knows goes out at once; otherwise it is read a moment
// later, the mouse still switching.
void Mouse::announceConfigChange(int configuration, const std::optional<QString>& knownName)
{
    if (!knownName) {
        announceProfileName(configuration);
        return;
    }
    const QVariantMap change {{QStringLiteral("DeviceName"), m_deviceName},
                              {QStringLiteral("CurConfigID"), configuration},
                              {QStringLiteral("ConfigName"), *knownName}};
    afterUnlock([this, change] { emit emitConfigChange(change); });
}

void Mouse::announceLevel(int level)
{
    const QString deviceName = m_deviceName;
    withDpiList([level, deviceName](const QVariantMap& list) {
        const QVariantList xs = list.value(QStringLiteral("DPIListX")).toList();
        const QVariantList ys = list.value(QStringLiteral("DPIListY")).toList();
        if (level >= xs.size() || level >= ys.size())
            return QVariantMap();
        return QVariantMap {{QStringLiteral("DeviceName"), deviceName},
                            {QStringLiteral("DpiLevel"), level + 1},
                            {QStringLiteral("DpiX"), xs.at(level)},
                            {QStringLiteral("DpiY"), ys.at(level)}};
    });
}
