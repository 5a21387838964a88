#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "DeviceTestAccess.h"
#include "FakeDevice.h"
#include "LogCapture.h"
#include "QueuedDeliveries.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimUsbRegistry.h"
#include "dataengine/ReadDataHandler.h"
#include "dataengine/TaskInitializer.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceManager.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/MacroManager.h"
#include "shell/ConfigManager.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"

#include <QDir>
#include <QDirIterator>
#include <QQmlContext>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>

#include <list>
#include <memory>
#include <mutex>

namespace {

const QString DevicePath = QStringLiteral("/dev/hidraw-sim0");

QVariantMap row(const QString& name, int type, const QString& path = DevicePath)
{
    return {{"deviceName", name}, {"deviceType", type}, {"devicePath", path}};
}

} // namespace

// Opening a device page: the page managers of each device type, their
// connections to the data engine and the page, leaving the page, and the
// configuration loaded for the device.
class tst_DevicePageBinding : public QObject
{
    Q_OBJECT

    // An open device page over the one listed device.
    struct Page
    {
        explicit Page(DeviceHandler* handler)
            : manager(&view, handler, &engine, nullptr, nullptr)
        {
        }

        // The managers published under their names, in slot order.
        QStringList published() const
        {
            QStringList names;
            for (const char* name : DeviceManager::PageManagerNames) {
                if (view.rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>())
                    names << QString::fromLatin1(name);
            }
            return names;
        }

        // Every result the engine and the device can send, and every request
        // the page managers can make: the deliveries to the managers and the
        // page, and the task types the engine queued.
        QStringList deliveries(BaseDevice* device)
        {
            QueuedDeliveries recorder;
            for (int slot = 0; slot < DeviceManager::PageManagerCount; ++slot)
                recorder.watch(manager.pageManager(DeviceManager::PageManager(slot)));
            recorder.emitAll(&engine);
            recorder.emitOne(&manager, "scaleFactorChanged");
            recorder.watch(&manager);
            recorder.emitOne(device, "emitResDefaultSet");
            recorder.emitOne(device, "emitFailNumber");
            return recorder.take();
        }

        QList<int> requests()
        {
            // A page read asked again takes the place of the same read
            // waiting: what waits is dropped first.
            engine.dropPageReads();
            const int waiting = engine.queuedTaskTypes().size();
            for (int slot = 0; slot < DeviceManager::PageManagerCount; ++slot) {
                QObject* pageManager = manager.pageManager(DeviceManager::PageManager(slot));
                if (!pageManager || slot == DeviceManager::KBService || slot == DeviceManager::MSService)
                    continue;
                const QMetaObject* meta = pageManager->metaObject();
                for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
                    const QMetaMethod method = meta->method(index);
                    if (method.methodType() != QMetaMethod::Signal)
                        continue;
                    // Each argument a default value of its parameter's own type.
                    const QList<QByteArray> names = method.parameterTypes();
                    QVariant values[2];
                    QGenericArgument arguments[2];
                    for (int i = 0; i < names.size() && i < 2; ++i) {
                        values[i] = QVariant(method.parameterType(i), nullptr);
                        arguments[i] = QGenericArgument(names.at(i).constData(), values[i].constData());
                    }
                    method.invoke(pageManager, Qt::DirectConnection, arguments[0], arguments[1]);
                }
            }
            // Writes stay queued on an engine that is not started.
            return engine.queuedTaskTypes().mid(waiting);
        }

        // Serves what the page asked of the engine, the configuration read
        // among it, and delivers the answers.
        bool served()
        {
            if (!engine.isRunning())
                engine.start();
            if (!QTest::qWaitFor([this] { return !engine.busy(); }, 3000))
                return false;
            QCoreApplication::processEvents();
            return true;
        }

        TestAppEnvironment env;
        MQuickView view {0, 0};
        ReadDataHandler engine;
        DeviceManager manager;
    };

    SimHidBackend m_hid;
    std::unique_ptr<SimUsbRegistry> m_registry;
    std::list<SimModel> m_sims;
    std::unique_ptr<DeviceHandler> m_handler;
    QPointer<FakeDevice> m_device;

    // The device answers without touching the simulated hardware.
    void resetDevice(const QVariantMap& info = {{"ChipType", 2}})
    {
        m_device->setInfo(info);
        m_device->useAccountCopies(false);
        m_device->setAnswer("getCurConfig", FakeDevice::failed(QStringLiteral("no configuration")));
        m_device->setAnswer("getConfigName", QString());
        m_device->setAnswer("getConfigInfo", FakeDevice::failed());
        m_device->clearCalls();
    }

    void currentConfiguration(int id, const QString& name)
    {
        m_device->setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", id}, {"DefaultIID", 0}}));
        m_device->setAnswer("getConfigName", name);
    }

    // The files of the test's home, relative to the settings folder.
    static QStringList files(const Page& page)
    {
        Q_UNUSED(page)
        const QDir base(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QStringList found;
        QDirIterator it(base.absoluteFilePath(".."), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << base.relativeFilePath(it.next());
        found.sort();
        return found;
    }

private slots:
    void initTestCase()
    {
        m_registry = std::make_unique<SimUsbRegistry>(&m_hid);
        m_handler = std::make_unique<DeviceHandler>(1);
        m_handler->setDeviceMaker([this](const QString& name, const QString& connectType) {
            auto* device = new FakeDevice(name, connectType);
            m_device = device;
            return device;
        });
        m_handler->start();
        m_sims.emplace_back(m_hid, "Astrel A1", "wired", DevicePath);
        QTRY_COMPARE_WITH_TIMEOUT(m_handler->getDevicesInfoList().size(), 1, 3000);
        QVERIFY(m_device);
    }

    void cleanupTestCase()
    {
        m_handler.reset();
        m_sims.clear();
        m_registry.reset();
    }

    void init() { resetDevice(); }

    void managersPerDeviceType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("published");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QList<int>>("requests");

        QTest::newRow("keyboard") << "Korrin K87" << 0
                                  << QStringList {"kb_service_manager",     "kb_lighting_manager",
                                                  "kb_performance_manager", "kb_travelDistance_manager",
                                                  "kb_remap_manager",       "kb_set_manager"}
                                  << QStringList {"emitCurLightModelChanged>KBLightingManager",
                                                  "emitDynamicLightListChanged>KBLightingManager",
                                                  "emitFixedCustomLightNum>KBLightingManager",
                                                  "emitFixedLightListChanged>KBLightingManager",
                                                  "emitGetBacklightSwitch>KBLightingManager",
                                                  "emitGetGlobalRTConfigID>KBTravelDistanceManager",
                                                  "emitKBSetInfoListChanged>KBSetManager",
                                                  "emitKeyInfoListChanged>KBRemapManager",
                                                  "emitMacroInfoListChanged>KBRemapManager",
                                                  "emitPerformanceModeChanged>KBPerformanceManager",
                                                  "emitRemapConfigChanged>KBRemapManager",
                                                  "emitRollerKeyInfoListChanged>KBRemapManager",
                                                  "emitSetGlobalRTConfigID>KBTravelDistanceManager",
                                                  "emitTriggerInfoListChanged>KBTravelDistanceManager",
                                                  "emitWASDShakeChanged>KBTravelDistanceManager",
                                                  "scaleFactorChanged>KBRemapManager",
                                                  "scaleFactorChanged>KBServiceManager"}
                                  << QList<int> {2, 3, 18, 19, 38, 7, 1, 9, 10, 12, 13, 26, 27, 0, 40, 4, 15, 8};
        QTest::newRow("mouse") << "Astrel A1" << 1
                               << QStringList {"ms_service_manager", "ms_dpi_manager",       "ms_performance_manager",
                                               "ms_remap_manager",   "ms_parameter_manager", "ms_set_manager"}
                               << QStringList {"emitCurDPILevelInfoChanged>MSDpiManager",
                                               "emitCurDPIListInfoChanged>MSDpiManager",
                                               "emitDPIKeyInfoListChanged>MSDpiManager",
                                               "emitKeyInfoListChanged>MSRemapManager",
                                               "emitMacroInfoListChanged>MSRemapManager",
                                               "emitMsParameterChanged>MsParameterManager",
                                               "emitMsPerformanceChanged>MSPerformanceManager",
                                               "emitMsSetInfoListChanged>MSSettingManager",
                                               "scaleFactorChanged>MSRemapManager"}
                               << QList<int> {20, 24, 25, 22, 0, 4, 23, 21};
        QTest::newRow("HS81") << "HS81" << 3
                              << QStringList {"st_lighting_manager", "hp_audio_manager", "hp_surround_manager",
                                              "hp_microphone_manager", "hp_settings_manager"}
                              << QStringList {"emitGetDgCurLightModel>STLightingManager",
                                              "emitGetDgLightModelInfo>STLightingManager",
                                              "emitHpSetInfoListChanged>HpSettingsManager"}
                              << QList<int> {31, 32, 41};
        QTest::newRow("HS61") << "HS61" << 3
                              << QStringList {"hp_audio_manager", "hp_surround_manager", "hp_microphone_manager",
                                              "hp_settings_manager"}
                              << QStringList {"emitHpSetInfoListChanged>HpSettingsManager"} << QList<int> {41};
        QTest::newRow("other headset") << "HS71" << 3
                                       << QStringList {"st_lighting_manager", "st_setting_manager",
                                                       "sound_effects_manager"}
                                       << QStringList {"emitGetDgCurLightModel>STLightingManager",
                                                       "emitGetDgLightModelInfo>STLightingManager",
                                                       "emitStSetInfoListChanged>STSettingManager"}
                                       << QList<int> {31, 32, 39};
        QTest::newRow("station") << "Caldo Dock D1" << 4 << QStringList {"st_lighting_manager", "st_setting_manager"}
                                 << QStringList {"emitGetDgCurLightModel>STLightingManager",
                                                 "emitGetDgLightModelInfo>STLightingManager",
                                                 "emitGetSingleDgLightModelInfo>STLightingManager",
                                                 "emitStSetInfoListChanged>STSettingManager"}
                                 << QList<int> {31, 32, 33, 39};
        const QStringList screen {
            "emitGetDgCurLightModel>STLightingManager", "emitGetDgLightModelInfo>STLightingManager",
            "emitGetImageName>SRDisplayManager",        "emitGetPlayOrderList>SRDisplayManager",
            "emitGetScreenBackGround>SRDisplayManager", "emitGetScreenTimeList>SRDisplayManager",
            "emitStSetInfoListChanged>STSettingManager"};
        const QStringList screenManagers {"sr_device_manager", "st_lighting_manager", "st_setting_manager"};
        QTest::newRow("screen station") << "Caldo Hub H1" << 5 << screenManagers << screen
                                        << QList<int> {34, 35, 36, 37, 31, 32, 39};
        QTest::newRow("type 6") << "Ludex Screen V1" << 6 << screenManagers << screen
                                << QList<int> {34, 35, 36, 37, 31, 32, 39};
    }

    // Each engine result reaches its manager once, each request queues its
    // task type once, and the device's reset and failure count reach the page;
    // binding the same page again changes none of it.
    void managersPerDeviceType()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QStringList, published);
        QFETCH(QStringList, results);
        QFETCH(QList<int>, requests);
        Page page(m_handler.get());
        QStringList expected =
            results + QStringList {"emitFailNumber>DeviceManager", "emitResDefaultSet>DeviceManager"};
        expected.sort();

        for (int binding = 0; binding < 2; ++binding) {
            QVERIFY(page.manager.initDevice(row(name, type)));
            QVERIFY(page.manager.inited());
            QCOMPARE(page.published(), published);
            QCOMPARE(page.deliveries(m_device), expected);
            QCOMPARE(page.requests(), requests);
        }
    }

    // The released page's managers go once control returns to the event
    // loop; until then nothing reaches them. A remap page's macro editor is
    // published with it and goes with it.
    void previousManagersGo()
    {
        Page page(m_handler.get());
        const auto published = [&page](const char* name) {
            return page.view.rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>();
        };
        QVERIFY(page.manager.initDevice(row("Korrin K87", 0)));
        QPointer<QObject> travel = page.manager.pageManager(DeviceManager::KBTravelDistance);
        QPointer<MacroManager> keyboardMacros =
            page.manager.pageManager<KBRemapManager>(DeviceManager::KBRemap)->macroManager();
        QCOMPARE(published("kb_macro_manager"), keyboardMacros.data());

        QVERIFY(page.manager.initDevice(row("Astrel A1", 1)));
        QCOMPARE(page.published().size(), 6);
        QVERIFY(!page.manager.pageManager(DeviceManager::KBTravelDistance));
        QVERIFY(published("ms_macro_manager"));
        QueuedDeliveries recorder;
        recorder.watch(travel);
        recorder.watch(keyboardMacros);
        recorder.emitAll(&page.engine);
        QCOMPARE(recorder.take(), QStringList());
        QTRY_VERIFY(!travel && !keyboardMacros);
        QVERIFY(!published("kb_macro_manager"));
    }

    void unbinding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QList<int>>("keptRequests");
        QTest::newRow("keyboard") << "Korrin K87" << 0
                                  << QStringList {"emitGetBacklightSwitch>KBLightingManager",
                                                  "emitGetGlobalRTConfigID>KBTravelDistanceManager",
                                                  "emitKBSetInfoListChanged>KBSetManager",
                                                  "emitSetGlobalRTConfigID>KBTravelDistanceManager"}
                                  << QList<int> {38, 26, 27, 8};
        QTest::newRow("mouse") << "Astrel A1" << 1 << QStringList() << QList<int>();
        QTest::newRow("station") << "Caldo Dock D1" << 4
                                 << QStringList {"emitGetSingleDgLightModelInfo>STLightingManager"} << QList<int> {33};
        QTest::newRow("screen station") << "Caldo Hub H1" << 5 << QStringList() << QList<int>();
        QTest::newRow("HS81") << "HS81" << 3 << QStringList() << QList<int>();
    }

    // Leaving a page keeps its managers published but cuts them off, but for
    // the pairs that stay until the managers go.
    void unbinding()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QStringList, kept);
        QFETCH(QList<int>, keptRequests);
        Page page(m_handler.get());
        // Nothing bound yet: nothing to cut.
        page.manager.unbindingSignal();
        QVERIFY(page.manager.initDevice(row(name, type)));
        const QStringList published = page.published();

        for (int times = 0; times < 2; ++times) {
            page.manager.unbindingSignal();
            QCOMPARE(page.published(), published);
            QCOMPARE(page.deliveries(m_device), kept);
            QCOMPARE(page.requests(), keptRequests);
        }
    }

    void failures_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QString>("log");
        QTest::newRow("no device at the path")
            << row("Astrel A1", 1, "/dev/hidraw-sim9") << "*********getDevice  error*********";
        QTest::newRow("no path") << QVariantMap {{"deviceName", "Astrel A1"}, {"deviceType", 1}}
                                 << "*********getDevice  error*********";
        QTest::newRow("device type 2") << row("Ludex Link L1", 2) << "*********m_deviceType  error*********: 2";
        QTest::newRow("device type 7") << row("Astrel A1", 7) << "*********m_deviceType  error*********: 7";
    }

    void failures()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QString, log);
        Page page(m_handler.get());
        QVERIFY(page.manager.initDevice(row("Astrel A1", 1)));
        QSignalSpy failed(&page.manager, &DeviceManager::initFailed);
        LogCapture capture(LogCapture::Quiet);

        QVERIFY(!page.manager.initDevice(map));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!page.manager.inited());
        QVERIFY(page.published().isEmpty());
        QVERIFY2(capture.texts(QtDebugMsg).filter(log).size() == 1, qPrintable(capture.texts(QtDebugMsg).join('\n')));
        // The previous device's connections to the page are gone too.
        QueuedDeliveries recorder;
        recorder.watch(&page.manager);
        recorder.emitOne(m_device, "emitResDefaultSet");
        recorder.emitOne(m_device, "emitFailNumber");
        if (map.contains("devicePath") && map.value("devicePath") == DevicePath)
            QCOMPARE(recorder.take(), QStringList {"emitResDefaultSet>DeviceManager"});
        else
            QCOMPARE(recorder.take(), QStringList());
    }

    // Entered through its station, the page shows the paired device; the
    // configuration translator still follows the row's own device.
    void stationEntry()
    {
        Page page(m_handler.get());
        QSignalSpy entered(&page.manager, &DeviceManager::stationEnterChanged);
        page.manager.setStationEnter(true);
        QVariantMap map = row("Korrin K87", 0);
        map.insert("oldDeviceName", "Caldo Dock D1");
        map.insert("oldDeviceType", 4);
        QVERIFY(page.manager.initDevice(map));
        QCOMPARE(page.manager.deviceName(), QStringLiteral("Caldo Dock D1"));
        QCOMPARE(page.manager.deviceType(), 4);
        QVERIFY(!page.manager.stationEnter());
        QCOMPARE(entered.count(), 2);
        QCOMPARE(page.published(), QStringList({"st_lighting_manager", "st_setting_manager"}));
        ConfigManager* translator = PointerCenter::instance().getConfigManager();
        QVERIFY(translator);
        QCOMPARE(translator->deviceName(), QStringLiteral("Korrin K87"));
        // A station page reads no configuration.
        QCOMPARE(m_device->callCount("getCurConfig"), 0);
    }

    void configuration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QVariantMap>("list");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("reads");

        const QVariantMap none = FakeDevice::failed();
        const QStringList all {"getCurConfig", "getConfigName"};
        QTest::newRow("named") << 1 << "Work" << none << "Astrel A1/Work.json" << all;
        QTest::newRow("keyboard") << 0 << "Game" << none << "Astrel A1/Game.json" << all;
        QTest::newRow("name from the list")
            << 1 << ""
            << FakeDevice::successList(
                   {QVariantMap {{"ID", 1}, {"Name", "Other"}}, QVariantMap {{"ID", 2}, {"Name", "Listed"}}})
            << "Astrel A1/Listed.json" << QStringList {"getCurConfig", "getConfigName", "getConfigInfo"};
        QTest::newRow("no name anywhere")
            << 1 << "" << FakeDevice::successList({QVariantMap {{"ID", 1}, {"Name", "Other"}}}) << ""
            << QStringList {"getCurConfig", "getConfigName", "getConfigInfo"};
        QTest::newRow("escaping name") << 1 << "../../x" << none << "" << all;
        QTest::newRow("separator in the name") << 1 << "a/b" << none << "" << all;
        QTest::newRow("type 6 has no translator") << 6 << "Work" << none << "" << all;
        QTest::newRow("headset reads nothing") << 3 << "Work" << none << "" << QStringList();
        QTest::newRow("station reads nothing") << 4 << "Work" << none << "" << QStringList();
    }

    // The device's current configuration is loaded, and a configuration file
    // made, only for a name that stays inside the device's folder.
    void configuration()
    {
        QFETCH(int, type);
        QFETCH(QString, current);
        QFETCH(QVariantMap, list);
        QFETCH(QString, file);
        QFETCH(QStringList, reads);
        Page page(m_handler.get());
        currentConfiguration(2, current);
        m_device->setAnswer("getConfigInfo", list);
        LogCapture capture(LogCapture::Quiet);

        QVERIFY(page.manager.initDevice(row("Astrel A1", type)));
        QVERIFY(page.served());
        QStringList called = m_device->calls().filter(QRegularExpression("^get(Cur)?Config"));
        QCOMPARE(called, reads);
        const QString configs = AppVer3ConfigPath + "/";
        const QStringList made = files(page).filter(QRegularExpression("^" + configs + ".*json$"));
        QCOMPARE(made, file.isEmpty() ? QStringList() : QStringList {configs + file});
        // Nothing at all outside the configurations folder.
        QCOMPARE(files(page).filter("x.json"), QStringList());
    }

    void configurationReadFailures()
    {
        Page page(m_handler.get());
        LogCapture capture(LogCapture::Quiet);
        QSignalSpy failed(&page.manager, &DeviceManager::initFailed);
        // No current configuration: the page still works.
        QVERIFY(page.manager.initDevice(row("Astrel A1", 1)));
        QVERIFY(page.served());
        QVERIFY(capture.texts(QtDebugMsg).contains("curConfig: \"no configuration\""));
        QVERIFY(page.manager.inited());
        // No name and no list: the page fails once the device has answered.
        currentConfiguration(0, QString());
        QVERIFY(page.manager.initDevice(row("Astrel A1", 1)));
        QVERIFY(page.served());
        QCOMPARE(failed.count(), 1);
        QVERIFY(capture.texts(QtDebugMsg).contains("*********getConfigInfo  error*********"));
        QVERIFY(!page.manager.inited());
        // The answer for a page opened before another is dropped.
        QVERIFY(page.manager.initDevice(row("Astrel A1", 1)));
        QVERIFY(page.manager.initDevice(row("Korrin K87", 4)));
        QVERIFY(page.served());
        QCOMPARE(failed.count(), 1);
        QVERIFY(page.manager.inited());
        // The model that keeps no configuration reads none.
        m_device->clearCalls();
        QVERIFY(page.manager.initDevice(row("AIKeyboard", 0)));
        QCOMPARE(m_device->callCount("getCurConfig"), 0);
    }

    // A setting that landed in a configuration the program has not named
    // waits for the read of where the device is; refused, that read is
    // asked again until it is answered.
    void aRefusedReadOfWhereTheDeviceIsIsAskedAgain()
    {
        Page page(m_handler.get());
        LogCapture capture(LogCapture::Quiet);
        currentConfiguration(0, "Office");
        QVERIFY(page.manager.initDevice(row("Astrel A1", 1)));
        QVERIFY(page.served());
        ConfigManager* translator = PointerCenter::instance().getConfigManager();
        QVERIFY(translator);

        m_device->enterConfiguration(1, BaseDevice::ConfigEntry::Read);
        currentConfiguration(1, "Second");
        m_device->queueAnswers("getCurConfig", {FakeDevice::failed()});
        m_device->clearCalls();
        translator->setDeviceContext("motionSync", {{"motionSync", 1}});
        QTRY_VERIFY_WITH_TIMEOUT(translator->waitingSlots().isEmpty(), 3000);
        QCOMPARE(m_device->callCount("getCurConfig"), 2);
        const QString second = DeviceConfigEngine::configurationFilePath("Astrel A1", "Second");
        QCOMPARE(DeviceConfigEngine::instance().getDeviceConfig(second).object().value("motionSync"), QJsonValue(1));
    }

    void internetBarConfiguration_data()
    {
        QTest::addColumn<bool>("accountCopies");
        QTest::addColumn<int>("permission");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<int>("config");
        QTest::addColumn<int>("announced");
        QTest::newRow("administrator") << true << 1 << 11 << 7 << 1;
        QTest::newRow("own configurations") << false << 1 << 11 << 2 << 0;
        QTest::newRow("other chip") << true << 2 << 9 << 2 << 0;
    }

    // A mouse working in the account's copies (an administrator signed in
    // on the internet-bar edition, a model that keeps them) opens its page
    // on the account's copy.
    void internetBarConfiguration()
    {
        QFETCH(bool, accountCopies);
        QFETCH(int, permission);
        QFETCH(int, chipType);
        QFETCH(int, config);
        QFETCH(int, announced);
        resetDevice({{"ChipType", chipType}});
        Page page(m_handler.get());
        page.view.setLoginSuccess(true);
        page.view.setPermission(permission);
        m_device->useAccountCopies(accountCopies);
        currentConfiguration(2, QStringLiteral("Cafe"));
        QSignalSpy logState(&page.manager, &DeviceManager::logStateChanged);

        QVERIFY(page.manager.initDevice(row("Astrel A1", 1)));
        QVERIFY(page.served());
        QCOMPARE(page.manager.chipType(), chipType);
        QCOMPARE(m_device->callsOf("getConfigName").at(0).arguments, QVariantList {config});
        QCOMPARE(logState.count(), announced);
        if (announced)
            QCOMPARE(logState.at(0), QVariantList({permission, true}));
    }

    // An administrator signs in while a profile is written to the mouse:
    // the move to the account's copy, a switch, waits for the write's end,
    // so every record of the write goes to the memory area it began in.
    void bindingDuringAPinnedWrite()
    {
        resetDevice({{"ChipType", 11}});
        Page page(m_handler.get());
        page.view.setLoginSuccess(true);
        page.view.setPermission(1);
        currentConfiguration(2, QStringLiteral("Cafe"));
        m_device->enterConfiguration(2, BaseDevice::ConfigEntry::Selected);
        const int ownArea = DeviceTestAccess::area(*m_device);
        page.engine.setDevice(m_device);
        page.engine.start();
        // The areas each part of the write found, the first part held until
        // the page is opened.
        std::mutex lock;
        QList<int> areas;
        QSemaphore writing;
        QSemaphore proceed;
        const auto noteArea = [this, &lock, &areas] {
            const std::lock_guard<std::mutex> guard(lock);
            areas.append(DeviceTestAccess::area(*m_device));
        };
        TaskInitializer& runner = page.engine.taskRunner();
        const auto yes = [] { return true; };
        runner.addWriteTask(0, QStringLiteral("first part"), yes, yes, [&] {
            noteArea();
            writing.release();
            proceed.acquire();
            return true;
        });
        runner.addWriteTask(0, QStringLiteral("second part"), yes, yes, [&] {
            noteArea();
            return true;
        });
        page.engine.setWriteCloudConfig({{"sleepTime", QVariantMap()}});
        QVERIFY(writing.tryAcquire(1, 5000));

        m_device->runRequest([device = m_device] { device->useAccountCopies(true); },
                             RequestEffect::switchConfiguration());
        QVERIFY(page.manager.initDevice(row("Astrel A1", 1)));
        proceed.release();

        QVERIFY(page.served());
        {
            const std::lock_guard<std::mutex> guard(lock);
            QCOMPARE(areas, (QList<int> {ownArea, ownArea}));
        }
        QCOMPARE(DeviceTestAccess::area(*m_device), ownArea + 4);
        QCOMPARE(m_device->callsOf("getConfigName").at(0).arguments, QVariantList {7});
    }
};

TAVIX_TEST_MAIN(tst_DevicePageBinding)
#include "tst_devicepagebinding.moc"
