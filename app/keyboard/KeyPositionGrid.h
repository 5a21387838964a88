#pragma once

#include "keyremap/KeyBoardDataHandler.h"

#include <QJsonArray>
#include <QString>

#include <optional>

// Where each on-screen key sits in a keyboard's layout: rows from the top,
// columns in quarter-key units, a cell holding the key's index in the key
// item list. The lighting previews paint by these positions.
struct KeyPositionGrid
{
    static constexpr int Bands = 8;

    KeyBoardDataHandler::PositionGrid cells;
    int rows = 0;
    int cols = 0;

    // Nothing when the device's profile cannot be read or has no row.
    static std::optional<KeyPositionGrid> load(const QString& deviceName);
    static KeyPositionGrid fromLayout(const QJsonArray& layout);

    // The rows and columns that can hold a key.
    int usedRows() const;
    int usedCols() const;
    // The key index at a cell, -1 for none or outside the grid.
    int keyAt(int row, int col) const;
    // The column band 0-7 of a column: eight bands cols / 8 wide, the last
    // one taking the rest. A layout narrower than eight columns is all band 7.
    int band(int col) const;

    // Calls visit(row, col, key) for every key cell, row by row from the top,
    // each row from the left.
    template<typename Visit>
    void forEachKey(Visit visit) const
    {
        for (int row = 0; row < usedRows(); ++row) {
            for (int col = 0; col < usedCols(); ++col) {
                if (cells[row][col] >= 0)
                    visit(row, col, int(cells[row][col]));
            }
        }
    }
};
