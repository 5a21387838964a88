#include "TestMain.h"

#include "SimHidBackend.h"
#include "transport/UHid.h"

#include <atomic>
#include <thread>
#include <vector>

// hidapi keeps process-wide state: transports made, used and destroyed on
// several threads at once must not trip over each other. Meant to run under
// ThreadSanitizer as well.
class TestTransportThreads : public QObject
{
    Q_OBJECT

private slots:
    void enumerateAndDestroyOnFourThreads_data()
    {
        QTest::addColumn<bool>("simulated");
        QTest::newRow("hidapi") << false;
        QTest::newRow("simulated devices") << true;
    }

    void enumerateAndDestroyOnFourThreads()
    {
        QFETCH(bool, simulated);
        std::unique_ptr<SimHidBackend> backend;
        QString path = QStringLiteral("/dev/hidraw-none");
        if (simulated) {
            backend = std::make_unique<SimHidBackend>();
            auto device = backend->plug();
            device->setHandler([](const QByteArray&) { return SimReply {SimDevice::status(1), 0, {}}; });
            path = device->identity().path;
        }

        std::atomic<int> opened {0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                for (int round = 0; round < 25; ++round) {
                    HidBackend::instance()->enumerate();
                    auto hid = std::make_unique<UHid>(nullptr, nullptr, nullptr);
                    if (hid->openSingleDevice(path)) {
                        ++opened;
                        unsigned char report[65] = {0xBA, 0xFF, 0xA3};
                        hid->writeDevice(report, 8);
                        hid->readDevice(report, 33);
                    }
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(opened.load(), simulated ? 100 : 0);
    }
};

TAVIX_TEST_MAIN(TestTransportThreads)
#include "tst_transportthreads.moc"
