#include "TestMain.h"

#include "SimHidBackend.h"
#include "transport/TransportTiming.h"
#include "transport/UHid.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QWaitCondition>

namespace {

SimIdentity identityAt(const QString& path, const QString& serial = QString())
{
    SimIdentity identity;
    identity.path = path;
    identity.serialNumber = serial;
    return identity;
}

} // namespace

// The synchronous side of the USB transport: opening, writes, reads and the
// busy retry, as upgraders and requests use them.
class TestUHid : public QObject
{
    Q_OBJECT

private:
    QWaitCondition m_condition;
    QMutex m_mutex;
    bool m_waitReply = false;

private slots:
    void openByPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("openable");
        QTest::addColumn<bool>("opens");
        QTest::newRow("attached") << "/dev/hidraw-sim0" << true << true;
        QTest::newRow("no such path") << "/dev/hidraw-none" << true << false;
        QTest::newRow("refused by the system") << "/dev/hidraw-sim0" << false << false;
    }

    void openByPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, openable);
        QFETCH(bool, opens);
        SimHidBackend backend;
        backend.plug(identityAt("/dev/hidraw-sim0"))->setOpenable(openable);

        UHid hid(&m_condition, &m_mutex, &m_waitReply);
        QSignalSpy succeeded(&hid, &Passage::emitOpenSucceed);
        QSignalSpy failed(&hid, &Passage::emitOpenFail);
        QSignalSpy disconnected(&hid, &Passage::emitDisconnect);
        hid.openDevice(path, QString());

        QCOMPARE(succeeded.count(), opens ? 1 : 0);
        QCOMPARE(failed.count(), opens ? 0 : 1);
        QCOMPARE(hid.path(), opens ? path : QString());
        QCOMPARE(hid.m_bRun.load(), opens);
        if (!opens) {
            // A loop started anyway ends at once.
            hid.listenDevice();
            QCOMPARE(disconnected.count(), 1);
            QCOMPARE(disconnected.first().first().toString(), QString());
        }
    }

    void openBySerial_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QVariant>("reportSerial"); // invalid: no separate report interface
        QTest::addColumn<QString>("openedPath");
        QTest::newRow("serial") << "A1" << QVariant() << "/dev/hidraw-a1";
        QTest::newRow("empty serial matches only an empty one") << "" << QVariant() << "/dev/hidraw-blank";
        QTest::newRow("unknown serial") << "Z9" << QVariant() << "";
        QTest::newRow("with a report interface") << "A1" << QVariant("") << "/dev/hidraw-a1";
        QTest::newRow("report interface missing") << "A1" << QVariant("Z9") << "";
    }

    void openBySerial()
    {
        QFETCH(QString, serial);
        QFETCH(QVariant, reportSerial);
        QFETCH(QString, openedPath);
        SimHidBackend backend;
        backend.plug(identityAt("/dev/hidraw-a1", "A1"));
        backend.plug(identityAt("/dev/hidraw-blank", ""));

        UHid hid(&m_condition, &m_mutex, &m_waitReply);
        QSignalSpy succeeded(&hid, &Passage::emitOpenSucceed);
        QSignalSpy failed(&hid, &Passage::emitOpenFail);
        const SimIdentity id;
        if (reportSerial.isValid())
            hid.openReportDeviceMac(id.vendorId, id.productId, serial, reportSerial.toString());
        else
            hid.openDeviceMac(id.vendorId, id.productId, serial);

        const bool opens = !openedPath.isEmpty();
        QCOMPARE(succeeded.count(), opens ? 1 : 0);
        QCOMPARE(failed.count(), opens ? 0 : 1);
        QCOMPARE(hid.path(), openedPath);
        if (reportSerial.isValid())
            QCOMPARE(hid.m_bRun.load(), opens);
    }

    void writeSendsExactlyTheReport()
    {
        SimHidBackend backend;
        auto device = backend.plug();
        UHid hid(nullptr, nullptr, nullptr);
        QVERIFY(hid.openSingleDevice(device->identity().path));

        unsigned char request[66] = {0xBA, 0xFF, 0xA4, 0x04, 0x30};
        QCOMPARE(hid.writeDevice(request, 8), 0);
        QCOMPARE(device->writes(), QList<QByteArray> {QByteArray("\xBA\xFF\xA4\x04\x30\0\0\0", 8)});
        // Longer than a report: refused, nothing sent.
        QCOMPARE(hid.writeDevice(request, 66), -1);
        QCOMPARE(device->writes().size(), 1);

        QVERIFY(hid.closeDevice());
        QCOMPARE(hid.writeDevice(request, 8), -1);
        QCOMPARE(device->openConnections(), 0);
    }

    void readsWithoutADeviceFail()
    {
        UHid hid(nullptr, nullptr, nullptr);
        unsigned char buffer[65] = {2};
        QCOMPARE(hid.readDevice(buffer, 65), 0);
        QCOMPARE(hid.readDeviceData(buffer, 65), 0);
        QCOMPARE(hid.readTimeout(buffer, 65), false);
        QCOMPARE(hid.getFeatureDevice(buffer, 65), 0);
        QCOMPARE(hid.setFeatureDevice(buffer, 65), -1);
        QCOMPARE(hid.writeDeviceData(buffer, 65), -1);
    }

    // Replies whose report id comes before the status: the id is dropped,
    // a busy status asks again.
    void readIgnoringTheReportId()
    {
        SimHidBackend backend;
        auto device = backend.plug();
        device->queueReply({SimDevice::report({0x06, 0x02}), 0, {}});
        UHid hid(nullptr, nullptr, nullptr);
        QVERIFY(hid.openSingleDevice(device->identity().path));
        unsigned char request[8] = {0xBA, 0xFF, 0xA4};
        QCOMPARE(hid.writeDevice(request, sizeof request), 0);
        unsigned char reply[65] = {0x06};
        QCOMPARE(hid.readDeviceIgnoreReportID(reply, 65), 65);
        QCOMPARE(int(reply[0]), 2);
        QCOMPARE(device->inputReportRequests(), TransportTiming::DefaultIgnoreIdRetryCount);

        device->queueReply({SimDevice::report({0x06, 0x01, 0x42}), 0, {}});
        QCOMPARE(hid.writeDevice(request, sizeof request), 0);
        reply[0] = 0x06;
        QCOMPARE(hid.readDeviceIgnoreReportID(reply, 65), 65);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(reply), 2), QByteArray("\x01\x42", 2));
    }

    void busyRetry_data()
    {
        QTest::addColumn<int>("busyPolls");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("minMs");
        const QByteArray ok = SimDevice::report({1, 0xFF, 0xA4, 4, 0x11, 0x22}, 33);
        QTest::newRow("busy three times") << 3 << ok << 33 << 1 << 4 << 6;
        QTest::newRow("always busy") << 1000 << ok << 33 << 2 << 250 << 500;
        QTest::newRow("short answer") << 0 << SimDevice::report({1}, 9) << 9 << 1 << 1 << 0;
        QTest::newRow("no answer") << 0 << QByteArray() << -1 << 0x06 << 1 << 0;
    }

    void busyRetry()
    {
        QFETCH(int, busyPolls);
        QFETCH(QByteArray, answer);
        QFETCH(int, result);
        QFETCH(int, status);
        QFETCH(int, requests);
        QFETCH(int, minMs);
        SimHidBackend backend;
        auto device = backend.plug();
        device->queueReply({answer, busyPolls, {}});
        UHid hid(nullptr, nullptr, nullptr);
        QVERIFY(hid.openSingleDevice(device->identity().path));
        unsigned char request[8] = {0xBA, 0xFF, 0xA4};
        QCOMPARE(hid.writeDevice(request, sizeof request), 0);

        unsigned char reply[65] = {0x06};
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(hid.readDevice(reply, 33), result);
        QVERIFY(clock.elapsed() >= minMs);
        QCOMPARE(int(reply[0]), status);
        QCOMPARE(device->inputReportRequests(), requests);
        if (status == 1 && result == 33)
            QCOMPARE(QByteArray(reinterpret_cast<char*>(reply), 33), answer);
    }

    void inputReadsStayInsideTheBuffer()
    {
        SimHidBackend backend;
        auto device = backend.plug();
        UHid hid(nullptr, nullptr, nullptr);
        QVERIFY(hid.openSingleDevice(device->identity().path));

        device->pushInputReport(QByteArray(65, '\x11'));
        unsigned char buffer[40];
        memset(buffer, 0xEE, sizeof buffer);
        QVERIFY(hid.readTimeout(buffer, 21));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 40), QByteArray(21, '\x11') + QByteArray(19, '\xEE'));

        device->pushInputReport(SimDevice::report({0x04, 7}));
        unsigned char report[65] = {};
        QCOMPARE(hid.readDeviceData(report, 65), 1);
        QCOMPARE(int(report[1]), 7);
        QCOMPARE(hid.readDeviceDataFast(report, 65), 0);
        QVERIFY(!hid.readTimeout(report, 65));
    }

    void featureReports()
    {
        SimHidBackend backend;
        auto device = backend.plug();
        UHid hid(nullptr, nullptr, nullptr);
        QVERIFY(hid.openSingleDevice(device->identity().path));

        unsigned char sent[10] = {7, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QCOMPARE(hid.setFeatureDevice(sent, sizeof sent), 0);
        // The answer is shorter than asked for: the rest reads as zeros, not
        // as what the buffer held.
        unsigned char read[20];
        memset(read, 0xAA, sizeof read);
        read[0] = 7;
        QCOMPARE(hid.getFeatureDevice(read, 20), 1);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(read), 20),
                 QByteArray(reinterpret_cast<char*>(sent), 10) + QByteArray(10, '\0'));

        unsigned char tooLong[250] = {7};
        QCOMPARE(hid.setFeatureDevice(tooLong, sizeof tooLong), -1);
        read[0] = 9;
        QCOMPARE(hid.getFeatureDevice(read, 20), 0);
    }
};

TAVIX_TEST_MAIN(TestUHid)
#include "tst_uhid.moc"
