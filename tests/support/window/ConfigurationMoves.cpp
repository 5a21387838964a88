#include "ConfigurationMoves.h"

#include "CheckingBuild.h"
#include "DevicePageWindow.h"
#include "DeviceTestAccess.h"
#include "DrawnItems.h"
#include "KeyItems.h"
#include "LogCapture.h"
#include "PageFit.h"
#include "RequestsAnswered.h"
#include "SceneStill.h"
#include "SimFirmware.h"
#include "SimModel.h"
#include "SimNordic54Mouse.h"
#include "TestPaths.h"
#include "TextContrast.h"
#include "ToastLog.h"
#include "UntranslatedText.h"

#include "core/BaseDevice.h"
#include "core/NameField.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "settings/ConfigureManager.h"
#include "settings/ConfigureTiming.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/LanguageHandler.h"
#include "shell/LanguageManager.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/AppModel.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

constexpr int TimeoutMs = 5000 * kCheckingBuildSlowdown;
// The window follows the device's own switch this long after it: the page
// moves on its own well before.
constexpr int FollowMs = 2000 * kCheckingBuildSlowdown;
// Under the page's read, a page that reads a whole key table reads it twice
// (the stale read goes to its end) before the window follows; a loaded
// machine took more than FollowMs for it.
constexpr int FollowUnderTheReadMs = 2 * FollowMs;
// Where a keyboard profile's name lies in its settings page.
constexpr quint32 ProfileNameOffset = 0xF0;
// The row of English in the language list.
constexpr int English = 1;

// What the user does while the page opens or shows one configuration.
enum Event {
    // The tile of configuration 1 clicked: the program switches the device.
    TileClicked,
    // The device's own button to configuration 1 and straight back, a
    // change made in between.
    OwnSwitchAndBack,
    // The device's own button to configuration 1, a change written there,
    // then the tile of configuration 0 (still shown) clicked before the
    // window followed.
    ProgramBackInTheFollow,
    // The device's own button to configuration 1 while the page's read of
    // configuration 0 is served: its answer comes where the device is no
    // more, the window's follow still waiting.
    OwnSwitchUnderTheRead,
};

// When the tile is clicked, placed by what the program does where a
// delay would not hold at every load.
enum Moment : int {
    AsThePageIsMade = -1,
    AsItsReadBegins = -2,
    AsItsReadIsAnswered = -3,
};

// When the device's own button goes back, the change made after its first
// press: as the change is asked, while its write waits on the device, or
// once the device holds it.
enum Back : int {
    AsTheChangeIsAsked,
    AsTheChangeIsWritten,
    OnceTheChangeIsWritten,
};

// The device's own presses queued, alternating and ending on configuration 1,
// while the program's switch waits on the device: more than its listening
// loop takes before the switch is answered.
constexpr int FloodPresses = 31;

// The most requests refused after the device's own switch: past the page's
// whole read.
constexpr int MostRefused = 6;

// The program's acts of the act table.
enum Act {
    TileOfTheThird,
    AddOfTheThird,
    DeleteOfTheCurrent,
    DeleteOfAnother,
    RenameOfTheNamed,
    ApplicationBindingsSwitch,
    // The configuration the device's own switch took it to deleted, the
    // window still naming the one it left.
    DeleteOfTheEntered,
};

// When the device's own report is decoded, against the act's answer.
enum ReportAt { ReportBefore, ReportDuring, ReportAfter };

ConfigureManager* configurations(const MainViewHarness& harness)
{
    return harness.view()->deviceListManager()->configureManager();
}

} // namespace

ConfigurationMoves::ConfigurationMoves() = default;
ConfigurationMoves::~ConfigurationMoves() = default;

void ConfigurationMoves::addRows(const Pages& pages)
{
    QTest::addColumn<int>("pageRow");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("moment");
    const struct
    {
        Event event;
        int moment;
        const char* name;
    } events[] = {
        {TileClicked, AsThePageIsMade, "tile clicked as the page is made"},
        {TileClicked, AsItsReadBegins, "tile clicked as its read begins"},
        {TileClicked, AsItsReadIsAnswered, "tile clicked as its read is answered"},
        {TileClicked, 0, "tile clicked at once"},
        {TileClicked, 150, "tile clicked after 150 ms"},
        {TileClicked, 300, "tile clicked after 300 ms"},
        {OwnSwitchAndBack, AsTheChangeIsAsked, "own switch and back as its change is asked"},
        {OwnSwitchAndBack, AsTheChangeIsWritten, "own switch and back as its change is written"},
        {OwnSwitchAndBack, OnceTheChangeIsWritten, "own switch and back once its change is written"},
        {ProgramBackInTheFollow, 0, "the program's switch back in the follow"},
        {OwnSwitchUnderTheRead, 0, "own switch under its read, looked at before the window follows"},
    };
    for (int row = 0; row < int(pages.size()); ++row) {
        for (const auto& event : events)
            QTest::addRow("%s: %s", pages[std::size_t(row)].name, event.name)
                << row << int(event.event) << event.moment;
    }
}

void ConfigurationMoves::init()
{
    ConfigureTiming timing;
    timing.followDeviceMs = FollowMs;
    ConfigureTiming::setForTest(timing);
}

void ConfigurationMoves::cleanup()
{
    ConfigureTiming::setForTest({});
    m_third = Third::None;
    m_told.reset();
    m_toasts.reset();
    m_harness.reset();
    if (m_device)
        m_device->device->unplug();
    m_device.reset();
}

DeviceManager* ConfigurationMoves::devicePage() const
{
    return m_harness.view()->deviceListManager()->deviceManager();
}

SimNordic54Mouse& ConfigurationMoves::mouse() const
{
    return static_cast<SimNordic54Mouse&>(*m_device);
}

int ConfigurationMoves::layoutKeyOf(const QString& keywords) const
{
    for (const KeyButtonConfigInfo& key : KeyBoardDataHandler::loadKeyBoardConfig(m_page->model).keys) {
        if (key.keywords == keywords)
            return key.key;
    }
    return -1;
}

QString ConfigurationMoves::textOf(const QString& name) const
{
    QQuickItem* item = shown(name);
    for (QQuickItem* drawn = item; drawn; drawn = drawn->parentItem()) {
        if (drawn->opacity() <= 0)
            return {};
    }
    return item ? item->property("text").toString() : QString();
}

void ConfigurationMoves::clickAcross(const QString& name, qreal across)
{
    QQuickItem* item = shown(name);
    QVERIFY(item);
    DevicePageWindow::bringIntoView(item);
    m_harness.clickAt(item, QPointF(item->width() * across, item->height() / 2));
}

QStringList ConfigurationMoves::toasts() const
{
    return m_toasts ? m_toasts->shown() : QStringList();
}

// Both configurations named (so both have a tile) and holding values of
// their own, the first one current.
void ConfigurationMoves::seed()
{
    for (int configuration : {0, 1})
        m_device->firmware.writeMemory(nameIn(configuration),
                                       QByteArray(configuration == 0 ? "Office" : "Second").leftJustified(16, '\0'));
    m_page->seed(*this);
    if (m_third == Third::None)
        return;
    if (m_third == Third::Listed)
        m_device->firmware.writeMemory(nameIn(2), QByteArray("Third").leftJustified(16, '\0'));
    m_page->seedThird(*this);
}

QJsonObject ConfigurationMoves::stored(int configuration) const
{
    return storedIn(configuration == 0 ? QStringLiteral("Office") : QStringLiteral("Second"));
}

QString ConfigurationMoves::filePath(const QString& configuration) const
{
    return DeviceConfigEngine::configurationsFolder() + QLatin1Char('/') + m_page->model + QLatin1Char('/')
        + configuration + QStringLiteral(".json");
}

QJsonObject ConfigurationMoves::storedIn(const QString& configuration) const
{
    return DeviceConfigEngine::instance().getDeviceConfig(filePath(configuration)).object();
}

void ConfigurationMoves::switchByTile(int configuration)
{
    ConfigureManager* window = configurations(m_harness);
    QVERIFY(window->setDeviceDefaultConfig(window->findConfigIndexById(configuration)));
    QTRY_COMPARE_WITH_TIMEOUT(window->currentConfigId(), configuration, TimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(configuration), TimeoutMs);
    settled();
}

void ConfigurationMoves::changeIn(int configuration)
{
    const QString before = heldValues(configuration);
    m_page->change(*this);
    QTRY_VERIFY_WITH_TIMEOUT(heldValues(configuration) != before, TimeoutMs);
    settled();
}

void ConfigurationMoves::pressConfigurationButton(int configuration)
{
    if (onMouse())
        mouse().pressConfigurationButton(configuration);
    else
        m_device->pressProfileButton(configuration);
}

int ConfigurationMoves::firmwareIn() const
{
    if (onMouse())
        return quint8(mouse().firmware.memory(SimNordic54Mouse::ConfigWord, 1).at(0));
    return quint8(m_device->firmware.memory(SimFirmware::KeyboardProfileSelection + 1, 1).at(0));
}

// The program's switch waits on the device as it writes which configuration
// the device is in, holding the device object meanwhile, and every request
// after it.
void ConfigurationMoves::holdTheProgramsSwitch()
{
    const quint32 selection = onMouse() ? SimNordic54Mouse::ConfigWord : SimFirmware::KeyboardProfileSelection;
    const SimFirmware& firmware = m_device->firmware;
    m_device->device->holdRequestsFrom([&firmware, selection](const QByteArray& request) {
        const std::optional<SimFirmware::MemoryRequest> memory = firmware.memoryRequestOf(request);
        return memory && memory->write && memory->address == selection;
    });
}

quint32 ConfigurationMoves::nameIn(int configuration) const
{
    if (onMouse())
        return mouse().area(configuration) + SimNordic54Mouse::ConfigName;
    return SimFirmware::keyboardProfilePage(configuration) + ProfileNameOffset;
}

// The device plugged in, listed and open, both configurations named.
void ConfigurationMoves::plugIn()
{
    ViewHandler* view = m_harness.start();
    QVERIFY(view && m_harness.loadFrame());
    view->setScale(1.0f);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    if (onMouse())
        m_device =
            std::make_unique<SimNordic54Mouse>(m_hid, m_page->model, QStringLiteral("wired"), SimModel::DefaultPath,
                                               SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
    else
        m_device = std::make_unique<SimModel>(m_hid, m_page->model, QStringLiteral("wired"), SimModel::DefaultPath,
                                              SimModel::AtHand);
    seed();
    // At a real device's pace, where reads take the time a user acts in.
    m_device->useRealTimings();
    m_device->plugIn();
    DeviceListManager* list = view->deviceListManager();
    QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, TimeoutMs);
    DeviceInfo* listed = list->deviceHandler()->getDevicesInfoList().at(0);
    QTRY_VERIFY_WITH_TIMEOUT(listed->getDeviceDataInfo().isOpen, TimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(configurations(m_harness)->findConfigIndexById(1) >= 0, TimeoutMs);
    if (m_third == Third::Listed)
        QTRY_VERIFY_WITH_TIMEOUT(configurations(m_harness)->findConfigIndexById(2) >= 0, TimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("enterDevice")), TimeoutMs);
}

// Enters the device's page as a user does; returns at once after the
// click that makes the page, or after its module's entry (and its tab's).
void ConfigurationMoves::enterPage()
{
    m_harness.click(shown(QStringLiteral("enterDevice")));
    if (m_page->module >= 0)
        QVERIFY(m_harness.enterModule(m_page->module));
    if (m_page->tab > 0)
        enterTab();
}

// The page's tab entered, as again once a reload put the page back on its
// first tab.
void ConfigurationMoves::enterTab()
{
    // A page loaded once its keys are made chooses its first tab.
    waitForKeys();
    QQuickItem* tab = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(tab = shown(QStringLiteral("lightingTab%1").arg(m_page->tab)), TimeoutMs);
    if (!tab->property("current").toBool())
        m_harness.click(tab);
    QTRY_VERIFY(tab->property("current").toBool());
}

void ConfigurationMoves::waitForPage()
{
    QTRY_VERIFY_WITH_TIMEOUT(shown(m_page->pageName), TimeoutMs);
    waitForKeys();
    if (m_page->tab > 0)
        enterTab();
}

void ConfigurationMoves::waitForKeys()
{
    if (!m_page->keys)
        return;
    auto* service = devicePage()->pageManager<KBServiceManager>(DeviceManager::KBService);
    QVERIFY(service && keysMade(*service));
}

void ConfigurationMoves::settled()
{
    QTRY_VERIFY_WITH_TIMEOUT(!devicePage()->dataHandler()->busy(), TimeoutMs);
    BaseDevice* device = devicePage()->currentDevice();
    QVERIFY(device && requestsAnswered(*device));
}

// The page open on the configuration, its values shown, what it asked
// answered, and what a change needs chosen first.
void ConfigurationMoves::openSettled(int configuration)
{
    enterPage();
    waitForPage();
    QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(configuration), TimeoutMs);
    if (m_page->loaded)
        QTRY_VERIFY_WITH_TIMEOUT(m_page->loaded(*this), TimeoutMs);
    if (m_page->choose)
        m_page->choose(*this);
    settled();
}

void ConfigurationMoves::tileClickedAt(int moment)
{
    if (moment == AsItsReadBegins)
        holdThePagesRead();
    const auto release = qScopeGuard([this] { m_device->device->holdRequests(false); });
    enterPage();
    switch (moment) {
    case AsThePageIsMade:
        QTRY_VERIFY_WITH_TIMEOUT(shown(m_page->pageName), TimeoutMs);
        break;
    case AsItsReadBegins:
        QTRY_VERIFY_WITH_TIMEOUT(m_device->device->requestsWaiting() > 0, TimeoutMs);
        break;
    case AsItsReadIsAnswered:
        waitForPage();
        QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(0), TimeoutMs);
        break;
    default:
        QTest::qWait(moment);
    }
    moving();
    QVERIFY(configurations(m_harness)->setCurSelectedConfig(1));
}

// Requests go through until the page's read of what configuration 0 holds
// comes: it waits, and every request after it.
void ConfigurationMoves::holdThePagesRead()
{
    const quint32 address = m_page->heldAt(*this, 0);
    m_device->holdFromReadOf(address);
}

// The page's read of configuration 0 begun, the device's own switch waits
// for its end; the read's answer is then stale. Looked at after every event
// from then on, before the window follows, the page never comes to show what
// configuration 0 holds (an answer before the hold may show it already), and
// ends on what the device holds where it is.
void ConfigurationMoves::ownSwitchUnderTheRead()
{
    ConfigureTiming timing = ConfigureTiming::current();
    timing.followDeviceMs = FollowUnderTheReadMs;
    ConfigureTiming::setForTest(timing);
    holdThePagesRead();
    const auto release = qScopeGuard([this] { m_device->device->holdRequests(false); });
    enterPage();
    QTRY_VERIFY_WITH_TIMEOUT(m_device->device->requestsWaiting() > 0, TimeoutMs);
    moving();
    BaseDevice* device = devicePage()->currentDevice();
    pressConfigurationButton(1);
    QTRY_VERIFY_WITH_TIMEOUT(DeviceTestAccess::reportsWaiting(*device), TimeoutMs);
    const QString left = heldValues(0);
    const QString entered = heldValues(1);
    const QString atRelease = shownValues();
    m_device->device->holdRequests(false);
    QElapsedTimer clock;
    clock.start();
    // A page may show a default that is configuration 1's value before the
    // switch is decoded.
    const auto ended = [&] { return device->getCurConfigRecord() == 1 && shownValues() == entered; };
    while (!ended() && m_told->isEmpty() && clock.elapsed() < TimeoutMs) {
        const QString shown = shownValues();
        QVERIFY2(shown == atRelease || shown != left,
                 "the page came to show what configuration 0 holds after the device left it");
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    QVERIFY2(m_told->isEmpty(), "the page showed configuration 1 only once the window followed");
    QCOMPARE(device->getCurConfigRecord(), 1);
    QCOMPARE(configurations(m_harness)->currentConfigId(), 0);
}

// The page's change made in configuration 1, the device's own button back
// to configuration 0 at the moment given.
void ConfigurationMoves::changeThenBack(int moment)
{
    const QString entered = heldValues(1);
    if (moment == AsTheChangeIsWritten) {
        const SimFirmware& firmware = m_device->firmware;
        m_device->device->holdRequestsFrom([&firmware](const QByteArray& request) {
            const std::optional<SimFirmware::MemoryRequest> memory = firmware.memoryRequestOf(request);
            return memory && memory->write;
        });
    }
    const auto release = qScopeGuard([this] { m_device->device->holdRequests(false); });
    m_page->change(*this);
    if (moment == AsTheChangeIsWritten)
        QTRY_VERIFY_WITH_TIMEOUT(m_device->device->requestsWaiting() > 0, TimeoutMs);
    if (moment == OnceTheChangeIsWritten) {
        QTRY_VERIFY_WITH_TIMEOUT(heldValues(1) != entered, TimeoutMs);
        settled();
    }
    pressConfigurationButton(0);
    if (moment == AsTheChangeIsWritten)
        QTRY_VERIFY_WITH_TIMEOUT(DeviceTestAccess::reportsWaiting(*devicePage()->currentDevice()), TimeoutMs);
}

// The configuration is about to move: from now on the window tells where
// the device is.
void ConfigurationMoves::moving()
{
    m_told = std::make_unique<QSignalSpy>(configurations(m_harness), &ConfigureManager::currentConfigurationChanged);
    m_toasts = std::make_unique<ToastLog>(m_harness.view()->promptManager());
}

void ConfigurationMoves::lookForValuesOfAnother(QStringList& seen) const
{
    const QString shown = shownValues();
    const int named = configurations(m_harness)->currentConfigId();
    if (!shown.isEmpty() && shown != heldValues(named))
        seen << QStringLiteral("%1 under %2").arg(shown).arg(named);
}

// The word fits where it stands and reads, in either theme.
void ConfigurationMoves::wordReads(const QString& word)
{
    ViewHandler* view = m_harness.view();
    ThemeManager* themes = view->themeManager();
    const auto light = qScopeGuard([themes] { themes->setCurrentTheme(ThemeManager::LightTheme); });
    for (const QString& theme : {ThemeManager::LightTheme, ThemeManager::DarkTheme}) {
        themes->setCurrentTheme(theme);
        QVERIFY(sceneStill(view, TimeoutMs));
        const DrawnItems drawn(view);
        const QStringList faults = (PageFit::misfits(drawn, nullptr) + TextContrast::unreadable(drawn)).filter(word);
        QVERIFY2(faults.isEmpty(), qPrintable(theme + QStringLiteral(": ") + faults.join('\n')));
    }
    // The shipped translations, which a test program has not beside it.
    LanguageHandler::setTranslationsFolder(TestPaths::bin(QStringLiteral("translations")));
    LanguageManager* languages = view->languageManager();
    const auto english = qScopeGuard([languages] { languages->setOptLanguageIndex(English); });
    for (int language = 0; language < languages->langModel()->rowCount(); ++language) {
        languages->setOptLanguageIndex(language);
        const QString shown = m_page->readFailure(*this);
        const QStringList untranslated = UntranslatedText::englishWords(shown);
        QVERIFY2(language == English ? shown == word : !shown.isEmpty() && untranslated.isEmpty(),
                 qPrintable(QStringLiteral("in %1: \"%2\"").arg(languages->optLanguageName(), shown)));
    }
}

// The page left for the module the bar begins with, and entered again.
void ConfigurationMoves::enterAgain()
{
    QQuickItem* first = shown(QStringLiteral("module0"));
    QQuickItem* second = shown(QStringLiteral("module1"));
    QVERIFY(first && second);
    // A page the device page opens on is its first module's.
    const int own = m_page->module >= 0 ? m_page->module : first->property("module").toInt();
    const int elsewhere = (first->property("module").toInt() == own ? second : first)->property("module").toInt();
    QVERIFY(m_harness.enterModule(elsewhere));
    QVERIFY(m_harness.enterModule(own));
    waitForPage();
}

void ConfigurationMoves::run(const Pages& pages)
{
    QFETCH(int, pageRow);
    QFETCH(int, event);
    QFETCH(int, moment);
    LogCapture log;
    m_page = &pages.at(std::size_t(pageRow));
    plugIn();
    const QString before[] = {heldValues(0), heldValues(1)};
    QVERIFY(before[0] != before[1]);
    ConfigureManager* window = configurations(m_harness);
    const auto deviceIn = [this] { return devicePage()->currentDevice()->getCurConfigRecord(); };

    int named = 1;
    switch (Event(event)) {
    case TileClicked:
        tileClickedAt(moment);
        break;
    case OwnSwitchAndBack:
        openSettled();
        moving();
        pressConfigurationButton(1);
        QTRY_COMPARE(deviceIn(), 1);
        changeThenBack(Back(moment));
        QTRY_COMPARE(deviceIn(), 0);
        named = 0;
        break;
    case OwnSwitchUnderTheRead:
        ownSwitchUnderTheRead();
        break;
    case ProgramBackInTheFollow:
        openSettled();
        moving();
        pressConfigurationButton(1);
        QTRY_COMPARE(deviceIn(), 1);
        m_page->change(*this);
        QTRY_VERIFY_WITH_TIMEOUT(heldValues(1) != before[1], TimeoutMs);
        QCOMPARE(window->currentConfigId(), 0);
        QVERIFY(window->setCurSelectedConfig(0));
        named = 0;
        break;
    }

    QTRY_COMPARE_WITH_TIMEOUT(window->currentConfigId(), named, TimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(deviceIn(), named, TimeoutMs);
    // The pages reload as the window tells where the device ended.
    QTRY_VERIFY_WITH_TIMEOUT(!m_told->isEmpty(), TimeoutMs);
    waitForPage();
    settled();
    QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(named), TimeoutMs);
    // It stays so with nothing left to answer.
    settled();
    QCOMPARE(window->currentConfigId(), named);
    QCOMPARE(shownValues(), heldValues(named));
    // Just looking writes nothing; a change lands in one configuration.
    const int moved = int(heldValues(0) != before[0]) + int(heldValues(1) != before[1]);
    const bool changed = event == OwnSwitchAndBack || event == ProgramBackInTheFollow;
    QVERIFY2(moved == int(changed), qPrintable(QStringLiteral("%1 | %2").arg(heldValues(0), heldValues(1))));
    m_harness.reset();
    QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
}

void ConfigurationMoves::addStoreRows(const Pages& pages)
{
    QTest::addColumn<int>("pageRow");
    for (int row = 0; row < int(pages.size()); ++row) {
        if (pages[std::size_t(row)].stores)
            QTest::addRow("%s", pages[std::size_t(row)].name) << row;
    }
}

void ConfigurationMoves::runStore(const Pages& pages)
{
    QFETCH(int, pageRow);
    LogCapture log;
    m_page = &pages.at(std::size_t(pageRow));
    plugIn();
    const QString before[] = {heldValues(0), heldValues(1)};
    openSettled();
    QCOMPARE(stored(0), QJsonObject());
    BaseDevice* device = devicePage()->currentDevice();
    const quint64 entry = device->entryCount();

    const SimFirmware& firmware = m_device->firmware;
    m_device->device->holdRequestsFrom([&firmware](const QByteArray& request) {
        const std::optional<SimFirmware::MemoryRequest> memory = firmware.memoryRequestOf(request);
        return memory && memory->write;
    });
    auto release = qScopeGuard([this] { m_device->device->holdRequests(false); });
    m_page->change(*this);
    QTRY_VERIFY_WITH_TIMEOUT(m_device->device->requestsWaiting() > 0, TimeoutMs);
    moving();
    pressConfigurationButton(1);
    QTRY_VERIFY_WITH_TIMEOUT(DeviceTestAccess::reportsWaiting(*device), TimeoutMs);
    // The write letting the device go posts the switch's decoding, and then
    // its answer: the switch is decoded before the answer is handled.
    m_device->device->holdRequests(false);
    QTRY_VERIFY_WITH_TIMEOUT(device->entryCount() != entry, TimeoutMs);

    QTRY_COMPARE_WITH_TIMEOUT(configurations(m_harness)->currentConfigId(), 1, FollowMs + TimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_told->isEmpty(), TimeoutMs);
    waitForPage();
    settled();
    QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(1), TimeoutMs);
    settled();
    QVERIFY(heldValues(0) != before[0]);
    QCOMPARE(heldValues(1), before[1]);
    // The device and the files agree: the change is in configuration 0's.
    const auto files = [this] {
        return QString::fromUtf8(QJsonDocument(stored(0)).toJson(QJsonDocument::Compact) + " | "
                                 + QJsonDocument(stored(1)).toJson(QJsonDocument::Compact));
    };
    QVERIFY2(stored(0) != QJsonObject() && stored(1) == QJsonObject(), qPrintable(files()));
    m_harness.reset();
    QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
}

namespace {

enum class AfterRename { Change, EnteredAgain, TileAwayAndBack };

} // namespace

void ConfigurationMoves::addRenameRows(const Pages& pages)
{
    QTest::addColumn<int>("pageRow");
    QTest::addColumn<int>("after");
    for (int row = 0; row < int(pages.size()); ++row) {
        const Page& page = pages[std::size_t(row)];
        if (!page.stores)
            continue;
        QTest::addRow("%s: a change at once", page.name) << row << int(AfterRename::Change);
        QTest::addRow("%s: the page entered again, then a change", page.name) << row << int(AfterRename::EnteredAgain);
        QTest::addRow("%s: away and back by the tile, then a change", page.name)
            << row << int(AfterRename::TileAwayAndBack);
    }
}

void ConfigurationMoves::runRename(const Pages& pages)
{
    QFETCH(int, pageRow);
    QFETCH(int, after);
    LogCapture log;
    m_page = &pages.at(std::size_t(pageRow));
    plugIn();
    ConfigureManager* window = configurations(m_harness);
    openSettled();
    switchByTile(1);
    const QString seeded = heldValues(1);
    changeIn(1);
    const QJsonObject earlier = storedIn(QStringLiteral("Second"));
    QVERIFY(earlier != QJsonObject());

    QVERIFY(window->setDeviceConfigName(QStringLiteral("Renamed")));
    QTRY_COMPARE_WITH_TIMEOUT(window->curConfigName(), QStringLiteral("Renamed"), TimeoutMs);
    settled();
    QCOMPARE(nameHeld(1), QStringLiteral("Renamed"));
    if (AfterRename(after) == AfterRename::Change) {
        // The same change again, written or not: what was stored stays.
        m_page->change(*this);
        settled();
    } else {
        // The device holds the seeded values again, for the change to write.
        m_page->seed(*this);
        if (AfterRename(after) == AfterRename::EnteredAgain) {
            enterAgain();
        } else {
            switchByTile(0);
            switchByTile(1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(shownValues(), seeded, TimeoutMs);
        settled();
        changeIn(1);
    }
    // Everything stored before the rename is there, beside the change.
    const QJsonObject renamed = storedIn(QStringLiteral("Renamed"));
    const QStringList keys = earlier.keys();
    const bool beside =
        std::all_of(keys.cbegin(), keys.cend(), [&renamed](const QString& key) { return renamed.contains(key); });
    const auto files = [this] {
        QString held;
        for (const QString& name : {QStringLiteral("Second"), QStringLiteral("Renamed")})
            held += name + QStringLiteral(": ")
                + (QFileInfo::exists(filePath(name))
                       ? QString::fromUtf8(QJsonDocument(storedIn(name)).toJson(QJsonDocument::Compact))
                       : QStringLiteral("none"))
                + QStringLiteral("; ");
        return held;
    };
    QVERIFY2(beside && !QFileInfo::exists(filePath(QStringLiteral("Second"))), qPrintable(files()));
    m_harness.reset();
    QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
}

void ConfigurationMoves::addDeleteRows(const Pages& pages)
{
    addStoreRows(pages);
}

void ConfigurationMoves::runDelete(const Pages& pages)
{
    QFETCH(int, pageRow);
    LogCapture log;
    m_page = &pages.at(std::size_t(pageRow));
    plugIn();
    ConfigureManager* window = configurations(m_harness);
    openSettled();
    const auto add = [this, window] {
        QVERIFY(window->addDeviceConfigInfo({{QStringLiteral("Name"), QStringLiteral("Added")}}));
        QTRY_COMPARE_WITH_TIMEOUT(window->currentConfigId(), 2, TimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!shownValues().isEmpty(), TimeoutMs);
        settled();
    };
    add();
    QCOMPARE(nameHeld(2), QStringLiteral("Added"));
    changeIn(2);
    QVERIFY(storedIn(QStringLiteral("Added")) != QJsonObject());

    QSignalSpy deleted(window, &ConfigureManager::deviceConfigDeleted);
    QVERIFY(window->deleteDeviceConfigInfo(window->findConfigIndexById(2)));
    QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 1, TimeoutMs);
    QCOMPARE(deleted.at(0).at(1).toBool(), true);
    settled();
    QVERIFY2(!QFileInfo::exists(filePath(QStringLiteral("Added"))),
             qPrintable(QJsonDocument(storedIn(QStringLiteral("Added"))).toJson(QJsonDocument::Compact)));
    add();
    QCOMPARE(storedIn(QStringLiteral("Added")), QJsonObject());
    m_harness.reset();
    QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
}

void ConfigurationMoves::addRefusedFollowRows(const Pages& pages)
{
    addStoreRows(pages);
}

void ConfigurationMoves::runRefusedFollow(const Pages& pages)
{
    QFETCH(int, pageRow);
    LogCapture log;
    m_page = &pages.at(std::size_t(pageRow));
    plugIn();
    openSettled();
    switchByTile(1);
    QCOMPARE(stored(1), QJsonObject());

    // The next read of which configuration the device is in is refused.
    const quint32 selection = onMouse() ? SimNordic54Mouse::ConfigWord : SimFirmware::KeyboardProfileSelection;
    auto refusals = std::make_shared<std::atomic<int>>(1);
    m_device->firmware.checkMemoryRequests([selection, refusals](const SimFirmware::MemoryRequest& request) {
        return request.write || request.address != selection || refusals->fetch_sub(1) <= 0;
    });
    changeIn(1);
    m_harness.closeView();
    QVERIFY(stored(1) != QJsonObject());
    QCOMPARE(stored(0), QJsonObject());
    m_harness.reset();
    QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
}

void ConfigurationMoves::addCrossingRows(const Pages& pages)
{
    QTest::addColumn<int>("pageRow");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("flood");
    for (int row = 0; row < int(pages.size()); ++row) {
        const Page& page = pages[std::size_t(row)];
        if (!page.seedThird)
            continue;
        QTest::addRow("%s: the tile of a third configuration, the device's own switch and back crossing it", page.name)
            << row << false << false;
        QTest::addRow("%s: a third configuration added, the device's own switch and back crossing it", page.name)
            << row << true << false;
        QTest::addRow("%s: the tile of a third configuration answered over a backlog of the device's own presses",
                      page.name)
            << row << false << true;
        QTest::addRow("%s: a third configuration added, answered over a backlog of the device's own presses", page.name)
            << row << true << true;
    }
}

void ConfigurationMoves::runCrossing(const Pages& pages)
{
    QFETCH(int, pageRow);
    QFETCH(bool, adding);
    QFETCH(bool, flood);
    LogCapture log;
    m_page = &pages.at(std::size_t(pageRow));
    m_third = adding ? Third::Unlisted : Third::Listed;
    plugIn();
    ConfigureManager* window = configurations(m_harness);
    BaseDevice* device = devicePage()->currentDevice();
    const QString before[] = {heldValues(0), heldValues(1), heldValues(2)};
    QVERIFY(before[0] != before[2] && before[1] != before[2]);
    openSettled();
    moving();

    // Whatever the window names on the way, the page shows no values that
    // configuration does not hold: looked at as the title takes a name, and
    // between.
    QStringList overAnother;
    const auto look = [this, &overAnother] { lookForValuesOfAnother(overAnother); };
    const QMetaObject::Connection titled = QObject::connect(window, &ConfigureManager::curConfigNameChanged, look);
    const auto untitled = qScopeGuard([&titled] { QObject::disconnect(titled); });

    // The device's button pressed to configuration 1 and back to 0 after the
    // program read where the device is and before its switch landed: the
    // device ends on configuration 2, its reports sent before.
    holdTheProgramsSwitch();
    const auto release = qScopeGuard([this] { m_device->device->holdRequests(false); });
    if (adding)
        QVERIFY(window->addDeviceConfigInfo({{QStringLiteral("Name"), QStringLiteral("Third")}}));
    else
        QVERIFY(window->setDeviceDefaultConfig(window->findConfigIndexById(2)));
    QTRY_VERIFY_WITH_TIMEOUT(m_device->device->requestsWaiting() > 0, TimeoutMs);
    if (flood) {
        // Answered while most of the presses' reports still wait to be read,
        // as a listening loop with a backlog leaves them.
        QList<int> presses;
        for (int press = 0; press < FloodPresses; ++press)
            presses << (press % 2 == 0 ? 1 : 0);
        if (onMouse())
            mouse().pressConfigurationButtons(presses);
        else
            m_device->pressProfileButtons(presses);
    } else {
        pressConfigurationButton(1);
        pressConfigurationButton(0);
        QVERIFY(m_device->device->waitInputTaken(TimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(DeviceTestAccess::reportsWaiting(*device), TimeoutMs);
    }
    m_device->device->holdRequests(false);
    QVERIFY(QTest::qWaitFor(
        [&] {
            look();
            return !m_told->isEmpty() && window->currentConfigId() == 2;
        },
        TimeoutMs));
    overAnother.removeDuplicates();
    QVERIFY2(overAnother.isEmpty(), qPrintable(overAnother.join(QStringLiteral(", "))));
    waitForPage();
    settled();
    QCOMPARE(firmwareIn(), 2);
    QCOMPARE(device->getCurConfigRecord(), 2);
    QCOMPARE(window->currentConfigId(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(2), TimeoutMs);
    settled();
    QCOMPARE(shownValues(), heldValues(2));

    // A change lands where the device is, and nowhere else.
    const QString third = heldValues(2);
    m_page->change(*this);
    QTRY_VERIFY_WITH_TIMEOUT(heldValues(2) != third, TimeoutMs);
    settled();
    QCOMPARE(heldValues(0), before[0]);
    QCOMPARE(heldValues(1), before[1]);
    QCOMPARE(shownValues(), heldValues(2));
    QCOMPARE(device->getCurConfigRecord(), 2);
    m_harness.reset();
    QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
}

void ConfigurationMoves::addActRows(const Pages& pages)
{
    QTest::addColumn<int>("pageRow");
    QTest::addColumn<int>("act");
    QTest::addColumn<int>("reportAt");
    const char* const acts[] = {"the tile of a third configuration",
                                "a third configuration added",
                                "the current configuration deleted",
                                "another configuration deleted",
                                "the configuration named renamed",
                                "the application bindings' switch",
                                "the configuration the device entered deleted"};
    const char* const moments[] = {"before", "during", "after"};
    for (int row = 0; row < int(pages.size()); ++row) {
        const Page& page = pages[std::size_t(row)];
        if (!page.seedThird)
            continue;
        for (int act = TileOfTheThird; act <= DeleteOfTheEntered; ++act) {
            // A configuration deleted cannot be switched to after.
            const int last = act == DeleteOfTheEntered ? ReportDuring : ReportAfter;
            for (int at = ReportBefore; at <= last; ++at)
                QTest::addRow("%s: %s, the device's own switch decoded %s its answer", page.name, acts[act],
                              moments[at])
                    << row << act << at;
        }
    }
}

QString ConfigurationMoves::nameHeld(int configuration) const
{
    return NameField::decode(m_device->firmware.memory(nameIn(configuration), NameField::Length));
}

void ConfigurationMoves::bindAnApplicationToTheThird()
{
    ConfigureManager* window = configurations(m_harness);
    window->addGameConfiguration(QStringLiteral("Game"), QStringLiteral("/games/game"), QString(),
                                 QStringLiteral("Game"), true);
    window->updateGameAppConfigure(window->appModel()->rowCount() - 1, 2, QStringLiteral("Third"));
}

void ConfigurationMoves::act(int act)
{
    ConfigureManager* window = configurations(m_harness);
    switch (Act(act)) {
    case TileOfTheThird:
        QVERIFY(window->setDeviceDefaultConfig(window->findConfigIndexById(2)));
        break;
    case AddOfTheThird:
        QVERIFY(window->addDeviceConfigInfo({{QStringLiteral("Name"), QStringLiteral("Third")}}));
        break;
    case DeleteOfTheCurrent:
    case DeleteOfAnother:
    case DeleteOfTheEntered:
        QVERIFY(window->deleteDeviceConfigInfo(window->findConfigIndexById(2)));
        break;
    case RenameOfTheNamed:
        QVERIFY(window->setDeviceConfigName(QStringLiteral("Renamed")));
        break;
    case ApplicationBindingsSwitch:
        window->setAllDeviceConfig(window->appModel()->rowCount() - 1);
        break;
    }
}

void ConfigurationMoves::runAct(const Pages& pages)
{
    QFETCH(int, pageRow);
    QFETCH(int, act);
    QFETCH(int, reportAt);
    LogCapture log;
    m_page = &pages.at(std::size_t(pageRow));
    m_third = act == AddOfTheThird ? Third::Unlisted : Third::Listed;
    plugIn();
    ConfigureManager* window = configurations(m_harness);
    BaseDevice* device = devicePage()->currentDevice();
    const QString before[] = {heldValues(0), heldValues(1), heldValues(2)};
    const int start = act == DeleteOfTheCurrent ? 2 : 0;
    if (start != 0) {
        QVERIFY(window->setDeviceDefaultConfig(window->findConfigIndexById(start)));
        QTRY_COMPARE_WITH_TIMEOUT(window->currentConfigId(), start, TimeoutMs);
    }
    openSettled(start);
    if (act == ApplicationBindingsSwitch)
        bindAnApplicationToTheThird();
    moving();

    const int pressed = act == DeleteOfTheEntered ? 2 : 1;
    if (reportAt == ReportBefore) {
        pressConfigurationButton(pressed);
        QTRY_COMPARE_WITH_TIMEOUT(device->getCurConfigRecord(), pressed, TimeoutMs);
        QCOMPARE(window->currentConfigId(), start);
    }
    // During: the act's first request waits on the device while the device's
    // own switch is made; its report is decoded once the request is answered.
    if (reportAt == ReportDuring)
        m_device->device->holdRequestsFrom([](const QByteArray&) { return true; });
    const auto release = qScopeGuard([this] { m_device->device->holdRequests(false); });
    this->act(act);
    if (QTest::currentTestFailed())
        return;
    if (reportAt == ReportDuring) {
        QTRY_VERIFY_WITH_TIMEOUT(m_device->device->requestsWaiting() > 0, TimeoutMs);
        pressConfigurationButton(pressed);
        QVERIFY(m_device->device->waitInputTaken(TimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(DeviceTestAccess::reportsWaiting(*device), TimeoutMs);
        m_device->device->holdRequests(false);
    }
    // The act's answer given.
    QVERIFY(requestsAnswered(*device));
    if (reportAt == ReportAfter) {
        pressConfigurationButton(1);
        QTRY_COMPARE_WITH_TIMEOUT(device->getCurConfigRecord(), 1, TimeoutMs);
    }

    // The device's own switch wins where the act moves nothing, or where it
    // came after the act: a switch the device made before the program's is
    // overridden by it. A delete moves the device only out of the
    // configuration it deletes, to the first one, wherever the window named.
    const bool switches = act == TileOfTheThird || act == AddOfTheThird || act == ApplicationBindingsSwitch;
    const bool deletes = act == DeleteOfTheCurrent || act == DeleteOfAnother || act == DeleteOfTheEntered;
    const int ended = act == DeleteOfTheEntered ? 0 : reportAt == ReportAfter || !switches ? 1 : 2;
    endsWhereTheDeviceIs(ended, before, deletes || act == AddOfTheThird);
    if (QTest::currentTestFailed())
        return;
    if (deletes) {
        QCOMPARE(window->findConfigIndexById(2), -1);
        QCOMPARE(nameHeld(2), QString());
    }
    if (act == RenameOfTheNamed) {
        // The configuration the window named as the rename was asked.
        QCOMPARE(nameHeld(0), QStringLiteral("Renamed"));
        QCOMPARE(nameHeld(1), QStringLiteral("Second"));
    }
    m_harness.reset();
    QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
}

void ConfigurationMoves::endsWhereTheDeviceIs(int ended, const QString (&before)[3], bool thirdMade)
{
    ConfigureManager* window = configurations(m_harness);
    BaseDevice* device = devicePage()->currentDevice();
    // The window has followed the device object, nothing left to show, and
    // the pages read what it names.
    const auto followed = [window, device] {
        return !window->followsDeviceSwitch() && window->currentConfigId() == device->getCurConfigRecord();
    };
    const auto where = [window, device] {
        return QStringLiteral("the window names %1, the device object is in %2")
            .arg(window->currentConfigId())
            .arg(device->getCurConfigRecord());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(followed(), qPrintable(where()), TimeoutMs);
    waitForPage();
    settled();
    QCOMPARE(window->currentConfigId(), ended);
    QCOMPARE(device->getCurConfigRecord(), ended);
    QCOMPARE(firmwareIn(), ended);
    // One configuration the device lists, and the window with it.
    QVERIFY(!nameHeld(ended).isEmpty());
    QCOMPARE(window->curConfigName(), nameHeld(ended));
    QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(ended), TimeoutMs);
    settled();
    QCOMPARE(shownValues(), heldValues(ended));

    // A change lands where the window says, and nowhere else.
    const QString held = heldValues(ended);
    m_page->change(*this);
    QTRY_VERIFY_WITH_TIMEOUT(heldValues(ended) != held, TimeoutMs);
    settled();
    for (int configuration : {0, 1, 2}) {
        if (configuration != ended && !(configuration == 2 && thirdMade))
            QCOMPARE(heldValues(configuration), before[configuration]);
    }
    QCOMPARE(window->currentConfigId(), ended);

    // The tile the window names switches the device back from where its own
    // button took it, before the window follows.
    const int elsewhere = ended == 1 ? 0 : 1;
    pressConfigurationButton(elsewhere);
    QTRY_COMPARE_WITH_TIMEOUT(device->getCurConfigRecord(), elsewhere, TimeoutMs);
    QCOMPARE(window->currentConfigId(), ended);
    QVERIFY(window->setDeviceDefaultConfig(window->findConfigIndexById(ended)));
    QTRY_COMPARE_WITH_TIMEOUT(firmwareIn(), ended, TimeoutMs);
    QTRY_VERIFY2_WITH_TIMEOUT(followed(), qPrintable(where()), TimeoutMs);
    settled();
    QCOMPARE(device->getCurConfigRecord(), ended);
    QCOMPARE(window->currentConfigId(), ended);
}

void ConfigurationMoves::addNamingRows(const Pages& pages)
{
    QTest::addColumn<int>("pageRow");
    QTest::addColumn<int>("move");
    const char* const moves[] = {"the device's own switch", "the tile of a third configuration",
                                 "a third configuration added"};
    for (int row = 0; row < int(pages.size()); ++row) {
        const Page& page = pages[std::size_t(row)];
        if (!page.seedThird)
            continue;
        for (int move = 0; move < 3; ++move)
            QTest::addRow("%s: %s, its read held", page.name, moves[move]) << row << move;
    }
}

void ConfigurationMoves::runNaming(const Pages& pages)
{
    QFETCH(int, pageRow);
    QFETCH(int, move);
    enum { OwnSwitch, Tile, Add };
    LogCapture log;
    m_page = &pages.at(std::size_t(pageRow));
    m_third = move == Add ? Third::Unlisted : Third::Listed;
    plugIn();
    ConfigureManager* window = configurations(m_harness);
    openSettled();
    const int entered = move == OwnSwitch ? 1 : 2;
    const QString name = move == OwnSwitch ? QStringLiteral("Second") : QStringLiteral("Third");
    const QString left = heldValues(0);
    QVERIFY(left != heldValues(entered));

    // The page's read of the configuration entered waits on the device.
    const quint32 address = m_page->heldAt(*this, entered);
    m_device->holdFromReadOf(address);
    const auto release = qScopeGuard([this] { m_device->device->holdRequests(false); });
    QStringList underName;
    const auto look = [&] {
        if (window->curConfigName() == name)
            underName << shownValues();
    };
    if (move == OwnSwitch)
        pressConfigurationButton(1);
    else if (move == Tile)
        QVERIFY(window->setDeviceDefaultConfig(window->findConfigIndexById(2)));
    else
        QVERIFY(window->addDeviceConfigInfo({{QStringLiteral("Name"), name}}));
    QVERIFY(QTest::qWaitFor(
        [&] {
            look();
            return m_device->device->requestsWaiting() > 0 && window->curConfigName() == name;
        },
        TimeoutMs));
    m_device->device->holdRequests(false);
    QVERIFY(QTest::qWaitFor(
        [&] {
            look();
            return shownValues() == heldValues(entered);
        },
        TimeoutMs));
    underName.removeDuplicates();
    QVERIFY2(
        !underName.contains(left),
        qPrintable(
            QStringLiteral("under \"%1\": %2, \"%3\" left").arg(name, underName.join(QStringLiteral(", ")), left)));
    settled();
    QCOMPARE(window->curConfigName(), name);
    QCOMPARE(shownValues(), heldValues(entered));
    m_harness.reset();
    QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
}

void ConfigurationMoves::addRefusalRows(const Pages& pages)
{
    QTest::addColumn<int>("pageRow");
    QTest::addColumn<int>("refused");
    for (int row = 0; row < int(pages.size()); ++row) {
        const Page& page = pages[std::size_t(row)];
        if (!page.readFailure)
            continue;
        for (int refused = 1; refused <= MostRefused; ++refused)
            QTest::addRow("%s: %d requests refused after the device's own switch", page.name, refused)
                << row << refused;
    }
}

void ConfigurationMoves::runRefusal(const Pages& pages)
{
    QFETCH(int, pageRow);
    QFETCH(int, refused);
    LogCapture log;
    m_page = &pages.at(std::size_t(pageRow));
    plugIn();
    ConfigureManager* window = configurations(m_harness);
    BaseDevice* device = devicePage()->currentDevice();
    const QString before[] = {heldValues(0), heldValues(1)};
    QVERIFY(before[0] != before[1]);
    openSettled();
    moving();

    // The page idle, nothing is asked between the press and its decoding:
    // the requests refused are the first the switch brings.
    m_device->firmware.failNext(SimFirmware::StatusError, refused);
    pressConfigurationButton(1);
    QStringList overAnother;
    QVERIFY(QTest::qWaitFor(
        [&] {
            lookForValuesOfAnother(overAnother);
            return !m_told->isEmpty() && window->currentConfigId() == 1 && !window->followsDeviceSwitch();
        },
        TimeoutMs));
    // The page's read of the configuration named ends in its values, or in
    // none under the failure's word.
    const bool ended = QTest::qWaitFor(
        [&] {
            lookForValuesOfAnother(overAnother);
            return !shownValues().isEmpty() || !m_page->readFailure(*this).isEmpty();
        },
        TimeoutMs);
    settled();
    lookForValuesOfAnother(overAnother);
    overAnother.removeDuplicates();
    QVERIFY2(overAnother.isEmpty(), qPrintable(overAnother.join(QStringLiteral(", "))));
    QVERIFY2(ended, "the page hides its values and gives no word");
    QCOMPARE(device->getCurConfigRecord(), 1);
    QCOMPARE(firmwareIn(), 1);

    // Entered again once the device answers again, a page that hides them
    // reads again.
    m_device->firmware.forgetFaults();
    if (shownValues().isEmpty()) {
        wordReads(m_page->readFailure(*this));
        enterAgain();
    }
    QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(1), TimeoutMs);
    settled();
    QCOMPARE(shownValues(), heldValues(1));

    // A change lands in the configuration named, and nowhere else.
    m_page->change(*this);
    QTRY_VERIFY_WITH_TIMEOUT(heldValues(1) != before[1], TimeoutMs);
    settled();
    QCOMPARE(heldValues(0), before[0]);
    QCOMPARE(shownValues(), heldValues(1));
    QCOMPARE(window->currentConfigId(), 1);
    m_harness.reset();
    QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
}
