#include "KeyPositionGrid.h"

#include <QtGlobal>

std::optional<KeyPositionGrid> KeyPositionGrid::load(const QString& deviceName)
{
    KeyPositionGrid grid;
    qint32 rows = 0;
    qint32 cols = 0;
    if (!KeyBoardDataHandler::loadKeyBoardPosiArray(deviceName, grid.cells, rows, cols) || rows < 1)
        return std::nullopt;
    grid.rows = rows;
    grid.cols = cols;
    return grid;
}

KeyPositionGrid KeyPositionGrid::fromLayout(const QJsonArray& layout)
{
    KeyPositionGrid grid;
    qint32 rows = 0;
    qint32 cols = 0;
    KeyBoardDataHandler::fillPositionGrid(layout, grid.cells, rows, cols);
    grid.rows = rows;
    grid.cols = cols;
    return grid;
}

int KeyPositionGrid::usedRows() const
{
    return qBound(0, rows, int(KeyBoardDataHandler::GridRows));
}

int KeyPositionGrid::usedCols() const
{
    return qBound(0, cols, int(KeyBoardDataHandler::GridColumns));
}

int KeyPositionGrid::keyAt(int row, int col) const
{
    if (row < 0 || row >= usedRows() || col < 0 || col >= usedCols())
        return -1;
    return cells[row][col];
}

int KeyPositionGrid::band(int col) const
{
    const int width = cols / Bands;
    return width > 0 ? qMin(col / width, Bands - 1) : Bands - 1;
}
