#pragma once

#include <QColor>
#include <QQuickImageProvider>

// Pictures of the soft shadow that a rectangle with rounded corners casts,
// for the software renderer, which runs no shader effect. A picture is as
// small as a nine-patch needs: the blurred corners around one stretchable
// pixel. Its id, "cornerRadius/blur/spread/color", gives the corner radius
// and the blur in pixels, the spread from 0 to 1 and the colour in hex
// without "#" ("aarrggbb" or "rrggbb").
class ShadowPictureProvider : public QQuickImageProvider
{
public:
    // The scheme QML asks with ("image://shadow/...").
    static constexpr const char* Scheme = "shadow";
    // Larger values are cut to these.
    static constexpr int MaxCornerRadius = 256;
    static constexpr int MaxBlur = 64;

    ShadowPictureProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The picture: (cornerRadius + blur) * 2 + 1 pixels square; empty when
    // the id cannot be read.
    static QImage picture(const QString& id);
    static QImage picture(int cornerRadius, int blur, qreal spread, const QColor& color);
};
