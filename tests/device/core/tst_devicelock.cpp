#include "TestMain.h"

#include "Bytes.h"
#include "SimModel.h"
#include "core/BaseDevice.h"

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
        keyboard.firmware.writeMemory(nameAddress(0), QByteArray("Default"));
        for (int profile = 1; profile < names.size(); ++profile)
            keyboard.firmware.writeMemory(nameAddress(profile), names[profile].toUtf8());
        keyboard.firmware.writeMemory(ProfileSelection, Bytes::of({0xA5, 0, 0, 0x5A}));
        BaseDevice device(Keyboard, QStringLiteral("wired"));
        QVERIFY(openAndWait(device, keyboard.path()));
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
};

TAVIX_TEST_MAIN(TestDeviceLock)
#include "tst_devicelock.moc"
