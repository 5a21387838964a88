// BaseDevice: the reports a device sends on its own, decoded into signals.

#include "BaseDevice.h"

#include "DeviceLog.h"
#include "DeviceTiming.h"

#include <QTimer>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr int MaxBattery = 100;
// Until the device reports one, the gear is taken for the second.
constexpr int DefaultDpiGear = 2;
constexpr int ChipZeroSystemMode = 2;

QString batteryText(unsigned char percentage)
{
    return QString::number(std::min<int>(percentage, MaxBattery));
}

} // namespace

// The report is decoded from a copy of the bytes the device sent.
void BaseDevice::RecvSlot(unsigned char* report)
{
    static const ReportLayout<BaseDevice> Layouts[] = {
        {0xBB, AnySubcode, 7, &BaseDevice::decodeStatus}, {0x07, 0x01, 9, &BaseDevice::decodeProfileSwitch},
        {0x07, 0x02, 14, &BaseDevice::decodeCalibration}, {0x07, 0x03, 8, &BaseDevice::decodeRapidTrigger},
        {0x07, 0xA0, 6, &BaseDevice::decodeAiKey},        {0xBD, 0x01, 11, &BaseDevice::decodeProfileStatus},
        {0xBD, 0x02, 14, &BaseDevice::decodeCalibration}, {0xBD, 0xA0, 6, &BaseDevice::decodeAiKey},
    };
    decodeReport(report, Layouts);
}

QByteArray BaseDevice::receivedReport(const unsigned char* report) const
{
    return QByteArray(reinterpret_cast<const char*>(report), m_reportLength);
}

bool BaseDevice::fitsLayout(const QByteArray& report, int length)
{
    if (report.size() >= length)
        return true;
    qCDebug(lcDevice) << "Report" << report.left(2).toHex() << "shorter than its layout:" << report.size() << "bytes";
    return false;
}

void BaseDevice::decodeStatus(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    applyDpiStatus(qFromLittleEndian<quint16>(bytes + 3), bytes[5], bytes[6]);
}

// Battery and DPI: the level whose X value the device reports becomes the
// gear. Without the DPI list cached, the battery goes out at once with the
// gear known, and the level once the list is read.
void BaseDevice::applyDpiStatus(int dpi, int batteryStatus, int battery)
{
    withDpiList([this, dpi](const QVariantMap& list) { return matchDpiLevel(list, dpi); });
    if (m_curDpiGear == -1)
        m_curDpiGear = DefaultDpiGear;
    const int gear = m_curDpiGear;
    const QString text = batteryText(quint8(battery));
    emitBattery(text,
                {{QStringLiteral("Electricity"), text},
                 {QStringLiteral("BatStatus"), batteryStatus},
                 {QStringLiteral("DeviceName"), m_deviceName},
                 {QStringLiteral("DpiCurrentLevel"), gear}});
}

// A list without its own Y values has the X values for both. The first
// gear learnt is no change. Levels are 1-based, as every DPI change gives
// them.
QVariantMap BaseDevice::matchDpiLevel(const QVariantMap& list, int dpi)
{
    const QVariantList xs = list.value(QStringLiteral("DPIListX")).toList();
    const QVariantList ys = list.value(QStringLiteral("DPIListY")).toList();
    int gear = m_curDpiGear == -1 ? DefaultDpiGear : m_curDpiGear;
    QVariantMap change;
    for (int level = 0; level < xs.size(); ++level) {
        if (xs[level].toInt() != dpi || level + 1 == m_curDpiGear)
            continue;
        qCDebug(lcDevice) << "dpiLevel:" << level + 1;
        gear = level + 1;
        if (m_curDpiGear != -1)
            change = {{QStringLiteral("DpiX"), xs[level]},
                      {QStringLiteral("DpiY"), level < ys.size() ? ys[level] : xs[level]},
                      {QStringLiteral("DeviceName"), m_deviceName},
                      {QStringLiteral("DpiLevel"), level + 1}};
    }
    m_curDpiGear = gear;
    return change;
}

// The decoder holds the device lock; the read, when one is needed, runs
// where the request runner puts it and takes the lock there. What a report
// said is of the configuration it was decoded in: where the device left it
// before the list was read, or before the answer came, nothing is told (the
// move tells of itself), never a level with the values of another one.
void BaseDevice::withDpiList(const std::function<QVariantMap(const QVariantMap& list)>& announce)
{
    if (!m_dpiListCache.isEmpty()) {
        const QVariantMap change = announce(m_dpiListCache);
        if (!change.isEmpty())
            emitAfterUnlock(&BaseDevice::emitDpiChange, change);
        return;
    }
    const quint64 reportedIn = m_entryCount;
    requestRead(
        [this, announce, reportedIn] {
            // The list read frees the lock between its records: it is not
            // held around it.
            bool cached = false;
            {
                const DeviceLock lock(this);
                if (entryCount() != reportedIn)
                    return QVariantMap();
                cached = !m_dpiListCache.isEmpty();
            }
            if (!cached)
                getDPIListInfo();
            const DeviceLock lock(this);
            if (entryCount() != reportedIn || m_dpiListCache.isEmpty())
                return QVariantMap();
            return announce(m_dpiListCache);
        },
        &BaseDevice::emitDpiChange, RequestEffect::readConfiguration());
}

void BaseDevice::decodeProfileSwitch(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    const std::optional<int> entered = switchProfile(bytes[2]);
    if (!entered)
        return;
    const int index = *entered;
    const QString battery = batteryText(bytes[8]);
    emitBattery(battery,
                {{QStringLiteral("CurConfigID"), index},
                 {QStringLiteral("Electricity"), battery},
                 {QStringLiteral("BatStatus"), int(bytes[7])},
                 {QStringLiteral("DeviceName"), m_deviceName}});
}

void BaseDevice::decodeProfileStatus(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    const std::optional<int> entered = switchProfile(bytes[2] >> 4);
    if (!entered)
        return;
    const int index = *entered;
    const quint16 status = qFromLittleEndian<quint16>(bytes + 8);
    const QString battery = batteryText(bytes[10]);
    emitBattery(battery,
                {{QStringLiteral("Electricity"), battery},
                 {QStringLiteral("BatStatus"), status >> 14},
                 {QStringLiteral("CurConfigID"), index},
                 {QStringLiteral("DeviceName"), m_deviceName},
                 {QStringLiteral("SystemMode"), chipType() == 0 ? ChipZeroSystemMode : status & 1}});
}

// No battery signal: the battery goes out as a number in the status map.
void BaseDevice::decodePackedStatus(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    const std::optional<int> entered = switchProfile(bytes[2] >> 4);
    if (!entered)
        return;
    const int index = *entered;
    const quint16 status = qFromLittleEndian<quint16>(bytes + 10);
    emitAfterUnlock(&BaseDevice::emitCustomChange,
                    {{QStringLiteral("Electricity"), std::min<int>(bytes[9], MaxBattery)},
                     {QStringLiteral("BatStatus"), status >> 14},
                     {QStringLiteral("DeviceName"), m_deviceName},
                     {QStringLiteral("CurConfigID"), index},
                     {QStringLiteral("SystemMode"), status & 1}});
}

void BaseDevice::emitAfterUnlock(void (BaseDevice::*signal)(QVariantMap), const QVariantMap& map)
{
    afterUnlock([this, signal, map] { emit(this->*signal)(map); });
}

void BaseDevice::emitBattery(const QString& battery, const QVariantMap& status)
{
    afterUnlock([this, battery, status] {
        emit emitBattreyChange(battery);
        emit emitCustomChange(status);
    });
}

// The name of a profile the device switched to is read a moment later, on
// this thread's event loop: the device is still busy switching.
std::optional<int> BaseDevice::switchProfile(int index)
{
    if (index >= m_maxConfigNum) {
        qCDebug(lcDevice) << "Report of profile" << index << "which the device does not have";
        return std::nullopt;
    }
    const int left = m_curConfig;
    enterConfiguration(index, ConfigEntry::Reported);
    const int entered = m_curConfig;
    if (left != -1 && left != entered)
        announceProfileName(entered);
    return entered;
}

// The device is still switching: its name is asked for a moment later, and
// read where the request runner puts the read.
void BaseDevice::announceProfileName(int index)
{
    const QString deviceName = m_deviceName;
    QTimer::singleShot(DeviceTiming::current().profileNameDelayMs, this, [this, index, deviceName] {
        requestRead(
            [this, index, deviceName] {
                return QVariantMap {{QStringLiteral("DeviceName"), deviceName},
                                    {QStringLiteral("CurConfigID"), index},
                                    {QStringLiteral("ConfigName"), getConfigName(index)}};
            },
            &BaseDevice::emitConfigChange, RequestEffect::readAfterSwitch());
    });
}

// What was read of the profile left is no longer the device's.
void BaseDevice::profileSwitched(int, int)
{
    m_dpiListCache.clear();
}

void BaseDevice::decodeCalibration(const QByteArray& report)
{
    const auto* record = reinterpret_cast<const unsigned char*>(report.constData()) + 2;
    const int word = qFromLittleEndian<quint16>(record);
    const QVariantMap sample {
        {QStringLiteral("KeyID"), ((word >> 3) & 0x1F) + (word & 7) * 22},
        {QStringLiteral("ATIError"), (word >> 8) & 1},
        {QStringLiteral("ATIStatus"), (word >> 9) & 3},
        {QStringLiteral("MaxDeltaStatus"), (word >> 11) & 3},
        {QStringLiteral("ATIHavePress"), (word >> 13) & 1},
        {QStringLiteral("KeyDisErr"), (word >> 14) & 1},
        {QStringLiteral("Save"), word >> 15},
        {QStringLiteral("NormalisedDelta"), int(record[2])},
        {QStringLiteral("Movement"), int(record[3])},
        {QStringLiteral("Counts"), int(qFromLittleEndian<quint16>(record + 4))},
        {QStringLiteral("LTA"), int(qFromLittleEndian<quint16>(record + 6))},
        {QStringLiteral("MulDivPar"), int(qFromLittleEndian<quint16>(record + 8))},
        {QStringLiteral("SampleMaxDelta"), int(qFromLittleEndian<quint16>(record + 10))},
    };
    afterUnlock([this, sample] { emit emitCalibrationData({sample}); });
}

void BaseDevice::decodeRapidTrigger(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    const int id = bytes[2];
    const quint32 settings = qFromLittleEndian<quint32>(bytes + 3);
    emitAfterUnlock(&BaseDevice::emitRTChange,
                    {{QStringLiteral("ID"), id},
                     {QStringLiteral("TTravel"), settings & 0x3FF},
                     {QStringLiteral("PSensitivity"), (settings >> 10) & 0x3FF},
                     {QStringLiteral("RSensitivity"), (settings >> 20) & 0x3FF},
                     {QStringLiteral("RTSwitch"), settings >> 31},
                     {QStringLiteral("CRTSwitch"), (settings >> 30) & 1},
                     {QStringLiteral("DeadZone"), int(bytes[7])}});
    qCDebug(lcDevice) << "RT切换：" << id;
}

void BaseDevice::decodeAiKey(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    if (bytes[0] == 0x07)
        qCDebug(lcDevice) << "AI键触发";
    const QString key = QString::number(qFromLittleEndian<quint32>(bytes + 2), 16);
    afterUnlock([this, key] { emit emitAiKeyPressed(key); });
}
