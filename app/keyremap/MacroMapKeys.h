#pragma once

#include <QString>

// The keys of the macro map and its element maps, as the device's macro
// operations, the data engine and the export files share them.
namespace MacroMapKeys {
inline const QString Id = QStringLiteral("ID");
inline const QString Name = QStringLiteral("Name");
inline const QString PlayType = QStringLiteral("PlayType");
inline const QString CycleNumber = QStringLiteral("CycleNumber");
inline const QString IgnoreDelay = QStringLiteral("IgnoreDelay");
inline const QString InfoList = QStringLiteral("InfoList");
inline const QString Type = QStringLiteral("Type");
inline const QString KeyCode = QStringLiteral("KeyCode");
inline const QString Action = QStringLiteral("Action");
inline const QString Delay = QStringLiteral("Delay");
inline const QString X = QStringLiteral("X");
inline const QString Y = QStringLiteral("Y");
} // namespace MacroMapKeys
