#include "TestMain.h"

#include "SimBootloader.h"
#include "transport/SerialPortManager.h"

#include <QElapsedTimer>

namespace {

constexpr quint16 BootVid = 0x7D1A;
constexpr quint16 BootPid = 0x0B01;

using Chunks = QList<SimBootloader::Chunk>;

// "0102|50:03C0": chunks of hex bytes, each after its optional delay.
Chunks chunksFrom(const QString& text)
{
    Chunks chunks;
    for (const QString& part : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList delayAndBytes = part.split(QLatin1Char(':'));
        SimBootloader::Chunk chunk;
        chunk.bytes = QByteArray::fromHex(delayAndBytes.last().toLatin1());
        if (delayAndBytes.size() > 1)
            chunk.delayMs = delayAndBytes.first().toInt();
        chunks << chunk;
    }
    return chunks;
}

bool openOn(SerialPortManager& manager, const SimBootloader& boot)
{
    SimSerialPorts ports({boot.portEntry(BootVid, BootPid)});
    return manager.searchDeviceSerialPort(BootVid, BootPid);
}

} // namespace

// The serial channel of the boot loaders, against a simulated boot loader on
// a pseudo-terminal.
class TestSerialPort : public QObject
{
    Q_OBJECT

private slots:
    void waitingSend_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QByteArray>("response");

        QTest::newRow("one frame") << "0102C0" << true << QByteArray::fromHex("0102C0");
        QTest::newRow("two chunks") << "0102|80:03C0" << true << QByteArray::fromHex("010203C0");
        QTest::newRow("a leading end byte opens the frame") << "C0|80:01C0" << true << QByteArray::fromHex("C001C0");
        QTest::newRow("a lone end byte") << "C0" << false << QByteArray();
        QTest::newRow("no end byte") << "0102" << false << QByteArray();
        QTest::newRow("no reply") << "" << false << QByteArray();
    }

    void waitingSend()
    {
        QFETCH(QString, reply);
        QFETCH(bool, complete);
        QFETCH(QByteArray, response);
        SimBootloader boot;
        QVERIFY(boot.isValid());
        boot.setHandler([reply](const QByteArray&) { return chunksFrom(reply); });
        SerialPortManager manager;
        QVERIFY(openOn(manager, boot));
        QSignalSpy errors(&manager, &SerialPortManager::errorOccurred);

        QByteArray received("stale");
        const QByteArray request = QByteArray::fromHex("C00902C0");
        QCOMPARE(manager.sendDataAndWaitForResponse(request, received, 400, true), complete);
        QCOMPARE(received, complete ? response : QByteArray("stale"));
        QCOMPARE(boot.requests(), QList<QByteArray> {request});
        QCOMPARE(errors.count(), complete ? 0 : 1);
        if (!complete) {
            QCOMPARE(errors.first().first().toString(), QStringLiteral("Response timeout after 400ms"));
            QCOMPARE(manager.lastError(), QStringLiteral("Response timeout after 400ms"));
        }
    }

    // The upgraders' wait, at its real length.
    void noReplyAtTheRealTimeout()
    {
        SimBootloader boot;
        SerialPortManager manager;
        QVERIFY(openOn(manager, boot));
        QSignalSpy errors(&manager, &SerialPortManager::errorOccurred);
        QElapsedTimer timer;
        timer.start();
        QByteArray response;
        QVERIFY(!manager.sendDataAndWaitForResponse(QByteArray::fromHex("0101C0"), response, 3000, true));
        QVERIFY(timer.elapsed() >= 3000);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Response timeout after 3000ms"));
    }

    // Received bytes stream out, except after a waiting send: until the next
    // plain send they belong to that reply.
    void streamingAndCollecting()
    {
        SimBootloader boot;
        boot.setHandler([](const QByteArray& request) {
            return request.endsWith('\n') ? Chunks {{"ok\n", 0}} : Chunks {{QByteArray::fromHex("01C0"), 0}};
        });
        SerialPortManager manager;
        QVERIFY(openOn(manager, boot));
        QSignalSpy streamed(&manager, &SerialPortManager::dataReceived);

        boot.send("hello\n");
        QTRY_COMPARE(streamed.count(), 1);
        QCOMPARE(streamed.takeFirst().first().toByteArray(), QByteArray("hello\n"));

        QByteArray response;
        QVERIFY(manager.sendDataAndWaitForResponse(QByteArray::fromHex("02C0"), response, 2000, true));
        boot.send("late");
        QTest::qWait(200);
        QCOMPARE(streamed.count(), 0);

        manager.sendData("version\n");
        QTRY_COMPARE(streamed.count(), 1);
        QCOMPARE(streamed.first().first().toByteArray(), QByteArray("ok\n"));
        QCOMPARE(boot.requests().last(), QByteArray("version\n"));
    }

    void findsThePortByIds()
    {
        SimBootloader first;
        SimBootloader second;
        SerialPortManager manager;
        {
            SimSerialPorts ports({first.portEntry(BootVid, 0x0B02), first.portEntry(BootVid, BootPid),
                                  second.portEntry(BootVid, BootPid)});
            QVERIFY(!manager.searchDeviceSerialPort(BootVid, 0x0B03));
            QVERIFY(manager.searchDeviceSerialPort(BootVid, BootPid));
        }
        manager.sendData("hi\n");
        QTRY_COMPARE(first.requests(), QList<QByteArray> {"hi\n"});
        QVERIFY(second.requests().isEmpty());
    }

    void portThatDoesNotOpen()
    {
        SerialPortManager manager;
        QSignalSpy errors(&manager, &SerialPortManager::errorOccurred);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!manager.initSerialPort("/dev/tavix-no-such-port", QSerialPort::Baud115200, QSerialPort::Data8,
                                        QSerialPort::NoParity, QSerialPort::OneStop));
        QCOMPARE(errors.count(), 5);
        QVERIFY(timer.elapsed() >= 1000);

        // Nothing is sent through a closed port.
        errors.clear();
        QByteArray response;
        QVERIFY(!manager.sendDataAndWaitForResponse("x", response, 100, true));
        manager.sendData("x");
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(0).first().toString(), QStringLiteral("Serial port is not open"));
        QCOMPARE(errors.at(1).first().toString(), QStringLiteral("串口未打开"));
    }

    // A port that fails while open is closed, and says so.
    void portErrorClosesThePort()
    {
        SerialPortManager manager;
        QSignalSpy errors(&manager, &SerialPortManager::errorOccurred);
        {
            SimBootloader boot;
            QVERIFY(openOn(manager, boot));
        }
        QTRY_VERIFY(!errors.isEmpty());
        QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("串口错误: ")));
        QByteArray response;
        QVERIFY(!manager.sendDataAndWaitForResponse("x", response, 100, true));
        QCOMPARE(errors.last().first().toString(), QStringLiteral("Serial port is not open"));
    }

    void responseComplete_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("complete");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("end byte alone") << QByteArray::fromHex("C0") << false;
        QTest::newRow("end bytes only") << QByteArray::fromHex("C0C0") << false;
        QTest::newRow("frame") << QByteArray::fromHex("01C0") << true;
        QTest::newRow("framed both sides") << QByteArray::fromHex("C001C0") << true;
        QTest::newRow("open frame") << QByteArray::fromHex("C00102") << false;
    }

    void responseComplete()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, complete);
        QCOMPARE(SerialPortManager::isResponseComplete(data), complete);
    }

    void hexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("pairs and spaces") << "  0a 0B  c0 " << QByteArray::fromHex("0A0BC0");
        QTest::newRow("odd length") << "ABC" << QByteArray::fromHex("AB0C");
        QTest::newRow("not hex") << "0G" << QByteArray();
        QTest::newRow("sign") << "+1" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
    }

    void hexText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(SerialPortManager::hexStringToByteArray(text), bytes);
    }
};

TAVIX_TEST_MAIN(TestSerialPort)
#include "tst_serialport.moc"
