#include "TestMain.h"

#include "Bytes.h"
#include "DeviceTestAccess.h"
#include "OpenedInternetMouse.h"
#include "SignalLog.h"
#include "StatusSignals.h"
#include "core/DeviceTiming.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

namespace {

const QString Model = QStringLiteral("Ludex N1");

enum class Entry { Reported, Read, Selected, LevelChange };
constexpr quint32 ConfigWord = 0x10C;

QVariantMap row(int id, const QString& name)
{
    return {{"ID", id}, {"Name", name}};
}

QVariantMap status(const QString& battery, int charge, int level, int configuration, int rate, int pid)
{
    return {{"Electricity", battery},
            {"BatStatus", charge},
            {"DpiCurrentLevel", level},
            {"CurConfigID", configuration},
            {"DeviceName", Model},
            {"ReturnRate", rate},
            {"code", 176},
            {"MousePid", pid},
            {"OldName", "Ludex Station S2"},
            {"OldDeviceType", 5}};
}

} // namespace

Q_DECLARE_METATYPE(Entry)

// The internet-bar nRF54 mouse: four user and four factory configurations
// of which the mouse knows the position in the group, its capability
// limits and its status reports, on a simulated mouse.
class TestMouseForInternetNordic54 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedInternetNordic54Mouse> m_mouse;

    void plug(const QString& connectType = QStringLiteral("wired"))
    {
        m_mouse = std::make_unique<OpenedInternetNordic54Mouse>(Model, connectType);
        QVERIFY(m_mouse->open());
    }
    ProbeInternetNordic54Mouse& device() { return m_mouse->device; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QStringList memoryRequests() { return firmware().memoryRequests(); }

    // Into configuration index 1, as each cause enters it; a level change
    // is reported in it.
    void enter(Entry entry)
    {
        if (entry == Entry::Read) {
            firmware().writeMemory(ConfigWord, Bytes::of({1, 0, 0, 0}));
            QCOMPARE(device().getCurConfig().value("code").toString(), QString("1"));
        } else if (entry == Entry::Selected) {
            QVERIFY(device().setCurConfig(1));
        } else {
            // The mouse's own levels first, so the second report is a change.
            QSignalSpy reported(&device(), &BaseDevice::emitCustomChange);
            const int firstLevel = entry == Entry::LevelChange ? 1 : 0;
            const int firstConfiguration = entry == Entry::LevelChange ? 1 : 0;
            // Sent once the program's switch has its mark: they come after it.
            QTRY_VERIFY(DeviceTestAccess::switchMarked(device()));
            m_mouse->plugged.device->pushInputReport(
                SimInternetMouse::nordic54Status(firstConfiguration, firstLevel, 50, 0, 0x01, 0x50A8));
            m_mouse->plugged.device->pushInputReport(SimInternetMouse::nordic54Status(1, 3, 50, 0, 0x01, 0x50A8));
            QTRY_COMPARE(reported.count(), 2);
        }
    }

private slots:
    void cleanup() { m_mouse.reset(); }

    // The word at 0x10C holds the position in the group: current in byte
    // 0, default in byte 1. The host selects the area.
    void configurations_data()
    {
        QTest::addColumn<int>("operation"); // 0 current, 1 current and default, 2 default only
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("wordBefore");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QByteArray>("wordAfter");
        QTest::addColumn<quint32>("area");

        QTest::newRow("current, factory 2")
            << 0 << 5 << Bytes::of({2, 1, 0, 0}) << QStringList {"read 4 at 0x10c", "write 4 at 0x10c: 01 01 00 00"}
            << Bytes::of({1, 1, 0, 0}) << 0x1A00u;
        QTest::newRow("current and default, user 3")
            << 1 << 2 << Bytes::of({0, 0, 0, 0}) << QStringList {"write 4 at 0x10c: 02 02 00 00"}
            << Bytes::of({2, 2, 0, 0}) << 0xE00u;
        QTest::newRow("default only, factory 3")
            << 2 << 6 << Bytes::of({1, 0, 0, 0}) << QStringList {"read 4 at 0x10c", "write 4 at 0x10c: 01 02 00 00"}
            << Bytes::of({1, 2, 0, 0}) << 0x600u;
        for (int operation = 0; operation < 3; ++operation) {
            QTest::addRow("operation %d, id 8 refused", operation)
                << operation << 8 << Bytes::of({1, 0, 0, 0}) << QStringList() << Bytes::of({1, 0, 0, 0}) << 0x600u;
            QTest::addRow("operation %d, id -1 refused", operation)
                << operation << -1 << Bytes::of({1, 0, 0, 0}) << QStringList() << Bytes::of({1, 0, 0, 0}) << 0x600u;
        }
    }
    void configurations()
    {
        QFETCH(int, operation);
        QFETCH(int, id);
        QFETCH(QByteArray, wordBefore);
        QFETCH(QStringList, requests);
        QFETCH(QByteArray, wordAfter);
        QFETCH(quint32, area);
        plug();
        firmware().writeMemory(ConfigWord, wordBefore);
        device().cacheSettings(-1, 1, -1, {{"DPIListX", QVariantList {400}}});
        const bool done = operation == 0 ? device().setCurConfig(id)
            : operation == 1             ? device().setDefaultConfig(id)
                                         : device().setOnlyDefaultConfig(id);
        QCOMPARE(done, !requests.isEmpty());
        QCOMPARE(memoryRequests(), requests);
        QCOMPARE(firmware().memory(ConfigWord, 4), wordAfter);
        QCOMPARE(device().mouseAddresses().currentConfigBase, area);
        // Levels cached for another configuration are dropped.
        QCOMPARE(device().cachedDpiList().isEmpty(), done && operation != 2);
    }

    // Only the group in use is listed.
    void groups()
    {
        plug();
        QCOMPARE(device().getDefaultConfig().value("DataMap").toMap(), row(0, "User Config 1"));
        QVERIFY(device().setCurConfig(5));
        QCOMPARE(device().getDefaultConfig().value("DataMap").toMap(), row(5, "Factory Config 2"));
        QCOMPARE(device().getConfigInfo().value("DataList").toList(),
                 (QVariantList {row(4, "Factory Config 1"), row(5, "Factory Config 2"), row(6, "Factory Config 3"),
                                row(7, "Factory Config 4")}));
        QCOMPARE(device().mouseAddresses().returnRate, 0x1A00u + 0x280);

        // The mouse reports a position, which reads as a user configuration.
        firmware().writeMemory(ConfigWord, Bytes::of({3, 0, 0, 0}));
        QCOMPARE(device().getCurConfig().value("code").toString(), QString("1"));
        QCOMPARE(device().getDefaultConfig().value("DataMap").toMap(), row(3, "User Config 4"));
        QCOMPARE(device().getConfigInfo().value("DataList").toList().first().toMap(), row(0, "User Config 1"));
    }

    void failedWrite()
    {
        plug();
        firmware().writeMemory(ConfigWord, Bytes::of({0, 0, 0, 0}));
        firmware().failRequest(2, SimFirmware::StatusError);
        QVERIFY(!device().setCurConfig(5));
        QCOMPARE(device().mouseAddresses().currentConfigBase, 0x600u);
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setDefaultConfig(5));
        QCOMPARE(device().mouseAddresses().currentConfigBase, 0x600u);
    }

    // The mouse moved to user configuration 3 (index 2) on its own; the
    // host had it on user configuration 2. A read that found it enters its
    // area, or, working in the account's copies, the account's copy (four
    // areas on); a read the mouse refused or left busy moves nothing.
    void enteringTheCurrentConfiguration_data()
    {
        QTest::addColumn<bool>("accountCopy");
        QTest::addColumn<int>("busyPolls"); // -1: refused
        QTest::addColumn<int>("index");
        QTest::addColumn<quint32>("area");
        QTest::newRow("own area") << false << 0 << 2 << 0xE00u;
        QTest::newRow("account's copy") << true << 0 << 2 << 0x1E00u;
        QTest::newRow("refused, account") << true << -1 << -1 << 0x1A00u;
        QTest::newRow("busy, account") << true << 1000 << -1 << 0x1A00u;
        QTest::newRow("refused") << false << -1 << -1 << 0xA00u;
    }
    void enteringTheCurrentConfiguration()
    {
        QFETCH(bool, accountCopy);
        QFETCH(int, busyPolls);
        QFETCH(int, index);
        QFETCH(quint32, area);
        plug();
        device().useAccountCopies(accountCopy);
        QVERIFY(device().setCurConfig(1));
        firmware().writeMemory(ConfigWord, Bytes::of({2, 0, 0, 0}));
        if (busyPolls < 0)
            firmware().failNext(SimFirmware::StatusError);
        else if (busyPolls > 0)
            firmware().busyFor(busyPolls);
        const BaseDevice::EnteredConfiguration entered = device().enterCurrentConfiguration();
        QCOMPARE(entered.index, index);
        QCOMPARE(entered.accountCopy, accountCopy && index >= 0);
        QCOMPARE(device().getCurConfigRecord(), index < 0 ? 1 : index);
        QCOMPARE(device().mouseAddresses().currentConfigBase, area);
    }

    // A profile write holds the memory area as well as the configuration:
    // moved to the account's copy of the configuration it writes in, the
    // mouse takes no more of its records, and the write hears it left.
    void pinHoldsTheMemoryArea()
    {
        plug();
        QVERIFY(device().setCurConfig(1));
        int left = 0;
        const BaseDevice::ConfigurationPin pin(device(), BaseDevice::ConfigurationPin::Run::Write, [&left] { ++left; });
        QVERIFY(device().setSleepTime(5));
        device().useAccountCopies(true);
        QCOMPARE(device().mouseAddresses().currentConfigBase, 0x1A00u);
        const int before = memoryRequests().size();
        QVERIFY(!device().setSleepTime(6));
        QCOMPARE(left, 1);
        QCOMPARE(memoryRequests().mid(before).filter(QRegularExpression("^write")), QStringList());
    }

    // Whatever enters a configuration, the mouse reporting a switch, a read
    // finding it or the host selecting it, the area follows the state the
    // object works in: user configuration 2 (index 1) or the account's copy
    // of it. A level change reported in the configuration the object is in
    // enters nothing.
    void enteringAConfiguration_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<bool>("accountCopies");
        QTest::addColumn<quint32>("base");
        const QList<QPair<const char*, Entry>> entries {{"reported", Entry::Reported},
                                                        {"read", Entry::Read},
                                                        {"selected", Entry::Selected},
                                                        {"level change", Entry::LevelChange}};
        for (const auto& [name, entry] : entries) {
            QTest::addRow("%s", name) << entry << false << 0xA00u;
            QTest::addRow("%s in the account's copy", name) << entry << true << 0x1A00u;
        }
    }
    void enteringAConfiguration()
    {
        QFETCH(Entry, entry);
        QFETCH(bool, accountCopies);
        QFETCH(quint32, base);
        plug();
        device().useAccountCopies(accountCopies);
        QCOMPARE(device().worksInAccountCopies(), accountCopies);
        QVERIFY(device().setCurConfig(entry == Entry::LevelChange ? 1 : 0));
        enter(entry);
        QCOMPARE(device().getCurConfigRecord(), 1);
        QCOMPARE(device().mouseAddresses().currentConfigBase, base);
    }

    // A profile written into the account's copy goes on over a level change
    // on the mouse: the level report moves nothing the write holds.
    void aProfileWriteGoesOnOverALevelReport()
    {
        plug();
        device().useAccountCopies(true);
        QVERIFY(device().setCurConfig(1));
        int left = 0;
        const BaseDevice::ConfigurationPin pin(device(), BaseDevice::ConfigurationPin::Run::Write, [&left] { ++left; });
        enter(Entry::LevelChange);
        QVERIFY(device().setSleepTime(6));
        QCOMPARE(left, 0);
        QCOMPARE(device().mouseAddresses().currentConfigBase, 0x1A00u);
    }

    void limits_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::newRow("wired") << "wired";
        QTest::newRow("ble") << "ble";
    }
    void limits()
    {
        QFETCH(QString, connectType);
        MouseForInternetNordic54 mouse(Model, connectType);
        QCOMPARE(
            mouse.getSupportParaInfo().value("DataMap").toMap(),
            (QVariantMap {{"MaxConfigNum", 4}, {"MaxMacroNum", 12}, {"MaxMacroBufLen", 1024}, {"MaxLightNum", 15}}));
        QVERIFY(mouse.getBatteryLife(3, 3, 0, 3, 0).isEmpty());
    }

    // Report 07 B0: a configuration switch is named by the reported position
    // in the group in use; the status goes out as an internet-bar change too.
    void reports_data()
    {
        QTest::addColumn<int>("selected");      // the ID selected on the host
        QTest::addColumn<QList<int>>("cached"); // configuration, level, rate
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<Signals>("expected");
        QTest::addColumn<QList<int>>("cachedAfter");

        const auto report = &SimInternetMouse::nordic54Status;
        const QList<int> known {0, 2, 3};
        QTest::newRow("first report") << 0 << QList<int> {-1, -1, -1} << report(0, 1, 57, 1, 0x01, 0x50A8)
                                      << Signals {{"battery", "57"},
                                                  {"custom", status("57", 1, 2, 0, 3, 0x50A8)},
                                                  {"internet", status("57", 1, 2, 0, 3, 0x50A8)}}
                                      << QList<int> {0, 2, 3};
        QTest::newRow("switch in the factory group")
            << 4 << known << report(2, 3, 80, 0, 0x84, 0x50A8)
            << Signals {{"config",
                         QVariantMap {{"DeviceName", Model}, {"CurConfigID", 2}, {"ConfigName", "Factory Config 3"}}},
                        {"battery", "80"},
                        {"custom", status("80", 0, 4, 2, 4, 0x50A8)},
                        {"internet", status("80", 0, 4, 2, 4, 0x50A8)}}
            << QList<int> {2, 4, 4};
        QTest::newRow("switch in the user group")
            << 0 << known << report(1, 1, 80, 0, 0x01, 0x50A8)
            << Signals {{"config",
                         QVariantMap {{"DeviceName", Model}, {"CurConfigID", 1}, {"ConfigName", "User Config 2"}}},
                        {"battery", "80"},
                        {"custom", status("80", 0, 2, 1, 3, 0x50A8)},
                        {"internet", status("80", 0, 2, 1, 3, 0x50A8)}}
            << QList<int> {1, 2, 3};
        QTest::newRow("rate") << 0 << known << report(0, 1, 50, 0, 0x84, 0x1234)
                              << Signals {{"rate", QVariantMap {{"DeviceName", Model}, {"ReturnRate", 2000}}},
                                          {"battery", "50"},
                                          {"custom", status("50", 0, 2, 0, 4, 0x1234)},
                                          {"internet", status("50", 0, 2, 0, 4, 0x1234)}}
                              << QList<int> {0, 2, 4};
        QTest::newRow("another sub-id") << 0 << known
                                        << SimDevice::report({0x07, 0xB1, 0, 1, 0, 0, 0, 0, 0, 50, 0, 0, 1, 1, 0, 0})
                                        << Signals() << known;
        QTest::newRow("short report") << 0 << known << report(1, 1, 50, 0, 0x01, 0x1234).left(15) << Signals() << known;
    }
    void reports()
    {
        QFETCH(int, selected);
        QFETCH(QList<int>, cached);
        QFETCH(QByteArray, report);
        QFETCH(Signals, expected);
        QFETCH(QList<int>, cachedAfter);
        plug();
        QVariantMap info = device().getDeviceInfo();
        info.insert("OldName", "Ludex Station S2");
        info.insert("OldDeviceType", 5);
        device().setDeviceInfo(info);
        device().cacheSettings(cached[0], cached[1], cached[2], {{"DPIListX", QVariantList {400}}});
        DeviceTestAccess::selectArea(device(), selected + 1);
        SignalLog log;
        watchStatusSignals(&log, &device());
        log.watch<BaseDevice>(&device(), &BaseDevice::emitInternetChange, "internet");

        m_mouse->plugged.device->pushInputReport(report);
        compareStatusSignals(log, expected);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(cachedStatus(device()), cachedAfter);
        // A switch leaves no levels of the old configuration behind, and
        // asks the mouse nothing.
        if (log.names().contains("config")) {
            QVERIFY(device().cachedDpiList().isEmpty());
            QVERIFY(memoryRequests().isEmpty());
        }
    }
};

TAVIX_TEST_MAIN(TestMouseForInternetNordic54)
#include "tst_mouseforinternetnordic54.moc"
