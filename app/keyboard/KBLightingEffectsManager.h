#pragma once

#include "KeyPositionGrid.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>

// The still previews of the lighting page: colourings painted once onto the
// on-screen keyboard's key items ("keyLightingColor"), by key position or by
// key set. GUI thread only; nothing reaches the keyboard. A layout that
// cannot be read paints nothing; a missing key item or a cell beyond the
// list is skipped.
class KBLightingEffectsManager
{
public:
    using Keys = QList<QPointer<QQuickItem>>;

    KBLightingEffectsManager() = delete;

    // Eight fixed colours by column band (not random, despite the name).
    static void setKeyboardLightingRandomColor(const QString& deviceName, const Keys& keys);
    // In ten steps over the columns.
    static void setKeyboardLeftToRightGradient(const QString& deviceName, const Keys& keys, const QColor& start,
                                               const QColor& end);
    // Without steps over the rows, the top row in the start colour.
    static void setKeyboardTopToBottomGradient(const QString& deviceName, const Keys& keys, const QColor& start,
                                               const QColor& end);
    static void setKeyboardBlueSky(const QString& deviceName, const Keys& keys);
    static void setKeyboardVMark(const QString& deviceName, const Keys& keys);
    static void setKeyboardMOBA(const Keys& keys);
    static void setKeyboardFPS(const Keys& keys);
    static void setKeyboardCAR(const Keys& keys);

    // The same colourings on a grid already loaded.
    static void setKeyboardLightingRandomColor(const KeyPositionGrid& grid, const Keys& keys);
    static void setKeyboardLeftToRightGradient(const KeyPositionGrid& grid, const Keys& keys, const QColor& start,
                                               const QColor& end);
    static void setKeyboardTopToBottomGradient(const KeyPositionGrid& grid, const Keys& keys, const QColor& start,
                                               const QColor& end);
    static void setKeyboardBlueSky(const KeyPositionGrid& grid, const Keys& keys);
    static void setKeyboardVMark(const KeyPositionGrid& grid, const Keys& keys);

    // Every key in one colour.
    static void setKeyboardColor(const Keys& keys, const QColor& colour);
    // Key index within the list; anything else is skipped.
    static void paintKey(const Keys& keys, int index, const QColor& colour);
    // A colour from three channels; invalid when one is outside 0-255.
    static QColor rgb(int red, int green, int blue);
};
