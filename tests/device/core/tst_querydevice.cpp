#include "TestMain.h"

#include "SimBleBackend.h"
#include "SimHidBackend.h"
#include "core/CatalogueLookup.h"
#include "core/DeviceInfoManager.h"
#include "core/ModelData.h"
#include "core/QueryDevice.h"

#include <QElapsedTimer>
#include <QtEndian>

namespace {

QStringList listed(const QVariantList& devices)
{
    QStringList result;
    for (const QVariant& device : devices) {
        const QVariantMap map = device.toMap();
        result << map.value("name").toString() + QLatin1Char('|') + map.value("connectType").toString();
    }
    return result;
}

DeviceRow rowWith(unsigned short pid, unsigned short blePid, unsigned short type)
{
    DeviceRow row {};
    row[RowField::Vid] = ModelData::VendorId;
    row[RowField::Pid] = pid;
    row[RowField::BlePid] = blePid;
    row[RowField::DeviceType] = type;
    return row;
}

} // namespace

// The discovery interface: which attached devices it lists under which model.
class TestQueryDevice : public QObject
{
    Q_OBJECT

private slots:
    void usbListing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("interfaceShift"); // 0: the row's interface
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("listed");

        QTest::newRow("main mouse, cable") << "Oskel X3 Pro"
                                           << "wired" << 0 << 1 << true;
        QTest::newRow("main mouse, receiver") << "Oskel X3 Pro"
                                              << "wireless" << 0 << 1 << true;
        QTest::newRow("main keyboard, own ble id") << "Quenta Q98"
                                                   << "ble" << 0 << 0 << false;
        QTest::newRow("wrong interface") << "Oskel X3 Pro"
                                         << "wired" << 1 << 1 << false;
        QTest::newRow("main mouse, cafe kind") << "Oskel X3 Pro"
                                               << "wired" << 0 << 2 << false;
        QTest::newRow("cafe mouse, cafe kind") << "Ludex G3"
                                               << "wired" << 0 << 2 << true;
        QTest::newRow("cafe mouse, main kind") << "Ludex G3"
                                               << "wired" << 0 << 1 << false;
        QTest::newRow("cafe mouse, all") << "Ludex G3"
                                         << "wired" << 0 << 0 << true;
    }

    void usbListing()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(int, interfaceShift);
        QFETCH(int, kind);
        QFETCH(bool, listed);
        SimHidBackend backend;
        SimIdentity identity = SimIdentity::forModel(model, connectType, "/dev/hidraw0");
        identity.interfaceNumber += interfaceShift;
        backend.plug(identity);

        const QueryDevice query(kind);
        const QVariantList devices = query.getDeviceList();
        QCOMPARE(::listed(devices), listed ? QStringList {model + '|' + connectType} : QStringList {});
        // Nothing carries over from one call to the next.
        QCOMPARE(query.getDeviceList(), devices);
        if (listed) {
            const QVariantMap map = devices.first().toMap();
            QCOMPARE(map.value("path").toString(), QStringLiteral("/dev/hidraw0"));
            QCOMPARE(map.value("pathID").toString(), QString::number(identity.productId));
            QCOMPARE(map.value("vid").toInt(), int(ModelData::VendorId));
        }
    }

    // Two receivers of one mouse model are two devices, each opened by its
    // own path.
    void twoDevicesOfOneModel()
    {
        SimHidBackend backend;
        for (const char* path : {"/dev/hidraw1", "/dev/hidraw0"})
            backend.plug(SimIdentity::forModel("Oskel X3 Pro", "wireless", path));

        const QVariantList devices = QueryDevice(1).getDeviceList();
        QCOMPARE(::listed(devices), (QStringList {"Oskel X3 Pro|wireless", "Oskel X3 Pro|wireless"}));
        QCOMPARE(devices.at(0).toMap().value("path").toString(), QStringLiteral("/dev/hidraw0"));
        QCOMPARE(devices.at(1).toMap().value("path").toString(), QStringLiteral("/dev/hidraw1"));
        QCOMPARE(devices.at(0).toMap().value("pathID"), devices.at(1).toMap().value("pathID"));
    }

    void chipTypeFilter()
    {
        SimHidBackend backend;
        backend.plug(SimIdentity::forModel("Oskel X3 Pro", "wired", "/dev/hidraw0")); // chip 6
        backend.plug(SimIdentity::forModel("Astrel A2", "wired", "/dev/hidraw1"));    // chip 0
        const QueryDevice query(1);
        QCOMPARE(listed(query.getDeviceList(std::vector<int> {})), QStringList {});
        QCOMPARE(listed(query.getDeviceList(std::vector<int> {6, 9})), QStringList {"Oskel X3 Pro|wired"});
        QCOMPARE(listed(query.getDeviceList(std::vector<int> {0, 6})).size(), 2);
    }

    // The AI listing takes every model, whatever the kind.
    void aiListing()
    {
        SimHidBackend backend;
        backend.plug(SimIdentity::forModel(ModelData::aiKeyboardModel(), "ble", "/dev/hidraw0"));
        QCOMPARE(listed(QueryDevice(2).getDeviceListAI()), QStringList {ModelData::aiKeyboardModel() + "|ble"});
    }

    void idListingsForward()
    {
        SimHidBackend backend;
        const SimIdentity identity = SimIdentity::forModel("Oskel X3 Pro", "wired", "/dev/hidraw0");
        backend.plug(identity);
        const QueryDevice query(1);
        QCOMPARE(query.getDeviceNum(identity.vendorId, identity.productId), 1);
        QCOMPARE(query.getDeviceList(identity.vendorId, identity.productId, identity.interfaceNumber).size(), 1);
        QCOMPARE(query
                     .getDeviceList(QVariantList {
                         QVariantMap {{"vid", identity.vendorId}, {"pid", identity.productId}, {"iface", -1}}})
                     .size(),
                 1);
        const QString keys = QStringLiteral("|%1%2|").arg(identity.vendorId).arg(identity.productId);
        QCOMPARE(query.getDeviceList(keys, -1).size(), 1);
    }

    void correspondingDevice()
    {
        const QueryDevice query(1);
        const DeviceRow office = DeviceInfoManager::getDevices(0).at("Lumo Office M2");
        const QVariantList found = query.getCorrespondingDevice(ModelData::VendorId, office[RowField::BlePid], "AA");
        const QVariantMap expected {
            {"name", "Lumo Office M2"},   {"connectType", "ble"}, {"pid", office[RowField::BlePid]},
            {"vid", ModelData::VendorId}, {"address", "AA"},      {"type", 1}};
        QCOMPARE(found, QVariantList {expected});

        const QVariantList none {QVariantMap()};
        QCOMPARE(query.getCorrespondingDevice(ModelData::VendorId, 0x0001, "AA"), none);
        QCOMPARE(query.getCorrespondingDevice(0x1111, office[RowField::BlePid], "AA"), none);
        // Zero is "no Bluetooth LE" in a row, never a match.
        QCOMPARE(query.getCorrespondingDevice(ModelData::VendorId, 0, "AA"), none);

        const DeviceCatalogue shared {{"Zulu", rowWith(1, 0x0500, 1)}, {"Yankee", rowWith(2, 0x0500, 0)}};
        QCOMPARE(CatalogueLookup::bleDevice(shared, ModelData::VendorId, 0x0500, "AA").value("name").toString(),
                 QStringLiteral("Zulu"));
    }

    void hexIdMap()
    {
        const QVariantMap ids = QueryDevice(2).getDeviceMap();
        QVERIFY(ids.contains("0"));
        for (const auto& [name, row] : DeviceInfoManager::getDevices(0)) {
            for (std::size_t field : {RowField::Pid, RowField::WirelessPid, RowField::BlePid}) {
                if (row[field])
                    QCOMPARE(ids.value(QString::number(row[field], 16)).toString(), name);
            }
        }

        const DeviceCatalogue fixture {{"Bravo", rowWith(0x04A0, 0, 14)}, {"Alpha", rowWith(0x0E, 0, 1)}};
        const QVariantMap fixtureIds = CatalogueLookup::hexIdMap(fixture);
        QCOMPARE(fixtureIds.value("4a0").toString(), QStringLiteral("Bravo"));
        // 14 is Alpha's product id and Bravo's device type: the later name.
        QCOMPARE(fixtureIds.value("e").toString(), QStringLiteral("Bravo"));
        QCOMPARE(fixtureIds.value(QString::number(ModelData::VendorId, 16)).toString(), QStringLiteral("Bravo"));
        QVERIFY(!fixtureIds.contains("04a0") && !fixtureIds.contains("4A0"));
    }

    // What the discovery thread does for a Bluetooth LE device: list the
    // connected peripherals, read the ids of each, find its model.
    void bluetoothMatch()
    {
        const unsigned short blePid = DeviceInfoManager::getDevices(0).at("Lumo Office M2")[RowField::BlePid];
        QByteArray pnpId(7, 0);
        pnpId[0] = 0x02;
        qToLittleEndian<quint16>(ModelData::VendorId, pnpId.data() + 1);
        qToLittleEndian<quint16>(blePid, pnpId.data() + 3);
        SimBleBackend backend;
        backend.add("C0:FF:EE:00:00:01", "Office mouse")->addService(SimBlePeripheral::deviceInformation(pnpId));

        const QueryDevice query(1);
        const QVariantList peripherals = query.getDeviceListBle();
        QCOMPARE(peripherals.size(), 1);
        const QString mac = peripherals.first().toMap().value("mac").toString();
        const QVariantList ids = query.transmitMacAddress(mac, "Office mouse");
        QCOMPARE(ids, (QVariantList {int(ModelData::VendorId), int(blePid)}));
        const QVariantMap device =
            query.getCorrespondingDevice(quint16(ids.at(0).toInt()), quint16(ids.at(1).toInt()), mac).first().toMap();
        QCOMPARE(device.value("name").toString(), QStringLiteral("Lumo Office M2"));
        QCOMPARE(device.value("address").toString(), mac);
    }

    // No adapter on this machine: empty answers within the stated waits.
    void bluetoothWithoutAdapter()
    {
        const QueryDevice query(1);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(query.getDeviceListBle(), QVariantList());
        QVERIFY(timer.elapsed() < 5000 + 1000);
        timer.restart();
        QCOMPARE(query.transmitMacAddress("00:11:22:33:44:55", "Lumo Office M2"), QVariantList());
        QVERIFY(timer.elapsed() < 5000 + 15000 + 1000);
    }
};

TAVIX_TEST_MAIN(TestQueryDevice)
#include "tst_querydevice.moc"
