#include "TestMain.h"

#include "core/BaseDevice.h"
#include "core/DeviceClassRegistry.h"
#include "core/DeviceFactory.h"
#include "core/ModelData.h"

#include <memory>

namespace {

// What a device object is to the program: the kind of page it drives.
QString kindOf(const BaseDevice* device)
{
    if (!device)
        return QStringLiteral("none");
    if (device->inherits("KeyBoard") || device->inherits("KBForAI"))
        return QStringLiteral("keyboard");
    if (device->inherits("Mouse"))
        return QStringLiteral("mouse");
    return QStringLiteral("device base");
}

// The kind a catalogue row's device type asks for. The base stations (types
// 4, 5 and 7) are the receivers of a mouse and derive from a mouse class.
QString kindFor(int type)
{
    static const QMap<int, QString> kinds {{0, "keyboard"}, {1, "mouse"}, {3, "device base"}, {4, "mouse"},
                                           {5, "mouse"},    {6, "none"},  {7, "mouse"}};
    return kinds.value(type, QStringLiteral("unknown type"));
}

} // namespace

// Model name to device class: the class a catalogue row names, else the
// factory's own rules in their order.
class TestDeviceFactory : public QObject
{
    Q_OBJECT

private slots:
    void classByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // The classes the chosen one must derive from.
        QTest::addColumn<QStringList>("bases");

        const QStringList mouse {"Mouse", "BaseDevice"};
        const QStringList nordic54 {"MouseForNordic54", "Mouse", "BaseDevice"};
        const QStringList telink {"MouseForTelink", "Mouse", "BaseDevice"};
        const QStringList keyboard {"KeyBoard", "BaseDevice"};

        QTest::newRow("Realtek mouse") << "Astrel R5"
                                       << "MouseForRealtek" << mouse;
        QTest::newRow("nRF52 mouse") << "Rivel R2 Pro"
                                     << "MouseForNordic52" << mouse;
        QTest::newRow("nRF54 mouse") << "Oskel X4 Pro"
                                     << "MouseForNordic54" << mouse;
        QTest::newRow("nRF54 mouse named with a suffix") << "Vantri V6_2K"
                                                         << "MouseForNordic54" << mouse;
        QTest::newRow("NearLink mouse") << "Nimbra NL1"
                                        << "MouseForNearLink" << mouse;
        QTest::newRow("Telink 3228C mouse") << "Pellix C1"
                                            << "MouseForTelink3228C" << mouse;
        QTest::newRow("Telink mouse") << "Pellix P6"
                                      << "MouseForTelink" << mouse;
        QTest::newRow("Telink 8373 mouse") << "Pellix T5 Pro"
                                           << "MouseForTelink8373" << mouse;
        QTest::newRow("NearLink BS21E mouse") << "Nimbra NL2"
                                              << "MouseForNearLink21E" << telink;
        QTest::newRow("AI mouse") << "Pellix AI1"
                                  << "MouseForTelinkAi" << telink;
        QTest::newRow("WCH placeholder") << "WCH Mouse"
                                         << "MouseForWCH" << nordic54;
        QTest::newRow("WCH mouse") << "Zendra W1"
                                   << "MouseForWCH" << nordic54;
        QTest::newRow("internet-cafe mouse") << "Ludex G8 Pro"
                                             << "MouseForInternet" << nordic54;
        QTest::newRow("internet-cafe nRF54 mouse") << "Ludex N8"
                                                   << "MouseForInternetNordic54" << nordic54;
        QTest::newRow("base station") << "Caldo Hub H1"
                                      << "BaseStation" << nordic54;
        QTest::newRow("internet-cafe station")
            << "Ludex Station S7"
            << "BaseStationForInternet" << QStringList {"BaseStation", "MouseForNordic54"};
        QTest::newRow("unsupported screen") << "Ludex Screen V1" << QString() << QStringList();
        QTest::newRow("unsupported screen outside the catalogue") << "Caldo Screen C1" << QString() << QStringList();
        QTest::newRow("DIY keyboard") << "K680diy 87"
                                      << "KBForTelink" << keyboard;
        QTest::newRow("DIY keyboard with any suffix") << "K680diy 87_ISO"
                                                      << "KBForTelink" << keyboard;
        QTest::newRow("DIY series inside a name") << "New K680diy"
                                                  << "KBForTelink" << keyboard;
        QTest::newRow("Telink keyboard, contained") << "Quenta Q98 Lite"
                                                    << "KBForTelink" << keyboard;
        QTest::newRow("CH585 keyboard") << "Morvi HE65"
                                        << "KBForWCH585" << keyboard;
        QTest::newRow("AI keyboard") << "AIKeyboard"
                                     << "KBForAI" << QStringList {"BaseDevice"};
        QTest::newRow("keyboard of no series") << "Korrin K104"
                                               << "KeyBoard" << QStringList {"BaseDevice"};
        QTest::newRow("headset") << "HS61"
                                 << "BaseDevice" << QStringList();
        // Names outside the catalogue, known by the factory's own rules.
        QTest::newRow("nRF54 mouse no longer sold") << "Vantri V1"
                                                    << "MouseForNordic54" << mouse;
        QTest::newRow("Telink mouse no longer sold") << "Pellix P7"
                                                     << "MouseForTelink" << mouse;
        QTest::newRow("CH585 keyboard outside the catalogue") << "Morvi HE98"
                                                              << "KBForWCH585" << keyboard;
        QTest::newRow("unsupported screen no longer sold") << "Ludex Screen V2" << QString() << QStringList();
        // A name nobody knows.
        QTest::newRow("empty name") << QString() << "KeyBoard" << QStringList {"BaseDevice"};
        // Exact rules compare the whole name, letter case included.
        QTest::newRow("placeholder in lower case") << "wch mouse"
                                                   << "KeyBoard" << QStringList();
        QTest::newRow("exact name with a suffix") << "Astrel R5_Pro"
                                                  << "KeyBoard" << QStringList();
        QTest::newRow("AI keyboard with a suffix") << "AIKeyboard_2"
                                                   << "KeyBoard" << QStringList();
    }

    void classByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QStringList, bases);

        for (const QString connectType : {"wired", "wireless", "ble"}) {
            std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(name, connectType));
            if (className.isEmpty()) {
                QVERIFY(!device);
                continue;
            }
            QVERIFY(device);
            QCOMPARE(QString::fromLatin1(device->metaObject()->className()), className);
            for (const QString& base : bases)
                QVERIFY2(device->inherits(base.toLatin1().constData()), qPrintable(base));
            QVERIFY(!device->parent());
            QCOMPARE(device->getConnectType(), connectType);
            QCOMPARE(device->getDeviceInfo().value("DeviceRealName").toString(), name);
        }
    }

    // Every catalogue row gets a class of its own kind: never a keyboard class
    // for a device that is not a keyboard, nor a mouse class for a keyboard.
    void everyCatalogueRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        for (const QVector<ModelData::CatalogueEntry>* group : {&ModelData::mainGroup(), &ModelData::cafeGroup()}) {
            for (const ModelData::CatalogueEntry& entry : *group)
                QTest::newRow(qPrintable(entry.name)) << entry.name << int(entry.row[RowField::DeviceType]);
        }
    }

    void everyCatalogueRow()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(name, "wired"));
        QCOMPARE(kindOf(device.get()), kindFor(type));
    }

    // The rows no name rule used to reach, which fell to the keyboard class:
    // keyboards stay there, a mouse takes the class of its line and chip
    // family, the headset the device base.
    void rowsWithoutRuleOfTheirOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");

        for (const char* name : {"Korrin K61", "Korrin K68", "Korrin K87", "Korrin K104", "Morvi HE87", "Zendra K1",
                                 "Ludex K1", "Q41", "Q21"})
            QTest::newRow(name) << name << "KeyBoard";
        for (const char* name : {"Rivel R3", "Rivel R3 Pro", "Rivel R4", "Rivel R4 Pro"})
            QTest::newRow(name) << name << "MouseForNordic52";
        for (const char* name : {"Ludex G9", "Ludex G9 Pro", "Ludex G10", "Ludex G10 Pro", "Ludex G11"})
            QTest::newRow(name) << name << "MouseForInternet";
        QTest::newRow("Pellix P6 Pro") << "Pellix P6 Pro"
                                       << "MouseForTelink";
        QTest::newRow("HS61") << "HS61"
                              << "BaseDevice";
    }

    void rowsWithoutRuleOfTheirOwn()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(name, "wired"));
        QVERIFY(device);
        QCOMPARE(QString::fromLatin1(device->metaObject()->className()), className);
    }

    void registry()
    {
        QVERIFY(DeviceClassRegistry::find(QStringLiteral("MouseForWCH")));
        QVERIFY(!DeviceClassRegistry::find(QStringLiteral("mouseforwch")));
        QVERIFY(!DeviceClassRegistry::find(QString()));
        // A second class under a taken key leaves the first one in place.
        const DeviceClassRegistry::Constructor first = DeviceClassRegistry::find(QStringLiteral("KeyBoard"));
        QVERIFY(!DeviceClassRegistry::add("KeyBoard",
                                          [](const QString&, const QString&) -> BaseDevice* { return nullptr; }));
        QVERIFY(DeviceClassRegistry::find(QStringLiteral("KeyBoard")) == first);
    }

    // The class is there for the row that will name it; no name leads to it
    // today.
    void noNameMakesTheSecondCh585Class()
    {
        QVERIFY(DeviceClassRegistry::find(QStringLiteral("KBForWCHUFX900")));
        QStringList names;
        for (const ModelData::CatalogueEntry& entry : ModelData::mainGroup() + ModelData::cafeGroup()) {
            QVERIFY(entry.deviceClass != QLatin1String("KBForWCHUFX900"));
            names << entry.name;
        }
        for (const ModelData::FactoryRule& rule : ModelData::factoryRules()) {
            QVERIFY(rule.deviceClass != QLatin1String("KBForWCHUFX900"));
            names << rule.names;
        }
        for (const QString& name : names) {
            std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(name, "wired"));
            QVERIFY(!device || QLatin1String(device->metaObject()->className()) != "KBForWCHUFX900");
        }
    }
};

TAVIX_TEST_MAIN(TestDeviceFactory)
#include "tst_devicefactory.moc"
