#pragma once

#include "FakeKeyEventTap.h"
#include "FamilyPageWindow.h"
#include "LocalAdvertisements.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

class QQuickItem;

// The whole window walked as a user goes through it, one row of a data-driven
// test a step: a device of a catalogue model opened from the home page, a
// module of its bar entered, a tab of the module chosen, and one value
// changed there as a user changes it, checked where the device or the page
// shows it cheaply. A row on another device than the row before stops the
// window and opens that device; a device's last row checks that every module
// its bar offered and every tab of those modules was walked. The window
// fixtures' check fails a row on any device exchange made on the GUI thread.
// WindowWalkTest runs it for a test program.
//
//     void walk_data() { WindowWalk::addRows({"Morvi HE75"}); }
//     void walk() { m_walk.runRow(); }
//     void cleanupTestCase() { m_walk.stop(); }
class WindowWalk
{
public:
    // Not a module of the bar: the configurations overlay of the title bar.
    static constexpr int Configurations = -1;

    struct Step
    {
        const char* model;
        const char* connectType;
        int module;
        // The tab's name in its tab row; empty on a module without tabs.
        const char* tab;
        const char* change;
        void (*make)(WindowWalk& walk);
    };

    // The rows (column "step") of the steps on these models, in walking order.
    static void addRows(const QStringList& models);
    // Walks the step of the current row.
    void runRow();
    void stop();

    // For the changes.
    FamilyPageWindow& window() const { return *m_window; }
    SimFirmware& firmware() const { return m_window->device().firmware; }
    // The keys a macro editor records.
    FakeKeyEventTap& keys() { return m_keys; }
    // Waits until the device got no request for a moment: what a page reads
    // as it opens, or the answers to a change, have arrived.
    void settle() const;
    // A shown item of the window by its objectName, waited for a while; null
    // when none shows.
    QQuickItem* await(const QString& objectName) const;
    QQuickItem* await(QQuickItem* parent, const QString& objectName) const;
    // A click as DevicePageWindow makes it; false, clicking nothing, on no
    // item.
    bool click(QQuickItem* target, qreal across = 0.5) const;
    // How many device-memory requests the device got so far, and whether one
    // of those after that many was a write.
    int memoryMark() const;
    bool wroteSince(int mark) const;

private:
    bool open(const Step& step);
    // Enters the step's module and tab; false, with the reason, when either
    // does not show.
    bool enter(const Step& step, QString* failure);
    void noteTabs(int module);
    void verifyWalked();

    // The home page's advertisements and the firmware versions come from a
    // local server.
    LocalAdvertisements m_ads;
    FakeKeyEventTap m_keys;
    std::unique_ptr<FamilyPageWindow> m_window;
    QString m_model;
    QList<int> m_listedModules;
    QSet<int> m_walkedModules;
    QHash<int, QSet<QString>> m_listedTabs;
    QHash<int, QSet<QString>> m_walkedTabs;
};
