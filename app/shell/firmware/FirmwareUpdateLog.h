#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The update log of a device or a receiver as the server keeps it ("Package"
// entries with "Version", "Date" and a description per language), turned
// into one rich-text entry each. The server's texts are escaped first: they
// show as text, never as markup.
class FirmwareUpdateLog
{
public:
    // The entries in file order; the description in the language named
    // (as the language manager names it), English where none is given;
    // the headings at fontScale times 14 pixels.
    static QStringList entries(const QByteArray& file, const QString& languageName, qreal fontScale = 1);
};
