#include "TestMain.h"

#include "Bytes.h"
#include "OpenedModel.h"
#include "protocol/CommandId.h"

#include <functional>
#include <memory>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");

using Operation = std::function<bool(BaseDevice&)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

// The feature operations with a body of their own in the device base.
class TestFeatureOperations : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OpenedModel> m_keyboard;
    ProbeDevice* m_device = nullptr;

    SimFirmware& firmware() { return m_keyboard->firmware(); }

    // The bytes the device got after the command's template.
    QByteArray payload(unsigned short commandId, int count)
    {
        const int head = int(m_device->protocol()->commandTable().at(commandId).size());
        return firmware().received().last().bytes.mid(head, count);
    }

private slots:
    void init()
    {
        m_keyboard = std::make_unique<OpenedModel>(Keyboard, QStringLiteral("wired"));
        m_device = &m_keyboard->device;
        QVERIFY(m_keyboard->open());
    }

    void cleanup() { m_keyboard.reset(); }

    void fixedCustomEffects_data()
    {
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("count");
        QTest::newRow("unset") << 0 << 5;
        QTest::newRow("erased") << 0xFF << 5;
        QTest::newRow("seven") << 7 << 7;
        QTest::newRow("read fails") << -1 << -1;
    }

    void fixedCustomEffects()
    {
        QFETCH(int, recorded);
        QFETCH(int, count);
        firmware().writeMemory(0x2C, Bytes::of({1, 2, 3, qMax(recorded, 0)}));
        if (recorded < 0)
            firmware().failNext(3);
        QCOMPARE(m_device->getFixedCustomLightNum(), count);
    }

    void testMode_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("empty map") << QVariantMap() << QByteArray(4, '\0');
        QTest::newRow("low bytes") << QVariantMap {{"Mode", 0x101}, {"Channel", 2}, {"Dbm", 3}, {"DataRate", 0x1FF}}
                                   << Bytes::of({1, 2, 3, 0xFF});
    }

    void testMode()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QByteArray, sent);
        QVERIFY(m_device->inTestMode(parameters));
        QCOMPARE(payload(CommandId::TestMode, 4), sent);
    }

    void chipType()
    {
        BaseDevice device(QStringLiteral("Morvi HE87"), QStringLiteral("wired"));
        device.setDeviceInfo({{"ChipType", 5}});
        QCOMPARE(device.getChipInfo(), 8);
    }

    void forwards_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<unsigned short>("commandId");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("delete custom effect") << Operation([](BaseDevice& d) { return d.deleteCustomLighMode(3); })
                                              << CommandId::DeleteCustomLight << Bytes::of({3});
        QTest::newRow("work mode") << Operation([](BaseDevice& d) { return d.inWorkMode(2); })
                                   << CommandId::DeviceWorkMode << Bytes::of({2});
        QTest::newRow("light colour") << Operation([](BaseDevice& d) { return d.setLightColor(1); })
                                      << CommandId::LightColor << Bytes::of({1});
        QTest::newRow("reset") << Operation([](BaseDevice& d) { return d.resetDevice(); }) << CommandId::ResetDevice
                               << QByteArray();
    }

    void forwards()
    {
        QFETCH(Operation, operation);
        QFETCH(unsigned short, commandId);
        QFETCH(QByteArray, sent);
        QVERIFY(operation(*m_device));
        const std::vector<unsigned char>& head = m_device->protocol()->commandTable().at(commandId);
        QVERIFY(firmware().received().last().bytes.startsWith(
            QByteArray(reinterpret_cast<const char*>(head.data()), int(head.size()))));
        QCOMPARE(payload(commandId, sent.size()), sent);
        firmware().failNext(3);
        QVERIFY(!operation(*m_device));
    }
};

TAVIX_TEST_MAIN(TestFeatureOperations)
#include "tst_featureoperations.moc"
