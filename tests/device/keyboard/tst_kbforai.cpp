#include "TestMain.h"

#include "OpenedModel.h"
#include "SimBleBackend.h"
#include "core/ModelData.h"
#include "keyboard/ai/KBForAI.h"
#include "transport/BleTiming.h"

#include <QSignalSpy>

namespace {

const QString Identifier = QStringLiteral("C0:FF:EE:00:00:48");

QVariantMap result(const char* code, const char* message, const QVariantMap& data)
{
    return BaseDevice::getReturnResults(code, QString::fromUtf8(message), data);
}

QVariantMap readSerial(KBForAI& keyboard, bool withMac)
{
    return withMac ? keyboard.getAIDeviceSNMAC() : keyboard.getAIDeviceSN();
}

} // namespace

// The AI keyboard's serial number, over Bluetooth LE and over anything else.
class TestKBForAI : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BleTiming::setDivisorForTests(1); }

    void serialNumber_data()
    {
        QTest::addColumn<bool>("withMac");
        QTest::addColumn<QByteArray>("serial"); // reply bytes 3-6
        QTest::addColumn<QString>("text");
        QTest::newRow("serial number") << false << QByteArray::fromHex("0a000000") << "a";
        QTest::newRow("serial number, no leading zeros") << false << QByteArray::fromHex("00010000") << "100";
        QTest::newRow("with the MAC address") << true << QByteArray::fromHex("efbeadde") << "deadbeef";
    }

    void serialNumber()
    {
        QFETCH(bool, withMac);
        QFETCH(QByteArray, serial);
        QFETCH(QString, text);
        SimBleBackend backend;
        const auto peripheral = backend.add(Identifier);
        peripheral->addService(SimBlePeripheral::commandService());
        peripheral->setResponder([serial](const QByteArray& written) {
            return written.startsWith('\x06') ? (QByteArray::fromHex("060055") + serial).leftJustified(21, '\0')
                                              : QByteArray();
        });
        KBForAI keyboard(ModelData::aiKeyboardModel(), QStringLiteral("ble"));
        QSignalSpy opened(&keyboard, &BaseDevice::emitOpenDeviceSucceed);
        QVERIFY(keyboard.openDevice(QString(), QString(), Identifier, QStringLiteral("ble")));
        QTRY_COMPARE(opened.count(), 1);

        QCOMPARE(readSerial(keyboard, withMac), result("1", "获取AI设备SN成功", {{"sn", text}}));
        peripheral->setResponder([](const QByteArray&) { return QByteArray(); });
        QCOMPARE(readSerial(keyboard, withMac), result("0", "获取AI设备SN失败", QVariantMap()));
    }

    // Only Bluetooth LE carries the serial-number command.
    void otherConnectionsSendNothing()
    {
        OpenedDevice<KBForAI> keyboard(ModelData::aiKeyboardModel(), QStringLiteral("wired"));
        QVERIFY(keyboard.open());
        const int before = keyboard.plugged.device->writes().size();
        QCOMPARE(keyboard.device.getAIDeviceSN(), result("0", "获取AI设备SN失败", QVariantMap()));
        QCOMPARE(keyboard.device.getAIDeviceSNMAC(), result("0", "获取AI设备SN失败", QVariantMap()));
        QCOMPARE(keyboard.plugged.device->writes().size(), before);
    }
};

TAVIX_TEST_MAIN(TestKBForAI)
#include "tst_kbforai.moc"
