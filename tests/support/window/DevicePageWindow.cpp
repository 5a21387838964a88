#include "DevicePageWindow.h"

#include "CheckingBuild.h"
#include "DrawnItems.h"

#include "KeyItems.h"
#include "RequestsAnswered.h"
#include "SceneStill.h"
#include "ToastLog.h"
#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "keyremap/KBServiceManager.h"
#include "settings/ConfigureManager.h"
#include "shell/ViewHandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineF>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr int OpenTimeoutMs = 5000 * kCheckingBuildSlowdown;
// The grid of spots clickBeside tries, in pixels.
constexpr qreal BesideStep = 6;

// What still moves after this (a page's own animation) is left running.
constexpr int StillLimitMs = 2000 * kCheckingBuildSlowdown;
// Reads that keep starting one another for this long never end.
constexpr int SettleLimitMs = 20000 * kCheckingBuildSlowdown;
// A page that makes its items in steps (a keyboard's character palette)
// is whole within this.
constexpr int MadeTimeoutMs = 10000 * kCheckingBuildSlowdown;

// What the pages show while they read, by the context they translate it in;
// in English any text with "Reading".
const std::pair<const char*, const char*> ReadingTexts[] = {
    {"OverviewBusy", "Reading the device…"},
    {"PollingRatePanel", "Reading…"},
    {"MsFirmwarePanel", "Reading…"},
};

// Whether text holds part as a text of its own, not the end of a longer
// one ("更新履歴を読み込み中…" is no page reading).
bool holds(const QString& text, const QString& part)
{
    for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1)) {
        if (at == 0 || !text.at(at - 1).isLetter())
            return true;
    }
    return false;
}

bool saysReading(const QString& text)
{
    if (text.contains(QLatin1String("Reading")))
        return true;
    return std::any_of(std::begin(ReadingTexts), std::end(ReadingTexts), [&text](const auto& reading) {
        return holds(text, QCoreApplication::translate(reading.first, reading.second));
    });
}

// Whether a shown text still says a page is reading, in the language shown.
bool stillReading(QQuickItem* root)
{
    bool reading = false;
    MainViewHarness::forEachVisible(root, [&reading](QQuickItem* item) {
        reading = reading || (item->inherits("QQuickText") && saysReading(item->property("text").toString()));
    });
    return reading;
}

} // namespace

bool DevicePageWindow::start(const QString& model, const QString& connectType, const std::function<void()>& setUp)
{
    m_model = model;
    m_registry = std::make_unique<SimUsbRegistry>(&m_hid);
    m_view = m_harness.start();
    if (!m_harness.loadFrame())
        return false;
    m_page = m_view->deviceListManager()->deviceManager();
    m_view->setScale(1.0f);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view))
        return false;
    takeAtHand(m_hid, model, connectType);
    if (setUp)
        setUp();
    plugIn();
    return true;
}

void DevicePageWindow::stop()
{
    m_harness.reset();
    unplug();
    m_registry.reset();
}

void DevicePageWindow::zoom(float scale)
{
    m_view->setUserScale(scale);
    if (m_view->isUserControlScale())
        m_view->setScale(scale);
    else
        m_view->setIsUserControlScale(true);
}

bool DevicePageWindow::openPage(int module, const QString& series)
{
    const QString path = devicePath();
    DeviceListManager* list = m_view->deviceListManager();
    // The home list selects the device once it is listed, which sets the
    // list's edition on the page.
    if (!QTest::qWaitFor([&] { return m_page->getDevice(path) && list->currentIndex() == 0; }, OpenTimeoutMs))
        return false;
    m_page->setProductSeries(series);
    if (!m_page->initDevice({{"deviceName", m_model}, {"deviceType", deviceType()}, {"devicePath", path}}))
        return false;
    m_harness.item(QStringLiteral("switchView"))->setProperty("currentIndexID", 1);
    QQuickItem* entry = nullptr;
    const auto findEntry = [&] {
        for (int i = 0; QQuickItem* next = shown(QStringLiteral("module%1").arg(i)); ++i) {
            if (next->property("module").toInt() == module && next->isVisible())
                entry = next;
        }
        return entry != nullptr;
    };
    // The click waits until the bar has placed its entries.
    if (!QTest::qWaitFor(findEntry, OpenTimeoutMs))
        return false;
    click(entry);
    if (!m_harness.modulePageMade(entry) || m_page->pageIndex() != module)
        return false;
    // A keyboard's pages load once its keys are made, in steps.
    const auto* service = m_page->pageManager<KBServiceManager>(DeviceManager::KBService);
    return !service || keysMade(*service);
}

bool DevicePageWindow::enterFromHome()
{
    DeviceListManager* list = m_view->deviceListManager();
    const auto open = [&] {
        for (DeviceInfo* record : list->deviceHandler()->getDevicesInfoList()) {
            if (record && record->getDeviceDataInfo().devicePath == devicePath())
                return record->getDeviceDataInfo().isOpen;
        }
        return false;
    };
    const auto enterShown = [&] { return visible(QStringLiteral("enterDevice")); };
    if (!QTest::qWaitFor(open, OpenTimeoutMs) || !QTest::qWaitFor(enterShown, OpenTimeoutMs))
        return false;
    click(shown(QStringLiteral("enterDevice")));
    if (!QTest::qWaitFor([&] { return !barModules().isEmpty(); }, OpenTimeoutMs))
        return false;
    // The page fades in and the bar slides in before it takes clicks.
    return sceneStill(m_view, OpenTimeoutMs);
}

bool DevicePageWindow::enterModule(int module)
{
    const int index = barModules().indexOf(module);
    if (index < 0)
        return false;
    QQuickItem* entry = shown(QStringLiteral("module%1").arg(index));
    click(entry);
    if (!m_harness.modulePageMade(entry) || !QTest::qWaitFor([&] { return m_page->pageIndex() == module; }))
        return false;
    const auto* service = m_page->pageManager<KBServiceManager>(DeviceManager::KBService);
    return !service || keysMade(*service);
}

// A read answered may start another, and a page shows that it reads only
// once its read went out: each is waited for in turn.
bool DevicePageWindow::settle(QString* fault) const
{
    const auto failed = [fault](const QString& why) {
        if (fault)
            *fault = why;
        else
            qWarning().noquote() << why;
        return false;
    };
    QQuickItem* content = m_view->contentItem();
    const ReadDataHandler* engine = m_page->dataHandler();
    const auto idle = [engine] { return !engine || !engine->busy(); };
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (!QTest::qWaitFor(idle, OpenTimeoutMs))
            return failed(QStringLiteral("the page's reads never ended"));
        if (BaseDevice* device = m_page->currentDevice(); device && !requestsAnswered(*device, OpenTimeoutMs))
            return failed(QStringLiteral("the device's requests were never answered"));
        // Items still being made are waited for before the scene is watched,
        // whose sampling slows their making.
        const auto made = [this] { return itemsBeingMade(m_view).isEmpty(); };
        if (!QTest::qWaitFor(made, MadeTimeoutMs))
            return failed(QStringLiteral("never made whole: ") + itemsBeingMade(m_view).join(QStringLiteral("; ")));
        // The engine stays idle while the scene stills: a read asked meanwhile
        // is waited for, and what its answer shows, in another round; so is
        // a making started meanwhile.
        const QString serving = QStringLiteral("the data engine serving requests");
        const QStringList moving = stillMoving(m_view, StillLimitMs, [&] { return idle() ? QString() : serving; });
        if ((moving == QStringList {serving} || !made()) && waited.elapsed() <= SettleLimitMs)
            continue;
        if (!moving.isEmpty())
            return failed(QStringLiteral("still moving: ") + moving.join(QStringLiteral("; ")));
        if (!stillReading(content) && idle())
            return true;
        if (waited.elapsed() > SettleLimitMs
            || !QTest::qWaitFor([content] { return !stillReading(content); }, OpenTimeoutMs))
            return failed(QStringLiteral("a text kept saying the page reads"));
    }
}

QList<int> DevicePageWindow::barModules() const
{
    QList<int> modules;
    for (int i = 0; QQuickItem* entry = shown(QStringLiteral("module%1").arg(i)); ++i) {
        if (entry->isVisible())
            modules.append(entry->property("module").toInt());
    }
    return modules;
}

QQuickItem* DevicePageWindow::shown(const QString& objectName) const
{
    return MainViewHarness::visualChild(m_view->rootObject(), objectName);
}

bool DevicePageWindow::visible(const QString& objectName) const
{
    QQuickItem* item = shown(objectName);
    return item && item->isVisible();
}

QString DevicePageWindow::confirmFactoryReset() const
{
    const ToastLog toasts(m_page->promptManager());
    click(shown(QStringLiteral("factoryReset")));
    if (!QTest::qWaitFor([this] { return visible(QStringLiteral("confirmReset")); }, OpenTimeoutMs))
        return QStringLiteral("no confirmation asked");
    click(MainViewHarness::visualChild(shown(QStringLiteral("confirmReset")), QStringLiteral("confirmButton")));
    const QStringList succeeded {QStringLiteral("success: Factory reset successful")};
    if (!QTest::qWaitFor([&toasts, &succeeded] { return toasts.shown() == succeeded; }, OpenTimeoutMs))
        return QStringLiteral("told: ") + toasts.shown().join(QStringLiteral(" | "));
    QString fault;
    if (!settle(&fault))
        return fault;
    BaseDevice* device = m_page->currentDevice();
    const ConfigureManager* configurations = m_view->deviceListManager()->configureManager();
    if (!device || device->getCurConfigRecord() < 0)
        return QStringLiteral("the device object knows no configuration");
    if (configurations->currentConfigId() != device->getCurConfigRecord() || configurations->curConfigName().isEmpty())
        return QStringLiteral("the window names %1 \"%2\", the device object is in %3")
            .arg(configurations->currentConfigId())
            .arg(configurations->curConfigName())
            .arg(device->getCurConfigRecord());
    return {};
}

// Scrolls the page that holds the item until the item is in its view, as a
// user scrolls before clicking.
void DevicePageWindow::bringIntoView(QQuickItem* target)
{
    if (!target)
        return;
    for (QQuickItem* item = target->parentItem(); item; item = item->parentItem()) {
        if (!item->inherits("QQuickFlickable"))
            continue;
        QQuickItem* content = item->property("contentItem").value<QQuickItem*>();
        const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
        const qreal bottom = top + target->height();
        const qreal contentY = item->property("contentY").toReal();
        if (top < contentY || bottom > contentY + item->height())
            item->setProperty("contentY", qMax<qreal>(0, bottom - item->height()));
    }
}

void DevicePageWindow::click(QQuickItem* target, qreal across) const
{
    QVERIFY2(target, "nothing shown to click");
    bringIntoView(target);
    MainViewHarness::waitForPlacing(target);
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier,
                      target->mapToScene(QPointF(target->width() * across, target->height() / 2)).toPoint());
}

bool DevicePageWindow::clickBeside(QQuickItem* target) const
{
    MainViewHarness::waitForPlacing(target);
    QQuickItem* content = m_view->contentItem();
    QVector<QRectF> controls;
    MainViewHarness::forEachVisible(content, [&controls](QQuickItem* item) {
        if (item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton) && !item->inherits("QQuickFlickable"))
            controls.append(DrawnItems::sceneRect(item));
    });
    const QRectF field = DrawnItems::sceneRect(target);
    const QRectF window(QPointF(0, 0), m_view->size());
    QVector<QPointF> spots;
    for (qreal y = BesideStep / 2; y < window.height(); y += BesideStep) {
        for (qreal x = BesideStep / 2; x < window.width(); x += BesideStep) {
            const QPointF spot(x, y);
            const auto takes = [&spot](const QRectF& control) { return control.contains(spot); };
            if (!field.contains(spot) && std::none_of(controls.cbegin(), controls.cend(), takes))
                spots.append(spot);
        }
    }
    if (spots.isEmpty())
        return false;
    const QPointF centre = field.center();
    const auto nearer = [&centre](const QPointF& a, const QPointF& b) {
        return QLineF(a, centre).length() < QLineF(b, centre).length();
    };
    const QPointF spot = *std::min_element(spots.cbegin(), spots.cend(), nearer);
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier, spot.toPoint());
    return true;
}

bool DevicePageWindow::shoot(const QString& name) const
{
    return m_harness.shoot(name);
}
