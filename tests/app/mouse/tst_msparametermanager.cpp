#include "FakeGsettings.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "FakeDevice.h"
#include "RequestsAnswered.h"
#include "mouse/MsParameterManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QSignalSpy>

#include <memory>

namespace {

const QString Name = QStringLiteral("Oskel X1");

// The parameter list as a mouse answers it.
QVariantMap listAnswer()
{
    return FakeDevice::success({{"MotionSync", 1},
                                {"Linear", 1},
                                {"Ripple", 0},
                                {"GlassOver", 1},
                                {"SensorAngle", -12},
                                {"SilentHeight", 3},
                                {"BtnPressDelay", 4},
                                {"BtnLiftDelay", 10},
                                {"SleepTime", 30}});
}

} // namespace

// The parameter page's controller over a scripted mouse and a scripted
// host: what it shows of a read, what it writes, stores and reports.
class tst_MsParameterManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<FakeGsettings> gsettings;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<PromptManager> prompt;
    std::unique_ptr<ToastLog> toasts;
    std::unique_ptr<MsParameterManager> manager;

    void open(const QString& connect = QStringLiteral("wireless"), int chip = 11)
    {
        manager.reset();
        device = std::make_unique<FakeDevice>(Name, connect);
        device->setInfo({{"ChipType", chip}, {"DeviceName", Name}, {"ConnectType", connect}});
        PointerCenter::instance().initConfigManager(1, Name, chip, nullptr);
        QVERIFY(PointerCenter::instance().getConfigManager()->loadConfigForDevice("Default"));
        manager = std::make_unique<MsParameterManager>(device.get(), prompt.get());
    }

    void useFakeGsettings(int setExitCode = 0)
    {
        gsettings.reset();
        gsettings = std::make_unique<FakeGsettings>(setExitCode);
    }

    // Loads the page and waits for the host's answer.
    void loadWithHost()
    {
        QSignalSpy read(manager->findChild<HostPointerSettings*>(), &HostPointerSettings::readFinished);
        manager->loadInfo(23);
        QVERIFY(read.wait(5000));
    }

    static QVariant stored(const QString& key)
    {
        return PointerCenter::instance().getConfigManager()->configuration().value(key).toVariant();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        env->writeConfig("{}");
        prompt = std::make_unique<PromptManager>();
        toasts = std::make_unique<ToastLog>(prompt.get());
        FakeGsettings::absent();
    }

    void cleanup()
    {
        manager.reset();
        device.reset();
        PointerCenter::instance().initConfigManager(-1, QString(), 0, nullptr);
        gsettings.reset();
        HostPointerSettings::setCommand(QString(), {});
        env.reset();
    }

    // Each setter shows the value at once; the mouse's answer decides
    // whether it is stored, or reported and the value before shown again.
    void setters_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("failure");

        QTest::newRow("motion sync") << "setMotionSync"
                                     << "setMotionSync"
                                     << "motionSync"
                                     << "motionSync"
                                     << "Failed to set Motion Sync";
        QTest::newRow("linear") << "setLinearCorrection"
                                << "setLinearCorrection"
                                << "linearCorrection"
                                << "linear"
                                << "Failed to set Linear Correction";
        QTest::newRow("ripple") << "setRippleCorrection"
                                << "setRippleCorrection"
                                << "rippleCorrection"
                                << "ripple"
                                << "Failed to set Ripple Correction";
        QTest::newRow("glass") << "setGlassOver"
                               << "setGlassOver"
                               << "glassOver"
                               << "glassOver"
                               << "Failed to set Glass Over";
        QTest::newRow("angle") << "setSensorAngle"
                               << "setSensorAngle"
                               << "sensorAngle"
                               << "sensorAngle"
                               << "Failed to set Sensor Angle";
        QTest::newRow("press delay") << "setBtnPressDelay"
                                     << "setBtnPressDelay"
                                     << "buttonPressDelay"
                                     << "btnPressDelay"
                                     << "Failed to set BtnPress Delay";
        QTest::newRow("lift delay") << "setBtnLiftDelay"
                                    << "setBtnLiftDelay"
                                    << "btnLiftDelay"
                                    << "btnLiftDelay"
                                    << "Failed to set BtnLift Delay";
        QTest::newRow("8 kHz") << "setWireless8kSwitch"
                               << "setWireless8KSwitch"
                               << "wireless8kSwitch"
                               << "wireless8KSwitch"
                               << "Failed to set Wireless8KSwitch";
        QTest::newRow("silent height, not stored") << "setSilentHeight"
                                                   << "setSilentHeight"
                                                   << "silentHeight"
                                                   << ""
                                                   << "Failed to set Silent Height";
    }

    void setters()
    {
        QFETCH(QString, setter);
        QFETCH(QString, operation);
        QFETCH(QString, property);
        QFETCH(QString, key);
        QFETCH(QString, failure);
        open();
        const QVariant before = manager->property(qPrintable(property));

        device->setAnswer(operation, false);
        QVERIFY(QMetaObject::invokeMethod(manager.get(), qPrintable(setter), Q_ARG(int, 1)));
        QCOMPARE(manager->property(qPrintable(property)).toInt(), 1);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(manager->property(qPrintable(property)), before);
        QCOMPARE(toasts->shown(), QStringList {"error: " + failure});
        QVERIFY(PointerCenter::instance().getConfigManager()->configuration().isEmpty());

        device->setAnswer(operation, true);
        QVERIFY(QMetaObject::invokeMethod(manager.get(), qPrintable(setter), Q_ARG(int, 1)));
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callsOf(operation).last().arguments, QVariantList {1});
        QCOMPARE(manager->property(qPrintable(property)).toInt(), 1);
        if (!key.isEmpty())
            QCOMPARE(stored(key), QVariant(1));
        else
            QVERIFY(PointerCenter::instance().getConfigManager()->configuration().isEmpty());

        // A value read from the mouse is only shown.
        device->clearCalls();
        QVERIFY(QMetaObject::invokeMethod(manager.get(), qPrintable(setter), Q_ARG(int, 0), Q_ARG(bool, false)));
        QCOMPARE(manager->property(qPrintable(property)).toInt(), 0);
        QVERIFY(device->calls().isEmpty());
        QCOMPARE(toasts->count(), 1);
    }

    // The configuration keeps the height's position, which the mouse takes.
    void liftOffDistance()
    {
        open();
        device->setAnswer("setSilentHeight", true);
        QSignalSpy changed(manager.get(), &MsParameterManager::silentHeightChanged);
        manager->wirteSlientHeight(1.5);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callsOf("setSilentHeight").value(0).arguments, QVariantList {5});
        QCOMPARE(manager->silentHeight(), 5);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored("silentHeight"), QVariant(5));
        // A slider's sum that only rounding tells from an entry.
        manager->wirteSlientHeight(1.1 + 0.2);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callsOf("setSilentHeight").value(1).arguments, QVariantList {3});

        manager->wirteSlientHeight(0.7);
        QCOMPARE(device->callCount("setSilentHeight"), 2);
        QCOMPARE(toasts->shown(), QStringList {"error: Failed to set Silent Height"});
        QCOMPARE(manager->silentHeight(), 3);

        device->setAnswer("setSilentHeight", false);
        manager->wirteSlientHeight(2.0);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(manager->silentHeight(), 3);
        QCOMPARE(stored("silentHeight"), QVariant(3));
    }

    void reportRate()
    {
        open();
        device->setAnswer("setReturnRate", true);
        manager->setReturnRate(4);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callsOf("setReturnRate").value(0).arguments, (QVariantList {1, 4}));
        QCOMPARE(manager->returnRate(), 4);
        QCOMPARE(stored("returnRate"), QVariant(4));

        // The mouse's own change is followed, not written back.
        device->clearCalls();
        emit device->emitCustomChange({{"ReturnRate", 3}});
        QCOMPARE(manager->returnRate(), 3);
        QVERIFY(device->calls().isEmpty());
        QCOMPARE(stored("returnRate"), QVariant(4));

        open(QStringLiteral("wired"), 6);
        manager->loadInfo(23);
        device->setAnswer("setReturnRate", false);
        manager->setReturnRate(2);
        QCOMPARE(manager->returnRate(), 2);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callsOf("setReturnRate").value(0).arguments, (QVariantList {0, 2}));
        QCOMPARE(toasts->shown(), QStringList {"error: Failed to set wired rate of return"});
        QCOMPARE(manager->returnRate(), 0);
    }

    // The 8 kHz switch follows only a read that succeeded.
    void reportRateRead()
    {
        open();
        device->setAnswer(
            "getReturnRate",
            FakeDevice::success({{"WiredReturnRate", 3}, {"WirelessReturnRate", 5}, {"Wireless8KSwitch", 1}}));
        manager->getReturnRate();
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(manager->returnRate(), 5);
        QVERIFY(manager->wireless8kSwitch());

        device->setAnswer("getReturnRate", FakeDevice::failed());
        manager->getReturnRate();
        QVERIFY(requestsAnswered(*device));
        QVERIFY(manager->wireless8kSwitch());
        QCOMPARE(manager->returnRate(), 5);
        QCOMPARE(toasts->shown(), QStringList {"error: Failed to get Return Rate"});
        QVERIFY(device->callsOf("setWireless8KSwitch").isEmpty());
    }

    void dcSwitch()
    {
        open();
        device->setAnswer("setDCSwitch", false);
        manager->setDcSwitchState(true);
        QVERIFY(manager->dcSwitchState());
        QVERIFY(requestsAnswered(*device));
        QVERIFY(!manager->dcSwitchState());
        QCOMPARE(toasts->shown(), QStringList {"error: Failed to set DC Switch"});

        device->setAnswer("setDCSwitch", true);
        manager->setDcSwitchState(true);
        manager->setDcSwitchState(true);
        QVERIFY(requestsAnswered(*device));
        QVERIFY(manager->dcSwitchState());
        QCOMPARE(device->callCount("setDCSwitch"), 2);
        QCOMPARE(device->callsOf("setDCSwitch").last().arguments, QVariantList {1});
    }

    // The list from the data engine, then the report rate (not for chip 6).
    void parameterList_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<int>("rateReads");
        QTest::newRow("chip 11") << 11 << 1;
        QTest::newRow("chip 6") << 6 << 0;
    }

    void parameterList()
    {
        QFETCH(int, chip);
        open(QStringLiteral("wireless"), chip);
        device->setAnswer("getReturnRate", FakeDevice::success({{"WirelessReturnRate", 2}}));
        manager->loadInfo(23);
        manager->onMsParameterInfo(listAnswer());
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(manager->motionSync(), 1);
        QCOMPARE(manager->linearCorrection(), 1);
        QCOMPARE(manager->rippleCorrection(), 0);
        QCOMPARE(manager->glassOver(), 1);
        QCOMPARE(manager->sensorAngle(), -12);
        QCOMPARE(manager->silentHeight(), 3);
        QCOMPARE(manager->buttonPressDelay(), 4);
        QCOMPARE(manager->btnLiftDelay(), 10);
        QTEST(device->callCount("getReturnRate"), "rateReads");

        manager->onMsParameterInfo(FakeDevice::failed());
        QCOMPARE(manager->motionSync(), 1);
        QCOMPARE(toasts->shown(), QStringList {"error: Failed to obtain parameter list information"});

        device->setAnswer("getParameterListInfo", FakeDevice::success({{"MotionSync", 0}}));
        manager->getParameterListInfo();
        QCOMPARE(manager->silentHeight(), 3);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(manager->silentHeight(), 0);
    }

    // Loading reads the device and its profile, and asks for the
    // capabilities and the data engine for the list; the capabilities show
    // once they arrive.
    void loading()
    {
        open();
        device->setAnswer("getSupportParameterInfo",
                          FakeDevice::success({{"supGlassOver", true}, {"silentHeightList", QVariantList {0.7, 1.0}}}));
        QSignalSpy asked(manager.get(), &MsParameterManager::emitGetMsParameterInfoList);
        QCOMPARE(manager->silentHeightList().size(), 11);
        manager->loadInfo(23);
        QVERIFY(!manager->supGlassOver());
        QVERIFY(requestsAnswered(*device));
        QVERIFY(manager->supGlassOver());
        QVERIFY(!manager->wired());
        QCOMPARE(manager->chipType(), 11);
        QCOMPARE(manager->deviceName(), Name);
        QCOMPARE(manager->silentHeightList(), (QVariantList {0.7, 1.0}));
        QCOMPARE(asked.count(), 1);
        QVERIFY(manager->productSeries().isEmpty());

        device->setInfo({{"DeviceName", "Ludex G1"}});
        manager->loadInfo(23);
        QCOMPARE(manager->productSeries(), QStringLiteral("Cybercafe"));
    }

    // Speed 3 goes to the desktop mapped, and the host's answer shows 3.
    void hostSpeed()
    {
        useFakeGsettings();
        open();
        loadWithHost();
        QCOMPARE(manager->mouseSpeed(), 11);
        QSignalSpy speed(manager.get(), &MsParameterManager::mouseSpeedChanged);
        manager->setMouseSpeed(3);
        QCOMPARE(manager->mouseSpeed(), 11);
        QVERIFY(speed.wait(5000));
        QCOMPARE(manager->mouseSpeed(), 3);
        QCOMPARE(gsettings->held(), QByteArray("-0.789474"));
        manager->setMouseSpeed(5, false);
        QCOMPARE(manager->mouseSpeed(), 5);
        loadWithHost();
        QCOMPARE(manager->mouseSpeed(), 3);
    }

    // A write the host refused keeps the value, says so, and shows it again.
    void refusedHostWrite()
    {
        useFakeGsettings(1);
        open();
        loadWithHost();
        QSignalSpy speed(manager.get(), &MsParameterManager::mouseSpeedChanged);
        manager->setMouseSpeed(3);
        QVERIFY(speed.wait(5000));
        QCOMPARE(manager->mouseSpeed(), 11);
        QCOMPARE(toasts->shown(), QStringList {"error: Failed to set the pointer speed"});
    }

    // Typed values are bounded before anything is written.
    void typedScrollValueBounded()
    {
        open();
        loadWithHost();
        HostPointerSettings* host = manager->findChild<HostPointerSettings*>();
        QSignalSpy written(host, &HostPointerSettings::written);
        manager->setWheelScrollLine(250);
        QVERIFY(written.wait(5000));
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.at(0).at(1).toInt(), 100);
        QCOMPARE(manager->wheelScrollLine(), 100);
        manager->setWheelScrollLine(-1);
        QVERIFY(written.wait(5000));
        QCOMPARE(written.at(1).at(1).toInt(), 0);
        manager->setMouseSpeed(40);
        QVERIFY(written.wait(5000));
        QCOMPARE(written.at(2).at(1).toInt(), 20);
        QCOMPARE(written.count(), 3);
    }

    // A new scroll mode rereads the host.
    void scrollModeRereads()
    {
        open();
        loadWithHost();
        HostPointerSettings* host = manager->findChild<HostPointerSettings*>();
        QSignalSpy read(host, &HostPointerSettings::readFinished);
        manager->setWheelScrollType(1);
        QVERIFY(read.wait(5000));
        QCOMPARE(manager->wheelScrollType(), 1);
        manager->setWheelScrollType(1);
        QTest::qWait(100);
        QCOMPARE(read.count(), 1);
    }
};

TAVIX_TEST_MAIN(tst_MsParameterManager)
#include "tst_msparametermanager.moc"
