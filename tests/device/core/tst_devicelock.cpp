#include "TestMain.h"

#include "Bytes.h"
#include "OpenedModel.h"
#include "SimModel.h"
#include "core/BaseDevice.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");
constexpr quint32 ProfileSelection = 0x2C;

quint32 nameAddress(int profile)
{
    return 0x10002000 + 0xF0 + quint32(profile) * 0x5000;
}

QStringList s_violations;

// A device class with one operation written correctly and two that forget
// the device lock.
class CarelessDevice : public ProbeDevice
{
public:
    using ProbeDevice::ProbeDevice;

    bool lockedBattery()
    {
        const DeviceLock lock(this);
        unsigned char reply[65] = {};
        return m_protocol->getElectricity(reply) == 1;
    }
    bool unlockedBattery()
    {
        unsigned char reply[65] = {};
        return m_protocol->getElectricity(reply) == 1;
    }
    bool unlockedMemoryRead() { return readMemory(0x10, 4); }
    void unlockedSharedReport() { m_dataBuf[0] = 1; }
};

} // namespace

// One device object used by the GUI thread and the device-data thread at
// once: their exchanges never interleave.
class TestDeviceLock : public QObject
{
    Q_OBJECT

private slots:
    // The data thread reads profile names while the GUI thread writes names
    // and the profile selection and decodes the profile switches the device
    // reports (whose names it reads in turn).
    void reportsWhileSettingsAreWritten()
    {
        const QStringList names {"Factory Config", "Game", "Work", "Travel"};
        SimHidBackend backend;
        SimModel keyboard(backend, Keyboard, QStringLiteral("wired"));
        keyboard.firmware.writeMemory(nameAddress(0), QByteArray("Default").leftJustified(16, '\0'));
        for (int profile = 1; profile < names.size(); ++profile)
            keyboard.firmware.writeMemory(nameAddress(profile), names[profile].toUtf8().leftJustified(16, '\0'));
        keyboard.firmware.writeMemory(ProfileSelection, Bytes::of({0xA5, 0, 0, 0x5A}));
        BaseDevice device(Keyboard, QStringLiteral("wired"));
        QVERIFY(openAndWait(device, keyboard.path()));
        // The names are read where a listed device's requests run.
        RequestWorker worker(device);
        QSignalSpy announced(&device, &BaseDevice::emitConfigChange);

        std::atomic<bool> stop {false};
        std::atomic<int> reads {0};
        QStringList wrong;
        // Reads as the data engine does, a short pause between requests.
        std::thread dataThread([&] {
            while (!stop) {
                const int profile = reads++ % names.size();
                const QString name = device.getConfigName(profile);
                if (name != names[profile])
                    wrong.append(name);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });

        // As many rounds as the data thread needs to read as often.
        constexpr int Rounds = 60;
        int writesFailed = 0;
        int profile = 0;
        for (int round = 0; round < Rounds || reads < Rounds; ++round) {
            profile = 1 + round % 3;
            writesFailed += !device.setConfigName(profile, names[profile]);
            writesFailed += !device.setOnlyDefaultConfig(profile);
            keyboard.device->pushInputReport(SimDevice::report({0x07, 1, 1 + round % 2, 0, 0, 0, 0, 1, 60}));
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(announced.size() >= Rounds / 2);
        stop = true;
        dataThread.join();

        QCOMPARE(writesFailed, 0);
        QCOMPARE(wrong, QStringList());
        QCOMPARE(keyboard.firmware.memory(ProfileSelection, 4), Bytes::of({0xA5, 0, profile, 0x5A}));
        for (const QList<QVariant>& arguments : announced) {
            const QVariantMap change = arguments.first().toMap();
            QCOMPARE(change.value("ConfigName").toString(), names[change.value("CurConfigID").toInt()]);
        }
    }

    // The lock is checked, not remembered: protocol, memory and shared buffer
    // access without it is reported (in the tests' default, fatally).
    void accessWithoutTheLockIsCaught()
    {
        OpenedModel keyboard(Keyboard, QStringLiteral("wired"));
        CarelessDevice device(Keyboard, QStringLiteral("wired"));
        QVERIFY(device.openAndWait(keyboard.plugged.path()));
        s_violations.clear();
        BaseDevice::setLockViolationHandler([](const char* access) { s_violations.append(access); });
        QVERIFY(device.lockedBattery());
        QCOMPARE(s_violations, QStringList());
        device.unlockedBattery();
        device.unlockedMemoryRead();
        device.unlockedSharedReport();
        BaseDevice::setLockViolationHandler(
            [](const char* access) { qFatal("Device accessed without its lock: %s", access); });
        QCOMPARE(s_violations, (QStringList {"protocol", "shared report", "memory read", "protocol", "shared report"}));
    }

    // A reader of the identity never waits for the device: the data thread is
    // held in a slow exchange while the GUI thread reads the device
    // information.
    void identityIsReadBesideASlowExchange()
    {
        OpenedModel keyboard(Keyboard, QStringLiteral("wired"));
        QVERIFY(keyboard.open());
        std::atomic<bool> inExchange {false};
        keyboard.firmware().onCommand(CommandId::DeviceVersion, [&](const QByteArray& request, const QByteArray&) {
            inExchange = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return SimFirmware::answer(SimFirmware::StatusOk, request, Bytes::of({1, 0, 0, 0}));
        });
        std::atomic<bool> done {false};
        std::thread dataThread([&] {
            keyboard.device.getFWVersion();
            done = true;
        });
        QTRY_VERIFY(inExchange);
        QElapsedTimer clock;
        clock.start();
        const QVariantMap info = keyboard.device.getDeviceInfo();
        const qint64 waitedUs = clock.nsecsElapsed() / 1000;
        const bool exchangeStillRunning = !done;
        dataThread.join();
        QCOMPARE(info.value("DeviceName").toString(), Keyboard);
        QVERIFY(exchangeStillRunning);
        QVERIFY2(waitedUs < 10000, qPrintable(QString::number(waitedUs)));
    }
};

TAVIX_TEST_MAIN(TestDeviceLock)
#include "tst_devicelock.moc"
