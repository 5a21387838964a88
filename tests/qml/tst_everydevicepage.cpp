#include "LocalHomeServer.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>

namespace {

constexpr int ScanTimeoutMs = 5000;

// What the QML engine reports: a warning that names a QML file.
QStringList qmlWarnings(const LogCapture& log)
{
    QStringList found;
    for (const LogCapture::Line& line : log.lines()) {
        if (line.type >= QtWarningMsg && (line.text.contains(QLatin1String(".qml:")) || line.category == "qml"))
            found << line.text;
    }
    return found;
}

} // namespace

// The window as a user meets it with one model of each device type of the
// catalogue plugged in: its home page and then every module of its device
// page, in both themes, without one QML warning. With TAVIX_PAGE_SCREENSHOTS
// naming a folder, each of these is also written there.
class tst_EveryDevicePage : public QObject
{
    Q_OBJECT

    LocalHomeServer server;
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness;

    void shoot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("TAVIX_PAGE_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QTest::qWait(400);
        QVERIFY(harness.view()->grabWindow().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    void click(QQuickItem* target)
    {
        QTest::mouseClick(harness.view(), Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

private slots:
    void everyModuleOpens_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("theme");

        const struct
        {
            const char* row;
            const char* model;
            const char* connectType;
        } devices[] = {{"analog keyboard", "Morvi HE75", "wired"},
                       {"wireless mouse", "Astrel A1", "wireless"},
                       {"headset", "HS61", "wired"},
                       {"station", "Caldo Dock D1", "wired"},
                       {"screen station", "Caldo Hub H1", "wired"}};
        for (const auto& device : devices) {
            for (const QString& theme : {ThemeManager::LightTheme, ThemeManager::DarkTheme}) {
                QTest::addRow("%s, %s", device.row, qPrintable(theme)) << device.model << device.connectType << theme;
            }
        }
    }

    void everyModuleOpens()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(QString, theme);
        LogCapture log;
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        DeviceManager* page = view->deviceListManager()->deviceManager();
        page->firmwareVersionCheck()->setFirmwareServer(server.baseUrl());
        view->themeManager()->setCurrentTheme(theme);
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));

        SimModel device(hid, model, connectType);
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        QTRY_COMPARE(harness.item(QStringLiteral("selectedImage"))->property("status").toInt(), 1);
        const QString shot = QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
        shoot(shot + "-home");

        QQuickItem* enter = harness.item(QStringLiteral("enterDevice"));
        QTRY_VERIFY(enter && enter->isVisible());
        click(enter);
        QTRY_VERIFY(harness.item(QStringLiteral("devicePage")));
        QQuickItem* bar = harness.item(QStringLiteral("moduleBar"));
        QTRY_VERIFY(bar && MainViewHarness::visualChild(bar, QStringLiteral("module0")));
        const int modules = page->findLastModuleID() + 1;
        for (int index = 0; index < modules; ++index) {
            QQuickItem* module = MainViewHarness::visualChild(bar, QStringLiteral("module%1").arg(index));
            QVERIFY(module);
            click(module);
            QTRY_COMPARE(harness.item(QStringLiteral("devicePage"))->property("selected").toInt(), index);
            QTest::qWait(100);
            shoot(shot + "-" + QString::number(index));
        }
        harness.reset();
        QCOMPARE(qmlWarnings(log), QStringList());
    }
};

TAVIX_TEST_MAIN(tst_EveryDevicePage)
#include "tst_everydevicepage.moc"
