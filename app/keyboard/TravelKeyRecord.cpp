#include "TravelKeyRecord.h"

#include <QQuickItem>

namespace TravelKeyRecord {

namespace {

const char* const ContinuousProperty = "crtSwitch";

// The label each length field writes beside its integer.
const char* labelOf(const QString& field)
{
    if (field == Travel)
        return "traveltext";
    if (field == Press)
        return "pSensitivitytext";
    if (field == Release)
        return "rSensitivitytext";
    return nullptr;
}

} // namespace

QString lengthText(int length)
{
    return QString::number(double(float(length) / 100.0f), 'f', 2);
}

int value(const QQuickItem* item, const QString& field)
{
    if (field == Continuous)
        return item->property(ContinuousProperty).toBool() ? 1 : 0;
    return item->property(field.toLatin1().constData()).toInt();
}

void show(QQuickItem* item, const QString& field, int value)
{
    if (field == Continuous) {
        item->setProperty(ContinuousProperty, value ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    item->setProperty(field.toLatin1().constData(), value);
    if (const char* label = labelOf(field))
        item->setProperty(label, lengthText(value));
}

} // namespace TravelKeyRecord
