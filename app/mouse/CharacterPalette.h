#pragma once

#include "keyremap/KeyBoardRecords.h"

#include <QRectF>
#include <QString>
#include <QVector>

// The character controls of one palette tab of the mouse remap page: which
// buttons of the tab's panel in kb_common.json the mouse is offered, and
// where each control sits before the window's scale is applied.
class CharacterPalette
{
public:
    // Palette tabs, by their index on the page.
    enum Tab { Basic = 0, Multimedia = 1, Keyboard = 2, Ai = 3 };
    // Pixels per layout unit of the Basic, Multimedia and Keyboard tabs.
    static constexpr int BasicCellSize = 42;
    static constexpr int MultimediaCellSize = 40;
    static constexpr int KeyboardCellSize = 32;
    // The page gives every palette the keyboard's width, 24 units; the Basic
    // tab's rows wrap at the columns of 3 units (and 1 px) it holds.
    static constexpr int PaletteWidth = 24 * KeyboardCellSize;
    static constexpr int BasicColumns = (PaletteWidth + 1) / (3 * BasicCellSize + 1);

    // One button of the panel that gets a control.
    struct Button
    {
        KeyCodeConfigInfo entry;
        // Layout units: x, y, w, h.
        QRectF unit;
        // The Basic tab starts a new row here ("DPI+").
        bool restartsColumns = false;
    };

    // The buttons of tab that a mouse of this name and chip type is offered,
    // in panel order; none for the AI tab and unknown tabs.
    static QVector<Button> buttons(int tab, const KeyCodeTable& keyCodes, const QString& deviceName, int chipType);
    // "basic", "multimedia" or "keyboard"; empty for other tabs.
    static QString style(int tab);
    // Where a control of tab sits at scale 1: the Basic tab places by cell,
    // BasicColumns to a row (only controls made count), the others by
    // layout units.
    static QRectF geometry(int tab, const Button& button, int cell);
    // The Basic tab's cell after the last one taken, where button goes.
    static int nextCell(int cell, const Button& button);
};
