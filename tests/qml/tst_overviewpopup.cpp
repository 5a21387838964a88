#include "LogCapture.h"
#include "MouseAndKeyboardWindow.h"
#include "OverviewRows.h"
#include "TestMain.h"

#include "core/BaseDevice.h"
#include "devices/DeviceManager.h"
#include "overview/OverviewManager.h"
#include "shell/models/OverviewModel.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QRegularExpression>

namespace {

const QString Keyboard = QStringLiteral("K680diy 61");
const QString Mouse = QStringLiteral("Oskel X1");
constexpr int OpenTimeoutMs = 5000;
// The mouse's buttons as they leave the factory: left, right, middle, back,
// forward, and the wheel's two directions.
const QByteArray FactoryKeyRecords = QByteArray::fromHex("03000100"
                                                         "03000200"
                                                         "03000400"
                                                         "03000800"
                                                         "03001000"
                                                         "0BFF00FF"
                                                         "0BFF01FF");

using OverviewRows::value;

QString version(const QVariantMap& result, const char* part = "Version")
{
    return result.value("DataMap").toMap().value(part).toString();
}

QStringList writes(const SimFirmware& firmware)
{
    return firmware.memoryRequests().filter(QRegularExpression("^write"));
}

} // namespace

// The home page's overview popup in the main window, over a simulated mouse
// and keyboard listed side by side: what it reads and shows of each.
class tst_OverviewPopup : public QObject
{
    Q_OBJECT

    MouseAndKeyboardWindow window {Keyboard};

    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }
    OverviewManager* overview() const { return window.page()->overviewManager(); }

    // Selects the listed device of this model in the home page's strip.
    bool select(const QString& model)
    {
        QQuickItem* strip = shown(QStringLiteral("deviceStrip"));
        if (!strip || !QTest::qWaitFor([&] { return strip->property("count").toInt() == 2; }, OpenTimeoutMs))
            return false;
        for (int index = 0; index < 2; ++index) {
            strip->setProperty("currentIndex", index);
            if (window.page()->deviceName() == model)
                return true;
        }
        return false;
    }

    // Presses the Overview button of the selected device.
    bool openOverview()
    {
        QQuickItem* button = shown(QStringLiteral("overviewButton"));
        if (!button || !QTest::qWaitFor([&] { return button->isVisible(); }, OpenTimeoutMs))
            return false;
        window.click(button);
        return true;
    }

    void close()
    {
        window.click(shown(QStringLiteral("overviewClose")));
        QVERIFY(!shown(QStringLiteral("overviewPopup"))->isVisible());
    }

    // The named section of a panel, drawn with rows.
    bool drawn(const QString& panel, const QString& section) const
    {
        QQuickItem* item = MainViewHarness::visualChild(shown(panel), section);
        return item && item->isVisible() && item->height() > 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(window.start(Mouse, QStringLiteral("wireless")));
        window.mouse().firmware.writeMemory(window.mouse().area(0), FactoryKeyRecords);
        for (int selector : {0, 1}) {
            window.mouse().setVersion(selector, {SimFirmware::StatusOk, 0x010203u + quint32(selector), 0});
            window.mouse().setReceiverVersion(selector, {SimFirmware::StatusOk, 0x020100u + quint32(selector), 0});
        }
    }

    void cleanupTestCase() { window.stop(); }

    // What a test left open is closed as a user does, by a click beside it.
    void cleanup()
    {
        QQuickItem* mask = shown(QStringLiteral("overviewMask"));
        if (mask->isVisible())
            window.click(mask, 0.02);
    }

    void showsTheMouseAsRead()
    {
        LogCapture log;
        QVERIFY(select(Mouse));
        const QStringList writtenBefore = writes(window.mouse().firmware);
        QVERIFY(openOverview());
        QVERIFY(shown(QStringLiteral("overviewPopup"))->isVisible());
        QVERIFY(shown(QStringLiteral("msOverviewPanel"))->isVisible());
        QVERIFY(!shown(QStringLiteral("kbOverviewPanel"))->isVisible());
        QVERIFY(!shown(QStringLiteral("overviewFailure"))->isVisible());

        BaseDevice* device = window.page()->currentDevice();
        const OverviewModel* basic = overview()->basicModel();
        QCOMPARE(basic->rowCount(), 5);
        QCOMPARE(value(basic, "Connection type"), QStringLiteral("Wireless"));
        // A chip-6 mouse's versions come in two parts.
        const QVariantMap dongle = device->getDgFWVersion();
        QCOMPARE(value(basic, "Dongle firmware version"), version(dongle) + '-' + version(dongle, "VersionSec"));
        QCOMPARE(value(basic, "Mouse firmware version"), version(device->getFWVersion(), "VersionSec"));
        QVERIFY(!value(basic, "Configuration").isEmpty());
        QVERIFY(drawn(QStringLiteral("msOverviewPanel"), QStringLiteral("overviewBasic")));
        QVERIFY(window.shoot(QStringLiteral("overview-mouse")));
        // Every button shows what it does, as text or picture.
        const QList<QStringList> remap = OverviewRows::rows(overview()->remapModel());
        QVERIFY(!remap.isEmpty());
        for (const QStringList& row : remap)
            QVERIFY2(!row.at(1).isEmpty() || !row.at(3).isEmpty(), qPrintable(row.join('|')));
        QCOMPARE(writes(window.mouse().firmware), writtenBefore);

        QElapsedTimer held;
        held.start();
        window.page()->initDeviceOverviewInfo();
        qInfo("Binding the mouse held the GUI thread for %lld ms", held.elapsed());
        close();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void showsTheKeyboardAsRead()
    {
        LogCapture log;
        QVERIFY(select(Keyboard));
        const QStringList writtenBefore = writes(window.keyboard().firmware);
        QVERIFY(openOverview());
        QVERIFY(shown(QStringLiteral("kbOverviewPanel"))->isVisible());
        QVERIFY(!shown(QStringLiteral("overviewFailure"))->isVisible());

        BaseDevice* device = window.page()->currentDevice();
        const OverviewModel* basic = overview()->basicModel();
        QCOMPARE(basic->rowCount(), 8);
        QCOMPARE(value(basic, "Model"), Keyboard);
        QCOMPARE(value(basic, "Connection type"), QStringLiteral("Wired"));
        QCOMPARE(value(basic, "Keyboard firmware version"), version(device->getFWVersion()));
        QCOMPARE(value(basic, "Wireless sleep time"),
                 QString::number(device->getSleepTime().value("DataMap").toMap().value("SleepTime").toInt()) + "min");
        QVERIFY(!value(basic, "Polling rate").isEmpty());
        QVERIFY(drawn(QStringLiteral("kbOverviewPanel"), QStringLiteral("overviewBasic")));
        QVERIFY(window.shoot(QStringLiteral("overview-keyboard")));
        QCOMPARE(writes(window.keyboard().firmware), writtenBefore);

        QElapsedTimer held;
        held.start();
        window.page()->initDeviceOverviewInfo();
        qInfo("Binding the keyboard held the GUI thread for %lld ms", held.elapsed());
        close();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // A device that does not answer closes the overview with one prompt.
    void anUnreadableDeviceIsTold()
    {
        LogCapture log;
        QVERIFY(select(Keyboard));
        window.keyboard().firmware.failNext(SimFirmware::StatusError, 3);
        QVERIFY(openOverview());
        QQuickItem* failure = shown(QStringLiteral("overviewFailure"));
        QTRY_VERIFY(failure->isVisible());
        QVERIFY(!shown(QStringLiteral("overviewPopup"))->isVisible());
        QCOMPARE(failure->property("m_prompt").toString(), QStringLiteral("Failed to obtain device information"));
        window.click(MainViewHarness::visualChild(failure, QStringLiteral("rightButton")));
        QVERIFY(!failure->isVisible());
        QVERIFY(!shown(QStringLiteral("overviewMask"))->isVisible());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_OverviewPopup)
#include "tst_overviewpopup.moc"
