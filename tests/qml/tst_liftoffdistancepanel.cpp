#include "FakeDevice.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "mouse/MsParameterManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

// The lift-off panel offscreen over the parameter page's manager: once the
// mouse's own heights and its level have come, in either order, the slider
// shows the height at that level.
class tst_LiftOffDistancePanel : public QObject
{
    Q_OBJECT

    TestAppEnvironment env;

private slots:
    void showsTheHeightAtTheLevel_data()
    {
        QTest::addColumn<QVariantList>("heights");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("levelFirst");
        QTest::addColumn<QString>("shown");
        const QVariantList lower {0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7};
        const QVariantList higher {1.0, 2.0, 3.0};
        QTest::newRow("lower heights, then the level") << lower << 0 << false << "0.7";
        QTest::newRow("the level, then lower heights") << lower << 0 << true << "0.7";
        QTest::newRow("higher heights, then the level") << higher << 2 << false << "3.0";
        QTest::newRow("the level, then higher heights") << higher << 2 << true << "3.0";
    }

    void showsTheHeightAtTheLevel()
    {
        QFETCH(QVariantList, heights);
        QFETCH(int, level);
        QFETCH(bool, levelFirst);
        LogCapture log;
        FakeDevice device(QStringLiteral("Nimbra NL1"), QStringLiteral("wireless"));
        MsParameterManager manager(&device, nullptr);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import \"qrc:/Mouse/Parameter\"\nLiftOffDistancePanel {}",
                          QUrl(QStringLiteral("qrc:/Mouse/Parameter/LiftOffDistancePanelTest.qml")));
        std::unique_ptr<QObject> panel(component.beginCreate(engine.rootContext()));
        QVERIFY2(panel, qPrintable(component.errorString()));
        panel->setProperty("manager", QVariant::fromValue<QObject*>(&manager));
        component.completeCreate();
        QQuickItem* shown = MainViewHarness::visualChild(qobject_cast<QQuickItem*>(panel.get()),
                                                         QStringLiteral("liftOffSliderValue"));
        QVERIFY(shown);

        if (levelFirst)
            manager.setSilentHeight(level, false);
        manager.setSilentHeightList(heights);
        manager.setSilentHeight(level, false);
        QTEST(shown->property("text").toString(), "shown");
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_LiftOffDistancePanel)
#include "tst_liftoffdistancepanel.moc"
