#include "DeviceTestAccess.h"
#include "FakeDevice.h"
#include "GuiExchangeCheck.h"
#include "OverviewRows.h"
#include "OverviewUnderTest.h"
#include "SimModel.h"
#include "SimMouse.h"
#include "SimNordic54Mouse.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "core/DeviceFactory.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "overview/OverviewManager.h"
#include "shell/models/OverviewModel.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>

namespace {

using Rows = QList<QStringList>;

const QString DiyKeyboard = QStringLiteral("K680diy 61");
const QString TestMouse = QStringLiteral("Test Overview Mouse");
// F1: a plain key the 61-key layout does not have, so no key sends it itself.
constexpr int F1 = 0x3A;

using OverviewRows::rows;

QVariantMap record(int kind, const QVariantMap& info)
{
    return {{"ID", 0}, {"KeyType", kind}, {"KeyInfo", info}};
}

QVariantMap plainRemap()
{
    return record(1, {{"SKeyType", 0}, {"KeyCodeList", QVariantList {F1}}});
}

QVariantList repeated(const QVariantMap& entry, int count)
{
    QVariantList entries;
    for (int i = 0; i < count; ++i)
        entries << entry;
    return entries;
}

// A device that answers every read of the basic and remap lists.
std::unique_ptr<FakeDevice> device(const QString& name, int type, const QString& connectType, int chipType = 1)
{
    auto fake = std::make_unique<FakeDevice>(name, connectType);
    fake->setInfo({{"DeviceName", name}, {"DeviceType", type}, {"ChipType", chipType}, {"ConnectType", connectType}});
    fake->setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", 1}}));
    fake->setAnswer("getConfigInfo",
                    FakeDevice::successList(
                        {QVariantMap {{"ID", 0}, {"Name", "Office"}}, QVariantMap {{"ID", 1}, {"Name", "Game"}}}));
    fake->setAnswer("getFWVersion", FakeDevice::success({{"Version", "1.2"}, {"VersionSec", "9"}}));
    fake->setAnswer("getDgFWVersion", FakeDevice::success({{"Version", "3.4"}, {"VersionSec", "7"}}));
    fake->setAnswer("getWinLock", FakeDevice::success({{"State", 1}}));
    fake->setAnswer("getSleepTime", FakeDevice::success({{"SleepTime", 10}}));
    fake->setAnswer("getReturnRate", FakeDevice::success({{"WiredReturnRate", 3}, {"WirelessReturnRate", 2}}));
    fake->setAnswer("getKeyInfoList", FakeDevice::successList({}));
    return fake;
}

} // namespace

class TestOverviewManager : public QObject
{
    Q_OBJECT

private slots:
    void mouseBasics_data();
    void mouseBasics();
    void eachFailedListPrompts();
    void bindingTwiceDoublesNothing();
    void keyboardOutsideTheSeriesIsNotRead();
    void diyKeyboardBasics_data();
    void diyKeyboardBasics();
    void remapRows_data();
    void remapRows();
    void keysShowAsPrintedInEveryLanguage();
    void anAnswerLongerThanTheLayoutStopsAtItsEnd();
    void aMouseWithoutProfileShowsNoKeysOfThePrevious();
    void noDeviceClearsTheLists();
    void diyFollowsTheBoundMouse();
    void readsRunOnTheWorkerWhileTheListsWait();
    void anEarlierBindingsAnswerIsDropped();
    void aDeviceThatCannotBeReadIsTold();
    void rowsComeFromOneConfiguration();
    void namesTheConfigurationItsRowsWereReadIn();
};

void TestOverviewManager::mouseBasics_data()
{
    QTest::addColumn<QString>("connectType");
    QTest::addColumn<int>("chipType");
    QTest::addColumn<int>("oldDeviceType");
    QTest::addColumn<Rows>("expected");

    const QStringList model {"Model", TestMouse, "", ""};
    const QStringList configuration {"Configuration", "Game", "", ""};
    const QStringList wired {"Connection type", "Wired", "", ""};
    const QStringList wireless {"Connection type", "Wireless", "", ""};
    QTest::newRow("wired") << "wired" << 1 << 0
                           << Rows {model, configuration, wired, {"Mouse firmware version", "1.2", "", ""}};
    QTest::newRow("wireless") << "wireless" << 1 << 0
                              << Rows {model,
                                       configuration,
                                       wireless,
                                       {"Mouse firmware version", "1.2", "", ""},
                                       {"Dongle firmware version", "3.4", "", ""}};
    QTest::newRow("through its station") << "wired" << 1 << 5
                                         << Rows {model,
                                                  configuration,
                                                  wireless,
                                                  {"Mouse firmware version", "1.2", "", ""},
                                                  {"Dongle firmware version", "3.4", "", ""}};
    QTest::newRow("split versions, wireless") << "wireless" << 6 << 0
                                              << Rows {model,
                                                       configuration,
                                                       wireless,
                                                       {"Mouse firmware version", "9", "", ""},
                                                       {"Dongle firmware version", "3.4-7", "", ""}};
    QTest::newRow("split versions, wired")
        << "wired" << 6 << 0 << Rows {model, configuration, wired, {"Mouse firmware version", "1.2-9", "", ""}};
}

void TestOverviewManager::mouseBasics()
{
    QFETCH(QString, connectType);
    QFETCH(int, chipType);
    QFETCH(int, oldDeviceType);
    QFETCH(Rows, expected);

    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    auto mouse = device(TestMouse, 1, connectType, chipType);
    if (oldDeviceType)
        mouse->setInfo({{"OldDeviceType", oldDeviceType}});
    QVERIFY(fixture.bind(mouse.get()));
    QCOMPARE(rows(overview.basicModel()), expected);
    QCOMPARE(overview.chipType(), chipType);
    QCOMPARE(overview.deviceName(), TestMouse);
}

void TestOverviewManager::eachFailedListPrompts()
{
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    QSignalSpy errors(&overview, &OverviewManager::errorOccured);
    auto mouse = device(TestMouse, 1, "wired");
    mouse->setAnswer("getDPIListInfo", FakeDevice::success({{"Size", 0}}));
    for (const char* read : {"getRFStrengthenSwitch", "getParameterListInfo", "getSupportParameterInfo"})
        mouse->setAnswer(read, FakeDevice::success({}));
    mouse->setAnswer("getCurConfig", FakeDevice::failed());
    mouse->setAnswer("getKeyInfoList", FakeDevice::failed());
    QVERIFY(fixture.bind(mouse.get()));
    QVERIFY(rows(overview.basicModel()).isEmpty());
    QVERIFY(rows(overview.remapModel()).isEmpty());
    // The basic list stopped at its first failure; the others still read.
    QCOMPARE(mouse->callCount("getConfigInfo"), 0);
    QCOMPARE(mouse->callCount("getDPIListInfo"), 1);
    QCOMPARE(errors.count(), 2);

    QVERIFY(fixture.bind(mouse.get()));
    QCOMPARE(errors.count(), 4);
}

void TestOverviewManager::bindingTwiceDoublesNothing()
{
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    auto mouse = device(TestMouse, 1, "wireless");
    mouse->setAnswer("getKeyInfoList", FakeDevice::successList({record(8, {{"MacroID", 2}})}));
    QVERIFY(fixture.bind(mouse.get()));
    const Rows basic = rows(overview.basicModel());
    const Rows remap = rows(overview.remapModel());
    QSignalSpy names(&overview, &OverviewManager::deviceNameChanged);
    QSignalSpy chips(&overview, &OverviewManager::chipTypeChanged);
    QVERIFY(fixture.bind(mouse.get()));
    QCOMPARE(rows(overview.basicModel()), basic);
    QCOMPARE(rows(overview.remapModel()), remap);
    QCOMPARE(basic.size(), 5);
    QCOMPARE(remap.size(), 1);
    QCOMPARE(names.count(), 0);
    QCOMPARE(chips.count(), 0);
}

void TestOverviewManager::keyboardOutsideTheSeriesIsNotRead()
{
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    QSignalSpy errors(&overview, &OverviewManager::errorOccured);
    auto keyboard = device(QStringLiteral("Plain Board 104"), 0, "wired");
    QVERIFY(fixture.bind(keyboard.get()));
    QVERIFY(rows(overview.basicModel()).isEmpty());
    QStringList reads = keyboard->calls();
    reads.removeAll("getDeviceInfo");
    QCOMPARE(reads, QStringList());
    QCOMPARE(errors.count(), 0);
}

void TestOverviewManager::diyKeyboardBasics_data()
{
    QTest::addColumn<QString>("connectType");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("polling");

    QTest::newRow("wired, code 3") << "wired" << 3 << "Wired"
                                   << "1000Hz";
    QTest::newRow("wired, code 7") << "wired" << 7 << "Wired"
                                   << "";
    QTest::newRow("wired, negative code") << "wired" << -1 << "Wired"
                                          << "";
    QTest::newRow("ble takes the wireless rate") << "ble" << 6 << "ble"
                                                 << "8000Hz";
}

void TestOverviewManager::diyKeyboardBasics()
{
    QFETCH(QString, connectType);
    QFETCH(int, rate);
    QFETCH(QString, connection);
    QFETCH(QString, polling);

    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    auto keyboard = device(DiyKeyboard, 0, connectType);
    keyboard->setAnswer("getReturnRate",
                        FakeDevice::success({{"WiredReturnRate", rate}, {"WirelessReturnRate", rate}}));
    QVERIFY(fixture.bind(keyboard.get()));
    QCOMPARE(rows(overview.basicModel()),
             (Rows {{"Model", DiyKeyboard, "", ""},
                    {"Configuration", "Game", "", ""},
                    {"Connection type", connection, "", ""},
                    {"Keyboard firmware version", "1.2", "", ""},
                    {"Dongle firmware version", "3.4", "", ""},
                    {"Win lock", "On", "", ""},
                    {"Wireless sleep time", "10min", "", ""},
                    {"Polling rate", polling, "", ""}}));
}

void TestOverviewManager::remapRows_data()
{
    QTest::addColumn<QVariantList>("records");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("first");

    const QStringList f1Row {"Esc", "F1", "remap", ""};
    QTest::newRow("30 plain remaps") << repeated(plainRemap(), 30) << 24 << f1Row;
    QTest::newRow("two wheel records, then 30") << QVariantList {record(6, {{"VerticalRoller", 1}}),
                                                                 record(7, {{"HorizontalRoller", 1}})}
            + repeated(plainRemap(), 30) << 26 << QStringList {"Esc", "Roller forward", "remap", ""};
    QTest::newRow("third profile") << QVariantList {record(9, {{"KeyCode", 36}, {"Index", 2}})} << 1
                                   << QStringList {"Esc", "", "multimedia", "profile3"};
    QTest::newRow("profile out of range")
        << QVariantList {record(9, {{"KeyCode", 36}, {"Index", 4}})} << 0 << QStringList();
    QTest::newRow("macro") << QVariantList {record(8, {{"MacroID", 3}})} << 1
                           << QStringList {"Esc", "3(macro)", "remap", ""};
    QTest::newRow("shortcut in the table")
        << QVariantList {record(15, {{"KeyCodeList", QVariantList {0x06}}, {"ModifyKeyList", QVariantList {0xE0}}})}
        << 1 << QStringList {"Esc", "Copy", "multimedia", "Copy"};
    QTest::newRow("shortcut composed") << QVariantList {record(
        15, {{"KeyCodeList", QVariantList {0x06, 0x00}}, {"ModifyKeyList", QVariantList {0xE0}}})}
                                       << 1 << QStringList {"Esc", "Ctrl+C", "remap", ""};
    QTest::newRow("key sending its own code")
        << QVariantList {record(1, {{"SKeyType", 0}, {"KeyCodeList", QVariantList {0x29}}})} << 0 << QStringList();
    QTest::newRow("mouse button") << QVariantList {record(4, {{"MouseKeyList", QVariantList {0xF0}}})} << 1
                                  << QStringList {"Esc", "Left", "multimedia", "Mouse left"};
    QTest::newRow("mouse button without code")
        << QVariantList {record(4, {{"MouseKeyList", QVariantList {}}})} << 0 << QStringList();
    QTest::newRow("unknown kind") << QVariantList {record(99, {})} << 0 << QStringList();
}

void TestOverviewManager::remapRows()
{
    QFETCH(QVariantList, records);
    QFETCH(int, count);
    QFETCH(QStringList, first);

    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    auto keyboard = device(DiyKeyboard, 0, "wired");
    keyboard->setAnswer("getKeyInfoList", FakeDevice::successList(records));
    // Listed, as the home list leaves it: where it is is known, and the
    // overview reads its rows once.
    {
        const GuiExchangeCheck::TestOwnExchanges listing;
        keyboard->getCurConfig();
    }
    QVERIFY(fixture.bind(keyboard.get()));
    const Rows remap = rows(overview.remapModel());
    QCOMPARE(remap.size(), count);
    if (!first.isEmpty())
        QCOMPARE(remap.first(), first);
    const QList<FakeDevice::Call> reads = keyboard->callsOf("getKeyInfoList");
    QCOMPARE(reads.size(), 1);
    QCOMPARE(reads.first().arguments.at(0).toList().size(),
             KeyBoardDataHandler::loadKeyBoardConfig(DiyKeyboard).keys.size());
    QCOMPARE(reads.first().arguments.at(1).toInt(), 0);
}

// Backspace's cap reads "Back", as the browser's back function is named: in
// Japanese a key remapped to it, alone or in a shortcut, still reads "Back".
void TestOverviewManager::keysShowAsPrintedInEveryLanguage()
{
    QTranslator japanese;
    QVERIFY(japanese.load(TestPaths::bin(QStringLiteral("translations/TavixDriver_ja_JP.qm"))));
    QCoreApplication::installTranslator(&japanese);
    const auto english = qScopeGuard([&japanese] { QCoreApplication::removeTranslator(&japanese); });
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    auto keyboard = device(DiyKeyboard, 0, "wired");
    constexpr int Backspace = 0x2A;
    keyboard->setAnswer(
        "getKeyInfoList",
        FakeDevice::successList(
            {record(1, {{"SKeyType", 0}, {"KeyCodeList", QVariantList {Backspace}}}),
             record(15, {{"KeyCodeList", QVariantList {Backspace, 0x00}}, {"ModifyKeyList", QVariantList {0xE0}}})}));
    QVERIFY(fixture.bind(keyboard.get()));
    const Rows remap = rows(overview.remapModel());
    QCOMPARE(remap.size(), 2);
    QCOMPARE(remap.at(0).at(1), QStringLiteral("Back"));
    QCOMPARE(remap.at(1).at(1), QStringLiteral("Ctrl+Back"));
}

void TestOverviewManager::anAnswerLongerThanTheLayoutStopsAtItsEnd()
{
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    auto mouse = device(TestMouse, 1, "wired");
    mouse->setAnswer("getKeyInfoList", FakeDevice::successList(repeated(record(8, {{"MacroID", 1}}), 10)));
    QVERIFY(fixture.bind(mouse.get()));
    const Rows remap = rows(overview.remapModel());
    QCOMPARE(remap.size(), 3);
    QCOMPARE(remap.at(0).at(0), QStringLiteral("Left"));
    QCOMPARE(remap.at(2).at(0), QStringLiteral("DIY"));
    QCOMPARE(mouse->callsOf("getKeyInfoList").first().arguments.at(0).toList(), (QVariantList {0, 1, 5}));
}

void TestOverviewManager::aMouseWithoutProfileShowsNoKeysOfThePrevious()
{
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    auto first = device(TestMouse, 1, "wired");
    first->setAnswer("getKeyInfoList", FakeDevice::successList(repeated(record(8, {{"MacroID", 1}}), 3)));
    QVERIFY(fixture.bind(first.get()));
    QCOMPARE(rows(overview.remapModel()).size(), 3);

    auto second = device(QStringLiteral("Unprofiled Mouse"), 1, "wired");
    second->setAnswer("getKeyInfoList", FakeDevice::successList(repeated(record(8, {{"MacroID", 1}}), 3)));
    QVERIFY(fixture.bind(second.get()));
    QVERIFY(rows(overview.remapModel()).isEmpty());
    QCOMPARE(second->callCount("getKeyInfoList"), 0);
}

void TestOverviewManager::noDeviceClearsTheLists()
{
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    auto mouse = device(TestMouse, 1, "wired");
    mouse->setAnswer("getKeyInfoList", FakeDevice::successList({record(8, {{"MacroID", 1}})}));
    QVERIFY(fixture.bind(mouse.get()));
    QVERIFY(!rows(overview.basicModel()).isEmpty());
    overview.setDevice(nullptr);
    QVERIFY(rows(overview.basicModel()).isEmpty());
    QVERIFY(rows(overview.remapModel()).isEmpty());
}

void TestOverviewManager::diyFollowsTheBoundMouse()
{
    KeyCodeTable table = KeyBoardDataHandler::loadKeyCodeConfig({{"country", "standard"}});
    table.remove("DIY");
    const KeyCodeConfigInfo dpiDiy = OverviewManager::mouseKeyCodes(table, 7).value("DIY");
    QCOMPARE(dpiDiy.type, 50);
    QCOMPARE(dpiDiy.code, 4);
    // A mouse of another chip bound afterwards is not left with the first's.
    const KeyCodeConfigInfo diy = OverviewManager::mouseKeyCodes(table, 1).value("DIY");
    QCOMPARE(diy.type, 52);
    QCOMPARE(diy.code, 0);
    QCOMPARE(diy.alias, QStringLiteral("DIY"));
}

// Binding returns at once: the reads wait on the engine's worker, and the
// manager is busy with empty lists until their answer.
void TestOverviewManager::readsRunOnTheWorkerWhileTheListsWait()
{
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    QSignalSpy busy(&overview, &OverviewManager::busyChanged);
    auto mouse = device(TestMouse, 1, "wired");
    mouse->hold("getCurConfig");
    fixture.engine.setDevice(mouse.get());
    overview.setDevice(mouse.get());
    QVERIFY(overview.busy());
    QVERIFY(mouse->waitUntilHeld("getCurConfig"));
    QVERIFY(rows(overview.basicModel()).isEmpty());
    QCOMPARE(overview.softwareSettingsModel()->rowCount(), 0);
    mouse->release("getCurConfig");
    QTRY_VERIFY(!overview.busy());
    QCOMPARE(rows(overview.basicModel()).size(), 4);
    QCOMPARE(overview.softwareSettingsModel()->rowCount(), 4);
    QCOMPARE(busy.count(), 2);
}

// Bound again while its first read is under way, the manager shows the
// second device alone.
void TestOverviewManager::anEarlierBindingsAnswerIsDropped()
{
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    auto first = device(TestMouse, 1, "wired");
    first->setAnswer("getConfigInfo", FakeDevice::successList({QVariantMap {{"ID", 1}, {"Name", "First"}}}));
    first->hold("getConfigInfo");
    fixture.engine.setDevice(first.get());
    overview.setDevice(first.get());
    QVERIFY(first->waitUntilHeld("getConfigInfo"));

    auto second = device(TestMouse, 1, "wireless");
    fixture.engine.setDevice(second.get());
    overview.setDevice(second.get());
    first->release("getConfigInfo");
    QTRY_VERIFY(!overview.busy());
    QCOMPARE(OverviewRows::value(overview.basicModel(), "Configuration"), QStringLiteral("Game"));
    QCOMPARE(OverviewRows::value(overview.basicModel(), "Connection type"), QStringLiteral("Wireless"));
    QCOMPARE(rows(overview.basicModel()).size(), 5);
}

// A read the engine drops (the device is not its device any more) or cannot
// make (no engine) is told once, and the lists stay empty.
void TestOverviewManager::aDeviceThatCannotBeReadIsTold()
{
    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    QSignalSpy errors(&overview, &OverviewManager::errorOccured);
    auto mouse = device(TestMouse, 1, "wired");
    auto other = device(DiyKeyboard, 0, "wired");
    fixture.engine.setDevice(other.get());
    overview.setDevice(mouse.get());
    QTRY_VERIFY(!overview.busy());
    QCOMPARE(errors.count(), 1);
    QVERIFY(rows(overview.basicModel()).isEmpty());
    QCOMPARE(overview.softwareSettingsModel()->rowCount(), 0);
    QCOMPARE(mouse->callCount("getCurConfig") + other->callCount("getCurConfig"), 0);

    OverviewManager alone(nullptr);
    QSignalSpy told(&alone, &OverviewManager::errorOccured);
    alone.setDevice(mouse.get());
    QVERIFY(!alone.busy());
    QCOMPARE(told.count(), 1);
}

// The keyboard's own switch decoded while the overview reads the
// configuration's name: the rows read after it are the other
// configuration's, so the overview is gathered again, whole from where the
// keyboard is.
void TestOverviewManager::rowsComeFromOneConfiguration()
{
    // A profile's name, and its settings word with the sleep time (byte 0).
    constexpr quint32 NameOffset = 0xF0;
    constexpr quint32 SleepOffset = 0x30;
    SimHidBackend backend;
    SimModel plugged(backend, DiyKeyboard, QStringLiteral("wired"));
    SimFirmware& firmware = plugged.firmware;
    const QByteArray names[] = {"Office", "Second"};
    const char* sleeps[] = {"14000000", "2d000000"};
    for (int profile : {0, 1}) {
        const quint32 page = SimFirmware::keyboardProfilePage(profile);
        firmware.writeMemory(page + NameOffset, names[profile].leftJustified(16, '\0'));
        firmware.writeMemory(page + SleepOffset, QByteArray::fromHex(sleeps[profile]));
    }
    std::unique_ptr<BaseDevice> keyboard(DeviceFactory::getDevice(DiyKeyboard, QStringLiteral("wired")));
    QVERIFY(keyboard && openAndWait(*keyboard, plugged.path()));
    const auto close = qScopeGuard([&keyboard] {
        const GuiExchangeCheck::TestOwnExchanges end;
        keyboard->closeDevice();
    });
    {
        // As the device list does once the keyboard is open.
        const GuiExchangeCheck::TestOwnExchanges listing;
        keyboard->getSupportParaInfo();
        QCOMPARE(keyboard->enterCurrentConfiguration().index, 0);
    }
    const quint32 firstName = SimFirmware::keyboardProfilePage(0) + NameOffset;
    plugged.holdFromReadOf(firstName);
    const auto release = qScopeGuard([&plugged] { plugged.device->holdRequests(false); });

    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    fixture.engine.setDevice(keyboard.get());
    overview.setDevice(keyboard.get());
    QTRY_VERIFY(plugged.device->requestsWaiting() > 0);
    plugged.pressProfileButton(1);
    QTRY_VERIFY(DeviceTestAccess::reportsWaiting(*keyboard));
    plugged.device->holdRequests(false);
    QTRY_VERIFY(!overview.busy());
    QTRY_COMPARE(keyboard->getCurConfigRecord(), 1);

    const QString configuration = OverviewRows::value(overview.basicModel(), "Configuration");
    QVERIFY(configuration == "Office" || configuration == "Second");
    QCOMPARE(OverviewRows::value(overview.basicModel(), "Wireless sleep time"),
             QString(configuration == "Office" ? "20min" : "45min"));
    fixture.engine.releaseDevice(keyboard.get());
}

// The mouse's own button moved it to "Second", and left its default on
// "Office": the overview names the configuration whose rows it shows.
void TestOverviewManager::namesTheConfigurationItsRowsWereReadIn()
{
    const QString model = QStringLiteral("Oskel X1");
    SimHidBackend backend;
    SimNordic54Mouse plugged(backend, model, QStringLiteral("wired"));
    SimFirmware& firmware = plugged.firmware;
    for (int configuration : {0, 1})
        firmware.writeMemory(plugged.area(configuration) + SimNordic54Mouse::ConfigName,
                             QByteArray(configuration == 0 ? "Office" : "Second").leftJustified(16, '\0'));
    firmware.writeMemory(plugged.area(1) + SimNordic54Mouse::DpiRecord,
                         SimMouse::dpiRecord({500, 1000, 2000, 4000}, 1));
    std::unique_ptr<BaseDevice> mouse(DeviceFactory::getDevice(model, QStringLiteral("wired")));
    QVERIFY(mouse && openAndWait(*mouse, plugged.path()));
    const auto close = qScopeGuard([&mouse] {
        const GuiExchangeCheck::TestOwnExchanges end;
        mouse->closeDevice();
    });
    {
        const GuiExchangeCheck::TestOwnExchanges listing;
        mouse->getSupportParaInfo();
        QCOMPARE(mouse->enterCurrentConfiguration().index, 0);
    }
    plugged.pressConfigurationButton(1);
    QTRY_COMPARE(mouse->getCurConfigRecord(), 1);

    OverviewUnderTest fixture;
    OverviewManager& overview = fixture.overview;
    fixture.engine.setDevice(mouse.get());
    overview.setDevice(mouse.get());
    QTRY_VERIFY(!overview.busy());
    QCOMPARE(OverviewRows::value(overview.basicModel(), "Configuration"), QStringLiteral("Second"));
    QCOMPARE(OverviewRows::value(overview.dpiModel(), "Number of gears"), QStringLiteral("4"));
    fixture.engine.releaseDevice(mouse.get());
}

TAVIX_TEST_MAIN(TestOverviewManager)
#include "tst_overviewmanager.moc"
