#pragma once

#include <QString>
#include <QStringList>

class DevicePageWindow;
class QQuickItem;

// Clicks through the window of one plugged-in device as a user does, and
// writes a picture of each page and tab into a folder: the home page, the
// overview, every module of the device page with each of its tabs, and the
// entries of the software settings.
class ScreenWalk
{
public:
    // The pictures are named "<prefix>-<page>.png".
    ScreenWalk(const DevicePageWindow& window, const QString& folder, const QString& prefix);

    // False when the device did not show on the home page.
    bool home();
    void overview();
    void devicePages();
    void settings();

    int written() const { return m_written; }
    // What could not be reached or written, one line each.
    QStringList failures() const { return m_failures; }

private:
    QQuickItem* visibleItem(const QString& objectName) const;
    QQuickItem* waitFor(const QString& objectName);
    bool click(const QString& objectName);
    void shoot(const QString& page);
    void shootScrolled(const QString& page);
    void walkTabs(const QString& page);
    void pickInPalette(const QString& page);
    void fail(const QString& what) { m_failures.append(m_prefix + QStringLiteral(": ") + what); }

    const DevicePageWindow& m_window;
    const QString m_folder;
    const QString m_prefix;
    int m_written = 0;
    QStringList m_failures;
};
