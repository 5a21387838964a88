#include "FakeDevice.h"
#include "SignalLog.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "keyremap/MacroManager.h"
#include "mouse/MSRemapManager.h"
#include "shell/ConfigManager.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

constexpr int MouseType = 1;
constexpr int Ctrl = 0xE0;
constexpr int Shift = 0xE1;
constexpr int KeyA = 0x04;
constexpr int KeyC = 0x06;

// The buttons of "Oskel X1" by row.
enum Row { LeftRow, RightRow, MiddleRow, BackRow, ForwardRow, RollerForwardRow, RollerBackRow, RowCount };

QVariantMap function(int type, int code, const QString& alias, int stype = 0)
{
    return {{"type", type}, {"code", code}, {"stype", stype}, {"alias", alias}, {"img", alias}};
}

const QVariantMap MouseLeft = function(4, 0xF0, "Left");
const QVariantMap MouseBack = function(4, 0xF3, "Back");
const QVariantMap RollerBack = function(6, 0xFF, "Roller back");

QVariantMap pointer(const QVariantList& buttons, int vertical = 0, int horizontal = 0)
{
    return {
        {"MouseKeyList", buttons}, {"X", 0}, {"Y", 0}, {"VerticalRoller", vertical}, {"HorizontalRoller", horizontal}};
}

QVariantMap shortcut(const QVariantList& codes, const QVariantList& modifiers)
{
    return {{"KeyCodeList", codes}, {"ModifyKeyList", modifiers}};
}

// A key of the device's key list.
QVariantMap reported(int row, int keyType, const QVariantMap& info)
{
    return {{"ID", row}, {"KeyID", row}, {"KeyType", keyType}, {"KeyInfo", info}};
}

// Every button with its profile default, as a mouse leaves the factory.
QVariantList factoryKeys()
{
    const QList<int> codes {0xF0, 0xF1, 0xF2, 0xF3, 0xF4};
    QVariantList keys;
    for (int row = 0; row < codes.size(); ++row)
        keys << reported(row, 4, pointer({codes.at(row)}));
    keys << reported(RollerForwardRow, 6, pointer({}, 1)) << reported(RollerBackRow, 6, pointer({}, 0xFF));
    return keys;
}

QVariantMap keyList(const QVariantList& keys)
{
    return FakeDevice::successList(keys);
}

} // namespace

// The mouse remap page's manager over a scripted mouse, with plain items as
// its key buttons and combination chips.
class TestMSRemapManager : public QObject
{
    Q_OBJECT

    struct Page
    {
        explicit Page(const QString& name = "Oskel X1", int chipType = 6, const QString& connectType = "wired")
            : device(name, connectType)
        {
            device.setInfo({{"DeviceType", MouseType}, {"ConnectType", connectType}, {"ChipType", chipType}});
            device.setAnswer("getKeySupportInfo", FakeDevice::success({{"MaxCodeNum", 3}, {"MaxModifyNum", 3}}));
            device.setAnswer("setKey", true);
            log.watch(&prompts, &PromptManager::displayPromptPopup, "toast");
            manager = std::make_unique<MSRemapManager>(&view, &device, &prompts, nullptr, name);
            log.watch(manager.get(), &MSRemapManager::sig_getKeyInfoList, "keyRequest");
            log.watch(manager.get(), &MSRemapManager::sig_getMacroInfoList, "macroRequest");
            PointerCenter::instance().initConfigManager(MouseType, name, chipType, nullptr);
            PointerCenter::instance().getConfigManager()->loadConfigForDevice("Default");
            makeButtons();
        }
        ~Page() { PointerCenter::instance().initConfigManager(-1, QString(), 0, nullptr); }

        // A key panel: one button per row, registered as the QML does.
        void makeButtons()
        {
            buttons.clear();
            for (int row = 0; row < manager->keyModel()->rowCount(); ++row) {
                buttons.push_back(std::make_unique<QQuickItem>());
                buttons.back()->setProperty("m_index", row);
                manager->appendToItemList(buttons.back().get());
            }
        }

        // Loads the page and shows these functions on the buttons.
        void load(const QVariantList& keys = factoryKeys())
        {
            manager->loadInfo();
            manager->slot_KeyInfoListChanged(keyList(keys));
            device.clearCalls();
            log.clear();
        }

        QQuickItem* button(int row) const { return buttons.at(row).get(); }
        QString state(int row) const { return button(row)->property("state").toString(); }
        QString name(int row) const { return button(row)->property("keyFuncName").toString(); }
        bool drop(int row, const QVariantMap& picked)
        {
            manager->setCurrentFunction(picked);
            const int before = device.callCount("setKey");
            manager->onKeyDropped(button(row));
            return device.callCount("setKey") > before;
        }
        QVariantMap written() const
        {
            const QList<FakeDevice::Call> calls = device.callsOf("setKey");
            return calls.isEmpty() ? QVariantMap() : calls.last().arguments.at(0).toMap();
        }
        QVariantMap stored() const { return PointerCenter::instance().getConfigManager()->deviceContext("key"); }
        QStringList toasts() const
        {
            QStringList texts;
            for (const QVariantList& arguments : log.arguments("toast"))
                texts << arguments.at(0).toString() + ": " + arguments.at(1).toString();
            return texts;
        }

        TestAppEnvironment env;
        MQuickView view {0, 0};
        FakeDevice device;
        PromptManager prompts;
        SignalLog log;
        std::unique_ptr<MSRemapManager> manager;
        std::vector<std::unique_ptr<QQuickItem>> buttons;
    };

    // A chip of the combination panel.
    struct Chip : QQuickItem
    {
        explicit Chip(int index) { setProperty("m_index", index); }
        QString text() const { return property("text").toString(); }
    };

private slots:
    // Loading

    void profileLayoutGivesTheRows()
    {
        Page page("Lumo Office Test");
        const QVector<KeyModel::KeyInfo> rows = page.manager->keyModel()->keyInfoList();
        QCOMPARE(rows.size(), 4);
        // Each space of the name is a "-" of the file name; the string entry
        // makes no row but keeps its place.
        QCOMPARE(rows.at(1).id, 2);
        QCOMPARE(rows.at(1).layoutID, 1);
        QCOMPARE(rows.at(1).name, QString("Right"));
        QCOMPARE(rows.at(1).img, QString("Mouse right"));
        QCOMPARE(rows.at(1).x, 210);
        QVERIFY(!rows.at(1).alignLeft);
        QCOMPARE(rows.at(2).type, 52);
        QCOMPARE(rows.at(2).x, 0);
        QCOMPARE(rows.at(3).type, 0);
        QCOMPARE(rows.at(3).name, QString());

        page.manager->loadInfo();
        QCOMPARE(page.log.arguments("keyRequest"), (QList<QVariantList> {{QVariantList {0, 1, 7, 9}, 0}}));
    }

    void withoutProfileNoRowsAndAnEmptyRequest()
    {
        Page page("Unknown Mouse");
        QCOMPARE(page.manager->keyModel()->rowCount(), 0);
        page.manager->loadInfo();
        QCOMPARE(page.log.arguments("keyRequest"), (QList<QVariantList> {{QVariantList(), 0}}));
    }

    void loadInfoSetsTabsAndAsksForTheKeys()
    {
        Page page;
        QSignalSpy names(page.manager.get(), &MSRemapManager::submoduleNamesChanged);
        page.manager->loadInfo();
        QCOMPARE(page.manager->submoduleNames(), (QStringList {"Common", "Combination", "Macro"}));
        QCOMPARE(page.manager->commonModuleNames(), (QStringList {"Basic", "Extended", "Keyboard"}));
        QCOMPARE(page.manager->submoduleName(), QString("Common"));
        QCOMPARE(page.log.count("keyRequest"), 1);
        page.manager->loadInfo();
        QCOMPARE(names.count(), 1);

        page.device.setAnswer("getKeySupportInfo", FakeDevice::failed());
        page.manager->loadInfo();
        QCOMPARE(page.toasts(), QStringList {"error: Failed to get key information"});
        QCOMPARE(page.log.count("keyRequest"), 2);
    }

    void submoduleNameSetsTheId()
    {
        Page page;
        page.manager->setSubmoduleName("Common");
        QSignalSpy id(page.manager.get(), &MSRemapManager::submoduleIDChanged);
        QSignalSpy name(page.manager.get(), &MSRemapManager::submoduleNameChanged);
        page.manager->setSubmoduleName("Macro");
        QCOMPARE(page.manager->submoduleID(), 2);
        page.manager->setSubmoduleName("Macro");
        QCOMPARE(id.count(), 1);
        QCOMPARE(name.count(), 1);
    }

    // The device's key list on the buttons

    void refreshShowsTheReportedFunction_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");

        QTest::newRow("own default") << int(LeftRow) << 4 << pointer({0xF0}) << "default"
                                     << "Left"
                                     << "";
        QTest::newRow("other button") << int(LeftRow) << 4 << pointer({0xF3}) << "mouse"
                                      << "Back"
                                      << "";
        QTest::newRow("roller default") << int(RollerForwardRow) << 6 << pointer({}, 1) << "default"
                                        << "before"
                                        << "";
        QTest::newRow("other roller") << int(RollerForwardRow) << 6 << pointer({}, 0xFF) << "mouse"
                                      << "Roller back"
                                      << "";
        QTest::newRow("disabled") << int(BackRow) << 0 << QVariantMap {{"KeyCode", 0}} << "disable"
                                  << "before"
                                  << "";
        QTest::newRow("keyboard") << int(BackRow) << 1 << QVariantMap {{"KeyCodeList", QVariantList {KeyA}}}
                                  << "keyboard"
                                  << "A"
                                  << "";
        QTest::newRow("multimedia") << int(BackRow) << 2 << QVariantMap {{"KeyCode", 0xCD}} << "multimedia"
                                    << ""
                                    << "play_pause";
        QTest::newRow("dpi") << int(BackRow) << 50 << QVariantMap {{"KeyCode", 5}} << "mouse"
                             << "DPI+"
                             << "";
        QTest::newRow("preset shortcut") << int(BackRow) << 15 << shortcut({KeyC, 0, 0}, {Ctrl}) << "multimedia"
                                         << "Ctrl+C"
                                         << "Copy";
        QTest::newRow("own shortcut") << int(BackRow) << 15 << shortcut({KeyC, 0, 0}, {Ctrl, Shift}) << "mouse"
                                      << "Ctrl+Shift+C"
                                      << "";
        QTest::newRow("unknown type") << int(BackRow) << 30 << QVariantMap() << "mouse"
                                      << "before"
                                      << "";
    }

    void refreshShowsTheReportedFunction()
    {
        QFETCH(int, row);
        QFETCH(int, keyType);
        QFETCH(QVariantMap, info);
        Page page;
        page.button(row)->setProperty("keyFuncName", "before");
        page.manager->loadInfo();
        page.manager->slot_KeyInfoListChanged(keyList({reported(row, keyType, info)}));
        QTEST(page.state(row), "state");
        QTEST(page.name(row), "name");
        QTEST(page.button(row)->property("keyFuncIcon").toString(), "icon");
    }

    void refreshAsksForMacrosExceptOverBle()
    {
        for (const QString connectType : {"wired", "ble"}) {
            Page page("Oskel X1", 6, connectType);
            page.manager->loadInfo();
            page.manager->slot_KeyInfoListChanged(keyList({reported(BackRow, 8, {{"MacroID", 3}})}));
            QCOMPARE(page.state(BackRow), QString("macro"));
            QCOMPARE(page.button(BackRow)->property("macroID").toInt(), 3);
            QCOMPARE(page.log.count("macroRequest"), connectType == "ble" ? 0 : 1);
            // A macro renamed in the editor is renamed on its keys.
            emit page.manager->macroManager()->macroNameChanged(3, "Burst");
            emit page.manager->macroManager()->macroNameChanged(4, "Other");
            QCOMPARE(page.name(BackRow), QString("Burst"));
        }
    }

    void refreshSkipsWhatItCannotReach()
    {
        Page page;
        page.buttons.at(MiddleRow).reset();
        page.manager->loadInfo();
        page.manager->slot_KeyInfoListChanged(keyList(
            {reported(-1, 0, {}), reported(RowCount, 0, {}), reported(MiddleRow, 0, {}), reported(BackRow, 0, {})}));
        QCOMPARE(page.state(BackRow), QString("disable"));

        page.manager->slot_KeyInfoListChanged(FakeDevice::failed());
        QCOMPARE(page.toasts(), QStringList {"error: Failed to get key information"});
    }

    // A key panel made again registers new buttons for the same rows: the
    // refresh, the "Mouse left" count and Apply reach them, not the old ones.
    void recreatedPanelReachesTheNewButtons()
    {
        Page page;
        page.load();
        page.makeButtons();
        page.manager->slot_KeyInfoListChanged(keyList(factoryKeys()));
        QCOMPARE(page.name(LeftRow), QString("Left"));
        QCOMPARE(page.state(BackRow), QString("default"));

        QVERIFY(!page.drop(LeftRow, MouseBack));
        QVERIFY(page.drop(RightRow, MouseLeft));
        QVERIFY(page.drop(LeftRow, MouseBack));
        QCOMPARE(page.name(LeftRow), QString("Back"));
    }

    // Assignment

    void assignmentRules_data()
    {
        QTest::addColumn<int>("chipType");
        QTest::addColumn<int>("row");
        QTest::addColumn<QVariantMap>("picked");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::addColumn<QString>("state");
        const QString onlyRoller = "normal: Only the roller supports roller-related functions";

        QTest::newRow("roller function on a button")
            << 6 << int(MiddleRow) << RollerBack << onlyRoller << 0 << QVariantMap() << "";
        QTest::newRow("roller function on a roller")
            << 6 << int(RollerForwardRow) << RollerBack << "" << 6 << pointer({}, 0xFF) << "mouse";
        QTest::newRow("button on a chip-13 roller")
            << 13 << int(RollerForwardRow) << MouseBack << onlyRoller << 0 << QVariantMap() << "";
        QTest::newRow("button on a roller")
            << 6 << int(RollerForwardRow) << MouseBack << "" << 4 << pointer({0xF3}) << "mouse";
        QTest::newRow("macro switch on a roller") << 6 << int(RollerBackRow) << function(51, 3, "Macro switch") << ""
                                                  << 51 << QVariantMap {{"KeyCode", 3}} << "mouse";
        QTest::newRow("fire button on a roller")
            << 6 << int(RollerBackRow) << function(51, 2, "Fire button")
            << "normal: The roller can't be set as Fire button" << 0 << QVariantMap() << "";
        QTest::newRow("dpi on a roller") << 6 << int(RollerBackRow) << function(50, 5, "DPI+")
                                         << "normal: The roller can't be set as DPI-related functions" << 0
                                         << QVariantMap() << "";
        QTest::newRow("keyboard key") << 6 << int(BackRow) << function(1, KeyA, "A") << "" << 1
                                      << QVariantMap {{"KeyCodeList", QVariantList {KeyA}}} << "keyboard";
        QTest::newRow("ai function") << 6 << int(BackRow) << function(55, 1, "Speech recognition") << "" << 55
                                     << QVariantMap {{"Type", 1}, {"SubType", 0}} << "mouse";
    }

    void assignmentRules()
    {
        QFETCH(int, chipType);
        QFETCH(int, row);
        QFETCH(QVariantMap, picked);
        QFETCH(QString, refusal);
        Page page("Oskel X1", chipType);
        page.load();
        const bool written = page.drop(row, picked);
        QCOMPARE(written, refusal.isEmpty());
        QCOMPARE(page.toasts(), refusal.isEmpty() ? QStringList() : QStringList {refusal});
        if (!written) {
            QCOMPARE(page.stored(), QVariantMap());
            return;
        }
        QFETCH(int, keyType);
        QFETCH(QVariantMap, keyInfo);
        const QVariantMap expected {
            {"ID", row}, {"KeyID", row}, {"LayoutID", 0}, {"KeyType", keyType}, {"KeyInfo", keyInfo}};
        QCOMPARE(page.written(), expected);
        QCOMPARE(page.stored(), expected);
        QTEST(page.state(row), "state");
        QCOMPARE(page.name(row), picked.value("alias").toString());
    }

    void theOnlyLeftButtonKeepsLeft()
    {
        Page page;
        page.load();
        QVERIFY(!page.drop(LeftRow, MouseLeft));
        QVERIFY(!page.drop(LeftRow, MouseBack));
        const QString keepLeft = "normal: Please retain at least one key as the \"Mouse left\" function";
        QCOMPARE(page.toasts(), (QStringList {keepLeft, keepLeft}));
        QVERIFY(page.drop(RightRow, MouseLeft));
        QVERIFY(page.drop(LeftRow, MouseBack));
    }

    void refusedWriteStoresNothing()
    {
        Page page;
        page.load();
        page.device.setAnswer("setKey", false);
        QVERIFY(page.drop(BackRow, function(1, KeyA, "A")));
        QCOMPARE(page.toasts(), QStringList {"error: Failed to set key"});
        QCOMPARE(page.stored(), QVariantMap());
        QCOMPARE(page.state(BackRow), QString("default"));
        QCOMPARE(page.name(BackRow), QString("Back"));
    }

    void noTargetNoWrite()
    {
        Page page;
        // Before the device's key list is shown.
        page.manager->loadInfo();
        QVERIFY(!page.drop(BackRow, MouseLeft));
        page.manager->slot_KeyInfoListChanged(keyList(factoryKeys()));
        // A button gone, and one outside the rows.
        page.buttons.at(BackRow).reset();
        page.manager->setCurrentFunction(MouseLeft);
        page.manager->onKeyDropped(nullptr);
        page.manager->onApplyBtnClicked(BackRow);
        page.manager->onApplyBtnClicked(RowCount);
        page.manager->onApplyBtnClicked(-1);
        QQuickItem stray;
        stray.setProperty("m_index", RowCount);
        page.manager->appendToItemList(&stray);
        page.manager->onKeyDropped(&stray);
        page.manager->restoreKey(&stray);
        QCOMPARE(page.device.callCount("setKey"), 0);
        QCOMPARE(page.toasts(), QStringList());
    }

    void restoreGivesTheDefaultBack()
    {
        Page page;
        page.load();
        QVERIFY(page.drop(BackRow, function(1, KeyA, "A")));
        page.manager->restoreKey(page.button(BackRow));
        QCOMPARE(page.written().value("KeyInfo").toMap(), pointer({0xF3}));
        QCOMPARE(page.state(BackRow), QString("default"));
        QCOMPARE(page.name(BackRow), QString("Back"));
    }

    void officeDiyRestoresToDpiCycleDown()
    {
        Page page("Lumo Office Test");
        QVERIFY(page.manager->officeSeries());
        page.load({});
        page.manager->restoreKey(page.button(2));
        QCOMPARE(page.written().value("KeyType").toInt(), 50);
        QCOMPARE(page.written().value("KeyInfo").toMap(), (QVariantMap {{"KeyCode", 4}}));
        QCOMPARE(page.state(2), QString("mouse"));
        QCOMPARE(page.name(2), QString("DPI cycle-"));
    }

    // Combination

    void applySendsTheChips_data()
    {
        QTest::addColumn<int>("chipType");
        QTest::addColumn<QVariantList>("chips");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QVariantMap>("keyInfo");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");

        const QVariantMap ctrl = function(1, Ctrl, "Ctrl");
        const QVariantMap shift = function(1, Shift, "Shift");
        const QString incomplete = "normal: The combination keys need to be set completely before they can take effect";
        QTest::newRow("preset") << 6 << QVariantList {ctrl, function(1, KeyC, "C")} << "" << shortcut({KeyC}, {Ctrl})
                                << "multimedia"
                                << "Ctrl+C"
                                << "Copy";
        QTest::newRow("own") << 6 << QVariantList {ctrl, shift, function(1, KeyA, "A")} << ""
                             << shortcut({KeyA}, {Ctrl, Shift}) << "keyboard"
                             << "Ctrl+Shift+A"
                             << "";
        QTest::newRow("modifiers alone") << 6 << QVariantList {ctrl, shift} << "" << shortcut({}, {Ctrl, Shift})
                                         << "keyboard"
                                         << "Ctrl+Shift"
                                         << "";
        for (int chipType : {0, 7, 9, 10})
            QTest::addRow("modifiers alone on chip %d", chipType)
                << chipType << QVariantList {ctrl} << incomplete << QVariantMap() << "default"
                << "Back"
                << "";
    }

    void applySendsTheChips()
    {
        QFETCH(int, chipType);
        QFETCH(QVariantList, chips);
        QFETCH(QString, refusal);
        Page page("Oskel X1", chipType);
        page.load();
        std::vector<std::unique_ptr<Chip>> items;
        for (const QVariant& chip : chips) {
            items.push_back(std::make_unique<Chip>(int(items.size())));
            page.manager->setCurrentFunction(chip.toMap());
            page.manager->onKeyCombiationControlDropped(items.back().get());
        }
        QVERIFY(page.manager->applyBtnEnabled());
        page.manager->onApplyBtnClicked(BackRow);
        QCOMPARE(page.toasts(), refusal.isEmpty() ? QStringList() : QStringList {refusal});
        QTEST(page.written().value("KeyInfo").toMap(), "keyInfo");
        QTEST(page.state(BackRow), "state");
        QTEST(page.name(BackRow), "name");
        QTEST(page.button(BackRow)->property("keyFuncIcon").toString(), "icon");
        // The chips stay for the next button.
        QVERIFY(page.manager->applyBtnEnabled());
        QCOMPARE(items.front()->text(), chips.first().toMap().value("alias").toString());
    }

    void combinationLimits_data()
    {
        QTest::addColumn<QVariantMap>("first");
        QTest::addColumn<QVariantMap>("second");
        QTest::addColumn<bool>("byDrop");
        QTest::addColumn<QString>("refusal");

        const QVariantMap ctrl = function(1, Ctrl, "Ctrl");
        const QVariantMap shift = function(1, Shift, "Shift");
        const QVariantMap a = function(1, KeyA, "A");
        const QVariantMap c = function(1, KeyC, "C");
        const QString functionKeys = "error: Cannot add more function keys.";
        const QString standardKeys = "error: Cannot add more standard keyboard keys.";
        QTest::newRow("modifier by drop") << ctrl << shift << true << functionKeys;
        QTest::newRow("modifier by click") << ctrl << shift << false << functionKeys;
        QTest::newRow("key by drop") << a << c << true << standardKeys;
        QTest::newRow("key by click") << a << c << false << standardKeys;
        QTest::newRow("one of each") << a << ctrl << true << "";
    }

    // With room for one key and one modifier, a second of a kind is refused
    // whichever way it comes, and the toast names that kind.
    void combinationLimits()
    {
        QFETCH(QVariantMap, first);
        QFETCH(QVariantMap, second);
        QFETCH(bool, byDrop);
        QFETCH(QString, refusal);
        Page page;
        page.device.setAnswer("getKeySupportInfo", FakeDevice::success({{"MaxCodeNum", 1}, {"MaxModifyNum", 1}}));
        page.load();
        Chip chip0(0);
        Chip chip1(1);
        page.manager->setCurrentFunction(first);
        page.manager->onKeyCombiationControlDropped(&chip0);
        page.manager->setCurrentFunction(second);
        page.manager->setCombCurrentIndex(1);
        if (byDrop) {
            page.manager->onKeyCombiationControlDropped(&chip1);
            QCOMPARE(chip1.text().isEmpty(), !refusal.isEmpty());
        } else {
            QCOMPARE(page.manager->checkCombinationMap(), refusal.isEmpty());
        }
        QCOMPARE(page.toasts(), refusal.isEmpty() ? QStringList() : QStringList {refusal});
    }

    void removingTheLastChipDisablesApply()
    {
        Page page;
        page.load();
        Chip first(0);
        Chip second(1);
        QSignalSpy enabled(page.manager.get(), &MSRemapManager::applyBtnEnabledChanged);
        page.manager->setCurrentFunction(function(1, Ctrl, "Ctrl"));
        page.manager->onKeyCombiationControlDropped(&first);
        page.manager->onKeyCombiationControlDropped(&second);
        page.manager->onKeyCombiationControlRemove(&first);
        QVERIFY(page.manager->applyBtnEnabled());
        QCOMPARE(first.text(), QString());
        page.manager->onKeyCombiationControlRemove(&second);
        QVERIFY(!page.manager->applyBtnEnabled());
        QCOMPARE(enabled.count(), 2);
    }

    void macroEditorIsPublishedWhileThePageLives()
    {
        Page page;
        QCOMPARE(page.view.rootContext()->contextProperty("ms_macro_manager").value<QObject*>(),
                 page.manager->macroManager());
        page.manager.reset();
        QCOMPARE(page.view.rootContext()->contextProperty("ms_macro_manager").value<QObject*>(), nullptr);
    }
};

TAVIX_TEST_MAIN(TestMSRemapManager)
#include "tst_msremapmanager.moc"
