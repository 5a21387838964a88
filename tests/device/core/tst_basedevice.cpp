#include "TestMain.h"

#include "AreaMoves.h"
#include "LogCapture.h"
#include "OpenedModel.h"
#include "ProbeDevice.h"
#include "RequestsAnswered.h"
#include "SimModel.h"
#include "core/DeviceFactory.h"
#include "core/DeviceInfoManager.h"
#include "protocol/CommandId.h"
#include "transport/UHid.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMetaMethod>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");

// Threads of this process, as the system counts them.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Lets queued signals of the transport arrive, so that one that should not
// come has had its chance.
void settle()
{
    QTest::qWait(100);
}

} // namespace

// The device base: identity from the catalogue, the connection life cycle and
// its signals.
class TestBaseDevice : public QObject
{
    Q_OBJECT

private slots:
    void identity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("catalogueName");

        QTest::newRow("catalogue model") << Keyboard << Keyboard << Keyboard;
        // The catalogue is asked for the whole name, suffix included.
        QTest::newRow("catalogue name with suffix") << "Vantri V3_2K"
                                                    << "Vantri V3"
                                                    << "Vantri V3_2K";
        QTest::newRow("suffix the catalogue lacks") << "Korrin K104_white_US" << Keyboard << QString();
        QTest::newRow("unknown model") << "Nobody N1"
                                       << "Nobody N1" << QString();
        QTest::newRow("empty name") << QString() << QString() << QString();
    }

    void identity()
    {
        QFETCH(QString, name);
        QFETCH(QString, deviceName);
        QFETCH(QString, catalogueName);

        const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
        const DeviceRow row = catalogueName.isEmpty() ? DeviceRow {} : catalogue.at(catalogueName);
        const QVariantMap info = BaseDevice(name, QStringLiteral("wireless")).getDeviceInfo();

        const QVariantMap expected {
            {"DeviceName", deviceName},
            {"DeviceRealName", name},
            {"ConnectType", "wireless"},
            {"Vid", row[RowField::Vid]},
            {"Pid", row[RowField::Pid]},
            {"WirelessPid", row[RowField::WirelessPid]},
            {"DeviceType", row[RowField::DeviceType]},
            {"ChipType", row[RowField::ChipType]},
            {"Iface", row[RowField::Iface]},
            {"Usage", row[RowField::Usage]},
            {"UsageReport", row[RowField::UsageReport]},
            {"WirelessIface", row[RowField::WirelessIface]},
            {"WirelessUsage", row[RowField::WirelessUsage]},
            {"WirelessUsageReport", row[RowField::WirelessUsageReport]},
            {"WirelessChipType", row[RowField::WirelessChipType]},
        };
        QCOMPARE(info, expected);
        if (!catalogueName.isEmpty())
            QCOMPARE(info.value("Pid").toInt(), int(catalogue.at(catalogueName)[RowField::Pid]));
    }

    void deviceInfoIsReplacedWhole()
    {
        BaseDevice device(Keyboard, QStringLiteral("wired"));
        device.setDeviceInfo({{"DeviceName", "Other"}, {"OldDeviceType", 5}});
        QCOMPARE(device.getDeviceInfo(), QVariantMap({{"DeviceName", "Other"}, {"OldDeviceType", 5}}));
        QCOMPARE(device.getConnectType(), QStringLiteral("wired"));
    }

    void resultMaps()
    {
        const QVariantMap record = BaseDevice::getReturnResults("1", "ok", QVariantMap {{"a", 1}});
        QCOMPARE(record, QVariantMap({{"code", "1"}, {"msg", "ok"}, {"DataMap", QVariantMap {{"a", 1}}}}));
        const QVariantMap rows = BaseDevice::getReturnResults("0", "no", QVariantList {1, 2});
        QCOMPARE(rows, QVariantMap({{"code", "0"}, {"msg", "no"}, {"DataList", QVariantList {1, 2}}}));
    }

    // The program connects to them by index through the exported symbols.
    void signalsInTheirOrder()
    {
        const QStringList expected {
            "emitOpenDevice(QString,QString)",
            "emitLinkMACAddress(QString,QString)",
            "emitOpenDeviceBySerial(int,int,QString)",
            "emitOpenReportDeviceBySerial(int,int,QString,QString)",
            "emitlistenDevice()",
            "emitOpenDeviceSucceed()",
            "emitOpenDeviceFail()",
            "emitDisconnect(QString)",
            "emitBattreyChange(QString)",
            "emitCustomChange(QVariantMap)",
            "emitCalibrationData(QVariantList)",
            "emitRTChange(QVariantMap)",
            "emitConfigChange(QVariantMap)",
            "emitDpiChange(QVariantMap)",
            "emitReturnRateChange(QVariantMap)",
            "emitResDefaultSet()",
            "emitLightChange(int)",
            "emitStatusLightSwitch(int)",
            "emitAiKeyPressed(QString)",
            "emitFailNumber(int)",
            "emitSendUpdateProgress(int)",
            "emitUpdateDfuFinished()",
            "updateError(int,QString)",
            "emitInternetChange(QVariantMap)",
            "updatePictureCompleted()",
        };
        const QMetaObject& meta = BaseDevice::staticMetaObject;
        QStringList found;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                found.append(QString::fromLatin1(meta.method(i).methodSignature()));
        QCOMPARE(found, expected);
    }

    void bluetoothBattery_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("battery");
        QTest::newRow("in range") << 57 << "57";
        QTest::newRow("above 100") << 150 << "100";
        QTest::newRow("negative") << -5 << "0";
    }

    void bluetoothBattery()
    {
        QFETCH(int, value);
        QFETCH(QString, battery);
        BaseDevice device(Keyboard, QStringLiteral("ble"));
        QStringList order;
        connect(&device, &BaseDevice::emitBattreyChange, this,
                [&](const QString& text) { order << "battery" << text; });
        connect(&device, &BaseDevice::emitCustomChange, this, [&](const QVariantMap& map) {
            QCOMPARE(map, QVariantMap({{"Electricity", battery}, {"BatStatus", 1}}));
            order << "custom";
        });
        device.bleBatteryValueChanged(value);
        QCOMPARE(order, QStringList({"battery", battery, "custom"}));
    }

    // Plugged in, made by the factory, opened, unplugged, closed.
    void lifeCycle()
    {
        SimHidBackend backend;
        SimModel keyboard(backend, Keyboard, QStringLiteral("wired"));
        std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(Keyboard, QStringLiteral("wired")));
        QVERIFY(device);
        QSignalSpy succeeded(device.get(), &BaseDevice::emitOpenDeviceSucceed);
        QSignalSpy failed(device.get(), &BaseDevice::emitOpenDeviceFail);
        QSignalSpy disconnected(device.get(), &BaseDevice::emitDisconnect);
        const int threadsBefore = threadCount();

        QVERIFY(openAndWait(*device, keyboard.path()));
        settle();
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(threadCount(), threadsBefore + 1);
        QCOMPARE(keyboard.device->openConnections(), 1);

        keyboard.device->unplug();
        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.first().first().toString(), keyboard.path());

        QVERIFY(device->closeDevice());
        // The system lists a joined thread until it has wound up.
        QTRY_COMPARE(threadCount(), threadsBefore);
        QCOMPARE(keyboard.device->openConnections(), 0);
        settle();
        QCOMPARE(disconnected.count(), 1);
        QVERIFY(device->closeDevice());
    }

    void openFailsOnce()
    {
        SimHidBackend backend;
        SimModel keyboard(backend, Keyboard, QStringLiteral("wired"));
        keyboard.device->setOpenable(false);
        BaseDevice device(Keyboard, QStringLiteral("wired"));
        QSignalSpy succeeded(&device, &BaseDevice::emitOpenDeviceSucceed);
        QSignalSpy failed(&device, &BaseDevice::emitOpenDeviceFail);
        QVERIFY(!openAndWait(device, keyboard.path()));
        settle();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(succeeded.count(), 0);
    }

    // The first connection is closed and joined; its disconnect, still on its
    // way, must not unload the second.
    void openingTwiceJoinsTheFirst()
    {
        SimHidBackend backend;
        SimModel keyboard(backend, Keyboard, QStringLiteral("wired"));
        ProbeDevice device(Keyboard);
        QSignalSpy succeeded(&device, &BaseDevice::emitOpenDeviceSucceed);
        QSignalSpy disconnected(&device, &BaseDevice::emitDisconnect);

        QVERIFY(device.openAndWait(keyboard.path()));
        const QPointer<Passage> first = device.transport();
        QVERIFY(device.openAndWait(keyboard.path()));
        QVERIFY(!first);
        settle();
        QCOMPARE(succeeded.count(), 2);
        QCOMPARE(disconnected.count(), 0);
        QCOMPARE(keyboard.device->openConnections(), 1);

        // The second connection still listens.
        keyboard.device->pushInputReport(SimDevice::report({0x0A, 1}));
        QTRY_COMPARE(device.received.size(), 1);
    }

    void openingBySerial_data()
    {
        QTest::addColumn<bool>("reportInterface");
        QTest::newRow("one interface") << false;
        QTest::newRow("separate report interface") << true;
    }

    void openingBySerial()
    {
        QFETCH(bool, reportInterface);
        SimHidBackend backend;
        SimIdentity identity = SimIdentity::forModel(Keyboard, QStringLiteral("wired"), "/dev/hidraw-sim0");
        identity.serialNumber = QStringLiteral("SN-1");
        const std::shared_ptr<SimDevice> plugged = backend.plug(identity);
        ProbeDevice device(Keyboard);
        QSignalSpy succeeded(&device, &BaseDevice::emitOpenDeviceSucceed);
        if (reportInterface)
            device.openReportDeviceBySerial(identity.vendorId, identity.productId, "SN-1", "SN-1");
        else
            device.openDeviceBySerial(identity.vendorId, identity.productId, "SN-1");
        QTRY_COMPARE(succeeded.count(), 1);
        plugged->pushInputReport(SimDevice::report({0x0A, 2}));
        QTRY_COMPARE(device.received.size(), 1);
    }

    void closingLeavesDeviceModes_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<bool>("calibration");
        QTest::addColumn<QList<unsigned short>>("sent");
        QTest::newRow("neither") << false << false << QList<unsigned short> {};
        QTest::newRow("demo") << true << false << QList<unsigned short> {CommandId::ExitDemoMode};
        QTest::newRow("calibration") << false << true << QList<unsigned short> {CommandId::ExitCalibration};
        QTest::newRow("both, demo first")
            << true << true << QList<unsigned short> {CommandId::ExitDemoMode, CommandId::ExitCalibration};
    }

    void closingLeavesDeviceModes()
    {
        QFETCH(bool, demo);
        QFETCH(bool, calibration);
        QFETCH(QList<unsigned short>, sent);
        SimHidBackend backend;
        SimModel keyboard(backend, Keyboard, QStringLiteral("wired"));
        ProbeDevice device(Keyboard);
        QVERIFY(device.openAndWait(keyboard.path()));
        QList<QByteArray> requests;
        for (unsigned short id : sent) {
            const std::vector<unsigned char>& bytes = device.protocol()->commandTable().at(id);
            requests.append(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
        }
        device.setModes(demo, calibration);
        QVERIFY(device.closeDevice());
        const QList<SimFirmware::Received> received = keyboard.firmware.received();
        QCOMPARE(received.size(), requests.size());
        for (int i = 0; i < requests.size(); ++i)
            QVERIFY(received[i].bytes.startsWith(requests[i]));
    }

    // A device no worker serves refuses what is asked of it rather than run
    // it on its own thread (the window's): the asker hears a failure of the
    // answer's type, the log says why, and nothing reaches the device.
    void withoutRunnerAsksAreRefused()
    {
        OpenedModel keyboard(Keyboard, QStringLiteral("wired"));
        QVERIFY(keyboard.open());
        keyboard.device.setRequestRunner(nullptr);
        LogCapture log;
        QObject asker;
        bool read = false;
        QVariantMap version {{"code", "1"}};
        std::optional<bool> switched;
        std::optional<int> rate;
        keyboard.device.askRequest(
            &asker,
            [&read](BaseDevice& device) {
                read = true;
                return device.getFWVersion();
            },
            [&version](const QVariantMap& answer) { version = answer; }, RequestEffect::readDevice());
        keyboard.device.askWrite(
            &asker, [](BaseDevice& device) { return device.setCurConfig(1); },
            [&switched](bool answer) { switched = answer; }, RequestEffect::switchConfiguration());
        keyboard.device.askRequest(
            &asker, [](BaseDevice& device) { return device.getKeyScanRate(); }, [&rate](int answer) { rate = answer; },
            RequestEffect::readConfiguration());
        keyboard.device.runRequest([&read] { read = true; }, RequestEffect::close());

        QTRY_VERIFY(switched.has_value() && rate.has_value() && version.value("code") != "1");
        QCOMPARE(version.value("code").toString(), QStringLiteral("0"));
        QCOMPARE(*switched, false);
        QCOMPARE(*rate, -1);
        settle();
        QVERIFY(!read);
        QVERIFY(keyboard.firmware().received().isEmpty());
        QCOMPARE(log.texts(QtCriticalMsg).filter("has no request runner").size(), 4);
    }

    // A read of a configuration's values that the device object moved under
    // (its answer waiting to be taken) is read again where the object is:
    // the asker hears once, the new place's values. A read of the device
    // itself is answered as read.
    void aConfigurationReadTheDeviceMovedUnderIsReadAgain_data() { AreaMoves::addRows(); }
    void aConfigurationReadTheDeviceMovedUnderIsReadAgain()
    {
        QFETCH(int, move);
        AreaMoves mouse;
        QVERIFY(mouse.open());
        QObject asker;
        QList<QVariantList> levels;
        QList<QVariantList> deviceReads;
        const auto readLevels = [](BaseDevice& device) { return device.getDPIListInfo(); };
        mouse.device().askRequest(
            &asker, readLevels, [&levels](const QVariantMap& answer) { levels.append(AreaMoves::levelsOf(answer)); },
            RequestEffect::readConfiguration());
        mouse.device().askRequest(
            &asker, readLevels,
            [&deviceReads](const QVariantMap& answer) { deviceReads.append(AreaMoves::levelsOf(answer)); },
            RequestEffect::readDevice());
        // Both reads ran and their answers wait for this thread, which runs
        // no events meanwhile.
        std::atomic<bool> served {false};
        mouse.device().runRequest([&served] { served = true; }, RequestEffect::readDevice());
        const QDeadlineTimer deadline(5000);
        while (!served && !deadline.hasExpired())
            QThread::msleep(1);
        QVERIFY(served);

        mouse.apply(move);
        QTRY_COMPARE(levels.size(), 1);
        QCOMPARE(levels.first(), AreaMoves::levelsAfter(move));
        QCOMPARE(deviceReads, QList<QVariantList> {AreaMoves::levelsBefore()});
        QVERIFY(requestsAnswered(mouse.device()));
        QCOMPARE(levels.size(), 1);
    }

    // Bluetooth LE devices the system lists as HID interfaces open through the
    // HID transport, framed for Bluetooth LE.
    void bluetoothWithHidPath()
    {
        const QString model = QStringLiteral("Quenta Q98");
        SimHidBackend backend;
        SimModel keyboard(backend, model, QStringLiteral("ble"));
        ProbeDevice device(model, QStringLiteral("ble"));
        QVERIFY(device.openAndWait(keyboard.path()));
        QVERIFY(qobject_cast<UHid*>(device.transport()));
        QCOMPARE(device.protocol()->framing().reportId, keyboard.firmware.framing().reportId);
        QCOMPARE(device.protocol()->framing().replyLength, keyboard.firmware.framing().replyLength);

        unsigned char buffer[65] = {4, 0x2C};
        keyboard.firmware.writeMemory(0x2C, QByteArray("\x01\x02\x03\x04", 4));
        QVERIFY(device.protocol()->getDeviceMemory(buffer, 5));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer + 4), 4), QByteArray("\x01\x02\x03\x04", 4));
        QCOMPARE(quint8(keyboard.device->writes().last().at(0)), keyboard.firmware.framing().reportId);

        keyboard.device->pushInputReport(SimDevice::report({0x0A, 3}));
        QTRY_COMPARE(device.received.size(), 1);
    }

    // A write may announce a count other than the bytes it carries; an empty
    // write needs its count given.
    void memoryWriteCounts_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("count"); // -1: the data's own
        QTest::addColumn<QString>("request");
        QTest::newRow("count 0, no data") << QByteArray() << 0 << "write 0 at 0x1001a000";
        QTest::newRow("count above the data") << QByteArray("\x01\x02", 2) << 8 << "write 8 at 0x1001a000: 01 02";
        QTest::newRow("the data's count") << QByteArray("\x01\x02", 2) << -1 << "write 2 at 0x1001a000: 01 02";
        QTest::newRow("empty, no count") << QByteArray() << -1 << QString();
        QTest::newRow("count 256") << QByteArray("\x01", 1) << 256 << QString();
        QTest::newRow("more than a report") << QByteArray(61, '\x01') << 61 << QString();
    }

    void memoryWriteCounts()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, count);
        QFETCH(QString, request);
        OpenedModel keyboard(Keyboard, QStringLiteral("wired"));
        QVERIFY(keyboard.open());
        QCOMPARE(keyboard.device.writeMemoryLocked(0x1001A000, data, count), !request.isEmpty());
        QCOMPARE(keyboard.firmware().memoryRequests(), request.isEmpty() ? QStringList() : QStringList {request});
    }

    // Decoders read whole reports; what the device did not send reads as zeros.
    void shortReportsArrivePadded()
    {
        SimHidBackend backend;
        SimModel keyboard(backend, Keyboard, QStringLiteral("wired"));
        ProbeDevice device(Keyboard);
        QVERIFY(device.openAndWait(keyboard.path()));
        keyboard.device->pushInputReport(QByteArray(20, '\x07'));
        keyboard.device->pushInputReport(SimDevice::report({0xBB, 1}));
        QTRY_COMPARE(device.received.size(), 2);
        QCOMPARE(device.received.first(), QByteArray(20, '\x07') + QByteArray(45, '\0'));
        QCOMPARE(device.receivedLengths, QList<int>({20, 65}));
    }
};

TAVIX_TEST_MAIN(TestBaseDevice)
#include "tst_basedevice.moc"
