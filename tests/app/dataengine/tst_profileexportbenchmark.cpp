#include "TestMain.h"

#include "Bytes.h"
#include "OpenedModel.h"
#include "SignalLog.h"
#include "dataengine/DataEngineTiming.h"
#include "dataengine/ReadDataHandler.h"
#include "keyboard/KeyBoard.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");

} // namespace

// Not a timed test: how long the export of a whole keyboard profile takes
// against the simulated wireless keyboard, through the keyboard's own read
// list, beside the pauses the runner makes between its parts.
class TestProfileExportBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void exportKeyboardProfile()
    {
        OpenedDevice<KeyBoard> keyboard(Keyboard, "wireless");
        keyboard.firmware().answerWith(CommandId::DeviceVersion, Bytes::le32(105));
        keyboard.firmware().answerWith(CommandId::ReceiverVersion, Bytes::le32(210));
        QVERIFY(keyboard.open());

        ReadDataHandler engine;
        engine.setDevice(&keyboard.device);
        engine.start();
        SignalLog log;
        log.watch(&engine, &ReadDataHandler::emitReadDeviceData, "profile");
        log.watch(&engine, &ReadDataHandler::readProgressChanged, "progress");
        log.watch(&engine, &ReadDataHandler::readDataError, "error");
        const int requestsBefore = keyboard.firmware().received().size();

        QElapsedTimer timer;
        timer.start();
        engine.getDeviceData("export.json");
        QTRY_VERIFY_WITH_TIMEOUT(log.count("profile") + log.count("error") > 0, 60000);
        const qint64 totalMs = timer.elapsed();

        QCOMPARE(log.arguments("error"), QList<QVariantList>());
        const QVariantMap profile = log.arguments("profile").at(0).at(0).toMap();
        const int parts = log.count("progress");
        QVERIFY(profile.contains("key"));
        QCOMPARE(profile.value("key").toMap().keys().size(), 4);
        const qint64 pausesMs = qint64(parts) * DataEngineTiming::DefaultReadTaskPauseMs;
        qInfo().noquote() << QStringLiteral("export of %1 parts: %2 ms in all; pauses %3 ms; device exchanges %4; "
                                            "the rest %5 ms")
                                 .arg(parts)
                                 .arg(totalMs)
                                 .arg(pausesMs)
                                 .arg(keyboard.firmware().received().size() - requestsBefore)
                                 .arg(totalMs - pausesMs);
        engine.setDevice(nullptr);
    }
};

TAVIX_TEST_MAIN(TestProfileExportBenchmark)
#include "tst_profileexportbenchmark.moc"
