#include "CalibrationRecords.h"
#include "CheckingBuild.h"
#include "DrawnItems.h"
#include "KeyItems.h"
#include "KeyboardFactoryImage.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "PageFit.h"
#include "RequestsAnswered.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "WrappedLines.h"

#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "settings/ConfigureManager.h"
#include "devices/DeviceManager.h"
#include "keyboard/KBTravelDistanceManager.h"
#include "keyboard/TriggerRecord.h"
#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "protocol/CommandId.h"
#include "shell/LanguageHandler.h"
#include "shell/LanguageManager.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>

#include <algorithm>

#include <memory>

namespace {

// Listing, opening and making a page, which a checking build does slower.
constexpr int ScanTimeoutMs = 5000 * kCheckingBuildSlowdown;
constexpr int TravelModule = 5;
// Rows of the Language page.
constexpr int EnglishRow = 1;
constexpr int JapaneseRow = 3;
const QString Model = QStringLiteral("Morvi HE87");
// The first profile's trigger table: one 8-byte record per key slot.
constexpr quint32 TriggerTable = 0x10002100;
// Travel 150, sensitivities 20 and 30, continuous rapid trigger on, dead
// zone 12.
const QByteArray RecordOfA = QByteArray::fromHex("96 50 e0 41 0c aa bb cc");

int layoutKeyOf(const QString& keywords, const QString& model = Model)
{
    for (const KeyButtonConfigInfo& key : KeyBoardDataHandler::loadKeyBoardConfig(model).keys) {
        if (key.keywords == keywords)
            return key.key;
    }
    return -1;
}

quint32 recordAddress(int slot)
{
    return TriggerTable + 8 * quint32(slot);
}

// The first profile's global block: the active setting, then the presets.
constexpr quint32 GlobalBlock = 0x1000208C;

QVariantMap record(int travel, int press, int release)
{
    return {{"TTravel", travel}, {"PSensitivity", press}, {"RSensitivity", release},
            {"CRTSwitch", 1},    {"RTSwitch", 1},         {"DeadZone", 12}};
}

QVariantMap heldRecord(const SimModel& keyboard, int slot)
{
    return TriggerRecord::decode(
               reinterpret_cast<const unsigned char*>(keyboard.firmware.memory(recordAddress(slot), 8).constData()))
        .toMap();
}

bool travelKnown(const KBTravelDistanceManager& manager)
{
    return !manager.unknownFields().contains(QStringLiteral("TTravel"));
}

int memoryWrites(const SimModel& keyboard)
{
    return keyboard.firmware.memoryRequests().filter(QRegularExpression(QStringLiteral("^write"))).size();
}

QByteArray encoded(const QVariantMap& map)
{
    TriggerRecord preset;
    return TriggerRecord::fromMap(map, &preset) ? preset.encode() : QByteArray();
}

} // namespace

// The keyboard travel page in the running program, opened on a simulated
// magnetic-switch keyboard: the keys show the records the keyboard holds,
// and a travel set on the page is the record the keyboard then holds. With
// TAVIX_PAGE_SCREENSHOTS naming a folder, the page is also written there.
class TestKBTravelPage : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};
    int plugged = 0;
    std::unique_ptr<SimModel> m_keyboard;

    // A new analog keyboard at hand, its profiles as the factory left them,
    // to be plugged in; it is unplugged as the test function ends.
    SimModel& keyboardAtHand()
    {
        m_keyboard = std::make_unique<SimModel>(hid, Model, QStringLiteral("wired"),
                                                QStringLiteral("/dev/hidraw-sim%1").arg(++plugged), SimModel::AtHand);
        m_keyboard->firmware.seedKeyboardProfiles(0, {});
        return *m_keyboard;
    }

    QQuickItem* shown(const QString& objectName) const { return harness.shown(objectName); }
    void click(QQuickItem* target) { harness.click(target); }
    void openWindow(const QString& theme)
    {
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        view->themeManager()->setCurrentTheme(theme);
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }

    // A drag along a horizontal track, from one fraction of its width to
    // another, as a user's press, moves and release.
    void drag(QQuickItem* track, qreal from, qreal to)
    {
        MainViewHarness::waitForPlacing(track);
        QWindow* window = track->window();
        const auto at = [track](qreal fraction) {
            return track->mapToScene(QPointF(track->width() * fraction, track->height() / 2)).toPoint();
        };
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(from));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(window, at(from + (to - from) * step / 4));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(to));
    }

    // What the travel card shows of a value: its slider's handle, or the RT
    // switch in neither position.
    bool cardShows(const char* handle) const { return shown(QLatin1String(handle)) != nullptr; }
    bool rtModeMixed() const
    {
        QQuickItem* rtSwitch = shown(QStringLiteral("rtModeSwitch"));
        return rtSwitch && rtSwitch->property("mixed").toBool();
    }

    BaseDevice& device() const
    {
        return *harness.view()->deviceListManager()->deviceHandler()->getDevicesInfoList().at(0)->getDevice();
    }

    // Closing the window lets go of the keyboard, which first leaves the
    // demo mode the page left it in, where its requests run.
    void closeWindow(const SimModel& keyboard)
    {
        harness.reset();
        QCOMPARE(keyboard.firmware.commands().count(CommandId::ExitDemoMode),
                 keyboard.firmware.commands().count(CommandId::EnterDemoMode) > 0 ? 1 : 0);
    }

    // Enters the plugged keyboard's device page and its travel module; null
    // when the page did not show.
    DeviceManager* openTravelPage()
    {
        DeviceListManager* list = harness.view()->deviceListManager();
        if (!QTest::qWaitFor([list] { return list->deviceModel()->rowCount() == 1; }, ScanTimeoutMs))
            return nullptr;
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        if (!QTest::qWaitFor([record] { return record->getDeviceDataInfo().isOpen; }, ScanTimeoutMs))
            return nullptr;
        // The configuration the page stores its edits in.
        bool named = false;
        {
            const GuiExchangeCheck::TestOwnExchanges test;
            named = record->getDevice()->setConfigName(0, QStringLiteral("Office"));
        }
        if (!named
            || !QTest::qWaitFor([this] { return shown(QStringLiteral("enterDevice")) != nullptr; }, ScanTimeoutMs))
            return nullptr;
        click(shown(QStringLiteral("enterDevice")));
        if (!harness.enterModule(TravelModule))
            return nullptr;
        DeviceManager* page = list->deviceManager();
        const bool opened = page->pageIndex() == TravelModule
            && QTest::qWaitFor([this] { return shown(QStringLiteral("kbTravelDistancePage")) != nullptr; },
                               ScanTimeoutMs)
            && !shown(QStringLiteral("emptyTitle"));
        // The keys are made in steps after the page shows.
        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        return opened && service && keysMade(*service) ? page : nullptr;
    }

private slots:
    void cleanup()
    {
        if (m_keyboard)
            m_keyboard->device->unplug();
        m_keyboard.reset();
    }

    // The Japanese notes of the narrow cards break between phrases: no
    // word is split to leave a fragment on a line of its own.
    void japaneseNotesBreakBetweenWords_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("word");
        QTest::newRow("gauge") << QStringLiteral("gaugeNote") << QStringLiteral("ください");
        QTest::newRow("bottom dead zone") << QStringLiteral("deadZoneNote") << QStringLiteral("リセットストローク");
        QTest::newRow("rt mode") << QStringLiteral("rtModeNote") << QStringLiteral("ストローク");
    }

    void japaneseNotesBreakBetweenWords()
    {
        QFETCH(QString, note);
        QFETCH(QString, word);
        LanguageHandler::setTranslationsFolder(TestPaths::bin(QStringLiteral("translations")));
        openWindow(ThemeManager::LightTheme);
        // At the default size, as a user sets it: the offscreen screen would
        // shrink the window to fit.
        harness.view()->setUserScale(1.0f);
        harness.view()->setIsUserControlScale(true);
        LanguageManager* languages = harness.view()->languageManager();
        languages->setOptLanguageIndex(JapaneseRow);
        // Back in English for the next test, also where this one stops early.
        const auto english = qScopeGuard([languages = QPointer<LanguageManager>(languages)] {
            if (languages)
                languages->setOptLanguageIndex(EnglishRow);
        });
        SimModel& keyboard = keyboardAtHand();
        keyboard.plugIn();
        QVERIFY(openTravelPage());
        QQuickItem* text = shown(note);
        QVERIFY(text);
        const QStringList lines = WrappedLines::linesOf(text);
        QCOMPARE(lines.size(), text->property("lineCount").toInt());
        QVERIFY2(lines.join(QString()).contains(word), qPrintable(lines.join('|')));
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&word](const QString& line) { return line.contains(word); }),
                 qPrintable(lines.join('|')));
        languages->setOptLanguageIndex(EnglishRow);
        closeWindow(keyboard);
    }

    // The key-level gauge at rest: its readings clear of its needle, in
    // both themes, at the default size and the smallest scale.
    void gaugeReadingsClearOfTheNeedle_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<float>("scale");
        QTest::newRow("light, default size") << ThemeManager::LightTheme << 1.0f;
        QTest::newRow("dark, smallest scale") << ThemeManager::DarkTheme << 0.8f;
    }

    void gaugeReadingsClearOfTheNeedle()
    {
        QFETCH(QString, theme);
        QFETCH(float, scale);
        openWindow(theme);
        harness.view()->setUserScale(scale);
        harness.view()->setIsUserControlScale(true);
        harness.view()->setScale(scale);
        SimModel& keyboard = keyboardAtHand();
        keyboard.plugIn();
        QVERIFY(openTravelPage());
        QQuickItem* needle = shown(QStringLiteral("keyLevelNeedle"));
        QVERIFY(needle);
        MainViewHarness::waitForPlacing(needle);
        const QStringList crossed =
            PageFit::misfits(DrawnItems(harness.view()), nullptr).filter(QStringLiteral("keyLevelNeedle"));
        QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join('\n')));
        closeWindow(keyboard);
    }

    void pageShowsAndWritesTheKeys_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << ThemeManager::LightTheme;
        QTest::newRow("dark") << ThemeManager::DarkTheme;
    }

    void pageShowsAndWritesTheKeys()
    {
        QFETCH(QString, theme);
        LogCapture log;
        openWindow(theme);
        SimModel& keyboard = keyboardAtHand();
        const int slotOfA = layoutKeyOf(QStringLiteral("A"));
        QVERIFY(slotOfA >= 0);
        keyboard.firmware.writeMemory(recordAddress(slotOfA), RecordOfA);
        keyboard.plugIn();
        DeviceManager* page = openTravelPage();
        QVERIFY(page);
        QVERIFY(shown(QStringLiteral("travelSlider")));
        QVERIFY(shown(QStringLiteral("rtModeSwitch")));
        QVERIFY(!shown(QStringLiteral("presetCard")));
        QVERIFY(shown(QStringLiteral("keySelectionButtons")));

        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        auto* manager = page->pageManager<KBTravelDistanceManager>(DeviceManager::KBTravelDistance);
        QVERIFY(service && manager);
        QQuickItem* a = keyItemNamed(*service, QStringLiteral("A"));
        QVERIFY(a && a->isVisible());
        QCOMPARE(a->state(), QStringLiteral("travel"));
        QTRY_COMPARE(a->property("traveltext").toString(), QStringLiteral("1.50"));
        QCOMPARE(a->property("pSensitivitytext").toString(), QStringLiteral("0.20"));
        QCOMPARE(a->property("crtSwitch").toString(), QStringLiteral("1"));
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-") + theme));

        // A click selects the key and shows its record; the slider's middle
        // sets a travel on it.
        click(a);
        QTRY_VERIFY(a->property("selected").toBool());
        QTRY_COMPARE(manager->travel(), 150);
        QVERIFY(manager->conRTriggerSwitch());
        QQuickItem* slider = shown(QStringLiteral("travelSlider"));
        harness.clickAt(
            slider, QPointF(slider->width() * 0.3, slider->height() / 2 + slider->property("topPadding").toReal() / 2));
        QTRY_VERIFY(manager->travel() != 150);
        QVERIFY(requestsAnswered(device()));
        const QVariantMap held =
            TriggerRecord::decode(
                reinterpret_cast<const unsigned char*>(keyboard.firmware.memory(recordAddress(slotOfA), 8).constData()))
                .toMap();
        QCOMPARE(held.value("TTravel").toInt(), manager->travel());
        QCOMPARE(a->property("traveltext").toString(), QString::number(manager->travel() / 100.0, 'f', 2));
        QCOMPARE(held.value("PSensitivity").toInt(), 20);
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-edited-") + theme));

        closeWindow(keyboard);
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // A travel set on a chosen key as the keyboard switches profile on its
    // own: once the page has read the profile switched to, the key is still
    // chosen and the slider shows what it holds.
    void travelSetAsTheKeyboardSwitchesKeepsTheKeyChosen()
    {
        LogCapture log;
        openWindow(ThemeManager::LightTheme);
        SimModel& keyboard = keyboardAtHand();
        keyboard.plugIn();
        DeviceManager* page = openTravelPage();
        QVERIFY(page);
        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        auto* manager = page->pageManager<KBTravelDistanceManager>(DeviceManager::KBTravelDistance);
        ConfigureManager* configurations = harness.view()->deviceListManager()->configureManager();
        QVERIFY(service && manager && configurations);
        QQuickItem* a = keyItemNamed(*service, QStringLiteral("A"));
        QVERIFY(a);
        QTRY_VERIFY(manager->keysRead());
        click(a);
        QTRY_VERIFY(a->property("selected").toBool());
        QTRY_VERIFY(!page->dataHandler()->busy());
        QVERIFY(requestsAnswered(device()));

        QSignalSpy reread(configurations, &ConfigureManager::changeConfigureTip);
        keyboard.pressProfileButton(1);
        QTRY_COMPARE(device().getCurConfigRecord(), 1);
        manager->setTriggerTravel(90);
        QTRY_COMPARE(a->property("traveltext").toString(), QStringLiteral("0.90"));
        QTRY_VERIFY_WITH_TIMEOUT(!reread.isEmpty(), ScanTimeoutMs);
        QTRY_VERIFY(manager->keysRead());
        QTRY_VERIFY(!page->dataHandler()->busy());
        QVERIFY(requestsAnswered(device()));
        QVERIFY(a->property("selected").toBool());
        QCOMPARE(a->property("traveltext").toString(), QStringLiteral("0.90"));
        QCOMPARE(manager->travel(), 90);
        closeWindow(keyboard);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // The travel sliders say what the keys hold: with none chosen the travel
    // every key holds, or no travel where they differ; a travel beyond the
    // initial-trigger range keeps that slider's handle, with the value.
    void slidersShowTheKeys()
    {
        LogCapture log;
        openWindow(ThemeManager::LightTheme);
        SimModel& keyboard = keyboardAtHand();
        keyboard.plugIn();
        DeviceManager* page = openTravelPage();
        QVERIFY(page);
        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        auto* manager = page->pageManager<KBTravelDistanceManager>(DeviceManager::KBTravelDistance);
        QVERIFY(service && manager);
        QQuickItem* a = keyItemNamed(*service, QStringLiteral("A"));
        QVERIFY(a);
        const auto textOf = [this](const char* name) {
            QQuickItem* item = shown(QLatin1String(name));
            return item ? item->property("text").toString() : QString();
        };

        // As the keyboard left the factory every key holds 2 mm, beyond the
        // initial-trigger slider, which shows no handle for it.
        QTRY_COMPARE(a->property("traveltext").toString(), QStringLiteral("2.00"));
        QTRY_VERIFY(travelKnown(*manager));
        QCOMPARE(textOf("travelValue"), QStringLiteral("2 mm"));
        QVERIFY(!shown(QStringLiteral("initialTriggerHandle")));
        QVERIFY(!shown(QStringLiteral("initialTriggerWarning")));
        click(a);
        QTRY_VERIFY(a->property("selected").toBool());
        QVERIFY(!shown(QStringLiteral("initialTriggerHandle")));

        // A set low on the travel slider's fine end, then lower on the
        // initial-trigger slider.
        QQuickItem* travelTrack = shown(QStringLiteral("travelTrack"));
        QVERIFY(travelTrack);
        harness.clickAt(travelTrack, QPointF(10, travelTrack->height() / 2));
        QTRY_VERIFY(manager->travel() <= 30);
        QTRY_COMPARE(textOf("initialTriggerValue"), QString::number(manager->travel() / 100.0, 'f', 2));
        QQuickItem* fine = shown(QStringLiteral("initialTriggerTrack"));
        QVERIFY(fine);
        harness.clickAt(fine, QPointF(fine->width() * 0.28, fine->height() / 2));
        QTRY_VERIFY(manager->travel() < 15);
        QTRY_COMPARE(a->property("traveltext").toString(), QString::number(manager->travel() / 100.0, 'f', 2));
        QCOMPARE(textOf("initialTriggerValue"), a->property("traveltext").toString());
        QVERIFY(shown(QStringLiteral("initialTriggerWarning")));
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-initial")));
        QVERIFY(requestsAnswered(device()));

        // None chosen, the keys differ: no travel, no warning.
        click(a);
        QTRY_VERIFY(!a->property("selected").toBool());
        QTRY_VERIFY(!travelKnown(*manager));
        QVERIFY(!shown(QStringLiteral("travelValue")));
        QVERIFY(!shown(QStringLiteral("initialTriggerHandle")));
        QVERIFY(!shown(QStringLiteral("initialTriggerWarning")));
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-unknown")));

        // Every key chosen: they differ as well, until one travel is set on
        // them all, which every key shows, also once none is chosen.
        click(shown(QStringLiteral("selectionButton0")));
        QTRY_COMPARE(service->getDeviceKeyChosenItem().size(), service->deviceKeyItemList().size());
        QVERIFY(!travelKnown(*manager));
        QVERIFY(!shown(QStringLiteral("travelValue")));
        QQuickItem* travel = shown(QStringLiteral("travelTrack"));
        harness.clickAt(travel, QPointF(travel->width() * 0.5, travel->height() / 2));
        QTRY_VERIFY(travelKnown(*manager));
        QVERIFY(manager->travel() > 30 && manager->travel() != 200);
        QCOMPARE(textOf("travelValue"), QStringLiteral("%1 mm").arg(manager->travel() / 100.0));
        const QString set = QString::number(manager->travel() / 100.0, 'f', 2);
        QTRY_COMPARE(a->property("traveltext").toString(), set);
        QVERIFY(requestsAnswered(device()));
        click(shown(QStringLiteral("selectionButton1")));
        QTRY_VERIFY(!a->property("selected").toBool());
        QVERIFY(travelKnown(*manager));
        QCOMPARE(textOf("travelValue"), QStringLiteral("%1 mm").arg(manager->travel() / 100.0));
        QVERIFY(!shown(QStringLiteral("initialTriggerHandle")));

        closeWindow(keyboard);
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Choosing keys only shows them. A (1.50 mm, continuous rapid trigger,
    // sensitivity 0.20) chosen with S (as the keyboard left the factory:
    // 2.00 mm, RT off, 0.30), then neither, writes nothing; the card shows
    // as mixed what the keys shown differ in, and what they share. A travel
    // dragged on both then writes both, each keeping its own rapid trigger.
    void choosingKeysWritesNothing_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << ThemeManager::LightTheme;
        QTest::newRow("dark") << ThemeManager::DarkTheme;
    }

    void choosingKeysWritesNothing()
    {
        QFETCH(QString, theme);
        LogCapture log;
        openWindow(theme);
        SimModel& keyboard = keyboardAtHand();
        const int slotOfA = layoutKeyOf(QStringLiteral("A"));
        const int slotOfS = layoutKeyOf(QStringLiteral("S"));
        QVERIFY(slotOfA >= 0 && slotOfS >= 0);
        keyboard.firmware.writeMemory(recordAddress(slotOfA), RecordOfA);
        keyboard.plugIn();
        DeviceManager* page = openTravelPage();
        QVERIFY(page);
        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        QVERIFY(service);
        QQuickItem* a = keyItemNamed(*service, QStringLiteral("A"));
        QQuickItem* s = keyItemNamed(*service, QStringLiteral("S"));
        QVERIFY(a && s);
        QTRY_COMPARE(a->property("traveltext").toString(), QStringLiteral("1.50"));
        QCOMPARE(s->property("traveltext").toString(), QStringLiteral("2.00"));
        QVERIFY(requestsAnswered(device()));
        const int writes = memoryWrites(keyboard);
        const QByteArray heldOfS = keyboard.firmware.memory(recordAddress(slotOfS), 8);

        const auto showsMixed = [this] {
            // Only the release sensitivity, 0.30 on both, is shown; the
            // others say that the keys differ.
            return rtModeMixed() && !cardShows("travelValue") && !cardShows("initialTriggerHandle")
                && !cardShows("pressLevelSliderHandle") && cardShows("releaseLevelSliderHandle")
                && !cardShows("deadZoneLevelSliderHandle") && !cardShows("rtSettingsCover")
                && cardShows("travelDiffers") && cardShows("initialTriggerDiffers")
                && cardShows("pressLevelSliderDiffers") && !cardShows("releaseLevelSliderDiffers")
                && cardShows("deadZoneLevelSliderDiffers");
        };
        const auto nothingWritten = [&] {
            return requestsAnswered(device()) && memoryWrites(keyboard) == writes
                && keyboard.firmware.memory(recordAddress(slotOfA), 8) == RecordOfA
                && keyboard.firmware.memory(recordAddress(slotOfS), 8) == heldOfS;
        };
        click(a);
        QTRY_VERIFY(a->property("selected").toBool());
        QTRY_VERIFY(!rtModeMixed() && cardShows("travelValue") && !cardShows("travelDiffers"));
        click(s);
        QTRY_VERIFY(s->property("selected").toBool());
        QTRY_VERIFY(showsMixed());
        QVERIFY(nothingWritten());
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-mixed-") + theme));

        click(a);
        click(s);
        QTRY_VERIFY(!a->property("selected").toBool() && !s->property("selected").toBool());
        QTRY_VERIFY(showsMixed());
        QVERIFY(nothingWritten());

        click(a);
        click(s);
        QTRY_VERIFY(a->property("selected").toBool() && s->property("selected").toBool());
        QTRY_VERIFY(showsMixed());
        drag(shown(QStringLiteral("travelTrack")), 0.3, 0.5);
        QTRY_VERIFY(cardShows("travelValue"));
        QVERIFY(requestsAnswered(device()));
        const QVariantMap heldA = heldRecord(keyboard, slotOfA);
        const QVariantMap heldS = heldRecord(keyboard, slotOfS);
        QVERIFY(heldA.value("TTravel").toInt() != 150);
        QCOMPARE(heldS.value("TTravel"), heldA.value("TTravel"));
        QCOMPARE(a->property("traveltext").toString(), QString::number(heldA.value("TTravel").toInt() / 100.0, 'f', 2));
        QCOMPARE(heldA.value("CRTSwitch").toInt(), 1);
        QCOMPARE(heldS.value("CRTSwitch").toInt(), 0);
        QCOMPARE(heldA.value("PSensitivity").toInt(), 20);
        QCOMPARE(heldS.value("PSensitivity").toInt(), KeyboardFactoryImage::Sensitivity);
        QVERIFY(rtModeMixed());

        closeWindow(keyboard);
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // On a keyboard that streams calibration reports: the panel shows the
    // clicked key's values, a sensitivity set with its buttons is the record
    // the keyboard then holds, and the keys the keyboard reports finished
    // turn green until the calibration is saved.
    void panelsOnACalibratingKeyboard()
    {
        LogCapture log;
        openWindow(ThemeManager::DarkTheme);
        const QString model = QStringLiteral("Morvi HE65");
        SimModel keyboard(hid, model, QStringLiteral("wired"), QStringLiteral("/dev/hidraw-sim%1").arg(++plugged),
                          SimModel::AtHand);
        const auto unplug = qScopeGuard([&keyboard] { keyboard.device->unplug(); });
        keyboard.firmware.seedKeyboardProfiles(0, {});
        const int slotOfA = layoutKeyOf(QStringLiteral("A"), model);
        QVERIFY(slotOfA >= 0);
        keyboard.firmware.writeMemory(recordAddress(slotOfA), RecordOfA);
        keyboard.plugIn();
        DeviceManager* page = openTravelPage();
        QVERIFY(page);
        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        auto* manager = page->pageManager<KBTravelDistanceManager>(DeviceManager::KBTravelDistance);
        QVERIFY(service && manager);
        QQuickItem* a = keyItemNamed(*service, QStringLiteral("A"));
        QVERIFY(a);
        QTRY_COMPARE(a->property("traveltext").toString(), QStringLiteral("1.50"));

        // Travel 150, sensitivities 20 and 30 as levels 15 and 22 of 3.5 mm.
        click(a);
        QTRY_COMPARE(manager->travel(), 150);
        const auto textOf = [this](const char* name) {
            return shown(QLatin1String(name))->property("text").toString();
        };
        QCOMPARE(textOf("travelValue"), QStringLiteral("1.5 mm"));
        QCOMPARE(textOf("pressLevelSliderValue"), QStringLiteral("15 (≈0.21mm)"));
        QCOMPARE(textOf("releaseLevelSliderValue"), QStringLiteral("22 (≈0.30mm)"));
        QVERIFY(!shown(QStringLiteral("rtSettingsCover")));
        click(shown(QStringLiteral("pressLevelSliderPlus")));
        const auto held = [&keyboard, slotOfA] {
            return TriggerRecord::decode(reinterpret_cast<const unsigned char*>(
                                             keyboard.firmware.memory(recordAddress(slotOfA), 8).constData()))
                .toMap();
        };
        QTRY_COMPARE(held().value("PSensitivity").toInt(), 22);
        QCOMPARE(held().value("RSensitivity").toInt(), 30);
        QCOMPARE(textOf("pressLevelSliderValue"), QStringLiteral("16 (≈0.22mm)"));
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-panel")));

        click(shown(QStringLiteral("openCalibrationButton")));
        QTRY_VERIFY(shown(QStringLiteral("calibrationPanel")));
        QVERIFY(!shown(QStringLiteral("travelDistancePanel")));
        QCOMPARE(a->state(), QStringLiteral("calibration"));
        click(shown(QStringLiteral("startSaveButton")));
        QTRY_COMPARE(textOf("startSaveText"), QStringLiteral("Save calibration"));
        keyboard.device->pushInputReport(CalibrationRecords::report(0x0C, CalibrationRecords::finished(slotOfA, 7000)));
        QTRY_COMPARE(a->state(), QStringLiteral("calibration1"));
        QCOMPARE(a->property("backgroundColor").value<QColor>(), QColor("#00D897"));
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-calibration")));

        click(shown(QStringLiteral("startSaveButton")));
        QTRY_COMPARE(a->state(), QStringLiteral("default"));
        QCOMPARE(textOf("startSaveText"), QStringLiteral("Start calibration"));
        QCOMPARE(keyboard.firmware.payloads(CommandId::SaveMaxDeltaCalibration).size(), 1);

        click(shown(QStringLiteral("returnTravelButton")));
        QTRY_VERIFY(shown(QStringLiteral("travelDistancePanel")));
        QCOMPARE(a->state(), QStringLiteral("travel"));

        closeWindow(keyboard);
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // The preset column of the internet-bar edition: a preset chosen holds
    // every key, which then cannot be chosen; "Customize" gives each key its
    // own record again.
    void internetBarPresets()
    {
        LogCapture log;
        openWindow(ThemeManager::LightTheme);
        SimModel& keyboard = keyboardAtHand();
        QByteArray block = QByteArray::fromHex("03000000");
        for (const QVariantMap& preset : {record(100, 10, 30), record(52, 20, 40), record(200, 50, 60)})
            block += encoded(preset);
        keyboard.firmware.writeMemory(GlobalBlock, block);
        keyboard.plugIn();
        DeviceManager* page = openTravelPage();
        QVERIFY(page);
        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        auto* manager = page->pageManager<KBTravelDistanceManager>(DeviceManager::KBTravelDistance);
        QVERIFY(service && manager);
        // The panel follows the edition of the keyboard's profile.
        service->setProductSeries(QStringLiteral("Cybercafe"));
        QTRY_VERIFY(shown(QStringLiteral("presetCard")));
        // Each key shows its own record, as the keyboard left the factory.
        const QString ownTravel = QString::number(KeyboardFactoryImage::Travel / 100.0, 'f', 2);
        QQuickItem* key = service->deviceKeyItemList().first();
        QTRY_COMPARE(key->property("traveltext").toString(), ownTravel);

        click(shown(QStringLiteral("presetButton1")));
        QTRY_COMPARE(key->property("traveltext").toString(), QStringLiteral("0.50"));
        QCOMPARE(keyboard.firmware.memory(GlobalBlock, 1), QByteArray(1, '\x01'));
        QCOMPARE(manager->globalRTConfigID(), 1);
        QVERIFY(shown(QStringLiteral("presetCover")));
        QVERIFY(!shown(QStringLiteral("keySelectionButtons")));
        QStringList buttons;
        for (int preset = 0; preset < 3; ++preset) {
            QQuickItem* button = shown(QStringLiteral("presetButton%1").arg(preset));
            buttons << MainViewHarness::visualChild(button, QStringLiteral("presetLabel"))->property("text").toString();
        }
        QCOMPARE(buttons, (QStringList {"≈0.3mm", "≈0.4mm", "≈0.6mm"}));
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-presets")));

        click(shown(QStringLiteral("presetButton3")));
        QTRY_COMPARE(keyboard.firmware.memory(GlobalBlock, 1), QByteArray(1, '\x03'));
        QTRY_COMPARE(key->property("traveltext").toString(), ownTravel);
        QVERIFY(!shown(QStringLiteral("presetCover")));
        QVERIFY(shown(QStringLiteral("keySelectionButtons")));

        closeWindow(keyboard);
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestKBTravelPage)
#include "tst_kbtravelpage.moc"
