#include "CheckingBuild.h"
#include "DevicePageWindow.h"
#include "KeyItems.h"
#include "KeyboardLightingMemory.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "RequestsAnswered.h"
#include "SimHidBackend.h"
#include "SimMouse.h"
#include "SimNordic54Mouse.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyboard/KBTravelDistanceManager.h"
#include "keyboard/TriggerRecord.h"
#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "mouse/MSRemapManager.h"
#include "settings/ConfigureManager.h"
#include "settings/ConfigureTiming.h"
#include "shell/ViewHandler.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

constexpr int TimeoutMs = 5000 * kCheckingBuildSlowdown;
// Where a keyboard profile's trigger table lies in its first page.
constexpr quint32 TriggerTableOffset = 0x100;
// Where a keyboard profile's name lies in its settings page, and the word
// with its sleep time (byte 0) and performance mode (byte 1, 0 Fire,
// 1 Hyper Core, 2 Standard; byte 2 the automatic Hyper Core).
constexpr quint32 ProfileNameOffset = 0xF0;
constexpr quint32 SleepAndPerformanceOffset = 0x30;
// The side lights' mode with a colour of its own.
constexpr int SideBreathing = 1;
// Offsets inside a configuration area of the nRF54 mouse: its key records,
// 4 bytes a button, the motion sync and the sleep time.
constexpr quint32 KeyRecordsOffset = 0;
constexpr int MouseButtons = 7;
constexpr quint32 MotionSyncOffset = SimNordic54Mouse::ReturnRate + 5;
constexpr quint32 SleepTimeOffset = SimNordic54Mouse::PressDelay + 2;
// The report rate codes by their index on the 125 Hz to 8000 Hz scale.
const QByteArray RateCodes = QByteArray::fromHex("08040201848281");
using Lighting = KeyboardLightingMemory;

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
};

// When the tile is clicked, placed by what the program does where a
// delay would not hold at every load.
enum Moment : int {
    AsThePageIsMade = -1,
    AsItsReadBegins = -2,
    AsItsReadIsAnswered = -3,
};

enum class Kind { Keyboard, Mouse };

} // namespace

// Every page that shows a configuration's values, opened on a simulated
// device holding other values in its two configurations: however the
// configuration moves under it (the program's switch as the page opens, the
// device's own switch and back with a change between, the program's switch
// back before the window followed the device), the page ends showing what
// the device holds in the configuration the window names, and a change
// lands whole in one configuration.
class TestPagesShowWhereTheDeviceIs : public QObject
{
    Q_OBJECT

    // One page that shows the values of the configuration its device is in:
    // how it is reached, and what the test does on it.
    struct PageCase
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
        void (TestPagesShowWhereTheDeviceIs::*seed)();
        // What the page shows, and what the firmware memory holds in a
        // configuration, in one format.
        QString (TestPagesShowWhereTheDeviceIs::*shown)() const;
        QString (TestPagesShowWhereTheDeviceIs::*held)(int configuration) const;
        // An edit as a user makes it, and what is chosen on the page first
        // (none: nullptr).
        void (TestPagesShowWhereTheDeviceIs::*change)();
        void (TestPagesShowWhereTheDeviceIs::*choose)() = nullptr;
    };
    static const PageCase Pages[];

    LocalAdvertisements ads;
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};
    std::unique_ptr<SimModel> device;
    const PageCase* current = nullptr;
    std::unique_ptr<QSignalSpy> told;
    int slotOfA = -1;

    QQuickItem* shown(const QString& name) const { return harness.shown(name); }
    DeviceManager* page() const { return harness.view()->deviceListManager()->deviceManager(); }
    ConfigureManager* configurations() const { return harness.view()->deviceListManager()->configureManager(); }
    BaseDevice* deviceObject() const { return page()->currentDevice(); }
    SimNordic54Mouse& mouse() const { return static_cast<SimNordic54Mouse&>(*device); }
    bool onMouse() const { return current->kind == Kind::Mouse; }

    QString shownValues() const { return (this->*current->shown)(); }
    QString heldValues(int configuration) const { return (this->*current->held)(configuration); }
    void makeChange() { (this->*current->change)(); }

    // --- The keyboard lighting page: the breathing mode's brightness and
    // colour -------------------------------------------------------------

    void seedLighting()
    {
        for (int profile : {0, 1})
            device->firmware.writeMemory(SimFirmware::keyboardProfilePage(profile) + Lighting::CurrentMode,
                                         QByteArray::fromHex("65325000"));
        seedLights(breathingIn(0) - SimFirmware::keyboardProfilePage(0));
    }
    QString lightingShown() const
    {
        auto* lighting = page()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
        return QStringLiteral("%1 %2").arg(lighting->brightness()).arg(lighting->latestColor().toUpper());
    }
    QString lightingHeld(int profile) const { return lightHeldAt(breathingIn(profile)); }
    // A light's record: its brightness, then its colour from byte 4.
    QString lightHeldAt(quint32 record) const
    {
        const QByteArray light = device->firmware.memory(record, 8);
        return QStringLiteral("%1 #%2").arg(quint8(light.at(0))).arg(QString(light.mid(4, 3).toHex().toUpper()));
    }
    // The same light in both profiles, other values in each.
    void seedLights(quint32 offset)
    {
        device->firmware.writeMemory(SimFirmware::keyboardProfilePage(0) + offset,
                                     QByteArray::fromHex("3c460100 0a80ff00"));
        device->firmware.writeMemory(SimFirmware::keyboardProfilePage(1) + offset,
                                     QByteArray::fromHex("504b0100 ffffff00"));
    }
    void changeLighting() { typeInto(QStringLiteral("channelR"), QStringLiteral("7")); }
    static quint32 breathingIn(int profile)
    {
        return SimFirmware::keyboardProfilePage(profile) + Lighting::TrendModes + 1 * 8;
    }

    // --- The lighting page's side-light tab: breathing, its brightness and
    // colour, and its indicator tab: the atmosphere light's -------------

    void seedSideLights()
    {
        for (int profile : {0, 1})
            device->firmware.writeMemory(SimFirmware::keyboardProfilePage(profile) + Lighting::OtherLights,
                                         QByteArray::fromHex("00000101"));
        seedLights(Lighting::SideLights + SideBreathing * 8);
    }
    QString sideLightHeld(int profile) const
    {
        const quint32 page = SimFirmware::keyboardProfilePage(profile);
        const int mode = quint8(device->firmware.memory(page + Lighting::OtherLights + 2, 1).at(0));
        return lightHeldAt(page + Lighting::SideLights + quint32(mode) * 8);
    }
    void seedIndicator() { seedLights(Lighting::AtmosphereLight); }
    QString indicatorHeld(int profile) const
    {
        return lightHeldAt(SimFirmware::keyboardProfilePage(profile) + Lighting::AtmosphereLight);
    }

    // --- The keyboard travel page: key A's travel ------------------------

    void seedTravel()
    {
        slotOfA = layoutKeyOf(current->model, QStringLiteral("A"));
        // Travel 1.50 mm in the second profile; the first keeps 2.00.
        QByteArray second = device->firmware.memory(travelOfAIn(0), 8);
        second[0] = char(150);
        device->firmware.writeMemory(travelOfAIn(1), second);
    }
    QString travelShown() const
    {
        QQuickItem* a = keyA();
        return a ? a->property("traveltext").toString() : QString();
    }
    QString travelHeld(int profile) const
    {
        const QByteArray bytes = device->firmware.memory(travelOfAIn(profile), 8);
        const QVariantMap record =
            TriggerRecord::decode(reinterpret_cast<const unsigned char*>(bytes.constData())).toMap();
        return QString::number(record.value(QStringLiteral("TTravel")).toInt() / 100.0, 'f', 2);
    }
    void changeTravel()
    {
        QQuickItem* slider = shown(QStringLiteral("travelSlider"));
        QVERIFY(slider);
        harness.clickAt(
            slider, QPointF(slider->width() * 0.3, slider->height() / 2 + slider->property("topPadding").toReal() / 2));
    }
    void chooseKeyA()
    {
        harness.click(keyA());
        QTRY_VERIFY(keyA()->property("selected").toBool());
    }
    quint32 travelOfAIn(int profile) const
    {
        return SimFirmware::keyboardProfilePage(profile) + TriggerTableOffset + 8 * quint32(slotOfA);
    }
    QQuickItem* keyA() const
    {
        auto* service = page()->pageManager<KBServiceManager>(DeviceManager::KBService);
        return service ? keyItemNamed(*service, QStringLiteral("A")) : nullptr;
    }

    // --- The keyboard remap page: key A's function in the default layer --

    void seedKeys()
    {
        slotOfA = layoutKeyOf(current->model, QStringLiteral("A"));
        // "B" on key A in the first profile, "C" in the second.
        device->firmware.writeMemory(keyRecordOfAIn(0), QByteArray::fromHex("01010005"));
        device->firmware.writeMemory(keyRecordOfAIn(1), QByteArray::fromHex("01010006"));
    }
    QString keysShown() const
    {
        QQuickItem* a = keyA();
        return a ? a->property("centerText").toString() : QString();
    }
    QString keysHeld(int profile) const
    {
        // The characters of these records: a key's usage code from 4 ("A").
        const QByteArray record = device->firmware.memory(keyRecordOfAIn(profile), 4);
        if (!record.startsWith(QByteArray::fromHex("010100")))
            return QString(record.toHex());
        return QString(QChar('A' + quint8(record.at(3)) - 4));
    }
    // "D" of the Basic characters written to key A.
    void changeKeys()
    {
        QQuickItem* content = shown(QStringLiteral("characterContent"));
        QVERIFY(content);
        QQuickItem* d = nullptr;
        for (QQuickItem* child : content->childItems()) {
            if (child->property("keywords").toString() == QLatin1String("D"))
                d = child;
        }
        QVERIFY(d);
        harness.click(d);
    }
    quint32 keyRecordOfAIn(int profile) const
    {
        return SimFirmware::keyboardKeyTable(profile, 0) + 16 * quint32(slotOfA);
    }

    // --- The keyboard performance and settings pages: the mode and the
    // sleep time ----------------------------------------------------------

    void seedPerformanceWord()
    {
        // Fire and 20 min in the first profile, Standard and 45 min in the
        // second; the automatic Hyper Core off in both.
        device->firmware.writeMemory(performanceWordIn(0), QByteArray::fromHex("14000000"));
        device->firmware.writeMemory(performanceWordIn(1), QByteArray::fromHex("2d020000"));
    }
    QString kbPerformanceShown() const
    {
        for (int card = 1; card <= 3; ++card) {
            QQuickItem* item = shown(QStringLiteral("performanceCard%1").arg(card));
            if (item && item->property("selected").toBool())
                return QString::number(card);
        }
        return {};
    }
    QString kbPerformanceHeld(int profile) const
    {
        // The page's cards by the keyboard's codes.
        static const QMap<int, int> cards {{0, 2}, {1, 1}, {2, 3}};
        return QString::number(cards.value(quint8(device->firmware.memory(performanceWordIn(profile), 2).at(1)), -1));
    }
    void changeKbPerformance() { harness.click(shown(QStringLiteral("performanceCard1"))); }
    QString kbSleepHeld(int profile) const { return minutes(device->firmware.memory(performanceWordIn(profile), 1)); }
    static quint32 performanceWordIn(int profile)
    {
        return SimFirmware::keyboardProfilePage(profile) + SleepAndPerformanceOffset;
    }

    // Shared by the settings pages of both kinds.
    QString sleepShown() const
    {
        QQuickItem* value = shown(QStringLiteral("sleepTimeValue"));
        return value ? value->property("text").toString() : QString();
    }
    void changeSleep()
    {
        QQuickItem* slider = shown(QStringLiteral("sleepTimeSlider"));
        QVERIFY(slider);
        DevicePageWindow::bringIntoView(slider);
        harness.clickAt(slider, QPointF(slider->width() * 0.75, slider->height() / 2));
    }
    static QString minutes(const QByteArray& byte) { return QStringLiteral("%1min").arg(quint8(byte.at(0))); }

    // --- The mouse DPI page: the levels ----------------------------------

    void seedDpi()
    {
        const QByteArray levels = SimMouse::dpiRecord({500, 1200, 2000, 4000}, 1);
        mouse().firmware.writeMemory(mouse().area(1) + SimNordic54Mouse::DpiRecord, levels);
        mouse().firmware.writeMemory(mouse().area(1) + SimNordic54Mouse::YDpiRecord, levels.left(16));
    }
    QString dpiShown() const
    {
        QStringList levels;
        for (int row = 1; QQuickItem* cell = dpiCell(row); ++row) {
            QQuickItem* value = MainViewHarness::visualChild(cell, QStringLiteral("levelValue"));
            levels << (value ? value->property("text").toString() : QString());
        }
        return levels.join(',');
    }
    QString dpiHeld(int configuration) const
    {
        const QByteArray record = heldIn(configuration, SimNordic54Mouse::DpiRecord, 15);
        QStringList levels;
        for (int level = 0; level <= quint8(record.at(14)); ++level)
            levels << QString::number(quint8(record.at(2 * level)) | quint8(record.at(2 * level + 1)) << 8);
        return levels.join(',');
    }
    void changeDpi() { harness.click(dpiCell(0)); }
    QQuickItem* dpiCell(int row) const
    {
        QQuickItem* dpi = shown(QStringLiteral("msDpiPage"));
        return dpi ? MainViewHarness::visualChild(
                   dpi, row == 0 ? QStringLiteral("addLevelCell") : QStringLiteral("levelCell%1").arg(row))
                   : nullptr;
    }

    // --- The mouse performance page: the report rate ---------------------

    void seedRate()
    {
        mouse().firmware.writeMemory(mouse().area(1) + SimNordic54Mouse::ReturnRate, QByteArray(1, 0x02));
    }
    QString rateShown() const
    {
        for (int index = 0; index < RateCodes.size(); ++index) {
            QQuickItem* option = shown(QStringLiteral("pollingRateOption%1").arg(index));
            if (option && option->property("selected").toBool())
                return QString::number(index);
        }
        return {};
    }
    QString rateHeld(int configuration) const
    {
        return QString::number(RateCodes.indexOf(heldIn(configuration, SimNordic54Mouse::ReturnRate, 1)));
    }
    void changeRate() { harness.click(shown(QStringLiteral("pollingRateOption5"))); }

    // --- The mouse parameter page: the motion sync and the press delay ---

    void seedParameters()
    {
        for (int configuration : {0, 1}) {
            const quint32 area = mouse().area(configuration);
            mouse().firmware.writeMemory(area + MotionSyncOffset, QByteArray(1, char(configuration == 0)));
            mouse().firmware.writeMemory(area + SimNordic54Mouse::PressDelay,
                                         QByteArray(1, configuration == 0 ? 5 : 9));
        }
    }
    QString parametersShown() const
    {
        QQuickItem* sync = shown(QStringLiteral("motionSyncSwitch"));
        QQuickItem* delay = shown(QStringLiteral("debounceSliderValue"));
        if (!sync || !delay)
            return {};
        return QStringLiteral("sync %1, press %2")
            .arg(int(sync->property("on").toBool()))
            .arg(delay->property("text").toString());
    }
    QString parametersHeld(int configuration) const
    {
        return QStringLiteral("sync %1, press %2ms")
            .arg(int(heldIn(configuration, MotionSyncOffset, 1).at(0)))
            .arg(int(heldIn(configuration, SimNordic54Mouse::PressDelay, 1).at(0)));
    }
    void changeParameters()
    {
        QQuickItem* mark = shown(QStringLiteral("debounceMark16"));
        QVERIFY(mark);
        DevicePageWindow::bringIntoView(mark);
        harness.click(mark);
    }

    // --- The mouse settings page: the sleep time -------------------------

    void seedMouseSleep()
    {
        for (int configuration : {0, 1})
            mouse().firmware.writeMemory(mouse().area(configuration) + SleepTimeOffset,
                                         QByteArray(1, configuration == 0 ? 20 : 45));
    }
    QString mouseSleepHeld(int configuration) const { return minutes(heldIn(configuration, SleepTimeOffset, 1)); }

    // --- The mouse remap page: the buttons' functions --------------------

    void seedButtons()
    {
        // Left, right, middle, forward on both side buttons and the wheel;
        // the second configuration has back on the back button.
        const QByteArray records =
            QByteArray::fromHex("03000100 03000200 03000400 03001000 03001000 0BFF00FF 0BFF01FF");
        for (int configuration : {0, 1}) {
            QByteArray own = records;
            if (configuration == 1)
                own.replace(3 * 4, 4, QByteArray::fromHex("03000800"));
            mouse().firmware.writeMemory(mouse().area(configuration) + KeyRecordsOffset, own);
        }
    }
    QString buttonsShown() const
    {
        QStringList labels;
        for (int button = 0; button < MouseButtons; ++button) {
            QQuickItem* item = shown(QStringLiteral("keyButton%1").arg(button));
            QQuickItem* label = item ? MainViewHarness::visualChild(item, QStringLiteral("keyLabel")) : nullptr;
            labels << (label ? label->property("text").toString() : QString());
        }
        return labels.join(',');
    }
    QString buttonsHeld(int configuration) const
    {
        // The labels the page gives these records.
        static const QHash<QByteArray, QString> labels {
            {"03000100", QStringLiteral("Left")},        {"03000200", QStringLiteral("Right")},
            {"03000400", QStringLiteral("Middle")},      {"03000800", QStringLiteral("Back")},
            {"03001000", QStringLiteral("Forward")},     {"0bff00ff", QStringLiteral("Roller forward")},
            {"0bff01ff", QStringLiteral("Roller back")},
        };
        const QByteArray records = heldIn(configuration, KeyRecordsOffset, 4 * MouseButtons);
        QStringList held;
        for (int button = 0; button < MouseButtons; ++button) {
            const QByteArray record = records.mid(4 * button, 4).toHex();
            held << labels.value(record, QString(record));
        }
        return held.join(',');
    }
    // The back button given the middle button's function.
    void changeButtons()
    {
        harness.click(shown(QStringLiteral("keyButton3")));
        auto* remap = page()->pageManager<MSRemapManager>(DeviceManager::MSRemap);
        QVERIFY(remap);
        QQuickItem* middle = nullptr;
        for (QQuickItem* item : remap->charControls()) {
            if (item && item->property("alias").toString() == QLatin1String("Middle"))
                middle = item;
        }
        QVERIFY(middle);
        harness.click(middle);
    }

    QByteArray heldIn(int configuration, quint32 offset, int count) const
    {
        return mouse().firmware.memory(mouse().area(configuration) + offset, count);
    }

    // --- Any page ----------------------------------------------------------

    // Both configurations named (so both have a tile) and holding values of
    // their own, the first one current.
    void seed()
    {
        for (int configuration : {0, 1})
            device->firmware.writeMemory(nameIn(configuration),
                                         QByteArray(configuration == 0 ? "Office" : "Second").leftJustified(16, '\0'));
        (this->*current->seed)();
    }

    void pressConfigurationButton(int configuration)
    {
        if (onMouse())
            mouse().pressConfigurationButton(configuration);
        else
            device->pressProfileButton(configuration);
    }

    quint32 nameIn(int configuration) const
    {
        if (onMouse())
            return mouse().area(configuration) + SimNordic54Mouse::ConfigName;
        return SimFirmware::keyboardProfilePage(configuration) + ProfileNameOffset;
    }

    // text typed into a value field and committed, as a user types it: the
    // keys go in one go.
    void typeInto(const QString& field, const QString& text)
    {
        QQuickItem* item = shown(field);
        QVERIFY(item);
        harness.click(item);
        QTRY_VERIFY(item->hasActiveFocus());
        const auto key = [this](int code, const QString& typed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, code, modifiers, typed);
                QCoreApplication::sendEvent(harness.view(), &event);
            }
        };
        key(Qt::Key_A, QString(), Qt::ControlModifier);
        key(Qt::Key_Backspace, QString());
        for (const QChar digit : text)
            key(Qt::Key_0 + digit.digitValue(), QString(digit));
        key(Qt::Key_Return, QString());
    }

    // The device plugged in, listed and open, both configurations named.
    void plugIn()
    {
        ViewHandler* view = harness.start();
        QVERIFY(view && harness.loadFrame());
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        if (onMouse())
            device =
                std::make_unique<SimNordic54Mouse>(hid, current->model, QStringLiteral("wired"), SimModel::DefaultPath,
                                                   SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
        else
            device = std::make_unique<SimModel>(hid, current->model, QStringLiteral("wired"), SimModel::DefaultPath,
                                                SimModel::AtHand);
        seed();
        // At a real device's pace, where reads take the time a user acts in.
        device->useRealTimings();
        device->plugIn();
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, TimeoutMs);
        DeviceInfo* listed = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(listed->getDeviceDataInfo().isOpen, TimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(configurations()->findConfigIndexById(1) >= 0, TimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("enterDevice")), TimeoutMs);
    }

    // Enters the device's page as a user does; returns at once after the
    // click that makes the page, or after its module's entry.
    void enterPage()
    {
        harness.click(shown(QStringLiteral("enterDevice")));
        if (current->module >= 0)
            QVERIFY(harness.enterModule(current->module));
        if (current->tab > 0)
            enterTab();
    }

    // The page's tab entered, as again once a reload put the page back on
    // its first tab.
    void enterTab()
    {
        // A page loaded once its keys are made chooses its first tab.
        waitForKeys();
        QQuickItem* tab = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(tab = shown(QStringLiteral("lightingTab%1").arg(current->tab)), TimeoutMs);
        if (!tab->property("current").toBool())
            harness.click(tab);
        QTRY_VERIFY(tab->property("current").toBool());
    }

    void waitForPage()
    {
        QTRY_VERIFY_WITH_TIMEOUT(shown(current->pageName), TimeoutMs);
        waitForKeys();
        if (current->tab > 0)
            enterTab();
    }

    void waitForKeys()
    {
        if (current->keys) {
            auto* service = page()->pageManager<KBServiceManager>(DeviceManager::KBService);
            QVERIFY(service && keysMade(*service));
        }
    }

    // The configuration is about to move: from now on the window tells
    // where the device is.
    void moving()
    {
        told = std::make_unique<QSignalSpy>(configurations(), &ConfigureManager::currentConfigurationChanged);
    }

    void settled()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!page()->dataHandler()->busy(), TimeoutMs);
        QVERIFY(deviceObject() && requestsAnswered(*deviceObject()));
    }

    // The page open on configuration 0, its values shown, what it asked
    // answered, and what a change needs chosen first.
    void openSettled()
    {
        enterPage();
        waitForPage();
        QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(0), TimeoutMs);
        if (current->choose)
            (this->*current->choose)();
        settled();
    }

    void tileClickedAt(int moment)
    {
        if (moment == AsItsReadBegins)
            device->device->holdRequests(true);
        const auto release = qScopeGuard([this] { device->device->holdRequests(false); });
        enterPage();
        switch (moment) {
        case AsThePageIsMade:
            QTRY_VERIFY_WITH_TIMEOUT(shown(current->pageName), TimeoutMs);
            break;
        case AsItsReadBegins:
            QTRY_VERIFY_WITH_TIMEOUT(device->device->requestsWaiting() > 0, TimeoutMs);
            break;
        case AsItsReadIsAnswered:
            waitForPage();
            QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(0), TimeoutMs);
            break;
        default:
            QTest::qWait(moment);
        }
        moving();
        QVERIFY(configurations()->setCurSelectedConfig(1));
    }

private slots:
    void init()
    {
        // The window follows the device's own switch only after a while
        // the rows need to act in.
        ConfigureTiming timing;
        timing.followDeviceMs = 2000;
        ConfigureTiming::setForTest(timing);
    }

    void cleanup()
    {
        ConfigureTiming::setForTest({});
        told.reset();
        harness.reset();
        if (device)
            device->device->unplug();
        device.reset();
    }

    void pageEndsWhereTheWindowSays_data();

    void pageEndsWhereTheWindowSays()
    {
        QFETCH(int, pageRow);
        QFETCH(int, event);
        QFETCH(int, moment);
        LogCapture log;
        current = &Pages[pageRow];
        plugIn();
        const QString before[] = {heldValues(0), heldValues(1)};
        QVERIFY(before[0] != before[1]);

        int named = 1;
        switch (Event(event)) {
        case TileClicked:
            tileClickedAt(moment);
            break;
        case OwnSwitchAndBack:
            openSettled();
            moving();
            pressConfigurationButton(1);
            QTRY_COMPARE(deviceObject()->getCurConfigRecord(), 1);
            QTest::qWait(moment);
            makeChange();
            QTest::qWait(30);
            pressConfigurationButton(0);
            QTRY_COMPARE(deviceObject()->getCurConfigRecord(), 0);
            named = 0;
            break;
        case ProgramBackInTheFollow:
            openSettled();
            moving();
            pressConfigurationButton(1);
            QTRY_COMPARE(deviceObject()->getCurConfigRecord(), 1);
            makeChange();
            QTRY_VERIFY_WITH_TIMEOUT(heldValues(1) != before[1], TimeoutMs);
            QCOMPARE(configurations()->currentConfigId(), 0);
            QVERIFY(configurations()->setCurSelectedConfig(0));
            named = 0;
            break;
        }

        QTRY_COMPARE_WITH_TIMEOUT(configurations()->currentConfigId(), named, TimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(deviceObject()->getCurConfigRecord(), named, TimeoutMs);
        // The pages reload as the window tells where the device ended.
        QTRY_VERIFY_WITH_TIMEOUT(!told->isEmpty(), TimeoutMs);
        waitForPage();
        settled();
        QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(named), TimeoutMs);
        // It stays so with nothing left to answer.
        settled();
        QCOMPARE(configurations()->currentConfigId(), named);
        QCOMPARE(shownValues(), heldValues(named));
        // Just looking writes nothing; a change lands in one configuration.
        const int moved = int(heldValues(0) != before[0]) + int(heldValues(1) != before[1]);
        QVERIFY2(moved == (event == TileClicked ? 0 : 1),
                 qPrintable(QStringLiteral("%1 | %2").arg(heldValues(0), heldValues(1))));
        harness.reset();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

private:
    static int layoutKeyOf(const QString& model, const QString& keywords);
};

using Test = TestPagesShowWhereTheDeviceIs;
const Test::PageCase Test::Pages[] = {
    {"lighting", QStringLiteral("Korrin K104"), Kind::Keyboard, -1, 0, QStringLiteral("kbLightingPage"), true,
     &Test::seedLighting, &Test::lightingShown, &Test::lightingHeld, &Test::changeLighting},
    {"travel", QStringLiteral("Morvi HE87"), Kind::Keyboard, 5, 0, QStringLiteral("kbTravelDistancePage"), true,
     &Test::seedTravel, &Test::travelShown, &Test::travelHeld, &Test::changeTravel, &Test::chooseKeyA},
    {"DPI", QStringLiteral("Oskel X1"), Kind::Mouse, -1, 0, QStringLiteral("msDpiPage"), false, &Test::seedDpi,
     &Test::dpiShown, &Test::dpiHeld, &Test::changeDpi},
    {"mouse performance", QStringLiteral("Oskel X1"), Kind::Mouse, 22, 0, QStringLiteral("msPerformancePage"), false,
     &Test::seedRate, &Test::rateShown, &Test::rateHeld, &Test::changeRate},
    {"mouse parameters", QStringLiteral("Oskel X1"), Kind::Mouse, 23, 0, QStringLiteral("msParameterPage"), false,
     &Test::seedParameters, &Test::parametersShown, &Test::parametersHeld, &Test::changeParameters},
    {"mouse settings", QStringLiteral("Oskel X1"), Kind::Mouse, 24, 0, QStringLiteral("msSettingPage"), false,
     &Test::seedMouseSleep, &Test::sleepShown, &Test::mouseSleepHeld, &Test::changeSleep},
    {"mouse remap", QStringLiteral("Oskel X1"), Kind::Mouse, 21, 0, QStringLiteral("msRemapPage"), false,
     &Test::seedButtons, &Test::buttonsShown, &Test::buttonsHeld, &Test::changeButtons},
    {"keyboard performance", QStringLiteral("Korrin K104"), Kind::Keyboard, 1, 0, QStringLiteral("kbPerformancePage"),
     false, &Test::seedPerformanceWord, &Test::kbPerformanceShown, &Test::kbPerformanceHeld,
     &Test::changeKbPerformance},
    {"keyboard settings", QStringLiteral("Korrin K104"), Kind::Keyboard, 4, 0, QStringLiteral("kbSettingPage"), false,
     &Test::seedPerformanceWord, &Test::sleepShown, &Test::kbSleepHeld, &Test::changeSleep},
    {"keyboard remap", QStringLiteral("Korrin K104"), Kind::Keyboard, 2, 0, QStringLiteral("kbRemapPage"), true,
     &Test::seedKeys, &Test::keysShown, &Test::keysHeld, &Test::changeKeys, &Test::chooseKeyA},
    {"side lights", QStringLiteral("K680diy 75"), Kind::Keyboard, -1, 1, QStringLiteral("kbLightingPage"), true,
     &Test::seedSideLights, &Test::lightingShown, &Test::sideLightHeld, &Test::changeLighting},
    {"indicator", QStringLiteral("K680diy 75"), Kind::Keyboard, -1, 2, QStringLiteral("kbLightingPage"), true,
     &Test::seedIndicator, &Test::lightingShown, &Test::indicatorHeld, &Test::changeLighting},
};

// Every page met with every move.
void TestPagesShowWhereTheDeviceIs::pageEndsWhereTheWindowSays_data()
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
        {OwnSwitchAndBack, 0, "own switch and back, a change at once"},
        {OwnSwitchAndBack, 15, "own switch and back, a change after 15 ms"},
        {ProgramBackInTheFollow, 0, "the program's switch back in the follow"},
    };
    for (int row = 0; row < int(std::size(Pages)); ++row) {
        for (const auto& event : events)
            QTest::addRow("%s: %s", Pages[row].name, event.name) << row << int(event.event) << event.moment;
    }
}

int TestPagesShowWhereTheDeviceIs::layoutKeyOf(const QString& model, const QString& keywords)
{
    for (const KeyButtonConfigInfo& key : KeyBoardDataHandler::loadKeyBoardConfig(model).keys) {
        if (key.keywords == keywords)
            return key.key;
    }
    return -1;
}

TAVIX_TEST_MAIN(TestPagesShowWhereTheDeviceIs)
#include "tst_pagesshowwherethedeviceis.moc"
