#include "TestMain.h"

#include "devices/DeviceProfileFile.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "shell/BuildConstants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>

namespace {

const QString CommonFile = QStringLiteral("kb_common.json");

KeyCodeTable table(const QString& country = QStringLiteral("standard"))
{
    return KeyBoardDataHandler::loadKeyCodeConfig({{QStringLiteral("country"), country}});
}

QJsonArray jsonArray(const char* text)
{
    return QJsonDocument::fromJson(text).array();
}

using Grid = KeyBoardDataHandler::PositionGrid;

} // namespace

class TestKeyBoardDataHandler : public QObject
{
    Q_OBJECT

private slots:
    void keyCodeTableHasEveryFunction()
    {
        const KeyCodeTable codes = table();
        QCOMPARE(codes.size(), 212);
        for (auto it = codes.cbegin(); it != codes.cend(); ++it)
            QCOMPARE(it.value().keywords, it.key());
    }

    void everyFunctionIconExists()
    {
        for (const KeyCodeConfigInfo& entry : table()) {
            if (!entry.image.isEmpty()) {
                const QString icon = ":/Image/Function/Remap/Characters/" + entry.image + "_day.svg";
                QVERIFY2(QFile::exists(icon), qPrintable(icon));
            }
        }
    }

    void keyCodeEntries_data()
    {
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("stype");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mCode");
        QTest::addColumn<QVariantList>("sysCode");

        QTest::newRow("platform texts") << "Win_L"
                                        << "Cmd"
                                        << "Cmd"
                                        << "Left command" << 1 << 0 << 0xE3 << 0 << QVariantList {"0x37"};
        QTest::newRow("no tip") << "Esc"
                                << "Esc"
                                << "Esc"
                                << "Esc" << 1 << 0 << 0x29 << 0 << QVariantList {"0x35"};
        QTest::newRow("two legends") << "!_1"
                                     << "!\n1"
                                     << "1"
                                     << "!\n1" << 1 << 0 << 0x1E << 0 << QVariantList {"0x12"};
        QTest::newRow("second space") << "Space_R"
                                      << "Space-R"
                                      << "Space"
                                      << "Space-R" << 1 << 1 << 0x2C << 0 << QVariantList {};
        QTest::newRow("windows code only") << "Fn"
                                           << "Fn"
                                           << "Fn"
                                           << "Fn key" << 9 << 0 << 1 << 0 << QVariantList {};
        QTest::newRow("wide code") << QString::fromUtf8("\xF0\x9F\x93\xB1") << QString::fromUtf8("\xF0\x9F\x93\xB1")
                                   << "Calculator"
                                   << "Calculator" << 2 << 0 << 402 << 0 << QVariantList {"NULL"};
        QTest::newRow("no alias") << QString::fromUtf8("上移") << QString::fromUtf8("上移") << ""
                                  << "Move top" << 1 << 0 << 0xF9 << 0 << QVariantList {"NULL"};
        QTest::newRow("shortcut") << "Close window"
                                  << "Close window"
                                  << "Close window"
                                  << "Close window" << 15 << 0 << 0x3D << 0xE2 << QVariantList {};
        QTest::newRow("double zero stype") << QString::fromUtf8("下滚") << "Roller back"
                                           << "Roller back"
                                           << "Roller back" << 6 << 0 << 0xFF << 0 << QVariantList {"NULL"};
        QTest::newRow("prefixed stype") << "Tavix AI assistant"
                                        << "Tavix AI assistant"
                                        << "Tavix AI assistant"
                                        << "Tavix AI assistant" << 55 << 1 << 0 << 0 << QVariantList {};
        QTest::newRow("empty host code") << "ISO_#"
                                         << "ISO #"
                                         << "ISO #"
                                         << "ISO #" << 1 << 0 << 0x32 << 0 << QVariantList {""};
    }

    void keyCodeEntries()
    {
        QFETCH(QString, keywords);
        const KeyCodeConfigInfo entry = table().value(keywords);
        QCOMPARE(entry.keywords, keywords);
        QTEST(entry.name, "name");
        QTEST(entry.alias, "alias");
        QTEST(entry.tip, "tip");
        QTEST(int(entry.type), "type");
        QTEST(int(entry.stype), "stype");
        QTEST(int(entry.code), "code");
        QTEST(int(entry.mCode), "mCode");
        QTEST(entry.sysCode, "sysCode");
    }

    void layoutVariantsFollowTheCountry_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("name");
        QTest::newRow("standard") << "standard"
                                  << "+_="
                                  << "+\n=";
        QTest::newRow("japanese") << "jpn"
                                  << "+_="
                                  << "~\n^";
        QTest::newRow("plain text under another country") << "jpn"
                                                          << "Esc"
                                                          << "Esc";
        QTest::newRow("no country") << ""
                                    << "RO"
                                    << "RO";
        QTest::newRow("platform wins over country") << "jpn"
                                                    << "Win_R"
                                                    << "Cmd";
    }

    void layoutVariantsFollowTheCountry()
    {
        QFETCH(QString, country);
        QFETCH(QString, keywords);
        QTEST(table(country).value(keywords).name, "name");
    }

    void panels_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("keys");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("basic") << "basic" << 105 << 26.0 << 6.0;
        QTest::newRow("extended") << "extended" << 18 << 13.0 << 2.0;
        QTest::newRow("mouseBasic") << "mouseBasic" << 19 << 30.0 << 2.0;
        QTest::newRow("mouseMultimedia") << "mouseMultimedia" << 17 << 18.0 << 4.0;
        QTest::newRow("ai") << "ai" << 3 << 9.0 << 1.0;
        QTest::newRow("unknown panel") << "nothing" << 0 << 0.0 << 1.0;
    }

    void panels()
    {
        QFETCH(QString, panel);
        const KeyboardLayoutInfo info = KeyBoardDataHandler::loadDefultKeyBoardConfig(panel, CommonFile);
        QTEST(int(info.keys.size()), "keys");
        QTEST(info.width, "width");
        QTEST(info.height, "height");
        QCOMPARE(info.funcIndex, 0);
        for (const KeyButtonConfigInfo& key : info.keys)
            QVERIFY2(!mac_disable.contains(key.keywords), qPrintable(key.keywords));
    }

    void panelGeometry()
    {
        const KeyboardLayoutInfo basic = KeyBoardDataHandler::loadDefultKeyBoardConfig("basic", CommonFile);
        const auto find = [&basic](const QString& keywords) {
            for (const KeyButtonConfigInfo& key : basic.keys) {
                if (key.keywords == keywords)
                    return key;
            }
            return KeyButtonConfigInfo();
        };
        // A gap, a wide key, a tall key and the bottom row.
        QCOMPARE(find("F1").x, 2.0);
        QCOMPARE(find("BackSpace").w, 2.0);
        QCOMPARE(find("Insert").x, 16.0);
        QCOMPARE(find("+").h, 2.0);
        QCOMPARE(find("Space_L").x, 3.75);
        QCOMPARE(find("Space_L").w, 6.25);
        QCOMPARE(find("Fn").y, 5.0);

        // A dropped function leaves no gap: the media keys close up.
        const KeyboardLayoutInfo extended = KeyBoardDataHandler::loadDefultKeyBoardConfig("extended", CommonFile);
        QCOMPARE(extended.keys.at(7).keywords, QStringLiteral("Power"));
        QCOMPARE(extended.keys.at(7).x, 7.0);
        QCOMPARE(extended.keys.at(13).y, 1.0);
    }

    void missingPanelFile()
    {
        const KeyboardLayoutInfo info = KeyBoardDataHandler::loadDefultKeyBoardConfig("basic", "missing.json");
        QVERIFY(info.keys.isEmpty());
        QCOMPARE(info.width, 0.0);
        QCOMPARE(info.height, 0.0);
    }

    void deviceLayout()
    {
        const KeyboardConfigInfo info = KeyBoardDataHandler::loadKeyBoardConfig("Quenta Q75");
        QCOMPARE(info.keys.size(), 84);
        QCOMPARE(info.keyIndices.size(), 84);
        QCOMPARE(info.width, 16.0);
        QCOMPARE(info.height, 6.0);
        QCOMPARE(info.image.value("src").toString(), QStringLiteral("Quenta-Q75"));
        QCOMPARE(info.image.value("left").toInt(), 17);
        QCOMPARE(info.image.value("bottom").toInt(), 26);
        const KeyButtonConfigInfo space = info.keys.at(info.keys.size() - 7);
        QCOMPARE(space.keywords, QStringLiteral("Space_L"));
        QCOMPARE(space.x, 3.75);
        QCOMPARE(space.y, 5.0);
        QCOMPARE(space.w, 6.25);
        QCOMPARE(info.keyIndices.at(info.keys.size() - 7), space.key);
        // The same file by its hyphenated name.
        QCOMPARE(KeyBoardDataHandler::loadKeyBoardConfig("Quenta-Q75").keys.size(), 84);
    }

    void rowShiftMovesLaterRows()
    {
        const KeyboardConfigInfo info = KeyBoardDataHandler::loadKeyBoardConfig("Korrin K87");
        QCOMPARE(info.height, 6.25);
        QCOMPARE(info.width, 18.25);
        QCOMPARE(info.keys.first().y, 0.0);
        for (int i = 1; i < info.keys.size(); ++i)
            QVERIFY(info.keys.at(i).y == 0.0 || info.keys.at(i).y - std::floor(info.keys.at(i).y) == 0.25);
        QCOMPARE(info.keys.last().y, 5.25);
    }

    void unusableProfiles_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::newRow("no such model") << "Nobody K0";
        QTest::newRow("climbing name") << "../DeviceProfile/Device/Quenta-Q75";
        QTest::newRow("empty name") << "";
    }

    void unusableProfiles()
    {
        QFETCH(QString, deviceName);
        const KeyboardConfigInfo info = KeyBoardDataHandler::loadKeyBoardConfig(deviceName);
        QVERIFY(info.keys.isEmpty());
        QCOMPARE(info.height, 0.0);
        Grid grid;
        grid[0][0] = 7;
        qint32 rows = 3;
        qint32 columns = 5;
        QVERIFY(!KeyBoardDataHandler::loadKeyBoardPosiArray(deviceName, grid, rows, columns));
        QCOMPARE(grid[0][0], 7);
        QCOMPARE(rows, 3);
        QCOMPARE(columns, 5);
    }

    void byteOrderMarkIsAccepted()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("profile.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF{\"productSeries\": \"Cybercafe\"}");
        file.close();
        const std::optional<QJsonObject> profile = DeviceProfileFile::loadObject(path);
        QVERIFY(profile);
        QCOMPARE(profile->value("productSeries").toString(), QStringLiteral("Cybercafe"));
    }

    void mouseLayoutHasNoKeys()
    {
        const QJsonObject profile {
            {"image", QJsonObject {{"src", "mouse"}}},
            {"layout", jsonArray(R"([{"key": 0, "keywords": "左击", "x": -20, "y": 40}])")},
        };
        const KeyboardConfigInfo info = KeyBoardDataHandler::keyboardConfig(profile);
        QVERIFY(info.keys.isEmpty());
        QCOMPARE(info.width, 0.0);
        QCOMPARE(info.height, 1.0);
    }

    void positionGridOfAProfile()
    {
        Grid grid;
        qint32 rows = 0;
        qint32 columns = 0;
        QVERIFY(KeyBoardDataHandler::loadKeyBoardPosiArray("Quenta Q75", grid, rows, columns));
        QCOMPARE(rows, 6);
        QCOMPARE(columns, 64);
        const KeyboardConfigInfo layout = KeyBoardDataHandler::loadKeyBoardConfig("Quenta Q75");
        // The bottom row: three keys 1.25 wide, the 6.25 space bar, then the
        // next key at column 40.
        const int firstOfBottomRow = layout.keys.size() - 10;
        const QList<int> cells = {0, 5, 10, 25, 40};
        for (int i = 0; i < cells.size(); ++i)
            QCOMPARE(grid[5][cells.at(i)], firstOfBottomRow + i);
        int stored = 0;
        for (const auto& row : grid) {
            for (qint32 cell : row)
                stored += cell >= 0 ? 1 : 0;
        }
        QCOMPARE(stored, layout.keys.size());
        QCOMPARE(grid[5][1], -1);
        QCOMPARE(grid[9][99], -1);
    }

    void positionGridSkipsCellsOutside()
    {
        // A key pulled left of the row, a key pushed past the last column,
        // and an eleventh row: none stored, the keys after them still count.
        QJsonArray layout = jsonArray(R"([
            [{"key": 0, "keywords": "A", "x": -1}, {"key": 1, "keywords": "B"}],
            [{"key": 2, "keywords": "C", "x": 30}, {"key": 3, "keywords": "D"}]
        ])");
        for (int i = 2; i < 11; ++i)
            layout.append(jsonArray(R"([[{"key": 9, "keywords": "E"}]])").first());
        Grid grid;
        qint32 rows = 0;
        qint32 columns = 0;
        KeyBoardDataHandler::fillPositionGrid(layout, grid, rows, columns);
        QCOMPARE(rows, 11);
        QCOMPARE(columns, 128);
        QCOMPARE(grid[0][0], 1);
        QCOMPARE(grid[1][0], -1);
        QCOMPARE(grid[9][0], 11);
        for (const auto& row : grid) {
            for (qint32 cell : row)
                QVERIFY(cell == -1 || (cell >= 1 && cell != 2 && cell != 3 && cell <= 11));
        }
    }

    void knobLists()
    {
        const QVariantList roller = KeyBoardDataHandler::loadRollerKeyboardList("roller", CommonFile);
        QCOMPARE(roller.size(), 14);
        QCOMPARE(roller.first().toMap(), (QVariantMap {{"text", "Zoom In"}, {"code", "0x57"}, {"type", "15"}}));
        const QVariantList clicked = KeyBoardDataHandler::loadRollerKeyboardList("clicked", CommonFile);
        QCOMPARE(clicked.size(), 17);
        QCOMPARE(clicked.at(5).toMap(), (QVariantMap {{"text", "Double Click"}, {"code", "0xF0"}, {"type", "5"}}));
        QVERIFY(KeyBoardDataHandler::loadRollerKeyboardList("pressed", CommonFile).isEmpty());
        QVERIFY(KeyBoardDataHandler::loadRollerKeyboardList("roller", "missing.json").isEmpty());
    }
};

TAVIX_TEST_MAIN(TestKeyBoardDataHandler)
#include "tst_keyboarddatahandler.moc"
