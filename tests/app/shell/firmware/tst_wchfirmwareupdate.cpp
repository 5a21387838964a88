#include "FirmwareUpdateWatch.h"
#include "GuiExchangeCheck.h"
#include "LocalHttpServer.h"
#include "OpenedModel.h"
#include "SignalLog.h"
#include "SimBootTarget.h"
#include "SimCh585Loader.h"
#include "SimWchMouse.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "UpgraderRun.h"
#include "ZipArchive.h"

#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceHandler.h"
#include "mouse/MSSettingManager.h"
#include "mouse/wch/MouseForWCH.h"
#include "platform/HidBackend.h"
#include "shell/firmware/FirmwareUpdateFlow.h"

#include <QSignalSpy>

#include <memory>

using Response = LocalHttpServer::Response;

namespace {

const QString Model = QStringLiteral("Zendra W1");
constexpr quint16 WiredPid = 0x506A;

// The ways an update ends.
enum class End { Done, Failed, BootLoaderRefused, CancelledBetweenSteps, Cancelled, Unplugged };

} // namespace

Q_DECLARE_METATYPE(End)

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
    std::unique_ptr<ReadDataHandler> engine;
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

    static FirmwareUpdateFlow::Timing quickSteps()
    {
        FirmwareUpdateFlow::Timing quick;
        quick.stepPauseMs = 20;
        return quick;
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
        FirmwareUpdateFlow::Timing::setForTest(quickSteps());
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
        engine = std::make_unique<ReadDataHandler>();
        engine->setDevice(&mouse->device);
        engine->start();
        manager = std::make_unique<MSSettingManager>(nullptr, handler.get(), &mouse->device, nullptr, nullptr);
        manager->updateFlow()->setFirmwareServer(server.baseUrl());
        manager->onMsSetInfo({{"CurFWVersion", "V1.0"}});
        log = std::make_unique<SignalLog>();
        FirmwareUpdateWatch::watch(*log, page());
    }

    void cleanup()
    {
        FirmwareUpdateFlow::Timing::setForTest(quickSteps());
        manager.reset();
        engine->releaseDevice(&mouse->device);
        engine.reset();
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

    // However the update ends, discovery runs and the mouse is no longer
    // taken over: a profile export then succeeds on a mouse that runs its
    // firmware, and one left in its loader with half an image fails as a
    // read, never as refused. The page closed during a step leaves the
    // upgrade to run to its end.
    void upgradeEnds_data()
    {
        QTest::addColumn<End>("end");
        QTest::addColumn<bool>("exports");
        QTest::newRow("done") << End::Done << true;
        QTest::newRow("failed") << End::Failed << false;
        QTest::newRow("boot loader refused") << End::BootLoaderRefused << true;
        QTest::newRow("cancelled between steps") << End::CancelledBetweenSteps << true;
        QTest::newRow("cancelled") << End::Cancelled << true;
        QTest::newRow("unplugged") << End::Unplugged << false;
    }
    void upgradeEnds()
    {
        QFETCH(End, end);
        QFETCH(bool, exports);
        offer(UpgraderRun::imageOf(200));
        if (end == End::Failed)
            target->silenceLoader();
        else if (end == End::BootLoaderRefused)
            target->refuseEntry();
        else if (end == End::Unplugged)
            target->unplugLoaderAfter(6);
        else if (end == End::CancelledBetweenSteps) {
            FirmwareUpdateFlow::Timing paused = quickSteps();
            paused.stepPauseMs = 60000;
            FirmwareUpdateFlow::Timing::setForTest(paused);
        }
        QVERIFY(updateNow());
        if (end == End::CancelledBetweenSteps) {
            // The settings page goes while the update waits for its step.
            QTRY_VERIFY(mouse->device.isTakenOver());
            manager.reset();
        } else if (end == End::Cancelled) {
            // The settings page goes once the step began.
            QTRY_VERIFY(!handler->isFindingDevices());
            manager.reset();
            QVERIFY(handler->isFindingDevices());
        }
        if (end == End::Done)
            QTRY_COMPARE_WITH_TIMEOUT(lastProgress(), 100, 15000);
        if (end == End::Done || end == End::Cancelled) {
            // The mouse comes back with its new firmware.
            QTRY_VERIFY_WITH_TIMEOUT(target->flash().image() == UpgraderRun::imageOf(200)
                                         && !HidBackend::instance()->enumerate(ModelData::VendorId, WiredPid).isEmpty()
                                         && !target->inLoader(),
                                     15000);
            const GuiExchangeCheck::TestOwnExchanges own;
            QVERIFY(mouse->open());
        } else if (end != End::CancelledBetweenSteps)
            QTRY_COMPARE_WITH_TIMEOUT(log->count("updateError"), 1, 15000);
        QTRY_VERIFY(!mouse->device.isTakenOver());
        QTRY_VERIFY(handler->isFindingDevices());

        QSignalSpy exported(engine.get(), &ReadDataHandler::emitReadDeviceData);
        QSignalSpy failed(engine.get(), &ReadDataHandler::readDataError);
        engine->getDeviceData(QStringLiteral("export.json"));
        QTRY_COMPARE_WITH_TIMEOUT(exported.count() + failed.count(), 1, 15000);
        const QString error = failed.isEmpty() ? QString() : failed.first().first().toString();
        QVERIFY2(exported.count() == int(exports), qPrintable(error));
        QVERIFY2(!error.startsWith(QStringLiteral("The device is being upgraded or paired")), qPrintable(error));
    }
};

TAVIX_TEST_MAIN(tst_WchFirmwareUpdate)
#include "tst_wchfirmwareupdate.moc"
