#pragma once

#include "LocalAdvertisements.h"
#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimUsbRegistry.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class DeviceManager;
class QQuickItem;
class QSignalSpy;
class ToastLog;
struct SimModel;
struct SimNordic54Mouse;

// The main window over one simulated device whose two configurations hold
// other values, and the moves of its configuration under a page that shows
// them: the tile of the other configuration clicked at moments that matter as
// the page opens, the device's own switch and back with a change between,
// the program's switch back before the window followed the device. Each row
// ends checking that the page shows what the device holds in the
// configuration the window names, and that just looking wrote nothing and a
// change landed in one configuration. A test gives its pages:
//
//     void pageEndsWhereTheWindowSays_data() { ConfigurationMoves::addRows(Pages); }
//     void pageEndsWhereTheWindowSays() { moves.run(Pages); }
class ConfigurationMoves
{
public:
    enum class Kind { Keyboard, Mouse };
    // One page that shows the values of the configuration its device is in:
    // how it is reached, and what a row does on it.
    struct Page
    {
        const char* name;
        QString model;
        Kind kind;
        // The module entered from the device page's bar; -1: the one the
        // page opens on.
        int module;
        // The lighting page's tab entered; 0: the one it opens on.
        int tab;
        QString pageName;
        // Whether the page draws the keyboard's keys.
        bool keys;
        // Both configurations given values of their own.
        std::function<void(ConfigurationMoves&)> seed;
        // What the page shows, and what the firmware memory holds in a
        // configuration, in one format.
        std::function<QString(const ConfigurationMoves&)> shown;
        std::function<QString(const ConfigurationMoves&, int configuration)> held;
        // Where a configuration holds what the page shows: a read over it is
        // the page's read.
        std::function<quint32(const ConfigurationMoves&, int configuration)> heldAt;
        // An edit as a user makes it.
        std::function<void(ConfigurationMoves&)> change;
        // Whether the page's load has ended, and what is chosen on the page
        // once it has (none: empty).
        std::function<bool(const ConfigurationMoves&)> loaded = {};
        std::function<void(ConfigurationMoves&)> choose = {};
        // Configuration 2 given values of its own, for the rows with a third
        // configuration (none: the page has none of them).
        std::function<void(ConfigurationMoves&)> seedThird = {};
        // The word the page gives once a read it needs was refused, in its
        // place or in a toast (none: the page has no rows of refused reads).
        std::function<QString(const ConfigurationMoves&)> readFailure = {};
        // Whether the page stores what its change writes in the
        // configuration's file (the rows of addStoreRows).
        bool stores = false;
    };
    using Pages = std::vector<Page>;

    ConfigurationMoves();
    ~ConfigurationMoves();

    // The rows of every page with every move.
    static void addRows(const Pages& pages);
    // The row fetched.
    void run(const Pages& pages);
    // The rows with a third configuration, of the pages that seed one: the
    // program's own switch to it (its tile, or the add that makes it) is
    // crossed by the device's own switch and back, whose reports come in
    // while the program's switch waits on the device and are decoded once it
    // entered, or by a backlog of the device's own presses queued before it
    // is answered. On the way the page shows no values under the name of a
    // configuration that does not hold them; each ends with the window, the
    // device object and the device on the third configuration, and a change
    // landing there.
    static void addCrossingRows(const Pages& pages);
    void runCrossing(const Pages& pages);
    // The rows of the program's acts on the configurations (the tile, an
    // add, a delete of the current configuration and of another, a rename,
    // the application bindings' switch), of the pages that seed a third
    // configuration: the device's own switch to configuration 1 is decoded
    // before, during or after the act's answer; and the delete of the third
    // configuration as the device's own switch enters it, decoded before or
    // during the delete's answer. Each ends with the window naming the
    // configuration the device object and the device are in, one the device
    // lists, the page showing what it holds, a change landing there, and the
    // tile the window names switching the device back from elsewhere; a
    // configuration deleted is listed neither by the window nor the device.
    static void addActRows(const Pages& pages);
    void runAct(const Pages& pages);
    // The rows of the moves that make the window name another configuration
    // (the device's own switch, the tile of a third configuration, the add
    // of one), of the pages that seed a third configuration, with the page's
    // read of the configuration entered held on the device: from the moment
    // the window names it, the page shows no value of the configuration
    // left, and then that one's own.
    static void addNamingRows(const Pages& pages);
    void runNaming(const Pages& pages);
    // The rows of reads refused, of the pages that give a word for it: the
    // device's own switch decoded, the next 1 to 6 requests are refused. As
    // the window follows and after, the page shows no value of the
    // configuration left: the values of the one named, or none under the
    // failure's word; entered again it reads again, and a change lands in
    // the configuration named alone.
    static void addRefusalRows(const Pages& pages);
    void runRefusal(const Pages& pages);
    // The rows of the pages that store their changes: the change's write
    // waits on the device while the device's own switch to configuration 1
    // comes in, and that switch is decoded before the write's answer is
    // handled. The change lands in configuration 0, which the page showed,
    // and goes into its file; configuration 1's file stays empty.
    static void addStoreRows(const Pages& pages);
    void runStore(const Pages& pages);
    // The rows of the pages that store their changes, around the file of a
    // configuration: "Second" holding a change is renamed "Renamed", and the
    // next change (at once, once the page is entered again, or once the
    // tile went away and back) goes into "Renamed.json" beside the earlier
    // one, and no "Second.json" is left.
    static void addRenameRows(const Pages& pages);
    void runRename(const Pages& pages);
    // "Added" added, a change stored in its file, "Added" deleted: its file
    // goes, and an "Added" made again starts from nothing.
    static void addDeleteRows(const Pages& pages);
    void runDelete(const Pages& pages);
    // The tile of "Second" clicked and its change made while the read of
    // where the device is is refused once: the change reaches "Second.json"
    // by the program's end.
    static void addRefusedFollowRows(const Pages& pages);
    void runRefusedFollow(const Pages& pages);
    // The window follows the device's own switch only after a while the
    // rows act in; init sets it, cleanup closes the window and unplugs.
    static void init();
    void cleanup();

    // --- For the pages -----------------------------------------------------
    const Page& page() const { return *m_page; }
    MainViewHarness& harness() { return m_harness; }
    const MainViewHarness& harness() const { return m_harness; }
    QQuickItem* shown(const QString& name) const { return m_harness.shown(name); }
    DeviceManager* devicePage() const;
    SimModel& device() const { return *m_device; }
    SimNordic54Mouse& mouse() const;
    // The keyboard's layout key with these keywords in the page's model.
    int layoutKeyOf(const QString& keywords) const;
    // The text of the item shown with this name; empty when none is shown
    // or it is drawn clear.
    QString textOf(const QString& name) const;
    // A click on the shown item with this name, across its width (0 to 1),
    // once scrolled into view.
    void clickAcross(const QString& name, qreal across);
    // The toasts shown since the configuration began to move.
    QStringList toasts() const;

private:
    QString shownValues() const { return m_page->shown(*this); }
    QString heldValues(int configuration) const { return m_page->held(*this, configuration); }
    bool onMouse() const { return m_page->kind == Kind::Mouse; }
    void seed();
    void pressConfigurationButton(int configuration);
    quint32 nameIn(int configuration) const;
    // The configuration the simulated device is in.
    int firmwareIn() const;
    void holdTheProgramsSwitch();
    void plugIn();
    void enterPage();
    void enterTab();
    void waitForPage();
    void waitForKeys();
    void settled();
    void openSettled(int configuration = 0);
    // The name the device holds for a configuration.
    QString nameHeld(int configuration) const;
    // What the file of configuration 0 or 1 holds.
    QJsonObject stored(int configuration) const;
    QString filePath(const QString& configuration) const;
    QJsonObject storedIn(const QString& configuration) const;
    // The tile of the configuration clicked, and the page showing it.
    void switchByTile(int configuration);
    // A change on the page shown, in configuration, written.
    void changeIn(int configuration);
    void act(int act);
    void bindAnApplicationToTheThird();
    // Where a row of the act table ends; the configuration the act added or
    // deleted, if any, is left out of what must not change.
    void endsWhereTheDeviceIs(int ended, const QString (&before)[3], bool thirdMade);
    void tileClickedAt(int moment);
    void holdThePagesRead();
    void ownSwitchUnderTheRead();
    void changeThenBack(int moment);
    void moving();
    // Notes in seen the values the page shows that the configuration the
    // window names does not hold.
    void lookForValuesOfAnother(QStringList& seen) const;
    // The page's word of a refused read fits and reads in either theme, and
    // follows each language chosen: none of it stays English.
    void wordReads(const QString& word);
    void enterAgain();

    LocalAdvertisements m_ads;
    SimHidBackend m_hid;
    SimUsbRegistry m_registry {&m_hid};
    MainViewHarness m_harness {MainViewHarness::Discovery::Running};
    std::unique_ptr<SimModel> m_device;
    const Page* m_page = nullptr;
    std::unique_ptr<QSignalSpy> m_told;
    std::unique_ptr<ToastLog> m_toasts;
    // Configuration 2 seeded, and named (listed) or left for an add.
    enum class Third { None, Listed, Unlisted };
    Third m_third = Third::None;
};
