#include "DrawnItems.h"
#include "FakeGsettings.h"
#include "LogCapture.h"
#include "MousePageWindow.h"
#include "TestMain.h"
#include "TextContrast.h"

#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceManager.h"
#include "mouse/MsParameterManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace {

constexpr int ParameterModule = 23;
constexpr int OpenTimeoutMs = 5000;
// Offsets inside a configuration area of the mouse.
constexpr quint32 MotionSyncOffset = 0x285;
constexpr quint32 PressDelayOffset = SimNordic54Mouse::PressDelay;
constexpr quint32 LiftDelayOffset = SimNordic54Mouse::PressDelay + 1;
constexpr char MotionSyncOn = 1;
constexpr char PressDelayMs = 5;
constexpr char LiftDelayMs = 12;

} // namespace

// The parameter page in the main window, over a simulated wireless nRF54
// mouse opened through the device list: what it reads, shows and writes.
class tst_MsParameterPage : public QObject
{
    Q_OBJECT

    MousePageWindow window;

    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }

    MsParameterManager* manager() const
    {
        return window.page()->pageManager<MsParameterManager>(DeviceManager::MsParameter);
    }

    QString textOf(const QString& objectName) const
    {
        QQuickItem* item = shown(objectName);
        return item && item->isVisible() ? item->property("text").toString() : QString();
    }

    char stored(quint32 offset) const
    {
        return window.mouse().firmware.memory(window.mouse().area(0) + offset, 1).at(0);
    }

    static void checkNoWarnings(const LogCapture& log)
    {
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

private slots:
    // One program and one mouse for every test, as a user keeps them.
    void initTestCase()
    {
        // No test reaches the desktop's own pointer speed.
        FakeGsettings::absent();
        QVERIFY(window.start(QStringLiteral("Oskel X1"), QStringLiteral("wireless"), [this] {
            SimNordic54Mouse& mouse = window.mouse();
            mouse.firmware.writeMemory(mouse.area(0) + MotionSyncOffset, QByteArray(1, MotionSyncOn));
            mouse.firmware.writeMemory(mouse.area(0) + PressDelayOffset, QByteArray(1, PressDelayMs));
            mouse.firmware.writeMemory(mouse.area(0) + LiftDelayOffset, QByteArray(1, LiftDelayMs));
        }));
    }

    void cleanupTestCase()
    {
        window.stop();
        HostPointerSettings::setCommand(QString(), {});
    }

    // The page is made over several turns of the event loop: its manager
    // published and its index set meanwhile cost no reads of their own. It
    // reads the mouse's parameters once as it opens: the mouse is asked for
    // them once.
    void readsOnceAsItOpens()
    {
        QVERIFY(window.settle());
        const SimFirmware& firmware = window.mouse().firmware;
        const int asked = firmware.received().size();
        QVERIFY(window.openPage(ParameterModule));
        QVERIFY(window.settle());
        QCOMPARE(firmware.readsOver(window.mouse().area(0) + LiftDelayOffset, asked), 1);
    }

    void showsWhatTheMouseHoldsAndWritesTheLiftDelay()
    {
        LogCapture log;
        QVERIFY(window.openPage(ParameterModule));
        QTRY_COMPARE_WITH_TIMEOUT(manager()->btnLiftDelay(), int(LiftDelayMs), OpenTimeoutMs);
        QCOMPARE(manager()->motionSync(), int(MotionSyncOn));
        QCOMPARE(manager()->buttonPressDelay(), int(PressDelayMs));

        QTRY_VERIFY(shown("motionSyncPanel")->isVisible());
        QVERIFY(shown("motionSyncSwitch")->property("on").toBool());
        QVERIFY(shown("debounceDelayPanelAir")->isVisible());
        QVERIFY(shown("macMovePanel")->isVisible());
        QVERIFY(!shown("debounceDelayPanel")->isVisible());
        QTRY_COMPARE(textOf("debounceSliderValue"), QStringLiteral("5ms"));
        QVERIFY(!shown("emptyTitle") || !shown("emptyTitle")->isVisible());

        window.click(shown("debounceTabOption1"));
        QTRY_COMPARE(textOf("debounceSliderValue"), QStringLiteral("12ms"));
        window.click(shown("debounceMark16"));
        QCOMPARE(manager()->btnLiftDelay(), 16);
        QTRY_COMPARE(stored(LiftDelayOffset), char(16));
        QTRY_COMPARE(PointerCenter::instance().getConfigManager()->configuration().value("btnLiftDelay"),
                     QJsonValue(16));
        QTRY_COMPARE(textOf("debounceSliderValue"), QStringLiteral("16ms"));
        checkNoWarnings(log);
    }

    // The host's scroll value, typed past its bounds, is written bounded
    // and shown as held.
    void scrollValueTypedInDarkTheme()
    {
        LogCapture log;
        window.view()->themeManager()->setCurrentTheme(ThemeManager::DarkTheme);
        QQuickItem* field = shown("scrollLinesField");
        QVERIFY(field && field->isVisible());
        QTRY_VERIFY(field->isEnabled());
        window.click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(window.view(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar digit : QStringLiteral("250"))
            QTest::keyClick(window.view(), digit.toLatin1());
        QTest::keyClick(window.view(), Qt::Key_Return);
        QTRY_COMPARE(manager()->wheelScrollLine(), 100);
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("100"));
        window.view()->themeManager()->setCurrentTheme(ThemeManager::LightTheme);
        checkNoWarnings(log);
    }

    // This mouse has no glass tracking: its panel is drawn as a card like
    // the others, with its switch disabled, and a click on it writes
    // nothing.
    void glassTrackingAbsentShowsDisabled_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << ThemeManager::LightTheme;
        QTest::newRow("dark") << ThemeManager::DarkTheme;
    }

    void glassTrackingAbsentShowsDisabled()
    {
        QFETCH(QString, theme);
        LogCapture log;
        window.view()->themeManager()->setCurrentTheme(theme);
        QVERIFY(window.openPage(ParameterModule));
        // The support map is read with the heights.
        QTRY_VERIFY_WITH_TIMEOUT(!manager()->silentHeightList().isEmpty(), OpenTimeoutMs);
        QVERIFY(!manager()->supGlassOver());
        QQuickItem* panel = shown("glassTrackingPanel");
        QQuickItem* toggle = shown("glassOverSwitch");
        QTRY_VERIFY(panel->isVisible());
        QVERIFY(window.settle());

        // Above the title, where only the card is drawn.
        DevicePageWindow::bringIntoView(panel);
        const QPoint spot = panel->mapToScene(QPointF(panel->width() / 2, 4)).toPoint();
        const QString card = shown("motionSyncPanel")->property("color").value<QColor>().name();
        QTRY_COMPARE(window.picture().pixelColor(spot).name(), card);
        QVERIFY(!toggle->isEnabled());
        // Its title and note read as other disabled controls' texts do.
        const QStringList unreadable = TextContrast::unreadable(DrawnItems(window.view()));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(" | "))));

        const int held = manager()->glassOver();
        const QHash<quint32, char> cells = window.mouse().firmware.memoryCells();
        window.click(toggle);
        QVERIFY(window.settle());
        QCOMPARE(manager()->glassOver(), held);
        QCOMPARE(window.mouse().firmware.memoryCells(), cells);
        window.view()->themeManager()->setCurrentTheme(ThemeManager::LightTheme);
        checkNoWarnings(log);
    }
};

TAVIX_TEST_MAIN(tst_MsParameterPage)
#include "tst_msparameterpage.moc"
