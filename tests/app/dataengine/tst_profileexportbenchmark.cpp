#include "TestMain.h"

#include "Bytes.h"
#include "ProbeDevice.h"
#include "SignalLog.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "dataengine/TaskInitializer.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>

#include <memory>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");

// A keyboard profile as its export reads it: the parts of the wireless
// keyboard's read list and the bytes each reads from the device (a version
// query where the part is a version). Keys, lighting per key and trigger
// travel cover all 128 keys.
struct Part
{
    const char* key;
    int bytes; // 0: a version query
};
constexpr Part Parts[] = {
    {"CurFWVersion", 0},
    {"CurDongleVersion", 0},
    {"sleepTime", 4},
    {"performanceMode", 4},
    {"returnRate", 4},
    {"curLightModel", 8},
    {"trendLightModelInfo", 16},
    {"customLight", 128 * 3},
    {"backLightSwitch", 4},
    {"otherLightSwitch", 4},
    {"CurSideLightModel", 8},
    {"chargeLightModelInfo", 8},
    {"atmosphereLightModelInfo", 8},
    {"sideLightModelInfo", 16},
    {"key", 128 * 4},
    {"globalRTConfigID", 4},
    {"triggerInfoList", 128 * 8},
    {"macro", 4},
};
constexpr quint32 ProfileBase = 0x10002000;

// The simulated keyboard, with the device-memory reads its parts need.
class ExportKeyboard : public ProbeDevice
{
public:
    using ProbeDevice::ProbeDevice;

    // bytes read in as few exchanges as the reply carries.
    QVariantMap readPart(quint32 address, int bytes)
    {
        const DeviceLock lock(this);
        QByteArray data;
        while (data.size() < bytes) {
            const int count = std::min(bytes - data.size(), MaxPerRead);
            if (!readMemory(address + quint32(data.size()), count))
                return getReturnResults("0", "read failed", QVariantMap());
            data.append(reinterpret_cast<const char*>(memoryData()), count);
        }
        return getReturnResults("1", "ok", QVariantMap {{"Data", data}});
    }

    // A reply of 32 bytes carries 28 after the status and the echoed header.
    static constexpr int MaxPerRead = 28;
};

} // namespace

// Not a timed test: how long the export of a whole keyboard profile takes
// against the simulated wireless keyboard, beside the pauses the runner
// makes between its parts.
class TestProfileExportBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void exportKeyboardProfile()
    {
        SimHidBackend backend;
        SimModel model(backend, Keyboard, "wireless");
        model.firmware.answerWith(CommandId::DeviceVersion, Bytes::le32(105));
        model.firmware.answerWith(CommandId::ReceiverVersion, Bytes::le32(210));
        ExportKeyboard keyboard(Keyboard, "wireless");
        QVERIFY(keyboard.openAndWait(model.path()));

        ReadDataHandler engine;
        engine.setDevice(&keyboard);
        engine.start();
        SignalLog log;
        log.watch(&engine, &ReadDataHandler::emitReadDeviceData, "profile");
        log.watch(&engine, &ReadDataHandler::readDataError, "error");

        qint64 inTasksMs = 0;
        quint32 address = ProfileBase;
        for (const Part& part : Parts) {
            std::function<QVariantMap()> read;
            if (part.bytes == 0 && QLatin1String(part.key) == QLatin1String("CurFWVersion"))
                read = [&keyboard] { return keyboard.getFWVersion(); };
            else if (part.bytes == 0)
                read = [&keyboard] { return keyboard.getDgFWVersion(); };
            else
                read = [&keyboard, address, bytes = part.bytes] { return keyboard.readPart(address, bytes); };
            engine.taskRunner().addReadTask(
                part.key, part.key, [] { return true; },
                [read, &inTasksMs] {
                    QElapsedTimer task;
                    task.start();
                    const QVariantMap result = read();
                    inTasksMs += task.elapsed();
                    return result;
                });
            address += quint32(std::max(part.bytes, 4));
        }
        const int requestsBefore = model.firmware.received().size();

        QElapsedTimer timer;
        timer.start();
        engine.getDeviceData("export.json");
        QTRY_VERIFY_WITH_TIMEOUT(log.count("profile") + log.count("error") > 0, 20000);
        const qint64 totalMs = timer.elapsed();

        QCOMPARE(log.names(), QStringList {"profile"});
        const QVariantMap profile = log.arguments("profile").at(0).at(0).toMap();
        QCOMPARE(profile.size(), int(std::size(Parts)) + 3);
        const int parts = int(std::size(Parts));
        const qint64 pausesMs = qint64(parts) * DataEngineTiming::DefaultReadTaskPauseMs;
        qInfo().noquote() << QStringLiteral(
                                 "export of %1 parts: %2 ms in all; pauses %3 ms; device exchanges %4 in %5 ms; "
                                 "the rest %6 ms")
                                 .arg(parts)
                                 .arg(totalMs)
                                 .arg(pausesMs)
                                 .arg(model.firmware.received().size() - requestsBefore)
                                 .arg(inTasksMs)
                                 .arg(totalMs - pausesMs - inTasksMs);
        engine.setDevice(nullptr);
    }
};

TAVIX_TEST_MAIN(TestProfileExportBenchmark)
#include "tst_profileexportbenchmark.moc"
