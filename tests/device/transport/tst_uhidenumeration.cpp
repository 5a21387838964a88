#include "TestMain.h"

#include "SimHidBackend.h"
#include "core/ModelData.h"
#include "transport/UHid.h"

namespace {

constexpr unsigned short Vid = ModelData::VendorId;

DeviceRow fixtureRow(unsigned short pid, unsigned short wirelessPid, unsigned short type, unsigned short iface,
                     unsigned short wirelessIface, unsigned short blePid = 0, unsigned short bleUsage = 0)
{
    DeviceRow row {};
    row[RowField::Vid] = Vid;
    row[RowField::Pid] = pid;
    row[RowField::WirelessPid] = wirelessPid;
    row[RowField::DeviceType] = type;
    row[RowField::Iface] = iface;
    row[RowField::WirelessIface] = wirelessIface;
    row[RowField::BlePid] = blePid;
    row[RowField::BleUsage] = bleUsage;
    return row;
}

// Two mice share a receiver id; the first has equal cable and Bluetooth LE
// ids, the keyboard a Bluetooth LE id of its own; the dock has no cable.
const DeviceCatalogue& fixtureCatalogue()
{
    static const DeviceCatalogue catalogue {
        {"Bravo Mouse", fixtureRow(65, 0x0F01, 1, 1, 1)},
        {"Alpha Mouse", fixtureRow(0x1100, 0x0F01, 1, 1, 1, 0x1100, 6)},
        {"Charlie Keyboard", fixtureRow(0x2200, 0x2201, 0, 2, 2, 0x2202, 14)},
        {"HS61", fixtureRow(0x3300, 0, 3, 3, 3)},
        {"Delta Dock", fixtureRow(0, 0x4401, 5, 1, 1)},
    };
    return catalogue;
}

// "pid/iface[/other]": an interface of the maker (or of another vendor).
SimIdentity entryFrom(const QString& text, int index)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    SimIdentity identity;
    identity.productId = quint16(parts.at(0).toUInt());
    identity.interfaceNumber = parts.at(1).toInt();
    if (parts.size() > 2)
        identity.vendorId = 0x1111;
    identity.path = QStringLiteral("/dev/hidraw%1").arg(index);
    identity.serialNumber = QStringLiteral("SN%1").arg(index);
    return identity;
}

QStringList summaries(const QList<QVariant>& devices, const QStringList& keys)
{
    QStringList result;
    for (const QVariant& device : devices) {
        QStringList values;
        for (const QString& key : keys)
            values << device.toMap().value(key).toString();
        result << values.join(QLatin1Char('|'));
    }
    return result;
}

SimIdentity usageEntry(quint16 pid, quint16 usagePage, quint16 usage, const QString& path,
                       const QString& manufacturer = ModelData::manufacturer())
{
    SimIdentity identity;
    identity.productId = pid;
    identity.usagePage = usagePage;
    identity.usage = usage;
    identity.path = path;
    identity.manufacturer = manufacturer;
    return identity;
}

} // namespace

// Which attached HID interfaces each enumeration lists, and the maps it
// builds for them.
class TestUHidEnumeration : public QObject
{
    Q_OBJECT

private:
    UHid m_hid {nullptr, nullptr, nullptr};

private slots:
    void catalogueListing_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("expected"); // name|connectType|pathID|iface|path

        QTest::newRow("only the listed interface")
            << QStringList {"4352/0", "4352/1"} << QStringList {"Alpha Mouse|wired|4352|1|/dev/hidraw1"};
        QTest::newRow("shared receiver: the first name")
            << QStringList {"3841/1"} << QStringList {"Alpha Mouse|wireless|3841|1|/dev/hidraw0"};
        QTest::newRow("equal cable and ble ids: wired")
            << QStringList {"4352/1"} << QStringList {"Alpha Mouse|wired|4352|1|/dev/hidraw0"};
        QTest::newRow("ble id of its own")
            << QStringList {"8706/2"} << QStringList {"Charlie Keyboard|ble|8706|2|/dev/hidraw0"};
        QTest::newRow("ordered by the id as text")
            << QStringList {"65/1", "4352/1"}
            << QStringList {"Alpha Mouse|wired|4352|1|/dev/hidraw1", "Bravo Mouse|wired|65|1|/dev/hidraw0"};
        QTest::newRow("two of one model: two devices")
            << QStringList {"3841/1", "4352/1", "3841/1"}
            << QStringList {"Alpha Mouse|wireless|3841|1|/dev/hidraw0", "Alpha Mouse|wireless|3841|1|/dev/hidraw2",
                            "Alpha Mouse|wired|4352|1|/dev/hidraw1"};
        QTest::newRow("wrong interface") << QStringList {"8704/1", "8705/1"} << QStringList {};
        QTest::newRow("a zero id is no connection") << QStringList {"0/1"} << QStringList {};
        QTest::newRow("another vendor") << QStringList {"4352/1/other"} << QStringList {};
        QTest::newRow("nothing attached") << QStringList {} << QStringList {};
    }

    void catalogueListing()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        SimHidBackend backend;
        for (int i = 0; i < entries.size(); ++i)
            backend.plug(entryFrom(entries.at(i), i));

        const QList<QVariant> devices = m_hid.getDeviceList(Vid, fixtureCatalogue());
        QCOMPARE(summaries(devices, {"name", "connectType", "pathID", "iface", "path"}), expected);
    }

    void catalogueMaps()
    {
        SimHidBackend backend;
        SimIdentity keyboard = entryFrom("8704/2", 0);
        keyboard.product = QStringLiteral("Charlie");
        backend.plug(keyboard);
        backend.plug(entryFrom("13056/3", 1));

        const QList<QVariant> devices = m_hid.getDeviceList(Vid, fixtureCatalogue());
        QCOMPARE(devices.size(), 2);
        const QVariantMap expected {
            {"connectType", "wired"},
            {"path", "/dev/hidraw0"},
            {"name", "Charlie Keyboard"},
            {"type", 0},
            {"pid", 0x2200},
            {"vid", int(Vid)},
            {"product", "Charlie"},
            {"serial", "SN0"},
            {"iface", 2},
            {"pathID", "8704"},
        };
        QCOMPARE(devices.at(1).toMap(), expected);
        // The headset names its path twice.
        const QVariantMap headset = devices.at(0).toMap();
        QCOMPARE(headset.value("name").toString(), QStringLiteral("HS61"));
        QCOMPARE(headset.value("path_report").toString(), QStringLiteral("/dev/hidraw1"));
    }

    void byInterfaceAndUsage()
    {
        SimHidBackend backend;
        SimIdentity first = usageEntry(0x10, 0xFF00, 0x01, "/dev/hidraw0");
        first.interfaceNumber = 0;
        first.releaseNumber = 0x0203;
        backend.plug(first);
        backend.plug(usageEntry(0x10, 0xFF01, 0x02, "/dev/hidraw1"));

        const QList<QVariant> byIface = m_hid.getDeviceList(Vid, 0x10, 0, QString());
        const QVariantMap expected {
            {"path", "/dev/hidraw0"},
            {"vid", int(Vid)},
            {"pid", 0x10},
            {"manufacturer", "Tavix"},
            {"product", "Sim Device"},
            {"serial", ""},
            {"proVersion", 0x0203},
            {"iface", 0},
            {"channel", 0},
            {"pathID", ""},
        };
        QCOMPARE(byIface, QList<QVariant> {expected});
        QCOMPARE(summaries(m_hid.getDeviceList(Vid, 0x10, 1, quint16(0)), {"path"}), QStringList {"/dev/hidraw1"});

        // The virtual form takes the usage first, the upgraders' form the page.
        QCOMPARE(summaries(m_hid.getDeviceList(Vid, 0x10, quint16(0x02), quint16(0xFF01)), {"path"}),
                 QStringList {"/dev/hidraw1"});
        QCOMPARE(summaries(m_hid.getDeviceList(Vid, 0x10, 0xFF01, quint16(0x02), QString()), {"path"}),
                 QStringList {"/dev/hidraw1"});
        QVERIFY(m_hid.getDeviceList(Vid, 0x10, quint16(0xFF01), quint16(0x02)).isEmpty());
        QCOMPARE(m_hid.getDeviceCount(Vid, 0x10), 2);
        QCOMPARE(m_hid.getDeviceCount(Vid, 0x11), 0);
    }

    // One hidraw node listed once per top-level collection: a lookup by
    // usage finds a collection that is not the node's first, while the
    // listings by interface name the node once.
    void severalCollectionsOnOneNode()
    {
        SimHidBackend backend;
        SimIdentity node = usageEntry(0x10, 0xFF00, 0x01, "/dev/hidraw0");
        node.interfaceNumber = 1;
        node.moreCollections = {{0x000C, 0x01}};
        backend.plug(node);

        QCOMPARE(summaries(m_hid.getDeviceList(Vid, 0x10, quint16(0x01), quint16(0x000C)), {"path"}),
                 QStringList {"/dev/hidraw0"});
        QCOMPARE(summaries(m_hid.getDeviceList(Vid, 0x10, 0x000C, quint16(0x01), QString()), {"path"}),
                 QStringList {"/dev/hidraw0"});
        QCOMPARE(summaries(m_hid.getTwoDeviceList(Vid, 0x10, Vid, 0x11, 0x000C, 0x01, QString()), {"path"}),
                 QStringList {"/dev/hidraw0"});
        QCOMPARE(summaries(m_hid.getDeviceList(Vid, 0x10, 1, quint16(0)), {"path"}), QStringList {"/dev/hidraw0"});
        QCOMPARE(m_hid.getDeviceCount(Vid, 0x10), 2);
    }

    void twoIdentities_data()
    {
        QTest::addColumn<bool>("ownAttached");
        QTest::addColumn<bool>("ownHasUsage");
        QTest::addColumn<QStringList>("expected");
        // The boot loader offers the usage twice: once from the maker, once
        // from someone else.
        QTest::newRow("own identity with the usage") << true << true << QStringList {"/dev/own"};
        QTest::newRow("own identity without it: the boot loader is not asked") << true << false << QStringList {};
        QTest::newRow("only the boot loader: the maker's entry") << false << false << QStringList {"/dev/boot0"};
    }

    void twoIdentities()
    {
        QFETCH(bool, ownAttached);
        QFETCH(bool, ownHasUsage);
        QFETCH(QStringList, expected);
        SimHidBackend backend;
        if (ownAttached)
            backend.plug(usageEntry(0x20, ownHasUsage ? 0xFF00 : 0xFF02, 0x01, "/dev/own"));
        backend.plug(usageEntry(0x30, 0xFF00, 0x01, "/dev/boot0"));
        backend.plug(usageEntry(0x30, 0xFF00, 0x01, "/dev/boot1", "Other"));

        QCOMPARE(summaries(m_hid.getTwoDeviceList(Vid, 0x20, Vid, 0x30, 0xFF00, 0x01, QString()), {"path"}), expected);
    }

    void twoIdentitiesNeitherAttached() { QVERIFY(m_hid.getTwoDeviceList(Vid, 1, Vid, 2, 0, 0, QString()).isEmpty()); }

    void listsByFilterAndKeyText()
    {
        SimHidBackend backend;
        SimIdentity usb = usageEntry(0x40, 0xFF00, 1, "/dev/hidraw0");
        usb.interfaceNumber = 2;
        backend.plug(usb);
        SimIdentity nameless = usageEntry(0x40, 0xFF00, 1, "/dev/hidraw1");
        nameless.product.clear();
        backend.plug(nameless);
        backend.plug(usageEntry(0x40, 0xFF00, 1, "/dev/hidraw2", "Other"));
        SimIdentity bluetooth = usageEntry(0x40, 0xFF00, 1, "/dev/hidraw3");
        bluetooth.interfaceNumber = -1;
        bluetooth.busType = 2;
        backend.plug(bluetooth);

        auto filter = [](int iface) { return QVariantMap {{"vid", Vid}, {"pid", 0x40}, {"iface", iface}}; };
        // Only the maker's named USB interfaces, no path identifier.
        const QList<QVariant> any = m_hid.getDeviceList(QList<QVariant> {filter(-1)});
        QCOMPARE(summaries(any, {"path", "iface"}), QStringList {"/dev/hidraw0|2"});
        QVERIFY(!any.first().toMap().contains("pathID"));
        QVERIFY(m_hid.getDeviceList(QList<QVariant> {filter(1)}).isEmpty());
        QCOMPARE(m_hid.getDeviceList(QList<QVariant> {filter(2), filter(-1)}).size(), 2);

        // Any maker by key text; still no nameless interface.
        const QString keys = QStringLiteral("|%1%2|").arg(Vid).arg(0x40);
        QCOMPARE(summaries(m_hid.getDeviceList(keys, -1), {"path"}),
                 (QStringList {"/dev/hidraw0", "/dev/hidraw2", "/dev/hidraw3"}));
        QCOMPARE(summaries(m_hid.getDeviceList(keys, 2), {"path"}), QStringList {"/dev/hidraw0"});
        QVERIFY(m_hid.getDeviceList(QStringLiteral("|%1%2|").arg(Vid).arg(0x41), -1).isEmpty());
    }

    // Bluetooth LE entries are matched by usage; cable entries are left out,
    // since they get no path here.
    void aiListing_data()
    {
        QTest::addColumn<QStringList>("entries"); // pid/iface/bus/usage
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("bluetooth with the usage")
            << QStringList {"8706/-1/2/14"} << QStringList {"Charlie Keyboard|ble|/dev/hidraw0"};
        QTest::newRow("bluetooth with another usage") << QStringList {"8706/-1/2/1"} << QStringList {};
        QTest::newRow("receiver") << QStringList {"8705/2/1/0"}
                                  << QStringList {"Charlie Keyboard|wireless|/dev/hidraw0"};
        QTest::newRow("receiver on another interface") << QStringList {"8705/1/1/0"} << QStringList {};
        QTest::newRow("cable") << QStringList {"8704/2/1/0"} << QStringList {};
        QTest::newRow("ordered by the id as text")
            << QStringList {"8706/-1/2/14", "8705/2/1/0"}
            << QStringList {"Charlie Keyboard|wireless|/dev/hidraw1", "Charlie Keyboard|ble|/dev/hidraw0"};
    }

    void aiListing()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        SimHidBackend backend;
        for (int i = 0; i < entries.size(); ++i) {
            const QStringList parts = entries.at(i).split(QLatin1Char('/'));
            SimIdentity identity = entryFrom(parts.mid(0, 2).join(QLatin1Char('/')), i);
            identity.busType = parts.at(2).toInt();
            identity.usage = quint16(parts.at(3).toUInt());
            backend.plug(identity);
        }
        QCOMPARE(summaries(m_hid.getDeviceListAI(Vid, fixtureCatalogue()), {"name", "connectType", "path"}), expected);
    }

    void mergesAndFilters()
    {
        auto device = [](const QString& pathId, const QString& path) {
            return QVariantMap {{"pathID", pathId}, {"path", path}, {"pid", 1}, {"vid", 2}, {"iface", "3"}};
        };
        const QList<QVariant> groups = m_hid.screenDeviceList(
            {device("b", "X&Col04"), device("a", "y&col05"), device("b", "z&col05"), device("a", "w")});
        QCOMPARE(summaries(groups, {"pathID", "path", "path_report"}),
                 (QStringList {"a||y&col05", "b|x&col04|z&col05"}));
        QCOMPARE(groups.first().toMap().value("iface"), QVariant(3));

        auto model = [](const QString& name, const QString& connectType, const QString& path) {
            return QVariantMap {{"name", name}, {"connectType", connectType}, {"path", path}};
        };
        const QList<QVariant> kept =
            m_hid.filterDevices({model("B", "wireless", "1"), model("B", "wired", "2"), model("B", "wireless", "3"),
                                 model("A", "ble", "4"), model("C", "wireless", "5"), model("C", "wireless", "6")});
        QCOMPARE(summaries(kept, {"name", "path"}), (QStringList {"B|2", "C|5"}));
    }

    void uniqueIdentifier_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("instance path") << "hid#vid_1234&pid_5678#7&abcdef&0&0000#{4d1e55b2}"
                                       << "7&abcdef&0";
        QTest::newRow("hidraw path") << "/dev/hidraw3"
                                     << "";
        QTest::newRow("short run") << "#abc#{x}"
                                   << "";
    }

    void uniqueIdentifier()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(UHid::extractUniqueIdentifier(path), expected);
    }

    // Through hidapi itself: no device of the maker here, and no failure.
    void realBackend()
    {
        QVERIFY(m_hid.getDeviceList(Vid, DeviceCatalogue {{"Alpha Mouse", fixtureRow(1, 2, 1, 1, 1)}}).isEmpty());
        QCOMPARE(m_hid.getDeviceCount(Vid, 1), 0);
    }
};

TAVIX_TEST_MAIN(TestUHidEnumeration)
#include "tst_uhidenumeration.moc"
