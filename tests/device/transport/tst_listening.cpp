#include "TestMain.h"

#include "ProbeDevice.h"
#include "SimHidBackend.h"

#include <QElapsedTimer>

#include <atomic>
#include <thread>

namespace {

// A bulk frame: BD FF n 00, then the payload (as much as a report holds).
QByteArray bulkFrame(const QByteArray& payload, int declaredLength, int reportSize = 65)
{
    QByteArray frame = SimDevice::report({0xBD, 0xFF, declaredLength, 0}, reportSize);
    frame.replace(4, qMin(payload.size(), reportSize - 4), payload.left(reportSize - 4));
    return frame.left(reportSize);
}

QByteArray pattern(int length, int seed)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

} // namespace

// The listening loop of an open device: unsolicited reports, the reply
// hand-off (bulk and frame answers) and the end of the loop.
class TestListening : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimHidBackend> m_backend;
    std::shared_ptr<SimDevice> m_device;
    std::unique_ptr<ProbeDevice> m_probe;

private slots:
    void init()
    {
        m_backend = std::make_unique<SimHidBackend>();
        m_device = m_backend->plug();
        m_probe = std::make_unique<ProbeDevice>();
        QVERIFY(m_probe->openAndWait(m_device->identity().path));
    }

    void cleanup()
    {
        m_probe.reset();
        m_device.reset();
        m_backend.reset();
    }

    void unsolicitedReportsArriveAsCopies()
    {
        // The receiver does not run while 40 reports pass the 32-slot ring.
        std::atomic<int> routed {0};
        connect(
            m_probe->transport(), &Passage::emitRecvCmd, m_probe->transport(), [&] { ++routed; }, Qt::DirectConnection);
        QList<QByteArray> sent;
        for (int i = 0; i < 40; ++i) {
            sent.append(pattern(65, i));
            sent.last()[0] = char(0x0A);
            m_device->pushInputReport(sent.last());
        }
        QElapsedTimer clock;
        clock.start();
        while (routed < 40 && clock.elapsed() < 5000)
            QThread::msleep(5);
        QCOMPARE(routed.load(), 40);

        QTRY_COMPARE(m_probe->received.size(), 40);
        QCOMPARE(m_probe->received, sent);
    }

    void bulkTransfer_data()
    {
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("unsolicited");

        const QByteArray data = pattern(4096, 3);
        QList<QByteArray> full;
        for (int offset = 0; offset < 4096; offset += 61)
            full.append(bulkFrame(data.mid(offset, 61), qMin(61, 4096 - offset)));
        QTest::newRow("4096 bytes") << full << data << true << 0;

        // The device claims 200 bytes a frame: only the 61 a frame holds count,
        // and nothing goes past the buffer.
        QList<QByteArray> oversized;
        for (int offset = 0; offset < 4150; offset += 61)
            oversized.append(bulkFrame(data.mid(offset, 61), 200));
        QTest::newRow("length byte too large") << oversized << data << true << 0;

        QTest::newRow("report shorter than its length byte")
            << QList<QByteArray> {bulkFrame(data.left(61), 61, 20)} << data.left(16) << false << 0;

        QTest::newRow("unmarked frames are unsolicited")
            << QList<QByteArray> {SimDevice::report({0xBD, 0x01, 61}), bulkFrame(data.left(61), 61)} << data.left(61)
            << false << 1;
    }

    void bulkTransfer()
    {
        QFETCH(QList<QByteArray>, frames);
        QFETCH(QByteArray, expected);
        QFETCH(bool, complete);
        QFETCH(int, unsolicited);

        m_probe->armReply(Passage::ReplyKind::Bulk);
        for (const QByteArray& frame : frames)
            m_device->pushInputReport(frame);
        QCOMPARE(m_probe->awaitReply(complete ? 5000 : 300), complete);
        QCOMPARE(m_probe->bulkData(expected.size()), expected);
        QCOMPARE(m_probe->transport()->m_nAsynRecvLen, expected.size());
        QTRY_COMPARE(m_probe->received.size(), unsolicited);
    }

    void frameAnswer_data()
    {
        QTest::addColumn<bool>("awaited");
        QTest::addColumn<bool>("copyAll");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("frame answer") << true << false << SimDevice::report({0xBC, 0xFF, 0x01, 9}) << true;
        QTest::newRow("frame answer of another kind")
            << true << false << SimDevice::report({0xBC, 0xFF, 0x02}) << false;
        QTest::newRow("direct reply") << true << false << SimDevice::report({0x04, 0x11}) << true;
        QTest::newRow("bulk frame") << true << false << SimDevice::report({0xBD, 0xFF, 4}) << false;
        QTest::newRow("other report") << true << false << SimDevice::report({0x06, 0x01}) << false;
        QTest::newRow("copy-all takes any report") << true << true << SimDevice::report({0x06, 0x01}) << true;
        QTest::newRow("nothing awaited") << false << false << SimDevice::report({0x04, 0x11}) << false;
    }

    void frameAnswer()
    {
        QFETCH(bool, awaited);
        QFETCH(bool, copyAll);
        QFETCH(QByteArray, report);
        QFETCH(bool, delivered);

        m_probe->transport()->m_bCopyAll = copyAll;
        if (awaited)
            m_probe->armReply(Passage::ReplyKind::Frame);
        m_device->pushInputReport(report);
        if (awaited) {
            QByteArray reply;
            QCOMPARE(m_probe->awaitReply(delivered ? 5000 : 200, &reply), delivered);
            if (delivered)
                QCOMPARE(reply, report.left(64));
        }
        QTRY_COMPARE(m_probe->received.size(), delivered ? 0 : 1);
    }

    // Two handles on one device each read every report it sends, as two
    // hidraw readers do. Where the reply echoes its request (a headset's
    // repeats the command byte after its status), each takes only the
    // answer to its own request, whichever comes first; the other answer
    // reaches it as an unrequested report.
    void twoHandlesNeverCrossAnswers()
    {
        ProbeDevice second;
        QVERIFY(second.openAndWait(m_device->identity().path));
        const QByteArray mine = SimDevice::report({0x01, 0x21, 0xAA});
        const QByteArray theirs = SimDevice::report({0x01, 0x22, 0xBB});
        m_probe->armReply(Passage::ReplyKind::Input, {1, 0x21});
        second.armReply(Passage::ReplyKind::Input, {1, 0x22});
        m_device->pushInputReport(theirs);
        m_device->pushInputReport(mine);
        QByteArray reply;
        QVERIFY(m_probe->awaitReply(5000, &reply));
        QCOMPARE(reply, mine.left(64));
        QVERIFY(second.awaitReply(5000, &reply));
        QCOMPARE(reply, theirs.left(64));
        QTRY_COMPARE(m_probe->received, QList<QByteArray> {theirs});
        QTRY_COMPARE(second.received, QList<QByteArray> {mine});
    }

    void lateReplyAfterATimeOutIsUnsolicited()
    {
        m_probe->armReply(Passage::ReplyKind::Frame);
        QVERIFY(!m_probe->awaitReply(50));
        m_device->pushInputReport(SimDevice::report({0x04, 0x22}));
        QTRY_COMPARE(m_probe->received.size(), 1);
    }

    void waiterFailsWhenTheLoopEnds_data()
    {
        QTest::addColumn<bool>("unplug");
        QTest::newRow("device unplugged") << true;
        QTest::newRow("loop stopped") << false;
    }

    void waiterFailsWhenTheLoopEnds()
    {
        QFETCH(bool, unplug);
        QSignalSpy disconnected(m_probe.get(), &BaseDevice::emitDisconnect);
        // An earlier reply sits in the buffer; the failed wait must not pass it on.
        m_probe->armReply(Passage::ReplyKind::Frame);
        m_device->pushInputReport(SimDevice::report({0x04, 0x01}));
        QVERIFY(m_probe->awaitReply(5000));

        m_probe->armReply(Passage::ReplyKind::Frame);
        Passage* transport = m_probe->transport();
        std::thread ender([&] {
            QThread::msleep(50);
            if (unplug)
                m_device->unplug();
            else
                transport->m_bRun = false;
        });
        QElapsedTimer clock;
        clock.start();
        const bool delivered = m_probe->awaitReply(5000);
        const qint64 waited = clock.elapsed();
        ender.join();
        QVERIFY(!delivered);
        QVERIFY2(waited < 1000, qPrintable(QString::number(waited)));

        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.first().first().toString(), m_device->identity().path);
        // Once the loop has ended, a new wait fails at once.
        m_probe->armReply(Passage::ReplyKind::Frame);
        clock.restart();
        QVERIFY(!m_probe->awaitReply(5000));
        QVERIFY(clock.elapsed() < 1000);
    }

    void closeJoinsTheThreadWithinARound()
    {
        QSignalSpy disconnected(m_probe.get(), &BaseDevice::emitDisconnect);
        QTest::qWait(30);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(m_probe->closeDevice());
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m_device->openConnections(), 0);

        // The closed connection's own end is not news; a reopened one that
        // loses its device is reported once.
        QVERIFY(m_probe->openAndWait(m_device->identity().path));
        QTest::qWait(30);
        QCOMPARE(disconnected.count(), 0);
        m_device->unplug();
        QTRY_COMPARE(disconnected.count(), 1);
        QTest::qWait(30);
        QCOMPARE(disconnected.count(), 1);
    }

    void openFailureIsReportedOnce()
    {
        ProbeDevice probe;
        QSignalSpy failed(&probe, &BaseDevice::emitOpenDeviceFail);
        QSignalSpy disconnected(&probe, &BaseDevice::emitDisconnect);
        QVERIFY(!probe.openAndWait("/dev/hidraw-none"));
        QTest::qWait(30);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(disconnected.count(), 0);
        QVERIFY(!probe.transport()->m_bRun);
        QVERIFY(probe.closeDevice());
    }
};

TAVIX_TEST_MAIN(TestListening)
#include "tst_listening.moc"
