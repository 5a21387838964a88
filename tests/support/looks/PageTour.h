#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class DevicePageWindow;
class QQuickItem;

// Clicks through the window of one plugged-in device as a user does, and
// stops at each page, tab and dialog, where it hands the stop's name to a
// visitor (which looks at the window, or takes its picture): the home page,
// the overview once it shows what it read, every module of the device page
// with each of its tabs, its dialogs, the open lists of a keyboard's knob
// and, where a page scrolls, its end, the entries of the software settings
// and the main window's dialogs. A stop is named by the page's file and the
// tab's row and place, never by a caption, so that it has the same name in
// every language.
class PageTour
{
public:
    using Visit = std::function<void(const QString& stop)>;

    PageTour(const DevicePageWindow& window, Visit visit);

    // False when the device did not show on the home page.
    bool home();
    void overview();
    // With a key of the device given a character of its palette on the
    // remap page, as a user remaps one.
    void devicePages();
    void settings();
    // Each dialog and overlay page of the main window opened in turn, as its
    // caller opens it where it is given a title, a text or a log (Callers),
    // otherwise with what it is given by default. The device pages' own
    // dialogs are opened on the way through them.
    void dialogs();
    // The theme chosen on the Theme page of the software settings, as a user
    // chooses it (0 light, 1 dark); the settings closed again.
    void chooseTheme(int skinMode);
    // The language of that row of the Language page of the software
    // settings chosen, as a user chooses it; the settings closed again.
    void chooseLanguage(int row);

    // What could not be reached, one line each.
    QStringList failures() const { return m_failures; }

private:
    QQuickItem* visibleItem(const QString& objectName) const;
    QQuickItem* waitFor(const QString& objectName);
    bool click(const QString& objectName);
    bool pageMade(int entry);
    QString moduleName(int entry) const;
    void settle(const QString& stop);
    bool openSettings();
    void closeSettings();
    void visitScrolled(const QString& page);
    void visitDialogs(QQuickItem* item, const QString& prefix);
    void walkTabs(const QString& page);
    void openKnobLists(const QString& page);
    void pickInPalette(const QString& page);
    // The value of a JavaScript expression in the window's QML, where its
    // ids and managers are known.
    void fillFirmwareLog();
    QVariant inWindow(const char* code);
    void fail(const QString& what) { m_failures.append(what); }

    const DevicePageWindow& m_window;
    const Visit m_visit;
    QStringList m_failures;
};
