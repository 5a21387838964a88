#include "FirmwareUpdateLog.h"

#include "settings/UpdateLogText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString field(const QJsonObject& entry, const char* key)
{
    return entry.value(QLatin1String(key)).toString().toHtmlEscaped();
}

QString description(const QJsonObject& entry, const QString& languageName)
{
    return UpdateLogText::localized(entry, QStringLiteral("Description"), QString(), languageName).toHtmlEscaped();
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
