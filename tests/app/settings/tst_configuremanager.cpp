#include "CheckingBuild.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "DeviceTestAccess.h"
#include "FakeDevice.h"
#include "LogCapture.h"
#include "RequestsAnswered.h"
#include "SimDiscovery.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimNordic54Mouse.h"
#include "SimUsbRegistry.h"
#include "ToastLog.h"
#include "core/ModelData.h"
#include "core/NameField.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceInfo.h"
#include "settings/AppBindingFile.h"
#include "settings/ConfigureManager.h"
#include "settings/ConfigureTiming.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"
#include "shell/models/AppModel.h"
#include "shell/models/ConfigureModel.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QScopeGuard>
#include <QSignalSpy>

#include <chrono>
#include <list>
#include <memory>

namespace {

const QString MousePath = QStringLiteral("/dev/hidraw-sim0");
const QString MouseName = QStringLiteral("Astrel A1");
const QString KeyboardPath = QStringLiteral("/dev/hidraw-sim1");
const QString KeyboardName = QStringLiteral("Korrin K87");

QVariantMap configuration(int id, const QString& name)
{
    return {{"ID", id}, {"Name", name}};
}

// Configurations ids, each named "CFG" + id.
QVariantMap listOf(const QList<int>& ids)
{
    QVariantList list;
    for (int id : ids)
        list.append(configuration(id, QStringLiteral("CFG%1").arg(id)));
    return FakeDevice::successList(list);
}

QVariantMap currentOf(int id, int standard)
{
    return FakeDevice::success({{"ConfigID", id}, {"DefaultIID", standard}});
}

QJsonObject binding(const QString& device, int type, int id, const QString& name)
{
    return {{"deviceName", device}, {"deviceType", type}, {"configID", id}, {"configName", name}};
}

QJsonObject readJson(const QString& path)
{
    return QJsonDocument::fromJson(TestAppEnvironment::readFile(path)).object();
}

// A device of the library on the simulated bus whose own button switches
// its configuration, where it keeps the configuration it is in, and the
// name it keeps for each: configurations 1 and 2 named "Second" and "Third".
struct SwitchingDevice
{
    SimModel* sim;
    std::function<void(int)> press;
    std::function<int()> held;
    std::function<QString(int)> name;
};

SwitchingDevice plugSwitching(SimDiscovery& bus, const QString& model)
{
    const QString path = QStringLiteral("/dev/hidraw-sim0");
    SwitchingDevice device;
    std::function<quint32(int)> nameAt;
    if (model == QLatin1String("Oskel X1")) {
        SimNordic54Mouse& mouse = bus.plugFamily<SimNordic54Mouse>(model, "wired", path);
        nameAt = [&mouse](int configuration) { return mouse.area(configuration) + SimNordic54Mouse::ConfigName; };
        device = {&mouse,
                  [&mouse](int configuration) { mouse.pressConfigurationButton(configuration); },
                  [&mouse] { return int(mouse.firmware.memory(SimNordic54Mouse::ConfigWord, 1).at(0)); },
                  {}};
    } else {
        SimModel& keyboard = bus.plug(model, "wired", path);
        constexpr quint32 NameOffset = 0xF0;
        nameAt = [](int profile) { return SimFirmware::keyboardProfilePage(profile) + NameOffset; };
        device = {&keyboard,
                  [&keyboard](int profile) { keyboard.pressProfileButton(profile); },
                  [&keyboard] { return int(keyboard.firmware.memory(SimFirmware::KeyboardProfileSelection, 2).at(1)); },
                  {}};
    }
    SimFirmware& firmware = device.sim->firmware;
    firmware.writeMemory(nameAt(1), NameField::encode("Second"));
    firmware.writeMemory(nameAt(2), NameField::encode("Third"));
    device.name = [&firmware, nameAt](int configuration) {
        return NameField::decode(firmware.memory(nameAt(configuration), NameField::Length));
    };
    return device;
}

// The manager bound to the one device on the bus, showing configuration 0
// with what the device asked answered.
bool bindSwitching(ConfigureManager& manager, SimDiscovery& bus, const QString& model)
{
    manager.initDevice({{"devicePath", bus.records().first()->getDeviceDataInfo().devicePath},
                        {"deviceName", model},
                        {"deviceType", model == QLatin1String("Oskel X1") ? 1 : 0},
                        {"connectType", "wired"}});
    const int timeoutMs = 5000 * kCheckingBuildSlowdown;
    return QTest::qWaitFor([&manager] { return manager.currentConfigId() == 0 && manager.findConfigIndexById(2) >= 0; },
                           timeoutMs)
        && requestsAnswered(*manager.currentDevice(), timeoutMs);
}

// The window over a switching device of model on the simulated bus.
struct SwitchingWindow
{
    explicit SwitchingWindow(QString model)
        : model(std::move(model))
        , device(plugSwitching(bus, this->model))
    {
    }
    // The device listed, and the window bound to it as bindSwitching does.
    bool bound()
    {
        return QTest::qWaitFor([this] { return bus.records().size() == 1; }, SimDiscovery::ScanTimeoutMs)
            && bindSwitching(manager, bus, model);
    }

    const QString model;
    TestAppEnvironment env;
    SimDiscovery bus {1, SimDiscovery::Library};
    const SwitchingDevice device;
    MQuickView view {0, 0};
    PromptManager prompts;
    ToastLog toasts {&prompts};
    ConfigureManager manager {&view, bus.handler.get(), nullptr, &prompts};
};

void addSwitchingRows()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("keyboard") << QStringLiteral("Korrin K104");
    QTest::newRow("mouse") << QStringLiteral("Oskel X1");
}

} // namespace

// The configurations page's manager against listed fake devices and the
// real data engine.
class tst_ConfigureManager : public QObject
{
    Q_OBJECT

    // A mouse and a keyboard on the simulated bus, listed by the discovery
    // object as fake device objects, and the page's manager.
    struct Page
    {
        enum Opening { OpensAtOnce, MouseOpensHeld };

        explicit Page(Opening opening = OpensAtOnce)
        {
            handler.setDeviceMaker([this](const QString& name, const QString& connectType) {
                auto* device = new FakeDevice(name, connectType);
                device->setInfo({{"ChipType", 3}, {"DeviceType", name == KeyboardName ? 0 : 1}});
                device->setAnswer("getSupportParaInfo", FakeDevice::success({{"MaxConfigNum", 4}}));
                device->setAnswer("getConfigInfo", listOf({0, 1, 2, 3}));
                device->setAnswer("getCurConfig", currentOf(1, 1));
                device->setAnswer("getDefaultConfig", FakeDevice::success({{"ID", 1}}));
                device->setAnswer("setDefaultConfig", true);
                device->setAnswer("setOnlyDefaultConfig", true);
                device->setAnswer("setCurConfig", true);
                device->setAnswer("addConfigInfo", true);
                device->setAnswer("setConfigName", true);
                device->setAnswer("getConfigName", QStringLiteral("CFG"));
                device->setAnswer("deleteConfigInfo", true);
                made.insert(name, device);
                return device;
            });
            sims.emplace_back(hid, MouseName, "wired", MousePath);
            sims.emplace_back(hid, KeyboardName, "wired", KeyboardPath);
            sims.front().device->holdOpens(opening == MouseOpensHeld);
            handler.start();
        }

        // Builds the manager, as the program does at start, once both
        // devices are listed.
        bool start()
        {
            if (!QTest::qWaitFor([this] { return handler.getDevicesInfoList().size() == 2 && made.size() == 2; }, 3000))
                return false;
            engine.start();
            manager = std::make_unique<ConfigureManager>(&view, &handler, &engine, &prompts);
            return true;
        }

        // Binds a device and waits until its current configuration shows.
        bool bind(const QString& name)
        {
            manager->initDevice({{"devicePath", name == KeyboardName ? KeyboardPath : MousePath},
                                 {"deviceName", name},
                                 {"deviceType", name == KeyboardName ? 0 : 1},
                                 {"connectType", "wired"}});
            return QTest::qWaitFor([this] { return manager->currentConfigId() != ConfigureManager::NoConfiguration; },
                                   3000 * kCheckingBuildSlowdown);
        }

        FakeDevice* device(const QString& name = MouseName) const { return made.value(name); }
        ConfigureModel* list() const { return manager->configModel(); }
        QList<int> ids() const
        {
            QList<int> ids;
            for (const ConfigureModel::ConfigItem& item : list()->rows())
                ids.append(item.id);
            return ids;
        }

        TestAppEnvironment env;
        SimHidBackend hid;
        SimUsbRegistry registry {&hid};
        std::list<SimModel> sims;
        DeviceHandler handler {1};
        QMap<QString, QPointer<FakeDevice>> made;
        MQuickView view {0, 0};
        ReadDataHandler engine;
        PromptManager prompts;
        ToastLog toasts {&prompts};
        std::unique_ptr<ConfigureManager> manager;
    };

    static void quickTiming()
    {
        ConfigureTiming quick;
        quick.reloadNoticeMs = 0;
        quick.followDeviceMs = 0;
        quick.deleteRetryMs = 0;
        ConfigureTiming::setForTest(quick);
    }

private slots:
    void init() { quickTiming(); }
    void cleanup() { ConfigureTiming::setForTest({}); }

    void bindListsTheConfigurations_data()
    {
        QTest::addColumn<int>("maxConfigNum");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("reloadNotices");

        QTest::newRow("four slots: the add tile first") << 4 << QList<int> {-1, 0, 1, 2, 3} << 2 << 1;
        QTest::newRow("one slot: no add tile, no reload") << 1 << QList<int> {0, 1, 2, 3} << 1 << 0;
    }

    void bindListsTheConfigurations()
    {
        QFETCH(int, maxConfigNum);
        QFETCH(QList<int>, rows);
        QFETCH(int, selectedRow);
        QFETCH(int, reloadNotices);

        Page page;
        QVERIFY(page.start());
        page.device()->setAnswer("getSupportParaInfo", FakeDevice::success({{"MaxConfigNum", maxConfigNum}}));
        QVERIFY(page.bind(MouseName));
        QCOMPARE(page.ids(), rows);
        QCOMPARE(page.manager->selectedIndex(), selectedRow);
        QCOMPARE(page.manager->curConfigName(), QStringLiteral("CFG1"));
        QCOMPARE(page.manager->defaultIndex(), selectedRow);
        QCOMPARE(page.manager->maxConfigNum(), maxConfigNum);
        QCOMPARE(page.manager->deviceName(), MouseName);

        QSignalSpy reload(page.manager.get(), &ConfigureManager::changeConfigureTip);
        page.manager->changeTip();
        QTest::qWait(50);
        QCOMPARE(reload.count(), reloadNotices);
    }

    // The home list binds a device once it is listed, before its open may
    // have ended: the bind reads it once it is open, not before.
    void bindWaitsForTheOpen()
    {
        Page page(Page::MouseOpensHeld);
        // A held open would keep the device's thread from ending.
        const auto releaseOnFailure = qScopeGuard([&] { page.sims.front().device->holdOpens(false); });
        QVERIFY(page.start());
        page.manager->initDevice(
            {{"devicePath", MousePath}, {"deviceName", MouseName}, {"deviceType", 1}, {"connectType", "wired"}});
        QTest::qWait(100);
        QCOMPARE(page.device()->callCount("getSupportParaInfo"), 0);
        QCOMPARE(page.device()->callCount("getConfigInfo"), 0);

        page.sims.front().device->holdOpens(false);
        QTRY_COMPARE(page.manager->curConfigName(), QStringLiteral("CFG1"));
        QCOMPARE(page.ids(), (QList<int> {-1, 0, 1, 2, 3}));
    }

    // Two devices chosen in quick succession: what the first one answers
    // late never shows over the second.
    void quickRebindShowsTheLastDevice()
    {
        Page page;
        QVERIFY(page.start());
        // Each device answers on its own worker, so the mouse can answer
        // late while the keyboard answers at once.
        page.manager = std::make_unique<ConfigureManager>(&page.view, &page.handler, nullptr, &page.prompts);
        FakeDevice* mouse = page.device();
        FakeDevice* keyboard = page.device(KeyboardName);
        keyboard->setAnswer("getConfigInfo",
                            FakeDevice::successList({configuration(0, "Day"), configuration(2, "Night")}));
        keyboard->setAnswer("getCurConfig", currentOf(2, 2));
        QVERIFY(page.bind(KeyboardName));
        mouse->hold("getConfigInfo");
        page.manager->initDevice({{"devicePath", MousePath}, {"deviceName", MouseName}, {"deviceType", 1}});
        QVERIFY(mouse->waitUntilHeld("getConfigInfo"));
        QVERIFY(page.bind(KeyboardName));
        mouse->release("getConfigInfo");
        QVERIFY(mouse->settle());
        QCOMPARE(page.manager->curConfigName(), QStringLiteral("Night"));
        QCOMPARE(page.manager->currentConfigId(), 2);
        QCOMPARE(page.ids(), (QList<int> {-1, 0, 2}));
    }

    void makeDefault()
    {
        Page page;
        QVERIFY(page.start());
        QVERIFY(page.bind(MouseName));
        FakeDevice* device = page.device();
        device->clearCalls();

        QVERIFY(page.manager->setDeviceDefaultConfig(2));
        QCOMPARE(device->callCount("setDefaultConfig"), 0);

        // The tile shows chosen at once, the rest once the device made it.
        QVERIFY(page.manager->setDeviceDefaultConfig(4));
        QCOMPARE(page.manager->selectedIndex(), 4);
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("setDefaultConfig").value(0).arguments, QVariantList {3});
        QCOMPARE(page.manager->currentConfigId(), 3);
        QCOMPARE(page.manager->selectedIndex(), 4);
        QCOMPARE(page.manager->defaultConfigID(), 3);
        QCOMPARE(page.manager->curConfigName(), QStringLiteral("CFG3"));

        // Refused: the device's configuration shows again.
        device->setAnswer("setDefaultConfig", false);
        QVERIFY(page.manager->setDeviceDefaultConfig(1));
        QCOMPARE(page.manager->selectedIndex(), 1);
        QVERIFY(device->settle());
        QCOMPARE(page.toasts.shown().last(), QStringLiteral("error: Failed to set the default configuration"));
        QCOMPARE(page.manager->currentConfigId(), 3);
        QCOMPARE(page.manager->selectedIndex(), 4);
        QVERIFY(!page.manager->setDeviceDefaultConfig(9));
    }

    void switchShowsOnlyWhatTheDeviceReports()
    {
        Page page;
        QVERIFY(page.start());
        QVERIFY(page.bind(MouseName));
        FakeDevice* device = page.device();
        QSignalSpy reload(page.manager.get(), &ConfigureManager::changeConfigureTip);

        device->setAnswer("getCurConfig", currentOf(2, 1));
        QVERIFY(page.manager->setCurSelectedConfig(2));
        QCOMPARE(page.manager->currentConfigId(), 1);
        QTRY_COMPARE(page.manager->currentConfigId(), 2);
        QCOMPARE(page.manager->curConfigName(), QStringLiteral("CFG2"));
        QCOMPARE(device->callsOf("setCurConfig").value(0).arguments, QVariantList {2});
        QTRY_COMPARE(reload.count(), 1);

        // Refused: the device stays on 2, and so does the page.
        device->setAnswer("setCurConfig", false);
        QVERIFY(page.manager->setCurSelectedConfig(3));
        QTRY_COMPARE(page.toasts.shown().value(0), QStringLiteral("error: Failed to set the current configuration"));
        QCOMPARE(page.manager->currentConfigId(), 2);
        QCOMPARE(page.manager->selectedIndex(), 3);

        // An id the list does not hold changes nothing.
        QVERIFY(page.manager->setCurSelectedConfig(7));
        QCOMPARE(page.manager->currentConfigId(), 2);
    }

    void followsASwitchOnTheDevice()
    {
        Page page;
        QVERIFY(page.start());
        QVERIFY(page.bind(MouseName));
        FakeDevice* device = page.device();
        device->clearCalls();
        const QVariantMap notice {{"DeviceName", MouseName}, {"CurConfigID", 3}, {"ConfigName", "CFG3"}};
        // As the mouse's report is decoded.
        device->enterConfiguration(3, BaseDevice::ConfigEntry::Reported);
        emit device->emitCustomChange(notice);
        emit device->emitCustomChange(notice);
        emit device->emitCustomChange({{"DeviceName", KeyboardName}, {"CurConfigID", 2}});
        QTRY_COMPARE(page.manager->currentConfigId(), 3);
        QCOMPARE(page.manager->curConfigName(), QStringLiteral("CFG3"));
        QCOMPARE(device->callCount("setCurConfig"), 0);
    }

    // The pages follow whatever configuration the device switches to,
    // listed or not; one the device cannot have is no switch.
    void followsEveryConfigurationTheDeviceHas_data()
    {
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("reloads");
        QTest::newRow("listed") << 3 << 3 << 3 << "CFG3" << 1;
        QTest::newRow("not listed") << 2 << 2 << -1 << "" << 1;
        QTest::newRow("none the device has") << 4 << 1 << 2 << "CFG1" << 0;
    }

    void followsEveryConfigurationTheDeviceHas()
    {
        QFETCH(int, reported);
        QFETCH(int, shown);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(int, reloads);
        Page page;
        QVERIFY(page.start());
        FakeDevice* device = page.device();
        device->setAnswer("getConfigInfo", listOf({0, 1, 3}));
        QVERIFY(page.bind(MouseName));
        QSignalSpy shows(page.manager.get(), &ConfigureManager::currentConfigurationChanged);
        QSignalSpy reloadNotices(page.manager.get(), &ConfigureManager::changeConfigureTip);

        if (reported < 4)
            device->enterConfiguration(reported, BaseDevice::ConfigEntry::Reported);
        emit device->emitCustomChange({{"DeviceName", MouseName}, {"CurConfigID", reported}});
        if (reloads == 0) {
            // Nothing to wait for: long enough for a follow and its reload
            // notice, both without a wait here, to have come.
            QTest::qWait(50);
        }
        QTRY_COMPARE(page.manager->currentConfigId(), shown);
        QTRY_COMPARE(reloadNotices.count(), reloads);
        QCOMPARE(page.manager->selectedIndex(), row);
        QCOMPARE(page.manager->curConfigName(), name);
        QCOMPARE(shows.count(), reloads);
        QCOMPARE(device->callCount("setCurConfig"), 0);
    }

    // The device's own switch decoded once the program's switch was served,
    // before its answer came: the page ends where the device went.
    void aSwitchOfItsOwnBehindTheProgramsIsFollowed()
    {
        Page page;
        QVERIFY(page.start());
        FakeDevice* device = page.device();
        device->setAnswer("getConfigInfo", listOf({0, 1, 3}));
        device->setAnswer("getCurConfig", currentOf(0, 0));
        QVERIFY(page.bind(MouseName));
        QVERIFY(device->settle());
        QCOMPARE(page.manager->currentConfigId(), 0);

        device->setAnswer("getCurConfig", currentOf(1, 0));
        QVERIFY(page.manager->setCurSelectedConfig(1));
        // Served on the worker; its answer waits for this thread's loop.
        QVERIFY(device->waitUntilServed());
        // Asked where it is, as the crossing makes the object do, the device
        // answers where its own switch took it.
        device->setAnswer("getCurConfig", currentOf(3, 0));
        device->enterConfiguration(3, BaseDevice::ConfigEntry::Reported);
        emit device->emitCustomChange({{"DeviceName", MouseName}, {"CurConfigID", 3}});

        QTRY_COMPARE(page.manager->currentConfigId(), 3);
        QVERIFY(device->settle());
        QCOMPARE(page.manager->currentConfigId(), 3);
    }

    // The device's own button to the second configuration and back within
    // the follow's wait: the page ends where the device is, and a click on
    // the second configuration's tile then switches the device there.
    void endsWhereTheDeviceIs_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("backAfterMs");
        for (const char* model : {"Korrin K104", "Oskel X1"}) {
            for (int ms : {30, 100, 300})
                QTest::addRow("%s, back after %d ms", model, ms) << QString(model) << ms;
        }
    }

    void endsWhereTheDeviceIs()
    {
        QFETCH(QString, model);
        QFETCH(int, backAfterMs);
        ConfigureTiming::setForTest({});
        SwitchingWindow window(model);
        QVERIFY(window.bound());
        const SwitchingDevice& device = window.device;
        ConfigureManager& manager = window.manager;

        device.press(1);
        QTest::qWait(backAfterMs);
        device.press(0);
        QTest::qWait(ConfigureTiming::DefaultFollowDeviceMs + 300);
        QCOMPARE(device.held(), 0);
        QCOMPARE(manager.currentConfigId(), 0);

        QVERIFY(manager.setDeviceDefaultConfig(manager.findConfigIndexById(1)));
        QTRY_COMPARE(device.held(), 1);
        QTRY_COMPARE(manager.currentConfigId(), 1);
        QCOMPARE(manager.curConfigName(), QStringLiteral("Second"));
    }

    // A mouse working in the account's copies (an administrator signed in
    // on the internet-bar edition) lists them past four reserved ids.
    // Whoever switches it, the page or the mouse, a write asked right after
    // the switch lands in the account's copy of the configuration switched
    // to.
    void aWriteBehindASwitchLandsInTheAccountsCopy_data()
    {
        QTest::addColumn<bool>("onTheMouse");
        QTest::addColumn<int>("slot");
        QTest::newRow("switched on the page") << false << 2;
        QTest::newRow("switched on the mouse") << true << 2;
        // A level report names the configuration the mouse is in.
        QTest::newRow("the mouse's level button") << true << 0;
    }

    void aWriteBehindASwitchLandsInTheAccountsCopy()
    {
        QFETCH(bool, onTheMouse);
        QFETCH(int, slot);
        Page page;
        QVERIFY(page.start());
        FakeDevice* device = page.device();
        device->setInfo({{"ChipType", ModelData::AccountAreaChip}});
        device->setAnswer("getConfigInfo", listOf({4, 5, 6, 7}));
        device->setAnswer("getCurConfig", currentOf(0, 0));
        device->useAccountCopies(true);
        QVERIFY(page.bind(MouseName));
        QVERIFY(device->settle());
        QCOMPARE(page.manager->currentConfigId(), 4);
        QCOMPARE(DeviceTestAccess::area(*device), ModelData::AccountAreaOffset);

        device->setAnswer("getCurConfig", currentOf(slot, slot));
        if (onTheMouse) {
            // As the mouse's report is decoded.
            device->enterConfiguration(slot, BaseDevice::ConfigEntry::Reported);
            emit device->emitCustomChange({{"DeviceName", MouseName}, {"CurConfigID", slot}});
        } else {
            QVERIFY(page.manager->setCurSelectedConfig(slot + 4));
        }
        int writtenIn = -1;
        device->askWrite(
            page.manager.get(), [](BaseDevice& served) { return DeviceTestAccess::area(served); },
            [&writtenIn](int area) { writtenIn = area; }, RequestEffect::change({}));
        QTRY_COMPARE(page.manager->currentConfigId(), slot + 4);
        QVERIFY(device->settle());
        QCOMPARE(writtenIn, slot + ModelData::AccountAreaOffset);
        QCOMPARE(DeviceTestAccess::area(*device), slot + ModelData::AccountAreaOffset);
    }

    // The device pages reload on another configuration, whatever it is
    // named: not on a rename, nor on a bind that reads the same one again.
    void pagesFollowTheConfigurationNotItsName()
    {
        Page page;
        QVERIFY(page.start());
        FakeDevice* mouse = page.device();
        mouse->setAnswer("getConfigInfo",
                         FakeDevice::successList({configuration(0, "Same"), configuration(1, "Same")}));
        mouse->setAnswer("getCurConfig", currentOf(0, 0));
        page.device(KeyboardName)->setAnswer("getCurConfig", currentOf(0, 0));
        QSignalSpy reloads(page.manager.get(), &ConfigureManager::currentConfigurationChanged);
        QVERIFY(page.bind(MouseName));
        QCOMPARE(reloads.size(), 1);

        mouse->setAnswer("getCurConfig", currentOf(1, 0));
        QVERIFY(page.manager->setCurSelectedConfig(1));
        QTRY_COMPARE(page.manager->currentConfigId(), 1);
        QCOMPARE(reloads.size(), 2);
        QVERIFY(page.manager->setDeviceDefaultConfig(1));
        QTRY_COMPARE(page.manager->currentConfigId(), 0);
        QCOMPARE(reloads.size(), 3);
        mouse->enterConfiguration(1, BaseDevice::ConfigEntry::Reported);
        emit mouse->emitCustomChange({{"DeviceName", MouseName}, {"CurConfigID", 1}});
        QTRY_COMPARE(page.manager->currentConfigId(), 1);
        QCOMPARE(reloads.size(), 4);

        QVERIFY(page.manager->setDeviceConfigName("Other"));
        QTRY_COMPARE(page.manager->curConfigName(), QStringLiteral("Other"));
        QVERIFY(page.bind(MouseName));
        QVERIFY(mouse->settle());
        QCOMPARE(reloads.size(), 4);
        // Another device in a configuration of the same id.
        page.device(KeyboardName)->setAnswer("getCurConfig", currentOf(1, 1));
        QVERIFY(page.bind(KeyboardName));
        QCOMPARE(reloads.size(), 5);
    }

    // A confirmed reset: the window reads the list and where the device is
    // again, names it, and tells the pages again, in the same configuration
    // too.
    void aResetReadsWhereTheDeviceIs()
    {
        Page page;
        QVERIFY(page.start());
        FakeDevice* mouse = page.device();
        mouse->setAnswer("getCurConfig", currentOf(1, 1));
        QVERIFY(page.bind(MouseName));
        QTRY_COMPARE(page.manager->currentConfigId(), 1);
        QSignalSpy reloads(page.manager.get(), &ConfigureManager::currentConfigurationChanged);
        mouse->setAnswer("getConfigInfo",
                         FakeDevice::successList({configuration(0, "Factory"), configuration(1, "Reset")}));
        mouse->clearCalls();

        page.manager->slotResDefaultSet();
        QTRY_COMPARE(page.manager->curConfigName(), QStringLiteral("Reset"));
        QVERIFY(mouse->settle());
        QCOMPARE(page.manager->currentConfigId(), 1);
        QCOMPARE(mouse->callCount("getCurConfig"), 1);
        QCOMPARE(reloads.size(), 1);
    }

    // An add takes the first free id. Its tile shows at once, in id order
    // and marked as being added, and the device's answer settles it: made
    // current, taken away again (and told once the list read again lacks
    // it), or listed as the device holds it.
    void addShowsItsTileAtOnce_data()
    {
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("madeCurrent");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("listReads");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("made current") << true << true << QList<int> {-1, 0, 1, 2, 3} << "Mine" << 3 << 0
                                      << QStringList {};
        QTest::newRow("refused") << false << true << QList<int> {-1, 0, 1, 3} << "CFG3" << 3 << 1
                                 << QStringList {"error: Failed to add configuration"};
        QTest::newRow("added, not made current") << true << false << QList<int> {-1, 0, 1, 2, 3} << "CFG3" << 4 << 1
                                                 << QStringList {"error: Failed to set the current configuration"};
    }

    void addShowsItsTileAtOnce()
    {
        QFETCH(bool, added);
        QFETCH(bool, madeCurrent);
        QFETCH(QList<int>, ids);
        QFETCH(QString, current);
        QFETCH(int, selectedRow);
        QFETCH(int, listReads);
        QFETCH(QStringList, toasts);
        Page page;
        QVERIFY(page.start());
        FakeDevice* device = page.device();
        device->setAnswer("getCurConfig", currentOf(3, 3));
        QVERIFY(page.bind(MouseName));

        QVERIFY(!page.manager->addDeviceConfigInfo({{"Name", "Mine"}}));
        QVERIFY(!page.manager->getMaxConfigure());
        const QString limit = QStringLiteral("normal: Number of custom configurations reached the limit");
        QCOMPARE(page.toasts.shown(), (QStringList {limit, limit}));
        QVERIFY(page.manager->deleteDeviceConfigInfo(3));
        QVERIFY(device->settle());
        QCOMPARE(page.ids(), (QList<int> {-1, 0, 1, 3}));
        QCOMPARE(page.manager->getAvailableKeyboardID(), 2);
        QVERIFY(page.manager->getMaxConfigure());

        device->setAnswer("addConfigInfo", added);
        device->setAnswer("setDefaultConfig", madeCurrent);
        if (!added)
            device->setAnswer("getConfigInfo", listOf({0, 1, 3}));
        const int readsBefore = device->callCount("getConfigInfo");
        device->hold("addConfigInfo");
        const auto releaseOnFailure = qScopeGuard([device] { device->releaseAll(); });
        QVERIFY(page.manager->addDeviceConfigInfo({{"Name", "Mine"}}));
        QCOMPARE(page.ids(), (QList<int> {-1, 0, 1, 2, 3}));
        QCOMPARE(page.list()->rows().at(3).name, QStringLiteral("Mine"));
        QCOMPARE(page.manager->addingConfigIds(), QVariantList {2});
        // The current configuration keeps its marks, a row further on.
        QCOMPARE(page.manager->selectedIndex(), 4);
        QCOMPARE(page.manager->defaultIndex(), 4);

        device->release("addConfigInfo");
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("addConfigInfo").last().arguments.value(0).toMap().value("ID"), QVariant(2));
        QVERIFY(page.manager->addingConfigIds().isEmpty());
        QTRY_COMPARE(page.manager->curConfigName(), current);
        QCOMPARE(page.ids(), ids);
        QCOMPARE(page.manager->selectedIndex(), selectedRow);
        QCOMPARE(page.manager->defaultIndex(), selectedRow);
        QCOMPARE(page.manager->usedConfigIds().contains(2), added);
        QCOMPARE(device->callCount("getConfigInfo") - readsBefore, listReads);
        QCOMPARE(page.toasts.shown().mid(2), toasts);
    }

    void deleteFallsBackAndRetries()
    {
        ConfigureTiming::setForTest({});
        Page page;
        QVERIFY(page.start());
        QVERIFY(page.bind(MouseName));
        FakeDevice* device = page.device();
        device->setAnswer("getCurConfig", currentOf(3, 3));
        QVERIFY(page.manager->setDeviceDefaultConfig(4));
        QVERIFY(device->settle());
        device->clearCalls();

        // A device that refuses every time: the final result is failure.
        QSignalSpy results(page.manager.get(), &ConfigureManager::deviceConfigDeleted);
        LogCapture log(LogCapture::Quiet);
        device->setAnswer("deleteConfigInfo", false);
        QVERIFY(page.manager->deleteDeviceConfigInfo(4));
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("setDefaultConfig").value(0).arguments, QVariantList {0});
        QCOMPARE(page.manager->currentConfigId(), 0);
        QCOMPARE(page.manager->defaultConfigID(), 0);
        QCOMPARE(page.manager->selectedIndex(), 1);
        QCOMPARE(page.manager->curConfigName(), QStringLiteral("CFG0"));

        QVERIFY(results.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 3000);
        QCOMPARE(results.at(0), (QVariantList {3, false, 1}));
        QTest::qWait(300);
        QCOMPARE(results.size(), 1);
        const QList<FakeDevice::Call> tries = device->callsOf("deleteConfigInfo");
        QCOMPARE(tries.size(), 4);
        for (int i = 1; i < tries.size(); ++i)
            QVERIFY2(tries.at(i).atMs - tries.at(i - 1).atMs >= 190, qPrintable(QString::number(i)));
        QCOMPARE(page.ids(), (QList<int> {-1, 0, 1, 2, 3}));
        QCOMPARE(log.texts(QtDebugMsg),
                 (QStringList {"删除失败，重试中... 尝试次数: 2", "删除失败，重试中... 尝试次数: 3",
                               "删除失败，重试中... 尝试次数: 4", "删除配置失败，已重试 4 次，退出删除操作"}));

        // Refused once, then done: the final result is success.
        results.clear();
        device->setAnswer("deleteConfigInfo", true);
        device->queueAnswers("deleteConfigInfo", {false});
        QVERIFY(page.manager->deleteDeviceConfigInfo(4));
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 3000);
        QCOMPARE(results.at(0), (QVariantList {3, true, 1}));
        QCOMPARE(page.ids(), (QList<int> {-1, 0, 1, 2}));

        // Configuration 0 and the add tile cannot go.
        QVERIFY(!page.manager->deleteDeviceConfigInfo(0));
        QVERIFY(!page.manager->deleteDeviceConfigInfo(1));
    }

    void deleteDropsTheBindingsOfTheConfiguration()
    {
        Page page;
        AppBindingFile file;
        const QJsonObject other = binding(KeyboardName, 0, 2, "CFG2");
        file.write({{"apps",
                     QJsonArray {QJsonObject {{"appName", "Game"},
                                              {"appIcon", ""},
                                              {"appPath", "/opt/game"},
                                              {"windowTitle", ""},
                                              {"devices", QJsonArray {binding(MouseName, 1, 2, "CFG2"), other}}},
                                 QJsonObject {{"appName", "Editor"},
                                              {"devices", QJsonArray {binding(MouseName, 1, 3, "CFG3")}}}}},
                    {"theme", "kept"}});
        QVERIFY(page.start());
        QCOMPARE(page.manager->appModel()->rowCount(), 2);
        QVERIFY(page.bind(MouseName));

        QVERIFY(page.manager->deleteDeviceConfigInfo(3));
        QVERIFY(page.device()->settle());
        QCOMPARE(page.ids(), (QList<int> {-1, 0, 1, 3}));
        const QJsonObject root = readJson(file.path());
        QCOMPARE(root.value("theme").toString(), QStringLiteral("kept"));
        const QJsonArray apps = root.value("apps").toArray();
        QCOMPARE(apps.at(0).toObject().value("devices").toArray(), QJsonArray {other});
        QCOMPARE(apps.at(1).toObject().value("devices").toArray().size(), 1);

        // The rename reaches the bindings of the configuration the window
        // names only.
        page.device()->setAnswer("getCurConfig", currentOf(3, 3));
        QVERIFY(page.manager->setCurSelectedConfig(3));
        QTRY_COMPARE(page.manager->currentConfigId(), 3);
        QVERIFY(page.manager->setDeviceConfigName("Night"));
        QVERIFY(page.device()->settle());
        QCOMPARE(page.device()->callsOf("setConfigName").value(0).arguments, (QVariantList {3, "Night"}));
        QCOMPARE(page.list()->rows().at(3).name, QStringLiteral("Night"));
        QCOMPARE(readJson(file.path()).value("apps").toArray().at(1).toObject().value("devices").toArray(),
                 QJsonArray {binding(MouseName, 1, 3, "Night")});
    }

    // The page bound to another device before the answer came: the device
    // asked still has its bindings to the deleted or renamed configuration
    // dropped or renamed, and the page shows the other device alone. A
    // delete it refused is not tried again on the other device: it fails.
    // Rebound while the device falls back from the configuration to delete,
    // the delete still runs on it, and ends with its result.
    void rebindKeepsTheBindingsOfTheDeviceAsked_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QJsonArray>("mouseBindings");
        QTest::addColumn<QVariantList>("deleted");
        QTest::newRow("delete") << "deleteConfigInfo" << true << QJsonArray {} << QVariantList {3, true, 1};
        QTest::newRow("refused, then rebound")
            << "deleteConfigInfo" << false << QJsonArray {binding(MouseName, 1, 3, "CFG3")}
            << QVariantList {3, false, 1};
        QTest::newRow("rename") << "setConfigName" << true << QJsonArray {binding(MouseName, 1, 3, "Night")}
                                << QVariantList {};
        QTest::newRow("rebound during the fallback")
            << "setDefaultConfig" << true << QJsonArray {} << QVariantList {3, true, 1};
        QTest::newRow("fallback refused, then rebound")
            << "setDefaultConfig" << false << QJsonArray {binding(MouseName, 1, 3, "CFG3")}
            << QVariantList {3, false, 1};
    }

    void rebindKeepsTheBindingsOfTheDeviceAsked()
    {
        QFETCH(QString, held);
        QFETCH(bool, answer);
        QFETCH(QJsonArray, mouseBindings);
        QFETCH(QVariantList, deleted);
        Page page;
        AppBindingFile file;
        const QJsonObject other = binding(KeyboardName, 0, 3, "CFG3");
        file.write(
            {{"apps",
              QJsonArray {QJsonObject {{"appName", "Game"}, {"devices", QJsonArray {binding(MouseName, 1, 3, "CFG3")}}},
                          QJsonObject {{"appName", "Editor"}, {"devices", QJsonArray {other}}}}}});
        QVERIFY(page.start());
        // Each device answers on its own worker, so the mouse can answer
        // late while the keyboard answers at once.
        page.manager = std::make_unique<ConfigureManager>(&page.view, &page.handler, nullptr, &page.prompts);
        FakeDevice* mouse = page.device();
        FakeDevice* keyboard = page.device(KeyboardName);
        mouse->setAnswer("getCurConfig", currentOf(3, 3));
        mouse->setAnswer(held, answer);
        QVERIFY(page.bind(MouseName));
        QSignalSpy results(page.manager.get(), &ConfigureManager::deviceConfigDeleted);

        mouse->hold(held);
        const auto releaseOnFailure = qScopeGuard([mouse] { mouse->releaseAll(); });
        QVERIFY(held == "setConfigName" ? page.manager->setDeviceConfigName("Night")
                                        : page.manager->deleteDeviceConfigInfo(4));
        // A delete of the current configuration falls back first: its try
        // is asked from here once the fallback is answered.
        QVERIFY(QTest::qWaitFor([&] { return mouse->waitUntilHeld(held, 10); }, 5000));
        QVERIFY(page.bind(KeyboardName));
        mouse->release(held);
        QVERIFY(mouse->settle());
        if (!deleted.isEmpty())
            QTRY_COMPARE(results.size(), 1);
        QVERIFY(keyboard->settle());

        QCOMPARE(keyboard->callCount("deleteConfigInfo"), 0);
        QCOMPARE(results.size(), deleted.isEmpty() ? 0 : 1);
        QCOMPARE(results.value(0), deleted);
        const QJsonArray apps = readJson(file.path()).value("apps").toArray();
        QCOMPARE(apps.at(0).toObject().value("devices").toArray(), mouseBindings);
        QCOMPARE(apps.at(1).toObject().value("devices").toArray(), QJsonArray {other});
        QCOMPARE(page.manager->appModel()->rowCount(), 2);
        QCOMPARE(page.manager->deviceName(), KeyboardName);
        QCOMPARE(page.ids(), (QList<int> {-1, 0, 1, 2, 3}));
        QCOMPARE(page.manager->curConfigName(), QStringLiteral("CFG1"));
    }

    // The device keeps 16 bytes of UTF-8: a longer name is cut between two
    // characters before it is written, and the page shows what the device
    // keeps.
    void namesAreCutToWhatTheDeviceKeeps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        QTest::newRow("fits") << QStringLiteral("Sixteen bytes ok") << QStringLiteral("Sixteen bytes ok");
        QTest::newRow("200 letters") << QString(200, QLatin1Char('n')) << QString(16, QLatin1Char('n'));
        QTest::newRow("cut before a three-byte character")
            << QString::fromUtf8("ab\u591c\u95f4\u6a21\u5f0f\u914d\u7f6e")
            << QString::fromUtf8("ab\u591c\u95f4\u6a21\u5f0f");
        QTest::newRow("cut before a four-byte character")
            << QString::fromUtf8("fourteen bytes\U0001F600") << QStringLiteral("fourteen bytes");
    }

    void namesAreCutToWhatTheDeviceKeeps()
    {
        QFETCH(QString, name);
        QFETCH(QString, kept);
        Page page;
        QVERIFY(page.start());
        FakeDevice* device = page.device();
        device->setAnswer("getCurConfig", currentOf(3, 3));
        QVERIFY(page.bind(MouseName));

        QVERIFY(page.manager->setDeviceConfigName(name));
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("setConfigName").value(0).arguments, (QVariantList {3, kept}));
        QCOMPARE(page.list()->rows().at(4).name, kept);
        QCOMPARE(page.manager->curConfigName(), kept);

        QVERIFY(page.manager->deleteDeviceConfigInfo(3));
        QVERIFY(device->settle());
        QVERIFY(page.manager->addDeviceConfigInfo({{"Name", name}}));
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("addConfigInfo").value(0).arguments.value(0).toMap().value("Name").toString(), kept);
    }

    // A rename asked while the delete of its configuration waits on the
    // device is refused with a word: its name would land in a configuration
    // deleted.
    void aRenameWhileItsConfigurationIsDeletedIsRefused_data() { addSwitchingRows(); }

    void aRenameWhileItsConfigurationIsDeletedIsRefused()
    {
        QFETCH(QString, model);
        SwitchingWindow window(model);
        QVERIFY(window.bound());
        const SwitchingDevice& device = window.device;
        ConfigureManager& manager = window.manager;
        const ToastLog& toasts = window.toasts;
        BaseDevice* object = manager.currentDevice();
        QVERIFY(manager.setDeviceDefaultConfig(manager.findConfigIndexById(2)));
        QTRY_COMPARE(manager.currentConfigId(), 2);
        QVERIFY(requestsAnswered(*object));
        QSignalSpy results(&manager, &ConfigureManager::deviceConfigDeleted);

        SimDevice& sim = *device.sim->device;
        sim.holdRequests(true);
        const auto release = qScopeGuard([&sim] { sim.holdRequests(false); });
        QVERIFY(manager.deleteDeviceConfigInfo(manager.findConfigIndexById(2)));
        QTRY_VERIFY(sim.requestsWaiting() > 0);
        const bool renameAsked = manager.setDeviceConfigName(QStringLiteral("Renamed"));
        sim.holdRequests(false);
        QTRY_COMPARE(results.size(), 1);
        QVERIFY(requestsAnswered(*object));

        for (const QByteArray& written : sim.writes())
            QVERIFY2(!written.contains("Renamed"), qPrintable("written: " + written.toHex(' ')));
        QVERIFY(!renameAsked);
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to rename the profile"});
        QCOMPARE(results.at(0).at(1).toBool(), true);
        QCOMPARE(device.name(2), QString());
        QCOMPARE(device.held(), 0);
        QCOMPARE(manager.currentConfigId(), 0);
    }

    // The device lists the configuration no more (deleted or reset meanwhile)
    // while the window still shows it: a rename does not name it again.
    void aRenameOfAConfigurationTheDeviceListsNoMoreIsRefused()
    {
        Page page;
        QVERIFY(page.start());
        FakeDevice* device = page.device();
        device->setAnswer("getCurConfig", currentOf(3, 3));
        QVERIFY(page.bind(MouseName));
        device->setAnswer("getConfigName", QString());

        QVERIFY(page.manager->setDeviceConfigName("Night"));
        QVERIFY(device->settle());
        QCOMPARE(device->callCount("setConfigName"), 0);
        QCOMPARE(page.list()->rows().at(4).name, QStringLiteral("CFG3"));
        QCOMPARE(page.toasts.shown(), QStringList {"error: Failed to rename the profile"});
    }

    // The device took the add and left before answering: no failure is told
    // that its list would belie (its leaving is told apart).
    void anAddTheDeviceLeftBeforeAnsweringTellsNoFailure_data() { addSwitchingRows(); }

    void anAddTheDeviceLeftBeforeAnsweringTellsNoFailure()
    {
        QFETCH(QString, model);
        SwitchingWindow window(model);
        QVERIFY(window.bound());
        const SwitchingDevice& device = window.device;
        ConfigureManager& manager = window.manager;
        const ToastLog& toasts = window.toasts;
        const QPointer<BaseDevice> object = manager.currentDevice();

        // The add's first report is the last the device takes.
        device.sim->device->unplugAfter(1);
        QVERIFY(manager.addDeviceConfigInfo({{"Name", "Added"}}));
        QVERIFY(object && requestsAnswered(*object));
        // What the answer asked in turn.
        QVERIFY(!object || requestsAnswered(*object));
        QCOMPARE(device.name(3), QStringLiteral("Added"));
        QCOMPARE(toasts.shown().join(QStringLiteral("; ")), QString());
    }

    // The bound device unplugged, while the configurations page shows it:
    // the page lets go of it, empties and closes.
    void goneDeviceClosesThePage()
    {
        Page page;
        QVERIFY(page.start());
        QVERIFY(page.bind(MouseName));
        QSignalSpy emptied(page.manager.get(), &ConfigureManager::currentDeviceDisconnected);
        QSignalSpy closed(page.manager.get(), &ConfigureManager::closeConfigureUI);

        page.sims.back().device->unplug();
        QTRY_COMPARE(page.handler.getDevicesInfoList().size(), 1);
        QCOMPARE(emptied.size(), 0);
        QCOMPARE(closed.size(), 0);
        page.sims.front().device->unplug();
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(emptied.size(), 1);
        QCOMPARE(page.manager->currentDevice(), nullptr);
        QCOMPARE(page.manager->curConfigName(), QString());
        QCOMPARE(page.list()->rowCount(), 0);
        QVERIFY(!page.manager->setDeviceConfigName("Mine"));
    }

    void oldBindingFileConvertsForAKeyboard_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<bool>("converted");
        QTest::newRow("keyboard") << KeyboardName << true;
        QTest::newRow("mouse") << MouseName << false;
    }

    void oldBindingFileConvertsForAKeyboard()
    {
        QFETCH(QString, bound);
        QFETCH(bool, converted);

        Page page;
        AppBindingFile file;
        const QJsonObject old {{"app",
                                QJsonArray {QJsonObject {{"appName", "Game"},
                                                         {"appIcon", "aWNvbg=="},
                                                         {"appPath", "/opt/game"},
                                                         {"keyboardConfigId", 2},
                                                         {"keyboardName", "CFG2"},
                                                         {"mouseConfigId", 1},
                                                         {"configed", true},
                                                         {"extra", "kept"}}}},
                               {"theme", "kept"}};
        QVERIFY(file.write(old));
        QVERIFY(page.start());
        QVERIFY(page.manager->bindingsNeedReload());
        QCOMPARE(page.manager->appModel()->rowCount(), 0);
        QCOMPARE(readJson(file.path()), old);

        QVERIFY(page.bind(bound));
        if (!converted) {
            QCOMPARE(readJson(file.path()), old);
            QCOMPARE(page.manager->appModel()->rowCount(), 0);
            return;
        }
        const QJsonObject root = readJson(file.path());
        QCOMPARE(root.value("theme").toString(), QStringLiteral("kept"));
        QVERIFY(!root.contains("app"));
        const QJsonObject app = root.value("apps").toArray().at(0).toObject();
        QCOMPARE(app.value("extra").toString(), QStringLiteral("kept"));
        QCOMPARE(app.value("devices").toArray(), QJsonArray {binding(KeyboardName, 0, 2, "CFG2")});
        for (const char* key : {"keyboardConfigId", "keyboardName", "mouseConfigId", "configed"})
            QVERIFY2(!app.contains(key), key);
        QCOMPARE(page.manager->appModel()->rowCount(), 1);
    }

    void reloadLetsGoOfTheOpenBindings()
    {
        Page page;
        AppBindingFile file;
        QVERIFY(file.write({{"apps", QJsonArray {QJsonObject {{"appName", "Game"}, {"devices", QJsonArray {}}}}}}));
        QVERIFY(page.start());
        page.manager->setSubConfigModel(page.manager->appModel()->subConfigModelAtIndex(0));
        page.manager->setAppID(0);
        QVERIFY(page.manager->subConfigModel());

        page.manager->loadGameConfigsFromJson();
        QCOMPARE(page.manager->subConfigModel(), nullptr);
        QCOMPARE(page.manager->appID(), -1);
        QCOMPARE(page.manager->appModel()->rowCount(), 1);

        // Saving keeps what the program does not know, and the folder comes back.
        QVERIFY(file.write({{"apps", QJsonArray {}}, {"theme", "kept"}}));
        QVERIFY(QDir(QFileInfo(file.path()).absolutePath()).removeRecursively());
        page.manager->saveGameConfigsToJson();
        QCOMPARE(readJson(file.path()).value("apps").toArray().at(0).toObject().value("windowTitle"), QJsonValue(""));
        QVERIFY(file.write({{"apps", QJsonArray {}}, {"theme", "kept"}}));
        page.manager->saveGameConfigsToJson();
        QCOMPARE(readJson(file.path()).value("theme").toString(), QStringLiteral("kept"));
    }

    // Older entries that could not be converted yet stay beside the current
    // ones through every save, and join them once a keyboard is bound.
    void olderEntriesWaitBesideCurrentOnes()
    {
        Page page;
        AppBindingFile file;
        const QJsonObject current {{"appName", "Editor"}, {"devices", QJsonArray {binding(MouseName, 1, 1, "CFG1")}}};
        const QJsonObject older {{"appName", "Game"}, {"keyboardConfigId", 2}, {"keyboardName", "CFG2"}};
        QVERIFY(file.write({{"apps", QJsonArray {current}}, {"app", QJsonArray {older}}}));
        QVERIFY(page.start());
        QCOMPARE(page.manager->appModel()->rowCount(), 1);
        QVERIFY(page.manager->bindingsNeedReload());

        QVERIFY(page.bind(MouseName));
        page.manager->addGameConfiguration("Tool", "/opt/tool", "aWNvbg==", QString(), true);
        QCOMPARE(readJson(file.path()).value("app").toArray(), QJsonArray {older});
        QCOMPARE(readJson(file.path()).value("apps").toArray().size(), 2);

        QVERIFY(page.bind(KeyboardName));
        const QJsonObject root = readJson(file.path());
        QVERIFY(!root.contains("app"));
        const QJsonArray apps = root.value("apps").toArray();
        QCOMPARE(apps.size(), 3);
        QCOMPARE(apps.at(2).toObject().value("appName").toString(), QStringLiteral("Game"));
        QCOMPARE(apps.at(2).toObject().value("devices").toArray(), QJsonArray {binding(KeyboardName, 0, 2, "CFG2")});
        QCOMPARE(page.manager->appModel()->rowCount(), 3);
    }

    void bindingAConfigurationReplacesOrAppends()
    {
        Page page;
        AppBindingFile file;
        const QJsonObject keyboardBinding = binding(KeyboardName, 0, 1, "CFG1");
        QVERIFY(file.write(
            {{"apps",
              QJsonArray {QJsonObject {{"appName", "Game"},
                                       {"devices", QJsonArray {binding(MouseName, 1, 0, "CFG0"), keyboardBinding}}},
                          QJsonObject {{"appName", "Editor"}, {"devices", QJsonArray {}}}}}}));
        QVERIFY(page.start());
        QVERIFY(page.bind(MouseName));

        page.manager->updateGameAppConfigure(0, 2, "CFG2");
        page.manager->updateGameAppConfigure(1, 3, "CFG3");
        // Out of range: no such application, or a configuration the mouse lacks.
        page.manager->updateGameAppConfigure(2, 1, "CFG1");
        page.manager->updateGameAppConfigure(-1, 1, "CFG1");
        page.manager->updateGameAppConfigure(1, 7, "CFG7");
        const QJsonArray apps = readJson(file.path()).value("apps").toArray();
        QCOMPARE(apps.at(0).toObject().value("devices").toArray(),
                 (QJsonArray {binding(MouseName, 1, 2, "CFG2"), keyboardBinding}));
        QCOMPARE(apps.at(1).toObject().value("devices").toArray(), QJsonArray {binding(MouseName, 1, 3, "CFG3")});

        // The details of an application: a binding row, then the application.
        page.manager->setAppID(5);
        page.manager->deleteBindingConfig(0);
        page.manager->setAppID(0);
        page.manager->setSubConfigModel(page.manager->appModel()->subConfigModelAtIndex(0));
        page.manager->deleteBindingConfig(4);
        page.manager->deleteBindingConfig(0);
        QCOMPARE(readJson(file.path()).value("apps").toArray().at(0).toObject().value("devices").toArray(),
                 QJsonArray {keyboardBinding});
        page.manager->deleteGameAppConfigInfo(0);
        QCOMPARE(page.manager->subConfigModel(), nullptr);
        QCOMPARE(page.manager->appID(), -1);
        QCOMPARE(readJson(file.path()).value("apps").toArray().size(), 1);
    }

    void fuzzyComparePaths_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("blanks, case, separators") << "  C:\\A\\B "
                                                  << "c:/a/b" << true;
        QTest::newRow("trailing separator") << "/opt/game/"
                                            << "/opt/game" << false;
        QTest::newRow("other file") << "/opt/game"
                                    << "/opt/games" << false;
    }

    void fuzzyComparePaths()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        Page page;
        QVERIFY(page.start());
        QCOMPARE(page.manager->fuzzyComparePaths(first, second), same);
    }

    void applyingBindingsSwitchesTheBoundDevices()
    {
        Page page;
        AppBindingFile file;
        QVERIFY(file.write(
            {{"apps",
              QJsonArray {QJsonObject {
                  {"appName", "Game"},
                  {"devices", QJsonArray {binding(MouseName, 1, 2, "CFG2"), binding(KeyboardName, 0, 3, "CFG3")}}}}}}));
        QVERIFY(page.start());
        page.device(KeyboardName)->setAnswer("getSupportParaInfo", FakeDevice::success({{"MaxConfigNum", 1}}));
        page.device()->setAnswer("getDefaultConfig", FakeDevice::success({{"ID", 1}}));
        page.device(KeyboardName)->setAnswer("getDefaultConfig", FakeDevice::success({{"ID", 1}}));

        // The switches run where the devices' requests run, after the call.
        page.manager->setAllDeviceConfig(0);
        QTRY_COMPARE(page.device()->callsOf("setCurConfig").size(), 1);
        QVERIFY(page.device()->callsOf("setCurConfig").last().thread != QThread::currentThreadId());
        QCOMPARE(page.device()->callsOf("setCurConfig").last().arguments, QVariantList {2});
        QTRY_COMPARE(page.device(KeyboardName)->callsOf("setCurConfig").size(), 1);
        QCOMPARE(page.device(KeyboardName)->callsOf("setCurConfig").last().arguments, QVariantList {3});

        // Back to the defaults: the single-slot keyboard is left alone.
        page.manager->setAllDeviceConfig(-1);
        QTRY_COMPARE(page.device()->callsOf("setCurConfig").size(), 2);
        QCOMPARE(page.device()->callsOf("setCurConfig").last().arguments, QVariantList {1});
        QTest::qWait(50);
        QCOMPARE(page.device(KeyboardName)->callsOf("setCurConfig").size(), 1);

        // An application row that does not exist switches nothing.
        page.manager->setAllDeviceConfig(4);
        QTest::qWait(50);
        QCOMPARE(page.device()->callsOf("setCurConfig").size(), 2);
    }

    void iconBecomesBase64Png()
    {
        QPixmap red(64, 64);
        red.fill(Qt::red);
        const QImage image = QImage::fromData(
            QByteArray::fromBase64(ConfigureManager::convertIconToBase64(QIcon(red)).toLatin1()), "PNG");
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::red));
    }

    void bindToAGoneDeviceLetsGoOfIt()
    {
        Page page;
        QVERIFY(page.start());
        QVERIFY(page.bind(MouseName));
        QVERIFY(page.manager->currentDevice());

        page.sims.front().device->unplug();
        QTRY_COMPARE(page.handler.getDevicesInfoList().size(), 1);
        page.manager->initDevice({{"devicePath", MousePath}, {"deviceName", MouseName}, {"deviceType", 1}});
        QCOMPARE(page.manager->currentDevice(), nullptr);
        QCOMPARE(page.manager->curConfigName(), QString());
        QCOMPARE(page.list()->rowCount(), 0);
        QVERIFY(!page.manager->setDeviceConfigName("Mine"));
        QVERIFY(!page.manager->addDeviceConfigInfo({{"Name", "Mine"}}));
        QVERIFY(!page.manager->deleteDeviceConfigInfo(0));
        QVERIFY(page.manager->getDeviceSupportParaInfo().isEmpty());
    }

    void headsetRowLeavesThePageEmpty()
    {
        Page page;
        QVERIFY(page.start());
        QVERIFY(page.bind(MouseName));
        page.manager->initDevice({{"devicePath", "/dev/other"}, {"deviceName", "Headset"}, {"deviceType", 3}});
        QCOMPARE(page.manager->deviceName(), QString());
        QCOMPARE(page.manager->deviceType(), 1);
        QCOMPARE(page.list()->rowCount(), 0);
    }
};

TAVIX_TEST_MAIN(tst_ConfigureManager)
#include "tst_configuremanager.moc"
