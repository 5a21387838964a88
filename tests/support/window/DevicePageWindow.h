#pragma once

#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimUsbRegistry.h"

#include <QStringList>

#include <functional>
#include <memory>

class DeviceManager;
class QQuickItem;

// The main window with one simulated device plugged in, for the window
// tests of a device's pages. Start it once per test program, as a user keeps
// the program and the device; each test then opens the page it needs. The
// kind of device is the subclass's (MousePageWindow, KeyboardPageWindow).
class DevicePageWindow
{
public:
    virtual ~DevicePageWindow() = default;

    // Shows the window and plugs the device in; false when the window did
    // not show. What setUp does to the device's firmware is there before the
    // program can read it, as with a device plugged in holding its settings.
    bool start(const QString& model, const QString& connectType, const std::function<void()>& setUp = {});
    void stop();

    // The window at this scale, as a user sets it in the software settings
    // (1 is the default size, 1446 × 906): the offscreen platform's screen of
    // 800 × 600 would otherwise shrink the window to fit it.
    void zoom(float scale);

    DeviceManager* page() const { return m_page; }
    ViewHandler* view() const { return m_view; }

    // Opens the device's page in an edition, on the menu entry of a module,
    // as a user does; false when it did not open there.
    bool openPage(int module, const QString& series = QStringLiteral("Game"));
    // Opens the device's page as a user does: the Settings button of the
    // home page once the device is listed and open, then waits until the
    // module bar stands still; false when the page did not open or never
    // stood still.
    bool enterFromHome();
    // Clicks the bar's entry of a module and waits for its page (and a
    // keyboard's keys); false when the bar offers no such module.
    bool enterModule(int module);
    // Waits until the window shows what it was asked for: the device's
    // requests and the pages' reads answered, nothing moving, fading or
    // waiting to show, no text saying a page still reads. False when a read
    // never ended or something kept moving; why goes to fault, or without
    // one to the log.
    bool settle(QString* fault = nullptr) const;
    // The module ids the bar offers, in its order.
    QList<int> barModules() const;
    // A visual item of the window by its objectName; null when none.
    QQuickItem* shown(const QString& objectName) const;
    // Whether that item exists and is visible; dialogs and the overview's
    // panels exist only while they show.
    bool visible(const QString& objectName) const;
    // On the settings page: clicks "Factory reset" and confirms it. Empty
    // once the reset said it succeeded, the window came to rest and names
    // the configuration the device object is in; otherwise what went wrong.
    QString confirmFactoryReset() const;
    // A left click at a fraction of the item's width, half way down, once
    // the page holding it is scrolled to show it.
    void click(QQuickItem* target, qreal across = 0.5) const;
    static void bringIntoView(QQuickItem* target);
    // A left click beside target on the spot nearest to it that no control
    // takes (a scrolling page's background counts as none), as a user
    // clicks away from a field; false when the window has no such spot.
    bool clickBeside(QQuickItem* target) const;
    QImage picture() const { return m_harness.picture(); }
    // With TAVIX_PAGE_SCREENSHOTS naming a folder, writes the window there
    // as name.png, for a look at the page; true when nothing was asked or
    // the picture was written.
    bool shoot(const QString& name) const;

protected:
    // Makes the simulated devices, at hand (SimModel::AtHand); plugIn() then
    // plugs them in.
    virtual void takeAtHand(SimHidBackend& hid, const QString& model, const QString& connectType) = 0;
    virtual void plugIn() = 0;
    virtual void unplug() = 0;
    virtual QString devicePath() const = 0;
    // 0 keyboard, 1 mouse.
    virtual int deviceType() const = 0;

private:
    SimHidBackend m_hid;
    std::unique_ptr<SimUsbRegistry> m_registry;
    MainViewHarness m_harness {MainViewHarness::Discovery::Running};
    QString m_model;
    ViewHandler* m_view = nullptr;
    DeviceManager* m_page = nullptr;
};
