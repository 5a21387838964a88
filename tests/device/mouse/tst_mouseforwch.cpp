#include "TestMain.h"

#include "Bytes.h"
#include "DeviceTestAccess.h"
#include "OpenedModel.h"
#include "SimWchMouse.h"
#include "core/DeviceFactory.h"
#include "mouse/MouseTiming.h"
#include "mouse/wch/MouseForWCH.h"
#include "protocol/CommandId.h"

#include <memory>

namespace {

const QString Model = QStringLiteral("Zendra W1");

using OpenedWchMouse = OpenedDevice<MouseForWCH, SimWchMouse>;

// The address of a memory request, "read 0x840" or "write 0x8ec".
QString target(const QString& request)
{
    const QStringList words = request.section(':', 0, 0).split(' ');
    return words.value(0) + ' ' + words.value(3);
}

QVariantMap dataOf(const QVariantMap& result)
{
    return result.value("DataMap").toMap();
}

// The configuration and macro limits of getSupportParaInfo.
QList<int> limits(BaseDevice& device)
{
    const QVariantMap data = dataOf(device.getSupportParaInfo());
    return {data.value("MaxConfigNum").toInt(), data.value("MaxMacroNum").toInt(),
            data.value("MaxMacroBufLen").toInt()};
}

} // namespace

// The WCH mouse: the nRF54 mouse in four compact areas, its macro slots and
// its four-byte versions, on a simulated WCH mouse.
class TestMouseForWch : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedWchMouse> m_mouse;

    void plug(const QString& connectType = QStringLiteral("wired"))
    {
        m_mouse = std::make_unique<OpenedWchMouse>(Model, connectType);
        QVERIFY(m_mouse->open());
    }
    MouseForWCH& device() { return m_mouse->device; }
    SimFirmware& firmware() { return m_mouse->firmware(); }
    QStringList targetsSince(int from)
    {
        QStringList targets;
        for (const QString& request : firmware().memoryRequests().mid(from))
            targets.append(target(request));
        return targets;
    }

private slots:
    void init() { MouseTiming::setForTest(MouseTiming {0, 0}); }
    void cleanup()
    {
        m_mouse.reset();
        MouseTiming::setForTest(MouseTiming {});
    }

    // Four areas on every connection; a number beyond them keeps the
    // current one, and a new object is in area 1, never at bare offsets.
    void configurationAreas_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QList<int>>("selections");
        QTest::addColumn<quint32>("base");

        QTest::newRow("as built") << "wired" << QList<int>() << 0x600u;
        QTest::newRow("configuration 3") << "wired" << QList<int> {3} << 0x800u;
        QTest::newRow("configuration 4") << "wireless" << QList<int> {4} << 0x900u;
        QTest::newRow("5 to 8 keep 3") << "wired" << QList<int> {3, 5, 8} << 0x800u;
        QTest::newRow("0 and 9 keep 2") << "wired" << QList<int> {2, 0, 9} << 0x700u;
        QTest::newRow("ble, as built") << "ble" << QList<int>() << 0x600u;
        QTest::newRow("ble, configuration 4") << "ble" << QList<int> {4} << 0x900u;
    }
    void configurationAreas()
    {
        QFETCH(QString, connectType);
        QFETCH(QList<int>, selections);
        QFETCH(quint32, base);
        plug(connectType);
        for (int selection : selections)
            DeviceTestAccess::selectArea(device(), selection);
        device().getReturnRate();
        device().getMotionSync();
        device().getGlassOver();
        device().getLowPowerSwitch();
        device().getSensorModeInfo();
        device().getRightKeyRTSwitch();
        const auto at = [base](quint32 offset) { return QStringLiteral("read 0x%1").arg(base + offset, 0, 16); };
        QCOMPARE(targetsSince(0), (QStringList {at(0x40), at(0x45), at(0x85), at(0x98), at(0x9C), at(0xAC)}));
    }

    // The name of configuration n lies at 0x600 + 0x100 n + 0xEC.
    void names()
    {
        plug();
        QVERIFY(device().setCurConfig(2));
        QCOMPARE(firmware().memory(0x10C, 1), Bytes::of({2}));
        QVERIFY(device().setConfigName(2, "Travel"));
        QCOMPARE(firmware().memory(0x8EC, 16), QByteArray("Travel").leftJustified(16, '\0'));
        QCOMPARE(device().getConfigName(2), QString("Travel"));
        device().getReturnRate();
        QCOMPARE(target(firmware().memoryRequests().last()), QString("read 0x840"));

        // The analog-button words of the area keep off its name.
        QVERIFY(device().setRightKeyRTSwitch(1));
        QVERIFY(device().setRightKeyMotorLevel(3));
        QCOMPARE(firmware().memory(0x8EC, 16), QByteArray("Travel").leftJustified(16, '\0'));

        const int before = firmware().memoryRequests().size();
        QVERIFY(device().deleteConfigInfo(2));
        QCOMPARE(firmware().memoryRequests().value(before),
                 QString("write 16 at 0x8ec: ") + QString(QByteArray(16, '\0').toHex(' ')));
        QCOMPARE(firmware().memory(0x8EC, 16), QByteArray(16, '\0'));
        QVERIFY(!device().deleteConfigInfo(0));
        QVERIFY(!device().setCurConfig(4));
        QVERIFY(!device().setConfigName(4, "Fifth"));
    }

    // Slots of 1 KB from 0x10000: slot 11 at 0x12C00, and nothing larger.
    void macroSlots()
    {
        plug();
        const QVariantList events {QVariantMap {{"Type", 0}, {"KeyCode", 4}, {"Action", 1}},
                                   QVariantMap {{"Type", 2}, {"Delay", 50}},
                                   QVariantMap {{"Type", 0}, {"KeyCode", 4}, {"Action", 0}}};
        QVariantMap macro {{"ID", 11},         {"Name", "Eleven"},     {"PlayType", 1},
                           {"CycleNumber", 2}, {"IgnoreDelay", false}, {"InfoList", events}};
        QVERIFY(device().setMacro(macro));
        QCOMPARE(target(firmware().memoryRequests().value(0)), QString("write 0x12c00"));
        QCOMPARE(firmware().memory(0x12C00, 2), Bytes::of({10, 0}));
        QCOMPARE(device().getMacro(11).value("InfoList").toList(), events);

        QVariantList tooLong;
        for (int i = 0; i < 341; ++i)
            tooLong.append(QVariantMap {{"Type", 0}, {"KeyCode", 4 + i % 20}, {"Action", i % 2}});
        macro.insert("ID", 3);
        macro.insert("InfoList", tooLong);
        const int before = firmware().memoryRequests().size();
        QVERIFY(!device().setMacro(macro));
        QCOMPARE(firmware().memoryRequests().size(), before);
    }

    // "V" and reply bytes 4, 3, 2 and 1, for the mouse and its receiver.
    void versions_data()
    {
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariantMap>("data");

        QTest::newRow("mouse") << false << Bytes::of({1, 0x0A, 0, 1, 2}) << "1"
                               << "获版本信息成功！" << QVariantMap {{"Version", "V2.1.0.10"}};
        QTest::newRow("mouse busy") << false << Bytes::of({2, 0x0A, 0, 1, 2}) << "0"
                                    << "获版本信息超时！" << QVariantMap();
        QTest::newRow("mouse refused") << false << Bytes::of({3, 0x0A, 0, 1, 2}) << "0"
                                       << "获版本信息失败！" << QVariantMap();
        QTest::newRow("receiver") << true << Bytes::of({1, 3, 0, 2, 5}) << "1"
                                  << "获取dongle版本信息成功！" << QVariantMap {{"Version", "V5.2.0.3"}};
        QTest::newRow("receiver busy") << true << Bytes::of({2, 3, 0, 2, 5}) << "0"
                                       << "获取dongle版本信息超时！" << QVariantMap();
        QTest::newRow("receiver refused") << true << Bytes::of({3, 3, 0, 2, 5}) << "0"
                                          << "获取dongle版本信息失败！" << QVariantMap();
    }
    void versions()
    {
        QFETCH(bool, receiver);
        QFETCH(QByteArray, reply);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QVariantMap, data);
        plug("wireless");
        const unsigned short command = receiver ? CommandId::ReceiverVersion : CommandId::DeviceVersion;
        firmware().onCommand(command, [reply](const QByteArray&, const QByteArray&) {
            return SimReply {reply.leftJustified(65, '\0'), 0, {}};
        });
        const QVariantMap result = receiver ? device().getDgFWVersion() : device().getFWVersion();
        QCOMPARE(result.value("code").toString(), code);
        QCOMPARE(result.value("msg").toString(), message);
        QCOMPARE(dataOf(result), data);
        QCOMPARE(firmware().commands().count(command), 1);
    }

    void unanswered()
    {
        plug();
        firmware().stopAnswering();
        QCOMPARE(device().getFWVersion().value("code").toString(), QString("0"));
        QCOMPARE(device().getDgFWVersion().value("code").toString(), QString("0"));
    }

    // Made by the factory from its model name, on every connection.
    void fromTheFactory_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::newRow("wired") << "wired";
        QTest::newRow("ble") << "ble";
    }
    void fromTheFactory()
    {
        QFETCH(QString, connectType);
        const std::unique_ptr<BaseDevice> made(DeviceFactory::getDevice(Model, connectType));
        QVERIFY(qobject_cast<MouseForWCH*>(made.get()));
        QCOMPARE(limits(*made), (QList<int> {4, 12, 1024}));
        MouseForNordic54 nordic54(Model, "wired");
        QCOMPARE(made->getSupportParameterInfo(), nordic54.getSupportParameterInfo());
    }
};

TAVIX_TEST_MAIN(TestMouseForWch)

#include "tst_mouseforwch.moc"
