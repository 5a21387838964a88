#include "TestMain.h"

#include "FakeDevice.h"
#include "core/ModelData.h"
#include "devices/InteractiveManager.h"

#include <QFile>
#include <QMap>

#include <memory>

Q_DECLARE_METATYPE(QVector<int>)

// What a device page offers per device type, model, chip, connection,
// permission and edition.
class tst_InteractiveManager : public QObject
{
    Q_OBJECT

    // A station that answers the screen question as given; null when the
    // read fails.
    static std::unique_ptr<FakeDevice> station(const QVariant& isScreen)
    {
        // What the home list kept of the station's configuration.
        auto device = std::make_unique<FakeDevice>(QStringLiteral("Caldo Hub H1"));
        if (isScreen.isValid())
            device->setInfo({{QStringLiteral("IsScreen"), isScreen}});
        return device;
    }

private slots:
    void menuPerDevice_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QVector<int>>("modules");

        const QString game = QStringLiteral("Game");
        const QString cafe = QStringLiteral("Cybercafe");
        const QString office = ModelData::officeAiMouse();
        const QString wired = QStringLiteral("wired");
        const QString wireless = QStringLiteral("wireless");
        const QString ble = QStringLiteral("ble");

        QTest::newRow("magnetic keyboard") << 0 << "Morvi HE75" << 8 << wired << game << QVector<int> {0, 2, 1, 5, 4};
        QTest::newRow("magnetic keyboard, cafe")
            << 0 << "Morvi HE75" << 8 << wired << cafe << QVector<int> {0, 2, 5, 4};
        QTest::newRow("chip 0 keyboard") << 0 << "Korrin K87" << 0 << wired << game << QVector<int> {0, 2, 1, 5, 4};
        QTest::newRow("chip 3 keyboard") << 0 << "Korrin K87" << 3 << wired << game << QVector<int> {0, 2, 4};
        QTest::newRow("mouse over ble") << 1 << "Vantri V2" << 3 << ble << game << QVector<int> {20, 21, 24};
        QTest::newRow("wired mouse") << 1 << "Vantri V2" << 2 << wired << game << QVector<int> {20, 21, 22, 23, 24};
        QTest::newRow("chip 13 mouse") << 1 << "Pellix T1" << 13 << wired << game << QVector<int> {20, 21, 23, 24};
        QTest::newRow("chip 7 mouse") << 1 << "Pellix P1" << 7 << wireless << game << QVector<int> {20, 21, 23, 24};
        QTest::newRow("no-performance mouse")
            << 1 << ModelData::noPerformanceMice().first() << 17 << wired << game << QVector<int> {20, 21, 23, 24};
        QTest::newRow("office AI mouse, receiver") << 1 << office << 2 << wireless << game << QVector<int> {20, 21, 24};
        QTest::newRow("office AI mouse, cable") << 1 << office << 2 << wired << game << QVector<int> {20, 21, 23, 24};
        QTest::newRow("HS81") << 3 << "HS81" << 6 << wired << game << QVector<int> {40, 41, 42, 27, 43};
        QTest::newRow("HS61") << 3 << "HS61" << 6 << wired << game << QVector<int> {40, 41, 42, 43};
        QTest::newRow("other headset") << 3 << "HS71" << 6 << wired << game << QVector<int> {44, 27, 43};
        QTest::newRow("station") << 4 << "Caldo Dock D1" << 2 << wired << game << QVector<int> {27, 28};
        QTest::newRow("settings-only station")
            << 5 << ModelData::settingsOnlyStations().value(0) << 9 << wired << game << QVector<int> {28};
        QTest::newRow("device type 2") << 2 << "Ludex Link L1" << 9 << wired << game << QVector<int> {};
        QTest::newRow("device type 7") << 7 << "Ludex Link L1" << 9 << wired << game << QVector<int> {};
    }

    void menuPerDevice()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, name);
        QFETCH(int, chipType);
        QFETCH(QString, connectType);
        QFETCH(QString, edition);
        QFETCH(QVector<int>, modules);
        QCOMPARE(InteractiveManager::getMenuConfig(deviceType, name, chipType, connectType, nullptr, 3, edition),
                 modules);
    }

    void screenStationShowsWhatItSaid_data()
    {
        QTest::addColumn<QVariant>("isScreen");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("permission");
        QTest::addColumn<QVector<int>>("modules");

        QTest::newRow("screen") << QVariant(true) << "Game" << 3 << QVector<int> {25, 26, 27, 28};
        QTest::newRow("no screen") << QVariant(false) << "Game" << 3 << QVector<int> {27, 28};
        QTest::newRow("read fails") << QVariant() << "Game" << 3 << QVector<int> {27, 28};
        QTest::newRow("cafe, signed out") << QVariant(true) << "Cybercafe" << 3 << QVector<int> {27, 28};
        QTest::newRow("cafe, administrator 1") << QVariant(true) << "Cybercafe" << 1 << QVector<int> {25, 26, 27, 28};
        QTest::newRow("cafe, administrator 2") << QVariant(true) << "Cybercafe" << 2 << QVector<int> {25, 26, 27, 28};
    }

    void screenStationShowsWhatItSaid()
    {
        QFETCH(QVariant, isScreen);
        QFETCH(QString, edition);
        QFETCH(int, permission);
        QFETCH(QVector<int>, modules);
        const std::unique_ptr<FakeDevice> device = station(isScreen);
        for (int type : {5, 6}) {
            QCOMPARE(InteractiveManager::getMenuConfig(type, QStringLiteral("Caldo Hub H1"), 11,
                                                       QStringLiteral("wired"), device.get(), permission, edition),
                     modules);
        }
        QCOMPARE(device->callCount(QStringLiteral("getBaseStationConfig")), 0);
        QCOMPARE(InteractiveManager::getMenuConfig(5, QStringLiteral("Caldo Hub H1"), 11, QStringLiteral("wired"),
                                                   nullptr, permission, edition),
                 QVector<int>({27, 28}));
    }

    void menuEntriesCarryTheModuleRows()
    {
        const QVariantList menu =
            InteractiveManager::getUIMenuList(1, QStringLiteral("Vantri V2"), 2, QStringLiteral("wired"), nullptr, 3);
        QCOMPARE(menu.size(), 5);
        QCOMPARE(menu.at(0).toMap(), QVariantMap({{"id_num", 20}, {"name", "DPI"}, {"img", "dpi"}}));
        QCOMPARE(menu.at(3).toMap(), QVariantMap({{"id_num", 23}, {"name", "Parameter"}, {"img", "parameter"}}));
        QCOMPARE(menu.at(4).toMap(), QVariantMap({{"id_num", 24}, {"name", "Mouse settings"}, {"img", "setting"}}));
        const QVariantList keyboard =
            InteractiveManager::getUIMenuList(0, QStringLiteral("Morvi HE75"), 8, QStringLiteral("wired"), nullptr, 3);
        QCOMPARE(keyboard.at(3).toMap(), QVariantMap({{"id_num", 5}, {"name", "Travel"}, {"img", "travel"}}));
    }

    // Module ids 3 and 50 stand in the table but no rule offers them.
    void unofferedModulesAppearNowhere()
    {
        const auto device = station(true);
        for (int type : {0, 1, 3, 4, 5, 6}) {
            for (int chip : {0, 2, 8, 13}) {
                for (const char* connect : {"wired", "wireless", "ble"}) {
                    const QVector<int> ids = InteractiveManager::getMenuConfig(
                        type, QStringLiteral("HS81"), chip, QString::fromLatin1(connect), device.get(), 1);
                    QVERIFY(!ids.contains(3) && !ids.contains(50));
                    QVERIFY(!ids.isEmpty());
                }
            }
        }
    }

    // The bar's pictures: two modules look alike exactly when they are the
    // same kind of module, whatever device offers them, and each exists.
    void oneGlyphPerModule()
    {
        const auto device = station(true);
        const struct
        {
            int type;
            const char* name;
            int chip;
        } pages[] = {{0, "Morvi HE75", 8}, {1, "Vantri V2", 2},     {3, "HS81", 0},
                     {3, "HS71", 0},       {4, "Caldo Dock D1", 0}, {5, "Caldo Hub H1", 11}};
        const QMap<QString, QString> kinds {{"Keyboard settings", "settings"},
                                            {"Mouse settings", "settings"},
                                            {"Station setting", "settings"},
                                            {"Headphone settings", "settings"},
                                            {"Screen Lights", "Lighting"}};
        QMap<QString, QByteArray> glyphOfKind;
        QMap<QByteArray, QString> kindOfGlyph;
        for (const auto& page : pages) {
            for (const QVariant& entry : InteractiveManager::getUIMenuList(
                     page.type, QString::fromLatin1(page.name), page.chip, QStringLiteral("wired"), device.get(), 1)) {
                const QString name = entry.toMap().value("name").toString();
                const QString kind = kinds.value(name, name);
                for (const char* state : {"_normal", "_pressed_day", "_pressed_dark"}) {
                    QFile file(":/Image/Function/" + entry.toMap().value("img").toString() + state + ".svg");
                    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                }
                QFile normal(":/Image/Function/" + entry.toMap().value("img").toString() + "_normal.svg");
                QVERIFY(normal.open(QIODevice::ReadOnly));
                const QByteArray glyph = normal.readAll();
                QCOMPARE(glyphOfKind.value(kind, glyph), glyph);
                QVERIFY2(kindOfGlyph.value(glyph, kind) == kind,
                         qPrintable(name + " looks like " + kindOfGlyph.value(glyph)));
                glyphOfKind.insert(kind, glyph);
                kindOfGlyph.insert(glyph, kind);
            }
        }
    }

    void remapTabs_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("permission");
        QTest::addColumn<QString>("tabs");

        const QString layered = ModelData::layeredRemapKeyboards().first();
        // The internet-bar keyboard outside the layered ones.
        const QString cafe = ModelData::internetBarKeyboards().last();
        const QString office = ModelData::officeAiMouse();
        QTest::newRow("layered, layer 0")
            << 0 << layered << "wired" << 8 << 0 << 3 << "Common Profile DKS MT TGL RS SOCD Macro";
        QTest::newRow("layered, layer 1")
            << 0 << layered << "wired" << 8 << 1 << 3 << "Common Profile MT TGL RS SOCD Macro";
        QTest::newRow("diy series") << 0 << "K680diy 68"
                                    << "wired" << 2 << 0 << 3 << "Common Profile Macro";
        QTest::newRow("diy-like") << 0 << ModelData::diyLikeKeyboard() << "wired" << 2 << 1 << 3
                                  << "Common Profile Macro";
        QTest::newRow("cafe, signed out")
            << 0 << cafe << "wired" << 8 << 0 << 3 << "Common Profile DKS MT TGL RS SOCD Macro";
        QTest::newRow("cafe, signed out, layer 2")
            << 0 << cafe << "wired" << 8 << 2 << 3 << "Common Profile MT TGL RS SOCD Macro";
        QTest::newRow("cafe, administrator")
            << 0 << cafe << "wired" << 8 << 0 << 1 << "Common DKS MT TGL RS SOCD Macro";
        QTest::newRow("cafe, administrator, layer 1")
            << 0 << cafe << "wired" << 8 << 1 << 2 << "Common MT TGL RS SOCD Macro";
        QTest::newRow("other keyboard") << 0 << "Korrin K87"
                                        << "wired" << 0 << 0 << 3 << "";
        QTest::newRow("mouse over ble") << 1 << "Vantri V2"
                                        << "ble" << 3 << 0 << 3 << "Common Combination";
        QTest::newRow("office AI mouse, receiver") << 1 << office << "wireless" << 17 << 0 << 3 << "Common Combination";
        QTest::newRow("office AI mouse, cable") << 1 << office << "wired" << 17 << 0 << 3 << "Common Combination Macro";
        QTest::newRow("chip 13 mouse") << 1 << "Pellix T1"
                                       << "wired" << 13 << 0 << 3 << "Common Combination";
        QTest::newRow("mouse") << 1 << "Vantri V2"
                               << "wireless" << 3 << 0 << 3 << "Common Combination Macro";
        QTest::newRow("headset") << 3 << "HS61"
                                 << "wired" << 6 << 0 << 3 << "";
    }

    void remapTabs()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, name);
        QFETCH(QString, connectType);
        QFETCH(int, chipType);
        QFETCH(int, layer);
        QFETCH(int, permission);
        QFETCH(QString, tabs);
        QCOMPARE(InteractiveManager::getRemapSubmoduleNames(deviceType, name, connectType, chipType, layer, permission)
                     .join(QLatin1Char(' ')),
                 tabs);
    }

    void commonSections_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("aiShortcut");
        QTest::newRow("AI at the end") << "Pellix AI" << true;
        QTest::newRow("AI inside") << "Pellix xAIx" << true;
        QTest::newRow("lower-case ai") << "Pellix ai1" << false;
        QTest::newRow("listed") << ModelData::aiShortcutMice().last() << true;
        QTest::newRow("other") << "Vantri V2" << false;
    }

    void commonSections()
    {
        QFETCH(QString, name);
        QFETCH(bool, aiShortcut);
        QStringList expected {QStringLiteral("Basic"), QStringLiteral("Extended"), QStringLiteral("Keyboard")};
        if (aiShortcut)
            expected << QStringLiteral("AI shortcut key");
        QCOMPARE(InteractiveManager::getCommonModuleNames(name), expected);
    }

    void lightTabs_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tabs");
        QTest::newRow("under-switch only") << 0 << ModelData::underShaftOnlyKeyboards().last() << "UnderShaft";
        QTest::newRow("diy series") << 0 << "K680diy 87"
                                    << "UnderShaft SideLights RgbIndicator";
        QTest::newRow("side lights") << 0 << ModelData::sideLightKeyboards().at(1) << "UnderShaft SideLights";
        QTest::newRow("diy-like") << 0 << ModelData::diyLikeKeyboard() << "UnderShaft SideLights";
        QTest::newRow("other keyboard") << 0 << "Korrin K61"
                                        << "";
        QTest::newRow("mouse") << 1 << "K680diy 87"
                               << "";
    }

    void lightTabs()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, name);
        QFETCH(QString, tabs);
        QCOMPARE(InteractiveManager::getLightSubmoduleNames(deviceType, name).join(QLatin1Char(' ')), tabs);
    }
};

TAVIX_TEST_MAIN(tst_InteractiveManager)
#include "tst_interactivemanager.moc"
