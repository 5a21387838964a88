#pragma once

#include <QColor>
#include <QStringList>

class DrawnItems;

// Whether the texts a window shows can be read: each visible text, enabled
// or not, and not covered by anything drawn over it, against what it is
// drawn on, the filled rectangles beneath its middle down to the first
// opaque one (the window's colour under them all), blended as they are
// painted.
class TextContrast
{
public:
    // What a text needs at least against its background (the ratio of the
    // lighter colour's relative luminance plus 0.05 to the darker one's).
    static constexpr qreal MinRatio = 3.0;
    // What a disabled text needs: it reads fainter, as the faded steppers'
    // and options' texts do (2.7:1 and more), but still reads.
    static constexpr qreal DisabledMinRatio = 2.5;

    static qreal ratio(const QColor& one, const QColor& other);
    // One line for each text below its minimum: the text, its colour, its
    // background's and their ratio.
    static QStringList unreadable(const DrawnItems& drawn);
};
