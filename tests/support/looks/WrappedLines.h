#pragma once

#include <QStringList>

class DrawnItems;
class QQuickItem;

// Where the texts a window shows wrap their lines. A wrapped line must end
// between two words; Japanese, written without spaces, wraps between any
// two of its characters unless a written break or the width says where,
// so the words are told by a dictionary that knows the language (ICU's
// word break iterator).
class WrappedLines
{
public:
    // The text's lines as its item lays them out, written breaks and
    // wrapping alike; none for an item that shows no text.
    static QStringList linesOf(const QQuickItem* text);
    // Whether a line the text's wrapping ends (not one a written break
    // ends) stops inside a word.
    static bool brokenInsideWord(const QQuickItem* text);
    // One line for each shown text broken inside a word: its lines.
    static QStringList brokenInsideWords(const DrawnItems& drawn);
};
