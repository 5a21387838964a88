#include "TestMain.h"

#include "OpenedModel.h"
#include "SimBootTarget.h"
#include "SimWchMouse.h"
#include "platform/HidBackend.h"
#include "platform/SerialPortList.h"
#include "protocol/CommandId.h"

namespace {

constexpr quint16 LoaderPid = 0xFE07;
constexpr quint16 SerialLoaderPid = 0xFE0C;

// A loader protocol small enough for these tests: 0x81 erases the flash,
// 0x80 writes its bytes at offset 0, 0x82 answers whether the flash holds
// them, 0x83 marks the image valid and restarts the chip.
SimReply tinyLoader(const QByteArray& request, SimBootTarget& target)
{
    const QByteArray data = request.mid(1, 4);
    switch (quint8(request.at(0))) {
    case 0x80:
        return SimReply {SimDevice::status(target.flash().write(0, data) ? 1 : 3), 0, {}};
    case 0x81:
        target.flash().erase();
        return SimReply {SimDevice::status(1), 0, {}};
    case 0x82:
        return SimReply {SimDevice::status(target.flash().holds(0, data) ? 1 : 3), 0, {}};
    case 0x83:
        target.flash().setValid(true);
        target.restart();
        return SimReply {};
    }
    return SimReply {SimDevice::status(3), 0, {}};
}

QByteArray request(int command, const QByteArray& data = "IMG1")
{
    return char(command) + data;
}

// Writes one report to the interface at path; what the write returned.
int writeTo(HidConnection& connection, const QByteArray& report)
{
    return connection.write(reinterpret_cast<const unsigned char*>(report.constData()), size_t(report.size()));
}

int statusAfter(HidConnection& connection, const QByteArray& report)
{
    if (writeTo(connection, report) < 0)
        return -1;
    unsigned char reply[65] = {};
    return connection.getInputReport(reply, sizeof reply) < 0 ? -1 : reply[0];
}

bool listed(quint16 productId)
{
    return !HidBackend::instance()->enumerate(ModelData::VendorId, productId).isEmpty();
}

// A WCH mouse plugged in with a HID loader behind it, and a device object to
// open on it.
struct Bench
{
    Bench()
    {
        loader.productId = LoaderPid;
        loader.path = QStringLiteral("/dev/hidraw-sim-loader");
        target.useHidLoader(loader, tinyLoader);
    }
    bool open() { return device.openAndWait(mouse.path()); }
    quint16 runningPid() const { return mouse.device->identity().productId; }
    std::unique_ptr<HidConnection> openLoader() const { return HidBackend::instance()->openPath(loader.path); }

    SimHidBackend backend;
    SimWchMouse mouse {backend, QStringLiteral("Zendra W1"), QStringLiteral("wired")};
    SimBootTarget target {backend, mouse, 64};
    SimIdentity loader;
    ProbeDevice device {QStringLiteral("Zendra W1"), QStringLiteral("wired")};
};

} // namespace

// The simulated chips that take firmware through a boot loader: the device
// leaves for its loader when told, the loader writes the flash, and a reset
// brings the device back; faults on demand.
class TestBootTarget : public QObject
{
    Q_OBJECT

private slots:
    void hidLoaderRoundTrip()
    {
        Bench bench;
        QVERIFY(bench.open());
        QVERIFY(bench.device.protocol()->entryBootLoad());
        QVERIFY(!listed(bench.runningPid()));
        QVERIFY(listed(LoaderPid));
        QCOMPARE(bench.mouse.firmware.commands().last(), CommandId::DeviceBootLoad);

        const auto connection = bench.openLoader();
        QVERIFY(connection);
        SimFlash& flash = bench.target.flash();
        QCOMPARE(statusAfter(*connection, request(0x81)), 1);
        QVERIFY(flash.isErased());
        QCOMPARE(statusAfter(*connection, request(0x80)), 1);
        QCOMPARE(statusAfter(*connection, request(0x82)), 1);
        QCOMPARE(flash.image(), QByteArray("IMG1"));
        QVERIFY(!flash.isValid());
        flash.setWrongChecksum(true);
        QCOMPARE(statusAfter(*connection, request(0x82)), 3);
        flash.setWrongChecksum(false);

        writeTo(*connection, request(0x83));
        QVERIFY(!listed(LoaderPid));
        QVERIFY(listed(bench.runningPid()));
        QVERIFY(flash.isValid());
        QVERIFY(bench.open());
    }

    // A chip whose flash holds no valid image comes back as its loader.
    void invalidImageStaysInLoader()
    {
        Bench bench;
        QVERIFY(bench.open());
        QVERIFY(bench.device.protocol()->inFirmwareUpgrade(0));
        bench.target.flash().erase();
        bench.target.restart();
        QVERIFY(bench.target.inLoader());
        QVERIFY(listed(LoaderPid));
        QVERIFY(!listed(bench.runningPid()));
    }

    void loaderFaults()
    {
        Bench bench;
        QVERIFY(bench.open());
        bench.target.refuseEntry();
        QVERIFY(!bench.device.protocol()->entryBootLoad());
        QVERIFY(!bench.target.inLoader());

        bench.target.unplugLoaderAfter(3);
        QVERIFY(bench.device.protocol()->entryBootLoad());
        const auto connection = bench.openLoader();
        QVERIFY(connection);
        for (int i = 0; i < 3; ++i)
            QVERIFY(writeTo(*connection, request(0x80)) > 0);
        QCOMPARE(writeTo(*connection, request(0x80)), -1);
        QVERIFY(!listed(LoaderPid));
    }

    void silentLoader()
    {
        Bench bench;
        bench.target.silenceLoader();
        QVERIFY(bench.open());
        QVERIFY(bench.device.protocol()->entryBootLoad());
        const auto connection = bench.openLoader();
        QCOMPARE(statusAfter(*connection, request(0x80)), -1);
        QCOMPARE(bench.target.hidLoader()->writes().size(), 1);
        QVERIFY(bench.target.flash().image() != QByteArray("IMG1"));
    }

    // The serial loader's port is listed only while the loader runs.
    void serialLoaderIsListedMeanwhile()
    {
        SimHidBackend backend;
        SimSerialPorts ports;
        SimWchMouse mouse(backend, "Zendra W1", "wired");
        SimBootTarget target(backend, mouse);
        target.useSerialLoader(ports, 0x1A86, SerialLoaderPid, [](const QByteArray& line, SimBootTarget& chip) {
            if (line.startsWith("reset"))
                chip.restart();
            return QList<SimBootloader::Chunk> {{"ok\n", 0}};
        });
        ProbeDevice device("Zendra W1", "wired");
        QVERIFY(device.openAndWait(mouse.path()));
        QVERIFY(SerialPortList::available().isEmpty());

        QVERIFY(device.protocol()->entryBootLoad());
        const QList<SerialPortEntry> available = SerialPortList::available();
        QCOMPARE(available.size(), 1);
        QCOMPARE(available.first().productId, SerialLoaderPid);
        QCOMPARE(available.first().portName, target.loaderPort());

        QFile port(target.loaderPort());
        QVERIFY(port.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        port.write("reset\n");
        QTRY_VERIFY(!target.inLoader());
        QVERIFY(SerialPortList::available().isEmpty());
        QVERIFY(listed(mouse.device->identity().productId));
    }

    // A feature report is answered by the firmware; without a handler it
    // reads back as sent.
    void featureReports()
    {
        SimHidBackend backend;
        const auto device = backend.plug();
        const auto connection = HidBackend::instance()->openPath(device->identity().path);
        const QByteArray sent = SimDevice::report({0x09, 0x01, 0x02}, 64);
        unsigned char buffer[64] = {0x09};
        QVERIFY(connection->sendFeatureReport(reinterpret_cast<const unsigned char*>(sent.constData()), 64) == 64);
        QCOMPARE(connection->getFeatureReport(buffer, sizeof buffer), 64);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 64), sent);

        device->setFeatureHandler([](const QByteArray& report) { return SimDevice::report({report.at(0), 0x7E}, 64); });
        QVERIFY(connection->sendFeatureReport(reinterpret_cast<const unsigned char*>(sent.constData()), 64) == 64);
        QCOMPARE(connection->getFeatureReport(buffer, sizeof buffer), 64);
        QCOMPARE(int(buffer[1]), 0x7E);
        device->setFeatureHandler([](const QByteArray&) { return QByteArray(); });
        connection->sendFeatureReport(reinterpret_cast<const unsigned char*>(sent.constData()), 64);
        QCOMPARE(connection->getFeatureReport(buffer, sizeof buffer), -1);
    }
};

TAVIX_TEST_MAIN(TestBootTarget)
#include "tst_boottarget.moc"
