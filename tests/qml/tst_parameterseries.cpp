#include "LogCapture.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "FakeDevice.h"
#include "mouse/MsParameterManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

// What the parameter page reads of the device page, the device list and the
// window, settable by the test.
class DevicePageStub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pageIndex MEMBER pageIndex NOTIFY changed)
    Q_PROPERTY(int chipType MEMBER chipType NOTIFY changed)
    Q_PROPERTY(QString deviceName MEMBER deviceName NOTIFY changed)
public:
    int pageIndex = 0;
    int chipType = 0;
    QString deviceName;

    Q_INVOKABLE QString getDeviceImg(const QString& name) const { return name; }
    Q_INVOKABLE bool resourceExists(const QString&) const { return false; }

signals:
    void changed();
    void emitConfigChange(QVariantMap map);
};

// Which group of panels the parameter page shows, by the mouse's chip, name
// and product series: the page loaded offscreen over stand-ins.
class tst_ParameterSeries : public QObject
{
    Q_OBJECT

    TestAppEnvironment env;

private slots:
    void deviceSeries_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("productSeries");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QStringList>("panels");

        QTest::newRow("office chip 7") << 7 << "Pellix P1"
                                       << ""
                                       << "OFFICE"
                                       << QStringList {"linear", "ripple", "pollingYZ", "macScroll", "macMove"};
        QTest::newRow("office series name") << 10 << "Lumo Office M1"
                                            << ""
                                            << "OFFICE" << QStringList {"pollingYZ", "macScroll", "macMove"};
        QTest::newRow("chip 3") << 3 << "Vantri V2"
                                << ""
                                << "XQ_NEW"
                                << QStringList {"motionSync", "linear",      "ripple",    "sensorAngle", "liftOff",
                                                "glass",      "debounceAir", "macScroll", "macMove"};
        QTest::newRow("internet bar, chip 11")
            << 11 << "Ludex G1"
            << "Cybercafe"
            << "NETBAR_S" << QStringList {"motionSync", "linear", "ripple", "liftOff"};
        QTest::newRow("internet bar, other chip")
            << 9 << "Ludex G1"
            << "Cybercafe"
            << "NETBAR" << QStringList {"motionSync", "linear", "ripple", "liftOffNetbar"};
        QTest::newRow("internet bar, S model")
            << 9 << "Ludex G1 S"
            << "Cybercafe"
            << "NETBAR_S" << QStringList {"motionSync", "linear", "ripple", "liftOff"};
        QTest::newRow("chip 0, three heights")
            << 0 << "Astrel A5"
            << ""
            << "XQ_OLD" << QStringList {"motionSync",   "linear",    "ripple",       "sensorAngle", "pollingXQOLD",
                                        "liftOffXQOLD", "macScroll", "macMoveXQOLD", "glass",       "debounce"};
        QTest::newRow("chip 9") << 9 << "Rivel R1"
                                << ""
                                << "XQ_OLD" << QStringList {"motionSync",      "linear",  "ripple",    "sensorAngle",
                                                            "pollingNordic52", "liftOff", "macScroll", "macMoveXQOLD",
                                                            "glass",           "debounce"};
        QTest::newRow("chip 13") << 13 << "Pellix T1"
                                 << ""
                                 << "Telink83" << QStringList {"picture", "pollingYZ"};
        QTest::newRow("no group") << 5 << "Zendra W1"
                                  << ""
                                  << "" << QStringList {};
    }

    void deviceSeries()
    {
        QFETCH(int, chip);
        QFETCH(QString, name);
        QFETCH(QString, productSeries);
        LogCapture log;
        FakeDevice device(name, QStringLiteral("wireless"));
        MsParameterManager manager(&device, nullptr);
        manager.setProductSeries(productSeries);
        DevicePageStub stub;
        stub.chipType = chip;
        stub.deviceName = name;

        QQmlEngine engine;
        for (const char* name : {"device_manager_HL", "device_list_HL", "configure_Manager", "window"})
            engine.rootContext()->setContextProperty(QLatin1String(name), &stub);
        engine.rootContext()->setContextProperty(QStringLiteral("ms_parameter_manager"), &manager);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Mouse/MsParameterPage.qml")));
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        QTEST(page->property("deviceSeries").toString(), "series");
        QTEST(page->property("shownPanels").toStringList(), "panels");
        QVERIFY2(log.texts(QtWarningMsg).isEmpty(), qPrintable(log.texts(QtWarningMsg).join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_ParameterSeries)
#include "tst_parameterseries.moc"
