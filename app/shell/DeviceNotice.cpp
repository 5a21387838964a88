#include "DeviceNotice.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

constexpr char kContext[] = "ViewHandler";

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

int number(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

QString rapidTriggerValue(const QVariantMap& map)
{
    if (number(map, "ID") == DeviceNotice::CustomRapidTriggerId)
        return translated(QT_TRANSLATE_NOOP("ViewHandler", "Custom Value"));
    if (number(map, "CRTSwitch") == 0)
        return translated(QT_TRANSLATE_NOOP("ViewHandler", "OFF"));
    return DeviceNotice::sensitivityText(number(map, "PSensitivity"));
}

} // namespace

DeviceNotice DeviceNotice::fromMap(int type, const QVariantMap& map)
{
    DeviceNotice notice;
    notice.deviceName = map.value(QStringLiteral("DeviceName")).toString();
    notice.known = true;
    switch (type) {
    case ConfigSwitch:
        notice.what = translated(QT_TRANSLATE_NOOP("ViewHandler", "Switch configuration successful"));
        notice.label = translated(QT_TRANSLATE_NOOP("ViewHandler", "Current configuration"));
        notice.value = map.value(QStringLiteral("ConfigName")).toString();
        break;
    case RapidTriggerSwitch:
        notice.what = translated(QT_TRANSLATE_NOOP("ViewHandler", "Switch RT successfully"));
        notice.label = translated(QT_TRANSLATE_NOOP("ViewHandler", "RT trigger sensitivity"));
        notice.value = rapidTriggerValue(map);
        break;
    case DpiSwitch:
        notice.what = translated(QT_TRANSLATE_NOOP("ViewHandler", "Switch DPI successfully"));
        notice.label = translated(QT_TRANSLATE_NOOP("ViewHandler", "DPI"));
        notice.value = QStringLiteral("X:%1 Y:%2").arg(number(map, "DpiX")).arg(number(map, "DpiY"));
        break;
    case ReportRateSwitch:
        notice.what = translated(QT_TRANSLATE_NOOP("ViewHandler", "Switching return rate successfully"));
        notice.label = translated(QT_TRANSLATE_NOOP("ViewHandler", "Rate of return"));
        notice.value = QString::number(number(map, "ReturnRate"));
        break;
    default:
        notice.known = false;
        break;
    }
    return notice;
}

QString DeviceNotice::trayText(int type, const QVariantMap& map)
{
    const DeviceNotice notice = fromMap(type, map);
    if (!notice.known)
        return QString();
    // A configuration name may be one the program ships, such as the
    // factory configuration, which has a translation.
    const QString value =
        type == ConfigSwitch ? QCoreApplication::translate(kContext, notice.value.toUtf8().constData()) : notice.value;
    return notice.what + QStringLiteral(": ") + value;
}

QString DeviceNotice::sensitivityText(int hundredths)
{
    const qint64 magnitude = (std::llabs(qint64(hundredths)) + 5) / 10;
    const QString sign = hundredths < 0 && magnitude > 0 ? QStringLiteral("-") : QString();
    return sign + QStringLiteral("%1.%2mm").arg(magnitude / 10).arg(magnitude % 10);
}
