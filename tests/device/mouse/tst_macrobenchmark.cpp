#include "TestMain.h"

#include "MacroMaps.h"
#include "OpenedNordic54Mouse.h"
#include "PluggedTelinkMouse.h"

#include <QElapsedTimer>

using namespace MacroMaps;

// What the largest macro costs to store and read back on a simulated nRF54
// or Telink mouse: the exchanges are checked, the times only reported.
class TestMacroBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void largestMacro_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("writes");
        QTest::addColumn<int>("reads");
        // 4096 bytes in pieces of 24 (wired) or 12 (Bluetooth LE), the
        // request that ends the image, the name and the request that ends it.
        QTest::newRow("wired") << "wired" << 171 + 3 << 171;
        QTest::newRow("ble") << "ble" << 342 + 3 << 342;
    }

    void largestMacro()
    {
        QFETCH(QString, connectType);
        QFETCH(int, writes);
        QFETCH(int, reads);
        OpenedNordic54Mouse mouse("Oskel X1", connectType);
        QVERIFY(mouse.open());
        const QVariantMap largest = macro(5, presses(1364), 2);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(mouse.device.setMacro(largest));
        const qint64 writeMs = timer.restart();
        QCOMPARE(mouse.firmware().memoryRequests().size(), writes);
        const QVariantMap read = mouse.device.getMacro(5);
        const qint64 readMs = timer.elapsed();
        QCOMPARE(mouse.firmware().memoryRequests().size() - writes, reads);
        QCOMPARE(read.value("InfoList"), largest.value("InfoList"));
        qInfo("4096-byte macro over %s: %d exchanges written in %lld ms, %d read back in %lld ms",
              qPrintable(connectType), writes, writeMs, reads, readMs);
    }

    // Pieces of 24 bytes both ways and nothing else; the writes end with the
    // mouse's half second, the BS21E mouse's reads each with 5 ms.
    void largestTelinkMacro_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("Telink") << TelinkModels::Telink;
        QTest::newRow("BS21E") << TelinkModels::NearLink21E;
    }

    void largestTelinkMacro()
    {
        QFETCH(QString, model);
        PluggedTelinkMouse plugged(model, "wired");
        BaseDevice* mouse = plugged.device.get();
        SimTelinkMouse& sim = plugged.sim;
        QVERIFY(openAndWait(*mouse, sim.path()));
        const QVariantMap largest = macro(5, presses(1364), 2);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(mouse->setMacro(largest));
        const qint64 writeMs = timer.restart();
        const int writes = sim.firmware.memoryRequests().size();
        QCOMPARE(writes, 171);
        const QVariantMap read = mouse->getMacro(5);
        const qint64 readMs = timer.elapsed();
        const int reads = sim.firmware.memoryRequests().size() - writes;
        QCOMPARE(reads, 171);
        QCOMPARE(read.value("InfoList"), largest.value("InfoList"));
        qInfo("4096-byte macro on %s: %d exchanges written in %lld ms, %d read back in %lld ms", qPrintable(model),
              writes, writeMs, reads, readMs);
    }
};

TAVIX_TEST_MAIN(TestMacroBenchmark)

#include "tst_macrobenchmark.moc"
