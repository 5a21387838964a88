#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "FakeDevice.h"
#include "LocalHttpServer.h"
#include "SignalLog.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimUsbRegistry.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceManager.h"
#include "devices/DiscoveryTiming.h"
#include "devices/FirmwareVersionCheck.h"
#include "shell/ConfigManager.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>

#include <list>
#include <memory>

namespace {

// The bottom bar as a device page declares it.
const QByteArray BarQml = R"(
import QtQuick 2.15
ListModel {
    function appendItem(data) { append(data) }
}
)";

// Bindings to page managers, as the pages hold them.
const QByteArray BindingsQml = R"(
import QtQuick 2.15
QtObject {
    property string setName: kb_set_manager ? kb_set_manager.objectName : "none"
    property string dpiName: ms_dpi_manager ? ms_dpi_manager.objectName : "none"
}
)";

} // namespace

// The device page: its bar, its navigation, the profile write-back, the
// failure relay and the release of its page managers.
class tst_DeviceManager : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;

    // One mouse on the simulated bus, listed by the discovery object; its
    // device object answers as the test scripts.
    struct ListedMouse
    {
        static constexpr const char* Path = "/dev/hidraw-sim0";

        // Held: the mouse is listed, and its open waits until the test lets it go.
        explicit ListedMouse(const QString& connectType, bool opensHeld = false)
        {
            handler.setDeviceMaker([this](const QString& name, const QString& connect) {
                auto* device = new FakeDevice(name, connect);
                made.append(device);
                return device;
            });
            sims.emplace_back(hid, QStringLiteral("Astrel A1"), connectType, QString::fromLatin1(Path));
            sims.front().device->holdOpens(opensHeld);
            handler.start();
            m_opensHeld = opensHeld;
        }
        // The listed device object, once there is one and, unless its open
        // is held, once it is open.
        FakeDevice* device()
        {
            const auto ready = [this] {
                const QList<QPointer<DeviceInfo>> records = handler.getDevicesInfoList();
                return records.size() == 1 && records.first() && !made.isEmpty()
                    && (m_opensHeld || records.first()->getDeviceDataInfo().isOpen);
            };
            return QTest::qWaitFor(ready, 3000) ? made.value(0) : nullptr;
        }

        SimHidBackend hid;
        SimUsbRegistry registry {&hid};
        std::list<SimModel> sims;
        DeviceHandler handler {1};
        QList<QPointer<FakeDevice>> made;
        bool m_opensHeld = false;
    };

    // A wired mouse at "/dev/hidraw-sim0" and a wired keyboard at
    // "/dev/hidraw-sim1", listed as fake device objects.
    struct ListedPair
    {
        ListedPair()
        {
            handler.setDeviceMaker([this](const QString& name, const QString& connectType) {
                auto* device = new FakeDevice(name, connectType);
                made.append(device);
                return device;
            });
            handler.start();
            sims.emplace_back(hid, "Astrel A1", "wired", "/dev/hidraw-sim0");
            sims.emplace_back(hid, "Korrin K87", "wired", "/dev/hidraw-sim1");
        }

        SimHidBackend hid;
        SimUsbRegistry registry {&hid};
        std::list<SimModel> sims;
        DeviceHandler handler {1};
        QList<QPointer<FakeDevice>> made;
    };

    static QByteArray versionFile(const QJsonArray& entries)
    {
        return QJsonDocument(QJsonObject {{"Device", entries}}).toJson();
    }

    struct Page
    {
        Page()
        {
            log.watch(&manager, &DeviceManager::pageIndexChanged, "pageIndex");
            log.watch(&manager, &DeviceManager::enterModuleIDChanged, "enterModuleID");
            log.watch(&manager, &DeviceManager::progressChanged, "progress");
            log.watch(&manager, &DeviceManager::errorOccur, "error");
            log.watch(&manager, &DeviceManager::emitFailNumber, "failNumber");
            log.watch(&manager, &DeviceManager::visibleChanged, "visible");
        }

        // Opens the page of a device as the binding does.
        void open(int deviceType, const QString& name, int chipType, const QString& connectType)
        {
            manager.setDeviceType(deviceType);
            manager.setDeviceName(name);
            manager.setChipType(chipType);
            manager.setConnectType(connectType);
        }

        // A freshly loaded bar; its rows as "id_num name img".
        QStringList loadBar()
        {
            QQmlComponent component(view.engine());
            component.setData(BarQml, QUrl());
            bar.reset(qobject_cast<QAbstractListModel*>(component.create()));
            manager.setBarTitleModel(bar.get());
            QStringList rows;
            for (int row = 0; row < bar->rowCount(); ++row) {
                QStringList fields;
                for (const char* role : {"id_num", "name", "img"})
                    fields << bar->data(bar->index(row), bar->roleNames().key(role)).toString();
                rows << fields.join(QLatin1Char(' '));
            }
            return rows;
        }

        TestAppEnvironment env;
        MQuickView view {0, 0};
        ReadDataHandler engine;
        DeviceManager manager {&view, nullptr, &engine, nullptr, nullptr};
        std::unique_ptr<QAbstractListModel> bar;
        SignalLog log;
    };

    // The stored profile of a mouse, ready to be written back, with the
    // translator the registry holds for it.
    static ConfigManager* storedMouseProfile(ReadDataHandler& engine, const QString& configName)
    {
        const QString name = QStringLiteral("Astrel A1");
        TestAppEnvironment::writeFile(DeviceConfigEngine::configurationsFolder() + "/" + name + "/" + configName
                                          + ".json",
                                      R"({"dpi": {"DPIListX": [{"dpiX": 400}, {"dpiX": 800}, {"dpiX": 1600}, {"dpiX": 3200}],)"
                                      R"( "DPIListY": [{"dpiY": 400}, {"dpiY": 800}, {"dpiY": 1600}, {"dpiY": 3200}],)"
                                      R"( "CurDpiGear": 1, "Size": 4}, "returnRate": 3})");
        PointerCenter::instance().initConfigManager(1, name, 0, &engine);
        ConfigManager* translator = PointerCenter::instance().getConfigManager();
        translator->loadConfigForDevice(configName);
        return translator;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        FirmwareVersionCheck::Timing quick;
        quick.engineSettleMs = 0;
        quick.directReadMs = 0;
        FirmwareVersionCheck::Timing::setForTest(quick);
        DataEngineTiming timing = DataEngineTiming::current();
        timing.fwVersionDelayMs = 0;
        DataEngineTiming::setForTest(timing);
    }

    void initialState()
    {
        Page page;
        QCOMPARE(page.manager.pageIndex(), 0);
        QCOMPARE(page.manager.chipType(), 15);
        QCOMPARE(page.manager.inited(), false);
        QCOMPARE(page.manager.performanceTest(), false);
        // Every page manager's name is there before a page opens.
        for (const char* name : DeviceManager::PageManagerNames) {
            const QVariant value = page.view.rootContext()->contextProperty(QString::fromLatin1(name));
            QVERIFY2(value.isValid() && !value.value<QObject*>(), name);
        }
    }

    void barPerDeviceType_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("mouse") << 1 << "Vantri V2" << 2 << 20
                               << QStringList {"20 DPI dpi", "21 Remap mouseRemap", "22 Performance mousePerformance",
                                               "23 Parameter parameter", "24 Mouse settings setting"};
        QTest::newRow("keyboard") << 0 << "Korrin K87" << 3 << 0
                                  << QStringList {"0 Lighting lighting", "2 Remap remap",
                                                  "4 Keyboard settings setting"};
        QTest::newRow("headset keeps the page")
            << 3 << "HS61" << 6 << 7
            << QStringList {"40 Audio audio", "41 Surround surround", "42 Microphone microphone",
                            "43 Headphone settings setting"};
        QTest::newRow("station keeps the page")
            << 4 << "Caldo Dock D1" << 2 << 7
            << QStringList {"27 Screen Lights lighting", "28 Station setting setting"};
        QTest::newRow("type 6 keeps the page")
            << 6 << "Ludex Screen V1" << 6 << 7
            << QStringList {"27 Screen Lights lighting", "28 Station setting setting"};
        QTest::newRow("type 5 screen station")
            << 5 << "Caldo Hub H1" << 11 << 25
            << QStringList {"27 Screen Lights lighting", "28 Station setting setting"};
    }

    void barPerDeviceType()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, name);
        QFETCH(int, chipType);
        QFETCH(int, pageIndex);
        QFETCH(QStringList, rows);
        Page page;
        page.open(deviceType, name, chipType, QStringLiteral("wired"));
        page.manager.setPageIndex(7);
        page.log.clear();

        QCOMPARE(page.loadBar(), rows);
        QCOMPARE(page.manager.pageIndex(), pageIndex);
        QCOMPARE(page.log.count("pageIndex"), pageIndex == 7 ? 0 : 1);
        QCOMPARE(page.log.count("enterModuleID"), 1);
        QCOMPARE(page.manager.findLastModuleID(), rows.size() - 1);
    }

    // A reloaded page replaces the bar; the old list may already be gone.
    void reloadedPageFillsTheNewBar()
    {
        Page page;
        page.open(1, QStringLiteral("Vantri V2"), 2, QStringLiteral("ble"));
        QCOMPARE(page.loadBar().size(), 3);
        page.bar.reset();
        QCOMPARE(page.loadBar().size(), 3);
        QCOMPARE(page.log.count("enterModuleID"), 2);
    }

    void navigation()
    {
        Page page;
        page.open(1, QStringLiteral("Vantri V2"), 2, QStringLiteral("wired"));
        QCOMPARE(page.manager.findLastModuleID(), 4);
        QCOMPARE(page.manager.findPageIndex(0), 20);
        QCOMPARE(page.manager.findPageIndex(1), 21);
        QCOMPARE(page.manager.findPageIndex(4), 24);
        QCOMPARE(page.manager.findPageIndex(5), -1);
        QCOMPARE(page.manager.findPageIndex(-1), -1);
        page.open(2, QStringLiteral("Ludex Link L1"), 9, QStringLiteral("wired"));
        QCOMPARE(page.manager.findLastModuleID(), -1);
    }

    // The module the page opens on is told each time it is asked, changed or
    // not, before the page is made: its manager starts its reads then.
    void askedModuleIsToldEachTime()
    {
        Page page;
        page.open(1, QStringLiteral("Vantri V2"), 2, QStringLiteral("wired"));
        QSignalSpy asked(&page.manager, &DeviceManager::moduleAsked);
        for (const int entry : {0, 0, 4, 9})
            page.manager.setEnterModuleID(entry);
        QCOMPARE(asked.count(), 4);
        QCOMPARE(asked.at(0).at(0).toInt(), 20);
        QCOMPARE(asked.at(1).at(0).toInt(), 20);
        QCOMPARE(asked.at(2).at(0).toInt(), 24);
        QCOMPARE(asked.at(3).at(0).toInt(), -1);
        QCOMPARE(page.log.count("enterModuleID"), 2);
    }

    void sameValueEmitsNothing()
    {
        Page page;
        QSignalSpy deviceName(&page.manager, &DeviceManager::deviceNameChanged);
        QSignalSpy chipType(&page.manager, &DeviceManager::chipTypeChanged);
        page.manager.setDeviceName(QStringLiteral("Vantri V2"));
        page.manager.setDeviceName(QStringLiteral("Vantri V2"));
        page.manager.setChipType(15);
        page.manager.setPageIndex(0);
        QCOMPARE(deviceName.count(), 1);
        QCOMPARE(chipType.count(), 0);
        QCOMPARE(page.log.count("pageIndex"), 0);
    }

    void overviewButton_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("diy keyboard") << 0 << "K680diy 68" << false << true;
        QTest::newRow("diy-like keyboard") << 0 << "Quenta Q75" << false << true;
        QTest::newRow("other keyboard") << 0 << "Korrin K87" << true << false;
        QTest::newRow("mouse") << 1 << "Vantri V2" << false << true;
        QTest::newRow("settings-only station's mouse") << 1 << "Ludex Station S1" << true << false;
        QTest::newRow("headset") << 3 << "HS61" << true << false;
        QTest::newRow("station keeps it") << 4 << "Caldo Dock D1" << true << true;
        QTest::newRow("screen station keeps it") << 5 << "Caldo Hub H1" << false << false;
        QTest::newRow("type 6 keeps it") << 6 << "Ludex Screen V1" << true << true;
    }

    void overviewButton()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, name);
        QFETCH(bool, before);
        QFETCH(bool, after);
        Page page;
        page.manager.setVisible(before);
        page.manager.setDeviceName(name);
        page.log.clear();
        page.manager.checkIfOverviewBtnVisible(deviceType);
        QCOMPARE(page.manager.visible(), after);
        QCOMPARE(page.log.count("visible"), before == after ? 0 : 1);
    }

    // A local write-back runs once: a second start is refused while it runs,
    // and progress 100 ends it for the rest of the run.
    void writeBackRunsOncePerRun()
    {
        Page page;
        QVERIFY(!page.manager.writeDeviceData());

        ConfigManager* translator = storedMouseProfile(page.engine, QStringLiteral("Work"));
        QSignalSpy written(translator, &ConfigManager::writeDeviceData);
        QVERIFY(page.manager.writeDeviceData());
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.first().at(1).toInt(), 1);
        QCOMPARE(written.first().at(0).toMap().value("Size").toInt(), 4);
        QVERIFY(!page.manager.writeDeviceData());

        // Cloud progress is not this write's.
        emit page.engine.writeProgressChanged(100, QString(), 0);
        QCOMPARE(page.log.count("progress"), 0);
        QVERIFY(!page.manager.writeDeviceData());

        emit page.engine.writeProgressChanged(50, QString(), 1);
        emit page.engine.writeProgressChanged(100, QString(), 1);
        QCOMPARE(page.log.arguments("progress"), QList<QVariantList>({{50}, {100}}));
        QVERIFY(!translator->shouldWriteConfig());
        QVERIFY(!page.manager.writeDeviceData());
        QCOMPARE(written.count(), 1);
    }

    void writeErrorEndsTheWrite()
    {
        Page page;
        ConfigManager* translator = storedMouseProfile(page.engine, QStringLiteral("Travel"));
        QVERIFY(page.manager.writeDeviceData());
        emit page.engine.writeDataError(QStringLiteral("failed"));
        QCOMPARE(page.log.count("error"), 1);
        // The stored profile was not written: the next page opening retries.
        QVERIFY(translator->shouldWriteConfig());
        QVERIFY(page.manager.writeDeviceData());
    }

    // A single write the device refused is shown, and the profile write
    // queued meanwhile goes on until its own answer.
    void refusedSingleWriteLeavesTheProfileWrite()
    {
        Page page;
        PromptManager prompts;
        DeviceManager manager {&page.view, nullptr, &page.engine, &prompts, nullptr};
        SignalLog log;
        log.watch(&manager, &DeviceManager::errorOccur, "error");
        log.watch(&manager, &DeviceManager::progressChanged, "progress");
        log.watch(&prompts, &PromptManager::displayPromptPopup, "toast");
        FakeDevice device(QStringLiteral("Astrel A1"));
        device.setAnswer("setWASDShake", false);
        page.engine.setDevice(&device);
        // The profile write waits on an engine of its own, so that only the
        // test gives its answer.
        ReadDataHandler profileEngine;
        storedMouseProfile(profileEngine, QStringLiteral("Queued"));
        QVERIFY(manager.writeDeviceData());

        page.engine.setWASDShake(1);
        page.engine.start();
        QTRY_COMPARE(log.count("toast"), 1);
        QCOMPARE(log.arguments("toast").at(0),
                 (QVariantList {"error", "The device did not take the WASD shake setting."}));
        QCOMPARE(log.count("error"), 0);
        QVERIFY(!manager.writeDeviceData());

        emit page.engine.writeProgressChanged(100, QString(), 1);
        QCOMPARE(log.arguments("progress"), QList<QVariantList> {{100}});
        page.engine.releaseDevice(&device);
    }

    // The page switches from a mouse to a keyboard of another chip: the
    // version check judges the keyboard, not what it learned of the mouse.
    void pageSwitchHandsTheCheckItsDevice()
    {
        ListedPair listed;
        QTRY_COMPARE_WITH_TIMEOUT(listed.handler.getDevicesInfoList().size(), 2, 3000);
        FakeDevice* mouse = listed.made.at(0);
        FakeDevice* keyboard = listed.made.at(1);
        mouse->setInfo({{"ChipType", 2}, {"DeviceType", 1}});
        mouse->setAnswer("getFWVersion", FakeDevice::success({{"Version", "V0.20"}}));
        keyboard->setInfo({{"ChipType", 3}, {"DeviceType", 0}});
        keyboard->setAnswer("getFWVersion", FakeDevice::success({{"Version", "V0.21"}}));
        Page page;
        DeviceManager manager(&page.view, &listed.handler, &page.engine, nullptr, nullptr);
        FirmwareVersionCheck* check = manager.firmwareVersionCheck();
        // Both are listed: the engine serves both.
        page.engine.serveDevice(mouse);
        page.engine.serveDevice(keyboard);
        manager.checkForUpdate({{"devicePath", "/dev/hidraw-sim0"}, {"deviceType", 1}});
        page.engine.start();
        QVERIFY(!manager.retryGetDeviceVersion());
        QTRY_VERIFY(manager.isForceUpgrade());

        // What the binding does as the keyboard's page opens.
        manager.setDeviceType(0);
        QVERIFY(manager.getDevice("/dev/hidraw-sim1"));
        manager.setChipType(3);

        QCOMPARE(check->device(), static_cast<BaseDevice*>(keyboard));
        QCOMPARE(check->chipType(), 3);
        QCOMPARE(check->deviceType(), 0);
        // The mouse's outcome does not hold for the keyboard.
        QVERIFY(!manager.isForceUpgrade());
        QVERIFY(!manager.isDeviceResponsive());
        const int mouseReads = mouse->callCount("getFWVersion");
        QVERIFY(!manager.retryGetDeviceVersion());
        QTRY_COMPARE(check->deviceVersion(), "V0.21");
        QCOMPARE(keyboard->callCount("getFWVersion"), 1);
        QCOMPARE(mouse->callCount("getFWVersion"), mouseReads);
        QVERIFY(!manager.isForceUpgrade());
        // Neither retry read the device on the GUI thread.
        for (FakeDevice* device : {mouse, keyboard}) {
            for (const FakeDevice::Call& call : device->callsOf("getFWVersion"))
                QVERIFY(call.thread != QThread::currentThreadId());
        }
        page.engine.releaseDevice(mouse);
        page.engine.releaseDevice(keyboard);
    }

    void nothingStoredNothingWritten()
    {
        Page page;
        PointerCenter::instance().initConfigManager(1, QStringLiteral("Astrel A2"), 0, &page.engine);
        ConfigManager* translator = PointerCenter::instance().getConfigManager();
        QSignalSpy written(translator, &ConfigManager::writeDeviceData);
        // Created empty: nothing to restore.
        translator->loadConfigForDevice(QStringLiteral("Fresh"));
        QVERIFY(!page.manager.writeDeviceData());
        QCOMPARE(written.count(), 0);
    }

    void failureRelay_data()
    {
        QTest::addColumn<int>("failNumber");
        QTest::addColumn<int>("relayed");
        QTest::newRow("not counted") << -1 << 0;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("six") << 6 << 1;
    }

    void failureRelay()
    {
        QFETCH(int, failNumber);
        QFETCH(int, relayed);
        Page page;
        auto device = std::make_unique<FakeDevice>(QStringLiteral("Astrel A1"));
        page.engine.setDevice(device.get());
        page.engine.setReadCurDPIListInfo();
        QElapsedTimer timer;
        timer.start();
        page.manager.onFailNumber(failNumber);
        // The device's moment passes on the worker, not in the window.
        QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(page.log.arguments("failNumber"),
                 relayed ? QList<QVariantList>({{failNumber}}) : QList<QVariantList>());
        // The dropped read never reaches the device; the page's next one
        // does, once the moment is over.
        page.engine.start();
        page.engine.setReadCurDPIListInfo();
        QTRY_COMPARE(device->callCount(QStringLiteral("getDPIListInfo")), 1);
        QVERIFY2(timer.elapsed() >= 200, qPrintable(QString::number(timer.elapsed())));
        QTest::qWait(50);
        QCOMPARE(device->callCount(QStringLiteral("getDPIListInfo")), 1);
        page.engine.releaseDevice(device.get());
    }

    void currentDeviceByPath()
    {
        ListedPair listed;
        QTRY_COMPARE_WITH_TIMEOUT(listed.handler.getDevicesInfoList().size(), 2, 3000);

        Page page;
        DeviceManager manager(&page.view, &listed.handler, nullptr, nullptr, nullptr);
        QVERIFY(manager.getDevice(QStringLiteral("/dev/hidraw-sim1")));
        BaseDevice* keyboard = manager.currentDevice();
        QVERIFY(keyboard);
        QCOMPARE(keyboard->getDeviceInfo().value("DeviceName").toString(), QStringLiteral("Korrin K87"));
        QVERIFY(!manager.getDevice(QStringLiteral("/dev/hidraw-sim9")));
        QCOMPARE(manager.currentDevice(), keyboard);
    }

    void checkForUpdateOnARow_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("servedFirmware");
        QTest::addColumn<QString>("servedReceiver");
        QTest::addColumn<bool>("firmwareUpdated");
        QTest::addColumn<bool>("dongleUpdated");
        QTest::newRow("wired, newer firmware") << "wired"
                                               << "V0.40"
                                               << "" << true << false;
        QTest::newRow("wireless, newer receiver") << "wireless"
                                                  << "0.34"
                                                  << "V2.0" << false << true;
        QTest::newRow("wireless, both newer") << "wireless"
                                              << "0.40"
                                              << "2.0" << true << true;
    }

    // The home list hands the page a row: the row's device is found, the
    // engine reads its versions, the server's files are judged, and the
    // page's flags and what it shows of the device follow.
    void checkForUpdateOnARow()
    {
        QFETCH(QString, connectType);
        QFETCH(QString, servedFirmware);
        QFETCH(QString, servedReceiver);
        QFETCH(bool, firmwareUpdated);
        QFETCH(bool, dongleUpdated);
        ListedMouse list(connectType);
        FakeDevice* device = list.device();
        QVERIFY(device);
        device->setInfo({{"DeviceRealName", "Astrel A1 Pro"}, {"ChipType", 2}, {"WirelessChipType", 0}});
        device->setAnswer("getFWVersion", FakeDevice::success({{"Version", "V0.34"}}));
        device->setAnswer("getDgFWVersion", FakeDevice::success({{"Version", "V1.0"}}));
        m_server.clearRequests();
        m_server.on(
            "/Astrel A1 Pro/version.json",
            LocalHttpServer::Response::json(200, versionFile({QJsonObject {{"FirmwareVersion", servedFirmware}}})));
        m_server.on(
            "/Dongle_Realtek_mouse/version.json",
            LocalHttpServer::Response::json(200, versionFile({QJsonObject {{"FirmwareVersion", servedReceiver}}})));
        Page page;
        DeviceManager manager(&page.view, &list.handler, &page.engine, nullptr, nullptr);
        manager.firmwareVersionCheck()->setFirmwareServer(m_server.baseUrl());
        page.engine.start();
        SignalLog log;
        log.watch(&manager, &DeviceManager::firmwareUpdatedChanged, "firmwareUpdated");
        log.watch(&manager, &DeviceManager::dongleUpdatedChanged, "dongleUpdated");
        log.watch(&manager, &DeviceManager::deviceNameChanged, "deviceName");

        manager.checkForUpdate({{"devicePath", ListedMouse::Path}, {"deviceName", "Astrel A1"}});

        QVERIFY(m_server.waitForRequests(connectType == "wireless" ? 2 : 1));
        QTRY_VERIFY(firmwareUpdated ? manager.firmwareUpdated() : manager.dongleUpdated());
        QTRY_COMPARE(manager.dongleUpdated(), dongleUpdated);
        QCOMPARE(manager.firmwareUpdated(), firmwareUpdated);
        QCOMPARE(log.count("firmwareUpdated"), firmwareUpdated ? 1 : 0);
        QCOMPARE(log.count("dongleUpdated"), dongleUpdated ? 1 : 0);
        QCOMPARE(manager.currentDevice(), static_cast<BaseDevice*>(device));
        QCOMPARE(manager.deviceName(), QStringLiteral("Astrel A1"));
        QCOMPARE(log.count("deviceName"), 0);
        QCOMPARE(manager.deviceType(), 1);
        QCOMPARE(manager.chipType(), 2);
        QCOMPARE(manager.connectType(), connectType);
    }

    // The home list checks a device once it is listed, before its open may
    // have ended: the versions are asked for once it is open.
    void checkWaitsForTheOpen()
    {
        ListedMouse list(QStringLiteral("wired"), true);
        // A held open would keep the device's thread from ending.
        const auto releaseOnFailure = qScopeGuard([&] { list.sims.front().device->holdOpens(false); });
        QVERIFY(list.device());
        Page page;
        DeviceManager manager(&page.view, &list.handler, &page.engine, nullptr, nullptr);
        QSignalSpy asked(manager.firmwareVersionCheck(), &FirmwareVersionCheck::emitGetFwVersion);

        manager.checkForUpdate({{"devicePath", ListedMouse::Path}, {"deviceName", "Astrel A1"}});
        QTest::qWait(FirmwareVersionCheck::Timing::DefaultEngineSettleMs + 100);
        QCOMPARE(asked.count(), 0);

        list.sims.front().device->holdOpens(false);
        QTRY_COMPARE(asked.count(), 1);
    }

    // A row that matches no listed device: the flags of the last check go,
    // and nothing is read. The page's flags are the check's own.
    void rowOfNoListedDeviceClearsTheFlags()
    {
        ListedMouse list(QStringLiteral("wired"));
        QVERIFY(list.device());
        Page page;
        DeviceManager manager(&page.view, &list.handler, &page.engine, nullptr, nullptr);
        manager.setFirmwareUpdated(true);
        manager.setDongleUpdated(true);
        manager.setIsForceUpgrade(true);
        QVERIFY(manager.firmwareVersionCheck()->firmwareUpdated());
        QVERIFY(manager.firmwareVersionCheck()->isForceUpgrade());
        QSignalSpy asked(manager.firmwareVersionCheck(), &FirmwareVersionCheck::emitGetFwVersion);
        QSignalSpy cleared(&manager, &DeviceManager::firmwareUpdatedChanged);

        manager.checkForUpdate({{"devicePath", "/dev/hidraw-sim9"}});

        QVERIFY(!manager.firmwareUpdated());
        QVERIFY(!manager.dongleUpdated());
        QVERIFY(!manager.isForceUpgrade());
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(asked.count(), 0);
        QVERIFY(!manager.currentDevice());
    }

    void retryThroughThePage_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("forced");
        QTest::newRow("silent") << FakeDevice::failed() << false << false;
        QTest::newRow("must upgrade") << FakeDevice::success({{"Version", "V0.34"}}) << true << true;
        QTest::newRow("current") << FakeDevice::success({{"Version", "V0.50"}}) << true << false;
    }

    // Opening an internet-bar device retries a device that did not answer;
    // the page relays the outcome and a failure.
    void retryThroughThePage()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(bool, answered);
        QFETCH(bool, forced);
        ListedMouse list(QStringLiteral("wired"));
        FakeDevice* device = list.device();
        QVERIFY(device);
        device->setInfo({{"ChipType", 2}});
        device->setAnswer("getFWVersion", answer);
        Page page;
        DeviceManager manager(&page.view, &list.handler, &page.engine, nullptr, nullptr);
        manager.checkForUpdate({{"devicePath", ListedMouse::Path}});
        QSignalSpy failures(&manager, &DeviceManager::communicationFailure);
        QSignalSpy retried(&manager, &DeviceManager::deviceVersionRetried);
        QSignalSpy responsive(&manager, &DeviceManager::isDeviceResponsiveChanged);
        QSignalSpy mustUpgrade(&manager, &DeviceManager::isForceUpgradeChanged);
        // The selection's own read is not served before the retry's.
        page.engine.setStopTask(true);
        page.engine.start();
        page.engine.dropPageReads();

        QVERIFY(!manager.retryGetDeviceVersion());
        page.engine.setStopTask(false);
        QTRY_COMPARE(failures.count() + retried.count(), 1);

        QCOMPARE(failures.count(), answered ? 0 : 1);
        QCOMPARE(retried.count(), answered ? 1 : 0);
        QVERIFY(device->callsOf("getFWVersion").first().thread != QThread::currentThreadId());
        QCOMPARE(manager.isDeviceResponsive(), answered);
        QCOMPARE(responsive.count(), answered ? 1 : 0);
        QCOMPARE(manager.isForceUpgrade(), forced);
        QCOMPARE(mustUpgrade.count(), forced ? 1 : 0);
        if (answered) {
            manager.setIsForceUpgrade(!forced);
            manager.requiresForcedUpgrade();
            QCOMPARE(manager.isForceUpgrade(), forced);
        }
        // The device went away.
        manager.resetDeviceFWVersion();
        QVERIFY(!manager.isDeviceResponsive());
        QVERIFY(!manager.isForceUpgrade());
    }

    // In the internet-bar edition a wired mouse is read as it is selected,
    // so that opening it needs no retry.
    void internetBarMouseAnswersOnSelection()
    {
        ListedMouse list(QStringLiteral("wired"));
        FakeDevice* device = list.device();
        QVERIFY(device);
        device->setInfo({{"ChipType", 2}, {"DeviceType", 1}});
        device->setAnswer("getFWVersion", FakeDevice::success({{"Version", "V0.34"}}));
        Page page;
        DeviceManager manager(&page.view, &list.handler, &page.engine, nullptr, nullptr);
        manager.firmwareVersionCheck()->setFirmwareServer(m_server.baseUrl());
        manager.setProductSeries(QStringLiteral("Cybercafe"));

        page.engine.start();
        manager.checkForUpdate({{"devicePath", ListedMouse::Path}});

        QTRY_VERIFY(manager.isDeviceResponsive());
        QVERIFY(manager.isForceUpgrade());
        QCOMPARE(device->callCount("getFWVersion"), 1);
        QVERIFY(device->callsOf("getFWVersion").first().thread != QThread::currentThreadId());
        QVERIFY(manager.retryGetDeviceVersion());
        QTest::qWait(20);
        QCOMPARE(device->callCount("getFWVersion"), 1);
        page.engine.releaseDevice(device);
    }

    // Released managers read as null in the QML at once, and bindings that
    // reach them keep working; the managers themselves go afterwards.
    void releasedManagersReadNull()
    {
        Page page;
        QPointer<QObject> setManager = new QObject;
        setManager->setObjectName(QStringLiteral("settings"));
        QPointer<QObject> dpiManager = new QObject;
        dpiManager->setObjectName(QStringLiteral("dpi"));
        QSignalSpy inited(&page.manager, &DeviceManager::initedChanged);
        page.manager.setInited(true);
        page.manager.setPageManager(DeviceManager::KBSet, setManager);
        page.manager.setPageManager(DeviceManager::MSDpi, dpiManager);

        QQmlComponent component(page.view.engine());
        component.setData(BindingsQml, QUrl());
        std::unique_ptr<QObject> bindings(component.create(page.view.rootContext()));
        QVERIFY2(bindings, qPrintable(component.errorString()));
        QCOMPARE(bindings->property("setName").toString(), QStringLiteral("settings"));
        QCOMPARE(bindings->property("dpiName").toString(), QStringLiteral("dpi"));
        QCOMPARE(page.manager.pageManager(DeviceManager::KBSet), setManager.data());

        page.manager.deleteDevide();
        QCOMPARE(page.manager.inited(), false);
        QCOMPARE(inited.count(), 2);
        QCOMPARE(bindings->property("setName").toString(), QStringLiteral("none"));
        QCOMPARE(bindings->property("dpiName").toString(), QStringLiteral("none"));
        QVERIFY(!page.manager.pageManager(DeviceManager::KBSet));
        QTRY_VERIFY(!setManager && !dpiManager);
        // Nothing left to release, nothing happens.
        page.manager.deleteDevide();
        page.manager.clearSelectedKey();
        QCOMPARE(bindings->property("setName").toString(), QStringLiteral("none"));
    }

    // At shutdown the event loop may be over: the managers go with the page.
    void destructionReleasesTheManagersAtOnce()
    {
        TestAppEnvironment env;
        MQuickView view {0, 0};
        QPointer<QObject> lighting = new QObject;
        {
            DeviceManager manager(&view, nullptr, nullptr, nullptr, nullptr);
            manager.setPageManager(DeviceManager::STLighting, lighting);
        }
        QVERIFY(!lighting);
        QVERIFY(!view.rootContext()->contextProperty(QStringLiteral("st_lighting_manager")).value<QObject*>());
    }

    // A manager that went by other means leaves an empty slot.
    void destroyedManagerLeavesTheSlot()
    {
        Page page;
        auto* manager = new QObject;
        page.manager.setPageManager(DeviceManager::HpAudio, manager);
        delete manager;
        QVERIFY(!page.manager.pageManager(DeviceManager::HpAudio));
        page.manager.deleteDevide();
    }
};

TAVIX_TEST_MAIN(tst_DeviceManager)
#include "tst_devicemanager.moc"
