#pragma once

#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimNordic54Mouse.h"
#include "SimUsbRegistry.h"

#include <QStringList>

#include <memory>

class DeviceManager;
class LogCapture;
class QQuickItem;

// The main window with one simulated nRF54 mouse plugged in, for the window
// tests of the mouse pages. Start it once per test program, as a user keeps
// the program and the mouse; each test then opens the page it needs.
//
//     MousePageWindow window;
//     QVERIFY(window.start("Oskel X1", "wireless"));
//     QVERIFY(window.openPage(SettingsModule));
//     window.click(window.shown("sleepTimeSlider"), 0.75);
class MousePageWindow
{
public:
    // Shows the window and plugs the mouse in; false when the window did
    // not show. Versions and memory may be set on mouse() before the page
    // opens.
    bool start(const QString& model, const QString& connectType);
    void stop();

    SimNordic54Mouse& mouse() const { return *m_mouse; }
    DeviceManager* page() const { return m_page; }

    // Opens the mouse's page in an edition, on the menu entry of a module,
    // as a user does; false when it did not open there.
    bool openPage(int module, const QString& series = QStringLiteral("Game"));
    // A visual item of the window by its objectName; null when none.
    QQuickItem* shown(const QString& objectName) const;
    // A left click at a fraction of the item's width, half way down.
    void click(QQuickItem* target, qreal across = 0.5) const;
    // The QML warnings among what the log caught.
    static QStringList qmlWarnings(const LogCapture& log);

private:
    SimHidBackend m_hid;
    std::unique_ptr<SimUsbRegistry> m_registry;
    std::unique_ptr<SimNordic54Mouse> m_mouse;
    MainViewHarness m_harness;
    QString m_model;
    ViewHandler* m_view = nullptr;
    DeviceManager* m_page = nullptr;
};
