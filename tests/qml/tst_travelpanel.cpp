#include "DrawnItems.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "PageFit.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <memory>

namespace {

// The travel page manager as the panel sees it: its properties, and its
// operations recorded as "name arguments". The small-values switch raises
// what the sliders last sent, as the manager does.
const QByteArray StubManager = R"(
import QtQuick 2.15
QtObject {
    property int actuationSensitivity: 10
    property int resetSensitivity: 10
    property int travel: 150
    property real minimumSensitivity: 0.5
    property int maximumSensitivity: 330
    property int pressKeyLevel: 0
    property bool conRTriggerSwitch: true
    property bool limitingTriggerSwitch: false
    property int ttTravel: 150
    property int deadZone: 10
    property int physicalTravel: 350
    property bool symmetric: true
    property var unknownFields: []
    property bool keysRead: true
    property int globalRTConfigID: 3
    property int globalRT0: 30
    property int globalRT1: 40
    property int globalRT2: 60
    property var sliders: [10, 10]
    property var calls: []

    function record(call) { calls = calls.concat([call]) }
    function setTriggerTravel(value) { record("setTriggerTravel " + value) }
    function setSensitivityForSlider(press, release) { sliders = [press, release] }
    function setSensitivity(press, release) { record("setSensitivity " + press + " " + release) }
    function setCRTSwitch(on) { record("setCRTSwitch " + on) }
    function setDeadZone(value) { record("setDeadZone " + value) }
    function writeGlobalRTConfigID(id) { record("writeGlobalRTConfigID " + id) }
    function setLimitingSwitch(on) {
        record("setLimitingSwitch " + on)
        actuationSensitivity = on ? sliders[0] : Math.max(sliders[0], 7)
        resetSensitivity = on ? sliders[1] : Math.max(sliders[1], 7)
    }
}
)";

} // namespace

// The travel panel offscreen over a stand-in manager: the values it shows
// and what its controls send, in millimetres and in levels of the
// keyboard's physical travel.
class TestTravelPanel : public QObject
{
    Q_OBJECT

    TestAppEnvironment env;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> manager;
    std::unique_ptr<QQuickItem> panel;

    // The panel over a manager with these values, at the window's scale.
    bool open(const QVariantMap& values, bool internetBar = false, qreal scale = 1)
    {
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent skin(engine.get());
        skin.setData(
            QByteArrayLiteral(
                "import \"qrc:/Controls\"\nimport QtQuick 2.15\nQtObject { Component.onCompleted: Skin.scale = ")
                + QByteArray::number(scale) + " }",
            QUrl(QStringLiteral("qrc:/Scale.qml")));
        const std::unique_ptr<QObject> scaled(skin.create());
        if (!scaled)
            return false;
        QQmlComponent stub(engine.get());
        stub.setData(StubManager, QUrl(QStringLiteral("qrc:/StubManager.qml")));
        manager.reset(stub.create());
        if (!manager)
            return false;
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            manager->setProperty(qPrintable(value.key()), value.value());
        QQmlComponent component(engine.get(),
                                QUrl(QStringLiteral("qrc:/KeyBoard/TravelDistance/TravelDistancePage.qml")));
        panel.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!panel) {
            qInfo() << component.errorString();
            return false;
        }
        window = std::make_unique<QQuickWindow>();
        window->resize(1300, 800);
        panel->setParentItem(window->contentItem());
        panel->setWidth(1260);
        panel->setProperty("internetBar", internetBar);
        panel->setProperty("manager", QVariant::fromValue(manager.get()));
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    void close()
    {
        panel.reset();
        window.reset();
        manager.reset();
        engine.reset();
    }

    QQuickItem* item(const QString& name) const { return MainViewHarness::visualChild(panel.get(), name); }
    QString text(const QString& name) const { return item(name)->property("text").toString(); }

    void click(const QString& name)
    {
        QQuickItem* target = item(name);
        QVERIFY2(target, qPrintable(name));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    QStringList calls() const { return manager->property("calls").toStringList(); }
    void clearCalls() { manager->setProperty("calls", QVariantList()); }

private slots:
    void cleanup() { close(); }

    // With a physical travel of 350, level 7 is 0.10 mm and level 6 0.08
    // mm; in symmetric mode both sliders move together.
    void levelSlidersSendLengths()
    {
        LogCapture log;
        QVERIFY(open({{"limitingTriggerSwitch", true}}));
        QCOMPARE(text("pressLevelSliderValue"), QStringLiteral("7 (≈0.10mm)"));
        clearCalls();
        click("pressLevelSliderPlus");
        click("pressLevelSliderMinus");
        QCOMPARE(calls(), (QStringList {"setSensitivity 11 11", "setSensitivity 10 10"}));
        QVERIFY(!item("sensitivityWarning")->isVisible());

        click("pressLevelSliderMinus");
        QCOMPARE(calls().last(), QStringLiteral("setSensitivity 8 8"));
        QVERIFY(item("sensitivityWarning")->isVisible());
        manager->setProperty("conRTriggerSwitch", false);
        QVERIFY(!item("sensitivityWarning")->isVisible());

        // RT mode off: the settings take no clicks.
        QVERIFY(item("rtSettingsCover")->isVisible());
        clearCalls();
        click("pressLevelSliderPlus");
        click("deadZoneLevelSliderPlus");
        QCOMPARE(calls(), QStringList {});
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void smallValuesSwitchOffRaisesTheSliders()
    {
        QVERIFY(open({{"limitingTriggerSwitch", true},
                      {"symmetric", false},
                      {"actuationSensitivity", 4},
                      {"resetSensitivity", 12},
                      {"sliders", QVariantList {4, 12}}}));
        QCOMPARE(item("pressLevelSlider")->property("value").toInt(), 3);
        clearCalls();
        click("smallValuesSwitch");
        QCOMPARE(calls(), (QStringList {"setLimitingSwitch false", "setSensitivity 10 12"}));
        QCOMPARE(item("pressLevelSlider")->property("value").toInt(), 7);
        QCOMPARE(text("pressLevelSliderValue"), QStringLiteral("7 (≈0.10mm)"));
    }

    void deadZoneLevels()
    {
        QVERIFY(open({{"deadZone", 69}}));
        QCOMPARE(text("deadZoneLevelSliderValue"), QStringLiteral("50 (≈0.69mm)"));
        clearCalls();
        click("deadZoneLevelSliderPlus");
        click("deadZoneLevelSliderMinus");
        QCOMPARE(calls(), (QStringList {"setDeadZone 69", "setDeadZone 67"}));
    }

    // The buttons of the internet-bar sensitivities set press and release
    // alike.
    void internetBarSensitivityButtons()
    {
        QVERIFY(open({{"actuationSensitivity", 20}, {"resetSensitivity", 40}}, true));
        QVERIFY(!item("pressLevelSlider")->isVisible());
        QCOMPARE(text("releaseSliderValue"), QStringLiteral("≈0.4mm"));
        clearCalls();
        click("releaseSliderPlus");
        click("pressSliderMinus");
        QCOMPARE(calls(), (QStringList {"setSensitivity 50 50", "setSensitivity 10 10"}));

        click("presetButton1");
        QCOMPARE(calls().last(), QStringLiteral("writeGlobalRTConfigID 1"));
        QCOMPARE(manager->property("globalRTConfigID").toInt(), 1);
        QVERIFY(!item("symmetricButton")->isEnabled());
    }

    // The gauge: level, length and needle; the travel label without
    // trailing zeros; the initial-trigger warning, and its handle.
    void gaugeAndTravel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("travel");
        QTest::addColumn<qreal>("needle");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("travelText");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("initialText");
        QTest::addColumn<qreal>("initialAt");
        QTest::newRow("rest") << 0 << 25 << 261.0 << "(≈0.00mm)"
                              << "0.25 mm" << false << "0.25" << 0.8;
        QTest::newRow("full") << 255 << 12 << 99.0 << "(≈3.50mm)"
                              << "0.12 mm" << true << "0.12" << 0.28;
        QTest::newRow("half") << 51 << 30 << 311.8 << "(≈0.70mm)"
                              << "0.3 mm" << false << "0.30" << 1.0;
    }

    void gaugeAndTravel()
    {
        QFETCH(int, level);
        QFETCH(int, travel);
        QFETCH(qreal, initialAt);
        QVERIFY(open({{"pressKeyLevel", level}, {"travel", travel}}));
        QTEST(qRound(item("keyLevelNeedle")->rotation() * 10) / 10.0, "needle");
        QCOMPARE(text("keyLevelValue"), QStringLiteral("~%1").arg(level));
        QTEST(text("keyLevelLength"), "length");
        QTEST(text("travelValue"), "travelText");
        QTEST(item("initialTriggerWarning")->isVisible(), "warning");
        QQuickItem* handle = item("initialTriggerHandle");
        QVERIFY(handle->isVisible());
        QTEST(text("initialTriggerValue"), "initialText");
        QCOMPARE(qRound((handle->x() + handle->width() / 2) / item("initialTriggerTrack")->width() * 100),
                 qRound(initialAt * 100));
    }

    // The gauge's readings stand clear of its needle wherever it points,
    // and with its note in its card, at the default size and the smallest
    // scale.
    void gaugeReadingsClearOfTheNeedle_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("level");
        for (const qreal scale : {1.0, 0.8}) {
            for (const int level : {0, 1, 40, 118, 128, 200, 255})
                QTest::addRow("level %d at %g", level, scale) << scale << level;
        }
    }

    void gaugeReadingsClearOfTheNeedle()
    {
        QFETCH(qreal, scale);
        QFETCH(int, level);
        QVERIFY(open({{"pressKeyLevel", level}}, false, scale));
        QQuickItem* gauge = item("keyLevelGauge");
        QVERIFY(gauge);
        MainViewHarness::waitForPlacing(gauge);
        const QStringList found = PageFit::misfits(DrawnItems(window.get()), nullptr);
        QStringList faults = found.filter(QStringLiteral("keyLevelNeedle"));
        faults += found.filter(QRegularExpression(QStringLiteral("^\"(~|\\(≈|Illustration)")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A travel beyond the initial-trigger range fills its track and leaves
    // it without handle, value or drag; brought back into the range, the
    // handle shows at the travel.
    void initialTriggerBeyondItsRange_data()
    {
        QTest::addColumn<int>("travel");
        QTest::newRow("0.31 mm") << 31;
        QTest::newRow("2 mm") << 200;
    }

    void initialTriggerBeyondItsRange()
    {
        QFETCH(int, travel);
        LogCapture log;
        QVERIFY(open({{"travel", travel}}));
        QVERIFY(!item("initialTriggerHandle")->isVisible());
        QVERIFY(!item("initialTriggerValue")->isVisible());
        QCOMPARE(item("initialTriggerFill")->width(), item("initialTriggerTrack")->width());
        clearCalls();
        click("initialTriggerTrack");
        QQuickItem* track = item("initialTriggerTrack");
        const QPoint start = track->mapToScene(QPointF(track->width() * 0.9, track->height() / 2)).toPoint();
        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(window.get(), start - QPoint(int(track->width() / 2), 0));
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, start - QPoint(int(track->width() / 2), 0));
        QCOMPARE(calls(), QStringList());
        QCOMPARE(text("travelValue"), QStringLiteral("%1 mm").arg(travel / 100.0));

        manager->setProperty("travel", 30);
        QVERIFY(item("initialTriggerHandle")->isVisible());
        QCOMPARE(text("initialTriggerValue"), QStringLiteral("0.30"));
        click("initialTriggerTrack");
        QCOMPARE(calls(), QStringList {"setTriggerTravel 18"});
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // A travel the keys differ in, or have not been read for: neither
    // slider shows one, and no warning shows for the travel the manager
    // last held. Keys that differ take the travel the user sets; unread
    // ones take none.
    void unknownTravel_data()
    {
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("differ") << true << QStringList {"setTriggerTravel 165", "setTriggerTravel 18"};
        QTest::newRow("unread") << false << QStringList {};
    }

    void unknownTravel()
    {
        QFETCH(bool, read);
        QVERIFY(open({{"unknownFields", QStringList {"TTravel"}}, {"keysRead", read}, {"travel", 12}}));
        QVERIFY(!item("travelValue")->isVisible());
        QVERIFY(!item("initialTriggerHandle")->isVisible());
        QVERIFY(!item("initialTriggerWarning")->isVisible());
        clearCalls();
        click("travelTrack");
        click("initialTriggerTrack");
        QTEST(calls(), "sent");
        manager->setProperty("unknownFields", QStringList());
        QVERIFY(item("travelValue")->isVisible());
        QVERIFY(item("initialTriggerHandle")->isVisible());
    }

    // What the manager shows is never sent back: only the user's own toggle
    // or step is. A switch the keys differ in stands in neither position and
    // asks for on; a sensitivity they differ in has no handle and no steps,
    // and one set beside it leaves it as each key holds it.
    void onlyTheUserSends()
    {
        LogCapture log;
        QVERIFY(open({{"symmetric", false}}));
        clearCalls();
        manager->setProperty("conRTriggerSwitch", false);
        manager->setProperty("limitingTriggerSwitch", true);
        manager->setProperty("actuationSensitivity", 30);
        manager->setProperty("deadZone", 20);
        QCOMPARE(calls(), QStringList());

        manager->setProperty("unknownFields", QStringList {"CRTSwitch", "RSensitivity"});
        QVERIFY(item("rtModeSwitch")->property("mixed").toBool());
        QVERIFY(!item("rtSettingsCover")->isVisible());
        QVERIFY(!item("releaseLevelSliderHandle")->isVisible());
        QVERIFY(!item("releaseLevelSliderPlus")->isEnabled());
        click("releaseLevelSliderPlus");
        click("rtModeSwitch");
        click("pressLevelSliderPlus");
        QCOMPARE(calls(), (QStringList {"setCRTSwitch true", "setSensitivity 32 -1"}));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // Before the keyboard's physical travel is known nothing divides by it.
    void noPhysicalTravel()
    {
        LogCapture log;
        QVERIFY(open({{"physicalTravel", 0}, {"pressKeyLevel", 100}}));
        QCOMPARE(text("pressLevelSliderValue"), QStringLiteral("7 (≈0.00mm)"));
        QCOMPARE(text("deadZoneLevelSliderValue"), QStringLiteral("0 (≈0.00mm)"));
        QCOMPARE(text("keyLevelLength"), QStringLiteral("(≈0.00mm)"));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(TestTravelPanel)
#include "tst_travelpanel.moc"
