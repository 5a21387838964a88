#pragma once

#include <QStringList>

class DrawnItems;
class QColor;
class QImage;

// Whether the marks a window shows can be seen: each visible icon-sized
// picture not drawn faint on purpose (a watermark) nor covered, against
// what it is drawn on at its middle, as TextContrast finds it for a text.
// A mark none of whose pixels stands out from there, one drawn in its own
// tile's colour, is unseen.
class PictureContrast
{
public:
    // What the mark's most distinct pixel needs at least against its
    // background, as TextContrast measures it: the faintest marks drawn so
    // on purpose, the disabled ones on a palette, stand out at 1.35:1; a
    // mark in its tile's own colour does not at all (1:1).
    static constexpr qreal MinRatio = 1.25;

    // The ratio of the picture's most distinct pixel, drawn at opacity, to
    // background; 1 for a picture that draws nothing.
    static qreal strongest(const QImage& picture, qreal opacity, const QColor& background);
    // One line for each mark below the minimum: its source, its
    // background's colour and the ratio of its most distinct pixel.
    static QStringList unseen(const DrawnItems& drawn);
};
