#pragma once

#include "shell/models/CharModel.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The further AI tools that the assistant application lists for the remap
// page in its "third-party-ai.json". The file is another program's, so it is
// read as outside input: only well-formed entries count, and there are few.
class AiToolList
{
public:
    static constexpr int MaxEntries = 32;
    static constexpr int MaxNameLength = 64;
    static constexpr qint64 MaxFileBytes = 256 * 1024;

    // "<parent of the writable application-data folder>/tavix-ai-assistant/third-party-ai.json"
    static QString path();

    // The tools of the file at path as AI characters (type 55, the tool's
    // "keycode" as stype, code 0). No file gives none;
    // a file that cannot be read or is no list of tools gives none and a
    // log line.
    static QVector<CharModel::CharInfo> read(const QString& path);

    // The tools of the file's bytes; error says why there are none when
    // they are not an object with a "sideBarAis" array. Entries other than
    // objects with a non-empty string "name" and an integer "keycode"
    // 0..255 are left out, and so is every entry after MaxEntries; names
    // are cut to MaxNameLength.
    static QVector<CharModel::CharInfo> parse(const QByteArray& bytes, QString* error);
};
