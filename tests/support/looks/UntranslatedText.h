#pragma once

#include <QStringList>

class DrawnItems;

// Texts a window shows in English while another language is chosen: each
// visible text holding a word of Latin letters that is not one the program
// shows as it is in every language (units, key caps, protocol and model
// names, texts given word for word, the product's name).
class UntranslatedText
{
public:
    // The English words of text that should have been translated, the
    // words of names (a device's model) aside.
    static QStringList englishWords(const QString& text, const QStringList& names = {});
    // One line for each text showing such words: the text and its words.
    static QStringList found(const DrawnItems& drawn, const QStringList& names = {});
};
