#pragma once

#include <QString>

// Start at login through the desktop's autostart folder: an XDG autostart
// entry for the program in the user's configuration folder. It takes
// effect at the next login; nothing in the running session changes.
class AutoStartEntry
{
public:
    // The entry's file; the configuration folder honours XDG_CONFIG_HOME.
    static QString path();
    // Writes the entry that starts program; false when it could not be
    // written (a program path with a line break cannot be).
    static bool install(const QString& program);
    // Removes the entry; a missing entry counts as removed.
    static bool remove();
    // The entry's contents for a program path.
    static QByteArray contents(const QString& program);
};
