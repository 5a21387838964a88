#pragma once

#include "TestAppEnvironment.h"

#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointF>
#include <QStringList>

#include <functional>
#include <memory>

class QQuickItem;
class ViewHandler;

// The program's main window with its real managers, over a clean settings
// folder: for tests of the window, its QML, the tray and the notification
// window. Nothing is drawn until a test shows the window.
class MainViewHarness
{
public:
    // Whether the window's discovery lists the devices plugged in: paused,
    // a test's own device objects are the only ones that talk to its
    // simulated devices.
    enum class Discovery { Paused, Running };
    explicit MainViewHarness(Discovery discovery = Discovery::Paused);
    ~MainViewHarness();

    // A fresh window over these stored settings (none when empty) and
    // default settings.
    ViewHandler* start(const QJsonObject& stored = {},
                       const QJsonObject& defaults = {{QStringLiteral("StartUpAuto"), QStringLiteral("false")}});
    // Loads "qrc:/MainView.qml"; false when it did not load.
    bool loadFrame();
    // Closes the window, once it has finished the pages it was making.
    void reset();
    // The program's end: the window goes as reset() closes it, and the
    // files it wrote stay until reset().
    void closeView();

    ViewHandler* view() const { return m_view.get(); }
    // A key of the stored settings file.
    QJsonValue stored(const QString& key) const;
    // An item of the loaded frame by its objectName; null when none.
    QQuickItem* item(const QString& objectName) const;
    // The same among the visual children of parent (delegates are visual
    // children only), depth first; null when none or without a parent.
    static QQuickItem* visualChild(QQuickItem* parent, const QString& objectName);
    // The same among what is shown: a hidden item's children are passed over.
    static QQuickItem* visibleBelow(QQuickItem* parent, const QString& objectName);
    // Visits every visible item below parent, parents before their children;
    // a hidden item's children are passed over with it.
    static void forEachVisible(QQuickItem* parent, const std::function<void(QQuickItem*)>& visit);
    // A visible item of the window by its objectName, depth first among the
    // visual children; null when none is shown.
    QQuickItem* shown(const QString& objectName) const;
    // A left click on target, at its middle or at a point of its own, once
    // the layouts above it are placed, as a user clicks what the window drew.
    void click(QQuickItem* target) const;
    void clickAt(QQuickItem* target, const QPointF& point) const;
    // digits typed into a value field as a user types them, once a click
    // gave it the focus: its text selected and replaced, then Return when
    // sent. The keys go in one go: a read answered between them would
    // replace the typing, as it does a user's.
    void typeInto(QQuickItem* field, const QString& digits, bool sent = true) const;
    // Waits until no layout above target is still to be placed.
    static void waitForPlacing(QQuickItem* target);
    // Clicks the device page's bar entry of a module once the bar stands
    // still, and waits for its page; false when the bar offers no such
    // module, never stood still or its page was not made.
    bool enterModule(int module) const;
    // What the window shows, under either renderer.
    QImage picture() const;
    // Waits until the device page has made the page of a module entry of
    // its bar ("module<i>"): pages are made in steps once chosen.
    bool modulePageMade(const QQuickItem* entry) const;
    // With TAVIX_PAGE_SCREENSHOTS naming a folder, writes the window there
    // as name.png; false when that failed.
    bool shoot(const QString& name) const;

private:
    const Discovery m_discovery;
    std::unique_ptr<TestAppEnvironment> m_env;
    std::unique_ptr<ViewHandler> m_view;
};
