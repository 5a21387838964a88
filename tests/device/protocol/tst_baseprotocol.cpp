#include "TestMain.h"

#include "ProbeDevice.h"
#include "SimConnection.h"

#include "core/ModelData.h"
#include "protocol/ProtocolTiming.h"

#include <QElapsedTimer>

#include <thread>

Q_DECLARE_METATYPE(SimReply)

namespace {

QByteArray bytes(const unsigned char* data, int length)
{
    return QByteArray(reinterpret_cast<const char*>(data), length);
}

} // namespace

// Exchanges of the protocol object against a simulated device that speaks
// the command protocol.
class TestBaseProtocol : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SimHidBackend> m_backend;
    std::shared_ptr<SimDevice> m_device;
    std::unique_ptr<SimFirmware> m_firmware;
    std::unique_ptr<ProbeDevice> m_probe;

    // Plugs in and opens a device of this configuration; the listening loop runs.
    bool connectDevice(const SimFirmware::Config& config)
    {
        m_probe.reset();
        m_firmware.reset();
        m_backend = std::make_unique<SimHidBackend>();
        m_device = m_backend->plug();
        m_firmware = std::make_unique<SimFirmware>(m_device, config);
        m_probe = std::make_unique<ProbeDevice>(config.deviceName, config.connectType);
        m_probe->setDeviceInfo(m_firmware->deviceInfo());
        return m_probe->openAndWait(m_device->identity().path);
    }

    BaseProtocol* protocol() const { return m_probe->protocol(); }

    static SimFirmware::Config config(const QString& connectType, const QString& name = "Sim Mouse", int deviceType = 1,
                                      int chipType = 0)
    {
        return SimFirmware::Config {connectType, name, deviceType, chipType};
    }

private slots:
    void cleanup()
    {
        ProtocolTiming::setForTest(ProtocolTiming());
        m_probe.reset();
        m_firmware.reset();
        m_device.reset();
        m_backend.reset();
    }

    void memoryReadAndWrite_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("readRequest");
        QTest::newRow("wired") << "wired"
                               << "Sim Keyboard" << QByteArray::fromHex("BAFFA40430000000");
        QTest::newRow("wireless") << "wireless"
                                  << "Sim Keyboard" << QByteArray::fromHex("BAA5A40430000000");
        QTest::newRow("office series over ble")
            << "ble" << ModelData::officeSeriesPrefix() + " M2" << QByteArray::fromHex("020430000000");
    }

    void memoryReadAndWrite()
    {
        QFETCH(QString, connectType);
        QFETCH(QString, name);
        QFETCH(QByteArray, readRequest);
        QVERIFY(connectDevice(config(connectType, name, 0)));
        m_firmware->writeMemory(0x30, QByteArray::fromHex("11223344"));

        unsigned char buf[65] = {4, 0x30, 0, 0, 0};
        QVERIFY(protocol()->getDeviceMemory(buf, 5));
        QCOMPARE(m_device->writes().last(), readRequest);
        QCOMPARE(int(buf[0]), 1);
        QCOMPARE(bytes(buf + 4, 4), QByteArray::fromHex("11223344"));

        unsigned char write[65] = {2, 0x31, 0, 0, 0, 0xAB, 0xCD};
        QVERIFY(protocol()->setDeviceMemory(write, 7));
        QCOMPARE(m_firmware->memory(0x30, 4), QByteArray::fromHex("11ABCD44"));
    }

    void busyDeviceIsWaitedFor()
    {
        QVERIFY(connectDevice(config("wired")));
        m_firmware->writeMemory(0x10, QByteArray::fromHex("5A"));
        m_firmware->busyFor(10);
        unsigned char buf[65] = {1, 0x10, 0, 0, 0};
        QVERIFY(protocol()->getDeviceMemory(buf, 5));
        QCOMPARE(int(buf[4]), 0x5A);
        QCOMPARE(m_device->inputReportRequests(), 11);
    }

    void repliesThatAreNotData_data()
    {
        QTest::addColumn<SimReply>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("error status") << SimFirmware::answer(3, {}) << 1;
        QTest::newRow("short reply") << SimReply {SimDevice::status(1, 10), 0, {}} << 0;
        QTest::newRow("no reply") << SimReply {} << 0;
    }

    void repliesThatAreNotData()
    {
        QFETCH(SimReply, answer);
        QFETCH(int, result);
        QVERIFY(connectDevice(config("wired")));
        unsigned char reply[65] = {};
        m_device->queueReply(answer);
        QCOMPARE(protocol()->sendMessage(reply, 2003), result);
        m_device->queueReply(answer);
        unsigned char buf[65] = {4, 0x30, 0, 0, 0};
        QVERIFY(!protocol()->getDeviceMemory(buf, 5));
        // The request is never left in the buffer to be taken for data.
        QCOMPARE(bytes(buf + 1, 4), QByteArray(4, '\0'));
    }

    void consecutiveFailures_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QList<int>>("statuses"); // 0: no reply at all
        QTest::addColumn<QList<int>>("emitted");
        QTest::newRow("six on wireless") << "wireless" << QList<int> {3, 3, 3, 3, 3, 3} << QList<int> {6};
        QTest::newRow("six on wired") << "wired" << QList<int> {3, 3, 3, 3, 3, 3} << QList<int> {-1};
        QTest::newRow("five then a success") << "wireless" << QList<int> {3, 3, 3, 3, 3, 1} << QList<int> {};
        QTest::newRow("a success starts the count again")
            << "wireless" << QList<int> {3, 3, 3, 3, 3, 1, 3, 3, 3, 3, 3} << QList<int> {};
        QTest::newRow("twelve") << "wireless" << QVector<int>(12, 3).toList() << QList<int> {6, 6};
        QTest::newRow("no replies") << "wireless" << QVector<int>(6, 0).toList() << QList<int> {6};
    }

    void consecutiveFailures()
    {
        QFETCH(QString, connectType);
        QFETCH(QList<int>, statuses);
        QFETCH(QList<int>, emitted);
        QVERIFY(connectDevice(config(connectType, "Sim Keyboard", 0)));
        QSignalSpy failures(m_probe.get(), &BaseDevice::emitFailNumber);
        for (int status : statuses) {
            m_device->queueReply(status ? SimFirmware::answer(quint8(status), {}) : SimReply {});
            unsigned char reply[65] = {};
            protocol()->sendMessage(reply, 2010);
        }
        QTest::qWait(20);
        QList<int> values;
        for (const QList<QVariant>& arguments : qAsConst(failures))
            values.append(arguments.first().toInt());
        QCOMPARE(values, emitted);
    }

    void oversizedRequestsAreNotSent()
    {
        QVERIFY(connectDevice(config("wired")));
        unsigned char request[HidReport::Size] = {0xBA, 0xFF, 0xA3};
        unsigned char reply[65] = {};
        QCOMPARE(protocol()->sendMessage(reply, request, 65, true), 0);
        unsigned char write[65] = {60, 0x30};
        QVERIFY(!protocol()->setDeviceMemory(write, 62));
        QCOMPARE(protocol()->sendAsynMessageForNL(reply, request, 62, true), 0);
        // More than the reply holds after its four leading bytes.
        unsigned char read[65] = {29, 0x30};
        QVERIFY(!protocol()->getDeviceMemory(read, 5));
        QVERIFY(m_device->writes().isEmpty());
    }

    void memoryReadWithoutItsCommandFails()
    {
        QVERIFY(connectDevice(config("wired")));
        ProbeProtocol trimmed(m_probe->transport(), m_firmware->deviceInfo(), nullptr, nullptr, nullptr);
        trimmed.dropCommand(2004);
        unsigned char buf[65] = {4, 0x30, 0, 0, 0};
        QVERIFY(!trimmed.getDeviceMemory(buf, 5));
        QCOMPARE(bytes(buf, 5), QByteArray(5, '\0'));
        QCOMPARE(trimmed.sendMessage(buf, 2004), -1);
        QVERIFY(m_device->writes().isEmpty());
    }

    void bulkExchange_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("acknowledgement");
        QTest::addColumn<bool>("unplug");
        QTest::addColumn<int>("result");
        const QByteArray data = QByteArray::fromHex("0123456789ABCDEF").repeated(512);
        QTest::newRow("4096 bytes sent at once") << data << 1 << false << 1;
        QTest::newRow("acknowledgement refused") << data << 3 << false << 0;
        QTest::newRow("frames stop short") << data.left(1000) << 1 << false << 0;
        QTest::newRow("unplugged during the transfer") << data.left(1000) << 1 << true << 0;
    }

    void bulkExchange()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, acknowledgement);
        QFETCH(bool, unplug);
        QFETCH(int, result);
        QVERIFY(connectDevice(config("wired")));
        ProtocolTiming shortened;
        shortened.bulkReplyMs = 500;
        ProtocolTiming::setForTest(shortened);
        m_device->queueReply({SimDevice::status(quint8(acknowledgement)), 0, SimFirmware::bulkFrames(data)});
        std::thread unplugger([&] {
            if (unplug) {
                QThread::msleep(50);
                m_device->unplug();
            }
        });
        unsigned char request[HidReport::Size] = {0xBA, 0x00, 0xE8, 0x03};
        unsigned char unused[65] = {};
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(protocol()->sendAsynMessage(unused, request, 4, true), result);
        unplugger.join();
        if (result == 1)
            QCOMPARE(m_probe->bulkData(data.size()), data);
        if (unplug)
            QVERIFY(clock.elapsed() < 400);
    }

    void bulkExchangeGivesUpAfterItsLimit()
    {
        QVERIFY(connectDevice(config("wired")));
        m_device->queueReply({SimDevice::status(1), 0, {}});
        unsigned char request[HidReport::Size] = {0xBA, 0x00, 0xE8, 0x03};
        unsigned char unused[65] = {};
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(protocol()->sendAsynMessage(unused, request, 4, true), 0);
        QVERIFY(clock.elapsed() >= ProtocolTiming::DefaultBulkReplyMs);
        // Nothing is left waiting: the lock is free and no reply is awaited.
        QVERIFY(m_probe->replyMutex()->tryLock());
        m_probe->replyMutex()->unlock();
        QVERIFY(!m_probe->replyAwaited());
        QVERIFY(!m_probe->transport()->m_bAsynWait);
        m_device->pushInputReport(SimDevice::report({0x04, 0x33}));
        QTRY_COMPARE(m_probe->received.size(), 1);
    }

    void nearLinkExchange_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("frameTarget");
        QTest::newRow("wired") << "wired" << 0xFF;
        QTest::newRow("wireless at another target") << "wireless" << 0xA5;
    }

    void nearLinkExchange()
    {
        QFETCH(QString, connectType);
        QFETCH(int, frameTarget);
        QVERIFY(connectDevice(config(connectType, ModelData::alternateTargetModels().first(), 1, 9)));
        m_firmware->writeMemory(0x200, QByteArray::fromHex("CAFE"));
        unsigned char payload[HidReport::Size] = {2, 0x00, 0x02, 0, 0};
        unsigned char reply[65] = {};
        QCOMPARE(protocol()->sendAsynMessageForNL(reply, payload, 5, true), 1);
        QCOMPARE(m_device->writes().last(), SimDevice::report({0xBA, frameTarget, 0xD3}, 3) + bytes(payload, 5));
        QCOMPARE(int(reply[2]), 1);
        QCOMPARE(bytes(reply + 4, 2), QByteArray::fromHex("CAFE"));
    }

    // A refused exchange (status other than 1 in byte 2 of its answer) and
    // one the device leaves unanswered fail; the refusal is passed on as a
    // report of its own. The next is answered as usual.
    void nearLinkRefusals()
    {
        QVERIFY(connectDevice(config("wired", ModelData::alternateTargetModels().first(), 1, 9)));
        ProtocolTiming shortened;
        shortened.nearLinkReplyMs = 100;
        ProtocolTiming::setForTest(shortened);
        m_firmware->writeMemory(0x200, QByteArray::fromHex("CAFE"));
        unsigned char payload[HidReport::Size] = {2, 0x00, 0x02, 0, 0};
        unsigned char reply[65] = {};
        m_firmware->refuseNearLink(3);
        m_firmware->leaveNearLinkUnanswered();
        QCOMPARE(protocol()->sendAsynMessageForNL(reply, payload, 5, true), 0);
        QTRY_COMPARE(m_probe->received.size(), 1);
        QCOMPARE(m_probe->received.first().left(3), QByteArray::fromHex("bcff03"));
        QCOMPARE(protocol()->sendAsynMessageForNL(reply, payload, 5, true), 0);
        QCOMPARE(protocol()->sendAsynMessageForNL(reply, payload, 5, true), 1);
        QCOMPARE(int(reply[2]), 1);
        QCOMPARE(bytes(reply + 4, 2), QByteArray::fromHex("CAFE"));
    }

    void nearLinkExchangeGivesUpAfterItsLimit()
    {
        QVERIFY(connectDevice(config("wireless")));
        m_device->queueReply({SimDevice::status(1), 0, {}});
        unsigned char payload[HidReport::Size] = {2, 0x00, 0x02, 0, 0};
        unsigned char reply[65] = {};
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(protocol()->sendAsynMessageForNL(reply, payload, 5, true), 0);
        QVERIFY(clock.elapsed() >= ProtocolTiming::DefaultNearLinkReplyMs);

        // Without the hand-off objects there is nothing to wait on.
        BaseProtocol alone(m_probe->transport(), m_firmware->deviceInfo(), nullptr, nullptr, nullptr);
        QCOMPARE(alone.sendAsynMessageForNL(reply, payload, 5, true), 0);
    }

    void bleExchange_data()
    {
        QTest::addColumn<QList<QByteArray>>("reports");
        QTest::addColumn<int>("result");
        const QByteArray battery = SimDevice::report({0x05, 0x64}, 21);
        QTest::newRow("other reports are skipped")
            << QList<QByteArray> {battery, SimDevice::report({0x06, 0x11, 0xA0, 0x42}, 21)} << 1;
        QTest::newRow("no matching report") << QList<QByteArray> {battery, battery} << 0;
    }

    void bleExchange()
    {
        QFETCH(QList<QByteArray>, reports);
        QFETCH(int, result);
        SimConnection keyboard(config("ble", ModelData::aiKeyboardModel(), 0));
        keyboard.device->queueReply({SimDevice::status(1), 0, reports});
        unsigned char reply[65] = {};
        QCOMPARE(keyboard.protocol->sendBleMessage(reply, 3001, 21), result);
        QCOMPARE(keyboard.device->writes().last(), SimDevice::report({0x06}, 21));
        if (result == 1)
            QCOMPARE(int(reply[3]), 0x42);
    }

    void bleExchangeEndsWhileOtherReportsKeepComing()
    {
        SimConnection keyboard(config("ble", ModelData::aiKeyboardModel(), 0));
        std::atomic<bool> sending {true};
        std::thread sender([&] {
            while (sending) {
                keyboard.device->pushInputReport(SimDevice::report({0x05, 0x64}, 21));
                QThread::msleep(5);
            }
        });
        unsigned char reply[65] = {};
        QElapsedTimer clock;
        clock.start();
        const int result = keyboard.protocol->sendBleMessage(reply, 3001, 21);
        const qint64 waited = clock.elapsed();
        sending = false;
        sender.join();
        QCOMPARE(result, 0);
        QVERIFY(waited >= ProtocolTiming::DefaultBleReplyMs);
        // An exchange that restarted its wait on every report would never end;
        // the margin is for a loaded machine.
        QVERIFY2(waited < 2 * ProtocolTiming::DefaultBleReplyMs, qPrintable(QString::number(waited)));
    }

    void inputStreamReplies_data()
    {
        QTest::addColumn<QList<QByteArray>>("reports");
        QTest::addColumn<int>("exchanged");
        QTest::addColumn<bool>("written");
        QTest::newRow("accepted") << QList<QByteArray> {SimDevice::report({0x01, 0x0E})} << 1 << true;
        // The exchange completed, but the headset did not take the data.
        QTest::newRow("refused") << QList<QByteArray> {SimDevice::report({0x03, 0x0E})} << 1 << false;
        QTest::newRow("nothing comes") << QList<QByteArray>() << 0 << false;
    }

    void inputStreamReplies()
    {
        QFETCH(QList<QByteArray>, reports);
        QFETCH(int, exchanged);
        QFETCH(bool, written);
        SimConnection headset(config("wired", "Sim Headset", 3));
        for (int i = 0; i < 2; ++i)
            headset.device->queueReply({SimDevice::status(1), 0, reports});
        unsigned char data[65] = {0x01, 0x0E, 0x01};
        QCOMPARE(headset.protocol->sendHeadPhoneData(data, 64), exchanged);
        unsigned char more[65] = {0x01, 0x0E, 0x01};
        QCOMPARE(headset.protocol->writeHeadPhoneData(more), written);

        // Chip type 12 answers on the input stream without a status byte.
        SimConnection keyboard(config("wired", "Sim Keyboard", 0, 12));
        keyboard.device->queueReply({SimDevice::status(1), 0, reports});
        unsigned char reply[65] = {};
        QCOMPARE(keyboard.protocol->sendMessage(reply, 2010), exchanged);
    }

    void writeOnlyReportsTheWrite()
    {
        SimConnection light(config("wired", "Sim Headset", 3));
        unsigned char request[HidReport::Size] = {0xBA, 0x0A, 0x03};
        unsigned char unused[65] = {};
        QCOMPARE(light.protocol->sendMessageNoResponce(unused, request, 3, true), 1);
        QCOMPARE(light.device->writes().last(), bytes(request, 3));
        light.device->unplug();
        QCOMPARE(light.protocol->sendMessageNoResponce(unused, request, 3, true), 0);
    }
};

TAVIX_TEST_MAIN(TestBaseProtocol)
#include "tst_baseprotocol.moc"
