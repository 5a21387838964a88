#pragma once

#include <QString>
#include <QStringList>

// Whether the desktop is in dark mode. Asks gsettings for the GNOME colour
// scheme, and where that gives no answer (no gsettings, no such key, no
// answer in time) judges by the application palette. The answer is kept, so
// only the first question and an explicit refresh run the command; the
// command is given a short time, since it runs on the GUI thread.
class SystemAppearance
{
public:
    static constexpr int ProbeTimeoutMs = 2000;

    // The kept answer, probing once if there is none yet.
    static bool isDark();
    // Probes again and keeps the new answer.
    static bool refresh();

    // The command that prints the colour scheme; tests put another in place.
    // An empty program restores gsettings.
    static void setProbeCommand(const QString& program, const QStringList& arguments);

private:
    enum class Scheme { Light, Dark, Unknown };

    static Scheme probeColorScheme();
    static bool paletteIsDark();
};
