#include "TestMain.h"

#include "SimHidBackend.h"
#include "transport/UHid.h"

// What one request/reply round trip through the transport costs when the
// device itself answers at once.
class TestTransportBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        SimHidBackend backend;
        auto device = backend.plug();
        const QByteArray answer = SimDevice::report({1, 0xFF, 0xA4, 4, 1, 2, 3, 4}, 33);
        device->setHandler([&](const QByteArray&) { return SimReply {answer, 0, {}}; });
        UHid hid(nullptr, nullptr, nullptr);
        QVERIFY(hid.openSingleDevice(device->identity().path));

        unsigned char request[8] = {0xBA, 0xFF, 0xA4, 4, 0x30};
        unsigned char reply[65] = {};
        QBENCHMARK
        {
            hid.writeDevice(request, sizeof request);
            reply[0] = 0xBA;
            hid.readDevice(reply, 33);
        }
        QCOMPARE(int(reply[0]), 1);
        device->clearWrites();
    }
};

TAVIX_TEST_MAIN(TestTransportBenchmark)
#include "tst_transportbenchmark.moc"
