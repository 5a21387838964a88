#include "KBLightingEffectsManager.h"

#include <QSet>

#include <array>
#include <cmath>

namespace {

const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);

const std::array<QColor, KeyPositionGrid::Bands> RainbowBands {
    QColor(255, 0, 0),   QColor(255, 92, 0),  QColor(250, 255, 0), QColor(20, 255, 0),
    QColor(0, 255, 209), QColor(0, 194, 255), QColor(36, 0, 255),  QColor(235, 0, 255),
};

// The gradient over the columns moves in tenths.
constexpr int GradientSteps = 10;

// Keys lit in a picture: by row (counted from the top for the sky, from the
// bottom for the mark) the positions of the keys within their row.
struct PictureRow
{
    int row;
    QSet<int> keys;
};
const PictureRow SkyClouds[] = {{0, {1, 2, 3, 4}}, {1, {10, 11, 12, 13}}, {3, {5, 6, 7, 8}}, {5, {3}}};
const PictureRow VMarkFromBottom[] = {
    {0, {3}}, {1, {4, 5, 6}}, {2, {4, 5, 6, 7}}, {3, {4, 5, 7, 8}}, {4, {4, 5, 8, 9}}, {5, {3, 4, 5, 8, 9, 10}},
};

// The keys of a game preset: a key belongs when its name occurs in the
// letter string, equals one of the names, or its code is listed.
struct KeySet
{
    QString letters;
    QStringList names;
    QSet<int> codes;

    bool contains(const QString& name, int code) const
    {
        return letters.contains(name) || names.contains(name) || codes.contains(code);
    }
};

const KeySet& moba()
{
    static const KeySet set {QStringLiteral("QWERDFGVB"),
                             {QStringLiteral("Esc"), QStringLiteral("~\n`"), QStringLiteral("!\n1"),
                              QStringLiteral("@\n2"), QStringLiteral("#\n3"), QStringLiteral("$\n4"),
                              QStringLiteral("%\n5"), QStringLiteral("^\n6"), QStringLiteral("Space"),
                              QStringLiteral("Tab")},
                             {224, 226}};
    return set;
}

const KeySet& fps()
{
    static const KeySet set {QStringLiteral("QWERASDGB"),
                             {QStringLiteral("!\n1"), QStringLiteral("@\n2"), QStringLiteral("#\n3"),
                              QStringLiteral("$\n4"), QStringLiteral("%\n5"), QStringLiteral("Space"),
                              QStringLiteral("Tab"), QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")},
                             {224, 225, 226}};
    return set;
}

const KeySet& car()
{
    static const KeySet set {QStringLiteral("ASDWR"),
                             {QStringLiteral("↑"), QStringLiteral("↓"), QStringLiteral("←"), QStringLiteral("→")},
                             {224, 225, 226}};
    return set;
}

void paintKeySet(const KBLightingEffectsManager::Keys& keys, const KeySet& set)
{
    for (const QPointer<QQuickItem>& item : keys) {
        if (!item)
            continue;
        const bool inSet = set.contains(item->property("name").toString(), item->property("keyCode").toInt());
        item->setProperty("keyLightingColor", inSet ? Blue : White);
    }
}

// start + t x (end - start) per channel, cut towards zero. Single precision
// keeps whole steps whole: red to blue over six rows gives (51, 0, 204) on
// the fifth, where double precision cuts 50.99999 to 50.
QColor blend(const QColor& start, const QColor& end, float t)
{
    const auto channel = [t](int from, int to) {
        const float delta = t * float(to - from);
        return int(float(from) + delta);
    };
    return KBLightingEffectsManager::rgb(channel(start.red(), end.red()), channel(start.green(), end.green()),
                                         channel(start.blue(), end.blue()));
}

// Paints the picture's keys over a base colour: each row's keys counted
// from 0 in column order, rows picked by rowOf.
template<size_t N, typename RowOf>
void paintPicture(const KeyPositionGrid& grid, const KBLightingEffectsManager::Keys& keys, const QColor& base,
                  const QColor& mark, const PictureRow (&picture)[N], RowOf rowOf)
{
    int lastRow = -1;
    int position = 0;
    grid.forEachKey([&](int row, int, int key) {
        position = row == lastRow ? position + 1 : 0;
        lastRow = row;
        bool marked = false;
        for (const PictureRow& entry : picture)
            marked = marked || (entry.row == rowOf(row) && entry.keys.contains(position));
        KBLightingEffectsManager::paintKey(keys, key, marked ? mark : base);
    });
}

template<typename Paint>
void onLayoutOf(const QString& deviceName, Paint paint)
{
    if (const std::optional<KeyPositionGrid> grid = KeyPositionGrid::load(deviceName))
        paint(*grid);
}

} // namespace

QColor KBLightingEffectsManager::rgb(int red, int green, int blue)
{
    const auto inRange = [](int channel) { return channel >= 0 && channel <= 255; };
    return inRange(red) && inRange(green) && inRange(blue) ? QColor(red, green, blue) : QColor();
}

void KBLightingEffectsManager::paintKey(const Keys& keys, int index, const QColor& colour)
{
    if (index < 0 || index >= keys.size() || !keys.at(index))
        return;
    keys.at(index)->setProperty("keyLightingColor", colour);
}

void KBLightingEffectsManager::setKeyboardColor(const Keys& keys, const QColor& colour)
{
    for (int i = 0; i < keys.size(); ++i)
        paintKey(keys, i, colour);
}

void KBLightingEffectsManager::setKeyboardLightingRandomColor(const KeyPositionGrid& grid, const Keys& keys)
{
    grid.forEachKey([&](int, int col, int key) { paintKey(keys, key, RainbowBands.at(grid.band(col))); });
}

// Narrow layouts step every column: a step of cols / 10 would be 0 there.
void KBLightingEffectsManager::setKeyboardLeftToRightGradient(const KeyPositionGrid& grid, const Keys& keys,
                                                              const QColor& start, const QColor& end)
{
    const int step = qMax(1, grid.cols / GradientSteps);
    grid.forEachKey(
        [&](int, int col, int key) { paintKey(keys, key, blend(start, end, float(col / step) / GradientSteps)); });
}

// A layout of one row is all start colour: its factor would be 0 / 0.
void KBLightingEffectsManager::setKeyboardTopToBottomGradient(const KeyPositionGrid& grid, const Keys& keys,
                                                              const QColor& start, const QColor& end)
{
    const int lastRow = grid.rows - 1;
    grid.forEachKey([&](int row, int, int key) {
        paintKey(keys, key, blend(start, end, lastRow > 0 ? float(row) / float(lastRow) : 0.0f));
    });
}

void KBLightingEffectsManager::setKeyboardBlueSky(const KeyPositionGrid& grid, const Keys& keys)
{
    paintPicture(grid, keys, Blue, White, SkyClouds, [](int row) { return row; });
}

void KBLightingEffectsManager::setKeyboardVMark(const KeyPositionGrid& grid, const Keys& keys)
{
    paintPicture(grid, keys, White, Blue, VMarkFromBottom, [&grid](int row) { return grid.rows - 1 - row; });
}

void KBLightingEffectsManager::setKeyboardLightingRandomColor(const QString& deviceName, const Keys& keys)
{
    onLayoutOf(deviceName, [&](const KeyPositionGrid& grid) { setKeyboardLightingRandomColor(grid, keys); });
}

void KBLightingEffectsManager::setKeyboardLeftToRightGradient(const QString& deviceName, const Keys& keys,
                                                              const QColor& start, const QColor& end)
{
    onLayoutOf(deviceName,
               [&](const KeyPositionGrid& grid) { setKeyboardLeftToRightGradient(grid, keys, start, end); });
}

void KBLightingEffectsManager::setKeyboardTopToBottomGradient(const QString& deviceName, const Keys& keys,
                                                              const QColor& start, const QColor& end)
{
    onLayoutOf(deviceName,
               [&](const KeyPositionGrid& grid) { setKeyboardTopToBottomGradient(grid, keys, start, end); });
}

void KBLightingEffectsManager::setKeyboardBlueSky(const QString& deviceName, const Keys& keys)
{
    onLayoutOf(deviceName, [&](const KeyPositionGrid& grid) { setKeyboardBlueSky(grid, keys); });
}

void KBLightingEffectsManager::setKeyboardVMark(const QString& deviceName, const Keys& keys)
{
    onLayoutOf(deviceName, [&](const KeyPositionGrid& grid) { setKeyboardVMark(grid, keys); });
}

void KBLightingEffectsManager::setKeyboardMOBA(const Keys& keys)
{
    paintKeySet(keys, moba());
}

void KBLightingEffectsManager::setKeyboardFPS(const Keys& keys)
{
    paintKeySet(keys, fps());
}

void KBLightingEffectsManager::setKeyboardCAR(const Keys& keys)
{
    paintKeySet(keys, car());
}
