#include "FirmwareUpdateLog.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString SimplifiedChinese = QStringLiteral("中文(简体)");
const QString Japanese = QStringLiteral("日本語");

QString field(const QJsonObject& entry, const char* key)
{
    return entry.value(QLatin1String(key)).toString().toHtmlEscaped();
}

QString description(const QJsonObject& entry, const QString& languageName)
{
    if (languageName == SimplifiedChinese)
        return field(entry, "DescriptionZh");
    if (languageName == Japanese && entry.contains(QStringLiteral("DescriptionJa")))
        return field(entry, "DescriptionJa");
    return field(entry, "DescriptionEn");
}

constexpr qreal HeadingPx = 14;

QString formatted(const QJsonObject& entry, const QString& languageName, qreal fontScale)
{
    const QString heading = QCoreApplication::translate("QObject", "（") + field(entry, "Date")
        + QCoreApplication::translate("QObject", "）") + QStringLiteral("\n\n");
    const QString body = QStringLiteral("<span style='color: #9A9EA6 ;'>• ")
        + description(entry, languageName).replace(QLatin1Char('\n'), QStringLiteral("\n• "))
        + QStringLiteral("\n\n </span>");
    QString text = QStringLiteral("<span style=\"font-size: ") + QString::number(fontScale * HeadingPx, 'g', 6)
        + QStringLiteral("px;\">") + field(entry, "Version") + heading + QStringLiteral("</span>") + body;
    return text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

QStringList FirmwareUpdateLog::entries(const QByteArray& file, const QString& languageName, qreal fontScale)
{
    QStringList texts;
    const QJsonArray packages = QJsonDocument::fromJson(file).object().value(QStringLiteral("Package")).toArray();
    for (const QJsonValue& entry : packages)
        texts.append(formatted(entry.toObject(), languageName, fontScale));
    return texts;
}
