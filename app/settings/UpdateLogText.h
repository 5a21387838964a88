#pragma once

#include <QJsonObject>
#include <QString>

// The texts the software update builds from the repository's files: version
// comparison, the language of an entry's texts, and the update log as plain
// and as rich text. Server text never reaches the rich text unescaped.
class UpdateLogText
{
public:
    // Dotted versions part by part, a missing or non-numeric part counting 0:
    // negative when a is older than b, 0 when equal, positive when newer.
    static int compareVersions(const QString& a, const QString& b);
    // The version file's offer: "IsPush" the text "1" and a "Version" newer
    // than running.
    static bool offersUpdate(const QJsonObject& versionFile, const QString& running);

    // One text field of an entry in the interface language: Zh for
    // Simplified Chinese, Ja for Japanese where the entry has it, else En.
    static QString localized(const QJsonObject& entry, const QString& field, const QString& suffix,
                             const QString& languageName);
    // "• " before the text and before every further line.
    static QString bulleted(const QString& text);
    // One entry of the whole log as rich text at a window scale; dateOpen
    // and dateClose are the (translated) brackets around the date.
    static QString richEntry(const QJsonObject& entry, const QString& languageName, double scale,
                             const QString& dateOpen, const QString& dateClose);
};
