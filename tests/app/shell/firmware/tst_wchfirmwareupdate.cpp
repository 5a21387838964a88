#include "FirmwareUpdateWatch.h"
#include "LocalHttpServer.h"
#include "OpenedModel.h"
#include "RequestWorker.h"
#include "SignalLog.h"
#include "SimBootTarget.h"
#include "SimCh585Loader.h"
#include "SimWchMouse.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "UpgraderRun.h"
#include "ZipArchive.h"

#include "devices/DeviceHandler.h"
#include "mouse/MSSettingManager.h"
#include "mouse/wch/MouseForWCH.h"
#include "platform/HidBackend.h"
#include "shell/firmware/FirmwareUpdateFlow.h"

#include <memory>

using Response = LocalHttpServer::Response;

namespace {

const QString Model = QStringLiteral("Zendra W1");
constexpr quint16 WiredPid = 0x506A;

} // namespace

// The firmware update of the settings page of a CH585 mouse, end to end:
// "Update now" fetches and unpacks the package, the mouse object sends the
// mouse into its boot loader and the upgrader flashes it, the page follows
// the progress to 100 and discovery resumes.
class tst_WchFirmwareUpdate : public QObject
{
    Q_OBJECT

    LocalHttpServer server;
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<DeviceHandler> handler;
    std::unique_ptr<OpenedDevice<MouseForWCH, SimWchMouse>> mouse;
    std::unique_ptr<RequestWorker> worker;
    std::unique_ptr<SimBootTarget> target;
    std::unique_ptr<SimCh585Loader> loader;
    std::unique_ptr<MSSettingManager> manager;
    std::unique_ptr<SignalLog> log;

    SettingsPageManager* page() const { return manager.get(); }

    int lastProgress() const
    {
        const QList<int> values = FirmwareUpdateWatch::progress(*log);
        return values.isEmpty() ? -1 : values.last();
    }

    void offer(const QByteArray& image)
    {
        const QString folder = manager->deviceRealName();
        server.on("/" + folder + "/version.json",
                  Response::json(
                      200, FirmwareUpdateWatch::versionFile({{"FirmwareVersion", "1.4"}, {"FirmwareURL", "app.zip"}})));
        server.on("/" + folder + "/app.zip", Response::ok(ZipArchive::of("app.bin", image)));
    }

    // "Update" offered the newer firmware; "Update now" takes it.
    bool updateNow()
    {
        manager->getRemoteFWVersion();
        if (!QTest::qWaitFor([this] { return !FirmwareUpdateWatch::tips(*log).isEmpty(); }, 5000)
            || FirmwareUpdateWatch::tips(*log) != QStringList {"lowFwVersionTip"})
            return false;
        manager->downloadFWUpgradeFile();
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.isListening());
        FirmwareUpdateFlow::Timing quick;
        quick.stepPauseMs = 20;
        FirmwareUpdateFlow::Timing::setForTest(quick);
        UpgraderRun::shortenWaits();
    }

    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        handler = std::make_unique<DeviceHandler>(1);
        mouse = std::make_unique<OpenedDevice<MouseForWCH, SimWchMouse>>(Model, QStringLiteral("wired"));
        target = std::make_unique<SimBootTarget>(mouse->backend, mouse->plugged);
        loader = std::make_unique<SimCh585Loader>(mouse->backend, target->flash(), WiredPid, true);
        loader->onRestart([this] { target->restart(); });
        target->useHidLoader(SimCh585Loader::identity(WiredPid), loader->protocol());
        QVERIFY(mouse->open());
        worker = std::make_unique<RequestWorker>(mouse->device);
        manager = std::make_unique<MSSettingManager>(nullptr, handler.get(), &mouse->device, nullptr, nullptr);
        manager->updateFlow()->setFirmwareServer(server.baseUrl());
        manager->onMsSetInfo({{"CurFWVersion", "V1.0"}});
        log = std::make_unique<SignalLog>();
        FirmwareUpdateWatch::watch(*log, page());
    }

    void cleanup()
    {
        manager.reset();
        worker.reset();
        loader.reset();
        target.reset();
        mouse.reset();
        handler.reset();
        env.reset();
    }

    void updatesTheMouse()
    {
        offer(UpgraderRun::imageOf(200));
        QVERIFY(updateNow());
        QTRY_COMPARE_WITH_TIMEOUT(lastProgress(), 100, 15000);
        QTRY_VERIFY(handler->isFindingDevices());
        QCOMPARE(log->count("updateError"), 0);
        QCOMPARE(target->flash().image(), UpgraderRun::imageOf(200));
        QVERIFY(target->flash().isValid());
        // The chip restarts as the bus is looked at.
        QTRY_VERIFY(!HidBackend::instance()->enumerate(ModelData::VendorId, WiredPid).isEmpty() && !target->inLoader());
    }

    void unpluggedMidTransfer()
    {
        offer(UpgraderRun::imageOf(200));
        target->unplugLoaderAfter(6);
        QVERIFY(updateNow());
        QTRY_COMPARE_WITH_TIMEOUT(log->count("updateError"), 1, 15000);
        QVERIFY(handler->isFindingDevices());
        QVERIFY(!FirmwareUpdateWatch::progress(*log).contains(100));
        QVERIFY(!target->flash().isValid());
    }
};

TAVIX_TEST_MAIN(tst_WchFirmwareUpdate)
#include "tst_wchfirmwareupdate.moc"
