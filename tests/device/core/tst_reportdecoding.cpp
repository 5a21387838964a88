#include "TestMain.h"

#include "Bytes.h"
#include "LogCapture.h"
#include "RequestWorker.h"
#include "RequestsAnswered.h"
#include "SimModel.h"
#include "core/BaseDevice.h"
#include "core/DeviceTiming.h"

#include <QElapsedTimer>

#include <chrono>
#include <future>
#include <memory>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");

// What a device object signalled, in order: the signal's name and argument.
using Signals = QList<QPair<QString, QVariant>>;

// The device base as a mouse class leaves it: a DPI list cached, a gear
// and a profile known.
class DecodingDevice : public BaseDevice
{
public:
    using BaseDevice::BaseDevice;

    void setState(const QVariantMap& dpiList, int gear, int profile)
    {
        m_dpiListCache = dpiList;
        m_curDpiGear = gear;
        m_curConfig = profile;
    }
    int gear() const { return m_curDpiGear; }

    // Records the decoding signals.
    Signals received;
    void record()
    {
        const auto add = [this](const char* name) {
            return [this, name](const QVariant& value) { received.append({QString::fromLatin1(name), value}); };
        };
        connect(this, &BaseDevice::emitBattreyChange, this, add("battery"));
        connect(this, &BaseDevice::emitCustomChange, this, add("custom"));
        connect(this, &BaseDevice::emitDpiChange, this, add("dpi"));
        connect(this, &BaseDevice::emitConfigChange, this, add("config"));
        connect(this, &BaseDevice::emitCalibrationData, this, add("calibration"));
        connect(this, &BaseDevice::emitRTChange, this, add("rapidTrigger"));
        connect(this, &BaseDevice::emitAiKeyPressed, this, add("aiKey"));
    }
};

QVariantMap dpiList(const QVariantList& xs, const QVariantList& ys)
{
    return {{"DPIListX", xs}, {"DPIListY", ys}};
}

QVariantMap status(const QString& battery, int charge, int level)
{
    return {{"Electricity", battery}, {"BatStatus", charge}, {"DeviceName", Keyboard}, {"DpiCurrentLevel", level}};
}

} // namespace

// Reports the device sends on its own, decoded into the device's signals.
class TestReportDecoding : public QObject
{
    Q_OBJECT

private slots:
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QVariantMap>("dpiList");
        QTest::addColumn<int>("gear");
        QTest::addColumn<int>("profile");
        QTest::addColumn<Signals>("expected");
        QTest::addColumn<int>("gearAfter");

        const QVariantMap levels = dpiList({400, 800, 1600}, {400, 900, 1600});
        QTest::newRow("status, battery 0xFF")
            << SimDevice::report({0xBB, 0, 0, 0x20, 0x03, 1, 0xFF}) << QVariantMap() << -1 << -1
            << Signals {{"battery", "100"}, {"custom", status("100", 1, 2)}} << 2;
        QTest::newRow("status, DPI of level 2 with the gear known")
            << SimDevice::report({0xBB, 0, 0, 0x20, 0x03, 0, 55}) << levels << 1 << -1
            << Signals {{"dpi", QVariantMap {{"DpiX", 800}, {"DpiY", 900}, {"DeviceName", Keyboard}, {"DpiLevel", 2}}},
                        {"battery", "55"},
                        {"custom", status("55", 0, 2)}}
            << 2;
        QTest::newRow("status, gear unknown: taken from the match")
            << SimDevice::report({0xBB, 0, 0, 0x40, 0x06, 0, 55}) << levels << -1 << -1
            << Signals {{"battery", "55"}, {"custom", status("55", 0, 3)}} << 3;
        QTest::newRow("status, no level matches")
            << SimDevice::report({0xBB, 0, 0, 0xE7, 0x03, 0, 55}) << levels << 1 << -1
            << Signals {{"battery", "55"}, {"custom", status("55", 0, 1)}} << 1;
        QTest::newRow("status, the level of the gear")
            << SimDevice::report({0xBB, 0, 0, 0x90, 0x01, 0, 55}) << levels << 1 << -1
            << Signals {{"battery", "55"}, {"custom", status("55", 0, 1)}} << 1;
        QTest::newRow("status, Y list shorter than X")
            << SimDevice::report({0xBB, 0, 0, 0x20, 0x03, 0, 55}) << dpiList({400, 800}, {400}) << 1 << -1
            << Signals {{"dpi", QVariantMap {{"DpiX", 800}, {"DpiY", 800}, {"DeviceName", Keyboard}, {"DpiLevel", 2}}},
                        {"battery", "55"},
                        {"custom", status("55", 0, 2)}}
            << 2;

        const Signals switched {
            {"battery", "80"},
            {"custom",
             QVariantMap {{"CurConfigID", 2}, {"Electricity", "80"}, {"BatStatus", 1}, {"DeviceName", Keyboard}}}};
        QTest::newRow("profile, none known yet")
            << SimDevice::report({0x07, 1, 2, 0, 0, 0, 0, 1, 80}) << QVariantMap() << -1 << -1 << switched << -1;
        QTest::newRow("profile, the same")
            << SimDevice::report({0x07, 1, 2, 0, 0, 0, 0, 1, 80}) << QVariantMap() << -1 << 2 << switched << -1;
        QTest::newRow("profile the device cannot have")
            << SimDevice::report({0x07, 1, 9, 0, 0, 0, 0, 1, 80}) << QVariantMap() << -1 << 1 << Signals() << -1;
        QTest::newRow("profile and status")
            << SimDevice::report({0xBD, 1, 0x25, 0, 0, 0, 0, 0, 0x01, 0xC0, 150}) << QVariantMap() << -1 << 2
            << Signals {{"battery", "100"},
                        {"custom",
                         QVariantMap {{"Electricity", "100"},
                                      {"BatStatus", 3},
                                      {"CurConfigID", 2},
                                      {"DeviceName", Keyboard},
                                      {"SystemMode", 2}}}}
            << -1;

        const QVariantMap sample {
            {"KeyID", 70},    {"ATIError", 1},  {"ATIStatus", 0},          {"MaxDeltaStatus", 0}, {"ATIHavePress", 0},
            {"KeyDisErr", 0}, {"Save", 1},      {"NormalisedDelta", 200},  {"Movement", 7},       {"Counts", 0x1234},
            {"LTA", 0x0102},  {"MulDivPar", 9}, {"SampleMaxDelta", 0xFFFF}};
        const QByteArray record = Bytes::of({0x23, 0x81, 200, 7, 0x34, 0x12, 0x02, 0x01, 9, 0, 0xFF, 0xFF});
        QTest::newRow("calibration") << QByteArray("\x07\x02" + record).leftJustified(65, '\0') << QVariantMap() << -1
                                     << -1 << Signals {{"calibration", QVariantList {sample}}} << -1;
        QTest::newRow("calibration, second form")
            << QByteArray("\xBD\x02" + record).leftJustified(65, '\0') << QVariantMap() << -1 << -1
            << Signals {{"calibration", QVariantList {sample}}} << -1;

        const quint32 word = (1u << 31) | (5u << 20) | (7u << 10) | 100u;
        QTest::newRow("rapid trigger")
            << QByteArray("\x07\x03\x04" + Bytes::le32(word) + "\x09").leftJustified(65, '\0') << QVariantMap() << -1
            << -1
            << Signals {{"rapidTrigger",
                         QVariantMap {{"ID", 4},
                                      {"TTravel", 100u},
                                      {"PSensitivity", 7u},
                                      {"RSensitivity", 5u},
                                      {"RTSwitch", 1u},
                                      {"CRTSwitch", 0u},
                                      {"DeadZone", 9}}}}
            << -1;
        QTest::newRow("AI key") << SimDevice::report({0x07, 0xA0, 0xAB}) << QVariantMap() << -1 << -1
                                << Signals {{"aiKey", "ab"}} << -1;
        QTest::newRow("AI key, second form, 0")
            << SimDevice::report({0xBD, 0xA0}) << QVariantMap() << -1 << -1 << Signals {{"aiKey", "0"}} << -1;
        QTest::newRow("unknown sub-code")
            << SimDevice::report({0x07, 0x09, 1}) << QVariantMap() << -1 << -1 << Signals() << -1;
        QTest::newRow("unknown report") << SimDevice::report({0x55, 1, 2}) << QVariantMap() << -1 << -1 << Signals()
                                        << -1;
    }

    void decoding()
    {
        QFETCH(QByteArray, report);
        QFETCH(QVariantMap, dpiList);
        QFETCH(int, gear);
        QFETCH(int, profile);
        QFETCH(Signals, expected);
        QFETCH(int, gearAfter);

        DecodingDevice device(Keyboard, QStringLiteral("wired"));
        device.setState(dpiList, gear, profile);
        device.record();
        device.RecvSlot(reinterpret_cast<unsigned char*>(report.data()));
        QCOMPARE(device.received, expected);
        QCOMPARE(device.gear(), gearAfter);
        // Nor is a profile switch announced later: none of these is one.
        if (report.at(1) == 1 && (quint8(report.at(0)) == 0x07 || quint8(report.at(0)) == 0xBD)) {
            QTest::qWait(DeviceTiming::DefaultProfileNameDelayMs + 50);
            QCOMPARE(device.received.size(), expected.size());
        }
    }

    void systemModeOfOtherChips()
    {
        DecodingDevice device(QStringLiteral("K680diy 61"), QStringLiteral("wired"));
        device.record();
        QByteArray report = SimDevice::report({0xBD, 1, 0x10, 0, 0, 0, 0, 0, 0x01, 0x40, 20});
        device.RecvSlot(reinterpret_cast<unsigned char*>(report.data()));
        const QVariantMap custom = device.received.last().second.toMap();
        QCOMPARE(custom.value("SystemMode"), QVariant(1));
        QCOMPARE(custom.value("BatStatus"), QVariant(1));
    }

    // A receiver that changes the buffer while a signal is out changes
    // nothing the next signal carries.
    void signalsCarryCopies()
    {
        DecodingDevice device(Keyboard, QStringLiteral("wired"));
        QByteArray report = SimDevice::report({0x07, 1, 2, 0, 0, 0, 0, 1, 80});
        connect(&device, &BaseDevice::emitBattreyChange, this, [&report] { report.fill('\x55'); });
        device.record();
        device.RecvSlot(reinterpret_cast<unsigned char*>(report.data()));
        QCOMPARE(device.received.last().second.toMap().value("BatStatus"), QVariant(1));
        QCOMPARE(device.received.last().second.toMap().value("CurConfigID"), QVariant(2));
    }

    // The decoders signal once the device lock is released: a receiver that
    // waits for another thread's device operation (as releasing a device from
    // the data engine does) does not wait for ever.
    void signalsGoOutAfterTheLock()
    {
        DecodingDevice device(Keyboard, QStringLiteral("wired"));
        device.setState(QVariantMap(), -1, 0);
        QList<bool> otherThreadGotIn;
        const auto waitForOtherThread = [&] {
            auto other = std::async(std::launch::async, [&device] { device.getFWVersion(); });
            otherThreadGotIn.append(other.wait_for(std::chrono::seconds(2)) == std::future_status::ready);
        };
        connect(&device, &BaseDevice::emitCustomChange, this, waitForOtherThread);
        connect(&device, &BaseDevice::emitCalibrationData, this, waitForOtherThread);
        connect(&device, &BaseDevice::emitAiKeyPressed, this, waitForOtherThread);
        for (QByteArray report :
             {SimDevice::report({0xBB, 0, 0, 0x90, 0x01, 1, 80}), SimDevice::report({0x07, 1, 2, 0, 0, 0, 0, 1, 80}),
              SimDevice::report({0x07, 2, 0x23, 0x81}), SimDevice::report({0xBD, 0xA0, 0xAB})})
            device.RecvSlot(reinterpret_cast<unsigned char*>(report.data()));
        QCOMPARE(otherThreadGotIn, QList<bool>({true, true, true, true}));
    }

    // Over a connection: reports shorter than their layout are dropped; a
    // switch to another profile is announced with its name, read a moment
    // later without holding up the thread that decodes.
    void overTheConnection()
    {
        SimHidBackend backend;
        SimModel keyboard(backend, Keyboard, QStringLiteral("wired"));
        keyboard.firmware.writeMemory(0x10002000 + 0xF0 + 3 * 0x5000, QByteArray("Work").leftJustified(16, '\0'));
        DecodingDevice device(Keyboard, QStringLiteral("wired"));
        RequestWorker worker(device);
        QVERIFY(openAndWait(device, keyboard.path()));
        device.record();

        keyboard.device->pushInputReport(SimDevice::report({0xBD, 1, 0x10}, 10));
        keyboard.device->pushInputReport(SimDevice::report({0x07, 1, 1, 0, 0, 0, 0, 0, 50}));
        QTRY_COMPARE(device.received.size(), 2);
        QCOMPARE(device.received.first().second, QVariant("50"));

        // The reads the first reports asked for are done: the lock is free.
        QVERIFY(requestsAnswered(device));
        QSignalSpy announced(&device, &BaseDevice::emitConfigChange);
        QByteArray toThree = SimDevice::report({0x07, 1, 3, 0, 0, 0, 0, 0, 50});
        QElapsedTimer clock;
        clock.start();
        device.RecvSlot(reinterpret_cast<unsigned char*>(toThree.data()));
        QVERIFY(clock.elapsed() < DeviceTiming::DefaultProfileNameDelayMs);
        QVERIFY(announced.isEmpty());
        QVERIFY(announced.wait(2000));
        QVERIFY(clock.elapsed() >= DeviceTiming::DefaultProfileNameDelayMs);
        QCOMPARE(announced.first().first().toMap(),
                 QVariantMap({{"DeviceName", Keyboard}, {"CurConfigID", 3}, {"ConfigName", "Work"}}));
    }

    // The name is still announced, empty, when it cannot be read.
    void unreadableNameAnnouncedEmpty()
    {
        DecodingDevice device(Keyboard, QStringLiteral("wired"));
        RequestWorker worker(device);
        device.setState(QVariantMap(), -1, 0);
        QSignalSpy announced(&device, &BaseDevice::emitConfigChange);
        QByteArray report = SimDevice::report({0x07, 1, 1, 0, 0, 0, 0, 0, 50});
        device.RecvSlot(reinterpret_cast<unsigned char*>(report.data()));
        QVERIFY(announced.wait(2000));
        QCOMPARE(announced.first().first().toMap().value("ConfigName"), QVariant(QString()));
    }

    // A device nobody serves reads nothing for its decoders: the read would
    // run on the window's thread. The refusal is logged, nothing announced.
    void withoutRunnerTheNameIsNotRead()
    {
        DecodingDevice device(Keyboard, QStringLiteral("wired"));
        device.setState(QVariantMap(), -1, 0);
        LogCapture log;
        QSignalSpy announced(&device, &BaseDevice::emitConfigChange);
        QByteArray report = SimDevice::report({0x07, 1, 1, 0, 0, 0, 0, 0, 50});
        device.RecvSlot(reinterpret_cast<unsigned char*>(report.data()));
        QTRY_COMPARE(log.texts(QtCriticalMsg).filter("has no request runner").size(), 1);
        QVERIFY(announced.isEmpty());
    }
};

TAVIX_TEST_MAIN(TestReportDecoding)
#include "tst_reportdecoding.moc"
