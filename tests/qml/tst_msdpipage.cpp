#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimNordic54Mouse.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "mouse/MSDpiManager.h"
#include "shell/ConfigManager.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/PointerCenter.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>

namespace {

constexpr int ScanTimeoutMs = 5000;
constexpr quint32 CurrentLevelByte = SimNordic54Mouse::FirstArea + SimNordic54Mouse::DpiLevel;

} // namespace

// The DPI page in the running program, opened on a plugged-in nRF54 mouse as
// a user opens it: from the home page's settings button. With
// TAVIX_DPI_SCREENSHOT set, the page is also written to that file, light and
// dark ("-dark" before the suffix).
class TestMsDpiPage : public QObject
{
    Q_OBJECT

private:
    LocalAdvertisements ads;
    LocalHttpServer& server = ads.server();
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};

    QQuickItem* page() const
    {
        return MainViewHarness::visualChild(harness.view()->rootObject(), QStringLiteral("msDpiPage"));
    }
    QQuickItem* cell(int row) const
    {
        return MainViewHarness::visualChild(
            page(), row == 0 ? QStringLiteral("addLevelCell") : QStringLiteral("levelCell%1").arg(row));
    }
    QString cellText(int row) const
    {
        QQuickItem* value = MainViewHarness::visualChild(cell(row), QStringLiteral("levelValue"));
        return value ? value->property("text").toString() : QString();
    }

    void click(QQuickItem* target)
    {
        QTest::mouseClick(harness.view(), Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    void screenshot(const QString& suffix)
    {
        QString path = qEnvironmentVariable("TAVIX_DPI_SCREENSHOT");
        if (path.isEmpty())
            return;
        path.insert(path.lastIndexOf(QLatin1Char('.')), suffix);
        QTest::qWait(500);
        QVERIFY(harness.picture().save(path));
    }

private slots:
    void initTestCase()
    {
        server.on(QStringLiteral("/Oskel X1/version.json"), LocalHttpServer::Response::json(200, R"({"Device": []})"));
    }

    void levelsReadShowAndAChoiceIsWritten()
    {
        LogCapture log;
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        view->deviceListManager()->deviceManager()->firmwareVersionCheck()->setFirmwareServer(server.baseUrl());
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));

        SimNordic54Mouse mouse(hid, QStringLiteral("Oskel X1"), QStringLiteral("wired"));
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        QTRY_VERIFY(harness.item(QStringLiteral("enterDevice"))
                    && harness.item(QStringLiteral("enterDevice"))->isVisible());
        click(harness.item(QStringLiteral("enterDevice")));

        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->isVisible(), ScanTimeoutMs);
        auto* dpi =
            qobject_cast<MSDpiManager*>(view->rootContext()->contextProperty("ms_dpi_manager").value<QObject*>());
        QVERIFY(dpi);
        QTRY_COMPARE_WITH_TIMEOUT(dpi->dpiModel()->rowCount(), 6, ScanTimeoutMs);
        QTRY_COMPARE(cellText(5), QStringLiteral("6400"));
        const QStringList shown {cellText(1), cellText(2), cellText(3), cellText(4), cellText(5)};
        QCOMPARE(shown, (QStringList {"400", "800", "1600", "3200", "6400"}));
        QCOMPARE(dpi->gridViewIndex(), 2);
        QCOMPARE(MainViewHarness::visualChild(page(), QStringLiteral("currentDpi"))->property("text").toString(),
                 QStringLiteral("800"));
        QVERIFY(cell(0));
        screenshot(QString());

        // The page's writes run on the data engine's worker.
        QTRY_VERIFY(!dpi->writing());
        mouse.device->clearWrites();
        click(cell(3));
        QTRY_COMPARE(dpi->gridViewIndex(), 3);
        QCOMPARE(mouse.firmware.memory(CurrentLevelByte, 1), QByteArray(1, 2));
        QCOMPARE(PointerCenter::instance().getConfigManager()->deviceContext(QStringLiteral("dpiGear")),
                 (QVariantMap {{"CurDpiGear", 3}}));

        // A level added becomes the current one; deleting the current one
        // makes the first current.
        click(cell(0));
        QTRY_COMPARE(dpi->gridViewIndex(), 6);
        QCOMPARE(mouse.firmware.memory(CurrentLevelByte, 1), QByteArray(1, 5));
        QCOMPARE(dpi->dpiModel()->rowCount(), 7);
        QCOMPARE(cellText(6), QStringLiteral("800"));
        QTest::mouseMove(view, cell(6)->mapToScene(QPointF(cell(6)->width() / 2, cell(6)->height() / 2)).toPoint());
        QQuickItem* remove = MainViewHarness::visualChild(cell(6), QStringLiteral("deleteLevel"));
        QTRY_VERIFY(remove->isVisible());
        click(remove);
        QTRY_COMPARE(dpi->dpiModel()->rowCount(), 6);
        QCOMPARE(mouse.firmware.memory(CurrentLevelByte, 1), QByteArray(1, 0));
        QCOMPARE(dpi->gridViewIndex(), 1);
        QVERIFY(!mouse.device->writeThreads().isEmpty());
        QCOMPARE(mouse.device->writesOn(QThread::currentThreadId()), 0);

        view->themeManager()->setCurrentTheme(QStringLiteral("DarkTheme.qml"));
        screenshot(QStringLiteral("-dark"));
        // A choice made as the window goes (the event loop has ended) still
        // reaches the mouse, and is stored in the device file with it.
        const QString deviceFile = DeviceConfigEngine::instance().currentFilePath();
        int storedGear = -1;
        connect(list, &QObject::destroyed, this, [&deviceFile, &storedGear] {
            QFile file(deviceFile);
            if (file.open(QIODevice::ReadOnly))
                storedGear = QJsonDocument::fromJson(file.readAll())
                                 .object()
                                 .value("dpi")
                                 .toObject()
                                 .value("CurDpiGear")
                                 .toInt(-1);
        });
        QVERIFY(dpi->setCurrentDpiLevel(4));
        // Nothing warns, also while the window and its managers go.
        harness.reset();
        QCOMPARE(mouse.firmware.memory(CurrentLevelByte, 1), QByteArray(1, 3));
        QCOMPARE(storedGear, 4);
        QStringList qmlWarnings = log.qmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestMsDpiPage)
#include "tst_msdpipage.moc"
