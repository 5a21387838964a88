#include "CheckingBuild.h"
#include "DevicePageWindow.h"
#include "DrawnItems.h"
#include "GuiExchangeCheck.h"
#include "KeyItems.h"
#include "KeyboardLightingMemory.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "PageFit.h"
#include "RequestsAnswered.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyremap/KBServiceManager.h"
#include "settings/ConfigureManager.h"
#include "settings/ConfigureTiming.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

namespace {

constexpr int ScanTimeoutMs = 5000 * kCheckingBuildSlowdown;
// A moment placed by what the page does, not by a delay.
constexpr int AsTheReloadBegins = -1;
// Typed before the keyboard's own switch and not sent: the reload's hiding
// the field ends the typing.
constexpr int LeftAsTheReloadHidesIt = -2;
constexpr int LightingModule = 0;
const QString Model = QStringLiteral("Korrin K104");
using Lighting = KeyboardLightingMemory;
const QColor BreathingColour(10, 128, 255);
// The side lights' colour as the simulated keyboards leave the factory.
const QString SideFactoryColour = QStringLiteral("#0080FF");
// Where a profile's name lies in its settings page.
constexpr quint32 ProfileNameOffset = 0xF0;

// The test's keyboard, at hand on its cable; unplugged when it goes.
struct WiredKeyboard : SimModel
{
    explicit WiredKeyboard(SimHidBackend& hid, const QString& model = Model)
        : SimModel(hid, model, QStringLiteral("wired"), SimModel::DefaultPath, SimModel::AtHand)
    {
    }
    ~WiredKeyboard() override { device->unplug(); }
};

} // namespace

// The keyboard lighting page in the running program, opened on a simulated
// keyboard: the modes it lists and marks, and the mode a click sends to the
// keyboard. With TAVIX_PAGE_SCREENSHOTS naming a folder, the page is also
// written there.
class TestKBLightingPage : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};

    QQuickItem* shown(const QString& objectName) const { return harness.shown(objectName); }
    // Scrolled into view first, as a user scrolls the modes' grid.
    void click(QQuickItem* target)
    {
        DevicePageWindow::bringIntoView(target);
        harness.click(target);
    }

    ViewHandler* startWindow()
    {
        ViewHandler* view = harness.start();
        if (!view || !harness.loadFrame())
            return nullptr;
        view->setScale(1.0f);
        view->show();
        return QTest::qWaitForWindowExposed(view) ? view : nullptr;
    }

    // What openLightingPage opened: left empty when it failed.
    struct LightingPage
    {
        DeviceManager* page = nullptr;
        KBServiceManager* service = nullptr;
        KBLightingManager* manager = nullptr;
    };

    // Opens the device page of the one keyboard plugged on its lighting
    // page, timed from the click.
    void openLightingPage(ViewHandler* view, LightingPage* opened, QElapsedTimer* clock = nullptr)
    {
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        // A named configuration, which the page's choices are stored in.
        {
            const GuiExchangeCheck::TestOwnExchanges setUp;
            QVERIFY(record->getDevice()->setConfigName(0, QStringLiteral("Office")));
        }
        QTRY_VERIFY(shown(QStringLiteral("enterDevice")));
        if (clock)
            clock->start();
        click(shown(QStringLiteral("enterDevice")));
        QTRY_VERIFY(shown(QStringLiteral("kbLightingPage")));
        DeviceManager* page = list->deviceManager();
        QVERIFY(page);
        *opened = {page, page->pageManager<KBServiceManager>(DeviceManager::KBService),
                   page->pageManager<KBLightingManager>(DeviceManager::KBLighting)};
        // The grid and panels stay hidden until the first load's reads are in.
        QVERIFY(opened->manager);
        QTRY_VERIFY_WITH_TIMEOUT(opened->manager->loaded(), ScanTimeoutMs);
    }

    // What openOnHeldMode opened: left empty when it failed.
    struct HeldKeys
    {
        DeviceManager* page = nullptr;
        KBServiceManager* service = nullptr;
        KBLightingManager* manager = nullptr;
        KBServiceManager::ItemList keys;
    };

    // Plugs in a keyboard holding every key of custom mode slot in held
    // (holdCustomMode) and opens its lighting page, once its load has ended
    // and the keys show it.
    void openOnHeldMode(ViewHandler* view, SimModel& keyboard, int slot, const QColor& held, int timeoutMs,
                        HeldKeys* opened)
    {
        keyboard.plugIn();
        LightingPage page;
        openLightingPage(view, &page);
        QVERIFY(page.manager && page.service);
        QVERIFY(keysMade(*page.service));
        const KBServiceManager::ItemList keys = page.service->deviceKeyItemList();
        QTRY_VERIFY_WITH_TIMEOUT(page.manager->loaded(), timeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(keys.last()->property("keyLightingColor").value<QColor>(), held, timeoutMs);
        QCOMPARE(page.manager->id(), slot);
        *opened = {page.page, page.service, page.manager, keys};
    }

    // One rubber-band sweep over a key, as a press and release on it.
    static void sweep(KBServiceManager* service, QQuickItem* key)
    {
        service->slotTopItemDown(true);
        service->slotMouseXYChanged(int(key->x() + key->width() / 2), int(key->y() + key->height() / 2));
        service->slotTopItemDown(false);
    }

    // Breathing (101) current, in the one colour of its trend slot.
    // "Office" on breathing and "Second" in the keyboard, plugged in, its
    // lighting page opened; the window's configurations once they list both,
    // null when the page or the list did not come.
    ConfigureManager* openOnOfficeAndSecond(ViewHandler* view, WiredKeyboard& keyboard, LightingPage* opened)
    {
        seedBreathing(keyboard);
        seedSecondProfile(keyboard);
        keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(0) + ProfileNameOffset,
                                      QByteArray("Office").leftJustified(16, '\0'));
        keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(1) + ProfileNameOffset,
                                      QByteArray("Second").leftJustified(16, '\0'));
        keyboard.plugIn();
        openLightingPage(view, opened);
        ConfigureManager* configurations = view->deviceListManager()->configureManager();
        const bool listed =
            QTest::qWaitFor([configurations] { return configurations->findConfigIndexById(1) >= 0; }, ScanTimeoutMs);
        return opened->manager && listed ? configurations : nullptr;
    }

    static void seedBreathing(SimModel& keyboard)
    {
        keyboard.firmware.seedKeyboardProfiles(0, {{Lighting::CurrentMode, QByteArray::fromHex("65325000")}});
        keyboard.firmware.writeMemory(firstBreathing(), QByteArray::fromHex("3c460100 0a80ff00"));
    }

    // Where profile 0's Breathing record lies.
    static quint32 firstBreathing() { return SimFirmware::keyboardProfilePage(0) + Lighting::TrendModes + 1 * 8; }

    // Profile 1, never named: Breathing too, brighter and in white. Answers
    // where its Breathing record lies.
    static quint32 seedSecondProfile(SimModel& keyboard)
    {
        const quint32 second = SimFirmware::keyboardProfilePage(1);
        const quint32 breathing = second + Lighting::TrendModes + 1 * 8;
        keyboard.firmware.writeMemory(second + Lighting::CurrentMode, QByteArray::fromHex("65325000"));
        keyboard.firmware.writeMemory(breathing, QByteArray::fromHex("504b0100 ffffff00"));
        return breathing;
    }

    // The keyboard seeded with breathing on profile 0 and a second profile,
    // plugged in and on its lighting page; the second profile's breathing
    // record's address.
    quint32 openOnTwoProfiles(ViewHandler* view, SimModel& keyboard, LightingPage* opened)
    {
        seedBreathing(keyboard);
        const quint32 breathing = seedSecondProfile(keyboard);
        keyboard.plugIn();
        openLightingPage(view, opened);
        return breathing;
    }

    // The keyboard with two profiles (openOnTwoProfiles) on its lighting
    // page, settled on profile 0's breathing (settleOnBreathing); the log
    // taken from the window's start.
    struct TwoProfiles
    {
        LogCapture log;
        ViewHandler* view = nullptr;
        std::unique_ptr<WiredKeyboard> keyboard;
        LightingPage opened;
        // Profile 1's breathing record's address.
        quint32 breathing = 0;
        QPointer<BaseDevice> device;
    };

    // two->device is left null when it failed.
    void settleOnTwoProfiles(TwoProfiles* two)
    {
        two->view = startWindow();
        QVERIFY(two->view);
        two->keyboard = std::make_unique<WiredKeyboard>(hid);
        two->breathing = openOnTwoProfiles(two->view, *two->keyboard, &two->opened);
        settleOnBreathing(two->opened, &two->device);
    }

    // The page opened, on tab (the indicator's is 2, its module tabModule)
    // when given, settled on the breathing colour with all it asked of the
    // device answered: the device.
    void settleOnBreathing(const LightingPage& opened, QPointer<BaseDevice>* device, int tab = 0,
                           const QString& tabModule = QString())
    {
        QVERIFY(opened.manager);
        if (tab > 0) {
            QTRY_VERIFY(shown(QStringLiteral("lightingTabs")));
            QTRY_VERIFY(!opened.page->dataHandler()->busy());
            click(shown(QStringLiteral("lightingTab%1").arg(tab)));
            QTRY_COMPARE(opened.manager->moduleName(), tabModule);
        }
        QTRY_COMPARE(opened.manager->latestColor(), BreathingColour.name().toUpper());
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        *device = opened.page->currentDevice();
        QVERIFY(*device && requestsAnswered(**device));
    }

    // The keyboard's own button moves it to profile 1; red 5 is typed
    // afterMs after the device object entered it.
    void switchThenTypeRed(ViewHandler* view, SimModel& keyboard, BaseDevice& device, int afterMs)
    {
        keyboard.pressProfileButton(1);
        QTRY_COMPARE(device.getCurConfigRecord(), 1);
        QTest::qWait(afterMs);
        typeRed(view, '5');
    }

    // The red channel's field given digit, as a user types it, sent with
    // Return unless left typed. The keys go in one go.
    void typeRed(ViewHandler* view, char digit, bool sent = true)
    {
        // A reload for the profile the keyboard moved to shows no field
        // until its values are in: a field hidden as it is clicked takes no
        // typing, and the user clicks it again once it is back.
        QQuickItem* red = nullptr;
        const auto taken = [this, &red] {
            red = shown(QStringLiteral("channelR"));
            if (!red)
                return false;
            DevicePageWindow::bringIntoView(red);
            harness.click(red);
            return red->hasActiveFocus();
        };
        QTRY_VERIFY_WITH_TIMEOUT(taken(), ScanTimeoutMs);
        harness.typeInto(red, QString(QLatin1Char(digit)), sent);
    }

    void noQmlWarnings(const LogCapture& log)
    {
        harness.reset();
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // The keyboard's current mode is custom mode slot ("Mine"), every key of
    // it held in colour.
    static void holdCustomMode(SimModel& keyboard, int slot, const QColor& colour)
    {
        keyboard.firmware.writeMemory(
            Lighting::header(slot),
            Lighting::customHeader("Mine", Lighting::Solid, QByteArray::fromHex("ffff01ffffff")));
        for (int key = 0; key < Lighting::TableKeys; ++key)
            Lighting::writeKeyColour(keyboard.firmware, slot, key, colour);
        keyboard.firmware.seedKeyboardProfiles(
            0, {{Lighting::CurrentMode, QByteArray(1, char(slot)) + QByteArray::fromHex("325000")}});
    }

    // Whether the grid shows the tile marked as the current mode whole.
    bool currentModeInView() const
    {
        QQuickItem* view = shown(QStringLiteral("lightModeView"));
        auto* content = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!content)
            return false;
        const QList<QQuickItem*> tiles = content->childItems();
        return std::any_of(tiles.cbegin(), tiles.cend(), [view](const QQuickItem* tile) {
            const QRectF place = tile->mapRectToItem(view, QRectF(0, 0, tile->width(), tile->height()));
            return tile->isVisible() && tile->property("current").toBool() && place.top() > -1
                && place.bottom() < view->height() + 1;
        });
    }

private slots:
    // Many modes, so that the grid scrolls: its tiles stand clear of the
    // scroll bar, light and dark.
    void modeTilesClearOfTheScrollBar_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << ThemeManager::LightTheme;
        QTest::newRow("dark") << ThemeManager::DarkTheme;
    }

    void modeTilesClearOfTheScrollBar()
    {
        QFETCH(QString, theme);
        ViewHandler* view = startWindow();
        QVERIFY(view);
        view->themeManager()->setCurrentTheme(theme);
        WiredKeyboard keyboard(hid);
        seedBreathing(keyboard);
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QVERIFY(opened.manager);
        QTRY_VERIFY(shown(QStringLiteral("lightMode2"))
                    && shown(QStringLiteral("lightMode2"))->property("current").toBool());
        QQuickItem* grid = shown(QStringLiteral("lightModeView"));
        QVERIFY(grid->property("contentHeight").toReal() > grid->height());
        MainViewHarness::waitForPlacing(grid);
        const QStringList under = PageFit::misfits(DrawnItems(view), nullptr).filter(QStringLiteral("scroll bar"));
        QVERIFY2(under.isEmpty(), qPrintable(under.join('\n')));
    }

    // A current custom mode below the rows the grid shows at first is
    // brought into view as the page lists the modes, and as the keyboard
    // switches from a profile holding Breathing to one holding that mode.
    void currentModeBroughtIntoView_data()
    {
        QTest::addColumn<bool>("switched");
        QTest::newRow("as the page opens") << false;
        QTest::newRow("on a profile switched to") << true;
    }

    void currentModeBroughtIntoView()
    {
        QFETCH(bool, switched);
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid);
        constexpr int Slot = 5;
        constexpr int BreathingId = 101;
        holdCustomMode(keyboard, Slot, QColor(20, 40, 60));
        if (switched) {
            seedBreathing(keyboard);
            keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(1) + Lighting::CurrentMode,
                                          QByteArray(1, char(Slot)) + QByteArray::fromHex("325000"));
        }
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        KBLightingManager* manager = opened.manager;
        QVERIFY(manager);
        if (switched) {
            QTRY_COMPARE_WITH_TIMEOUT(manager->id(), BreathingId, ScanTimeoutMs);
            QTRY_VERIFY(!opened.page->dataHandler()->busy());
            keyboard.pressProfileButton(1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(manager->id(), Slot, ScanTimeoutMs);
        QVERIFY(manager->index() >= 12);
        QTRY_VERIFY(currentModeInView());
        noQmlWarnings(log);
    }

    void pageListsAndSwitchesTheModes()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);

        // Breathing (101) is current, in one colour; the custom modes follow
        // the trend ones: two of the test's in slots 0 and 1, then the
        // built-in ones the keyboard left the factory with in slots 2-4.
        WiredKeyboard keyboard(hid);
        seedBreathing(keyboard);
        keyboard.firmware.writeMemory(
            Lighting::header(0),
            Lighting::customHeader("Rainbow", Lighting::Solid, QByteArray::fromHex("ffff01ff0000")));
        keyboard.firmware.writeMemory(
            Lighting::header(1),
            Lighting::customHeader("Sunset", Lighting::LeftToRight, QByteArray::fromHex("ff00000000ff")));
        keyboard.plugIn();

        QElapsedTimer clock;
        LightingPage opened;
        openLightingPage(view, &opened, &clock);
        QVERIFY(opened.manager);
        DeviceManager* devicePage = opened.page;
        QCOMPARE(devicePage->pageIndex(), LightingModule);
        QVERIFY(!shown(QStringLiteral("emptyTitle")));
        KBServiceManager* service = opened.service;
        KBLightingManager* manager = opened.manager;
        QVERIFY(service && manager);

        // Benchmark: from opening the device to the last key in the current
        // mode's colour.
        QVERIFY(keysMade(*service));
        const KBServiceManager::ItemList keys = service->deviceKeyItemList();
        QVERIFY(!keys.isEmpty());
        QTRY_COMPARE(keys.last()->property("keyLightingColor").value<QColor>(), BreathingColour);
        qInfo("Page load to the last of %d keys painted: %lld ms", int(keys.size()), clock.elapsed());
        QCOMPARE(keys.first()->property("keyLightingColor").value<QColor>(), BreathingColour);
        QCOMPARE(keys.first()->state(), QStringLiteral("lighting"));
        QCOMPARE(service->keyboardTopItem()->parentItem()->objectName(), QStringLiteral("keyboardArea"));

        // One tab: no tab row, the grid of the under-switch lighting.
        QCOMPARE(manager->moduleName(), QStringLiteral("UnderShaft"));
        QVERIFY(!shown(QStringLiteral("lightingTabs")));
        QVERIFY(shown(QStringLiteral("lightModeGrid")));
        QCOMPARE(manager->lightModeModel()->rowCount(), 13);
        QQuickItem* breathing = shown(QStringLiteral("lightMode2"));
        QVERIFY(breathing);
        QCOMPARE(breathing->property("modeName").toString(), QStringLiteral("Breathing"));
        QVERIFY(breathing->property("current").toBool());
        QQuickItem* sunset = shown(QStringLiteral("lightMode9"));
        QVERIFY(sunset);
        QCOMPARE(sunset->property("modeName").toString(), QStringLiteral("Sunset"));
        QCOMPARE(manager->brightness(), 60);
        QVERIFY(harness.shoot(QStringLiteral("kb-lighting")));

        // Static (100).
        QQuickItem* staticMode = shown(QStringLiteral("lightMode1"));
        click(staticMode);
        QTRY_VERIFY(staticMode->property("current").toBool());
        QVERIFY(!breathing->property("current").toBool());
        QTRY_COMPARE(keyboard.firmware.memory(Lighting::currentMode(0), 1), QByteArray::fromHex("64"));
        QTRY_VERIFY(!PointerCenter::instance().getConfigManager()->deviceContext("curLightModel").isEmpty());
        const QVariantMap stored = PointerCenter::instance().getConfigManager()->deviceContext("curLightModel");
        QCOMPARE(stored, (QVariantMap {{"CurLightModel", 100}}));

        // The gradient, painted across the keyboard.
        click(sunset);
        QTRY_VERIFY(sunset->property("current").toBool());
        QTRY_COMPARE(keyboard.firmware.memory(Lighting::currentMode(0), 1), QByteArray::fromHex("01"));
        QCOMPARE(keys.first()->property("keyLightingColor").value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(manager->latestColor(), QStringLiteral("#FF0000"));
        QVERIFY(harness.shoot(QStringLiteral("kb-lighting-gradient")));
        noQmlWarnings(log);
    }

    // Home again, the page's managers and the keys they made are let go;
    // the page opens again as it did the first time.
    void leftPageLetsGoOfItsKeys()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid);
        seedBreathing(keyboard);
        keyboard.plugIn();

        for (int visit = 0; visit < 2; ++visit) {
            LightingPage opened;
            openLightingPage(view, &opened);
            QVERIFY(opened.manager);
            QPointer<KBServiceManager> service = opened.service;
            QVERIFY(service && keysMade(*service));
            const QPointer<QQuickItem> key = service->deviceKeyItemList().last();
            QTRY_COMPARE(key->property("keyLightingColor").value<QColor>(), BreathingColour);

            click(shown(QStringLiteral("homeButton")));
            QTRY_VERIFY(!shown(QStringLiteral("kbLightingPage")));
            QTRY_VERIFY(!service && !key);
            QVERIFY(!view->rootContext()->contextProperty("kb_service_manager").value<QObject*>());
        }
        noQmlWarnings(log);
    }

    // A solid mode added through the dialog, three keys chosen and the red
    // preset: the keyboard's colour table of the mode is opened, takes the
    // three keys and is closed.
    void customModeIsAddedAndPainted()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid);
        keyboard.firmware.seedKeyboardProfiles(0, {{Lighting::CurrentMode, QByteArray::fromHex("65325000")}});
        // Five built-in fixed modes, in slots 0-4; the profile selection
        // record counts them.
        keyboard.firmware.writeMemory(SimFirmware::KeyboardProfileSelection, QByteArray::fromHex("a5000005"));
        for (int slot = 0; slot < 5; ++slot)
            keyboard.firmware.writeMemory(Lighting::header(slot),
                                          Lighting::customHeader("Fixed" + QByteArray::number(slot), Lighting::Solid,
                                                                 QByteArray::fromHex("ffff01ffffff")));
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QVERIFY(opened.manager);
        KBServiceManager* service = opened.service;
        KBLightingManager* manager = opened.manager;
        QTRY_VERIFY(manager->countOfNonDeletableElements() > 0);
        const int rows = manager->lightModeModel()->rowCount();
        QVERIFY(!shown(QStringLiteral("selectAllKeys")));

        // The dialog cuts the name at 12 bytes of UTF-8.
        click(shown(QStringLiteral("addMode")));
        QQuickItem* name = shown(QStringLiteral("lightModeName"));
        QVERIFY(name);
        name->setProperty("text", QStringLiteral("ABCDEFGHIJKLM"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("ABCDEFGHIJKL"));
        const QString wide = QString::fromUtf8("\xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c\xe5\x95\x8a");
        name->setProperty("text", wide);
        QCOMPARE(name->property("text").toString(), wide.left(4));
        name->setProperty("text", QStringLiteral("Mine"));
        click(shown(QStringLiteral("addConfirm")));
        QTRY_COMPARE(manager->lightModeModel()->rowCount(), rows + 1);
        QVERIFY(!shown(QStringLiteral("addLightModePopup")));
        QCOMPARE(manager->index(), rows);
        QCOMPARE(manager->lightModeName(), QStringLiteral("Mine"));
        QVERIFY(shown(QStringLiteral("selectAllKeys")));

        const int slot = manager->id();
        QCOMPARE(slot, 5);
        const quint32 table = Lighting::table(slot);
        QVector<QQuickItem*> chosen;
        for (const QString& key : {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")}) {
            chosen << keyItemNamed(*service, key);
            QVERIFY(chosen.last());
            sweep(service, chosen.last());
        }
        const int before = keyboard.firmware.memoryRequests().size();
        QQuickItem* colours = shown(QStringLiteral("colourPanel"));
        QVERIFY(colours);
        click(MainViewHarness::visualChild(colours, QStringLiteral("preset0")));
        QCOMPARE(chosen.first()->property("keyLightingColor").value<QColor>(), QColor(255, 0, 0));
        const auto writesSince = [&keyboard, before] {
            QStringList writes;
            for (const QString& request : keyboard.firmware.memoryRequests().mid(before)) {
                if (request.startsWith(QLatin1String("write")))
                    writes << request;
            }
            return writes;
        };
        QTRY_COMPARE(writesSince().size(), 5);
        const QStringList writes = writesSince();
        QCOMPARE(writes.first(), SimFirmware::writeRequest(0, table, QByteArray()));
        QCOMPARE(writes.last(), SimFirmware::writeRequest(0, table + 1, QByteArray()));
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(writes.at(i).startsWith(QLatin1String("write 4 at")) && writes.at(i).endsWith(": ff 00 00 00"),
                     qPrintable(writes.at(i)));
        for (QQuickItem* key : chosen)
            QCOMPARE(key->property("keyLightingColor").value<QColor>(), QColor(255, 0, 0));
        QVERIFY(harness.shoot(QStringLiteral("kb-lighting-custom")));

        // Deleted again through its dialog.
        click(shown(QStringLiteral("deleteModeButton")));
        click(shown(QStringLiteral("lightMode%1").arg(rows)));
        QQuickItem* dialog = shown(QStringLiteral("deleteLightModeDialog"));
        QVERIFY(dialog);
        click(MainViewHarness::visualChild(dialog, QStringLiteral("confirmButton")));
        QTRY_COMPARE(manager->lightModeModel()->rowCount(), rows);
        QTRY_VERIFY(!shown(QStringLiteral("deleteLightModeDialog")));
        noQmlWarnings(log);
    }

    // Every key of a full keyboard painted at the keyboard's real pace: the
    // keys show the colour at once, the keyboard holds it within 2 s, and a
    // refused paint shows again what the keyboard holds.
    void paintingEveryKeyAtRealPace()
    {
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid);
        constexpr int Slot = 5;
        const QColor held(20, 40, 60);
        holdCustomMode(keyboard, Slot, held);
        keyboard.useRealTimings();
        HeldKeys opened;
        openOnHeldMode(view, keyboard, Slot, held, 10000, &opened);
        QVERIFY(opened.manager);
        KBServiceManager* service = opened.service;
        KBLightingManager* manager = opened.manager;
        const KBServiceManager::ItemList keys = opened.keys;
        const auto everyKey = [&keys](const QColor& colour) {
            return std::all_of(keys.cbegin(), keys.cend(), [&colour](const QPointer<QQuickItem>& key) {
                return key->property("keyLightingColor").value<QColor>() == colour;
            });
        };
        const auto keyboardHolds = [&keyboard, &keys](const QColor& colour) {
            return std::all_of(keys.cbegin(), keys.cend(), [&](const QPointer<QQuickItem>& key) {
                return Lighting::keyColour(keyboard.firmware, Slot, key->property("layoutKey").toInt()) == colour;
            });
        };

        // A paint ends with the write that closes the table; the keys are in
        // before it, so waiting on them alone could arm the refusal below
        // for this paint's last write.
        const QString closing = SimFirmware::writeRequest(0, Lighting::table(Slot) + 1, QByteArray());
        const auto closed = [&keyboard, &closing, before = keyboard.firmware.memoryRequests().size()] {
            return keyboard.firmware.memoryRequests().mid(before).contains(closing);
        };

        service->selectAllKeys();
        const QColor red(255, 0, 0);
        manager->setLatestColor(red.name().toUpper());
        const int reportsBefore = keyboard.device->writes().size();
        QElapsedTimer clock;
        clock.start();
        manager->setLightingMatrix();
        QVERIFY(everyKey(red));
        QTRY_VERIFY_WITH_TIMEOUT(closed(), 2000);
        qInfo("Every key of %d in the keyboard's memory after %lld ms, in %d reports", int(keys.size()),
              clock.elapsed(), int(keyboard.device->writes().size() - reportsBefore));
        QVERIFY(keyboardHolds(red));

        // Refused: the keys show red again, as the keyboard holds. The
        // keyboard refuses the paint's first memory write; a read the page
        // makes meanwhile is answered.
        keyboard.firmware.refuseWrites(1);
        manager->setLatestColor(QStringLiteral("#0000FF"));
        manager->setLightingMatrix();
        QVERIFY(everyKey(QColor(0, 0, 255)));
        QTRY_VERIFY_WITH_TIMEOUT(everyKey(red), 5000);
        QVERIFY(keyboardHolds(red));
    }

    // The keyboard unplugged in the middle of a key paint: one failure, one
    // toast.
    void unplugDuringAPaintToastsOnce()
    {
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid);
        constexpr int Slot = 5;
        const QColor held(20, 40, 60);
        holdCustomMode(keyboard, Slot, held);
        HeldKeys opened;
        openOnHeldMode(view, keyboard, Slot, held, ScanTimeoutMs, &opened);
        QVERIFY(opened.manager);
        KBLightingManager* manager = opened.manager;
        // The page has read what it shows.
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(requestsAnswered(*opened.page->currentDevice()));
        DeviceListManager* list = view->deviceListManager();
        const QPointer<BaseDevice> device = opened.page->currentDevice();

        opened.service->selectAllKeys();
        ToastLog toasts(view->promptManager());
        manager->setLatestColor(QStringLiteral("#FF0000"));
        keyboard.device->unplugAfter(3);
        manager->setLightingMatrix();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceHandler()->getDevicesInfoList().size(), 0, ScanTimeoutMs);
        QTRY_VERIFY(!toasts.isEmpty());
        // The failure asks for the keys again; once that is answered (or
        // the device gone, with what it would answer), nothing more can
        // toast.
        QVERIFY(!device || requestsAnswered(*device));
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to set lighting for the selected keys"});
    }

    // A keyboard with side lights: the side-light tab shows the mode the
    // keyboard reports (Breathing) and its switch.
    void sideLightTabShowsTheKeyboardsMode()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid, QStringLiteral("Morvi HE87"));
        // The switch word, where either chip keeps it: mode 1, lights on.
        const QByteArray sideWord = QByteArray::fromHex("00000101");
        keyboard.firmware.seedKeyboardProfiles(
            0, {{Lighting::OtherLights, sideWord}, {Lighting::ChipEightOtherLights, sideWord}});
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QVERIFY(opened.manager);
        KBLightingManager* manager = opened.manager;
        QTRY_VERIFY(shown(QStringLiteral("lightingTabs")));
        click(shown(QStringLiteral("lightingTab1")));
        QTRY_VERIFY(shown(QStringLiteral("sideLightingEffectsPanel")));
        QCOMPARE(manager->moduleName(), QStringLiteral("SideLights"));
        // The tab's values arrive from the keyboard's worker.
        QTRY_COMPARE(manager->sideLightModeModel()->rowCount(), 4);
        QTRY_VERIFY(shown(QStringLiteral("sideLightMode1")));
        QQuickItem* breathing = shown(QStringLiteral("sideLightMode1"));
        QCOMPARE(breathing->property("modeName").toString(), QStringLiteral("Breathing"));
        // The mode in use is read apart from the list of modes.
        QTRY_VERIFY(breathing->property("current").toBool());
        QTRY_COMPARE(manager->sideLight(), 1);
        QTRY_VERIFY(!shown(QStringLiteral("sideLightClose"))->property("on").toBool());
        // The palette shows the side lights' colour, not its own default.
        QQuickItem* colours = shown(QStringLiteral("sideColourPanel"));
        QVERIFY(colours);
        const QColor sideColour(manager->latestColor());
        QVERIFY2(sideColour.isValid() && sideColour.hsvSaturation() > 0, qPrintable(manager->latestColor()));
        QCOMPARE(qRound(colours->property("hue").toReal() * 360), qRound(sideColour.hsvHueF() * 360));
        QCOMPARE(qRound(colours->property("saturation").toReal() * 100), qRound(sideColour.hsvSaturationF() * 100));
        QCOMPARE(qRound(colours->property("brightness").toReal() * 100), qRound(sideColour.valueF() * 100));
        QVERIFY(!shown(QStringLiteral("lightModeGrid")));
        QVERIFY(harness.shoot(QStringLiteral("kb-lighting-side")));
        noQmlWarnings(log);
    }

    // The lighting tabs share one palette: each shows its own light's
    // colour, whatever the other tab showed before.
    void eachTabsPaletteShowsItsOwnColour_data()
    {
        QTest::addColumn<bool>("breathing");
        QTest::addColumn<QString>("keysColour");
        QTest::newRow("keys in Rainbow") << false << QStringLiteral("Rainbow");
        QTest::newRow("keys in one colour") << true << BreathingColour.name().toUpper();
    }

    void eachTabsPaletteShowsItsOwnColour()
    {
        QFETCH(bool, breathing);
        QFETCH(QString, keysColour);
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid, QStringLiteral("Morvi HE87"));
        if (breathing)
            seedBreathing(keyboard);
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QVERIFY(opened.manager);
        KBLightingManager* manager = opened.manager;
        // What the palette shows: the channels, the current colour's name
        // and the palette's handles.
        const auto palette = [this] {
            QStringList shows;
            for (const char* channel : {"channelR", "channelG", "channelB", "currentColourText"})
                shows.append(shown(QLatin1String(channel))->property("text").toString());
            QQuickItem* panel = shown(QStringLiteral("colourPanel"));
            panel = panel ? panel : shown(QStringLiteral("sideColourPanel"));
            for (const char* handle : {"hue", "saturation", "brightness"})
                shows.append(QString::number(qRound(panel->property(handle).toReal() * 100)));
            return shows;
        };
        // A tab shows its light once the keyboard's record of it is read.
        const auto enter = [&](int tab, const QString& colour) {
            click(shown(QStringLiteral("lightingTab%1").arg(tab)));
            QTRY_COMPARE(manager->latestColor(), colour);
        };
        QTRY_VERIFY(shown(QStringLiteral("colourPanel")));
        QTRY_COMPARE(manager->latestColor(), keysColour);
        const QStringList keys = palette();
        enter(1, SideFactoryColour);
        const QStringList side = palette();
        QCOMPARE(side.mid(0, 4), (QStringList {"0", "128", "255", SideFactoryColour}));

        enter(0, keysColour);
        QCOMPARE(palette(), keys);
        enter(1, SideFactoryColour);
        QCOMPARE(palette(), side);
        noQmlWarnings(log);
    }

    // Two profiles of one name, the second at another brightness: the page
    // shows the brightness of the profile switched to.
    void namesakeProfileShowsItsOwnLighting()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid);
        seedBreathing(keyboard);
        keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(1) + Lighting::CurrentMode,
                                      QByteArray::fromHex("65145000"));
        for (int profile : {0, 1})
            keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(profile) + ProfileNameOffset,
                                          QByteArray("Office").leftJustified(16, '\0'));
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QVERIFY(opened.manager);
        KBLightingManager* manager = opened.manager;
        ConfigureManager* configurations = view->deviceListManager()->configureManager();
        QTRY_VERIFY_WITH_TIMEOUT(configurations->findConfigIndexById(1) >= 0, ScanTimeoutMs);
        QTRY_COMPARE(manager->brightness(), 60);

        const auto switchTo = [configurations](int id) {
            return configurations->setDeviceDefaultConfig(configurations->findConfigIndexById(id));
        };
        QVERIFY(switchTo(1));
        QTRY_COMPARE(configurations->currentConfigId(), 1);
        QCOMPARE(configurations->curConfigName(), QStringLiteral("Office"));
        QTRY_COMPARE(manager->brightness(), 80);
        QVERIFY(switchTo(0));
        QTRY_COMPARE(manager->brightness(), 60);
        noQmlWarnings(log);
    }

    // The program's own switch from "Second" to "Office" on a page already
    // loaded, the keyboard holding the page's read of "Office": from the
    // moment the window names "Office", the page shows none of "Second"'s
    // values, and then "Office"'s own.
    void programSwitchShowsNoValuesUnderTheNewName()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid, QStringLiteral("Morvi HE87"));
        LightingPage opened;
        ConfigureManager* configurations = openOnOfficeAndSecond(view, keyboard, &opened);
        QVERIFY(configurations);
        const auto switchTo = [configurations](int id) {
            return configurations->setDeviceDefaultConfig(configurations->findConfigIndexById(id));
        };
        const auto colourShown = [this] {
            QQuickItem* text = shown(QStringLiteral("currentColourText"));
            return text ? text->property("text").toString() : QString();
        };
        QVERIFY(switchTo(1));
        QTRY_COMPARE(configurations->curConfigName(), QStringLiteral("Second"));
        QTRY_COMPARE_WITH_TIMEOUT(colourShown(), QStringLiteral("#FFFFFF"), ScanTimeoutMs);
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(requestsAnswered(*opened.page->currentDevice()));

        // The read of "Office"'s modes waits; the switch before it goes.
        const quint32 office = firstBreathing();
        keyboard.holdFromReadOf(office);
        const auto release = qScopeGuard([&keyboard] { keyboard.device->holdRequests(false); });
        QStringList underOffice;
        const auto look = [&] {
            if (configurations->curConfigName() == QLatin1String("Office") && !colourShown().isEmpty())
                underOffice << colourShown();
        };
        QVERIFY(switchTo(0));
        QVERIFY(QTest::qWaitFor(
            [&] {
                look();
                return keyboard.device->requestsWaiting() > 0;
            },
            ScanTimeoutMs));
        QTRY_COMPARE(configurations->curConfigName(), QStringLiteral("Office"));
        look();
        keyboard.device->holdRequests(false);
        QVERIFY(QTest::qWaitFor(
            [&] {
                look();
                return colourShown() == QLatin1String("#0A80FF");
            },
            ScanTimeoutMs));
        underOffice.removeDuplicates();
        QCOMPARE(underOffice.join(QStringLiteral(", ")), QStringLiteral("#0A80FF"));
        noQmlWarnings(log);
    }

    // The program's switch to "Second": while its lighting is read, the
    // keyboard's place says so; a read of it that fails keeps "Office"'s
    // values hidden, under the failure's word, the engine at rest.
    void aProfilesLightingIsToldBeingReadAndAFailedReadKeepsItHidden_data()
    {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("read") << false;
        QTest::newRow("the read fails") << true;
    }

    void aProfilesLightingIsToldBeingReadAndAFailedReadKeepsItHidden()
    {
        QFETCH(bool, readFails);
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid, QStringLiteral("Morvi HE87"));
        LightingPage opened;
        ConfigureManager* configurations = openOnOfficeAndSecond(view, keyboard, &opened);
        QVERIFY(configurations);
        QTRY_VERIFY(opened.manager->showsValues() && opened.manager->loaded());
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(shown(QStringLiteral("keyboardArea")));
        ToastLog toasts(view->promptManager());

        SimFirmware& firmware = keyboard.firmware;
        const quint32 second = SimFirmware::keyboardProfilePage(1) + Lighting::TrendModes + 8;
        const auto covers = [second](quint32 address, int count) {
            return address <= second && second < address + quint32(count);
        };
        keyboard.device->holdRequestsFrom([&firmware, covers](const QByteArray& request) {
            const std::optional<SimFirmware::MemoryRequest> memory = firmware.memoryRequestOf(request);
            return memory && !memory->write && covers(memory->address, memory->count);
        });
        const auto release = qScopeGuard([&keyboard, &firmware] {
            firmware.checkMemoryRequests({});
            keyboard.device->holdRequests(false);
        });
        QVERIFY(configurations->setDeviceDefaultConfig(configurations->findConfigIndexById(1)));
        QTRY_VERIFY_WITH_TIMEOUT(keyboard.device->requestsWaiting() > 0, ScanTimeoutMs);
        QTRY_COMPARE(configurations->curConfigName(), QStringLiteral("Second"));
        QVERIFY(!shown(QStringLiteral("keyboardArea")));
        if (!readFails) {
            QQuickItem* note = shown(QStringLiteral("hiddenValuesNote"));
            QVERIFY(note);
            QCOMPARE(note->property("text").toString(), QStringLiteral("Reading this profile's lighting"));
            keyboard.device->holdRequests(false);
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("keyboardArea")), ScanTimeoutMs);
            QVERIFY(!shown(QStringLiteral("hiddenValuesNote")));
            noQmlWarnings(log);
            return;
        }

        firmware.checkMemoryRequests([covers](const SimFirmware::MemoryRequest& request) {
            return request.write || !covers(request.address, request.count);
        });
        keyboard.device->holdRequests(false);
        QTRY_VERIFY_WITH_TIMEOUT(!toasts.isEmpty(), ScanTimeoutMs);
        QTRY_VERIFY(opened.manager->loaded());
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(!opened.manager->showsValues());
        QVERIFY(!shown(QStringLiteral("keyboardArea")));
        QQuickItem* note = shown(QStringLiteral("hiddenValuesNote"));
        QVERIFY(note);
        const QString word = note->property("text").toString();
        QVERIFY2(toasts.shown().last().endsWith(QStringLiteral(": ") + word), qPrintable(word));
        noQmlWarnings(log);
    }

    // The keyboard's own button switches to a profile the configurations
    // page does not list: the page shows that profile's lighting, and a red
    // typed then is written with the rest of that profile's record, into it.
    void profileSwitchedToOnTheKeyboardShowsItsOwnLighting()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid);
        LightingPage opened;
        const quint32 breathing = openOnTwoProfiles(view, keyboard, &opened);
        QVERIFY(opened.manager);
        KBLightingManager* manager = opened.manager;
        ConfigureManager* configurations = view->deviceListManager()->configureManager();
        QTRY_VERIFY_WITH_TIMEOUT(configurations->findConfigIndexById(0) >= 0, ScanTimeoutMs);
        QCOMPARE(configurations->findConfigIndexById(1), -1);
        QTRY_COMPARE(manager->latestColor(), BreathingColour.name().toUpper());

        keyboard.pressProfileButton(1);
        QTRY_COMPARE_WITH_TIMEOUT(manager->brightness(), 80, ScanTimeoutMs);
        QTRY_COMPARE(manager->latestColor(), QStringLiteral("#FFFFFF"));
        QCOMPARE(configurations->currentConfigId(), 1);
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(requestsAnswered(*opened.page->currentDevice()));

        typeRed(view, '5');
        QTRY_COMPARE(keyboard.firmware.memory(breathing, 8), QByteArray::fromHex("504b0100 05ffff00"));
        QCOMPARE(keyboard.firmware.memory(firstBreathing(), 8), QByteArray::fromHex("3c460100 0a80ff00"));
        noQmlWarnings(log);
    }

    // Red 5 typed, and before Return the keyboard's own button moves it to
    // profile 1: the red stays in its field over the reload, green and blue
    // show profile 1's. Return writes it there with profile 1's other
    // values; Escape shows profile 1's red and writes nothing.
    void redTypedOverAProfileSwitch_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("red");
        QTest::addColumn<QByteArray>("written");
        QTest::addRow("Return") << int(Qt::Key_Return) << "5" << QByteArray::fromHex("504b0100 05ffff00");
        QTest::addRow("Escape") << int(Qt::Key_Escape) << "255" << QByteArray::fromHex("504b0100 ffffff00");
    }

    void redTypedOverAProfileSwitch()
    {
        QFETCH(int, key);
        QFETCH(QString, red);
        QFETCH(QByteArray, written);
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid);
        LightingPage opened;
        const quint32 breathing = openOnTwoProfiles(view, keyboard, &opened);
        QPointer<BaseDevice> device;
        settleOnBreathing(opened, &device);
        QVERIFY(device);
        typeRed(view, '5', false);

        keyboard.pressProfileButton(1);
        QTRY_COMPARE_WITH_TIMEOUT(opened.manager->brightness(), 80, ScanTimeoutMs);
        QTRY_COMPARE(opened.manager->latestColor(), QStringLiteral("#FFFFFF"));
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(requestsAnswered(*device));
        const auto channels = [this] {
            QStringList texts;
            for (const char* channel : {"channelR", "channelG", "channelB"})
                texts << shown(QLatin1String(channel))->property("text").toString();
            return texts;
        };
        QCOMPARE(channels(), (QStringList {"5", "255", "255"}));

        QTest::keyClick(view, Qt::Key(key));
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.firmware.memory(breathing, 8).toHex(' '), written.toHex(' '), ScanTimeoutMs);
        QTRY_COMPARE(channels(), (QStringList {red, "255", "255"}));
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(keyboard.firmware.memory(breathing, 8).toHex(' '), written.toHex(' '));
        QCOMPARE(keyboard.firmware.memory(firstBreathing(), 8).toHex(' '),
                 QByteArray::fromHex("3c460100 0a80ff00").toHex(' '));
        noQmlWarnings(log);
    }

    // The same red typed while the page still shows the profile the
    // keyboard left: it waits for nothing, is written into the profile
    // switched to with that profile's other values, and the page ends on
    // them.
    void redTypedBeforeThePageReadsTheProfileSwitchedTo_data()
    {
        QTest::addColumn<int>("afterMs");
        for (int ms : {0, 100, 300, 600})
            QTest::addRow("%d ms after the switch", ms) << ms;
    }

    void redTypedBeforeThePageReadsTheProfileSwitchedTo()
    {
        QFETCH(int, afterMs);
        TwoProfiles two;
        settleOnTwoProfiles(&two);
        QVERIFY(two.device);
        SimFirmware& firmware = two.keyboard->firmware;

        switchThenTypeRed(two.view, *two.keyboard, *two.device, afterMs);
        QTRY_COMPARE_WITH_TIMEOUT(firmware.memory(two.breathing, 8), QByteArray::fromHex("504b0100 05ffff00"),
                                  ScanTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(two.opened.manager->latestColor().toUpper(), QStringLiteral("#05FFFF"),
                                  ScanTimeoutMs);
        QCOMPARE(two.opened.manager->brightness(), 80);
        QTRY_VERIFY(!two.opened.page->dataHandler()->busy());
        QVERIFY(requestsAnswered(*two.device));
        QCOMPARE(firmware.memory(two.breathing, 8), QByteArray::fromHex("504b0100 05ffff00"));
        QCOMPARE(firmware.memory(firstBreathing(), 8), QByteArray::fromHex("3c460100 0a80ff00"));
        noQmlWarnings(two.log);
    }

    // Red 5 typed as the keyboard's button moves it to profile 1 (written
    // there), the button back to profile 0 before the page followed, then
    // red 7: profile 0's own record takes the 7, profile 1 keeps its 5, and
    // the page ends on profile 0's values under its name.
    void aSwitchAndBackLeavesEachProfileItsOwnRecord_data()
    {
        QTest::addColumn<int>("redAfterMs");
        QTest::addColumn<int>("backAfterMs");
        QTest::addColumn<bool>("sevenAfterTheReread");
        QTest::addRow("5 at once, 7 at once after the switch back") << 0 << -1 << false;
        QTest::addRow("5 at once, 7 once the page read profile 0") << 0 << -1 << true;
        QTest::addRow("5 after 15 ms, back after 30 ms") << 15 << 30 << true;
    }

    void aSwitchAndBackLeavesEachProfileItsOwnRecord()
    {
        QFETCH(int, redAfterMs);
        QFETCH(int, backAfterMs);
        QFETCH(bool, sevenAfterTheReread);
        TwoProfiles two;
        settleOnTwoProfiles(&two);
        QVERIFY(two.device);
        WiredKeyboard& keyboard = *two.keyboard;
        BaseDevice& device = *two.device;
        KBLightingManager* manager = two.opened.manager;
        ReadDataHandler* engine = two.opened.page->dataHandler();
        ConfigureManager* configurations = two.view->deviceListManager()->configureManager();

        switchThenTypeRed(two.view, keyboard, device, redAfterMs);
        if (backAfterMs < 0)
            QTRY_COMPARE(keyboard.firmware.memory(two.breathing, 8), QByteArray::fromHex("504b0100 05ffff00"));
        else
            QTest::qWait(backAfterMs);
        keyboard.pressProfileButton(0);
        QTRY_COMPARE(device.getCurConfigRecord(), 0);
        if (sevenAfterTheReread) {
            QTRY_COMPARE_WITH_TIMEOUT(manager->brightness(), 60, ScanTimeoutMs);
            QTRY_VERIFY(!engine->busy());
            QVERIFY(requestsAnswered(device));
        }
        typeRed(two.view, '7');
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.firmware.memory(firstBreathing(), 8).toHex(' '),
                                  QByteArray::fromHex("3c460100 0780ff00").toHex(' '), ScanTimeoutMs);
        QTRY_VERIFY(!engine->busy());
        QVERIFY(requestsAnswered(device));
        // Red 5 landed in whichever profile the keyboard was in as it was
        // written, with that profile's other values; nothing else moved.
        const QByteArray second = keyboard.firmware.memory(two.breathing, 8).toHex(' ');
        QVERIFY2(second == QByteArray::fromHex("504b0100 05ffff00").toHex(' ')
                     || second == QByteArray::fromHex("504b0100 ffffff00").toHex(' '),
                 second.constData());
        QCOMPARE(keyboard.firmware.memory(firstBreathing(), 8).toHex(' '),
                 QByteArray::fromHex("3c460100 0780ff00").toHex(' '));
        QTRY_COMPARE(configurations->currentConfigId(), 0);
        QTRY_COMPARE(manager->latestColor().toUpper(), QStringLiteral("#0780FF"));
        QCOMPARE(manager->brightness(), 60);
        noQmlWarnings(two.log);
    }

    // The indicator light's decorative effect, its red typed while the page
    // still shows the profile the keyboard left: written into the profile
    // switched to, with that profile's brightness, speed and other colours.
    // Once the reload the switch brings has put the page on its first tab,
    // the keyboard holding its answers, no field is offered while the page
    // holds only profile 0's values, and nothing is written.
    void indicatorRedTypedBeforeThePageReadsTheProfileSwitchedTo_data()
    {
        QTest::addColumn<int>("afterMs");
        for (int ms : {0, 100, 300})
            QTest::addRow("%d ms after the switch", ms) << ms;
        QTest::addRow("as the reload begins") << AsTheReloadBegins;
        QTest::addRow("typed before, left as the reload hides it") << LeftAsTheReloadHidesIt;
    }

    void indicatorRedTypedBeforeThePageReadsTheProfileSwitchedTo()
    {
        QFETCH(int, afterMs);
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid, QStringLiteral("K680diy 75"));
        const quint32 first = SimFirmware::keyboardProfilePage(0) + Lighting::AtmosphereLight;
        const quint32 second = SimFirmware::keyboardProfilePage(1) + Lighting::AtmosphereLight;
        keyboard.firmware.writeMemory(first, QByteArray::fromHex("3c460100 0a80ff00"));
        keyboard.firmware.writeMemory(second, QByteArray::fromHex("504b0100 ffffff00"));
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QPointer<BaseDevice> device;
        settleOnBreathing(opened, &device, 2, QStringLiteral("RgbIndicator"));
        QVERIFY(device);
        QVERIFY(shown(QStringLiteral("indicatorLightPanel")));

        if (afterMs == LeftAsTheReloadHidesIt) {
            typeRed(view, '5', false);
            keyboard.pressProfileButton(1);
            QTRY_COMPARE(device->getCurConfigRecord(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(opened.manager->moduleName(), QStringLiteral("UnderShaft"), ScanTimeoutMs);
        } else if (afterMs == AsTheReloadBegins) {
            keyboard.pressProfileButton(1);
            QTRY_COMPARE(device->getCurConfigRecord(), 1);
            keyboard.device->holdRequests(true);
            QTRY_COMPARE_WITH_TIMEOUT(opened.manager->moduleName(), QStringLiteral("UnderShaft"), ScanTimeoutMs);
            QCOMPARE(opened.manager->type(), int(KBLightingManager::Indicator));
            // The fields would show profile 0's indicator under profile
            // 1's name: none is offered until the reload's values are in.
            QVERIFY(!shown(QStringLiteral("channelR")));
            QVERIFY(!shown(QStringLiteral("indicatorLightPanel")));
            keyboard.device->holdRequests(false);
            QTRY_VERIFY_WITH_TIMEOUT(opened.manager->showsValues(), ScanTimeoutMs);
            QTRY_VERIFY(!opened.page->dataHandler()->busy());
            QVERIFY(requestsAnswered(*device));
            QCOMPARE(keyboard.firmware.memory(second, 8).toHex(' '),
                     QByteArray::fromHex("504b0100 ffffff00").toHex(' '));
            QCOMPARE(keyboard.firmware.memory(first, 8).toHex(' '),
                     QByteArray::fromHex("3c460100 0a80ff00").toHex(' '));
            noQmlWarnings(log);
            return;
        } else {
            switchThenTypeRed(view, keyboard, *device, afterMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.firmware.memory(second, 8).toHex(' '),
                                  QByteArray::fromHex("504b0100 05ffff00").toHex(' '), ScanTimeoutMs);
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(keyboard.firmware.memory(second, 8).toHex(' '), QByteArray::fromHex("504b0100 05ffff00").toHex(' '));
        QCOMPARE(keyboard.firmware.memory(first, 8).toHex(' '), QByteArray::fromHex("3c460100 0a80ff00").toHex(' '));
        noQmlWarnings(log);
    }

    // The keyboard's own button moves it to profile 1 and, before the page
    // follows, a red is typed on the atmosphere light and the charge light
    // picked before the write answers: the write, completed in profile 1,
    // leaves the panel on the charge light, as profile 1 holds it.
    void indicatorPickedWhileAWriteIsOnItsWayStaysShown()
    {
        LogCapture log;
        ConfigureTiming slowFollow;
        slowFollow.followDeviceMs = 60000;
        ConfigureTiming::setForTest(slowFollow);
        const auto timing = qScopeGuard([] { ConfigureTiming::setForTest({}); });
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid, QStringLiteral("K680diy 75"));
        const quint32 atmosphere = SimFirmware::keyboardProfilePage(1) + Lighting::AtmosphereLight;
        keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(0) + Lighting::AtmosphereLight,
                                      QByteArray::fromHex("3c460100 0a80ff00"));
        keyboard.firmware.writeMemory(atmosphere, QByteArray::fromHex("504b0100 ffffff00"));
        keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(1) + Lighting::ChargeLight,
                                      QByteArray::fromHex("28460100 11223300"));
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QPointer<BaseDevice> device;
        settleOnBreathing(opened, &device, 2, QStringLiteral("RgbIndicator"));
        QVERIFY(device);
        KBLightingManager* manager = opened.manager;
        QCOMPARE(manager->atmosphereLight(), 1);

        keyboard.pressProfileButton(1);
        QTRY_COMPARE(device->getCurConfigRecord(), 1);
        keyboard.device->holdRequests(true);
        typeRed(view, '5');
        manager->initChargeDynamicLightMode();
        keyboard.device->holdRequests(false);
        QTRY_COMPARE_WITH_TIMEOUT(keyboard.firmware.memory(atmosphere, 8).toHex(' '),
                                  QByteArray::fromHex("504b0100 05ffff00").toHex(' '), ScanTimeoutMs);
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(requestsAnswered(*device));
        QTRY_COMPARE(manager->latestColor().toUpper(), QStringLiteral("#112233"));
        QCOMPARE(manager->chargeLight(), 1);
        QCOMPARE(manager->atmosphereLight(), 0);
        QCOMPARE(manager->moduleName(), QStringLiteral("RgbIndicator"));
        noQmlWarnings(log);
    }

    // "Charging status" picked and red typed at once, while the charge
    // light's read waits on the keyboard: the fields still show the
    // atmosphere light's values, so the red is given back with a word;
    // neither light is written, and the panel ends on the charge light.
    void indicatorTypedBeforeThePickedLightIsReadIsGivenBack()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid, QStringLiteral("K680diy 75"));
        const quint32 atmosphere = SimFirmware::keyboardProfilePage(0) + Lighting::AtmosphereLight;
        const quint32 charge = SimFirmware::keyboardProfilePage(0) + Lighting::ChargeLight;
        const QByteArray atmosphereHeld = QByteArray::fromHex("3c460100 0a80ff00");
        const QByteArray chargeHeld = QByteArray::fromHex("28460100 11223300");
        keyboard.firmware.writeMemory(atmosphere, atmosphereHeld);
        keyboard.firmware.writeMemory(charge, chargeHeld);
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QPointer<BaseDevice> device;
        settleOnBreathing(opened, &device, 2, QStringLiteral("RgbIndicator"));
        QVERIFY(device);
        KBLightingManager* manager = opened.manager;
        ToastLog toasts(view->promptManager());

        keyboard.device->holdRequests(true);
        click(shown(QStringLiteral("indicator_charge")));
        QTRY_VERIFY(keyboard.device->requestsWaiting() > 0);
        typeRed(view, '5');
        keyboard.device->holdRequests(false);
        QTRY_COMPARE(manager->latestColor().toUpper(), QStringLiteral("#112233"));
        QTRY_VERIFY(!opened.page->dataHandler()->busy());
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(keyboard.firmware.memory(atmosphere, 8).toHex(' '), atmosphereHeld.toHex(' '));
        QCOMPARE(keyboard.firmware.memory(charge, 8).toHex(' '), chargeHeld.toHex(' '));
        QCOMPARE(manager->chargeLight(), 1);
        QCOMPARE(manager->atmosphereLight(), 0);
        QCOMPARE(toasts.shown(),
                 QStringList {"normal: The indicator light picked is still being read; the change was not written."});
        QCOMPARE(shown(QStringLiteral("channelR"))->property("text").toString(), QStringLiteral("17"));
        noQmlWarnings(log);
    }

    // The one-unit keys' labels that do not fit at the full size all take
    // one smaller size, so "Delete" and "End" beside it shrink alike, and
    // "PgUp" and "PgDn", one above the other, alike; none that takes it is
    // drawn smaller still.
    void keyLabelsShrinkToOneSize_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<float>("scale");
        for (const char* model : {"Korrin K104", "Morvi HE75", "Morvi HE87"}) {
            QTest::addRow("%s, 100 %%", model) << QString::fromLatin1(model) << 1.0f;
            QTest::addRow("%s, 80 %%", model) << QString::fromLatin1(model) << 0.8f;
        }
    }

    void keyLabelsShrinkToOneSize()
    {
        QFETCH(QString, model);
        QFETCH(float, scale);
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        // The user's own scale: the window is not fitted to the screen.
        view->setUserScale(scale);
        view->setIsUserControlScale(true);
        WiredKeyboard keyboard(hid, model);
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QVERIFY(opened.service);
        QVERIFY(keysMade(*opened.service));
        QTRY_VERIFY(opened.manager->loaded());
        QSet<int> smaller;
        QStringList sizes;
        QMap<QString, int> drawn;
        bool endFull = false;
        for (const QPointer<QQuickItem>& key : opened.service->deviceKeyItemList()) {
            auto* label = key ? key->findChild<QQuickItem*>(QStringLiteral("centerText")) : nullptr;
            if (!label || !label->isVisible() || label->property("text").toString().isEmpty())
                continue;
            const int size = label->property("fontInfo").value<QVariantMap>().value("pixelSize").toInt();
            const int full = qRound(12 * key->property("scaleFactor").toReal());
            sizes << QStringLiteral("%1 %2").arg(label->property("text").toString()).arg(size);
            drawn.insert(label->property("text").toString(), size);
            if (size < full)
                smaller.insert(size);
            else if (label->property("text").toString() == QLatin1String("End"))
                endFull = true;
        }
        // The labels that fit keep the full size.
        QVERIFY2(endFull, qPrintable(sizes.join(", ")));
        QVERIFY2(smaller.size() <= 1, qPrintable(sizes.join(", ")));
        if (drawn.contains(QStringLiteral("PgUp")))
            QVERIFY2(drawn.value(QStringLiteral("PgUp")) == drawn.value(QStringLiteral("PgDn")),
                     qPrintable(sizes.join(", ")));
        noQmlWarnings(log);
    }

    // A colour picked on the key-lighting tab stays its palette's colour
    // over a visit to the side-light tab, which shares the palette.
    void keyPaletteKeepsThePickedColourOverTheSideTab()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid, QStringLiteral("Morvi HE87"));
        // A slot past the keyboard's own modes.
        holdCustomMode(keyboard, 5, Qt::white);
        keyboard.plugIn();
        LightingPage opened;
        openLightingPage(view, &opened);
        QVERIFY(opened.manager);
        DeviceManager* devicePage = opened.page;
        KBLightingManager* manager = opened.manager;
        QTRY_COMPARE(manager->latestColor(), QStringLiteral("#FFFFFF"));
        QTRY_VERIFY(shown(QStringLiteral("colourPanel")));
        // Picked as the palette's preset does.
        manager->setLatestColor(QStringLiteral("#FFF500"));

        click(shown(QStringLiteral("lightingTab1")));
        QTRY_COMPARE(manager->latestColor(), SideFactoryColour);
        click(shown(QStringLiteral("lightingTab0")));
        QTRY_COMPARE(manager->moduleName(), QStringLiteral("UnderShaft"));
        QTRY_COMPARE(manager->latestColor(), QStringLiteral("#FFF500"));
        // Once the tab's reads are all answered, none can take it back.
        QTRY_VERIFY(!devicePage->dataHandler()->busy());
        QVERIFY(requestsAnswered(*devicePage->currentDevice()));
        QCOMPARE(manager->latestColor(), QStringLiteral("#FFF500"));
        QCOMPARE(shown(QStringLiteral("currentColourText"))->property("text").toString(), QStringLiteral("#FFF500"));
        noQmlWarnings(log);
    }

    // A key chosen once the page shows the mode's colours, while a load for
    // the configuration shown runs (the configurations page announcing the
    // one the page opened on, the keyboard holding the page's requests
    // meanwhile), stays chosen: the paint, once the load has ended, lands
    // on it.
    void aKeyChosenBeforeTheLoadEndsTakesThePaint()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        WiredKeyboard keyboard(hid);
        constexpr int Slot = 5;
        holdCustomMode(keyboard, Slot, QColor(20, 40, 60));
        HeldKeys opened;
        openOnHeldMode(view, keyboard, Slot, QColor(20, 40, 60), ScanTimeoutMs, &opened);
        QVERIFY(opened.manager);
        ReadDataHandler* engine = opened.page->dataHandler();
        QTRY_VERIFY(!engine->busy());
        const QPointer<BaseDevice> device = opened.page->currentDevice();
        QVERIFY(device && requestsAnswered(*device));
        QQuickItem* key = keyItemNamed(*opened.service, QStringLiteral("Q"));
        QVERIFY(key);

        keyboard.device->holdRequests(true);
        emit view->deviceListManager()->configureManager()->currentConfigurationChanged();
        sweep(opened.service, key);
        keyboard.device->holdRequests(false);
        QTRY_VERIFY_WITH_TIMEOUT(opened.manager->loaded(), ScanTimeoutMs);
        QTRY_VERIFY(!engine->busy());
        QVERIFY(requestsAnswered(*device));
        ToastLog toasts(view->promptManager());
        const QColor red(255, 0, 0);
        opened.manager->setLatestColor(red.name().toUpper());
        opened.manager->setLightingMatrix();
        QCOMPARE(key->property("keyLightingColor").value<QColor>(), red);
        QTRY_COMPARE(Lighting::keyColour(keyboard.firmware, Slot, key->property("layoutKey").toInt()), red);
        QVERIFY2(toasts.isEmpty(), qPrintable(toasts.shown().join('\n')));
        noQmlWarnings(log);
    }
};

TAVIX_TEST_MAIN(TestKBLightingPage)
#include "tst_kblightingpage.moc"
