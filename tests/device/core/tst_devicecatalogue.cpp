#include "TestMain.h"

#include "core/DeviceInfoManager.h"
#include "core/ModelData.h"

#include <functional>
#include <thread>

namespace {

using Facet = std::function<QString(const DeviceRow&)>;

QString typeName(unsigned short type)
{
    switch (type) {
    case 0:
        return QStringLiteral("keyboard");
    case 1:
        return QStringLiteral("mouse");
    case 3:
        return QStringLiteral("headset");
    default:
        return QStringLiteral("type %1").arg(type);
    }
}

QString joined(const DeviceRow& row, std::initializer_list<std::size_t> fields)
{
    QStringList values;
    for (std::size_t field : fields)
        values << QString::number(row[field]);
    return values.join(QLatin1Char(','));
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("y") : QStringLiteral("n");
}

// Each facet sorts a row into one bucket of a table; an empty bucket leaves
// the row out.
const QMap<QString, Facet>& facets()
{
    using namespace RowField;
    static const QMap<QString, Facet> all {
        {"type", [](const DeviceRow& r) { return typeName(r[DeviceType]); }},
        {"connections", [](const DeviceRow& r) { return yesNo(r[Pid]) + yesNo(r[WirelessPid]) + yesNo(r[BlePid]); }},
        {"chips",
         [](const DeviceRow& r) {
             return QStringLiteral("%1/%2 %3").arg(r[ChipType]).arg(r[WirelessChipType]).arg(typeName(r[DeviceType]));
         }},
        {"ifaces",
         [](const DeviceRow& r) {
             return joined(r, {Iface, WirelessIface});
         }},
        {"usages",
         [](const DeviceRow& r) {
             return joined(r, {Usage, UsageReport, WirelessUsage, WirelessUsageReport});
         }},
        {"ble triples",
         [](const DeviceRow& r) {
             return joined(r, {BleIface, BleUsage, BleUsageReport}) + QLatin1Char(' ') + typeName(r[DeviceType])
                 + (r[BlePid] ? QStringLiteral(" ble") : QString());
         }},
        {"ble ids",
         [](const DeviceRow& r) {
             if (!r[BlePid])
                 return QString();
             const QString kind = r[BlePid] == r[Pid] ? QStringLiteral("cable id")
                 : r[Pid]                             ? QStringLiteral("other id")
                                                      : QStringLiteral("own id");
             return kind + QLatin1Char(' ') + typeName(r[DeviceType]);
         }},
        {"no cable", [](const DeviceRow& r) { return r[Pid] ? QString() : typeName(r[DeviceType]); }},
        {"no receiver", [](const DeviceRow& r) { return r[WirelessPid] ? QString() : QStringLiteral("rows"); }},
        {"cable and receiver",
         [](const DeviceRow& r) {
             return QStringLiteral("cable ") + yesNo(r[Pid]) + QStringLiteral(" receiver ") + yesNo(r[WirelessPid]);
         }},
        {"ble extras",
         [](const DeviceRow& r) {
             return joined(r, {BleIface, BleUsage, BleUsageReport});
         }},
    };
    return all;
}

// "a=1; b=2" as a map.
QMap<QString, int> counts(const QString& text)
{
    QMap<QString, int> result;
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList pair = item.split(QLatin1Char('='));
        result.insert(pair.at(0).trimmed(), pair.at(1).toInt());
    }
    return result;
}

QMap<QString, int> histogram(const DeviceCatalogue& catalogue, const Facet& facet)
{
    QMap<QString, int> result;
    for (const auto& [name, row] : catalogue) {
        const QString bucket = facet(row);
        if (!bucket.isEmpty())
            ++result[bucket];
    }
    return result;
}

QStringList namesOf(const DeviceCatalogue& catalogue)
{
    QStringList names;
    for (const auto& entry : catalogue)
        names << entry.first;
    return names;
}

} // namespace

// The built-in catalogue: its groups, its shape, lookups, and the model lists
// that must agree with it.
class TestDeviceCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void groups()
    {
        const DeviceCatalogue all = DeviceInfoManager::getDevices(0);
        const DeviceCatalogue main = DeviceInfoManager::getDevices(1);
        const DeviceCatalogue cafe = DeviceInfoManager::getDevices(2);
        QCOMPARE(int(all.size()), 201);
        QCOMPARE(int(main.size()), 154);
        QCOMPARE(int(cafe.size()), 47);

        // Disjoint, and together the whole catalogue, row for row.
        DeviceCatalogue joinedGroups = main;
        joinedGroups.insert(cafe.begin(), cafe.end());
        QCOMPARE(int(joinedGroups.size()), 201);
        QVERIFY(joinedGroups == all);

        // The first copy is the caller's: the later rebuild leaves it alone.
        QCOMPARE(int(main.size()), 154);
        QVERIFY(DeviceInfoManager::getDevices(3).empty());
        QVERIFY(DeviceInfoManager::getDevices(-1).empty());
        QVERIFY(DeviceInfoManager::getDevices(2) == cafe);
    }

    void shape_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("facet");
        QTest::addColumn<QString>("expected");

        QTest::newRow("main types") << 1 << "type"
                                    << "keyboard=16; mouse=135; type 4=2; type 5=1";
        QTest::newRow("cafe types") << 2 << "type"
                                    << "keyboard=3; mouse=34; headset=1; type 5=7; type 6=1; type 7=1";
        QTest::newRow("main connections") << 1 << "connections"
                                          << "yyy=91; yyn=46; nyn=13; ynn=3; nyy=1";
        QTest::newRow("cafe connections") << 2 << "connections"
                                          << "yyn=1; nyn=1; ynn=45";
        QTest::newRow("main cable and receiver")
            << 1 << "cable and receiver"
            << "cable y receiver y=137; cable y receiver n=3; cable n receiver y=14";
        QTest::newRow("main chips") << 1 << "chips"
                                    << "0/0 mouse=27; 0/0 keyboard=3; 2/2 keyboard=8; 2/2 type 4=2; 2/4 keyboard=1;"
                                       "3/3 mouse=14; 4/4 mouse=1; 6/11 mouse=44; 7/7 mouse=11; 8/11 keyboard=3;"
                                       "9/9 mouse=8; 10/10 mouse=1; 11/11 type 5=1; 13/13 mouse=7;"
                                       "15/187 mouse=1; 15/187 keyboard=1; 17/17 mouse=20; 18/18 mouse=1";
        QTest::newRow("cafe chips") << 2 << "chips"
                                    << "6/6 mouse=1; 6/6 headset=1; 6/6 type 6=1; 8/8 keyboard=3; 9/9 mouse=19;"
                                       "9/9 type 5=1; 9/9 type 7=1; 11/11 mouse=14; 11/11 type 5=6";
        QTest::newRow("ifaces") << 0 << "ifaces"
                                << "1,1=177; 2,2=18; 0,1=3; 3,3=2; 2,5=1";
        QTest::newRow("usages") << 0 << "usages"
                                << "14,2,14,2=196; 14,2,14,18=2; 6,2,14,2=1; 146,2,146,2=1; 1,140,1,140=1";
        QTest::newRow("main ble triples")
            << 1 << "ble triples"
            << "0,6,1 mouse ble=77; 0,6,1 keyboard ble=1; 1,14,0 keyboard=9; 1,14,0 keyboard ble=1;"
               "1,14,0 mouse=27; 0,1,12 mouse ble=10; 0,1,12 mouse=9; 0,14,0 keyboard ble=1;"
               "0,0,0 keyboard=2; 0,0,0 keyboard ble=2; 0,0,0 mouse=12; 0,0,0 type 4=2; 0,0,0 type 5=1";
        QTest::newRow("cafe ble extras") << 2 << "ble extras"
                                         << "0,0,0=47";
        QTest::newRow("main ble ids") << 1 << "ble ids"
                                      << "cable id mouse=87; cable id keyboard=1; other id keyboard=3;"
                                         "own id keyboard=1";
        QTest::newRow("cafe ble ids") << 2 << "ble ids"
                                      << "";
        QTest::newRow("no cable") << 0 << "no cable"
                                  << "keyboard=2; mouse=12; type 5=1";
        QTest::newRow("no receiver") << 0 << "no receiver"
                                     << "rows=48";
    }

    void shape()
    {
        QFETCH(int, kind);
        QFETCH(QString, facet);
        QFETCH(QString, expected);
        QCOMPARE(histogram(DeviceInfoManager::getDevices(kind), facets().value(facet)), counts(expected));
    }

    // Every row carries the maker's vendor id, and each product id names one
    // model: no other row holds that value anywhere, so the hex-id map and the
    // USB listing find the model by it.
    void idsIdentifyTheirModel()
    {
        const DeviceCatalogue all = DeviceInfoManager::getDevices(0);
        QMultiMap<unsigned short, QString> holders;
        for (const auto& [name, row] : all) {
            QCOMPARE(row[RowField::Vid], ModelData::VendorId);
            for (unsigned short value : QSet<unsigned short>(row.begin(), row.end()))
                holders.insert(value, name);
        }
        for (const auto& [name, row] : all) {
            for (std::size_t field : {RowField::Pid, RowField::WirelessPid, RowField::BlePid}) {
                if (row[field])
                    QCOMPARE(holders.values(row[field]), QStringList {name});
            }
        }
    }

    void lookupIsExact()
    {
        const DeviceCatalogue all = DeviceInfoManager::getDevices(0);
        QVERIFY(all.count(QStringLiteral("Oskel X1 Pro_8K")));
        QVERIFY(all.count(QStringLiteral("Oskel X1 Pro")));
        QVERIFY(!all.count(QStringLiteral("oskel x1 pro")));
        QVERIFY(!all.count(QStringLiteral("Oskel X1 Pro_")));

        const QStringList names = namesOf(all);
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
    }

    void addDeviceLastsUntilTheNextRequest()
    {
        const DeviceCatalogue before = DeviceInfoManager::getDevices(0);
        DeviceInfoManager::addDevice(QStringLiteral("Test Row"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
        DeviceInfoManager::addDevice(QStringLiteral("Astrel A1"), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                     16);
        QVERIFY(DeviceInfoManager::getDevices(0) == before);
    }

    // Two threads asking for different groups never see each other's rows.
    void concurrentRequests()
    {
        const QStringList main = namesOf(DeviceInfoManager::getDevices(1));
        const QStringList cafe = namesOf(DeviceInfoManager::getDevices(2));
        std::atomic<int> wrong {0};
        auto ask = [&wrong](int kind, const QStringList& expected) {
            for (int i = 0; i < 1000; ++i) {
                if (namesOf(DeviceInfoManager::getDevices(kind)) != expected)
                    ++wrong;
            }
        };
        std::thread first(ask, 1, main);
        std::thread second(ask, 2, cafe);
        first.join();
        second.join();
        QCOMPARE(wrong.load(), 0);
    }

    // The class column against the catalogue: the rows that name each class,
    // by chip family and device type.
    void deviceClassesByChipFamily()
    {
        QMap<QString, QMap<QString, int>> naming;
        for (const QVector<ModelData::CatalogueEntry>* group : {&ModelData::mainGroup(), &ModelData::cafeGroup()}) {
            for (const ModelData::CatalogueEntry& entry : *group)
                ++naming[entry.deviceClass][facets().value("chips")(entry.row)];
        }
        const QMap<QString, QString> expected {
            {"MouseForRealtek", "0/0 mouse=27"},
            {"MouseForNordic52", "9/9 mouse=8"},
            {"MouseForNordic54", "3/3 mouse=14; 6/6 mouse=1; 6/11 mouse=44; 17/17 mouse=20"},
            {"MouseForNearLink", "4/4 mouse=1"},
            {"MouseForTelink3228C", "18/18 mouse=1"},
            {"MouseForTelink", "7/7 mouse=10"},
            {"MouseForTelink8373", "13/13 mouse=7"},
            {"MouseForNearLink21E", "10/10 mouse=1"},
            {"MouseForTelinkAi", "7/7 mouse=1"},
            {"MouseForWCH", "15/187 mouse=1"},
            {"MouseForInternet", "9/9 mouse=19; 9/9 type 5=1; 9/9 type 7=1"},
            {"MouseForInternetNordic54", "11/11 mouse=14"},
            {"BaseStation", "2/2 type 4=2; 11/11 type 5=1"},
            {"BaseStationForInternet", "11/11 type 5=6"},
            {QString(), "6/6 type 6=1"},
            {"KBForTelink", "2/2 keyboard=7"},
            {"KBForWCH585", "8/11 keyboard=2"},
            {"KBForAI", "2/4 keyboard=1"},
            {"KeyBoard", "0/0 keyboard=3; 2/2 keyboard=1; 8/8 keyboard=3; 8/11 keyboard=1; 15/187 keyboard=1"},
            {"BaseDevice", "6/6 headset=1"},
        };
        QCOMPARE(naming.keys(), expected.keys());
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(naming.value(it.key()), counts(it.value()));
    }

    // The factory's own rules serve names the catalogue does not hold; a
    // model list a rule reads may name catalogue models too, but only of the
    // class their row names. The containment texts are patterns and may
    // equal a catalogue name.
    void factoryRulesNameNoCatalogueModel()
    {
        const DeviceCatalogue all = DeviceInfoManager::getDevices(0);
        QStringList outside;
        QStringList containmentTexts;
        for (const ModelData::FactoryRule& rule : ModelData::factoryRules()) {
            if (rule.byContainment) {
                containmentTexts << rule.names;
                continue;
            }
            for (const QString& name : rule.names) {
                if (const ModelData::CatalogueEntry* entry = ModelData::findModel(name))
                    QCOMPARE(entry->deviceClass, rule.deviceClass);
                else
                    outside << name;
            }
        }

        QCOMPARE(outside.size(), 7);
        QVERIFY(outside.contains(QStringLiteral("WCH Mouse")));
        for (const QString& name : outside) {
            QVERIFY2(!all.count(name), qPrintable(name));
            // No exact name contains a containment text, so the rules' order
            // changes nothing for the listed names.
            for (const QString& text : containmentTexts)
                QVERIFY2(!name.contains(text), qPrintable(name));
        }
        QCOMPARE(containmentTexts.first(), ModelData::diySeriesText());
    }

    // The chip variants' lists and the catalogue rows that name the variant
    // agree.
    void variantListsMatchTheCatalogue()
    {
        QStringList ch585;
        QStringList telink;
        for (const ModelData::CatalogueEntry& entry : ModelData::mainGroup() + ModelData::cafeGroup()) {
            if (entry.deviceClass == QLatin1String("KBForWCH585"))
                ch585 << entry.name;
            if (entry.deviceClass == QLatin1String("KBForTelink"))
                telink << entry.name;
        }
        QCOMPARE(ModelData::ch585KeyboardModels().size(), 3);
        for (const QString& name : ch585)
            QVERIFY2(ModelData::ch585KeyboardModels().contains(name), qPrintable(name));
        for (const QString& name : telink)
            QVERIFY2(name.contains(ModelData::diySeriesText()) || ModelData::systemModeModels().contains(name),
                     qPrintable(name));
        QCOMPARE(ModelData::systemModeModels().size(), 2);
        QCOMPARE(ModelData::sideLightOffModels().size(), 1);
        QVERIFY(ModelData::systemModeModels().contains(ModelData::sideLightOffModels().first()));
        for (const QString& name : ModelData::systemModeModels() + ModelData::statusLightModels())
            QCOMPARE(ModelData::findModel(name)->deviceClass, QStringLiteral("KBForTelink"));
        QVERIFY(!ModelData::systemModeModels().contains(ModelData::statusLightModels().first()));
    }

    void findModel()
    {
        const ModelData::CatalogueEntry* entry = ModelData::findModel(QStringLiteral("Ludex G9"));
        QVERIFY(entry);
        QCOMPARE(entry->name, QStringLiteral("Ludex G9"));
        QCOMPARE(entry->row, DeviceInfoManager::getDevices(2).at(QStringLiteral("Ludex G9")));
        QVERIFY(ModelData::findModel(QStringLiteral("Astrel A1")));
        QVERIFY(!ModelData::findModel(QStringLiteral("astrel a1")));
        QVERIFY(!ModelData::findModel(QStringLiteral("WCH Mouse")));
    }

    // The names the protocol, the memory map, the data engine and the USB
    // listing look up are models of the kind they expect.
    void modelListsNameCatalogueModels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chips");

        QTest::newRow("alternate target") << ModelData::alternateTargetModels().value(0) << "4/4 mouse";
        QTest::newRow("alternate opcode") << ModelData::alternateOpcodeModels().value(0) << "0/0 keyboard";
        QTest::newRow("AI keyboard") << ModelData::aiKeyboardModel() << "2/4 keyboard";
        QTest::newRow("office series") << ModelData::officeSeriesPrefix() + " M1"
                                       << "17/17 mouse";
        QTest::newRow("twelve modes 1") << ModelData::twelveModeKeyboards().value(0) << "2/2 keyboard";
        QTest::newRow("twelve modes 2") << ModelData::twelveModeKeyboards().value(1) << "2/2 keyboard";
        QTest::newRow("light controller 1") << ModelData::lightControllerKeyboards().value(0) << "8/11 keyboard";
        QTest::newRow("light controller 2") << ModelData::lightControllerKeyboards().value(1) << "8/11 keyboard";
        QTest::newRow("report rate") << ModelData::reportRateKeyboard() << "0/0 keyboard";
        QTest::newRow("path report headset") << ModelData::pathReportModels().value(0) << "6/6 headset";
        QTest::newRow("path report keyboard") << ModelData::pathReportModels().value(1) << "8/8 keyboard";
        QTest::newRow("settings-only station") << ModelData::settingsOnlyStations().value(0) << "9/9 type 5";
        for (const QString& name : ModelData::nordic52GameModels())
            QTest::newRow(qPrintable("nRF52 game " + name)) << name << "9/9 mouse";
        QTest::newRow("own receiver series") << ModelData::ownReceiverSeries() + " Pro"
                                             << "6/11 mouse";
        QTest::newRow("own receiver test model") << ModelData::ownReceiverTestModel() << "17/17 mouse";
        QTest::newRow("legacy Telink receiver") << ModelData::legacyTelinkModel() << "2/2 keyboard";
        QTest::newRow("asynchronous cafe mouse") << ModelData::asyncReadFragment() + "1"
                                                 << "11/11 mouse";
    }

    // The page menus rely on the sizes and overlaps of their model lists.
    void pageMenuListsKeepTheirShape()
    {
        using namespace ModelData;
        const QStringList& layered = layeredRemapKeyboards();
        const QStringList& cafe = internetBarKeyboards();
        QCOMPARE(layered.size(), 5);
        QVERIFY(layered.contains(QStringLiteral("Q41")) && layered.contains(QStringLiteral("Q21")));
        QCOMPARE(cafe.size(), 3);
        QVERIFY(!diyLikeKeyboard().contains(diySeriesText()));

        QCOMPARE(sideLightKeyboards(), QStringList({diyLikeKeyboard(), layered.at(4), cafe.at(2)}));
        // The layered keyboards without side lights, two of which are of the
        // internet-bar series, and two more.
        const QStringList& underShaft = underShaftOnlyKeyboards();
        QCOMPARE(underShaft.mid(0, 4), layered.mid(0, 4));
        QVERIFY(underShaft.contains(cafe.at(0)) && underShaft.contains(cafe.at(1)));
        QCOMPARE(underShaft.size(), 6);
        for (const QString& other : underShaft.mid(4))
            QVERIFY(!layered.contains(other) && !cafe.contains(other));

        QCOMPARE(noPerformanceMice().size(), 10);
        QCOMPARE(aiShortcutMice().size(), 2);
        for (const QString& mouse : aiShortcutMice())
            QVERIFY2(!mouse.contains(QStringLiteral("AI")), qPrintable(mouse));
        QVERIFY(officeAiMouse().contains(officeSeriesPrefix()));

        const DeviceCatalogue all = DeviceInfoManager::getDevices(0);
        QCOMPARE(settingsOnlyStations().size(), 1);
        // The overview's lists: invented names, none of them a catalogue model
        // of another kind, and no station both basic-only and plain.
        QCOMPARE(underSwitchOverviewKeyboards(), (QStringList {diySeriesText(), diyLikeKeyboard()}));
        QCOMPARE(dualRateMice().size(), 5);
        QCOMPARE(lowLiftOffMice().size(), 2);
        QCOMPARE(basicOnlyStations().size(), 1);
        QCOMPARE(plainStations().size(), 2);
        QVERIFY(!plainStations().contains(basicOnlyStations().value(0)));
        for (const QString& name : dualRateMice() + lowLiftOffMice() + basicOnlyStations() + plainStations())
            QVERIFY2(!all.count(name), qPrintable(name));
        for (const QString& name : cafe + QStringList {diyLikeKeyboard(), noDiyPaletteMouse()} + noPerformanceMice())
            QVERIFY2(all.count(name), qPrintable(name));
    }

    void modelListsNameCatalogueModels()
    {
        QFETCH(QString, name);
        QFETCH(QString, chips);
        const DeviceCatalogue all = DeviceInfoManager::getDevices(0);
        QVERIFY2(all.count(name), qPrintable(name));
        QCOMPARE(facets().value("chips")(all.at(name)), chips);
    }
};

TAVIX_TEST_MAIN(TestDeviceCatalogue)
#include "tst_devicecatalogue.moc"
