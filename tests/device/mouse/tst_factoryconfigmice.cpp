#include "TestMain.h"

#include "Bytes.h"
#include "OpenedModel.h"
#include "SimMouse.h"
#include "core/DeviceFactory.h"
#include "core/ModelData.h"
#include "mouse/MouseTiming.h"
#include "mouse/nordic/MouseForNordic52.h"
#include "mouse/realtek/MouseForRealtek.h"
#include "protocol/CommandId.h"

#include <memory>

namespace {

const QString Nordic52 = QStringLiteral("Rivel R1");
const QString Realtek = QStringLiteral("Astrel A1");
// A Realtek model with three silent heights.
const QString ThreeHeights = QStringLiteral("Astrel A5");

constexpr quint32 FirstSlot = 0x1000;

QVariantMap dataOf(const QVariantMap& result)
{
    return result.value("DataMap").toMap();
}

QVariantMap factoryConfig()
{
    return {{"ID", 0}, {"Name", "Factory Config"}};
}

QVariantList elevenHeights()
{
    QVariantList heights;
    for (int tenths = 10; tenths <= 20; ++tenths)
        heights.append(tenths / 10.0);
    return heights;
}

QVariantMap macro(int id, const QVariantList& events)
{
    return {{"ID", id},         {"Name", "Kept nowhere"}, {"PlayType", 1},
            {"CycleNumber", 1}, {"IgnoreDelay", false},   {"InfoList", events}};
}

QVariantMap key(int code, int action)
{
    return {{"Type", 0}, {"KeyCode", code}, {"Action", action}};
}

// A mouse of either class, plugged in and opened.
struct PluggedMouse
{
    PluggedMouse(const QString& model, const QString& connectType = QStringLiteral("wired"))
        : plugged(backend, model, connectType)
        , device(DeviceFactory::getDevice(model, connectType))
    {
    }
    bool open() { return device && openAndWait(*device, plugged.path()); }
    SimFirmware& firmware() { return plugged.firmware; }

    SimHidBackend backend;
    SimMouse plugged;
    std::unique_ptr<BaseDevice> device;
};

} // namespace

// The nRF52 and Realtek mice: the mouse base's map with one factory
// configuration, their capability maps and versions, and single-bank
// macros, on simulated mice made by the factory.
class TestFactoryConfigMice : public QObject
{
    Q_OBJECT

private slots:
    void init() { MouseTiming::setForTest(MouseTiming {0, 0}); }
    void cleanup() { MouseTiming::setForTest(MouseTiming {}); }

    void madeByTheFactory_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("className");
        QTest::newRow("nRF52") << Nordic52 << "MouseForNordic52";
        QTest::newRow("Realtek") << Realtek << "MouseForRealtek";
    }
    void madeByTheFactory()
    {
        QFETCH(QString, model);
        QFETCH(QString, className);
        const std::unique_ptr<BaseDevice> made(DeviceFactory::getDevice(model, "wired"));
        QVERIFY(made);
        QCOMPARE(made->metaObject()->className(), className.toLatin1().constData());
        const QVariantMap limits = dataOf(made->getSupportParaInfo());
        QCOMPARE(limits.value("MaxConfigNum").toInt(), 1);
        QCOMPARE(limits.value("MaxMacroNum").toInt(), 12);
        QCOMPARE(limits.value("MaxMacroBufLen").toInt(), 4096);
        const QVariantMap offered = dataOf(made->getSupportParameterInfo());
        QCOMPARE(offered.value("supMulMacro").toBool(), false);
        QCOMPARE(offered.value("supMacro").toBool(), true);
    }

    // The one configuration is answered without a request, also by a mouse
    // that has stopped answering; choosing another is refused unsent.
    void factoryConfiguration_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("nRF52") << Nordic52;
        QTest::newRow("Realtek") << Realtek;
    }
    void factoryConfiguration()
    {
        QFETCH(QString, model);
        PluggedMouse mouse(model);
        QVERIFY(mouse.open());
        mouse.firmware().stopAnswering();
        const int before = mouse.firmware().received().size();
        BaseDevice& device = *mouse.device;

        const QVariantMap current = device.getCurConfig();
        QCOMPARE(current.value("code").toString(), QString("1"));
        QCOMPARE(current.value("msg").toString(), QString("获取当前配置成功！"));
        QCOMPARE(dataOf(current), (QVariantMap {{"ConfigID", 0}}));
        const QVariantMap standard = device.getDefaultConfig();
        QCOMPARE(standard.value("msg").toString(), QString("获取默认配置成功！"));
        QCOMPARE(dataOf(standard), factoryConfig());
        const QVariantMap listed = device.getConfigInfo();
        QCOMPARE(listed.value("code").toString(), QString("1"));
        QCOMPARE(listed.value("msg").toString(), QString("获取配置信息成功！"));
        QCOMPARE(listed.value("DataList").toList(), QVariantList {factoryConfig()});
        QVERIFY(!device.setCurConfig(0));
        QVERIFY(!device.setDefaultConfig(0));
        QCOMPARE(mouse.firmware().received().size(), before);
    }

    void nordic52ConfigName()
    {
        PluggedMouse mouse(Nordic52);
        QVERIFY(mouse.open());
        mouse.firmware().stopAnswering();
        const int before = mouse.firmware().received().size();
        QCOMPARE(mouse.device->getConfigName(0), QString("Factory Config"));
        QCOMPARE(mouse.device->getConfigName(5), QString("Factory Config"));
        QCOMPARE(mouse.firmware().received().size(), before);
    }

    // The Realtek mouse's configuration cannot be edited; its name is read.
    void realtekRefusesEdits()
    {
        PluggedMouse mouse(Realtek);
        QVERIFY(mouse.open());
        BaseDevice& device = *mouse.device;
        const int before = mouse.firmware().received().size();
        for (int index : {0, 1, -1, 7}) {
            QVERIFY(!device.addConfigInfo(QVariantMap {{"ID", index}, {"Name", "Game"}}));
            QVERIFY(!device.setConfigName(index, "Game"));
            QVERIFY(!device.deleteConfigInfo(index));
        }
        QVERIFY(!device.addConfigInfo(QVariantMap()));
        QCOMPARE(mouse.firmware().received().size(), before);

        mouse.firmware().writeMemory(SimMouse::configName(0), QByteArray("Desk").leftJustified(16, '\0'));
        QCOMPARE(device.getConfigName(0), QString("Desk"));
    }

    // Four features off, multi-macros too; a few Realtek models, named
    // exactly, have three silent heights.
    void capabilities_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantList>("heights");
        QTest::newRow("nRF52") << "MouseForNordic52" << Nordic52 << elevenHeights();
        QTest::newRow("nRF52 of a listed name") << "MouseForNordic52" << ThreeHeights << elevenHeights();
        QTest::newRow("Realtek") << "MouseForRealtek" << Realtek << elevenHeights();
        QTest::newRow("Realtek, listed") << "MouseForRealtek" << ThreeHeights << QVariantList {0.0, 1.0, 2.0};
        QTest::newRow("Realtek, listed but for case") << "MouseForRealtek"
                                                      << "astrel a5" << elevenHeights();
        QTest::newRow("Realtek, listed and more") << "MouseForRealtek"
                                                  << "Astrel A5 X" << elevenHeights();
    }
    void capabilities()
    {
        QFETCH(QString, className);
        QFETCH(QString, name);
        QFETCH(QVariantList, heights);
        std::unique_ptr<BaseDevice> mouse;
        if (className == "MouseForNordic52")
            mouse = std::make_unique<MouseForNordic52>(name, "wired");
        else
            mouse = std::make_unique<MouseForRealtek>(name, "wired");
        const QVariantMap result = mouse->getSupportParameterInfo();
        QCOMPARE(result.value("code").toString(), QString("1"));
        QCOMPARE(result.value("msg").toString(), QString("获取设备支持的参数信息成功!"));
        QVariantMap offered = dataOf(result);
        QCOMPARE(offered.take("silentHeightList").toList(), heights);
        QCOMPARE(offered.take("reportList").toStringList(),
                 (QStringList {"125", "250", "500", "1000", "2000", "4000", "8000"}));
        QStringList off;
        for (auto entry = offered.cbegin(); entry != offered.cend(); ++entry) {
            if (!entry.value().toBool())
                off.append(entry.key());
        }
        QCOMPARE(offered.size(), 23);
        QCOMPARE(off,
                 (QStringList {"supKeyScanRate", "supMulMacro", "supRFStrengthenSwitch", "supSendPackageType",
                               "supSensorMode"}));
    }

    // The list names four Realtek models of the catalogue.
    void threeHeightModels()
    {
        const QStringList& models = ModelData::threeSilentHeightMice();
        QCOMPARE(models.size(), 4);
        for (const QString& model : models) {
            const ModelData::CatalogueEntry* entry = ModelData::findModel(model);
            QVERIFY2(entry && entry->deviceClass == "MouseForRealtek", qPrintable(model));
        }
    }

    // nRF52: major and minor in hexadecimal; Realtek: the mouse base's form.
    void versions_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantMap>("data");
        QTest::newRow("0.f") << Nordic52 << Bytes::of({1, 0x0F, 0x00}) << "1"
                             << "获版本信息成功！" << QVariantMap {{"Version", "0.f"}};
        QTest::newRow("12.3") << Nordic52 << Bytes::of({1, 0x03, 0x12}) << "1"
                              << "获版本信息成功！" << QVariantMap {{"Version", "12.3"}};
        QTest::newRow("1.a") << Nordic52 << Bytes::of({1, 0x0A, 0x01, 0x55, 0x66}) << "1"
                             << "获版本信息成功！" << QVariantMap {{"Version", "1.a"}};
        QTest::newRow("busy") << Nordic52 << Bytes::of({2, 0x03, 0x12}) << "0"
                              << "获版本信息超时！" << QVariantMap();
        QTest::newRow("refused") << Nordic52 << Bytes::of({3, 0x03, 0x12}) << "0"
                                 << "获版本信息失败！" << QVariantMap();
        QTest::newRow("Realtek") << Realtek << Bytes::of({1, 0x69, 0x00}) << "1"
                                 << "获版本信息成功！" << QVariantMap {{"Version", "V1.5"}};
    }
    void versions()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, reply);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QVariantMap, data);
        PluggedMouse mouse(model);
        QVERIFY(mouse.open());
        mouse.firmware().onCommand(CommandId::DeviceVersion, [reply](const QByteArray&, const QByteArray&) {
            return SimReply {reply.leftJustified(65, '\0'), 0, {}};
        });
        const QVariantMap result = mouse.device->getFWVersion();
        QCOMPARE(result.value("code").toString(), code);
        QCOMPARE(result.value("msg").toString(), message);
        QCOMPARE(dataOf(result), data);
    }

    void unansweredVersion()
    {
        PluggedMouse mouse(Nordic52);
        QVERIFY(mouse.open());
        mouse.firmware().stopAnswering();
        const QVariantMap result = mouse.device->getFWVersion();
        QCOMPARE(result.value("code").toString(), QString("0"));
        QCOMPARE(result.value("msg").toString(), QString("获取版本信息失败！"));
    }

    // Macros are read back with the family's images: wheel steps, moves
    // and their closing word come back as they went in, slot 0 included.
    void macroRoundTrip_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariantList>("events");
        const QVariantMap down {{"Type", 5}, {"KeyCode", -1}};
        const QVariantMap right {{"Type", 4}, {"KeyCode", 1}};
        const QVariantMap delay {{"Type", 2}, {"Delay", 30}};
        QTest::newRow("nRF52 vertical wheel") << Nordic52 << 0 << QVariantList {key(4, 1), delay, down, delay};
        QTest::newRow("nRF52 both wheels") << Nordic52 << 11 << QVariantList {right, delay, down, delay};
        QTest::newRow("Realtek vertical wheel") << Realtek << 5 << QVariantList {down, delay, key(4, 0), delay};
    }
    void macroRoundTrip()
    {
        QFETCH(QString, model);
        QFETCH(int, id);
        QFETCH(QVariantList, events);
        PluggedMouse mouse(model);
        QVERIFY(mouse.open());
        QVERIFY(mouse.device->setMacro(macro(id, events)));
        const QVariantMap read = mouse.device->getMacro(id);
        QCOMPARE(read.value("InfoList").toList(), events);
        QCOMPARE(read.value("ID").toInt(), id);
        const QVariantList listed = mouse.device->getMacroInfo().value("DataList").toList();
        QCOMPARE(listed, (QVariantList {QVariantMap {{"ID", id}, {"Name", QString("Macro%1").arg(id + 1)}}}));
    }

    // The mouse base's multi-macro names would land in slot 0: every
    // multi-macro write is refused unsent.
    void multiMacroWritesRefused_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("nRF52") << Nordic52;
        QTest::newRow("Realtek") << Realtek;
    }
    void multiMacroWritesRefused()
    {
        QFETCH(QString, model);
        PluggedMouse mouse(model);
        QVERIFY(mouse.open());
        const QVariantList events {key(4, 1), QVariantMap {{"Type", 2}, {"Delay", 20}}, key(4, 0)};
        QVERIFY(mouse.device->setMacro(macro(0, events)));
        const QByteArray slot0 = mouse.firmware().memory(FirstSlot, 24);
        const int before = mouse.firmware().memoryRequests().size();
        QVERIFY(!mouse.device->setMultMacroName(0, "Overwrites"));
        QVERIFY(!mouse.device->setMultMacro(macro(0, events)));
        QVERIFY(!mouse.device->deleteMultMacro(0));
        QCOMPARE(mouse.firmware().memoryRequests().size(), before);
        QCOMPARE(mouse.firmware().memory(FirstSlot, 24), slot0);
        QCOMPARE(mouse.device->getMacro(0).value("InfoList").toList(), events);
    }
};

TAVIX_TEST_MAIN(TestFactoryConfigMice)

#include "tst_factoryconfigmice.moc"
