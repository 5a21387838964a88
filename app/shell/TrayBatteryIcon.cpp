#include "TrayBatteryIcon.h"

#include "ResourceFont.h"

#include <QPainter>

namespace {

const QString kWired = QStringLiteral("wired");

// The digits sit in this square of the picture.
const QRect kDigitArea(100, 100, 800, 800);
constexpr int kDigitPixelSize = 500;
// The program's own bold face, so the digits look the same everywhere.
const QString kDigitFontFile = QStringLiteral(":/Font/Inter-Bold.otf");
const QString kFallbackFamily = QStringLiteral("Arial");

QString digitFamily()
{
    // Registered once with the pages' faces, from the resource's own bytes.
    const QString family = ResourceFont::family(kDigitFontFile);
    return family.isEmpty() ? kFallbackFamily : family;
}

} // namespace

namespace TrayBatteryIcon {

int levelOf(const QString& battery)
{
    return QString(battery).remove(QLatin1Char('%')).toInt();
}

QString pictureFor(int level, bool wired)
{
    if (wired)
        return QStringLiteral(":/Image/Icon/chargeBattery_image_day.ico");
    if (level >= FullFrom)
        return QStringLiteral(":/Image/Icon/100battery_image.ico");
    if (level >= ThirtyFrom)
        return QStringLiteral(":/Image/Icon/30battery_image.ico");
    return QStringLiteral(":/Image/Icon/20battery_image.ico");
}

QImage draw(const QString& battery, const QString& connectType, const QColor& digitColor)
{
    const bool wired = connectType == kWired;
    const int level = levelOf(battery);
    QImage picture = QImage(pictureFor(level, wired)).convertToFormat(QImage::Format_ARGB32);
    if (wired)
        return picture;

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(digitColor);
    QFont font(digitFamily());
    font.setBold(true);
    font.setPixelSize(kDigitPixelSize);
    painter.setFont(font);
    painter.drawText(kDigitArea, Qt::AlignCenter, QString::number(level));
    return picture;
}

} // namespace TrayBatteryIcon
