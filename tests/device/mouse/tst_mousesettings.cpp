#include "TestMain.h"

#include "Bytes.h"
#include "LogCapture.h"
#include "OpenedMouse.h"
#include "core/ModelData.h"
#include "mouse/MouseTiming.h"
#include "protocol/CommandId.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

const QString Model = QStringLiteral("Vantri V2");

// The mouse base's addresses of the settings below.
constexpr quint32 KeyType = 0x58;
constexpr quint32 SendPackageType = 0x60;
constexpr quint32 SilentHeight = 0x884;
constexpr quint32 PressDelay = 0x8C0;
constexpr quint32 CorrectionFlags = 0x8C3;
constexpr quint32 SensorAngle = 0x8C4;
constexpr quint32 LowPowerSwitch = 0x8D8;
constexpr quint32 LeftRTSwitch = 0x8E4;
constexpr quint32 LeftTrigger = 0x8E8;
constexpr quint32 RightTrigger = 0x8F0;
constexpr quint32 LightMode = 0x899;
constexpr quint32 LightColour = 0x8B8;

using Setter = std::function<bool(Mouse&)>;
// The value a getter answered; invalid when it failed.
using Getter = std::function<QVariant(Mouse&)>;

QVariant answer(const QVariantMap& result, const char* key)
{
    if (result.value("code").toString() != QLatin1String("1"))
        return QVariant();
    return result.value("DataMap").toMap().value(QLatin1String(key));
}

QVariant orInvalid(int value)
{
    return value < 0 ? QVariant() : QVariant(value);
}

} // namespace

Q_DECLARE_METATYPE(Setter)
Q_DECLARE_METATYPE(Getter)

// The power, report-rate, type, sensor, analog-button and lighting settings
// of the mouse base, on a simulated mouse.
class TestMouseSettings : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedMouse> m_mouse;

    void plug(const QString& connectType = QStringLiteral("wired"), const QString& model = Model)
    {
        m_mouse = std::make_unique<OpenedMouse>(model, connectType);
        QVERIFY(m_mouse->open());
    }
    ProbeMouse& device() { return m_mouse->device; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QList<QByteArray> sent() const { return m_mouse->sentMemoryRequests(); }
    static QByteArray request(int count, quint32 address, const QByteArray& data = QByteArray())
    {
        return OpenedMouse::memoryRequest(count, address, data);
    }

private slots:
    void initTestCase() { MouseTiming::setForTest(MouseTiming {0}); }
    void cleanupTestCase() { MouseTiming::setForTest(MouseTiming {}); }
    void cleanup() { m_mouse.reset(); }

    // Each setting: written in the mouse's own coding of it (a shifted value,
    // a flag bit, a signed byte), the bytes beside it kept, and read back; a
    // refused exchange fails the setter and the getter.
    void byteSettings_data()
    {
        QTest::addColumn<quint32>("address");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<Getter>("get");
        QTest::addColumn<QVariant>("readBack");

        const QByteArray word = Bytes::of({0x11, 0x22, 0x33, 0x44});
        QTest::newRow("sleep time") << SimMouse::SleepTime << word
                                    << Setter([](Mouse& m) { return m.setSleepTime(30); })
                                    << Bytes::of({30, 0x22, 0x33, 0x44})
                                    << Getter([](Mouse& m) { return answer(m.getSleepTime(), "SleepTime"); })
                                    << QVariant(30);
        QTest::newRow("low-power switch")
            << LowPowerSwitch << word << Setter([](Mouse& m) { return m.setLowPowerSwitch(1); })
            << Bytes::of({0x11, 1, 0x33, 0x44})
            << Getter([](Mouse& m) { return answer(m.getLowPowerSwitch(), "SwitchState"); }) << QVariant(1);
        QTest::newRow("key-scan rate") << SimMouse::ReturnRate << Bytes::of({1, 0, 1, 0x44})
                                       << Setter([](Mouse& m) { return m.setKeyScanRate(5); })
                                       << Bytes::of({1, 5, 1, 0x44})
                                       << Getter([](Mouse& m) { return orInvalid(m.getKeyScanRate()); }) << QVariant(5);
        QTest::newRow("8K switch, scan rate at least 3")
            << SimMouse::ReturnRate << Bytes::of({1, 9, 1, 0x44})
            << Setter([](Mouse& m) { return m.setWireless8KSwitch(1); }) << Bytes::of({1, 1, 1, 0x44})
            << Getter([](Mouse& m) { return orInvalid(m.getKeyScanRate()); }) << QVariant(3);
        QTest::newRow("send-package type 1 stored as 2")
            << SendPackageType << word << Setter([](Mouse& m) { return m.setSendPackageType(1); })
            << Bytes::of({2, 0, 0, 0}) << Getter([](Mouse& m) { return orInvalid(m.getSendPackageType()); })
            << QVariant(1);
        QTest::newRow("silent height keeps motion sync")
            << SilentHeight << word << Setter([](Mouse& m) { return m.setSilentHeight(1); })
            << Bytes::of({2, 0x22, 0x33, 0x44})
            << Getter([](Mouse& m) { return answer(m.getSilentHeight(), "SilentHeight"); }) << QVariant(1);
        QTest::newRow("motion sync") << SilentHeight + 1 << word << Setter([](Mouse& m) { return m.setMotionSync(7); })
                                     << Bytes::of({7, 0x22, 0x33, 0x44})
                                     << Getter([](Mouse& m) { return answer(m.getMotionSync(), "MotionSync"); })
                                     << QVariant(1);
        QTest::newRow("press delay") << PressDelay << word << Setter([](Mouse& m) { return m.setBtnPressDelay(6); })
                                     << Bytes::of({8, 0x22, 0x33, 0x44})
                                     << Getter([](Mouse& m) { return answer(m.getBtnPressDelay(), "BtnPressDelay"); })
                                     << QVariant(6);
        QTest::newRow("lift delay") << PressDelay + 1 << Bytes::of({0})
                                    << Setter([](Mouse& m) { return m.setBtnLiftDelay(3); }) << Bytes::of({5})
                                    << Getter([](Mouse& m) { return answer(m.getBtnLiftDelay(), "BtnLiftDelay"); })
                                    << QVariant(3);
        QTest::newRow("sensor angle signed")
            << SensorAngle << Bytes::of({0}) << Setter([](Mouse& m) { return m.setSensorAngle(-10); })
            << Bytes::of({0xF6}) << Getter([](Mouse& m) { return answer(m.getSensorAngle(), "SensorAngle"); })
            << QVariant(-10);
        QTest::newRow("glass over") << SensorAngle + 1 << Bytes::of({0})
                                    << Setter([](Mouse& m) { return m.setGlassOver(2); }) << Bytes::of({2})
                                    << Getter([](Mouse& m) { return answer(m.getGlassOver(), "GlassOver"); })
                                    << QVariant(1);
        QTest::newRow("linear on over 0x03")
            << CorrectionFlags << Bytes::of({0x03}) << Setter([](Mouse& m) { return m.setLinearCorrection(1); })
            << Bytes::of({0x02}) << Getter([](Mouse& m) { return answer(m.getLinearCorrection(), "Linear"); })
            << QVariant(1);
        QTest::newRow("linear on over 0xFC")
            << CorrectionFlags << Bytes::of({0xFC}) << Setter([](Mouse& m) { return m.setLinearCorrection(1); })
            << Bytes::of({0x00}) << Getter([](Mouse& m) { return answer(m.getRippleCorrection(), "Ripple"); })
            << QVariant(1);
        QTest::newRow("linear off over 0x02")
            << CorrectionFlags << Bytes::of({0x02}) << Setter([](Mouse& m) { return m.setLinearCorrection(0); })
            << Bytes::of({0x03}) << Getter([](Mouse& m) { return answer(m.getLinearCorrection(), "Linear"); })
            << QVariant(0);
        QTest::newRow("ripple on over 0x03")
            << CorrectionFlags << Bytes::of({0x03}) << Setter([](Mouse& m) { return m.setRippleCorrection(1); })
            << Bytes::of({0x01}) << Getter([](Mouse& m) { return answer(m.getRippleCorrection(), "Ripple"); })
            << QVariant(1);
        QTest::newRow("left trigger level")
            << LeftTrigger << Bytes::of({5, 9, 7, 7}) << Setter([](Mouse& m) { return m.setLeftKeyTriggerLevel(30); })
            << Bytes::of({30, 9, 0, 0})
            << Getter([](Mouse& m) { return answer(m.getLeftKeyTriggerLevel(), "LeftKeyTriggerLevel"); })
            << QVariant(30);
        QTest::newRow("left RT trigger level")
            << LeftTrigger << Bytes::of({5, 9, 7, 7}) << Setter([](Mouse& m) { return m.setLeftKeyRTTriggerLevel(20); })
            << Bytes::of({5, 20, 0, 0})
            << Getter([](Mouse& m) { return answer(m.getLeftKeyTriggerLevel(), "LeftKeyRTTriggerLevel"); })
            << QVariant(20);
        QTest::newRow("right RT trigger level")
            << RightTrigger << Bytes::of({5, 9, 7, 7})
            << Setter([](Mouse& m) { return m.setRightKeyRTTriggerLevel(255); }) << Bytes::of({5, 255, 0, 0})
            << Getter([](Mouse& m) { return answer(m.getRightKeyTriggerLevel(), "RighKeyRTTriggerLevel"); })
            << QVariant(255);
        QTest::newRow("light mode keeps speed and brightness")
            << LightMode << Bytes::of({1, 0xA, 0xB, 0xC}) << Setter([](Mouse& m) { return m.changeCurLightModel(3); })
            << Bytes::of({3, 0xA, 0xB, 0xC}) << Getter([](Mouse& m) { return answer(m.getCurLightModel(), "Speed"); })
            << QVariant(0xA);
    }

    void byteSettings()
    {
        QFETCH(quint32, address);
        QFETCH(QByteArray, before);
        QFETCH(Setter, set);
        QFETCH(QByteArray, after);
        QFETCH(Getter, get);
        QFETCH(QVariant, readBack);
        plug();
        firmware().writeMemory(address, before);
        QVERIFY(set(device()));
        QCOMPARE(firmware().memory(address, after.size()), after);
        QCOMPARE(get(device()), readBack);

        LogCapture log(LogCapture::Quiet);
        firmware().writeMemory(address, before);
        const int requests = sent().size();
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!set(device()));
        QCOMPARE(firmware().memory(address, before.size()), before);
        QCOMPARE(sent().size(), requests + 1);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!get(device()).isValid());
    }

    // These write the word's count with only its first byte, and read nothing
    // first.
    void singleByteWrites_data()
    {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<Getter>("get");
        QTest::addColumn<QVariant>("readBack");
        QTest::newRow("key type") << Setter([](Mouse& m) { return m.setKeyType(7); })
                                  << request(4, KeyType, Bytes::of({7}))
                                  << Getter([](Mouse& m) { return orInvalid(m.getKeyType()); }) << QVariant(7);
        QTest::newRow("roller type") << Setter([](Mouse& m) { return m.setRollerType(7); })
                                     << request(4, 0x5C, Bytes::of({7}))
                                     << Getter([](Mouse& m) { return orInvalid(m.getRollerType()); }) << QVariant(7);
        QTest::newRow("send-package type 2 reads as 1")
            << Setter([](Mouse& m) { return m.setSendPackageType(2); }) << request(4, SendPackageType, Bytes::of({2}))
            << Getter([](Mouse& m) { return orInvalid(m.getSendPackageType()); }) << QVariant(1);
        QTest::newRow("left RT switch") << Setter([](Mouse& m) { return m.setLeftKeyRTSwitch(7); })
                                        << request(4, LeftRTSwitch, Bytes::of({7})) << Getter([](Mouse& m) {
                                               return answer(m.getLeftKeyRTSwitch(), "LeftKeyRTSwitchState");
                                           })
                                        << QVariant(7);
        QTest::newRow("right RT switch") << Setter([](Mouse& m) { return m.setRightKeyRTSwitch(7); })
                                         << request(4, 0x8EC, Bytes::of({7})) << Getter([](Mouse& m) {
                                                return answer(m.getRightKeyRTSwitch(), "rightKeyRTSwitchState");
                                            })
                                         << QVariant(7);
        QTest::newRow("left motor") << Setter([](Mouse& m) { return m.setLeftKeyMotorLevel(7); })
                                    << request(4, 0x8F4, Bytes::of({7})) << Getter([](Mouse& m) {
                                           return answer(m.getLeftKeyMotorLevel(), "LeftMotorLevel");
                                       })
                                    << QVariant(7);
        QTest::newRow("right motor") << Setter([](Mouse& m) { return m.setRightKeyMotorLevel(7); })
                                     << request(4, 0x8F8, Bytes::of({7})) << Getter([](Mouse& m) {
                                            return answer(m.getRightKeyMotorLevel(), "RightMotorLevel");
                                        })
                                     << QVariant(7);
    }

    void singleByteWrites()
    {
        QFETCH(Setter, set);
        QFETCH(QByteArray, written);
        QFETCH(Getter, get);
        QFETCH(QVariant, readBack);
        plug();
        QVERIFY(set(device()));
        QCOMPARE(sent(), QList<QByteArray> {written});
        QCOMPARE(get(device()), readBack);

        LogCapture log(LogCapture::Quiet);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!set(device()));
    }

    // A value outside the byte is refused before any exchange, never cut
    // to its low bits (300 would land as 44).
    void refusesValuesOutsideTheByte_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<Setter>("set");
        using Set = bool (*)(Mouse&, int);
        const QList<QPair<const char*, Set>> setters {
            {"sleep time", [](Mouse& m, int v) { return m.setSleepTime(v); }},
            {"low-power switch", [](Mouse& m, int v) { return m.setLowPowerSwitch(v); }},
            {"key-scan rate", [](Mouse& m, int v) { return m.setKeyScanRate(v); }},
            {"8K switch", [](Mouse& m, int v) { return m.setWireless8KSwitch(v); }},
            {"key type", [](Mouse& m, int v) { return m.setKeyType(v); }},
            {"roller type", [](Mouse& m, int v) { return m.setRollerType(v); }},
            {"send-package type", [](Mouse& m, int v) { return m.setSendPackageType(v); }},
            {"silent height", [](Mouse& m, int v) { return m.setSilentHeight(v); }},
            {"motion sync", [](Mouse& m, int v) { return m.setMotionSync(v); }},
            {"glass over", [](Mouse& m, int v) { return m.setGlassOver(v); }},
            {"linear correction", [](Mouse& m, int v) { return m.setLinearCorrection(v); }},
            {"left trigger level", [](Mouse& m, int v) { return m.setLeftKeyTriggerLevel(v); }},
            {"right RT trigger level", [](Mouse& m, int v) { return m.setRightKeyRTTriggerLevel(v); }},
            {"left RT switch", [](Mouse& m, int v) { return m.setLeftKeyRTSwitch(v); }},
            {"right motor", [](Mouse& m, int v) { return m.setRightKeyMotorLevel(v); }},
            {"light mode", [](Mouse& m, int v) { return m.changeCurLightModel(v); }},
            {"sensor mode", [](Mouse& m, int v) { return m.setSensorMode(0, v); }},
        };
        for (const auto& setter : setters) {
            for (int value : {256, -1, 300}) {
                const Set set = setter.second;
                QTest::addRow("%s %d", setter.first, value)
                    << value << Setter([set, value](Mouse& m) { return set(m, value); });
            }
        }
        // The delays are stored with the mouse's bias added.
        QTest::newRow("press delay 300") << 300 << Setter([](Mouse& m) { return m.setBtnPressDelay(300); });
        QTest::newRow("sensor angle 128") << 128 << Setter([](Mouse& m) { return m.setSensorAngle(128); });
        QTest::newRow("sensor angle -129") << -129 << Setter([](Mouse& m) { return m.setSensorAngle(-129); });
    }

    void refusesValuesOutsideTheByte()
    {
        QFETCH(Setter, set);
        plug();
        LogCapture log(LogCapture::Quiet);
        const int requests = firmware().received().size();
        QVERIFY(!set(device()));
        QCOMPARE(firmware().received().size(), requests);
    }

    void setReturnRate()
    {
        plug();
        firmware().writeMemory(SimMouse::ReturnRate, Bytes::of({0x08, 0x55, 0x08, 0x66}));
        QSignalSpy changes(&device(), &BaseDevice::emitReturnRateChange);
        QVERIFY(device().setReturnRate(0, 3));
        QCOMPARE(firmware().memory(SimMouse::ReturnRate, 4), Bytes::of({0x01, 0x55, 0x01, 0x66}));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toMap(), (QVariantMap {{"DeviceName", Model}, {"ReturnRate", 1000}}));
        QCOMPARE(device().cachedReturnRate(), 3);

        // The same rate again: nothing sent, nothing announced.
        const int requests = sent().size();
        QVERIFY(device().setReturnRate(1, 3));
        QCOMPARE(sent().size(), requests);
        QCOMPARE(changes.size(), 1);

        // Outside the table: refused with nothing sent.
        LogCapture log(LogCapture::Quiet);
        QVERIFY(!device().setReturnRate(0, 7));
        QVERIFY(!device().setReturnRate(0, -1));
        QCOMPARE(sent().size(), requests);
    }

    // A rate the mouse did not take is neither cached nor announced, so the
    // same rate is written when asked again.
    void refusedReturnRate_data()
    {
        QTest::addColumn<int>("failing"); // the request refused: 1 the read, 2 the write
        QTest::newRow("read refused") << 1;
        QTest::newRow("write refused") << 2;
    }

    void refusedReturnRate()
    {
        QFETCH(int, failing);
        plug();
        QSignalSpy changes(&device(), &BaseDevice::emitReturnRateChange);
        LogCapture log(LogCapture::Quiet);
        firmware().failRequest(failing, SimFirmware::StatusError);
        QVERIFY(!device().setReturnRate(0, 6));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(device().cachedReturnRate(), -1);
        QCOMPARE(firmware().memory(SimMouse::ReturnRate, 4), Bytes::of({0x01, 0, 0x01, 0}));

        QVERIFY(device().setReturnRate(0, 6));
        QCOMPARE(firmware().memory(SimMouse::ReturnRate, 4), Bytes::of({0x81, 0, 0x81, 0}));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toMap().value("ReturnRate").toInt(), 8000);
    }

    void getReturnRate()
    {
        plug();
        firmware().writeMemory(SimMouse::ReturnRate, Bytes::of({0x84, 0x01, 0x81, 0x00}));
        const QVariantMap result = device().getReturnRate();
        QCOMPARE(result.value("code").toString(), QStringLiteral("1"));
        QCOMPARE(result.value("msg").toString(), QStringLiteral("获取汇报率信息成功！"));
        // Its rate is the one it keeps cached, for the readers that ask one.
        QCOMPARE(result.value("DataMap").toMap(),
                 (QVariantMap {
                     {"ReturnRate", 6}, {"WirelessReturnRate", 4}, {"Wireless8KSwitch", 1}, {"WiredReturnRate", 6}}));
        QCOMPARE(device().cachedReturnRate(), 6);
        QCOMPARE(sent().last(), request(8, SimMouse::ReturnRate));

        // A code the table lacks reads as no rate, and none is cached.
        firmware().writeMemory(SimMouse::ReturnRate, Bytes::of({0x33}));
        QCOMPARE(answer(device().getReturnRate(), "WirelessReturnRate"), QVariant(-1));
        QCOMPARE(device().cachedReturnRate(), 6);
        firmware().writeMemory(SimMouse::ReturnRate + 2, Bytes::of({0x33}));
        QCOMPARE(answer(device().getReturnRate(), "WiredReturnRate"), QVariant(-1));
        QCOMPARE(device().cachedReturnRate(), -1);

        LogCapture log(LogCapture::Quiet);
        firmware().failNext(SimFirmware::StatusError);
        const QVariantMap failed = device().getReturnRate();
        QCOMPARE(failed.value("msg").toString(), QStringLiteral("获取汇报率信息失败！"));
        QVERIFY(failed.value("DataMap").toMap().isEmpty());
        QVERIFY(log.texts(QtDebugMsg).contains("getReturnRate Fail!  false"));
    }

    void sensorModes()
    {
        plug();
        firmware().writeMemory(SimMouse::SensorModes, Bytes::of({1, 1, 1, 2, 2, 3, 3, 9}));
        QVERIFY(device().setSensorMode(4, 3));
        QCOMPARE(sent().last(), request(8, SimMouse::SensorModes, Bytes::of({1, 1, 1, 2, 3, 3, 3, 0})));
        const QVariantMap modes = device().getSensorModeInfo();
        QCOMPARE(modes.value("code").toString(), QStringLiteral("1"));
        QCOMPARE(modes.value("DataList").toList(), (QVariantList {1, 1, 1, 2, 3, 3, 3}));

        LogCapture log(LogCapture::Quiet);
        const int requests = sent().size();
        QVERIFY(!device().setSensorMode(8, 1));
        QVERIFY(!device().setSensorMode(-1, 1));
        QCOMPARE(sent().size(), requests);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setSensorMode(0, 1));
        QCOMPARE(sent().size(), requests + 1);
        firmware().failNext(SimFirmware::StatusError);
        const QVariantMap failed = device().getSensorModeInfo();
        QCOMPARE(failed.value("msg").toString(), QStringLiteral("获取传感器模式信息失败！"));
        QVERIFY(failed.contains("DataMap") && failed.value("DataMap").toMap().isEmpty());

        const QVariantList names {"Office",        "Low Power",     "High Performance",
                                  "Corded Gaming", "Corded Gaming", "Corded Gaming"};
        QCOMPARE(device().getSensorModeMapping(0).value("DataList").toList(), names);
    }

    void performanceModeName_data()
    {
        QTest::addColumn<bool>("ownNames");
        QTest::addColumn<int>("rateCode");
        QTest::addColumn<QByteArray>("modes");
        QTest::addColumn<QString>("name");
        const QByteArray modeOneAtTwo = Bytes::of({0, 0, 1, 0, 0, 0, 0});
        const QByteArray modeTwoAtOne = Bytes::of({0, 2, 0, 0, 0, 0, 0});
        QTest::newRow("standard, 500 Hz") << false << 0x02 << modeOneAtTwo << "Balance";
        QTest::newRow("own names, 500 Hz") << true << 0x02 << modeOneAtTwo << "Office";
        QTest::newRow("standard, 250 Hz") << false << 0x04 << modeTwoAtOne << "Fire";
        QTest::newRow("own names, 250 Hz") << true << 0x04 << modeTwoAtOne << "Fire";
        QTest::newRow("own names, 1000 Hz mode 4") << true << 0x01 << Bytes::of({0, 0, 0, 4}) << "Gaming hyper core";
        QTest::newRow("own names, 1000 Hz mode 3") << true << 0x01 << Bytes::of({0, 0, 0, 3}) << "Gaming hyper core";
        QTest::newRow("own names, mode 0 shifted") << true << 0x02 << Bytes::of({0, 0, 0}) << "";
        QTest::newRow("no mode at an unknown code") << false << 0x33 << Bytes::of({5}) << "";
        QTest::newRow("mode without a name") << false << 0x08 << Bytes::of({6}) << "";
    }

    void performanceModeName()
    {
        QFETCH(bool, ownNames);
        QFETCH(int, rateCode);
        QFETCH(QByteArray, modes);
        QFETCH(QString, name);
        plug("wired", ownNames ? ModelData::ownPerformanceNamesMouse() : Model);
        firmware().writeMemory(SimMouse::ReturnRate, Bytes::of({rateCode}));
        firmware().writeMemory(SimMouse::SensorModes, modes);
        QCOMPARE(device().getCurPerformanceModeName(), name);
    }

    void performanceModeNameFailure_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("rate read") << 1 << "getCurPerformanceModeName Fail!  false";
        QTest::newRow("mode read") << 2 << "getCurPerformanceModeName Fail!  true";
    }

    void performanceModeNameFailure()
    {
        QFETCH(int, failing);
        QFETCH(QString, logLine);
        plug();
        LogCapture log(LogCapture::Quiet);
        firmware().failRequest(failing, SimFirmware::StatusError);
        QCOMPARE(device().getCurPerformanceModeName(), QString());
        QVERIFY(log.texts(QtDebugMsg).contains(logLine));
    }

    void parameterList()
    {
        plug();
        firmware().writeMemory(SilentHeight, Bytes::of({2, 5, 0xEE, 0xEE}));
        firmware().writeMemory(PressDelay, Bytes::of({8, 9, 10, 0x02, 0xF6, 3, 0xEE, 0xEE}));
        const QVariantMap result = device().getParameterListInfo();
        QCOMPARE(result.value("code").toString(), QStringLiteral("1"));
        const QVariantMap expected {{"SilentHeight", 1}, {"MotionSync", 1},    {"BtnPressDelay", 6},
                                    {"BtnLiftDelay", 7}, {"SleepTime", 10},    {"Linear", 1},
                                    {"Ripple", 0},       {"SensorAngle", -10}, {"GlassOver", 1}};
        QCOMPARE(result.value("DataMap").toMap(), expected);
        QCOMPARE(sent(), (QList<QByteArray> {request(4, SilentHeight), request(8, PressDelay)}));

        LogCapture log(LogCapture::Quiet);
        firmware().failRequest(2, SimFirmware::StatusError);
        const QVariantMap failed = device().getParameterListInfo();
        QCOMPARE(failed.value("code").toString(), QStringLiteral("0"));
        QCOMPARE(failed.value("msg").toString(), QStringLiteral("获取参数列表信息错误！"));
        QVERIFY(failed.value("DataMap").toMap().isEmpty());
    }

    // Each step is its own command carrying the one byte 0x03.
    void calibrationSteps_data()
    {
        QTest::addColumn<Setter>("step");
        QTest::addColumn<int>("command");
        QTest::newRow("released") << Setter([](Mouse& m) { return m.keyRelease(); }) << int(CommandId::KeyRelease);
        QTest::newRow("pressed") << Setter([](Mouse& m) { return m.keyPressed(); }) << int(CommandId::KeyPress);
        QTest::newRow("saved") << Setter([](Mouse& m) { return m.saveKeyCalib(); })
                               << int(CommandId::SaveKeyCalibration);
    }

    void calibrationSteps()
    {
        QFETCH(Setter, step);
        QFETCH(int, command);
        plug();
        // Other commands share the step's bytes on the wire: the mouse knows
        // it by what it is waiting for.
        firmware().answerWith(quint16(command), QByteArray());
        QVERIFY(step(device()));
        const QList<QByteArray> payloads = firmware().payloads(quint16(command));
        QCOMPARE(payloads.size(), 1);
        QCOMPARE(payloads.first().at(0), char(0x03));
        QCOMPARE(payloads.first().mid(1).count('\0'), payloads.first().size() - 1);

        LogCapture log(LogCapture::Quiet);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!step(device()));
    }

    void keyLevel_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("levels") << 1 << "获版按键等级成功！";
        QTest::newRow("time-out") << 2 << "获版按键等级超时！";
        QTest::newRow("error") << 3 << "获版按键等级失败！";
    }

    void keyLevel()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        plug();
        firmware().answerWith(CommandId::KeyLevel, Bytes::of({40, 1, 35, 0}));
        if (status != 1)
            firmware().failNext(quint8(status));
        LogCapture log(LogCapture::Quiet);
        const QVariantMap result = device().getKeyLevel();
        QCOMPARE(result.value("msg").toString(), message);
        QCOMPARE(result.value("code").toString(), status == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        const QVariantMap levels = status == 1
            ? QVariantMap {{"LeftKeyLevel", 40}, {"LeftKeyState", 1}, {"RightKeyLevel", 35}, {"RightKeyState", 0}}
            : QVariantMap();
        QCOMPARE(result.value("DataMap").toMap(), levels);
    }

    // The same map over every connection, without asking the mouse.
    void capabilities_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::newRow("cable") << "wired";
        QTest::newRow("receiver") << "wireless";
        QTest::newRow("Bluetooth LE") << "ble";
    }

    void capabilities()
    {
        QFETCH(QString, connectType);
        plug(connectType);
        const QVariantMap result = device().getSupportParameterInfo();
        QCOMPARE(result.value("msg").toString(), QStringLiteral("获取设备支持的参数信息成功!"));
        const QVariantMap offered = result.value("DataMap").toMap();
        int announced = 0;
        for (auto it = offered.begin(); it != offered.end(); ++it) {
            if (!it.key().startsWith("sup"))
                continue;
            ++announced;
            QCOMPARE(it.value(), QVariant(true));
        }
        QCOMPARE(announced, 23);
        const QVariantList heights = offered.value("silentHeightList").toList();
        QCOMPARE(heights.size(), 11);
        QCOMPARE(heights.first().toDouble(), 1.0);
        QCOMPARE(heights.at(3).toDouble(), 1.3);
        QCOMPARE(heights.last().toDouble(), 2.0);
        QCOMPARE(offered.value("reportList").toList(),
                 (QVariantList {"125", "250", "500", "1000", "2000", "4000", "8000"}));
        QVERIFY(sent().isEmpty());
    }

    void lightMode()
    {
        plug();
        firmware().writeMemory(SimMouse::DpiLevel, Bytes::of({1, 0xA, 0xB, 0xC, 0xD}));
        const QVariantMap light {{"ID", 2}, {"Speed", 3}, {"Brightness", 300}, {"R", 255}, {"G", 0}, {"B", 16}};
        QVERIFY(device().updateTrendLightModeInfo(light));
        QCOMPARE(sent(),
                 (QList<QByteArray> {request(4, LightMode, Bytes::of({2, 3, 0x2C, 0})),
                                     request(4, LightColour, Bytes::of({0xFF, 0xFF, 0x00, 0x10}))}));
        QCOMPARE(firmware().memory(SimMouse::DpiLevel, 1), Bytes::of({1}));

        const QVariantMap read = device().getCurLightModel();
        QCOMPARE(read.value("msg").toString(), QStringLiteral("获取当前灯光模式成功！"));
        QCOMPARE(read.value("DataMap").toMap(),
                 (QVariantMap {{"ModelID", 2}, {"Speed", 3}, {"Brightness", 44}, {"R", 255}, {"G", 0}, {"B", 16}}));

        QVERIFY(device().updateTrendLightModeInfo({{"ID", 1}}));
        QCOMPARE(firmware().memory(LightColour, 4), Bytes::of({0xFF, 0, 0, 0}));
    }

    // A refused mode write leaves the colour alone; either refused read
    // fails the whole answer.
    void lightModeFailures()
    {
        plug();
        firmware().writeMemory(LightColour, Bytes::of({0xFF, 1, 2, 3}));
        LogCapture log(LogCapture::Quiet);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().updateTrendLightModeInfo({{"ID", 2}, {"R", 9}}));
        QCOMPARE(sent().size(), 1);
        QCOMPARE(firmware().memory(LightColour, 4), Bytes::of({0xFF, 1, 2, 3}));
        QVERIFY(log.texts(QtDebugMsg).contains("updateTrendLightModeInfo Fail! "));

        for (int failing : {1, 2}) {
            firmware().failRequest(failing, SimFirmware::StatusError);
            const QVariantMap read = device().getCurLightModel();
            QCOMPARE(read.value("msg").toString(), QStringLiteral("获取当前灯光模式错误！"));
            QVERIFY(read.value("DataMap").toMap().isEmpty());
        }
    }
};

TAVIX_TEST_MAIN(TestMouseSettings)
#include "tst_mousesettings.moc"
