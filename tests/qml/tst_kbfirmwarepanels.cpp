#include "KeyboardPageWindow.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "TestMain.h"

#include "devices/DeviceManager.h"
#include "keyboard/KBSetManager.h"
#include "shell/firmware/FirmwareUpdateFlow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

using Response = LocalHttpServer::Response;

namespace {

constexpr int SettingsModule = 4;
constexpr int FlowTimeoutMs = 10000;
const QString Model = QStringLiteral("Morvi HE65");

} // namespace

// The firmware panels of the settings page of a wired keyboard with a light
// controller, in the main window, against a local firmware server: the
// keyboard's versions show, "Update" offers the server's, "Update log"
// shows its entries.
class tst_KBFirmwarePanels : public QObject
{
    Q_OBJECT

    KeyboardPageWindow window;
    LocalHttpServer server;

    KBSetManager* manager() const { return window.page()->pageManager<KBSetManager>(DeviceManager::KBSet); }
    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }
    bool visible(const QString& objectName) const { return window.visible(objectName); }
    static void noWarnings(const LogCapture& log)
    {
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.isListening());
        QVERIFY(window.start(Model, QStringLiteral("wired")));
        QVERIFY(window.openPage(SettingsModule));
        QTRY_VERIFY_WITH_TIMEOUT(!manager()->curFWVersion().isEmpty(), FlowTimeoutMs);
        manager()->updateFlow()->setFirmwareServer(server.baseUrl());
    }

    void cleanupTestCase() { window.stop(); }

    void showsTheKeyboardsVersions()
    {
        LogCapture log;
        const QString version = manager()->curFWVersion();
        QTRY_VERIFY(shown("keyboardFirmwareVersion")->property("text").toString().contains(version));
        QVERIFY(visible("keyboardFirmwareUpdate"));
        QVERIFY(!visible("receiverFirmware"));
        noWarnings(log);
    }

    // "Update" asks the server and offers its firmware in the dialog.
    void updateOffersTheServersFirmware()
    {
        LogCapture log;
        const QJsonObject element {{"FirmwareVersion", "9999.0"}, {"FirmwareURL", "app.zip"}};
        server.on("/" + Model + "/version.json",
                  Response::json(200, QJsonDocument(QJsonObject {{"Device", QJsonArray {element}}}).toJson()));
        window.click(shown("keyboardFirmwareUpdate"));
        QTRY_VERIFY_WITH_TIMEOUT(visible("firmwareDialog"), FlowTimeoutMs);
        QCOMPARE(manager()->lastFWVersion(), QStringLiteral("9999.0"));
        QTRY_COMPARE(shown("offeredVersion")->property("text").toString(), QStringLiteral("Last version: 9999.0"));
        QVERIFY(shown("prompt")->property("text").toString().contains("keyboard"));
        QVERIFY(window.shoot("keyboard-firmware-offer"));
        // Cancel takes the dialog's mask with it.
        QMetaObject::invokeMethod(shown("firmwareDialog"), "cancelAction");
        QTRY_VERIFY(!visible("firmwareDialog"));
        QVERIFY(!visible("settingsMask"));
        noWarnings(log);
    }

    // "Update log" opens the log and fills it from the server, as text, in
    // the dialog's text colour as the driver's log is: not the entries'
    // pale grey.
    void updateLogShowsTheEntries()
    {
        LogCapture log;
        const QJsonObject entry {
            {"Version", "9999.0"}, {"Date", "2026-05-01"}, {"DescriptionEn", "<b>faster</b>\nfixed"}};
        server.on("/" + Model + "/firmware_update_log.json",
                  Response::json(200, QJsonDocument(QJsonObject {{"Package", QJsonArray {entry}}}).toJson()));
        window.click(shown("keyboardFirmwareLog"));
        QTRY_VERIFY(visible("firmwareLog"));
        QQuickItem* popup = shown("firmwareLog");
        QTRY_VERIFY(popup->property("log").toString().contains("• fixed"));
        QVERIFY(popup->property("log").toString().contains("&lt;b&gt;faster"));
        const QString shownLog = shown("logText")->property("text").toString();
        QVERIFY2(shownLog.contains("• fixed") && !shownLog.contains("color"), qPrintable(shownLog));
        QVERIFY(window.shoot("keyboard-firmware-log"));
        noWarnings(log);
    }
};

TAVIX_TEST_MAIN(tst_KBFirmwarePanels)
#include "tst_kbfirmwarepanels.moc"
