#include "UntranslatedText.h"

#include "DrawnItems.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>

namespace {

// Words shown as they are in every language.
// clang-format off
const QSet<QString> KeptWords {
    // The product, its makers' names for things, and account services.
    "Tavix", "tavix", "Corvane", "corvane", "Orvel", "WeChat", "QQ", "AI", "Copyright",
    // The languages of the Language page, each named in its own.
    "English", "United", "States",
    // Systems and their programs.
    "Windows", "Mac", "macOS", "PC", "Launchpad",
    // Units and measures.
    "DPI", "Hz", "KHz", "kHz", "ms", "mm", "min", "s", "V", "mAh", "RGB", "LED", "HSV", "Pro", "Max",
    // Connections and protocols.
    "USB", "BLE", "Bluetooth", "G", "RF", "NearLink", "OTA", "OK",
    // Key caps and the names of keyboard functions as printed on keys.
    "Esc", "Tab", "Caps", "Shift", "Ctrl", "Alt", "Win", "Cmd", "Fn", "Enter", "Back", "Space", "Menu",
    "PrtSc", "Scroll", "Pause", "Insert", "Home", "PgUp", "PgDn", "Delete", "End", "Num", "Del", "Ins",
    "ISO", "Option", "Command", "Control", "Lock",
    // Game genres and the keys games move with.
    "FPS", "MOBA", "WASD",
    // Keyboard-switch terms the pages keep in English.
    "DKS", "MT", "TGL", "RS", "SOCD", "RT",
};
// clang-format on

const QRegularExpression LatinWord(QStringLiteral("[A-Za-z]+"));
// The markup of a styled text, which is no word shown.
const QRegularExpression Markup(QStringLiteral("<[^>]*>|&\\w+;"));

// A word beside digits or of one letter is a model name, a key or a unit
// ("TX75", "F1", "2.4G", "A"); one after "#" a colour.
bool partOfCode(const QString& text, const QRegularExpressionMatch& word)
{
    const auto digitAt = [&text](int index) { return index >= 0 && index < text.size() && text.at(index).isDigit(); };
    const int before = word.capturedStart() - 1;
    return word.capturedLength() == 1 || digitAt(before) || digitAt(word.capturedEnd())
        || (before >= 0 && text.at(before) == QLatin1Char('#'));
}

} // namespace

QStringList UntranslatedText::englishWords(const QString& text, const QStringList& names)
{
    const QStringList kept = names.join(QLatin1Char(' ')).split(QLatin1Char(' '));
    QStringList words;
    const QString shown = QString(text).replace(Markup, QStringLiteral(" "));
    for (auto match = LatinWord.globalMatch(shown); match.hasNext();) {
        const QRegularExpressionMatch word = match.next();
        if (!partOfCode(shown, word) && !KeptWords.contains(word.captured()) && !kept.contains(word.captured()))
            words.append(word.captured());
    }
    return words;
}

QStringList UntranslatedText::found(const DrawnItems& drawn, const QStringList& names)
{
    QStringList lines;
    for (const DrawnItems::Drawn& text : drawn.items()) {
        // Typed texts are the user's.
        if (!text.item->inherits("QQuickText") || text.shown.isEmpty() || text.opacity <= 0
            || !drawn.scene().intersects(text.shown))
            continue;
        const QString shown = text.item->property("text").toString();
        const QStringList words = englishWords(shown, names);
        if (!words.isEmpty())
            lines.append(QStringLiteral("\"%1\": %2").arg(shown.left(60), words.join(QLatin1Char(' '))));
    }
    return lines;
}
