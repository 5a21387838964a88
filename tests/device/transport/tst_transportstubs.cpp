#include "ChildProcess.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "platform/HidBackend.h"
#include "transport/DeviceForBle.h"
#include "transport/MacRealtekCFU.h"

#include <QLibrary>

namespace {

// Just enough of a HID backend for the vendor-usage helpers: a fixed list of
// interfaces, opens counted per path, writes recorded.
class ListedHidBackend : public HidBackend
{
public:
    QList<HidDeviceInfo> interfaces;
    QStringList opened;
    QList<QByteArray> written;
    bool refuseOpen = false;

    QList<HidDeviceInfo> enumerate(quint16, quint16) override { return interfaces; }

    std::unique_ptr<HidConnection> openPath(const QString& path) override
    {
        if (refuseOpen)
            return nullptr;
        opened << path;
        return std::make_unique<Connection>(written);
    }

    void add(const QString& path, quint16 usagePage, quint16 usage)
    {
        HidDeviceInfo info;
        info.path = path;
        info.usagePage = usagePage;
        info.usage = usage;
        interfaces << info;
    }

private:
    class Connection : public HidConnection
    {
    public:
        explicit Connection(QList<QByteArray>& written)
            : m_written(written)
        {
        }
        int write(const unsigned char* data, size_t length) override
        {
            m_written << QByteArray(reinterpret_cast<const char*>(data), int(length));
            return int(length);
        }
        int readTimeout(unsigned char*, size_t, int) override { return 0; }
        int getInputReport(unsigned char*, size_t) override { return -1; }
        int sendFeatureReport(const unsigned char*, size_t) override { return -1; }
        int getFeatureReport(unsigned char*, size_t) override { return -1; }

    private:
        QList<QByteArray>& m_written;
    };
};

// Child role "check <none|present|refused>": runs the helpers' check entry
// point against a backend with that interface.
int childMain(int argc, char** argv)
{
    ListedHidBackend backend;
    const QByteArray setup = argv[3];
    if (setup != "none")
        backend.add("/dev/hidraw7", RealtekCfuHid::UsagePage, RealtekCfuHid::Usage);
    backend.refuseOpen = setup == "refused";
    HidBackend::install(&backend);
    const int result = RealtekCfuHid::runCheck();
    const QByteArray written = backend.written.isEmpty() ? "nothing" : backend.written.first().toHex();
    std::printf("result=%d written=%s\n", result, written.constData());
    HidBackend::install(nullptr);
    return result;
}

} // namespace

class TestTransportStubs : public QObject
{
    Q_OBJECT

private:
    ListedHidBackend backend;

private slots:
    void init()
    {
        backend = ListedHidBackend();
        HidBackend::install(&backend);
    }

    void cleanup() { HidBackend::install(nullptr); }

    void bleStubHasNoFirmwareVersion() { QVERIFY(DeviceForBle().getFWVersion().isEmpty()); }

    void findsOnlyTheVendorUsage()
    {
        backend.add("/dev/hidraw0", RealtekCfuHid::UsagePage, 0x0001);
        backend.add("/dev/hidraw1", 0xFF00, RealtekCfuHid::Usage);
        QVERIFY(!RealtekCfuHid::getDevice());

        backend.add("/dev/hidraw2", RealtekCfuHid::UsagePage, RealtekCfuHid::Usage);
        backend.add("/dev/hidraw3", RealtekCfuHid::UsagePage, RealtekCfuHid::Usage);
        std::unique_ptr<RealtekCfuHid::Device> device = RealtekCfuHid::getDevice();
        QVERIFY(device);
        QCOMPARE(device->info.path, QStringLiteral("/dev/hidraw2"));
        QVERIFY2(backend.opened.isEmpty(), "finding a device does not open it");
    }

    void sendsOutputReportWithIdZero()
    {
        backend.add("/dev/hidraw2", RealtekCfuHid::UsagePage, RealtekCfuHid::Usage);
        std::unique_ptr<RealtekCfuHid::Device> device = RealtekCfuHid::getDevice();
        QVERIFY(!RealtekCfuHid::sendDataToDevice(device.get(), nullptr, 0)); // not open yet
        QVERIFY(RealtekCfuHid::openDevice(device.get()));
        QCOMPARE(backend.opened, QStringList {"/dev/hidraw2"});

        const unsigned char payload[] = {0x0A, 0x0B};
        QVERIFY(RealtekCfuHid::sendDataToDevice(device.get(), payload, sizeof payload));
        QCOMPARE(backend.written, QList<QByteArray> {QByteArray::fromHex("000a0b")});
        RealtekCfuHid::closeDevice(std::move(device));
    }

    void nullDeviceIsRefused()
    {
        const unsigned char payload[] = {1};
        QVERIFY(!RealtekCfuHid::sendDataToDevice(nullptr, payload, 1));
        QVERIFY(!RealtekCfuHid::openDevice(nullptr));
        RealtekCfuHid::closeDevice(nullptr);
    }

    void checkEntryPoint_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("line");
        QTest::newRow("no interface") << "none"
                                      << "Device not found\nresult=0 written=nothing";
        QTest::newRow("open refused") << "refused"
                                      << "Failed to open device\nresult=0 written=nothing";
        QTest::newRow("present") << "present"
                                 << "result=0 written=00";
    }

    void checkEntryPoint()
    {
        QFETCH(QString, setup);
        QFETCH(QString, line);
        ChildProcess child;
        child.start("check", {setup});
        QCOMPARE(child.waitForExit(), 0);
        QCOMPARE(child.output().trimmed(), line);
    }

    void libraryExportsNoMain()
    {
        QLibrary library(TestPaths::bin(QStringLiteral("lib/libTavixDevice.so")));
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QVERIFY(!library.resolve("main"));
    }
};

TAVIX_TEST_MAIN_WITH_CHILD(TestTransportStubs, childMain)
#include "tst_transportstubs.moc"
