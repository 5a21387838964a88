#include "CheckingBuild.h"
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
#include "settings/ConfigureManager.h"
#include "settings/ConfigureTiming.h"
#include "shell/ViewHandler.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QScopeGuard>

#include <functional>
#include <memory>

namespace {

constexpr int TimeoutMs = 5000 * kCheckingBuildSlowdown;
constexpr int TravelModule = 5;
// Where a keyboard profile's trigger table lies in its first page.
constexpr quint32 TriggerTableOffset = 0x100;
// Where a keyboard profile's name lies in its settings page.
constexpr quint32 ProfileNameOffset = 0xF0;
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

// One page that shows the values of the configuration its device is in.
struct PageCase
{
    QString model;
    bool mouse = false;
    // The module entered from the device page's bar; -1: the one the page
    // opens on.
    int module = -1;
    QString pageName;
};

enum PageId { LightingPage, TravelPage, DpiPage };

const PageCase Pages[] = {
    {QStringLiteral("Korrin K104"), false, -1, QStringLiteral("kbLightingPage")},
    {QStringLiteral("Morvi HE87"), false, TravelModule, QStringLiteral("kbTravelDistancePage")},
    {QStringLiteral("Oskel X1"), true, -1, QStringLiteral("msDpiPage")},
};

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

    LocalAdvertisements ads;
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};
    std::unique_ptr<SimModel> device;
    PageId pageId = LightingPage;
    int slotOfA = -1;

    QQuickItem* shown(const QString& name) const { return harness.shown(name); }
    DeviceManager* page() const { return harness.view()->deviceListManager()->deviceManager(); }
    ConfigureManager* configurations() const { return harness.view()->deviceListManager()->configureManager(); }
    BaseDevice* deviceObject() const { return page()->currentDevice(); }

    // --- Per page: what it shows, what the device holds, a change ---------

    QString shownValues() const
    {
        switch (pageId) {
        case LightingPage: {
            auto* lighting = page()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
            return QStringLiteral("%1 %2").arg(lighting->brightness()).arg(lighting->latestColor().toUpper());
        }
        case TravelPage: {
            QQuickItem* a = keyA();
            return a ? a->property("traveltext").toString() : QString();
        }
        case DpiPage:
            return dpiLevelsShown().join(',');
        }
        return {};
    }

    QString heldValues(int configuration) const
    {
        switch (pageId) {
        case LightingPage: {
            const QByteArray breathing = device->firmware.memory(breathingIn(configuration), 8);
            return QStringLiteral("%1 #%2").arg(quint8(breathing.at(0))).arg(QString(breathing.mid(4, 3).toHex().toUpper()));
        }
        case TravelPage: {
            const QByteArray bytes = device->firmware.memory(travelOfAIn(configuration), 8);
            const QVariantMap record =
                TriggerRecord::decode(reinterpret_cast<const unsigned char*>(bytes.constData())).toMap();
            return QString::number(record.value(QStringLiteral("TTravel")).toInt() / 100.0, 'f', 2);
        }
        case DpiPage: {
            const QByteArray record = device->firmware.memory(dpiRecordIn(configuration), 15);
            QStringList levels;
            for (int level = 0; level <= quint8(record.at(14)); ++level)
                levels << QString::number(quint8(record.at(2 * level)) | quint8(record.at(2 * level + 1)) << 8);
            return levels.join(',');
        }
        }
        return {};
    }

    void makeChange()
    {
        switch (pageId) {
        case LightingPage:
            typeInto(QStringLiteral("channelR"), QStringLiteral("7"));
            break;
        case TravelPage: {
            QQuickItem* slider = shown(QStringLiteral("travelSlider"));
            QVERIFY(slider);
            harness.clickAt(slider, QPointF(slider->width() * 0.3,
                                            slider->height() / 2 + slider->property("topPadding").toReal() / 2));
            break;
        }
        case DpiPage:
            harness.click(dpiCell(0));
            break;
        }
    }

    // Both configurations named (so both have a tile) and holding values of
    // their own, the first one current.
    void seed()
    {
        for (int configuration : {0, 1})
            device->firmware.writeMemory(nameIn(configuration),
                                         QByteArray(configuration == 0 ? "Office" : "Second").leftJustified(16, '\0'));
        switch (pageId) {
        case LightingPage:
            for (int profile : {0, 1})
                device->firmware.writeMemory(SimFirmware::keyboardProfilePage(profile) + Lighting::CurrentMode,
                                             QByteArray::fromHex("65325000"));
            device->firmware.writeMemory(breathingIn(0), QByteArray::fromHex("3c460100 0a80ff00"));
            device->firmware.writeMemory(breathingIn(1), QByteArray::fromHex("504b0100 ffffff00"));
            break;
        case TravelPage: {
            // Travel 1.50 mm in the second profile; the first keeps 2.00.
            QByteArray second = device->firmware.memory(travelOfAIn(0), 8);
            second[0] = char(150);
            device->firmware.writeMemory(travelOfAIn(1), second);
            break;
        }
        case DpiPage: {
            auto& mouse = static_cast<SimNordic54Mouse&>(*device);
            const QByteArray levels = SimMouse::dpiRecord({500, 1200, 2000, 4000}, 1);
            mouse.firmware.writeMemory(dpiRecordIn(1), levels);
            mouse.firmware.writeMemory(mouse.area(1) + SimNordic54Mouse::YDpiRecord, levels.left(16));
            break;
        }
        }
    }

    void pressConfigurationButton(int configuration)
    {
        if (pageId == DpiPage)
            static_cast<SimNordic54Mouse&>(*device).pressConfigurationButton(configuration);
        else
            device->pressProfileButton(configuration);
    }

    // --- Where the values lie ---------------------------------------------

    quint32 nameIn(int configuration) const
    {
        if (pageId == DpiPage)
            return static_cast<SimNordic54Mouse&>(*device).area(configuration) + SimNordic54Mouse::ConfigName;
        return SimFirmware::keyboardProfilePage(configuration) + ProfileNameOffset;
    }
    static quint32 breathingIn(int profile)
    {
        return SimFirmware::keyboardProfilePage(profile) + Lighting::TrendModes + 1 * 8;
    }
    quint32 travelOfAIn(int profile) const
    {
        return SimFirmware::keyboardProfilePage(profile) + TriggerTableOffset + 8 * quint32(slotOfA);
    }
    quint32 dpiRecordIn(int configuration) const
    {
        return static_cast<SimNordic54Mouse&>(*device).area(configuration) + SimNordic54Mouse::DpiRecord;
    }

    // --- The window --------------------------------------------------------

    QQuickItem* keyA() const
    {
        auto* service = page()->pageManager<KBServiceManager>(DeviceManager::KBService);
        return service ? keyItemNamed(*service, QStringLiteral("A")) : nullptr;
    }
    QQuickItem* dpiCell(int row) const
    {
        QQuickItem* dpi = shown(QStringLiteral("msDpiPage"));
        return dpi ? MainViewHarness::visualChild(dpi, row == 0 ? QStringLiteral("addLevelCell")
                                                                : QStringLiteral("levelCell%1").arg(row))
                   : nullptr;
    }
    QStringList dpiLevelsShown() const
    {
        QStringList levels;
        for (int row = 1; QQuickItem* cell = dpiCell(row); ++row) {
            QQuickItem* value = MainViewHarness::visualChild(cell, QStringLiteral("levelValue"));
            levels << (value ? value->property("text").toString() : QString());
        }
        return levels;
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
        const PageCase& row = Pages[pageId];
        if (row.mouse)
            device = std::make_unique<SimNordic54Mouse>(hid, row.model, QStringLiteral("wired"), SimModel::DefaultPath,
                                                        SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
        else
            device = std::make_unique<SimModel>(hid, row.model, QStringLiteral("wired"), SimModel::DefaultPath,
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
        const PageCase& row = Pages[pageId];
        if (row.module >= 0)
            QVERIFY(harness.enterModule(row.module));
    }

    void waitForPage()
    {
        QTRY_VERIFY_WITH_TIMEOUT(shown(Pages[pageId].pageName), TimeoutMs);
        if (pageId != DpiPage) {
            auto* service = page()->pageManager<KBServiceManager>(DeviceManager::KBService);
            QVERIFY(service && keysMade(*service));
        }
    }

    void settled()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!page()->dataHandler()->busy(), TimeoutMs);
        QVERIFY(deviceObject() && requestsAnswered(*deviceObject()));
    }

    // The page open on configuration 0, its values shown, what it asked
    // answered; key A chosen on the travel page.
    void openSettled()
    {
        enterPage();
        waitForPage();
        QTRY_COMPARE_WITH_TIMEOUT(shownValues(), heldValues(0), TimeoutMs);
        if (pageId == TravelPage) {
            harness.click(keyA());
            QTRY_VERIFY(keyA()->property("selected").toBool());
        }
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
            QTRY_VERIFY_WITH_TIMEOUT(shown(Pages[pageId].pageName), TimeoutMs);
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
        harness.reset();
        if (device)
            device->device->unplug();
        device.reset();
    }

    void pageEndsWhereTheWindowSays_data()
    {
        QTest::addColumn<int>("pageRow");
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("moment");
        const struct {
            PageId id;
            const char* name;
        } pages[] = {{LightingPage, "lighting"}, {TravelPage, "travel"}, {DpiPage, "DPI"}};
        const struct {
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
        for (const auto& page : pages) {
            for (const auto& event : events)
                QTest::addRow("%s: %s", page.name, event.name) << int(page.id) << int(event.event) << event.moment;
        }
    }

    void pageEndsWhereTheWindowSays()
    {
        QFETCH(int, pageRow);
        QFETCH(int, event);
        QFETCH(int, moment);
        LogCapture log;
        pageId = PageId(pageRow);
        if (pageId == TravelPage)
            slotOfA = layoutKeyOf(QStringLiteral("A"));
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
    static int layoutKeyOf(const QString& keywords);
};

int TestPagesShowWhereTheDeviceIs::layoutKeyOf(const QString& keywords)
{
    for (const KeyButtonConfigInfo& key : KeyBoardDataHandler::loadKeyBoardConfig(Pages[TravelPage].model).keys) {
        if (key.keywords == keywords)
            return key.key;
    }
    return -1;
}

TAVIX_TEST_MAIN(TestPagesShowWhereTheDeviceIs)
#include "tst_pagesshowwherethedeviceis.moc"
