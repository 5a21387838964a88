#include "TestMain.h"

#include "Bytes.h"
#include "OpenedModel.h"
#include "protocol/CommandId.h"

#include <functional>
#include <memory>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");
constexpr quint32 ProfileSelection = 0x2C;
constexpr quint32 SerialNumber = 0x34;
const QByteArray OldSerial("OLDSERNO");
constexpr quint32 FirstProfileName = 0x10002000 + 0xF0;
constexpr quint32 ProfileStride = 0x5000;

using Operation = std::function<QVariant(BaseDevice&)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

// Identity, version, battery, profile and serial-number operations against
// a simulated keyboard's memory.
class TestIdentityOperations : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedModel> m_keyboard;
    ProbeDevice* m_device = nullptr;

    SimFirmware& firmware() { return m_keyboard->firmware(); }
    int requests() { return firmware().received().size(); }

private slots:
    void init()
    {
        m_keyboard = std::make_unique<OpenedModel>(Keyboard, QStringLiteral("wired"));
        m_device = &m_keyboard->device;
        QVERIFY(m_keyboard->open());
    }

    void cleanup() { m_keyboard.reset(); }

    void firmwareVersion_data()
    {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("version");
        QTest::newRow("105") << 105 << "V1.5";
        QTest::newRow("1012") << 1012 << "V10.12";
        QTest::newRow("100") << 100 << "V1.0";
        QTest::newRow("5") << 5 << "V0.5";
        // The number is unsigned: never "V-1.-5".
        QTest::newRow("top bit set") << qint32(0xFFFFFF9B) << "V42949671.95";
    }

    void firmwareVersion()
    {
        QFETCH(qint32, number);
        QFETCH(QString, version);
        firmware().answerWith(CommandId::DeviceVersion, Bytes::le32(quint32(number)));
        QCOMPARE(m_device->getFWVersion(),
                 BaseDevice::getReturnResults("1", "获版本信息成功！", QVariantMap {{"Version", version}}));
    }

    // Every outcome but status 1 answers with an empty map, never with what
    // an earlier reply left.
    void queryOutcomes_data()
    {
        QTest::addColumn<Operation>("query");
        QTest::addColumn<unsigned short>("commandId");
        QTest::addColumn<int>("status"); // -1: no answer at all
        QTest::addColumn<QString>("message");

        const Operation version = [](BaseDevice& device) { return device.getFWVersion(); };
        const Operation light = [](BaseDevice& device) { return device.getLightMCUInfo(); };
        QTest::newRow("version, time-out") << version << CommandId::DeviceVersion << 2 << "获版本信息超时！";
        QTest::newRow("version, error") << version << CommandId::DeviceVersion << 3 << "获版本信息失败！";
        QTest::newRow("version, no answer") << version << CommandId::DeviceVersion << -1 << "获取版本信息失败！";
        QTest::newRow("light controller, time-out")
            << light << CommandId::LightControllerInfo << 2 << "获取灯控信息超时！";
        QTest::newRow("light controller, error")
            << light << CommandId::LightControllerInfo << 5 << "获取灯控信息失败！";
    }

    void queryOutcomes()
    {
        QFETCH(Operation, query);
        QFETCH(unsigned short, commandId);
        QFETCH(int, status);
        QFETCH(QString, message);

        firmware().answerWith(commandId, Bytes::of({0x39, 0x30, 0x00, 0x00}));
        QCOMPARE(query(*m_device).toMap().value("code").toString(), QStringLiteral("1"));
        if (status < 0)
            m_keyboard->plugged.device->queueReply(SimReply {});
        else
            firmware().failNext(quint8(status));
        QCOMPARE(query(*m_device).toMap(), BaseDevice::getReturnResults("0", message, QVariantMap()));
    }

    void lightController()
    {
        firmware().answerWith(CommandId::LightControllerInfo, Bytes::of({0x02, 0x01, 0x8C, 0x50}));
        QCOMPARE(
            m_device->getLightMCUInfo(),
            BaseDevice::getReturnResults("1", "获取灯控信息成功！", QVariantMap {{"Version", 0x102}, {"Pid", 0x508C}}));
    }

    void productId()
    {
        firmware().writeMemory(0x0C, Bytes::of({0x81, 0x50}));
        QCOMPARE(m_device->getDevicePid(),
                 BaseDevice::getReturnResults("1", "获取鼠标pid信息成功！", QVariantMap {{"mousePid", 0x5081}}));
        firmware().failNext(3);
        QCOMPARE(m_device->getDevicePid(), BaseDevice::getReturnResults("0", "获取鼠标pid信息失败！", QVariantMap()));
    }

    void battery_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<QString>("battery");
        QTest::newRow("charging") << 1 << 57 << "57";
        QTest::newRow("above 100") << 1 << 150 << "100";
        QTest::newRow("refused") << 3 << 50 << QString();
    }

    void battery()
    {
        QFETCH(int, status);
        QFETCH(int, percentage);
        QFETCH(QString, battery);
        firmware().answerWith(CommandId::Battery, Bytes::of({1, percentage}));
        if (status != 1)
            firmware().failNext(quint8(status));
        QSignalSpy batteryChanged(m_device, &BaseDevice::emitBattreyChange);
        QSignalSpy statusChanged(m_device, &BaseDevice::emitCustomChange);

        QCOMPARE(m_device->getElectricity(), !battery.isEmpty());
        if (battery.isEmpty()) {
            QCOMPARE(batteryChanged.count() + statusChanged.count(), 0);
            return;
        }
        QCOMPARE(batteryChanged.count(), 1);
        QCOMPARE(batteryChanged.first().first().toString(), battery);
        QCOMPARE(statusChanged.first().first().toMap(),
                 QVariantMap({{"Electricity", battery}, {"BatStatus", 1}, {"DeviceName", Keyboard}}));
    }

    // The profile-selection record is [a, current, default, b].
    void profileSelection()
    {
        firmware().writeMemory(ProfileSelection, Bytes::of({0xA0, 1, 2, 0xB0}));
        QCOMPARE(m_device->getCurConfigRecord(), -1);
        QCOMPARE(
            m_device->getCurConfig(),
            BaseDevice::getReturnResults("1", "获取当前配置成功！", QVariantMap {{"ConfigID", 1}, {"DefaultIID", 1}}));
        QCOMPARE(m_device->getCurConfigRecord(), 1);
        QCOMPARE(m_device->addresses().sleepTime, 0x10007030u);

        const int before = requests();
        QVERIFY(m_device->setCurConfig(1));
        QCOMPARE(requests(), before);

        QVERIFY(m_device->setDefaultConfig(2));
        QCOMPARE(firmware().memory(ProfileSelection, 4), Bytes::of({0xA0, 2, 2, 0xB0}));
        QCOMPARE(m_device->addresses().sleepTime, 0x1000C030u);
        QCOMPARE(m_device->getDefaultConfig(),
                 BaseDevice::getReturnResults("1", "获取默认配置成功！", QVariantMap {{"ID", 2}}));

        QVERIFY(m_device->setOnlyDefaultConfig(3));
        QCOMPARE(firmware().memory(ProfileSelection, 4), Bytes::of({0xA0, 2, 3, 0xB0}));
        QCOMPARE(m_device->addresses().sleepTime, 0x1000C030u);

        // The record is the profile last set, with its addresses.
        QVERIFY(m_device->setCurConfig(0));
        QCOMPARE(firmware().memory(ProfileSelection, 4), Bytes::of({0xA0, 0, 3, 0xB0}));
        QCOMPARE(m_device->getCurConfigRecord(), 0);
        QCOMPARE(m_device->addresses().sleepTime, 0x10002030u);
    }

    // A pin made before the keyboard's profile is known holds the area the
    // addresses stand in, the first profile's: the profile first read there
    // is the one held; read in another, the keyboard has left it, which a
    // write's pin and a read's both hear once, and only a write's refuses
    // the writes that follow.
    void pinBeforeTheProfileIsKnown_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("left");
        QTest::newRow("write, first profile") << true << 0 << 0;
        QTest::newRow("write, second profile") << true << 1 << 1;
        QTest::newRow("read, first profile") << false << 0 << 0;
        QTest::newRow("read, second profile") << false << 1 << 1;
    }
    void pinBeforeTheProfileIsKnown()
    {
        QFETCH(bool, write);
        QFETCH(int, current);
        QFETCH(int, left);
        QCOMPARE(m_device->getCurConfigRecord(), -1);
        int heard = 0;
        const BaseDevice::ConfigurationPin pin(
            *m_device, write ? BaseDevice::ConfigurationPin::Run::Write : BaseDevice::ConfigurationPin::Run::Read,
            [&heard] { ++heard; });
        firmware().writeMemory(ProfileSelection, Bytes::of({0xA5, current, current, 7}));
        QCOMPARE(m_device->getCurConfig().value("code").toString(), QStringLiteral("1"));
        QCOMPARE(heard, left);
        QCOMPARE(m_device->setConfigName(1, QStringLiteral("Named")), !(write && left > 0));
        QCOMPARE(heard, left);
    }

    void profileSelectionFailures()
    {
        firmware().writeMemory(ProfileSelection, Bytes::of({0, 1, 7, 0}));
        QCOMPARE(m_device->getDefaultConfig().value("DataMap").toMap().value("ID"), QVariant(0));

        firmware().failNext(3);
        QCOMPARE(m_device->getCurConfig(), BaseDevice::getReturnResults("0", "获取当前配置失败！", QVariantMap()));
        QCOMPARE(m_device->addresses().sleepTime, 0x10002030u);
        // A profile the device cannot have is no answer either.
        firmware().writeMemory(ProfileSelection, Bytes::of({0, 9, 0, 0}));
        QCOMPARE(m_device->getCurConfig().value("code").toString(), QStringLiteral("0"));
        QCOMPARE(m_device->getCurConfigRecord(), -1);

        firmware().failNext(3, 2);
        QVERIFY(!m_device->setCurConfig(2));
        QVERIFY(!m_device->setDefaultConfig(2));
        QCOMPARE(firmware().memory(ProfileSelection, 4), Bytes::of({0, 9, 0, 0}));
    }

    // Nothing is sent for a profile the device does not have: 256 must not
    // act on profile 0.
    void profileIndexesOutOfRange_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("current -1") << Operation([](BaseDevice& d) { return d.setCurConfig(-1); });
        QTest::newRow("current 4") << Operation([](BaseDevice& d) { return d.setCurConfig(4); });
        QTest::newRow("current 256") << Operation([](BaseDevice& d) { return d.setCurConfig(256); });
        QTest::newRow("default 256") << Operation([](BaseDevice& d) { return d.setDefaultConfig(256); });
        QTest::newRow("only default 4") << Operation([](BaseDevice& d) { return d.setOnlyDefaultConfig(4); });
        QTest::newRow("delete 0") << Operation([](BaseDevice& d) { return d.deleteConfigInfo(0); });
        QTest::newRow("delete 256") << Operation([](BaseDevice& d) { return d.deleteConfigInfo(256); });
        QTest::newRow("delete 4") << Operation([](BaseDevice& d) { return d.deleteConfigInfo(4); });
        QTest::newRow("raw delete 256") << Operation([](BaseDevice& d) { return d.deleteConfig(256); });
        QTest::newRow("name 4") << Operation([](BaseDevice& d) { return d.setConfigName(4, "Four"); });
        QTest::newRow("add 256") << Operation([](BaseDevice& d) {
            return d.addConfigInfo({{"ID", 256}, {"Name", "x"}});
        });
        QTest::newRow("empty name") << Operation([](BaseDevice& d) { return d.setConfigName(1, QString()); });
        QTest::newRow("add without name") << Operation([](BaseDevice& d) { return d.addConfigInfo({{"ID", 1}}); });
    }

    void profileIndexesOutOfRange()
    {
        QFETCH(Operation, operation);
        QCOMPARE(operation(*m_device), QVariant(false));
        QCOMPARE(requests(), 0);
    }

    void deletingProfiles()
    {
        QVERIFY(m_device->deleteConfigInfo(3));
        QVERIFY(m_device->deleteConfig(0));
        QCOMPARE(firmware().commands(), QList<unsigned short>({CommandId::DeleteProfile, CommandId::DeleteProfile}));
        QCOMPARE(quint8(firmware().received().last().bytes.at(3)), quint8(0));
        firmware().failNext(3);
        QVERIFY(!m_device->deleteConfigInfo(1));
    }

    void profileList()
    {
        firmware().writeMemory(FirstProfileName, QByteArray("Default").leftJustified(16, '\0'));
        firmware().writeMemory(FirstProfileName + ProfileStride, QByteArray("  Game ").leftJustified(16, '\0'));
        firmware().writeMemory(FirstProfileName + 2 * ProfileStride, QByteArray(16, '\xFF'));
        firmware().writeMemory(FirstProfileName + 3 * ProfileStride, QByteArray("Work").leftJustified(16, '\0'));

        const QVariantList expected {QVariantMap {{"ID", 0}, {"Name", "Factory Config"}},
                                     QVariantMap {{"ID", 1}, {"Name", "Game"}},
                                     QVariantMap {{"ID", 3}, {"Name", "Work"}}};
        QCOMPARE(m_device->getConfigInfo(), BaseDevice::getReturnResults("1", "获取配置信息成功！", expected));
        QCOMPARE(m_device->getConfigName(0), QStringLiteral("Factory Config"));
        QCOMPARE(m_device->getConfigName(2), QString());
        QCOMPARE(m_device->getConfigName(4), QString());

        // A factory name names no profile but the first.
        firmware().writeMemory(FirstProfileName + 3 * ProfileStride,
                               QByteArray("CFG_TABLE_01").leftJustified(16, '\0'));
        QCOMPARE(m_device->getConfigName(3), QString());

        // The list keeps what it read before a failed read.
        m_keyboard->plugged.device->queueReply(SimFirmware::answer(1, SimDevice::report({0}), QByteArray("Default")));
        m_keyboard->plugged.device->queueReply(SimReply {});
        QCOMPARE(m_device->getConfigInfo(),
                 BaseDevice::getReturnResults("0", "获取配置信息失败！", QVariantList {expected.first()}));
    }

    void profileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("ASCII") << "Game" << QByteArray("Game").leftJustified(16, '\0') << "Game";
        QTest::newRow("Chinese") << "游戏配置" << QString("游戏配置").toUtf8().leftJustified(16, '\0') << "游戏配置";
        QTest::newRow("Cyrillic") << "Профиль" << QString("Профиль").toUtf8().leftJustified(16, '\0') << "Профиль";
        QTest::newRow("20 bytes") << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNOP";
        // Cut where a character ends, not in its middle.
        QTest::newRow("cut between characters")
            << "配置配置配置" << QString("配置配置配").toUtf8().leftJustified(16, '\0') << "配置配置配";
    }

    void profileNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        QFETCH(QString, readBack);
        QVERIFY(m_device->setConfigName(2, name));
        QCOMPARE(firmware().memory(FirstProfileName + 2 * ProfileStride, 16), stored);
        QCOMPARE(m_device->getConfigName(2), readBack);

        QVERIFY(m_device->addConfigInfo({{"ID", 3}, {"Name", name}}));
        const QByteArray sent = firmware().received().last().bytes;
        QCOMPARE(firmware().received().last().commandId, CommandId::AddProfile);
        const int head = int(m_device->protocol()->commandTable().at(CommandId::AddProfile).size());
        QCOMPARE(sent.mid(head, 17), char(3) + stored);
    }

    // Names the firmware wrote in another encoding still read.
    void latin1NamesRead()
    {
        firmware().writeMemory(FirstProfileName + ProfileStride, QByteArray("Caf\xE9").leftJustified(16, '\0'));
        QCOMPARE(m_device->getConfigName(1), QStringLiteral("Café"));
    }

    void serialNumber_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("8 characters") << "AB12CD34" << true << QByteArray("AB12CD34");
        QTest::newRow("8 Latin-1 characters") << "ÄB12CD3ß" << true << QString("ÄB12CD3ß").toLatin1();
        // Zero-filled: nothing of the old number stays behind it.
        QTest::newRow("6 characters") << "AB12CD" << true << QByteArray("AB12CD\0\0", 8);
        QTest::newRow("9 characters") << "AB12CD345" << false << OldSerial;
        QTest::newRow("not Latin-1") << "序列号" << false << OldSerial;
        QTest::newRow("empty") << QString() << false << OldSerial;
    }

    void serialNumber()
    {
        QFETCH(QString, serial);
        QFETCH(bool, accepted);
        QFETCH(QByteArray, stored);
        firmware().writeMemory(SerialNumber, OldSerial);
        QCOMPARE(m_device->setProductSerialNumber(serial), accepted);
        QCOMPARE(firmware().memory(SerialNumber, 8), stored);
        const bool written = stored != OldSerial;
        QCOMPARE(firmware().commands().contains(CommandId::WriteDeviceMemory), written);
        QCOMPARE(m_device->getProductSerialNumber(),
                 BaseDevice::getReturnResults("1", "获取设备产品序列号成功！",
                                              QVariantMap {{"Number", QString::fromLatin1(stored.constData(), 8)}}));
    }

    void serialNumberValue()
    {
        firmware().writeMemory(SerialNumber, Bytes::le32(0xCAFE0102));
        QCOMPARE(m_device->getSN(),
                 BaseDevice::getReturnResults("1", "获取设备SN号成功！", QVariantMap {{"SN", 0xCAFE0102u}}));
        firmware().failNext(3);
        QCOMPARE(m_device->getSN(), BaseDevice::getReturnResults("0", "获取设备SN号失败！", QVariantMap()));
        firmware().failNext(3);
        QCOMPARE(m_device->getProductSerialNumber(),
                 BaseDevice::getReturnResults("0", "获取设备产品序列号失败！", QVariantMap()));
    }

    void rfAddress()
    {
        firmware().writeMemory(0x18, Bytes::le32(0xA1B2C3D4));
        firmware().writeMemory(0x18, Bytes::le32(0x01020304), SimFirmware::Memory::RadioModule);
        QCOMPARE(m_device->getRFAddress(), 0xA1B2C3D4u);
        QCOMPARE(m_device->getRFAddressFromModule(), 0x01020304u);
        firmware().failNext(3, 2);
        QCOMPARE(m_device->getRFAddress(), 0u);
        QCOMPARE(m_device->getRFAddressFromModule(), 0u);
    }

    void capabilities()
    {
        const QVariantMap limits {{"MaxConfigNum", 4},       {"MaxMacroNum", 50},      {"MaxMacroBufLen", 512},
                                  {"MaxLightNum", 15},       {"PhysicalTravel", 350},  {"Grade", 255},
                                  {"MaxTriggerTravel", 330}, {"MinTriggerTravel", 10}, {"RTMaxGrade", 200},
                                  {"RTMinGrade", 1}};
        QCOMPARE(m_device->getSupportParaInfo().value("DataMap").toMap(), limits);
        QCOMPARE(requests(), 0);
    }
};

TAVIX_TEST_MAIN(TestIdentityOperations)
#include "tst_identityoperations.moc"
