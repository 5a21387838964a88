#pragma once

#include "KeyBoardRecords.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantList>

class QJsonArray;
class QJsonObject;

// Reads the key-code table, the character panels, the knob function lists
// and a keyboard's layout from the program's resources. Every call reads its
// file anew and returns a fresh record; nothing is cached or written.
class KeyBoardDataHandler : public QObject
{
    Q_OBJECT
public:
    // The position grid: rows of cells a quarter of a key unit wide.
    static constexpr int GridRows = 10;
    static constexpr int GridColumns = 100;
    using PositionGrid = qint32[GridRows][GridColumns];

    explicit KeyBoardDataHandler(QObject* parent = nullptr);

    static QString cfgPath();
    static QString deviceCfgPath();

    // query["country"] chooses the layout variant of the texts; platform
    // variants always resolve to the macOS text.
    static KeyCodeTable loadKeyCodeConfig(const QHash<QString, QString>& query);
    static KeyboardConfigInfo loadKeyBoardConfig(const QString& deviceName);
    static KeyboardLayoutInfo loadDefultKeyBoardConfig(const QString& panelName, const QString& fileName);
    // Puts each key's index in the layout into one cell of the grid; false
    // (grid and counts untouched) when the profile cannot be read.
    static bool loadKeyBoardPosiArray(const QString& deviceName, PositionGrid& grid, qint32& rows, qint32& columns);
    // kind "roller" or "clicked"
    static QVariantList loadRollerKeyboardList(const QString& kind, const QString& fileName);

    // The same layouts from profile objects already read.
    static KeyboardConfigInfo keyboardConfig(const QJsonObject& profile);
    static void fillPositionGrid(const QJsonArray& layout, PositionGrid& grid, qint32& rows, qint32& columns);
};
