#pragma once

#include <QStringList>

class DrawnItems;
class QColor;
class QImage;

// Whether the pictures a window shows can be seen: each visible picture
// not drawn faint on purpose (a watermark) nor covered, against what it is
// drawn on at its middle, as TextContrast finds it for a text. A picture
// none of whose pixels stands out from there, a mark drawn in its own
// tile's colour, is unseen.
class PictureContrast
{
public:
    // What the picture's most distinct pixel needs at least against its
    // background, as TextContrast measures it: what a user tells from the
    // background at a glance, as the dimmest of the disabled marks (1.7:1)
    // still is.
    static constexpr qreal MinRatio = 1.5;

    // The ratio of the picture's most distinct pixel, drawn at opacity, to
    // background; 1 for a picture that draws nothing.
    static qreal strongest(const QImage& picture, qreal opacity, const QColor& background);
    // One line for each picture below the minimum: its source, its most
    // distinct colour, its background's and their ratio.
    static QStringList unseen(const DrawnItems& drawn);
};
