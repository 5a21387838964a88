#pragma once

#include <QString>

// Keys of config.json that more than one part of the program reads or
// writes. The switches are stored as the texts "true" and "false".
namespace SettingsKeys {

inline const QString StartUpAuto = QStringLiteral("StartUpAuto");
inline const QString MinimizeOnStartUp = QStringLiteral("MinimizeOnStartUp");
inline const QString MinimizeOnClose = QStringLiteral("MinimizeOnClose");
// Device notices at all; in the program's own window; in the tray's.
inline const QString PopWindow = QStringLiteral("PopWindow");
inline const QString OrvelPopup = QStringLiteral("OrvelPopup");
inline const QString WindowsPopup = QStringLiteral("WindowsPopup");
// The home page's advertisements, and the program version at which the
// user last switched them off.
inline const QString HomepageAdDisplay = QStringLiteral("HomepageAdDisplay");
inline const QString PreviousRecordedVersion = QStringLiteral("PreviousRecordedVersion");
// A profile write that ended short at the program's end: the device, the
// parts written and their total, and the notice it gave when it failed on
// its own; told at the next start, then cleared.
inline const QString CutProfileWrite = QStringLiteral("CutProfileWrite");

} // namespace SettingsKeys
