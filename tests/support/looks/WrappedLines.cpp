#include "WrappedLines.h"

#include "DrawnItems.h"

#include <QQuickItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {

// A Text's fontSizeMode: its own size, or shrunk to fit across, down or
// both.
enum FontSizeMode { FixedSize, HorizontalFit, VerticalFit, Fit };

// A line of a laid-out paragraph: where it starts in the paragraph's text
// and how long it is.
struct Line
{
    int start;
    int length;
};

struct Paragraph
{
    QString text;
    QVector<Line> lines;
};

QVector<Line> linesIn(QTextLayout& layout)
{
    QVector<Line> lines;
    for (int index = 0; index < layout.lineCount(); ++index)
        lines.append({layout.lineAt(index).textStart(), layout.lineAt(index).textLength()});
    return lines;
}

bool isPlain(const QQuickItem* text)
{
    const int format = text->property("textFormat").toInt();
    return format == Qt::PlainText
        || (format == Qt::AutoText && !Qt::mightBeRichText(text->property("text").toString()));
}

// A plain text laid out in font at width, as one paragraph whose written
// breaks end lines, as a layout ends them at a line separator; its height
// and widest line with it.
Paragraph laidOut(const QString& text, const QFont& font, const QTextOption& option, qreal width, QSizeF* size)
{
    Paragraph paragraph {QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), {}};
    QTextLayout layout(paragraph.text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    paragraph.lines = linesIn(layout);
    *size = QSizeF(widest, height);
    return paragraph;
}

// The font a text draws with: its own, or, where it shrinks its font to
// fit its item, the largest size down to its smallest that fits.
QFont fittedFont(const QQuickItem* text, const QTextOption& option, qreal width)
{
    QFont font = text->property("font").value<QFont>();
    const int mode = text->property("fontSizeMode").toInt();
    if (mode == FixedSize || font.pixelSize() <= 0)
        return font;
    const int smallest = std::max(1, text->property("minimumPixelSize").toInt());
    for (int size = font.pixelSize(); size > smallest; --size) {
        font.setPixelSize(size);
        QSizeF needed;
        laidOut(text->property("text").toString(), font, option, width, &needed);
        const bool fitsAcross = mode == VerticalFit || needed.width() <= width;
        const bool fitsDown = mode == HorizontalFit || needed.height() <= text->height();
        if (fitsAcross && fitsDown)
            return font;
    }
    font.setPixelSize(smallest);
    return font;
}

// The paragraphs of the text as its item lays them out at its width: a
// plain text is one paragraph; a styled one is laid out as a document.
QVector<Paragraph> paragraphsOf(const QQuickItem* text)
{
    const qreal width =
        text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(text->property("wrapMode").toInt()));
    if (isPlain(text)) {
        QSizeF size;
        return {laidOut(text->property("text").toString(), fittedFont(text, option, width), option, width, &size)};
    }
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(text->property("font").value<QFont>());
    document.setDefaultTextOption(option);
    document.setHtml(text->property("text").toString());
    document.setTextWidth(width);
    QVector<Paragraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.append({block.text(), linesIn(*block.layout())});
    return paragraphs;
}

// Whether a wrapped line may end at position of text: after a written
// break, where a line ends by itself, or where the dictionary's words
// meet.
bool betweenWords(icu::BreakIterator& words, const QString& text, int position)
{
    if (text.at(position - 1) == QChar::LineSeparator || text.at(position - 1).isSpace())
        return true;
    return words.isBoundary(position);
}

std::unique_ptr<icu::BreakIterator> wordsOf(const QString& text, icu::UnicodeString& held)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
    if (U_FAILURE(status))
        return nullptr;
    held = icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), text.size());
    words->setText(held);
    return words;
}

} // namespace

QStringList WrappedLines::linesOf(const QQuickItem* text)
{
    QStringList lines;
    for (const Paragraph& paragraph : paragraphsOf(text)) {
        for (const Line& line : paragraph.lines)
            lines.append(paragraph.text.mid(line.start, line.length).trimmed());
    }
    return lines;
}

bool WrappedLines::brokenInsideWord(const QQuickItem* text)
{
    for (const Paragraph& paragraph : paragraphsOf(text)) {
        if (paragraph.lines.size() < 2)
            continue;
        icu::UnicodeString held;
        const std::unique_ptr<icu::BreakIterator> words = wordsOf(paragraph.text, held);
        if (!words)
            return false;
        const bool inside = std::any_of(paragraph.lines.begin() + 1, paragraph.lines.end(), [&](const Line& line) {
            return !betweenWords(*words, paragraph.text, line.start);
        });
        if (inside)
            return true;
    }
    return false;
}

QStringList WrappedLines::brokenInsideWords(const DrawnItems& drawn)
{
    QStringList found;
    for (const DrawnItems::Drawn& text : drawn.items()) {
        const QQuickItem* item = text.item;
        // Typed texts are the user's; a text cut short shows fewer lines
        // than it lays out, and says so itself.
        if (!item->inherits("QQuickText") || text.shown.isEmpty() || text.opacity <= 0
            || item->property("lineCount").toInt() < 2 || item->property("truncated").toBool()
            || !drawn.scene().intersects(text.shown) || !brokenInsideWord(item))
            continue;
        found.append(QStringLiteral("\"%1\" broken inside a word").arg(linesOf(item).join(QStringLiteral(" / "))));
    }
    return found;
}
