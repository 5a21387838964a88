#include "FakeDevice.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "MousePageWindow.h"
#include "SignalLog.h"
#include "TestMain.h"
#include "ZipArchive.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "mouse/MSSettingManager.h"
#include "shell/ViewHandler.h"
#include "shell/firmware/FirmwareUpdateFlow.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

using Response = LocalHttpServer::Response;

namespace {

constexpr int SettingsModule = 24;
constexpr int FlowTimeoutMs = 10000;

} // namespace

// The firmware update from the settings page of a wired nRF54 mouse in the
// main window, against a local firmware server: "Update" offers the newer
// firmware, "Update now" runs the progress dialog to its end.
class tst_MsFirmwareUpdate : public QObject
{
    Q_OBJECT

    MousePageWindow window;
    LocalHttpServer server;

    MSSettingManager* manager() const { return window.page()->pageManager<MSSettingManager>(DeviceManager::MSSetting); }

    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }

    bool visible(const QString& objectName) const { return window.visible(objectName); }

    // Newer firmware for both controllers of a mouse in its server folder.
    void serveNewerFirmware(const QString& folder)
    {
        const QJsonObject element {{"FirmwareVersion", "99.0"},
                                   {"FirmwareURL", "app.zip"},
                                   {"TransparentVersion", "99.0"},
                                   {"TransparentURL", "transparent.zip"}};
        server.on("/" + folder + "/version.json",
                  Response::json(200, QJsonDocument(QJsonObject {{"Device", QJsonArray {element}}}).toJson()));
        server.on("/" + folder + "/app.zip", Response::ok(ZipArchive::of("app.bin", "APP")));
        server.on("/" + folder + "/transparent.zip", Response::ok(ZipArchive::of("transparent.bin", "TRANSPARENT")));
    }

    // "Update" on the mouse's firmware panel, then "Update now".
    void updateFromThePage(const QString& lastVersion)
    {
        QTRY_VERIFY(visible("mouseFirmwareUpdate"));
        window.click(shown("mouseFirmwareUpdate"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("firmwareDialog"), FlowTimeoutMs);
        QTRY_COMPARE(shown("offeredVersion")->property("text").toString(), "Last version: " + lastVersion);
        window.click(shown("updateNow"));
        QVERIFY(!visible("firmwareDialog"));
        QTRY_VERIFY(visible("firmwareProgress"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.isListening());
        FirmwareUpdateFlow::Timing quick;
        quick.stepPauseMs = 50;
        FirmwareUpdateFlow::Timing::setForTest(quick);
        QVERIFY(window.start(QStringLiteral("Oskel X1"), QStringLiteral("wired"), [this] {
            window.mouse().setVersion(0, {1, 105, 0});
            window.mouse().setVersion(1, {1, 210, 5});
        }));
        QVERIFY(window.openPage(SettingsModule));
        QTRY_VERIFY(!manager()->curFWVersion().isEmpty());
    }

    void cleanupTestCase() { window.stop(); }

    // The mouse refuses the upgrade, as a library without an upgrader for
    // its chip does: the dialog says so and offers its close button, and
    // discovery runs again.
    void refusedUpgradeShowsTheFailure()
    {
        LogCapture log;
        manager()->updateFlow()->setFirmwareServer(server.baseUrl());
        serveNewerFirmware(manager()->deviceRealName());
        updateFromThePage("99.0-99.0");

        QQuickItem* text = shown("progressText");
        QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(),
                                  QStringLiteral("Upgrade failed, please close the window and try again."),
                                  FlowTimeoutMs);
        QVERIFY(shown("firmwareProgress")->property("failed").toBool());
        QCOMPARE(server.requestCount("/" + manager()->deviceRealName() + "/app.zip"), 1);
        QVERIFY(window.view()->deviceListManager()->deviceHandler()->isFindingDevices());
        QMetaObject::invokeMethod(shown("firmwareProgress"), "closeAction");
        QTRY_VERIFY(!visible("firmwareProgress"));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // A mouse that takes the upgrade: the progress dialog runs to 100 and
    // goes.
    void progressRunsToTheEnd()
    {
        LogCapture log;
        FakeDevice device(QStringLiteral("Oskel X1"), QStringLiteral("wired"));
        device.setInfo({{"ChipType", 6}, {"DeviceName", "Oskel X1"}, {"DeviceRealName", "Oskel X1 Lab"}});
        device.setAnswer("firmwareUpgrade", FakeDevice::upgradeStarted());
        device.setAnswer("firmwareUpgradeForTransparent", FakeDevice::upgradeStarted());
        device.scriptUpgrade({0, 40, 100});
        device.scriptUpgrade({0, 60, 100});
        MSSettingManager taking(nullptr, nullptr, &device, nullptr, nullptr);
        taking.updateFlow()->setFirmwareServer(server.baseUrl());
        taking.onMsSetInfo({{"CurFWVersion", "1.0"}, {"CurTransparentVersion", "1.9"}});
        serveNewerFirmware("Oskel X1 Lab");
        SignalLog progress;
        progress.watch(static_cast<SettingsPageManager*>(&taking), &SettingsPageManager::progressNum, "progress");
        QQmlContext* context = window.view()->rootContext();
        context->setContextProperty(QStringLiteral("ms_set_manager"), &taking);

        updateFromThePage("99.0-99.0");
        QTRY_VERIFY_WITH_TIMEOUT(!visible("firmwareProgress"), FlowTimeoutMs);
        QCOMPARE(progress.arguments("progress").last().at(0).toInt(), 100);
        QCOMPARE(progress.count("progress"), 6);
        QVERIFY(!visible("settingsMask"));

        context->setContextProperty(QStringLiteral("ms_set_manager"), manager());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // A mouse whose receiver must take new firmware first: the reminder is
    // the window's own notice, never a platform message box (which would
    // also hold the test until closed), and the check goes on once it is
    // closed, to the notice of what it found.
    void receiverReminderIsTheWindowsNotice()
    {
        LogCapture log;
        QStringList platformBoxes;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&platformBoxes] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                platformBoxes << box->windowTitle();
                box->close();
            }
        });
        closer.start(50);
        FakeDevice device(QStringLiteral("Oskel X1"), QStringLiteral("wireless"));
        device.setInfo({{"ChipType", 6}, {"DeviceName", "Oskel X1"}, {"DeviceRealName", "Oskel X1 Lab"}});
        MSSettingManager reminding(nullptr, nullptr, &device, nullptr, nullptr);
        reminding.updateFlow()->setFirmwareServer(server.baseUrl());
        reminding.onMsSetInfo({{"CurFWVersion", "1.0"}, {"CurTransparentVersion", "1.2"}});
        serveNewerFirmware("Oskel X1 Lab");
        QQmlContext* context = window.view()->rootContext();
        context->setContextProperty(QStringLiteral("ms_set_manager"), &reminding);
        const auto back =
            qScopeGuard([&] { context->setContextProperty(QStringLiteral("ms_set_manager"), manager()); });

        const QString versionFile = QStringLiteral("/Oskel X1 Lab/version.json");
        const int checks = server.requestCount(versionFile);
        QTRY_VERIFY(visible("mouseFirmwareUpdate"));
        window.click(shown("mouseFirmwareUpdate"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("notice"), FlowTimeoutMs);
        QCOMPARE(shown("notice")->property("titleText").toString(),
                 QStringLiteral("Important reminder: The receiver firmware needs to be upgraded first!"));
        QVERIFY(visible("dialogMask"));
        QTest::qWait(200);
        QCOMPARE(platformBoxes, QStringList());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QCOMPARE(server.requestCount(versionFile), checks);

        // The check finds newer firmware, which a mouse over its receiver
        // takes by cable.
        window.click(shown("confirmButton"));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(versionFile), checks + 1, FlowTimeoutMs);
        const auto noticeText = [this] {
            QQuickItem* notice = shown("notice");
            return notice ? notice->property("titleText2").toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(noticeText(), QStringLiteral("Please connect to wired mode when upgrading firmware"),
                                  FlowTimeoutMs);
        window.click(shown("confirmButton"));
        QTRY_VERIFY(!visible("notice"));
        QTRY_VERIFY(!visible("dialogMask"));
        QTRY_VERIFY(!visible("profileMask"));
        QCOMPARE(platformBoxes, QStringList());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // The page left while its update runs (the device went away meanwhile):
    // the update keeps the page's managers until it ends.
    void updateOutlivesTheLeftPage()
    {
        FirmwareUpdateFlow::Timing slow;
        slow.stepPauseMs = 1500;
        FirmwareUpdateFlow::Timing::setForTest(slow);
        const auto quick = qScopeGuard([] {
            FirmwareUpdateFlow::Timing timing;
            timing.stepPauseMs = 50;
            FirmwareUpdateFlow::Timing::setForTest(timing);
        });
        const QPointer<MSSettingManager> taking = manager();
        taking->updateFlow()->setFirmwareServer(server.baseUrl());
        serveNewerFirmware(taking->deviceRealName());
        updateFromThePage("99.0-99.0");
        QVERIFY(taking->updating());

        emit window.view()->deviceListManager()->deviceDisconnection();
        QTRY_VERIFY(!shown("devicePage"));
        QVERIFY(taking && taking->updating());
        QTRY_VERIFY_WITH_TIMEOUT(!taking->updating(), FlowTimeoutMs);
        QVERIFY(taking);
        QMetaObject::invokeMethod(shown("firmwareProgress"), "closeAction");
    }
};

TAVIX_TEST_MAIN(tst_MsFirmwareUpdate)
#include "tst_msfirmwareupdate.moc"
