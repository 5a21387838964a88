#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The function classes of a key record's "KeyType" and of the key-code
// table's "type".
namespace KeyTypes {
enum : int {
    Keyboard = 1,
    Multimedia = 2,
    System = 3,
    Mouse = 4,
    ClickPattern = 5,
    Macro = 8,
    Function = 9,
    ModTap = 10,
    Toggle = 11,
    DynamicKeystroke = 12,
    RapidTrigger = 13,
    Socd = 14,
    Zoom = 15,
};
} // namespace KeyTypes

// One function of the key-code table. A default-constructed entry stands for
// a function the table lacks.
struct KeyCodeConfigInfo
{
    QString keywords;
    QString name;
    QString alias;
    qint32 type = 0;
    qint32 stype = 0;
    qint32 code = 0;
    qint32 mCode = 0;
    QString image;
    QString tip;
    // The host's key codes of the function ("macx"), as strings such as
    // "0x35" or "NULL".
    QVariantList sysCode;
};

// The key-code table by keywords.
using KeyCodeTable = QHash<QString, KeyCodeConfigInfo>;

// One key of a device layout or of a panel; geometry in key units.
struct KeyButtonConfigInfo
{
    QString keywords;
    qint32 key = 0;
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

// A keyboard's layout from its device profile.
class KeyboardConfigInfo
{
public:
    virtual ~KeyboardConfigInfo() = default;

    double width = 0;
    double height = 0;
    QVariantMap image;
    QList<KeyButtonConfigInfo> keys;
    // The device key number of each entry of keys.
    QList<qint32> keyIndices;
};

// A character panel.
class KeyboardLayoutInfo
{
public:
    virtual ~KeyboardLayoutInfo() = default;

    double width = 0;
    double height = 0;
    qint32 funcIndex = 0;
    QVariantMap context;
    QList<KeyButtonConfigInfo> keys;
};
