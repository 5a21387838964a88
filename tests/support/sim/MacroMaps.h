#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The macro maps the macro editor sends a mouse, and their elements.
namespace MacroMaps {

// A key (type 0) or mouse button (type 1) pressed (1) or released (0).
inline QVariantMap key(int code, int action, int type = 0)
{
    return {{"Type", type}, {"KeyCode", code}, {"Action", action}};
}

inline QVariantMap delay(int ms)
{
    return {{"Type", 2}, {"Delay", ms}};
}

inline QVariantMap move(int x, int y)
{
    return {{"Type", 3}, {"X", x}, {"Y", y}};
}

// A horizontal (type 4) or vertical (type 5) wheel step.
inline QVariantMap wheel(int type, int step)
{
    return {{"Type", type}, {"KeyCode", step}};
}

// Macro id, named "Macro <id>".
inline QVariantMap macro(int id, const QVariantList& events, int playType = 1, int cycles = 1, bool ignoreDelay = false)
{
    return {{"ID", id},
            {"Name", QStringLiteral("Macro %1").arg(id)},
            {"PlayType", playType},
            {"CycleNumber", cycles},
            {"IgnoreDelay", ignoreDelay},
            {"InfoList", events}};
}

// n key presses and releases without delays: an image of 4 + 3n bytes.
inline QVariantList presses(int n)
{
    QVariantList events;
    for (int i = 0; i < n; ++i)
        events.append(key(4 + i % 20, i % 2));
    return events;
}

} // namespace MacroMaps
