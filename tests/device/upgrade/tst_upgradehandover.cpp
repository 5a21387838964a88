#include "TestMain.h"

#include "OpenedModel.h"
#include "SecondBoundary.h"
#include "SimBootTarget.h"
#include "SimWchMouse.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "mouse/wch/MouseForWCH.h"
#include "protocol/CommandId.h"
#include "transport/ThreadHandOff.h"
#include "upgrade/FirmwareUpgrade.h"
#include "upgrade/UpgradeTiming.h"
#include "upgrade/UpgraderFactory.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

const QString Started = QStringLiteral("Successfully entered firmware upgrade mode.");
const QString NotSupported = QStringLiteral("Firmware upgrade is not supported for this device.");
const QString InProgress = QStringLiteral("Firmware upgrade in progress.");

QVariantMap answer(int code, const QString& message)
{
    return {{"code", code}, {"msg", message}};
}

// An upgrader whose behaviour the test gives: by default it initialises,
// asks for the boot loader and runs until it is stopped, reporting nothing.
class StubUpgrade : public FirmwareUpgrade
{
public:
    StubUpgrade(const QVariantMap& info, const QString& connectType, UpgraderClass type)
        : FirmwareUpgrade(info, connectType)
        , type(type)
    {
    }

    bool fileTransfer() override { return true; }
    bool initFirmwareUpgrade() override { return ++inits, initResult; }
    bool judgmentWCHUpdateType() override { return bootLoader; }
    bool updateFirmware(unsigned short vid, unsigned short pid) override { return drive({vid, pid}); }
    bool updateFirmware(unsigned short vid, unsigned short pid, unsigned short secondPid) override
    {
        return drive({vid, pid, secondPid});
    }
    void Test() override
    {
        ++tests;
        testedAt.start();
    }
    void setUpdateMethod(bool method) override { hidMethod = method; }
    void setUpdateDeviceIsHeadPhone(bool headset) override { headsetTarget = headset; }
    void run() override
    {
        if (script)
            script(*this);
        else
            while (running)
                msleep(1);
    }

    QVariantMap info() const { return deviceInfo; }
    int productId() const { return pid; }
    int vendorId() const { return vid; }
    int interfaceNumber() const { return iface; }

    const UpgraderClass type;
    bool initResult = true;
    bool bootLoader = false;
    int inits = 0;
    int tests = 0;
    QElapsedTimer testedAt;
    bool hidMethod = false;
    bool headsetTarget = false;
    QList<int> driven;
    // What run() does; what updateFirmware does.
    std::function<void(StubUpgrade&)> script;
    std::function<void(StubUpgrade&)> synchronous;

private:
    bool drive(QList<int> ids)
    {
        driven = ids;
        if (synchronous)
            synchronous(*this);
        return true;
    }
};

constexpr UpgraderClass AllClasses[] = {
    UpgraderClass::Realtek, UpgraderClass::Nordic,   UpgraderClass::Telink,  UpgraderClass::NearLink,
    UpgraderClass::NordicL15, UpgraderClass::WCH585, UpgraderClass::Nordic52, UpgraderClass::Bolutek,
    UpgraderClass::WCH,     UpgraderClass::Cmedia,   UpgraderClass::Screen,
};

// Stub creators in place of every upgrader class while it lives; prepare
// shapes each stub as it is made.
struct StubFactory
{
    StubFactory()
    {
        for (UpgraderClass type : AllClasses) {
            UpgraderFactory::setForTest(type, [this, type](const QVariantMap& info, const QString& connectType) {
                auto* stub = new StubUpgrade(info, connectType, type);
                if (prepare)
                    prepare(*stub);
                made.append(stub);
                return stub;
            });
        }
    }
    ~StubFactory()
    {
        for (UpgraderClass type : AllClasses)
            UpgraderFactory::setForTest(type, nullptr);
    }
    StubUpgrade* last() const { return made.isEmpty() ? nullptr : made.last().data(); }

    std::function<void(StubUpgrade&)> prepare;
    QList<QPointer<StubUpgrade>> made;
};

// A device that counts the screen-mode calls the dispatch makes and tells
// whether it holds an upgrader.
class UpgradingDevice : public BaseDevice
{
public:
    explicit UpgradingDevice(const QString& model = QStringLiteral("Caldo Hub H1"),
                             const QString& connectType = QStringLiteral("wired"))
        : BaseDevice(model, connectType)
    {
    }

    bool holding() const { return m_upgradeWorker; }
    bool inScreenUpdateMode() override { return ++screenModes > 0; }
    bool endScreenUpdate() override { return ++screenUpdatesEnded > 0; }

    int screenModes = 0;
    int screenUpdatesEnded = 0;
};

// A package folder with these files ("app/" alone makes an empty folder).
struct Package
{
    explicit Package(const QStringList& entries = {})
    {
        for (const QString& entry : entries)
            add(entry);
    }
    void add(const QString& entry)
    {
        const QString path = dir.filePath(entry);
        if (entry.endsWith('/')) {
            QDir().mkpath(path);
            return;
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("image");
    }
    QString path(const QString& entry = QString()) const { return entry.isEmpty() ? dir.path() : dir.filePath(entry); }

    QTemporaryDir dir;
};

// One of the dispatch's entries on a device, with a package folder.
using DispatchEntry = std::function<QVariantMap(BaseDevice&, const QString&)>;
// One of the dispatch's pauses.
using BootPause = int UpgradeTiming::*;

void shortenWaits()
{
    UpgradeTiming timing;
    timing.ch585BootPauseMs = timing.lightBootPauseMs = timing.nordicL15TestPauseMs = 10;
    UpgradeTiming::setForTest(timing);
}

} // namespace

Q_DECLARE_METATYPE(DispatchEntry)
Q_DECLARE_METATYPE(BootPause)

// The device's side of a firmware upgrade: the package's images found by
// the family's rule, the upgrader of the chip made, wired and started, its
// reports passed on, and the upgrader released once its thread has ended.
class TestUpgradeHandover : public QObject
{
    Q_OBJECT

private slots:
    void init() { shortenWaits(); }
    void cleanup() { UpgradeTiming::setForTest({}); }

    void workerBase_data()
    {
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("pid");
        const QVariantMap ids {{"Vid", 0x7D1A}, {"Pid", 0x5001}, {"WirelessPid", 0x6001}, {"Iface", 2}};
        QTest::newRow("wired") << ids << "wired" << 0x5001;
        QTest::newRow("wireless") << ids << "wireless" << 0x6001;
        QTest::newRow("other letter case") << ids << "Wireless" << 0x5001;
        QVariantMap noWireless = ids;
        noWireless.remove("WirelessPid");
        QTest::newRow("wireless without its pid") << noWireless << "wireless" << 0;
    }

    void workerBase()
    {
        QFETCH(QVariantMap, info);
        QFETCH(QString, connectType);
        QFETCH(int, pid);
        FirmwareUpgrade* base = new StubUpgrade(info, connectType, UpgraderClass::Telink);
        const std::unique_ptr<FirmwareUpgrade> owner(base);
        auto* stub = static_cast<StubUpgrade*>(base);
        QCOMPARE(stub->productId(), pid);
        QCOMPARE(stub->vendorId(), 0x7D1A);
        QCOMPARE(stub->interfaceNumber(), 2);
        QCOMPARE(base->imageCount, 1);
        QVERIFY(base->running);
        QVERIFY(base->FirmwareUpgrade::initFirmwareUpgrade() && base->FirmwareUpgrade::judgmentWCHUpdateType());
        QVERIFY(!base->FirmwareUpgrade::updateFirmware(1, 2) && !base->FirmwareUpgrade::updateFirmware(1, 2, 3));

        QElapsedTimer clock;
        clock.start();
        base->delayMicroseconds(0);
        QVERIFY(clock.nsecsElapsed() < 1000000);
        clock.restart();
        base->delayMicroseconds(5000);
        QVERIFY(clock.nsecsElapsed() >= 5000000);
    }

    void folderRules_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("binPath");
        QTest::newRow("one image") << QStringList {"fw.bin"} << 2 << Started << "";
        QTest::newRow("a hidden file beside it") << QStringList {"fw.bin", ".fw.bin"} << 2 << Started << "";
        QTest::newRow("images in app") << QStringList {"a.bin", "b.bin", "app/one.bin"} << 2 << Started << "app";
        QTest::newRow("App is not app") << QStringList {"App/one.bin"} << 2 << "Invalid file in the directory."
                                        << "";
        QTest::newRow("empty app") << QStringList {"app/"} << 2 << "There are multiple files in the directory."
                                   << "";
        QTest::newRow("no suffix") << QStringList {"fw"} << 2 << "Invalid file." << "";
        QTest::newRow("HEX for CH585") << QStringList {"fw.hex"} << 15 << Started << "";
        QTest::newRow("nRF52 pair needs app") << QStringList {"fw.bin", "fw.dat"} << 9
                                              << "Invalid file in the directory." << "";
        // Found, then refused for want of an open device.
        QTest::newRow("nRF52 pair in app") << QStringList {"app/fw.bin", "app/fw.dat"} << 9
                                           << "The device is not open." << "";
        QTest::newRow("nRF54L15 pair") << QStringList {"transparent/fw.bin"} << 11
                                       << "There are multiple files in the directory." << "";
        QTest::newRow("unsupported chip") << QStringList {"fw.bin"} << 13 << NotSupported << "";
        QTest::newRow("negative chip") << QStringList {"fw.bin"} << -5 << NotSupported << "";
        QTest::newRow("Realtek without parts") << QStringList {"fw.bin"} << 0 << "Invalid file in the directory."
                                               << "";
    }

    void folderRules()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, chipType);
        QFETCH(QString, message);
        QFETCH(QString, binPath);
        StubFactory stubs;
        UpgradingDevice device;
        const Package package(entries);
        const QVariantMap result = device.firmwareUpgrade(package.path(), chipType, {});
        QCOMPARE(result, answer(message == Started ? 1 : 0, message));
        QCOMPARE(device.holding(), message == Started);
        if (message != Started)
            return;
        QCOMPARE(stubs.last()->imagePaths.value("binPath"), package.path(binPath));
        QCOMPARE(stubs.last()->imagePaths.value("configPath"), QCoreApplication::applicationDirPath());
        QCOMPARE(stubs.last()->imageCount, 2);
    }

    void missingFolder()
    {
        StubFactory stubs;
        UpgradingDevice device;
        const QVariantMap missing = answer(0, "File directory does not exist.");
        for (int chipType : {2, 13})
            QCOMPARE(device.firmwareUpgrade("/no/such/folder", chipType, {}), missing);
        QCOMPARE(device.firmwareUpgradeForCmedia("/no/such/folder", {}), missing);
        const QVariantMap noImages = answer(0, "Invalid file in the directory.");
        QCOMPARE(device.firmwareUpgradeForTransparent("/no/such/folder", {}), noImages);
        QCOMPARE(device.firmwareUpgradeForScreen("/no/such/folder", {}), noImages);
        QVERIFY(stubs.made.isEmpty());
    }

    // Links are not images: neither a file nor a sub-folder that points
    // elsewhere is taken, whatever it is named.
    void linksAreNotImages()
    {
        StubFactory stubs;
        UpgradingDevice device;
        const Package outside({"secret.bin", "app/one.bin"});
        Package package({"fw.bin"});
        QVERIFY(QFile::link(outside.path("secret.bin"), package.path("a.bin")));
        QCOMPARE(device.firmwareUpgrade(package.path(), 2, {}), answer(1, Started));
        QCOMPARE(stubs.last()->imagePaths.value("binPath"), package.path());
        device.updateDfuError(1, "stopped");

        Package linkedApp({"a.bin", "b.bin"});
        QVERIFY(QFile::link(outside.path("app"), linkedApp.path("app")));
        QCOMPARE(device.firmwareUpgrade(linkedApp.path(), 2, {}), answer(0, "Invalid file in the directory."));
    }

    // Started where the device's requests run (the window asks there), the
    // upgrader still lives on the device's thread: its reports and its
    // release are handled there.
    void startedOnAnotherThread()
    {
        StubFactory stubs;
        UpgradingDevice device;
        const Package package({"fw.bin"});
        QVariantMap result;
        std::unique_ptr<QThread> worker(
            QThread::create([&device, &package, &result] { result = device.firmwareUpgrade(package.path(), 2, {}); }));
        announceEnds(worker.get());
        worker->start();
        QVERIFY(worker->wait(5000));
        announceJoined(worker.get());
        QCOMPARE(result, answer(1, Started));
        QVERIFY(stubs.last());
        QCOMPARE(stubs.last()->thread(), device.thread());
        QTRY_VERIFY(stubs.last()->isRunning());
        device.updateDfuError(1, "stopped");
        QTRY_VERIFY(!device.holding());
    }

    void realtekParts()
    {
        StubFactory stubs;
        UpgradingDevice device;
        const Package package({"Stack/stack.bin", "notes/readme.txt"});
        QCOMPARE(device.firmwareUpgrade(package.path(), 0, {}), answer(1, Started));
        const StubUpgrade* stub = stubs.last();
        QCOMPARE(stub->imagePaths, (QMap<QString, QString> {{"stack", package.path("Stack")}}));
        QCOMPARE(stub->imageCount, 1);
        QCOMPARE(stub->inits, 0);
        QTRY_VERIFY(stub->isRunning());
    }

    // -1 stands for the chip of the connection; an empty map for the
    // device's own.
    void chipAndMapOfTheDevice_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("upgrader");
        QTest::newRow("wired") << "wired" << int(UpgraderClass::Telink);
        QTest::newRow("wireless") << "wireless" << int(UpgraderClass::NearLink);
    }

    void chipAndMapOfTheDevice()
    {
        QFETCH(QString, connectType);
        QFETCH(int, upgrader);
        StubFactory stubs;
        UpgradingDevice device("AIKeyboard", connectType);
        const Package package(QStringList {upgrader == int(UpgraderClass::Telink) ? "fw.bin" : "fw.fwpkg"});
        QCOMPARE(device.firmwareUpgrade(package.path(), -1, {}), answer(1, Started));
        QCOMPARE(int(stubs.last()->type), upgrader);
        QCOMPARE(stubs.last()->info(), device.getDeviceInfo());
        QCOMPARE(stubs.last()->inits, 1);
        device.updateDfuError(1, "stopped");

        const QVariantMap given {{"Iface", 2}};
        QCOMPARE(device.firmwareUpgrade(package.path(), -1, given), answer(1, Started));
        QCOMPARE(stubs.last()->info(), given);
    }

    // The firmware parts: the catalogue values each entry writes over the
    // map, and the steps around the start.
    void partEntries()
    {
        StubFactory stubs;
        UpgradingDevice device("Oskel X1", "wired");
        const QVariantMap own = device.getDeviceInfo();
        auto copied = [&](QVariantMap map, const QStringList& keys) {
            for (const QString& key : keys)
                map.insert(key, own.value(key));
            return map;
        };
        const Package package({"app/fw.bin", "screen/fw.bin"});

        QCOMPARE(device.firmwareUpgradeForTransparent(package.path(), {{"Iface", 2}}), answer(1, Started));
        QCOMPARE(int(stubs.last()->type), int(UpgraderClass::WCH));
        QCOMPARE(stubs.last()->info(),
                 copied({{"Iface", 2}},
                        {"Vid", "Pid", "WirelessPid", "DeviceType", "ChipType", "WirelessChipType"}));
        device.updateDfuFinished();

        QCOMPARE(device.firmwareUpgradeForScreen(package.path(), {{"IsBoot", true}}), answer(1, Started));
        QCOMPARE(int(stubs.last()->type), int(UpgraderClass::Screen));
        QCOMPARE(stubs.last()->imagePaths.value("binPath"), package.path("screen"));
        QCOMPARE(device.screenModes, 0);
        device.updateDfuFinished();
        QCOMPARE(device.firmwareUpgradeForScreen(package.path(), {}), answer(1, Started));
        QCOMPARE(stubs.last()->info(), copied({}, {"Vid", "Pid", "WirelessPid"}));
        QCOMPARE(device.screenModes, 1);
        // An error ends the screen update as the end does.
        device.updateDfuError(1002, "getDeviceList error !");
        QCOMPARE(device.screenUpdatesEnded, 2);

        // Outside the configured product ids nothing is sent before the start.
        QCOMPARE(device.firmwareUpgradeForLight(package.path(), {}), answer(1, Started));
        QCOMPARE(int(stubs.last()->type), int(UpgraderClass::Telink));
        QCOMPARE(stubs.last()->info(), copied({}, {"Vid"}));
        QTRY_VERIFY(stubs.last()->isRunning());
    }

    void cmediaEntry()
    {
        StubFactory stubs;
        UpgradingDevice device("Caldo Hub H1", "wired");
        device.updateDeviceIsHeadPhone(true);
        QCOMPARE(device.firmwareUpgradeForCmedia(Package({"a.fot", "b.FOT"}).path(), {}),
                 answer(0, "There are multiple FOT files in the directory."));
        QCOMPARE(device.firmwareUpgradeForCmedia(Package({"readme.txt", "app/a.fot", "app/b.fot"}).path(), {}),
                 answer(0, "Invalid FOT file count in the directory."));

        const Package package({"fw.Fot", "notes.txt", "app/other.fot"});
        stubs.prepare = [](StubUpgrade& stub) { stub.initResult = false; };
        QCOMPARE(device.firmwareUpgradeForCmedia(package.path(), {}),
                 answer(0, "CMedia init firmware upgrade failed."));
        QVERIFY(!device.holding());
        QTRY_VERIFY(!stubs.made.last());

        stubs.prepare = nullptr;
        QCOMPARE(device.firmwareUpgradeForCmedia(package.path(), {}), answer(1, Started));
        const StubUpgrade* stub = stubs.last();
        QCOMPARE(stub->imagePaths.value("binPath"), package.path());
        QCOMPARE(stub->info().value("DeviceName"), device.getDeviceInfo().value("DeviceName"));
        QVERIFY(!stub->headsetTarget);
    }

    void outcome_data()
    {
        QTest::addColumn<int>("errorCode");
        QTest::newRow("finished") << 0;
        QTest::newRow("error") << 7;
    }

    // Progress is passed on, the end or error ends the upgrade, and the next
    // dispatch gets an upgrader of its own. The device is taken over from the
    // dispatch to the end: no profile run starts on it meanwhile.
    void outcome()
    {
        QFETCH(int, errorCode);
        StubFactory stubs;
        stubs.prepare = [errorCode](StubUpgrade& stub) {
            stub.script = [errorCode](StubUpgrade& self) {
                for (int percent : {10, 50, 100})
                    emit self.emitSendUpdateProgress(percent);
                if (errorCode)
                    emit self.updateError(errorCode, QStringLiteral("Upgrade failed."));
                else
                    emit self.emitUpdateFinished();
            };
        };
        UpgradingDevice device;
        QSignalSpy progress(&device, &BaseDevice::emitSendUpdateProgress);
        QSignalSpy finished(&device, &BaseDevice::emitUpdateDfuFinished);
        QSignalSpy failed(&device, &BaseDevice::updateError);
        const Package package({"fw.bin"});

        QCOMPARE(device.firmwareUpgrade(package.path(), 2, {}), answer(1, Started));
        QVERIFY(device.isTakenOver());
        QTRY_COMPARE(finished.count() + failed.count(), 1);
        QVERIFY(!device.isTakenOver());
        QCOMPARE(progress.count(), 3);
        QCOMPARE(progress.last().first().toInt(), 100);
        if (errorCode)
            QCOMPARE(failed.first(), QVariantList({7, QStringLiteral("Upgrade failed.")}));
        QVERIFY(!device.holding());
        QTRY_VERIFY(!stubs.made.first());

        QCOMPARE(device.firmwareUpgrade(package.path(), 2, {}), answer(1, Started));
        QTRY_COMPARE(finished.count() + failed.count(), 2);
        QCOMPARE(stubs.made.size(), 2);
    }

    // An upgrader that reports an error and carries on: the error reaches the
    // page at once, the window keeps turning, and the upgrader goes only when
    // its thread ends.
    void errorReachesThePageAtOnce()
    {
        StubFactory stubs;
        stubs.prepare = [](StubUpgrade& stub) {
            stub.script = [](StubUpgrade& self) {
                emit self.emitSendUpdateProgress(40);
                emit self.updateError(1002, QStringLiteral("getDeviceList error!"));
                QThread::sleep(5);
            };
        };
        UpgradingDevice device;
        QSignalSpy progress(&device, &BaseDevice::emitSendUpdateProgress);
        QSignalSpy failed(&device, &BaseDevice::updateError);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(20);
        const Package package({"fw.bin"});

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(device.firmwareUpgrade(package.path(), 2, {}), answer(1, Started));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 200);
        QVERIFY(clock.elapsed() < 200);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.first().first().toInt(), 40);
        QCOMPARE(failed.first(), QVariantList({1002, QStringLiteral("getDeviceList error!")}));
        QVERIFY(!device.holding());

        QTest::qWait(500);
        QVERIFY(ticks >= 10);
        QVERIFY(stubs.made.first());
        QTRY_VERIFY_WITH_TIMEOUT(!stubs.made.first(), 7000);
    }

    // Reports after the first are passed on; they end nothing, not even the
    // upgrader that runs by then.
    void laterReportsArePassedOn()
    {
        StubFactory stubs;
        stubs.prepare = [](StubUpgrade& stub) {
            stub.script = [](StubUpgrade& self) {
                emit self.updateError(5, QStringLiteral("first"));
                emit self.updateError(5, QStringLiteral("second"));
            };
        };
        UpgradingDevice device;
        QSignalSpy failed(&device, &BaseDevice::updateError);
        const Package package({"fw.bin"});
        connect(&device, &BaseDevice::updateError, this, [&] {
            if (stubs.made.size() == 1) {
                stubs.prepare = nullptr;
                device.firmwareUpgrade(package.path(), 2, {});
            }
        });
        QCOMPARE(device.firmwareUpgrade(package.path(), 2, {}), answer(1, Started));
        QTRY_COMPARE(failed.count(), 2);
        QVERIFY(device.holding());
        QVERIFY(stubs.made.size() == 2 && stubs.last()->isRunning());
    }

    // A running upgrade is left alone; a held one of another class that
    // never started is replaced.
    void oneUpgradeAtATime()
    {
        StubFactory stubs;
        UpgradingDevice device;
        const Package package({"fw.bin", "other/fw.bin"});
        QCOMPARE(device.firmwareUpgrade(package.path(), 2, {}), answer(1, Started));
        QTRY_VERIFY(stubs.last()->isRunning());
        const QMap<QString, QString> paths = stubs.last()->imagePaths;
        QCOMPARE(device.firmwareUpgrade(package.path("other"), 14, {}), answer(0, InProgress));
        QCOMPARE(stubs.made.size(), 1);
        QCOMPARE(stubs.last()->imagePaths, paths);
        QVERIFY(stubs.last()->running);
    }

    void nordicL15_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<bool>("hidMethod");
        QTest::addColumn<QString>("message");
        QTest::newRow("HID") << "wired" << true << Started;
        QTest::newRow("serial bridge") << "wired" << false << Started;
        QTest::newRow("Bluetooth LE, HID") << "ble" << true << "The device is not open.";
        QTest::newRow("Bluetooth LE, serial") << "ble" << false
                                              << "Firmware upgrade is not supported over this connection.";
    }

    // Without an open device nothing is announced; over the serial bridge
    // the upgrade runs inside the dispatch.
    void nordicL15()
    {
        QFETCH(QString, connectType);
        QFETCH(bool, hidMethod);
        QFETCH(QString, message);
        StubFactory stubs;
        OpenedModel plugged("Oskel X1", "wired");
        ProbeDevice& device = plugged.device;
        if (connectType == "wired")
            QVERIFY(plugged.open());
        UpgradingDevice closed("Oskel X1", connectType);
        BaseDevice& target = connectType == "wired" ? static_cast<BaseDevice&>(device) : closed;
        target.setNordicL15UpdateMethod(hidMethod);
        const Package package({"transparent/a.bin", "transparent/b.bin"});
        QCOMPARE(target.firmwareUpgrade(package.path(), -1, {}), answer(message == Started ? 1 : 0, message));
        if (message != Started) {
            QVERIFY(stubs.made.isEmpty());
            return;
        }
        const QList<QByteArray> announced = plugged.firmware().payloads(CommandId::DeviceBootLoad);
        QVERIFY(announced.size() == 1 && announced.first().startsWith(char(1)));
        StubUpgrade* stub = stubs.last();
        QCOMPARE(stub->hidMethod, hidMethod);
        if (hidMethod) {
            QTRY_COMPARE(stub->tests, 1);
            QVERIFY(stub->isRunning());
        } else {
            QCOMPARE(stub->driven, (QList<int> {0x1A86, 0xFE0C}));
            QVERIFY(!stub->isRunning());
        }
    }

    // Over HID the upgrader gets its Test() no earlier than the whole pause
    // after the dispatch, at the pause's real length.
    void nordicL15TestAfterItsPause()
    {
        UpgradeTiming::setForTest({});
        StubFactory stubs;
        OpenedModel plugged("Oskel X1", "wired");
        QVERIFY(plugged.open());
        plugged.device.setNordicL15UpdateMethod(true);
        const Package package({"transparent/a.bin", "transparent/b.bin"});
        SecondBoundary::waitJustPast();
        QElapsedTimer dispatched;
        dispatched.start();
        QCOMPARE(plugged.device.firmwareUpgrade(package.path(), -1, {}), answer(1, Started));
        QTRY_COMPARE_WITH_TIMEOUT(stubs.last()->tests, 1, 10000);
        const qint64 pause = stubs.last()->testedAt.msecsSinceReference() - dispatched.msecsSinceReference();
        QVERIFY2(pause >= UpgradeTiming::DefaultNordicL15TestPauseMs, qPrintable(QString::number(pause)));
    }

    // An nRF54L15 of a base station is given its catalogue values alone.
    void stationNordicL15Map()
    {
        StubFactory stubs;
        OpenedModel plugged("Oskel X1", "wired");
        QVERIFY(plugged.open());
        plugged.device.setNordicL15UpdateMethod(true);
        const Package package({"transparent/a.bin", "transparent/b.bin"});
        const QVariantMap given {{"OldDeviceType", 5}, {"Iface", 2}};
        QCOMPARE(plugged.device.firmwareUpgrade(package.path(), -1, given), answer(1, Started));
        const QVariantMap own = plugged.device.getDeviceInfo();
        QVariantMap expected;
        for (const char* key : {"Vid", "Pid", "WirelessPid", "DeviceType", "ChipType", "WirelessChipType"})
            expected.insert(key, own.value(key));
        QCOMPARE(stubs.last()->info(), expected);
    }

    void nordic52_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QList<int>>("driven");
        const ModelData::Nordic52BootLoaders& ids = ModelData::nordic52BootLoaders();
        const int vid = ModelData::VendorId;
        QTest::newRow("wired") << "Rivel R3" << "wired" << QList<int> {vid, ids.wired};
        QTest::newRow("first pair") << "Rivel R1 Pro" << "wireless"
                                    << QList<int> {vid, ids.firstPair[0], ids.firstPair[1]};
        QTest::newRow("second pair") << "Rivel R3" << "wireless"
                                     << QList<int> {vid, ids.secondPair[0], ids.secondPair[1]};
    }

    // The upgrade runs inside the dispatch and may report from its own
    // waiting loop: the upgrader is deleted only once it has returned, and
    // a second dispatch meanwhile is refused.
    void nordic52()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(QList<int>, driven);
        StubFactory stubs;
        OpenedModel plugged(model, connectType);
        QVERIFY(plugged.open());
        const Package package({"app/fw.bin", "app/fw.dat"});
        QVariantMap reentered;
        QSignalSpy failed(&plugged.device, &BaseDevice::updateError);
        stubs.prepare = [&](StubUpgrade& stub) {
            stub.synchronous = [&](StubUpgrade& self) {
                emit self.updateError(1018, QStringLiteral("update return error!"));
                QEventLoop loop;
                QTimer::singleShot(50, &loop, &QEventLoop::quit);
                loop.exec();
                reentered = plugged.device.firmwareUpgrade(package.path(), -1, {});
                QCOMPARE(self.inits, 1);
            };
        };
        QCOMPARE(plugged.device.firmwareUpgrade(package.path(), -1, {}), answer(1, Started));
        QCOMPARE(reentered, answer(0, InProgress));
        QCOMPARE(failed.count(), 1);
        QVERIFY(stubs.made.size() == 1 && !stubs.made.first());
        const QList<QByteArray> announced = plugged.firmware().payloads(
            connectType == "wired" ? CommandId::DeviceBootLoad : CommandId::ReceiverBootLoad);
        QVERIFY(announced.size() == 1 && announced.first().startsWith(char(0)));
    }

    // A refused boot-loader entry (the CH585 family's, the light
    // controller's on a keyboard of the configured product ids): the
    // upgrader stays held, not started, and the device is not taken over;
    // the next dispatch uses that upgrader as it is and starts it.
    void refusedBootLoaderKeepsTheUpgrader_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<DispatchEntry>("entry");
        // The pause after an accepted entry, after which the upgrader starts.
        QTest::addColumn<BootPause>("bootPause");
        QTest::newRow("CH585") << "Zendra W1" << DispatchEntry([](BaseDevice& d, const QString& path) {
            return d.firmwareUpgrade(path, -1, {});
        }) << &UpgradeTiming::ch585BootPauseMs;
        QTest::newRow("light controller") << "Morvi HE65" << DispatchEntry([](BaseDevice& d, const QString& path) {
            return d.firmwareUpgradeForLight(path, {});
        }) << &UpgradeTiming::lightBootPauseMs;
    }
    void refusedBootLoaderKeepsTheUpgrader()
    {
        QFETCH(QString, model);
        QFETCH(DispatchEntry, entry);
        QFETCH(BootPause, bootPause);
        StubFactory stubs;
        stubs.prepare = [](StubUpgrade& stub) { stub.bootLoader = true; };
        OpenedModel plugged(model, "wired");
        QVERIFY(plugged.open());
        const Package package({"fw.bin"});

        plugged.plugged.device->failWrites(1);
        QCOMPARE(entry(plugged.device, package.path()), answer(0, "EntryBootLoad file."));
        const QPointer<StubUpgrade> held = stubs.last();
        QVERIFY(!plugged.device.isTakenOver());
        // Past the pause an accepted entry would have started it after.
        QTest::qWait(UpgradeTiming::current().*bootPause * 3);
        QVERIFY(held);
        QVERIFY(!held->isRunning());

        QCOMPARE(entry(plugged.device, package.path()), answer(1, Started));
        QCOMPARE(stubs.made.size(), 1);
        QCOMPARE(stubs.last(), held.data());
        QVERIFY(plugged.device.isTakenOver());
        QTRY_VERIFY(held->isRunning());
    }

    // The CH585 boot-loader entry accepted: the mouse leaves for its loader
    // and the upgrader starts after the pause.
    void ch585BootLoader()
    {
        StubFactory stubs;
        stubs.prepare = [](StubUpgrade& stub) { stub.bootLoader = stub.type == UpgraderClass::WCH585; };
        OpenedDevice<MouseForWCH, SimWchMouse> mouse("Zendra W1", "wired");
        SimIdentity loaderIds;
        loaderIds.productId = 0xFE07;
        loaderIds.path = "/dev/hidraw-sim-loader";
        SimBootTarget target(mouse.backend, mouse.plugged);
        target.useHidLoader(loaderIds, [](const QByteArray&, SimBootTarget&) { return SimReply {}; });
        QVERIFY(mouse.open());
        const Package package({"fw.bin"});

        UpgradeTiming slow = UpgradeTiming::current();
        slow.ch585BootPauseMs = 300;
        UpgradeTiming::setForTest(slow);
        QCOMPARE(mouse.device.firmwareUpgrade(package.path(), -1, {}), answer(1, Started));
        QVERIFY(mouse.device.isTakenOver());
        QVERIFY(target.inLoader());
        QCOMPARE(HidBackend::instance()->enumerate(ModelData::VendorId, 0xFE07).size(), 1);
        QVERIFY(!stubs.last()->isRunning());
        QCOMPARE(mouse.device.firmwareUpgrade(package.path(), -1, {}), answer(0, InProgress));
        QTRY_VERIFY(stubs.last()->isRunning());
    }
};

TAVIX_TEST_MAIN(TestUpgradeHandover)
#include "tst_upgradehandover.moc"
