#include "TestMain.h"

#include "Bytes.h"
#include "OpenedMouse.h"
#include "protocol/CommandId.h"

#include <memory>

namespace {

const QString Model = QStringLiteral("Vantri V2");
constexpr quint32 ConfigWord = SimMouse::ConfigWord;

QByteArray field(const QByteArray& bytes)
{
    return bytes.leftJustified(16, '\0');
}

} // namespace

// Current and default configuration, the configuration list and names of
// the mouse base, on a simulated mouse.
class TestMouseConfigurations : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedMouse> m_mouse;

    void plug(const QString& connectType, int configurations = 4)
    {
        m_mouse = std::make_unique<OpenedMouse>(Model, connectType);
        m_mouse->device.setConfigurationCount(configurations);
        QVERIFY(m_mouse->open());
    }
    ProbeMouse& device() { return m_mouse->device; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    int requests() { return m_mouse->memoryRequests().size(); }
    int writes()
    {
        int count = 0;
        for (const SimFirmware::Received& request : m_mouse->memoryRequests())
            count += request.commandId == CommandId::WriteDeviceMemory;
        return count;
    }

private slots:
    void cleanup() { m_mouse.reset(); }

    // The first switch goes to the mouse; a repeated one is answered from
    // the cache; each switch selects the configuration's addresses.
    void switchConfiguration()
    {
        plug("wired");
        firmware().writeMemory(ConfigWord, Bytes::of({0, 2, 0x77, 0x66}));
        QVERIFY(device().setCurConfig(0));
        QCOMPARE(writes(), 1);
        QVERIFY(device().setCurConfig(0));
        QCOMPARE(writes(), 1);
        QCOMPARE(firmware().memory(ConfigWord, 4), Bytes::of({0, 2, 0, 0}));

        QVERIFY(device().setCurConfig(3));
        QVERIFY(device().setCurConfig(0));
        QCOMPARE(writes(), 3);
        QCOMPARE(device().getCurConfigRecord(), 0);
        QCOMPARE(device().selections, (QList<int> {1, 4, 1}));
    }

    void defaultConfiguration()
    {
        plug("wired");
        firmware().writeMemory(ConfigWord, Bytes::of({1, 0, 0x77, 0x66}));
        QVERIFY(device().setOnlyDefaultConfig(2));
        QCOMPARE(firmware().memory(ConfigWord, 4), Bytes::of({1, 2, 0, 0}));
        QVERIFY(device().selections.isEmpty());

        const int before = requests();
        QVERIFY(device().setDefaultConfig(3));
        QCOMPARE(requests(), before + 1);
        QCOMPARE(firmware().memory(ConfigWord, 4), Bytes::of({3, 3, 0, 0}));
        QCOMPARE(device().selections, QList<int> {4});
        QCOMPARE(device().getCurConfigRecord(), 3);
        QCOMPARE(device().getDefaultConfig(),
                 BaseDevice::getReturnResults("1", "获取默认配置成功！", QVariantMap {{"ID", 3}}));
    }

    // Indexes outside the mouse's configurations reach no address.
    void refusedIndexes_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        QTest::newRow("past the last") << 4;
        QTest::newRow("a byte away") << 256;
    }

    void refusedIndexes()
    {
        QFETCH(int, index);
        plug("wired");
        QVERIFY(!device().setCurConfig(index));
        QVERIFY(!device().setDefaultConfig(index));
        QVERIFY(!device().setOnlyDefaultConfig(index));
        QVERIFY(!device().setConfigName(index, "Game"));
        QVERIFY(!device().addConfigInfo({{"ID", index}, {"Name", "Game"}}));
        QCOMPARE(device().getConfigName(index), QString());
        QCOMPARE(requests(), 0);
    }

    void currentConfiguration_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<int>("configCount");
        QTest::addColumn<QVariantMap>("answer");
        // The configuration whose addresses the read selects; none after a
        // read that got no answer.
        QTest::addColumn<QList<int>>("selected");
        const QVariantMap failed = BaseDevice::getReturnResults("0", "获取当前配置失败！", QVariantMap());
        QTest::newRow("current and default")
            << Bytes::of({2, 1, 0, 0}) << 4
            << BaseDevice::getReturnResults("1", "获取当前配置成功！", QVariantMap {{"ConfigID", 2}, {"DefaultIID", 1}})
            << QList<int> {3};
        QTest::newRow("default the mouse cannot have")
            << Bytes::of({0, 3, 0, 0}) << 1
            << BaseDevice::getReturnResults("1", "获取当前配置成功！", QVariantMap {{"ConfigID", 0}, {"DefaultIID", 0}})
            << QList<int> {1};
        QTest::newRow("current the mouse cannot have") << Bytes::of({9, 0, 0, 0}) << 4 << failed << QList<int>();
    }

    void currentConfiguration()
    {
        QFETCH(QByteArray, word);
        QFETCH(int, configCount);
        QFETCH(QVariantMap, answer);
        QFETCH(QList<int>, selected);
        plug("wired", configCount);
        firmware().writeMemory(ConfigWord, word);
        QCOMPARE(device().getCurConfig(), answer);
        QCOMPARE(device().selections, selected);
        const bool read = answer.value("code") == "1";
        QCOMPARE(device().getCurConfigRecord(), read ? word.at(0) : -1);
    }

    // A failed read moves nothing: what follows stays where it was.
    void currentConfigurationRefused()
    {
        plug("wired");
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getCurConfig().value("code").toString(), QStringLiteral("0"));
        QVERIFY(device().selections.isEmpty());
        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getDefaultConfig(), BaseDevice::getReturnResults("0", "获默认配置失败！", QVariantMap()));
    }

    // Over Bluetooth LE the reads answer the factory configuration without
    // asking; the writes still go to the mouse.
    void bluetoothFactoryConfiguration()
    {
        plug("ble");
        firmware().writeMemory(ConfigWord, Bytes::of({2, 2, 0, 0}));
        QCOMPARE(
            device().getCurConfig(),
            BaseDevice::getReturnResults("1", "获取当前配置成功！", QVariantMap {{"ConfigID", 0}, {"DefaultIID", 0}}));
        QCOMPARE(device().getDefaultConfig(),
                 BaseDevice::getReturnResults("1", "获取默认配置成功！", QVariantMap {{"ID", 0}}));
        QCOMPARE(device().getConfigInfo(),
                 BaseDevice::getReturnResults("1", "获取默认配置成功！",
                                              QVariantList {QVariantMap {{"ID", 0}, {"Name", "Factory Config"}}}));
        QCOMPARE(device().getCurConfigRecord(), 0);
        QCOMPARE(requests(), 0);

        QVERIFY(device().setCurConfig(1));
        QVERIFY(device().setConfigName(1, "Travel"));
        QCOMPARE(device().getConfigName(1), QStringLiteral("Travel"));
        QCOMPARE(firmware().memory(ConfigWord, 4), Bytes::of({1, 2, 0, 0}));
    }

    void configurationList_data()
    {
        QTest::addColumn<QList<QByteArray>>("fields");
        QTest::addColumn<QVariantList>("listed");
        const auto row = [](int id, const QString& name) { return QVariantMap {{"ID", id}, {"Name", name}}; };
        QTest::newRow("factory and named")
            << QList<QByteArray> {field("CFG1"), field(" Game "), field("cfg1"), field("")}
            << QVariantList {row(0, "Factory Config"), row(1, "Game"), row(2, "cfg1")};
        QTest::newRow("factory name elsewhere")
            << QList<QByteArray> {field("Work"), field("CFG1"), QByteArray(16, '\xFF'), field("\x41\xFF")}
            << QVariantList {row(0, "Work")};
        QTest::newRow("full field, multi-byte") << QList<QByteArray> {field("Game"), QByteArray("ABCDEFGHIJKLMNOP"),
                                                                      field("Jeu d\xC3\xA9t\xC3\xA9"), field("")}
                                                << QVariantList {row(0, "Game"), row(1, "ABCDEFGHIJKLMNOP"),
                                                                 row(2, QString::fromUtf8("Jeu d\xC3\xA9t\xC3\xA9"))};
    }

    void configurationList()
    {
        QFETCH(QList<QByteArray>, fields);
        QFETCH(QVariantList, listed);
        plug("wired");
        for (int i = 0; i < fields.size(); ++i)
            firmware().writeMemory(SimMouse::configName(i), fields[i]);
        QCOMPARE(device().getConfigInfo(), BaseDevice::getReturnResults("1", "获取配置信息成功！", listed));
        for (const QVariant& entry : listed) {
            const QVariantMap configuration = entry.toMap();
            QCOMPARE(device().getConfigName(configuration.value("ID").toInt()), configuration.value("Name").toString());
        }
        QCOMPARE(device().getConfigName(3), QString());
    }

    // A failed read keeps the rows read before it.
    void configurationListRefused()
    {
        plug("wired");
        firmware().writeMemory(SimMouse::configName(1), field("Game"));
        firmware().onCommand(CommandId::ReadDeviceMemory, [this](const QByteArray& request, const QByteArray& payload) {
            const quint32 address = qFromLittleEndian<quint32>(payload.constData() + 1);
            if (address == SimMouse::configName(2))
                return SimFirmware::answer(SimFirmware::StatusError, request);
            return SimFirmware::answer(SimFirmware::StatusOk, request, firmware().memory(address, payload.at(0)));
        });
        const QVariantList listed {QVariantMap {{"ID", 0}, {"Name", "Factory Config"}},
                                   QVariantMap {{"ID", 1}, {"Name", "Game"}}};
        QCOMPARE(device().getConfigInfo(), BaseDevice::getReturnResults("0", "获取配置信息失败！", listed));
    }

    // Names are cut to the field on a character boundary, and the field is
    // ended by a request of no bytes at its address + 1.
    void configurationNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("short") << "Game" << field("Game");
        QTest::newRow("20 characters") << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOP");
        // 15 bytes, then a character of 3 bytes that does not fit.
        QTest::newRow("multi-byte at the edge")
            << QString::fromUtf8("ABCDEFGHIJKLMNO\xE6\xB8\xB8") << field("ABCDEFGHIJKLMNO");
        QTest::newRow("multi-byte throughout")
            << QString::fromUtf8("\xE6\xB8\xB8\xE6\x88\x8F\xE6\xA8\xA1\xE5\xBC\x8F\xE4\xB8\x80\xE4\xBA\x8C")
            << field("\xE6\xB8\xB8\xE6\x88\x8F\xE6\xA8\xA1\xE5\xBC\x8F\xE4\xB8\x80");
        QTest::newRow("empty clears") << "" << field("");
    }

    void configurationNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        plug("wired");
        const quint32 address = SimMouse::configName(2);
        firmware().writeMemory(address, QByteArray(16, 'x'));
        QVERIFY(device().setConfigName(2, name));
        QCOMPARE(firmware().memory(address, 16), stored);
        QCOMPARE(device().getConfigName(2), QString::fromUtf8(stored).remove(QChar(0)));

        const QList<SimFirmware::Received> sent = m_mouse->memoryRequests();
        const QByteArray head = device().commandTemplate(CommandId::WriteDeviceMemory);
        QCOMPARE(sent.at(0).bytes.mid(head.size(), 21), Bytes::of({16}) + Bytes::le32(address) + stored);
        QCOMPARE(sent.at(1).bytes.mid(head.size()).leftJustified(64, '\0').left(6),
                 Bytes::of({0}) + Bytes::le32(address + 1) + Bytes::of({0}));
    }

    void addConfiguration()
    {
        plug("wired");
        QVERIFY(!device().addConfigInfo({{"ID", 1}}));
        QVERIFY(!device().addConfigInfo({{"ID", 1}, {"Name", ""}}));
        QCOMPARE(requests(), 0);
        QVERIFY(device().addConfigInfo({{"Name", "Work"}}));
        QCOMPARE(firmware().memory(SimMouse::configName(0), 16), field("Work"));
        QVERIFY(device().addConfigInfo({{"ID", 3}, {"Name", "Travel"}}));
        QCOMPARE(device().getConfigName(3), QStringLiteral("Travel"));
    }

    // A refused write ends the name there and reports it.
    void nameRefused()
    {
        plug("wired");
        firmware().failNext(SimFirmware::StatusError);
        QVERIFY(!device().setConfigName(1, "Game"));
        QCOMPARE(requests(), 1);
    }
};

TAVIX_TEST_MAIN(TestMouseConfigurations)
#include "tst_mouseconfigurations.moc"
