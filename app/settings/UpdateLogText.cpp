#include "UpdateLogText.h"

#include <QStringList>

namespace {

const QString SimplifiedChinese = QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87(\xE7\xAE\x80\xE4\xBD\x93)");
const QString Japanese = QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
const QString Bullet = QString::fromUtf8("\xE2\x80\xA2 ");
// The description colour of the Chinese and Japanese whole log.
const QString QuietSpanOpen = QStringLiteral("<span style='color: #9A9EA6 ;'>");

int versionPart(const QStringList& parts, int index)
{
    if (index >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(index).toInt(&ok, 10);
    return ok ? value : 0;
}

bool isCjk(const QJsonObject& entry, const QString& field, const QString& suffix, const QString& languageName)
{
    if (languageName == SimplifiedChinese)
        return true;
    return languageName == Japanese && entry.contains(field + QStringLiteral("Ja") + suffix);
}

} // namespace

int UpdateLogText::compareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const int parts = qMax(left.size(), right.size());
    for (int i = 0; i < parts; ++i) {
        const int difference = versionPart(left, i) - versionPart(right, i);
        if (difference != 0)
            return difference;
    }
    return 0;
}

bool UpdateLogText::offersUpdate(const QJsonObject& versionFile, const QString& running)
{
    return versionFile.value(QStringLiteral("IsPush")).toString() == QLatin1String("1")
        && compareVersions(running, versionFile.value(QStringLiteral("Version")).toString()) < 0;
}

QString UpdateLogText::localized(const QJsonObject& entry, const QString& field, const QString& suffix,
                                 const QString& languageName)
{
    QString language = QStringLiteral("En");
    if (languageName == SimplifiedChinese)
        language = QStringLiteral("Zh");
    else if (isCjk(entry, field, suffix, languageName))
        language = QStringLiteral("Ja");
    return entry.value(field + language + suffix).toString();
}

QString UpdateLogText::bulleted(const QString& text)
{
    QString result = Bullet + text;
    return result.replace(QLatin1Char('\n'), QLatin1Char('\n') + Bullet);
}

QString UpdateLogText::richEntry(const QJsonObject& entry, const QString& languageName, double scale,
                                 const QString& dateOpen, const QString& dateClose)
{
    const QString field = QStringLiteral("Description");
    const QString description = bulleted(localized(entry, field, QString(), languageName).toHtmlEscaped());
    const QString styled = isCjk(entry, field, QString(), languageName)
        ? QuietSpanOpen + description + QStringLiteral("\n\n </span>")
        : description + QStringLiteral("\n\n");
    QString chunk = QStringLiteral("<span style=\"font-size: %1px;\">").arg(QString::number(scale * 14, 'g', 6))
        + entry.value(QStringLiteral("Version")).toString().toHtmlEscaped() + dateOpen
        + entry.value(QStringLiteral("Date")).toString().toHtmlEscaped() + dateClose + QStringLiteral("\n\n</span>")
        + styled;
    return chunk.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}
