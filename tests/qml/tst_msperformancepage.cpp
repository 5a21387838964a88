#include "LogCapture.h"
#include "MousePageWindow.h"
#include "TestMain.h"

#include "devices/DeviceManager.h"
#include "mouse/MSPerformanceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"

#include <QQuickItem>

namespace {

constexpr int PerformanceModule = 22;
constexpr int OpenTimeoutMs = 5000;

} // namespace

// The performance page in the main window, over a simulated nRF54 mouse
// opened through the device list: what it reads, shows and writes.
class tst_MsPerformancePage : public QObject
{
    Q_OBJECT

    MousePageWindow window;

    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }

    MSPerformanceManager* manager() const
    {
        return window.page()->pageManager<MSPerformanceManager>(DeviceManager::MSPerformance);
    }

private slots:
    // One program and one mouse for every test, as a user keeps them.
    void initTestCase() { QVERIFY(window.start(QStringLiteral("Oskel X1"), QStringLiteral("wired"))); }

    void cleanupTestCase() { window.stop(); }

    void showsTheRateReadAndWritesTheChosenOne()
    {
        LogCapture log;
        QVERIFY(window.openPage(PerformanceModule));
        QTRY_COMPARE_WITH_TIMEOUT(manager()->returnRate(), 3, OpenTimeoutMs);
        // The rates replace the reading note once the read is answered.
        QQuickItem* shownRate = nullptr;
        QTRY_VERIFY((shownRate = shown(QStringLiteral("pollingRateOption3"))) && shownRate->isVisible());
        QTRY_VERIFY(shownRate->property("selected").toBool());
        QVERIFY(!shown(QStringLiteral("emptyTitle")) || !shown(QStringLiteral("emptyTitle"))->isVisible());
        // No estimate is known for this mouse: the calculator says so.
        QQuickItem* battery = shown(QStringLiteral("batteryLife"));
        QVERIFY(battery && battery->isVisible());
        QVERIFY(!battery->property("text").toString().startsWith('~'));

        window.click(shown(QStringLiteral("pollingRateOption6")));
        QVERIFY(shown(QStringLiteral("pollingRateOption6"))->property("selected").toBool());
        QTRY_COMPARE(window.mouse().firmware.memory(SimNordic54Mouse::FirstArea + SimNordic54Mouse::ReturnRate, 1),
                     QByteArray(1, char(0x81)));
        QTRY_COMPARE(PointerCenter::instance().getConfigManager()->configuration().value("returnRate"), QJsonValue(6));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // Until the mouse answered, the page says it reads rather than offer
    // rates with none marked.
    void saysItReadsUntilAnswered()
    {
        QVERIFY(window.openPage(PerformanceModule));
        QTRY_VERIFY_WITH_TIMEOUT(manager()->valuesRead(), OpenTimeoutMs);
        manager()->loadInfo(PerformanceModule);
        QQuickItem* reading = shown(QStringLiteral("pollingRateReading"));
        QVERIFY(reading && reading->isVisible());
        QVERIFY(window.shoot(QStringLiteral("performance-reading")));
        QVERIFY(!shown(QStringLiteral("pollingRate"))->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!reading->isVisible(), OpenTimeoutMs);
        QQuickItem* rate = shown(QStringLiteral("pollingRateOption%1").arg(manager()->returnRate()));
        QVERIFY(rate && rate->property("selected").toBool());
    }

    // The internet-bar edition offers the protocol choice on chip-6 mice.
    void internetBarEditionOffersTheProtocol()
    {
        LogCapture log;
        QVERIFY(window.openPage(PerformanceModule, QStringLiteral("Cybercafe")));
        QTRY_VERIFY_WITH_TIMEOUT(manager()->visiblePackageType(), OpenTimeoutMs);
        QTRY_VERIFY(shown(QStringLiteral("protocol"))->isVisible());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_MsPerformancePage)
#include "tst_msperformancepage.moc"
