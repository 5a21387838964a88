#include "ChildProcess.h"
#include "FakeDevice.h"
#include "FakeKeyring.h"
#include "GuiStallWatch.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SignalLog.h"
#include "SimHidBackend.h"
#include "SimInternetMouse.h"
#include "SimModel.h"
#include "SimReceiver.h"
#include "SimTelink3228CMouse.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "account/LoginManager.h"
#include "core/ModelData.h"
#include "core/NameField.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "dataengine/TaskType.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/DevicePairManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "devices/HomeAdvertisements.h"
#include "devices/HomeListTiming.h"
#include "keyboard/KeyboardTiming.h"
#include "pairing/DevicePairing.h"
#include "pairing/PairingTiming.h"
#include "protocol/CommandId.h"
#include "protocol/ProtocolTiming.h"
#include "shell/BuildConstants.h"
#include "shell/CustomMessageHandler.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/Edition.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/QtSingleApplication.h"
#include "shell/ViewHandler.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <list>
#include <future>
#include <memory>
#include <thread>
#include <utility>

using Response = LocalHttpServer::Response;

namespace {

const QString AdPath = QStringLiteral("/v1/ads/openApi/list");
constexpr int ScanTimeoutMs = 5000;
// A loaded machine stalls the GUI thread this long on its own now and then;
// the device waits moved off it are longer.
constexpr int BusyMachineStallMs = 200;

QByteArray adReply(const QByteArray& data, int code = 0)
{
    return "{\"code\": " + QByteArray::number(code) + ", \"msg\": \"refused\", \"data\": " + data + "}";
}

// Two cards whose materials come in the order 3, 1, 2.
const QByteArray TwoAds =
    adReply("[\n"
            "    {\"title\": \"Summer\", \"subtitle\": \"Sale\", \"iconLightUrl\": \"https://ads.example/l.png\",\n"
            "     \"iconDarkUrl\": \"https://ads.example/d.png\",\n"
            "     \"materials\": [{\"imageUrl\": \"https://ads.example/3.png\", \"jumpUrl\": "
            "\"https://ads.example/3\", \"sort\": 3},\n"
            "                   {\"imageUrl\": \"https://ads.example/1.png\", \"jumpUrl\": \"https://ads.example/1\", "
            "\"sort\": 1},\n"
            "                   {\"imageUrl\": \"https://ads.example/2.png\", \"jumpUrl\": \"file:///etc/passwd\", "
            "\"sort\": 2}]},\n"
            "    {\"title\": \"Winter\", \"materials\": [{\"imageUrl\": \"https://ads.example/w.png\"}]}\n"
            "]");

QStringList rowNames(const DeviceModel* model)
{
    QStringList names;
    for (const DeviceDataInfo& row : model->dataList())
        names.append(row.deviceName);
    return names;
}

// The configuration name a keyboard keeps for profile 0-3.
constexpr quint32 KeyboardProfileName = 0x10002000 + 0xF0;
constexpr quint32 KeyboardProfileStep = 0x5000;

// The whole name field, as the keyboard keeps a name it was given.
void nameKeyboardProfile(SimFirmware& firmware, int profile, const QString& name)
{
    firmware.writeMemory(KeyboardProfileName + quint32(profile) * KeyboardProfileStep, NameField::encode(name));
}

QByteArray profileSwitchReport(int profile)
{
    return SimDevice::report({0x07, 0x01, profile, 0, 0, 0, 0, 1, 50});
}

} // namespace

// The home page's controller in the running main window, over simulated
// devices and the local server standing in for the cloud.
class TestDeviceListManager : public QObject
{
    Q_OBJECT

private:
    struct Program
    {
        LocalHttpServer server;
        SimHidBackend hid;
        SimUsbRegistry registry {&hid};
        std::list<SimModel> sims;
        MainViewHarness harness {MainViewHarness::Discovery::Running};
        DeviceListManager* list = nullptr;
        QList<QPointer<FakeDevice>> fakes;

        Program(const Response& ads, const QJsonObject& stored = {})
        {
            server.on(AdPath, ads);
            HomeAdvertisements::setServerForTests(server.baseUrl());
            list = harness.start(stored)->deviceListManager();
        }
        ~Program() { HomeAdvertisements::setServerForTests({}); }

        // Devices found from now on are fake device objects.
        void fakeDevices()
        {
            list->deviceHandler()->setDeviceMaker([this](const QString& name, const QString& connectType) {
                auto* device = new FakeDevice(name, connectType);
                fakes.append(device);
                return device;
            });
        }
        void plug(const QString& model, const QString& connectType = QStringLiteral("wired"))
        {
            sims.emplace_back(hid, model, connectType, QStringLiteral("/dev/hidraw-sim%1").arg(sims.size()));
        }
        // Whether count devices are listed, as rows, and open.
        bool listedAndOpen(int count) const
        {
            if (list->deviceModel()->rowCount() != count)
                return false;
            const QList<DeviceInfo*> listed = records();
            return std::all_of(listed.cbegin(), listed.cend(),
                               [](DeviceInfo* record) { return record->getDeviceDataInfo().isOpen; });
        }
        QString cardConfigName(int row) const { return list->deviceModel()->at(row).curConfigName; }
        // Whether no simulated device exchanged anything for quietMs: what
        // listing them started has run out.
        bool quiet(int quietMs = 200)
        {
            const auto exchanges = [this] {
                int count = 0;
                for (const SimModel& sim : sims)
                    count += sim.device->writeThreads().size();
                return count;
            };
            const int before = exchanges();
            QTest::qWait(quietMs);
            return exchanges() == before;
        }
        int adRequests() const { return server.requests().size(); }
        QList<DeviceInfo*> records() const
        {
            QList<DeviceInfo*> listed;
            for (const QPointer<DeviceInfo>& record : list->deviceHandler()->getDevicesInfoList())
                listed.append(record);
            return listed;
        }
    };

    // A pairing that never ends on its own: the cabled keyboard chosen, its
    // receiver plugged in (it never reports the keyboard paired) and the
    // keyboard unplugged, so that the pairing thread polls the receiver.
    struct EndlessPairing
    {
        struct Timings
        {
            Timings()
            {
                SimReceiver::shortenWaits();
                PairingTiming polling = PairingTiming::current();
                polling.pollLimit = 1000000;
                PairingTiming::setForTest(polling);
                DevicePairManager::Timing::setForTest({0});
            }
            ~Timings()
            {
                PairingTiming::setForTest({});
                ProtocolTiming::setForTest({});
                DevicePairManager::Timing::setForTest({});
            }
        };

        Timings timings;
        Program p {Response::json(200, adReply("[]"))};
        QPointer<QThread> thread;
        QSemaphore stuck;
        QSemaphore letGo;
        std::atomic<bool> holding {false};
        std::unique_ptr<SimReceiver> receiver;
        BaseDevice* receiverDevice = nullptr;

        // Returns once the pairing thread polls the receiver. The models of
        // alsoListed, plugged first, are listed beside it as real devices.
        bool start(const QStringList& alsoListed = {})
        {
            for (const QString& model : alsoListed)
                p.plug(model);
            if (!QTest::qWaitFor([&] { return p.listedAndOpen(alsoListed.size()); }, ScanTimeoutMs))
                return false;
            p.fakeDevices();
            p.plug("K680diy 61");
            if (!QTest::qWaitFor([&] { return p.listedAndOpen(alsoListed.size() + 1); }, ScanTimeoutMs))
                return false;
            DevicePairManager* pairing = p.list->pairManager();
            pairing->setThreadObserver(
                [this](const DevicePairing& started) { thread = const_cast<DevicePairing*>(&started); });
            pairing->init();
            const int chosen = int(rowNames(pairing->deviceModel()).indexOf("K680diy 61"));
            if (chosen < 0 || pairing->deviceModel()->count() != alsoListed.size() + 1)
                return false;
            pairing->setFirstPair(true);
            pairing->devicePairing(pairing->deviceModel()->get(chosen));
            receiver = std::make_unique<SimReceiver>(p.hid, "K680diy 61", 0, 0, "/dev/hidraw-sim9");
            receiver->pairAtPoll(0);
            if (!QTest::qWaitFor([pairing] { return pairing->pairState() == int(DevicePairManager::ReceiverFound); },
                                 ScanTimeoutMs))
                return false;
            for (DeviceInfo* record : p.records()) {
                if (record->getDeviceDataInfo().connectType == QLatin1String("wireless"))
                    receiverDevice = record->getDevice();
            }
            p.sims.back().device->unplug();
            return receiverDevice && QTest::qWaitFor([this] { return receiver->polls() > 0; }, ScanTimeoutMs);
        }
        // The pairing thread's next exchange with the receiver hangs, deaf to
        // the stop, until letGo or for holdMs; returns once it hangs.
        bool deafen(int holdMs)
        {
            QThread* const pairingThread = thread.data();
            if (!pairingThread)
                return false;
            holding = true;
            receiver->device()->followRequests([this, pairingThread, holdMs](const QByteArray&) {
                if (QThread::currentThread() != pairingThread || !holding.exchange(false))
                    return;
                stuck.release();
                letGo.tryAcquire(1, holdMs);
            });
            return stuck.tryAcquire(1, ScanTimeoutMs);
        }
    };

    // Child role "deaf pairing end": the program's end as main runs it, its
    // message handler installed, with the pairing stuck in an exchange for
    // holdMs (argv[3]), past the end's bound (argv[4]). Prints how long the
    // end took; exits 3 when the pairing thread still ran after it.
public:
    static int childMain(int argc, char** argv)
    {
        QtSingleApplication app(QtSingleApplication::WindowStart, QStringLiteral("deaf-pairing-end"), argc, argv);
        CustomMessageHandler::installMessageHandler();
        HomeListTiming::setForTest({0, 0, 0});
        DataEngineTiming shortEnd;
        shortEnd.finishLimitMs = QByteArray(argv[4]).toInt();
        shortEnd.finishStopMarginMs = shortEnd.finishLimitMs / 4;
        DataEngineTiming::setForTest(shortEnd);
        EndlessPairing pairing;
        if (!pairing.start() || !pairing.deafen(QByteArray(argv[3]).toInt()))
            return 2;
        QElapsedTimer clock;
        clock.start();
        pairing.p.harness.reset();
        const bool running = pairing.thread && !pairing.thread->isFinished();
        std::printf("the end took %lld ms\n", static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
        return running ? 3 : 0;
    }

private:
private slots:
    void initTestCase() { HomeListTiming::setForTest({0, 0, 0}); }

    void terminalTypes_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("expected");
        QTest::newRow("general, china") << "General"
                                        << "0"
                                        << "china_corvane";
        QTest::newRow("general, global") << "General"
                                         << "1"
                                         << "global_corvane";
        QTest::newRow("general, other region") << "General"
                                               << "2"
                                               << "";
        QTest::newRow("game") << "Game"
                              << "1"
                              << "china_game";
        QTest::newRow("office") << "Office"
                                << "0"
                                << "china_office";
        QTest::newRow("internet bar") << "Cybercafe"
                                      << "0"
                                      << "china_cybercafe";
        QTest::newRow("other edition") << "Audio"
                                       << "0"
                                       << "";
    }
    void terminalTypes()
    {
        QFETCH(QString, edition);
        QFETCH(QString, region);
        QTEST(HomeAdvertisements::terminalType(edition, region), "expected");
    }

    void discoveryModeFollowsTheEdition()
    {
        QCOMPARE(DeviceListManager::discoveryMode("Cybercafe"), 2);
        QCOMPARE(DeviceListManager::discoveryMode("cybercafe"), 1);
        QCOMPARE(DeviceListManager::discoveryMode("Game"), 1);
    }

    // Pictures and links stay paired in the materials' order; anything but
    // a web address is neither loaded nor opened.
    void repliesBecomeCards()
    {
        const HomeAdvertisements::Reply reply = HomeAdvertisements::parse(TwoAds);
        QVERIFY(reply.error.isEmpty());
        QCOMPARE(reply.rows.size(), 2);
        const DeviceDataInfo first = reply.rows.at(0);
        QCOMPARE(first.deviceType, 99);
        QCOMPARE(first.deviceName, "Summer");
        QCOMPARE(first.subTitle, "Sale");
        QCOMPARE(first.imageSourceDark, "https://ads.example/d.png");
        QCOMPARE(first.imageUrls,
                 QStringList({"https://ads.example/1.png", "https://ads.example/2.png", "https://ads.example/3.png"}));
        QCOMPARE(first.jumpUrls, QStringList({"https://ads.example/1", "", "https://ads.example/3"}));
        QCOMPARE(reply.rows.at(1).imageUrls, QStringList {"https://ads.example/w.png"});
        QCOMPARE(reply.rows.at(1).jumpUrls, QStringList {""});
    }

    void badRepliesGiveNoCards_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("non-zero code") << adReply("[{\"title\": \"x\"}]", 7)
                                       << "[ERROR] DeviceListManager::getHomeAdInfo(): Invalid code, refused";
        QTest::newRow("no cards") << adReply("[]") << "[NOTICE] DeviceListManager::getHomeAdInfo(): \"Data\"";
        QTest::newRow("not JSON") << QByteArray("<html>") << "[ERROR] DeviceListManager::getHomeAdInfo(): ";
    }
    void badRepliesGiveNoCards()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        const HomeAdvertisements::Reply reply = HomeAdvertisements::parse(body);
        QVERIFY(reply.rows.isEmpty());
        QVERIFY2(reply.error.startsWith(error), qPrintable(reply.error));
    }

    // The window does not wait for a slow advertisement server; the cards
    // come after the device rows once it answers.
    void advertisementsFollowTheDevices()
    {
        Program p(Response::json(200, TwoAds).delayed(1500));
        p.plug("Astrel A1");
        QTRY_COMPARE_WITH_TIMEOUT(rowNames(p.list->deviceModel()).value(0), "Astrel A1", ScanTimeoutMs);
        QCOMPARE(p.list->adCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(p.list->adCount(), 2, ScanTimeoutMs);
        QCOMPARE(rowNames(p.list->deviceModel()), QStringList({"Astrel A1", "Summer", "Winter"}));

        const LocalHttpServer::Request request = p.server.lastRequest();
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.header("Content-Type"), "application/json;charset=UTF-8");
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        QCOMPARE(body.value("type").toString(), "home_product_list");
        QCOMPARE(body.value("terminalType").toString(), HomeAdvertisements::terminalType(ProductSeries, Region));

        p.list->clearHomeAdInfo();
        QCOMPARE(rowNames(p.list->deviceModel()), QStringList {"Astrel A1"});
        QCOMPARE(p.list->adCount(), 0);
    }

    void startsWithoutWaitingForTheServer()
    {
        QElapsedTimer clock;
        clock.start();
        Program p(Response::json(200, TwoAds).delayed(3000));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(p.list->adCount(), 0);
    }

    void refusedRequestGivesNoCards()
    {
        Program p(Response::json(200, adReply("[{\"title\": \"x\"}]", 5)));
        QTRY_COMPARE_WITH_TIMEOUT(p.adRequests(), 1, ScanTimeoutMs);
        QTest::qWait(100);
        QCOMPARE(p.list->adCount(), 0);
        QCOMPARE(p.list->deviceModel()->rowCount(), 0);
    }

    // Switched off under this version: no request at all; under an older
    // one, they are on again.
    void switchedOffAdvertisements_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("display");
        QTest::newRow("this version") << AppVersion << 0 << "false";
        QTest::newRow("older version") << "0.9.0" << 1 << "true";
    }
    void switchedOffAdvertisements()
    {
        QFETCH(QString, version);
        QFETCH(int, requests);
        LogCapture log;
        Program p(Response::json(200, TwoAds), {{"HomepageAdDisplay", "false"}, {"PreviousRecordedVersion", version}});
        QTest::qWait(300);
        QCOMPARE(p.adRequests(), requests);
        QTEST(p.harness.stored("HomepageAdDisplay").toString(), "display");
        const QStringList offLines =
            log.texts(QtDebugMsg).filter(QStringLiteral("[NOTION] DeviceListManager::getHomeAdInfo():"));
        QCOMPARE(offLines.size(), 1 - requests);
    }

    // Hidden devices get no row yet count as devices; a page whose device is
    // not listed is closed before the list changes.
    void rebuildSkipsHiddenDevices()
    {
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        for (const char* model : {"Astrel A1", "Astrel A2", "Astrel A3", "Astrel A5 Pro"})
            p.plug(model);
        QTRY_COMPARE_WITH_TIMEOUT(p.records().size(), 4, ScanTimeoutMs);
        const QList<DeviceInfo*> records = p.records();
        const std::function<void(DeviceDataInfo&)> hide[] = {
            [](DeviceDataInfo& row) { row.pid = "0"; },
            [](DeviceDataInfo& row) { row.deviceType = 2; },
            [](DeviceDataInfo& row) { row.deviceName = "AIKeyboard"; },
        };
        for (int i = 0; i < 3; ++i) {
            DeviceDataInfo row = records.at(i)->getDeviceDataInfo();
            hide[i](row);
            records.at(i)->setDeviceDataInfo(row);
        }
        p.list->deviceManager()->setVisible(false);
        SignalLog log;
        log.watch(p.list, &DeviceListManager::deviceDisconnection, "disconnection");
        log.watch(p.list, &DeviceListManager::deviceListChanged, "list");
        p.list->slotDeviceListChanged();
        QTRY_COMPARE(log.names(), QStringList({"disconnection", "list"}));
        QCOMPARE(rowNames(p.list->deviceModel()), QStringList {"Astrel A5 Pro"});
        QVERIFY(p.list->deviceManager()->visible());

        const DeviceDataInfo shown = p.list->deviceModel()->at(0);
        QCOMPARE(shown.typeImageSource, "qrc:/Image/Icon/ms_wired_");
        QCOMPARE(shown.imageSource, "qrc:/Image/Device/" + DeviceListManager::getDeviceImg("Astrel A5 Pro") + ".png");

        // The open page's device is listed: the page stays.
        log.clear();
        p.list->setCurrentPath(shown.devicePath);
        p.list->slotDeviceListChanged();
        QTRY_COMPARE(log.names(), QStringList {"list"});
    }

    // However often the list is rebuilt, a device's notice reaches the
    // window once.
    void noticesAreForwardedOnce()
    {
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        p.plug("Astrel A1");
        QTRY_COMPARE_WITH_TIMEOUT(p.list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        p.list->slotDeviceListChanged();
        p.list->slotDeviceListChanged();
        int dpi = 0;
        connect(p.list, &DeviceListManager::emitDpiChange, this, [&dpi] { ++dpi; });
        emit p.fakes.at(0)->emitDpiChange({{"DeviceName", "Astrel A1"}});
        QCOMPARE(dpi, 1);
    }

    // A receiver that a known mouse is paired with shows as that mouse.
    void receiverStandsForItsMouse()
    {
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        p.plug("Astrel A1");
        QTRY_COMPARE_WITH_TIMEOUT(p.records().size(), 1, ScanTimeoutMs);
        DeviceInfo* record = p.records().at(0);
        DeviceDataInfo row = record->getDeviceDataInfo();
        row.deviceName = "Caldo Dock";
        row.deviceType = 5;
        record->setDeviceDataInfo(row);
        const QVariantMap map = p.list->deviceHandler()->getDeviceMap();
        const QString mouseHex = map.key("Astrel A2");
        QVERIFY(!mouseHex.isEmpty());
        p.fakes.at(0)->setAnswer("getDevicePid", FakeDevice::success({{"mousePid", mouseHex.toInt(nullptr, 16)}}));

        p.list->slotDeviceListChanged();
        // The receiver is asked once it is open, which a loaded machine delays.
        QTRY_COMPARE_WITH_TIMEOUT(p.list->deviceModel()->at(0).deviceName, QStringLiteral("Astrel A2"), ScanTimeoutMs);
        const DeviceDataInfo shown = p.list->deviceModel()->at(0);
        QCOMPARE(shown.deviceType, 1);
        QCOMPARE(shown.connectType, "wireless");
        QCOMPARE(shown.typeImageSource, "qrc:/Image/Icon/ms_wireless_");
        QCOMPARE(shown.oldDeviceName, "Caldo Dock");
        QCOMPARE(shown.oldDeviceType, 5);
        const QVariantMap info = p.fakes.at(0)->getDeviceInfo();
        QCOMPARE(info.value("OldName").toString(), "Caldo Dock");
        QCOMPARE(info.value("DeviceType").toInt(), 1);

        // The mouse leaves: the receiver is itself again.
        ViewHandler* view = p.harness.view();
        Q_UNUSED(view)
        p.list->slotInternetDeviceDataChanged(record->getDeviceDataInfo(), 0, false);
        const DeviceDataInfo restored = p.list->deviceModel()->at(0);
        QCOMPARE(restored.deviceName, "Caldo Dock");
        QCOMPARE(restored.deviceType, 5);
        QCOMPARE(restored.oldDeviceType, -1);
        QCOMPARE(restored.connectType, "wired");
        QCOMPARE(restored.typeImageSource, "qrc:/Image/Icon/hub_wired_");
    }

    // What the list asks of a device as it takes it up runs where the
    // device's requests run: the paired-device check of a receiver, the
    // administrator mode of a keyboard series, a test model's sensor modes.
    void listingStepsRunOnTheWorker_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("receiver") << "Caldo Dock" << 5 << QStringList {"getDevicePid", "getBaseStationConfig"};
        QTest::newRow("administrator mode")
            << ModelData::adminModeKeyboardSeries() + "1" << 0 << QStringList {"inAdminConfigMode"};
        QTest::newRow("test model") << ModelData::sensorTestModel() << 1
                                    << QStringList {"setSensorMode", "setSensorMode", "setReturnRate"};
    }
    void listingStepsRunOnTheWorker()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QStringList, calls);
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        p.plug("Astrel A1");
        QTRY_VERIFY_WITH_TIMEOUT(p.listedAndOpen(1), ScanTimeoutMs);
        DeviceInfo* record = p.records().at(0);
        DeviceDataInfo row = record->getDeviceDataInfo();
        row.deviceName = name;
        row.deviceType = type;
        record->setDeviceDataInfo(row);
        auto* device = static_cast<FakeDevice*>(record->getDevice());
        device->clearCalls();
        device->setAnswer("getBaseStationConfig", FakeDevice::success({{"isScreen", true}}));
        // An account that may change the settings is signed in.
        p.harness.view()->setPermission(1);
        SignalLog log;
        log.watch(p.list, &DeviceListManager::deviceListChanged, "list");

        p.list->slotDeviceListChanged();
        QTRY_COMPARE(log.count("list"), 1);
        QStringList made;
        for (const FakeDevice::Call& call : device->callLog()) {
            if (!calls.contains(call.operation))
                continue;
            made.append(call.operation);
            QVERIFY2(call.thread != QThread::currentThreadId(), qPrintable(call.operation));
        }
        QCOMPARE(made, calls);
        // A station's screen is kept for its menu.
        QTRY_COMPARE(device->getDeviceInfo().value("IsScreen").toBool(), calls.contains("getBaseStationConfig"));
    }

    void connectedReceiverWithoutMouse()
    {
        Program p(Response::json(200, adReply("[]")));
        SignalLog log;
        log.watch(p.list, &DeviceListManager::deviceImgChanged, "img");
        p.list->slotInternetDeviceDataChanged(DeviceDataInfo(), 0, true);
        QCOMPARE(p.harness.stored("battery").toInt(), -1);
        QTest::qWait(50);
        QVERIFY(log.names().isEmpty());
    }

    // A receiver still opening is asked which mouse it stands for once it
    // has opened, not when a pause is over; one that never opens is asked
    // after the limit all the same, and the list is finished.
    void receiverIsAskedOnceOpen_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opens late") << true;
        QTest::newRow("never opens") << false;
    }
    void receiverIsAskedOnceOpen()
    {
        QFETCH(bool, opens);
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        p.plug("Astrel A1");
        QTRY_COMPARE_WITH_TIMEOUT(p.records().size(), 1, ScanTimeoutMs);
        QTRY_VERIFY(p.records().at(0)->getDeviceDataInfo().isOpen);
        DeviceInfo* record = p.records().at(0);
        DeviceDataInfo row = record->getDeviceDataInfo();
        row.deviceType = 5;
        row.isOpen = false;
        record->setDeviceDataInfo(row);
        auto* receiver = static_cast<FakeDevice*>(record->getDevice());
        receiver->clearCalls();
        HomeListTiming quick {0, 0, 0};
        // Well beyond the wait below, so that a slow machine still tells
        // an answer at the opening from one at the limit.
        quick.openLimitMs = 1000;
        HomeListTiming::setForTest(quick);
        SignalLog log;
        log.watch(p.list, &DeviceListManager::deviceListChanged, "list");

        QElapsedTimer clock;
        clock.start();
        p.list->slotDeviceListChanged();
        QTest::qWait(100);
        QCOMPARE(receiver->callCount("getDevicePid"), 0);
        QCOMPARE(log.count("list"), 0);
        if (opens)
            emit receiver->emitOpenDeviceSucceed();
        QTRY_COMPARE(log.count("list"), 1);
        HomeListTiming::setForTest({0, 0, 0});
        QCOMPARE(clock.elapsed() < quick.openLimitMs, opens);
        QCOMPARE(receiver->callCount("getDevicePid"), 1);
        QCOMPARE(record->getDeviceDataInfo().isOpen, opens);
    }

    // A pairing report deletes, from the reported model's folder, the
    // configuration its receiver's card shows, whatever the configurations
    // page shows; without a known name, or for a name that is no file name,
    // nothing.
    void pairingReportDeletesTheCardsConfiguration_data()
    {
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("left");
        const QStringList all {"Astrel A1/Game.json", "Astrel A2/Game.json", "Astrel A2/Work.json"};
        QTest::newRow("its card's configuration")
            << "Astrel A2"
            << "Work" << QStringList {"Astrel A1/Game.json", "Astrel A2/Game.json"};
        QTest::newRow("no name known") << "Astrel A2"
                                       << "" << all;
        QTest::newRow("a name that is a path") << "Astrel A2"
                                               << "../Astrel A1/Game" << all;
    }
    void pairingReportDeletesTheCardsConfiguration()
    {
        QFETCH(QString, reported);
        QFETCH(QString, shown);
        QFETCH(QStringList, left);
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        p.plug("Astrel A1");
        p.plug("Astrel A2");
        QTRY_COMPARE_WITH_TIMEOUT(p.records().size(), 2, ScanTimeoutMs);
        const QString folder = DeviceConfigEngine::configurationsFolder();
        for (const char* file : {"Astrel A1/Game.json", "Astrel A2/Game.json", "Astrel A2/Work.json"})
            TestAppEnvironment::writeFile(folder + "/" + file, "{}");
        DeviceInfo* mouse = p.records().at(1);
        auto* device = static_cast<FakeDevice*>(mouse->getDevice());
        // What the list read of it as it was listed is in.
        QTRY_COMPARE(device->callCount("getConfigName"), 1);
        mouse->takeConfigName(shown);
        // The configurations page shows the other device's "Game".
        p.list->configureManager()->setCurConfigName("Game");
        device->clearCalls();
        LogCapture logs;

        emit device->emitInternetChange({{"code", 0xB1}, {"DeviceName", reported}, {"MousePid", 0}});

        QCOMPARE(TestAppEnvironment::filesBelow(folder).filter(QRegularExpression("^Astrel A")), left);
        QCOMPARE(logs.texts(QtCriticalMsg).filter("nothing deleted").size(), shown.isEmpty() ? 1 : 0);
        QCOMPARE(device->calls().filter(QRegularExpression("Config")), QStringList());
    }

    // The rebuild's pauses (a Bluetooth LE device's name, a receiver's
    // paired device) and a version check's (the engine settling, the direct
    // read) keep their order and length on timers: a 16 ms timer of the
    // window keeps its pace throughout.
    void windowKeepsDrawingThroughTheWaits()
    {
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        p.plug("Astrel A1");
        p.plug("Astrel A2");
        QTRY_COMPARE_WITH_TIMEOUT(p.records().size(), 2, ScanTimeoutMs);
        QTRY_COMPARE(p.list->deviceModel()->rowCount(), 2);
        const QList<DeviceInfo*> records = p.records();
        DeviceDataInfo ble = records.at(0)->getDeviceDataInfo();
        ble.connectType = "ble";
        records.at(0)->setDeviceDataInfo(ble);
        DeviceDataInfo receiver = records.at(1)->getDeviceDataInfo();
        receiver.deviceType = 5;
        records.at(1)->setDeviceDataInfo(receiver);
        auto* checked = static_cast<FakeDevice*>(records.at(0)->getDevice());
        checked->setInfo({{"ChipType", 2}, {"DeviceType", 1}});
        checked->setAnswer("getFWVersion", FakeDevice::success({{"Version", "V0.50"}}));
        auto* paired = static_cast<FakeDevice*>(records.at(1)->getDevice());
        paired->clearCalls();
        DeviceManager* page = p.list->deviceManager();
        page->setProductSeries("Cybercafe");

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick 2.15\n"
            "Timer { interval: 16; repeat: true; running: true\n"
            "    property real last: 0; property real longest: 0\n"
            "    onTriggered: { var now = Date.now(); if (last > 0) longest = Math.max(longest, now - last);"
            " last = now } }",
            QUrl());
        std::unique_ptr<QObject> frameTimer(component.create());
        QVERIFY2(frameTimer, qPrintable(component.errorString()));
        SignalLog log;
        log.watch(p.list, &DeviceListManager::deviceListChanged, "list");
        log.watch(page, &DeviceManager::isDeviceResponsiveChanged, "responsive");
        HomeListTiming::setForTest({});
        FirmwareVersionCheck::Timing::setForTest({});
        QElapsedTimer clock;
        clock.start();

        p.list->slotDeviceListChanged();
        page->checkForUpdate({{"devicePath", ble.devicePath}});
        const qint64 returnedMs = clock.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(log.count("list"), 1, 5000);
        const qint64 listMs = clock.elapsed();
        HomeListTiming::setForTest({0, 0, 0});

        QVERIFY2(returnedMs < 100, qPrintable(QString::number(returnedMs)));
        QVERIFY2(listMs >= HomeListTiming::DefaultBleNameMs + HomeListTiming::DefaultReceiverMs,
                 qPrintable(QString::number(listMs)));
        // The check read the device after its two pauses, long before the list was done.
        QVERIFY(page->isDeviceResponsive());
        QCOMPARE(log.names().first(), "responsive");
        // The receiver is asked after the Bluetooth LE device's pause and its own.
        QCOMPARE(paired->callCount("getDevicePid"), 1);
        // Any of the waits taken on the GUI thread would stall a frame by at
        // least the shortest of them; a loaded machine stalls one by 100 ms
        // and more on its own.
        const qreal longest = frameTimer->property("longest").toReal();
        QVERIFY2(longest > 0 && longest < HomeListTiming::DefaultReceiverMs - 50, qPrintable(QString::number(longest)));
    }

    // On the internet-bar edition a mouse that keeps account copies works in
    // them while an administrator is signed in, whatever its connection and
    // whichever step of the list moved it last; never for a guest.
    void accountCopiesFollowTheAdministrator_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("permission");
        QTest::addColumn<bool>("inCopies");
        const struct
        {
            const char* connection;
            const char* step;
        } cases[] = {
            {"wired", "listed"},
            {"over its receiver", "listed"},
            {"paired", "listed"},
            {"over its receiver", "relabelled"},
            {"over its receiver", "signed in"},
            {"over its receiver", "signed out"},
        };
        for (const auto& row : cases) {
            const bool leaves = QLatin1String(row.step) == QLatin1String("signed out");
            QTest::addRow("%s, %s, administrator", row.connection, row.step)
                << row.connection << row.step << 1 << !leaves;
            QTest::addRow("%s, %s, guest", row.connection, row.step) << row.connection << row.step << 3 << false;
        }
    }
    void accountCopiesFollowTheAdministrator()
    {
        QFETCH(QString, connection);
        QFETCH(QString, step);
        QFETCH(int, permission);
        QFETCH(bool, inCopies);
        Edition::setForTest(QStringLiteral("Cybercafe"));
        const auto edition = qScopeGuard([] { Edition::setForTest(QString()); });
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        // This edition lists its own models only.
        p.plug("Ludex N1");
        QTRY_COMPARE_WITH_TIMEOUT(p.records().size(), 1, ScanTimeoutMs);
        QTRY_COMPARE(p.list->deviceModel()->rowCount(), 1);
        DeviceInfo* record = p.records().first();
        auto* device = static_cast<FakeDevice*>(record->getDevice());
        QVERIFY(device->settle());
        // The Ludex N7 has a wireless product id only: listed over its own
        // receiver, or a receiver standing for it once paired.
        DeviceDataInfo row = record->getDeviceDataInfo();
        row.deviceName = connection == QLatin1String("paired") ? "Ludex Station S1" : "Ludex N7";
        row.connectType = connection == QLatin1String("wired") ? "wired" : "wireless";
        row.deviceType = connection == QLatin1String("paired") ? 5 : 1;
        record->setDeviceDataInfo(row);
        device->setInfo({{"ChipType", ModelData::AccountAreaChip}});
        device->setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", 2}}));
        MQuickView* view = p.harness.view();
        const auto signIn = [view, permission](bool in) {
            view->setPermission(in ? permission : MQuickView::SignedOutPermission);
            view->setLoginSuccess(in);
        };
        SignalLog log;
        log.watch(p.list, &DeviceListManager::deviceListChanged, "list");
        signIn(step != QLatin1String("signed in"));

        p.list->slotDeviceListChanged();
        QTRY_COMPARE(log.count("list"), 1);
        QVERIFY(device->settle());
        if (step == QLatin1String("relabelled")) {
            // The mouse back on its receiver: the row shows it already.
            p.list->slotInternetDeviceDataChanged(record->getDeviceDataInfo(), 0x60B2, true);
        } else if (step == QLatin1String("signed in")) {
            signIn(true);
            p.list->onLogStateChanged(permission, true);
        } else if (step == QLatin1String("signed out")) {
            // Told before the view forgets the account.
            p.list->onLogStateChanged(permission, false);
            signIn(false);
        }
        QVERIFY(device->settle());

        QTRY_COMPARE(device->worksInAccountCopies(), inCopies);
    }

    // A sign-in or sign-out switches each device by its profile's
    // configuration scheme, on the worker; a guest account touches nothing.
    void signInSwitchesConfigurations_data()
    {
        QTest::addColumn<int>("permission");
        QTest::addColumn<bool>("in");
        QTest::addColumn<QStringList>("calls"); // of the scheme 1, 2 and 3 devices
        QTest::addColumn<int>("notices");
        QTest::newRow("sign-in") << 1 << true
                                 << QStringList(
                                        {"setCurConfig 1", "setCurConfig 4", "restoreAdminSettings inAdminConfigMode"})
                                 << 2;
        QTest::newRow("sign-out") << 1 << false
                                  << QStringList({"setCurConfig 0", "setCurConfig 0", "exitAdminConfigMode"}) << 2;
        QTest::newRow("guest") << 3 << true << QStringList({"", "", ""}) << 0;
    }
    void signInSwitchesConfigurations()
    {
        QFETCH(int, permission);
        QFETCH(bool, in);
        QFETCH(QStringList, calls);
        QFETCH(int, notices);
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        for (const char* model : {"Astrel A1", "Astrel A2", "Astrel A3"})
            p.plug(model);
        QTRY_COMPARE_WITH_TIMEOUT(p.records().size(), 3, ScanTimeoutMs);
        const QStringList schemes {"Ludex G2", "Ludex N1", "Ludex K1"};
        for (int i = 0; i < 3; ++i) {
            DeviceInfo* record = p.records().at(i);
            DeviceDataInfo row = record->getDeviceDataInfo();
            row.deviceName = schemes.at(i);
            record->setDeviceDataInfo(row);
            static_cast<FakeDevice*>(record->getDevice())->clearCalls();
        }
        SignalLog log;
        log.watch(p.list, &DeviceListManager::logStateChanged, "log");

        p.list->onLogStateChanged(permission, in);
        const QRegularExpression switching(
            "^(setCurConfig|restoreAdminSettings|inAdminConfigMode|exitAdminConfigMode)");
        for (int i = 0; i < 3; ++i) {
            auto* device = static_cast<FakeDevice*>(p.records().at(i)->getDevice());
            const auto made = [device, &switching] {
                QStringList named;
                for (const FakeDevice::Call& call : device->callLog()) {
                    if (call.operation.contains(switching))
                        named.append(call.arguments.isEmpty() ? call.operation
                                                              : call.operation + " " + call.arguments.at(0).toString());
                }
                return named.join(' ');
            };
            QTRY_COMPARE(made(), calls.at(i));
            for (const FakeDevice::Call& call : device->callLog())
                QVERIFY2(!call.operation.contains(switching) || call.thread != QThread::currentThreadId(),
                         qPrintable(call.operation));
        }
        QTRY_COMPARE(log.count("log"), notices);
        QTest::qWait(50);
        QCOMPARE(log.count("log"), notices);
    }

    // Two keyboards listed, the page on the second; the first's card shows
    // the configuration it uses from the start. It switches its
    // configuration by itself, and its card shows the new name within a
    // second, read on the worker, whether or not its page was open before.
    void reportedSwitchShowsOnItsCard_data()
    {
        QTest::addColumn<bool>("wasPageDevice");
        QTest::newRow("never the page's device") << false;
        QTest::newRow("the page's device before") << true;
    }
    void reportedSwitchShowsOnItsCard()
    {
        QFETCH(bool, wasPageDevice);
        Program p(Response::json(200, adReply("[]")));
        SimModel& first = p.sims.emplace_back(p.hid, "Korrin K104", "wired", "/dev/hidraw-sim0", SimModel::AtHand);
        nameKeyboardProfile(first.firmware, 0, "Home");
        nameKeyboardProfile(first.firmware, 2, "Work");
        first.plugIn();
        p.plug("Korrin K87");
        QTRY_VERIFY_WITH_TIMEOUT(p.listedAndOpen(2), ScanTimeoutMs);
        QTRY_COMPARE(p.cardConfigName(0), QString("Home"));
        // The other keyboard uses the profile it left the factory with.
        const QString factoryProfile = QStringLiteral("Factory Config");
        QTRY_COMPARE(p.cardConfigName(1), factoryProfile);
        const QList<DeviceInfo*> records = p.records();
        ReadDataHandler* engine = p.list->dataHandler();
        if (wasPageDevice)
            engine->setDevice(records.at(0)->getDevice());
        engine->setDevice(records.at(1)->getDevice());
        // The keyboard tells the profile it uses first.
        first.device->pushInputReport(profileSwitchReport(0));
        QTRY_COMPARE(records.at(0)->getDevice()->getCurConfigRecord(), 0);
        for (SimModel& sim : p.sims) {
            sim.useRealTimings();
            sim.device->clearWrites();
        }
        GuiStallWatch watch;

        first.device->pushInputReport(profileSwitchReport(2));

        QTRY_COMPARE_WITH_TIMEOUT(p.cardConfigName(0), QString("Work"), 1000);
        QCOMPARE(p.cardConfigName(1), factoryProfile);
        QVERIFY(!first.device->writeThreads().isEmpty());
        QCOMPARE(first.device->writesOn(QThread::currentThreadId()), 0);
        QVERIFY2(watch.longestMs() < BusyMachineStallMs, qPrintable(QString::number(watch.longestMs())));
    }

    // The card's name read, asked while the keyboard's own read of the name
    // it switched to waits, leaves that read waiting: the switch is still
    // told, and the card shows the name switched to.
    void aCardsNameReadLeavesTheSwitchsOwnRead()
    {
        Program p(Response::json(200, adReply("[]")));
        SimModel& keyboard = p.sims.emplace_back(p.hid, "Korrin K104", "wired", "/dev/hidraw-sim0", SimModel::AtHand);
        nameKeyboardProfile(keyboard.firmware, 0, "Home");
        nameKeyboardProfile(keyboard.firmware, 2, "Work");
        keyboard.plugIn();
        QTRY_VERIFY_WITH_TIMEOUT(p.listedAndOpen(1), ScanTimeoutMs);
        QTRY_COMPARE(p.cardConfigName(0), QString("Home"));
        BaseDevice* device = p.records().at(0)->getDevice();
        QStringList told;
        connect(p.list, &DeviceListManager::emitConfigChange, this,
                [&told](const QVariantMap& change) { told << change.value("ConfigName").toString(); });
        ReadDataHandler* engine = p.list->dataHandler();
        const auto requestsWaiting = [engine] { return engine->queuedTaskTypes().count(TaskType::DeviceRequest); };
        // The worker busy (the device not held) until the gate opens, however
        // the test ends, the switch and its own read of the name queued
        // behind it, then the card's read.
        std::promise<void> gate;
        const std::shared_future<void> opened = gate.get_future().share();
        bool open = false;
        const auto openGate = [&gate, &open] {
            if (!std::exchange(open, true))
                gate.set_value();
        };
        const auto release = qScopeGuard(openGate);
        device->askRequest(
            this,
            [opened](BaseDevice&) {
                opened.wait();
                return true;
            },
            [](bool) {}, RequestEffect::readDevice());
        keyboard.pressProfileButton(2);
        QTRY_COMPARE(device->getCurConfigRecord(), 2);
        // The switch, then its read of the name a moment later.
        QTRY_COMPARE(requestsWaiting(), 2);

        p.list->initCurConfig();
        openGate();

        QTRY_COMPARE(told, QStringList {"Work"});
        QTRY_COMPARE(p.cardConfigName(0), QString("Work"));
    }

    // Two receivers standing for mice of one model, their cards showing the
    // mice's configurations (read on the worker): the second receiver's
    // pairing report deletes the second's stored configuration, not the
    // first's, and asks neither device.
    void pairingReportDeletesItsReceiversConfiguration()
    {
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        p.plug("Astrel A1", "wireless");
        p.plug("Astrel A2", "wireless");
        QTRY_VERIFY_WITH_TIMEOUT(p.listedAndOpen(2), ScanTimeoutMs);
        const QString mouse = QStringLiteral("Astrel A5");
        const QStringList names {"Alpha", "Beta"};
        for (int i = 0; i < 2; ++i) {
            DeviceInfo* record = p.records().at(i);
            DeviceDataInfo row = record->getDeviceDataInfo();
            row.deviceName = mouse;
            record->setDeviceDataInfo(row);
            FakeDevice* device = p.fakes.at(i);
            device->setInfo({{"DeviceName", mouse}});
            device->setAnswer("getSupportParaInfo", FakeDevice::success({{"MaxConfigNum", 2}}));
            device->setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", 1}}));
            device->setAnswer("getConfigName", names.at(i));
        }
        p.list->initCurConfig();
        QTRY_COMPARE(p.cardConfigName(0), names.at(0));
        QTRY_COMPARE(p.cardConfigName(1), names.at(1));
        for (FakeDevice* device : p.fakes)
            QVERIFY(device->callsOf("getConfigName").first().thread != QThread::currentThreadId());
        const QString folder = DeviceConfigEngine::configurationsFolder() + "/" + mouse;
        for (const QString& name : names)
            TestAppEnvironment::writeFile(folder + "/" + name + ".json", "{}");
        for (FakeDevice* device : p.fakes)
            device->clearCalls();

        emit p.fakes.at(1)->emitInternetChange({{"code", 0xB1}, {"DeviceName", mouse}, {"MousePid", 0}});

        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList {"Alpha.json"});
        for (FakeDevice* device : p.fakes)
            QCOMPARE(device->calls().filter("Config"), QStringList());
    }

    // A card shows the configuration its device says it uses: a read the
    // device refused names none, and the card keeps the name it had.
    void refusedReadNamesNoConfiguration()
    {
        Program p(Response::json(200, adReply("[]")));
        p.fakeDevices();
        p.plug("Astrel A1", "wireless");
        QTRY_VERIFY_WITH_TIMEOUT(p.listedAndOpen(1), ScanTimeoutMs);
        FakeDevice* device = p.fakes.at(0);
        device->setAnswer("getSupportParaInfo", FakeDevice::success({{"MaxConfigNum", 2}}));
        device->setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", 1}}));
        device->setAnswer("getConfigName", QStringLiteral("Work"));
        // Served and answered in turn after the reads asked before it (the
        // one the card asked as the mouse opened among them).
        const auto servedInTurn = [this, device] {
            bool after = false;
            device->askRequest(
                this, [](BaseDevice&) { return true; }, [&after](bool) { after = true; }, RequestEffect::readDevice());
            return QTest::qWaitFor([&after] { return after; });
        };
        p.list->initCurConfig();
        QVERIFY(servedInTurn());
        QCOMPARE(p.cardConfigName(0), QString("Work"));
        device->setAnswer("getCurConfig", FakeDevice::failed(QStringLiteral("busy")));
        device->setAnswer("getConfigName", QStringLiteral("Home"));
        device->clearCalls();

        p.list->initCurConfig();
        QVERIFY(servedInTurn());
        QCOMPARE(device->callCount("getCurConfig"), 1);
        QCOMPARE(device->callCount("getConfigName"), 0);
        QCOMPARE(p.cardConfigName(0), QString("Work"));
    }

    // The list asks a wireless keyboard for its battery as it takes it up:
    // the read (here the 3228C's three interrupt exchanges, each waited for)
    // runs on the worker, and the card shows what it answered.
    void batteryReadRunsOnTheWorker()
    {
        Program p(Response::json(200, adReply("[]")));
        SimTelink3228CMouse mouse(p.hid, "Pellix C1", "wireless", "/dev/hidraw-sim0");
        mouse.setBattery(1, 64);
        QTRY_VERIFY_WITH_TIMEOUT(p.listedAndOpen(1), ScanTimeoutMs);
        DeviceInfo* record = p.records().at(0);
        DeviceDataInfo row = record->getDeviceDataInfo();
        row.deviceType = 0;
        record->setDeviceDataInfo(row);
        mouse.useRealTimings();
        mouse.device->clearWrites();
        GuiStallWatch watch;

        p.list->slotDeviceListChanged();

        QTRY_COMPARE(p.list->deviceModel()->at(0).batteryValue, QString("64"));
        QCOMPARE(mouse.device->writeThreads().size(), 3);
        QCOMPARE(mouse.device->writesOn(QThread::currentThreadId()), 0);
        QVERIFY2(watch.longestMs() < BusyMachineStallMs, qPrintable(QString::number(watch.longestMs())));
    }

    // A sign-in restores each keyboard on the worker, one after another,
    // with the pauses of its class (300 ms after a switch, 1000 ms after an
    // administrator restore): the window keeps drawing, and each card shows
    // the configuration its keyboard then uses.
    void signInRestoresEachKeyboardOnTheWorker()
    {
        Program p(Response::json(200, adReply("[]")));
        p.plug("Korrin K104");
        p.plug("Korrin K87");
        QTRY_VERIFY_WITH_TIMEOUT(p.listedAndOpen(2), ScanTimeoutMs);
        // Shown as models whose profiles switch the first keyboard (scheme 1)
        // and restore the second's administrator settings (scheme 3).
        const QStringList schemes {"Ludex G2", "Ludex K1"};
        for (int i = 0; i < 2; ++i) {
            DeviceInfo* record = p.records().at(i);
            DeviceDataInfo row = record->getDeviceDataInfo();
            row.deviceName = schemes.at(i);
            record->setDeviceDataInfo(row);
        }
        // Named once the list has read what the keyboards use: the cards
        // change only with the restore.
        QTRY_VERIFY(p.quiet());
        nameKeyboardProfile(p.sims.front().firmware, 1, "Guest");
        nameKeyboardProfile(p.sims.back().firmware, 0, "Counter");
        for (SimModel& sim : p.sims) {
            sim.useRealTimings();
            sim.device->clearWrites();
        }
        SignalLog log;
        log.watch(p.list, &DeviceListManager::logStateChanged, "log");
        GuiStallWatch watch;
        QElapsedTimer clock;
        clock.start();

        p.list->onLogStateChanged(1, true);

        QTRY_COMPARE_WITH_TIMEOUT(p.cardConfigName(0), QString("Guest"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(p.cardConfigName(1), QString("Counter"), 5000);
        QVERIFY(clock.elapsed() >= KeyboardTiming::DefaultProfileSwitchMs + KeyboardTiming::DefaultResetMs);
        QCOMPARE(log.count("log"), 1);
        for (SimModel& sim : p.sims) {
            QVERIFY(!sim.device->writeThreads().isEmpty());
            QCOMPARE(sim.device->writesOn(QThread::currentThreadId()), 0);
        }
        QVERIFY2(watch.longestMs() < BusyMachineStallMs, qPrintable(QString::number(watch.longestMs())));
    }

    // A saved sign-in, 1000 ms after start, needs "IsLogin" exactly "true"
    // and the password from the keyring; the settings file never keeps one,
    // so without a keyring nobody is signed in.
    void savedSignIn_data()
    {
        QTest::addColumn<QString>("isLogin");
        QTest::addColumn<bool>("keyringAnswers");
        QTest::addColumn<int>("signIns");
        QTest::newRow("kept password") << "true" << true << 1;
        QTest::newRow("no keyring") << "true" << false << 0;
        QTest::newRow("letter case") << "True" << true << 0;
    }

    void savedSignIn()
    {
        QFETCH(QString, isLogin);
        QFETCH(bool, keyringAnswers);
        QFETCH(int, signIns);
        FakeKeyring keyring;
        keyring.setAvailable(keyringAnswers);
        keyring.setPassword("ana", "secret");
        LocalHttpServer accounts;
        accounts.on("/authLogin/login", Response::json(200, "{\"code\": 0, \"data\": {\"token\": \"t\"}}"));
        LoginManager::setServerForTests(accounts.baseUrl());
        Program p(Response::json(200, adReply("[]")),
                  {{"IsLogin", isLogin}, {"UserName", "ana"}, {"PassWord", "c2VjcmV0"}});
        QCOMPARE(p.harness.stored("PassWord").toString(), QString());
        if (signIns == 0) {
            QTest::qWait(HomeListTiming::AutoLoginMs + 500);
            QCOMPARE(accounts.requestCount("/authLogin/login"), 0);
        } else {
            QTRY_COMPARE(accounts.requestCount("/authLogin/login"), signIns);
            QCOMPARE(QJsonDocument::fromJson(accounts.lastRequest().body).object().value("password").toString(),
                     QStringLiteral("secret"));
        }
        LoginManager::setServerForTests({});
    }

    void signInStartsTheSession()
    {
        FakeKeyring keyring;
        LocalHttpServer accounts;
        accounts.on("/authLogin/login",
                    Response::json(200, "{\"code\": 0, \"data\": {\"roleIds\": [4, 2], \"token\": \"t\"}}"));
        LoginManager::setServerForTests(accounts.baseUrl());
        Program p(Response::json(200, adReply("[]")));
        LoginManager* login = PointerCenter::instance().getLoginManager();
        SignalLog log;
        log.watch(login, &LoginManager::logStateChanged, "in");
        QCOMPARE(login->loginUser("ana", "pw").value("code").toInt(), 0);
        QCOMPARE(QJsonDocument::fromJson(accounts.lastRequest().body).object().value("username").toString(), "ana");
        QTRY_COMPARE(log.arguments("in").value(0), QVariantList({2, true}));
        QVERIFY(p.harness.view()->loginSuccess());
        QCOMPARE(p.harness.view()->permission(), 2);
        LoginManager::setServerForTests({});
    }

    // A keyboard left in demo mode keeps reporting switches of its
    // configuration while the end serves what was queued: the end hears
    // none of them, and the keyboard still leaves demo mode and closes where
    // its requests run. The pause after each request keeps the switches
    // heard queued while the end looks.
    void reportsDuringTheEndLeaveTheClosesTheirTime()
    {
        DataEngineTiming shortEnd;
        shortEnd.finishLimitMs = 2000;
        shortEnd.finishStopMarginMs = 500;
        shortEnd.requestPauseMs = 50;
        DataEngineTiming::setForTest(shortEnd);
        const auto restore = qScopeGuard([] { DataEngineTiming::setForTest({}); });
        Program p(Response::json(200, adReply("[]")));
        p.plug("Korrin K104");
        QTRY_VERIFY_WITH_TIMEOUT(p.listedAndOpen(1), ScanTimeoutMs);
        SimModel& keyboard = p.sims.front();
        ReadDataHandler* engine = p.list->dataHandler();
        engine->setDevice(p.records().at(0)->getDevice());
        engine->setInDemoMode();
        QTRY_COMPARE(keyboard.firmware.commands().count(CommandId::EnterDemoMode), 1);

        std::atomic<bool> flooding {true};
        std::atomic<int> reports {0};
        std::thread flood([&] {
            for (int report = 0; flooding; ++report, ++reports) {
                keyboard.device->pushInputReport(profileSwitchReport(report % 2));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const auto joined = qScopeGuard([&] {
            flooding = false;
            flood.join();
        });
        QTRY_VERIFY(reports > 50);
        const LogCapture logs;
        p.harness.reset();

        QCOMPARE(keyboard.firmware.commands().count(CommandId::ExitDemoMode), 1);
        QCOMPARE(logs.texts(QtCriticalMsg).filter("not served in time"), QStringList());
    }

    // A pairing still running as the program closes is stopped before the
    // end serves what was queued behind it: the receiver hears nothing more
    // of it while the end talks to it.
    void pairingRunningAtTheEndIsStoppedFirst()
    {
        EndlessPairing pairing;
        QVERIFY(pairing.start());
        SimReceiver& receiver = *pairing.receiver;

        // Queued behind the pairing: served by the end.
        std::atomic<int> pollsWhileServed {-1};
        pairing.p.list->dataHandler()->runForDevice(
            pairing.receiverDevice,
            [&receiver, &pollsWhileServed] {
                const int before = receiver.polls();
                QThread::msleep(100);
                pollsWhileServed = receiver.polls() - before;
            },
            RequestEffect::changeEvery());
        pairing.p.harness.reset();

        QCOMPARE(pollsWhileServed.load(), 0);
    }

    // A pairing thread stuck in an exchange with the receiver, deaf to its
    // stop: the program still ends within one bound, the longer of the
    // end's and the pairing exchange's (counted from the pairing's stop),
    // and the thread, once its exchange returns, ends and is freed. Also
    // when the stop takes the end's whole bound.
    void pairingDeafToItsStopLeavesTheEndItsBound_data()
    {
        QTest::addColumn<int>("stopPercent");
        QTest::addColumn<int>("exchangeLimitMs");
        QTest::addRow("exchange bound within the end's") << DataEngineTiming::DefaultPairingStopPercent << 300;
        QTest::addRow("exchange bound past the end's, the stop taking it all") << 100 << 2000;
    }

    void pairingDeafToItsStopLeavesTheEndItsBound()
    {
        QFETCH(int, stopPercent);
        QFETCH(int, exchangeLimitMs);
        DataEngineTiming shortEnd;
        shortEnd.finishLimitMs = 1000;
        shortEnd.finishStopMarginMs = 300;
        shortEnd.pairingStopPercent = stopPercent;
        DataEngineTiming::setForTest(shortEnd);
        const auto restore = qScopeGuard([] { DataEngineTiming::setForTest({}); });
        EndlessPairing pairing;
        PairingTiming exchange = PairingTiming::current();
        exchange.exchangeLimitMs = exchangeLimitMs;
        PairingTiming::setForTest(exchange);
        QVERIFY(pairing.start());
        // Held far past both bounds, unless let go.
        QVERIFY(pairing.deafen(shortEnd.finishLimitMs * 5));
        QElapsedTimer clock;
        clock.start();
        pairing.p.harness.reset();
        const qint64 endMs = clock.elapsed();
        pairing.letGo.release();

        const qint64 boundMs = std::max(shortEnd.finishLimitMs, exchange.exchangeLimitMs) + 500;
        QVERIFY2(endMs < boundMs, qPrintable(QString("the end took %1 ms").arg(endMs)));
        QTRY_VERIFY_WITH_TIMEOUT(!pairing.thread, ScanTimeoutMs);
    }

    // A pairing deaf to its stop takes only its share of the end's bound:
    // the user's writes still queued, behind a flood of reports and reads in
    // flight, are all served, and every device is closed where its requests
    // run, none by the window as it goes.
    void deafPairingLeavesTheEndItsWritesAndCloses()
    {
        DataEngineTiming shortEnd;
        shortEnd.finishLimitMs = 2000;
        shortEnd.finishStopMarginMs = 500;
        DataEngineTiming::setForTest(shortEnd);
        const auto restore = qScopeGuard([] { DataEngineTiming::setForTest({}); });
        EndlessPairing pairing;
        QVERIFY(pairing.start({"Korrin K104"}));
        SimModel& keyboard = pairing.p.sims.front();
        BaseDevice* device = nullptr;
        for (DeviceInfo* record : pairing.p.records()) {
            if (record->getDeviceDataInfo().deviceName == QLatin1String("Korrin K104"))
                device = record->getDevice();
        }
        QVERIFY(device);
        // Past the end's bound, within the pairing exchange's.
        QVERIFY(pairing.deafen(shortEnd.finishLimitMs + 1000));

        std::atomic<bool> flooding {true};
        std::thread flood([&] {
            for (int report = 0; flooding; ++report) {
                keyboard.device->pushInputReport(profileSwitchReport(report % 2));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const auto joined = qScopeGuard([&] {
            flooding = false;
            flood.join();
        });
        ReadDataHandler* engine = pairing.p.list->dataHandler();
        constexpr int Writes = 12;
        std::atomic<int> served {0};
        for (int write = 0; write < Writes; ++write) {
            engine->runForDevice(
                device, [device] { device->getCurConfig(); }, RequestEffect::readDevice());
            engine->runForDevice(
                device, [device, &served] { served += device->setSleepTime(1 + served % 2) ? 1 : 0; },
                RequestEffect::changeEvery());
        }
        pairing.p.harness.reset();
        pairing.letGo.release();

        QCOMPARE(served.load(), Writes);
        QTRY_VERIFY_WITH_TIMEOUT(!pairing.thread, ScanTimeoutMs);
    }

    // The end as main runs it, with a pairing deaf to its stop past the
    // end's bound: the thread is joined once its exchange returns, before
    // the HID backend and the message handler go with the process, and the
    // process exits within the longer of the end's bound and the pairing
    // exchange's.
    void deafPairingIsJoinedBeforeTheProcessEnds()
    {
        constexpr int FinishLimitMs = 1000;
        constexpr int HoldMs = 2000;
        ChildProcess child;
        child.start(QStringLiteral("deafPairingEnd"), {QString::number(HoldMs), QString::number(FinishLimitMs)});
        QVERIFY2(child.waitForLine(QStringLiteral("the end took"), 60000), qPrintable(child.output()));
        const int exitCode = child.waitForExit(30000);
        QVERIFY2(exitCode == 0, qPrintable(QString("exit %1, %2").arg(exitCode).arg(child.output())));
        const QRegularExpressionMatch took = QRegularExpression("the end took (\\d+) ms").match(child.output());
        QVERIFY(took.hasMatch());
        const int endMs = took.captured(1).toInt();
        QVERIFY2(endMs < std::max(FinishLimitMs, PairingTiming::DefaultExchangeLimitMs), qPrintable(child.output()));
    }
};

TAVIX_TEST_MAIN_WITH_CHILD(TestDeviceListManager, TestDeviceListManager::childMain)
#include "tst_devicelistmanager.moc"
