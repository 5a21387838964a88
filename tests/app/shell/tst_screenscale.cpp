#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "shell/ScreenScale.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

class TestScreenScale : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;

    static void useScreen(int width, int height)
    {
        setScreenSizeSource([=] { return QSize(width, height); });
    }

    QJsonValue storedScale() const { return QJsonDocument::fromJson(env->readConfig()).object().value("Scale"); }

    // The settings of this program as getScale finds them.
    static QString program() { return QCoreApplication::applicationFilePath(); }

private slots:
    void init() { env = std::make_unique<TestAppEnvironment>(); }

    void cleanup()
    {
        setScreenSizeSource({});
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QSG_RENDER_LOOP");
        env.reset();
    }

    void offscreenPrimaryScreen()
    {
        const QVariantHash screen = getSysScreenSizeADPI();
        QCOMPARE(screen.value("width").toInt(), 800);
        QCOMPARE(screen.value("height").toInt(), 600);
        QCOMPARE(screen.value("dpi").toFloat(), 96.0f);
    }

    void rulesByScreenSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("full");
        QTest::addColumn<double>("shortRule");
        QTest::newRow("1280x800") << 1280 << 800 << 800 / 920.0 << 0.86;
        QTest::newRow("1366x768") << 1366 << 768 << 768 / 920.0 << 0.86;
        QTest::newRow("1440x900") << 1440 << 900 << 900 / 920.0 << 0.86;
        QTest::newRow("1460x920") << 1460 << 920 << 1.0 << 0.86;
        QTest::newRow("1920x1080") << 1920 << 1080 << 1.0 << 0.86;
        QTest::newRow("2520x1680") << 2520 << 1680 << 1.6 << 1.0;
        QTest::newRow("2560x1080") << 2560 << 1080 << 0.86 << 0.86;
        QTest::newRow("2560x1440") << 2560 << 1440 << 1.0 << 1.0;
        QTest::newRow("2560x1600") << 2560 << 1600 << 1.0 << 1.0;
        QTest::newRow("2880x1800") << 2880 << 1800 << 0.86 << 1.0;
        QTest::newRow("3024x1964") << 3024 << 1964 << 1.6 << 1.0;
        QTest::newRow("3840x2160") << 3840 << 2160 << 1.6 << 1.0;
        QTest::newRow("unknown screen") << 0 << 0 << 1.0 << 0.86;
    }

    void rulesByScreenSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, full);
        QFETCH(double, shortRule);
        useScreen(width, height);

        QCOMPARE(getScreenScale(), full);
        QCOMPARE(storedScale().toDouble(), full);
        QCOMPARE(getScreenScaleNew(), shortRule);
        QCOMPARE(storedScale().toDouble(), shortRule);
    }

    void storedScaleIsUsed_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QJsonValue>("stored");
        QTest::newRow("stored factor") << QByteArray("{\"Scale\": 1.25}") << 1.25 << QJsonValue(1.25);
        QTest::newRow("no factor yet") << QByteArray("{\"SkinMode\": \"1\"}") << 0.86 << QJsonValue(0.86);
        QTest::newRow("factor that is no number") << QByteArray("{\"Scale\": \"big\"}") << 0.86 << QJsonValue(0.86);
        QTest::newRow("zero factor") << QByteArray("{\"Scale\": 0}") << 0.86 << QJsonValue(0.86);
        QTest::newRow("unreadable settings") << QByteArray("{\"Scale\": ") << 1.0 << QJsonValue(QJsonValue::Undefined);
    }

    void storedScaleIsUsed()
    {
        QFETCH(QByteArray, settings);
        QFETCH(double, expected);
        QFETCH(QJsonValue, stored);
        useScreen(1440, 900);
        env->writeConfig(settings);

        QCOMPARE(getScale(program()), expected);
        if (!stored.isUndefined())
            QCOMPARE(storedScale(), stored);
        else
            QCOMPARE(env->readConfig(), settings);
    }

    void softwareScalingSetsTheEnvironment()
    {
        useScreen(1440, 900);
        QCOMPARE(softwareScaling(program()), 1.0);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1"));
        QCOMPARE(qgetenv("QSG_RENDER_LOOP"), QByteArray("basic"));
        QVERIFY(!QFileInfo::exists(env->configFilePath()));

        env->writeConfig("{}");
        QCOMPARE(softwareScaling(program()), 0.86);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("0.86"));
    }
};

TAVIX_TEST_MAIN(TestScreenScale)
#include "tst_screenscale.moc"
