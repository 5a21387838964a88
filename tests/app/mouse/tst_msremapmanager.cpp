#include "FakeDevice.h"
#include "LogCapture.h"
#include "MacroMaps.h"
#include "RequestsAnswered.h"
#include "SignalLog.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "keyremap/MacroManager.h"
#include "mouse/AiToolList.h"
#include "mouse/MSRemapManager.h"
#include "shell/ConfigManager.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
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

// The scale a page manager starts with off the main window.
constexpr float StartScale = 1.1f;
enum Tab { BasicTab, MultimediaTab, KeyboardTab, AiTab };

QStringList aliases(const QList<QQuickItem*>& controls)
{
    QStringList texts;
    for (const QQuickItem* control : controls)
        texts << (control ? control->property("alias").toString() : QStringLiteral("(gone)"));
    return texts;
}

QQuickItem* control(const QList<QQuickItem*>& controls, const QString& alias)
{
    for (QQuickItem* item : controls) {
        if (item && item->property("alias").toString() == alias)
            return item;
    }
    return nullptr;
}

QJsonObject tool(const QJsonValue& name, const QJsonValue& keycode)
{
    return {{"name", name}, {"keycode", keycode}};
}

// A row of the AI characters by role name.
QVariantMap charRow(const CharModel* model, int row)
{
    QVariantMap values;
    const QHash<int, QByteArray> names = model->roleNames();
    for (auto name = names.cbegin(); name != names.cend(); ++name)
        values.insert(QString::fromLatin1(name.value()), model->data(model->index(row), name.key()));
    return values;
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

        // Loads the page and waits for the mouse's key limits.
        void loadInfo()
        {
            manager->loadInfo();
            QVERIFY(requestsAnswered(device));
        }

        // Loads the page and shows these functions on the buttons.
        void load(const QVariantList& keys = factoryKeys())
        {
            loadInfo();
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
            return requestsAnswered(device) && device.callCount("setKey") > before;
        }
        // The writes asked so far are answered first.
        int writes() { return requestsAnswered(device) ? device.callCount("setKey") : -1; }
        QVariantMap written()
        {
            requestsAnswered(device);
            const QList<FakeDevice::Call> calls = device.callsOf("setKey");
            return calls.isEmpty() ? QVariantMap() : calls.last().arguments.at(0).toMap();
        }
        QVariantMap stored()
        {
            requestsAnswered(device);
            return PointerCenter::instance().getConfigManager()->deviceContext("key");
        }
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

        page.loadInfo();
        QCOMPARE(page.log.arguments("keyRequest"), (QList<QVariantList> {{QVariantList {0, 1, 7, 9}, 0}}));
    }

    void withoutProfileNoRowsAndAnEmptyRequest()
    {
        Page page("Unknown Mouse");
        QCOMPARE(page.manager->keyModel()->rowCount(), 0);
        page.loadInfo();
        QCOMPARE(page.log.arguments("keyRequest"), (QList<QVariantList> {{QVariantList(), 0}}));
    }

    // The keys are asked for at once; a failed read of the limits is told.
    void loadInfoSetsTabsAndAsksForTheKeys()
    {
        Page page;
        QSignalSpy names(page.manager.get(), &MSRemapManager::submoduleNamesChanged);
        page.loadInfo();
        QCOMPARE(page.manager->submoduleNames(), (QStringList {"Common", "Combination", "Macro"}));
        QCOMPARE(page.manager->commonModuleNames(), (QStringList {"Basic", "Extended", "Keyboard"}));
        QCOMPARE(page.manager->submoduleName(), QString("Common"));
        QCOMPARE(page.log.count("keyRequest"), 1);
        page.loadInfo();
        QCOMPARE(names.count(), 1);

        page.device.setAnswer("getKeySupportInfo", FakeDevice::failed());
        page.loadInfo();
        QCOMPARE(page.toasts(), QStringList {"error: Failed to get key information"});
        QCOMPARE(page.log.count("keyRequest"), 3);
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
        page.loadInfo();
        page.manager->slot_KeyInfoListChanged(keyList({reported(row, keyType, info)}));
        QTEST(page.state(row), "state");
        QTEST(page.name(row), "name");
        QTEST(page.button(row)->property("keyFuncIcon").toString(), "icon");
    }

    void refreshAsksForMacrosExceptOverBle()
    {
        for (const QString connectType : {"wired", "ble"}) {
            Page page("Oskel X1", 6, connectType);
            page.loadInfo();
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
        page.loadInfo();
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

    // The page makes its buttons in steps: a key list answered before they
    // are made shows on each as it comes; after the user's edit, a button
    // made again starts from the next read, not from that answer.
    void answerBeforeTheButtonsShowsOnThem()
    {
        Page page;
        page.buttons.clear();
        page.loadInfo();
        page.manager->slot_KeyInfoListChanged(keyList(factoryKeys()));
        page.makeButtons();
        QCOMPARE(page.name(LeftRow), QString("Left"));
        // Asked again: until the answer, buttons made show the last list.
        page.loadInfo();
        page.makeButtons();
        QCOMPARE(page.name(LeftRow), QString("Left"));
        page.manager->slot_KeyInfoListChanged(keyList(factoryKeys()));

        QVERIFY(page.drop(BackRow, MouseLeft));
        page.makeButtons();
        QCOMPARE(page.name(LeftRow), QString());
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
        // Read back flat: the fields the document keeps of the function beside
        // the button and its type.
        const QVariantList keys = page.stored().value("key").toList();
        QCOMPARE(keys.size(), 1);
        const QVariantMap stored = keys.first().toMap();
        QCOMPARE(stored.value("KeyID").toInt(), row);
        QCOMPARE(stored.value("KeyType").toInt(), keyType);
        QCOMPARE(stored.size() > 2, !keyInfo.isEmpty());
        for (auto field = keyInfo.cbegin(); field != keyInfo.cend(); ++field) {
            if (stored.contains(field.key()))
                QCOMPARE(stored.value(field.key()), field.value());
        }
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

    // A function shows on its button at once; refused, nothing is stored and
    // the button shows again what the mouse holds, once no later write of
    // it is on its way.
    void refusedWritePutsTheKeyBack()
    {
        Page page;
        page.load();
        page.device.setAnswer("setKey", false);
        page.manager->setCurrentFunction(function(1, KeyA, "A"));
        page.manager->onKeyDropped(page.button(BackRow));
        QCOMPARE(page.name(BackRow), QString("A"));
        QCOMPARE(page.writes(), 1);
        QCOMPARE(page.toasts(), QStringList {"error: Failed to set key"});
        QCOMPARE(page.stored(), QVariantMap());
        QCOMPARE(page.state(BackRow), QString("default"));
        QCOMPARE(page.name(BackRow), QString("Back"));

        page.device.queueAnswers("setKey", {true, false});
        QVERIFY(page.drop(BackRow, function(1, KeyA, "A")));
        page.manager->setCurrentFunction(function(1, KeyC, "C"));
        page.manager->onKeyDropped(page.button(BackRow));
        QCOMPARE(page.name(BackRow), QString("C"));
        QCOMPARE(page.writes(), 3);
        QCOMPARE(page.state(BackRow), QString("keyboard"));
        QCOMPARE(page.name(BackRow), QString("A"));
        QCOMPARE(page.stored().value("key").toList().size(), 1);
    }

    void noTargetNoWrite()
    {
        Page page;
        // Before the device's key list is shown.
        page.loadInfo();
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
        QCOMPARE(page.writes(), 0);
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

    // AI characters

    void aiCharactersFollowTheAssistantsList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QVariantList>("stypes");
        QTest::addColumn<QString>("logged");

        const QByteArray two =
            QJsonDocument(QJsonObject {{"sideBarAis", QJsonArray {tool("Writer", 7), tool("Painter", 200)}}}).toJson();
        QTest::newRow("two tools") << two << QStringList {"Writer", "Painter"} << QVariantList {7, 200} << "";
        QTest::newRow("no file") << QByteArray() << QStringList() << QVariantList() << "";
        QTest::newRow("malformed") << QByteArray("{\"sideBarAis\": [") << QStringList() << QVariantList()
                                   << "Failed to parse third-party-ai.json: ";
        QTest::newRow("not an object") << QByteArray("[{\"name\": \"Writer\", \"keycode\": 7}]") << QStringList()
                                       << QVariantList() << "Failed to parse third-party-ai.json: ";
        QTest::newRow("no array") << QByteArray("{\"sideBarAis\": {\"name\": \"Writer\", \"keycode\": 7}}")
                                  << QStringList() << QVariantList() << "Failed to parse third-party-ai.json: ";

        // Only objects with a name and a keycode that fits a byte count.
        const QJsonArray mixed {tool("", 1),
                                tool(QJsonValue(5), 1),
                                tool("Text code", "7"),
                                tool("Too big", 256),
                                tool("Negative", -1),
                                tool("Fraction", 1.5),
                                QJsonValue("Writer"),
                                QJsonObject {{"name", "No code"}},
                                tool("<b>Bold</b>", 0),
                                tool(QString(AiToolList::MaxNameLength + 10, 'n'), 255)};
        QTest::newRow("checked entries") << QJsonDocument(QJsonObject {{"sideBarAis", mixed}}).toJson()
                                         << QStringList {"<b>Bold</b>", QString(AiToolList::MaxNameLength, 'n')}
                                         << QVariantList {0, 255} << "";

        QJsonArray many;
        for (int i = 0; i < AiToolList::MaxEntries + 5; ++i)
            many.append(tool(QString("Tool %1").arg(i), i));
        QStringList capped;
        QVariantList cappedStypes;
        for (int i = 0; i < AiToolList::MaxEntries; ++i) {
            capped << QString("Tool %1").arg(i);
            cappedStypes << i;
        }
        QTest::newRow("too many") << QJsonDocument(QJsonObject {{"sideBarAis", many}}).toJson() << capped
                                  << cappedStypes << "";
    }

    // The key-code table's three AI functions come first, then the tools
    // the assistant lists, as AI functions with their keycode as stype.
    void aiCharactersFollowTheAssistantsList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, tools);
        QFETCH(QVariantList, stypes);
        QFETCH(QString, logged);
        LogCapture log(LogCapture::Quiet);
        Page page;
        if (!file.isEmpty())
            TestAppEnvironment::writeFile(TestAppEnvironment::aiToolListPath(), file);
        page.loadInfo();

        const CharModel* model = page.manager->charModel();
        QCOMPARE(model->rowCount(), 3 + tools.size());
        const QStringList table {"AI Quick Access Window", "Tavix AI assistant", "Speech recognition"};
        const QList<QPair<int, int>> tableCodes {{0, 0}, {1, 0}, {0, 1}};
        for (int i = 0; i < model->rowCount(); ++i) {
            const QVariantMap row = charRow(model, i);
            QCOMPARE(row.value("type").toInt(), 55);
            const QPair<int, int> stypeAndCode(row.value("stype").toInt(), row.value("code").toInt());
            if (i < 3) {
                QCOMPARE(row.value("alias").toString(), table.at(i));
                QCOMPARE(stypeAndCode, tableCodes.at(i));
                continue;
            }
            QCOMPARE(row.value("alias").toString(), tools.at(i - 3));
            QCOMPARE(row.value("name").toString(), tools.at(i - 3));
            QCOMPARE(stypeAndCode, qMakePair(stypes.at(i - 3).toInt(), 0));
        }
        const QStringList errors = log.texts(QtCriticalMsg);
        QCOMPARE(errors.size(), logged.isEmpty() ? 0 : 1);
        if (!logged.isEmpty())
            QVERIFY2(errors.first().startsWith(logged), qPrintable(errors.first()));
    }

    void unreadableAiListIsLogged()
    {
        LogCapture log(LogCapture::Quiet);
        Page page;
        // A folder where the file should be cannot be read as one.
        QVERIFY(QDir().mkpath(TestAppEnvironment::aiToolListPath()));
        page.loadInfo();
        QCOMPARE(page.manager->charModel()->rowCount(), 3);
        QCOMPARE(log.texts(QtCriticalMsg), QStringList {"Failed to read " + TestAppEnvironment::aiToolListPath()});
    }

    // Palette controls

    void paletteOffersWhatTheMouseTakes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<QStringList>("missing");

        QTest::newRow("chip 6") << "Oskel X1" << 6 << QStringList();
        QTest::newRow("chip 13") << "Oskel X1" << 13
                                 << QStringList {"DIY", "Fire button", "Sniper button", "Dongle cycle"};
        QTest::newRow("chip 9") << "Oskel X1" << 9 << QStringList {"Dongle cycle"};
        QTest::newRow("office") << "Lumo Office Test" << 6 << QStringList {"DIY"};
        QTest::newRow("office with AI") << "Lumo Office M7" << 6 << QStringList();
        QTest::newRow("listed model") << "Pellix T2" << 6 << QStringList {"DIY"};
    }

    // The Basic tab places its controls six to a row, as many as the page's
    // palette holds: "DPI+" starts a new row, and a button left out leaves
    // no gap.
    void paletteOffersWhatTheMouseTakes()
    {
        QFETCH(QString, name);
        QFETCH(int, chipType);
        QFETCH(QStringList, missing);
        Page page(name, chipType);
        page.loadInfo();
        QQuickItem content;
        page.manager->instCharControls(BasicTab, &content);

        QStringList all {"Left",       "Right",        "Middle",       "Roller forward", "Roller back",
                         "Forward",    "Back",         "Roller left",  "Roller right",   "DIY",
                         "DPI+",       "DPI-",         "Fire button",  "Sniper button",  "DPI cycle+",
                         "DPI cycle-", "Config cycle", "Dongle cycle", "Disable key"};
        for (const QString& left : missing)
            all.removeOne(left);
        const QList<QQuickItem*> controls = page.manager->charControls();
        QCOMPARE(aliases(controls), all);

        const int dpiUp = all.indexOf("DPI+");
        const int dpiRow = (dpiUp + 5) / 6;
        for (int i = 0; i < controls.size(); ++i) {
            QQuickItem* item = controls.at(i);
            const int cell = i < dpiUp ? i : dpiRow * 6 + i - dpiUp;
            QCOMPARE(item->parentItem(), &content);
            QCOMPARE(item->property("style").toString(), QString("basic"));
            QCOMPARE(item->x(), qreal(StartScale) * (cell % 6) * 127);
            QCOMPARE(item->y(), qreal(StartScale) * (cell / 6) * 42);
            QCOMPARE(item->width(), qreal(StartScale) * 126);
            QCOMPARE(item->height(), qreal(StartScale) * 42);
        }
        QQuickItem* dpiUpControl = control(controls, "DPI+");
        QCOMPARE(dpiUpControl->property("type").toInt(), 50);
        QCOMPARE(dpiUpControl->property("code").toInt(), 5);
        QCOMPARE(dpiUpControl->property("keyword").toString(), QString("DPI+"));
    }

    void otherTabsPlaceByLayoutUnits()
    {
        Page page;
        page.loadInfo();
        QQuickItem content;
        page.manager->instCharControls(MultimediaTab, &content);
        QList<QQuickItem*> controls = page.manager->charControls();
        // The functions the macOS build does not offer leave no gap.
        QCOMPARE(controls.size(), 17);
        QQuickItem* copy = control(controls, "Copy");
        QCOMPARE(copy->property("style").toString(), QString("multimedia"));
        // Three units wide, for the picture and its name; copying starts
        // the fourth row at its third place.
        QCOMPARE(copy->x(), qreal(StartScale) * 40 * 3 * 2);
        QCOMPARE(copy->y(), qreal(StartScale) * 40 * 3);
        QCOMPARE(copy->width(), qreal(StartScale) * 40 * 3);
        QCOMPARE(control(controls, "Play/Pause")->property("tip").toString(), QString("Play/Pause"));

        page.manager->instCharControls(KeyboardTab, &content);
        controls = page.manager->charControls();
        QQuickItem* escape = control(controls, "Esc");
        QVERIFY(escape);
        QCOMPARE(escape->property("style").toString(), QString("keyboard"));
        QCOMPARE(escape->width(), qreal(StartScale) * 32);
        QCOMPARE(control(controls, "F1")->x(), qreal(StartScale) * 32 * 2);
    }

    // Controls live from one rebuild to the next: the QML engine never
    // collects one that is listed, and a rebuild, the AI tab and the
    // manager's end each take them all.
    void controlsLiveWhileListed()
    {
        Page page;
        page.loadInfo();
        QQuickItem content;
        page.manager->instCharControls(BasicTab, &content);
        QList<QPointer<QQuickItem>> first;
        for (QQuickItem* item : page.manager->charControls())
            first << item;
        QVERIFY(!first.isEmpty());
        page.view.engine()->collectGarbage();
        runDeferredDeletes();
        QVERIFY(std::all_of(first.cbegin(), first.cend(), [](const QPointer<QQuickItem>& item) { return item; }));

        page.manager->instCharControls(MultimediaTab, &content);
        QCOMPARE(content.childItems().size(), page.manager->charControls().size());
        runDeferredDeletes();
        QVERIFY(std::none_of(first.cbegin(), first.cend(), [](const QPointer<QQuickItem>& item) { return item; }));

        QList<QPointer<QQuickItem>> second;
        for (QQuickItem* item : page.manager->charControls())
            second << item;
        page.manager->instCharControls(AiTab, &content);
        QVERIFY(page.manager->charControls().isEmpty());
        QVERIFY(content.childItems().isEmpty());
        runDeferredDeletes();
        QVERIFY(std::none_of(second.cbegin(), second.cend(), [](const QPointer<QQuickItem>& item) { return item; }));

        page.manager->instCharControls(KeyboardTab, &content);
        QList<QPointer<QQuickItem>> last;
        for (QQuickItem* item : page.manager->charControls())
            last << item;
        page.manager.reset();
        QVERIFY(std::none_of(last.cbegin(), last.cend(), [](const QPointer<QQuickItem>& item) { return item; }));
    }

    // The page that held the controls going takes them along, while the
    // manager stays for the next page.
    void controlsGoWithTheirPage()
    {
        Page page;
        page.loadInfo();
        auto content = std::make_unique<QQuickItem>();
        page.manager->instCharControls(BasicTab, content.get());
        QList<QPointer<QQuickItem>> shown;
        for (QQuickItem* item : page.manager->charControls())
            shown << item;
        QVERIFY(!shown.isEmpty());
        content.reset();
        runDeferredDeletes();
        QVERIFY(std::none_of(shown.cbegin(), shown.cend(), [](const QPointer<QQuickItem>& item) { return item; }));

        QQuickItem next;
        page.manager->instCharControls(BasicTab, &next);
        QCOMPARE(next.childItems().size(), shown.size());
    }

    // A new scale re-lays the controls out; each keeps the place of its own
    // button, also when some are gone.
    void newScaleRelaysTheControls()
    {
        Page page;
        page.loadInfo();
        QQuickItem content;
        page.manager->instCharControls(BasicTab, &content);
        QList<QQuickItem*> controls = page.manager->charControls();
        QHash<QString, QPointF> placed;
        for (QQuickItem* item : controls)
            placed.insert(item->property("alias").toString(), item->position());

        page.manager->onScaleFactorChanged(StartScale);
        QCOMPARE(control(controls, "DPI-")->position(), placed.value("DPI-"));

        const QList<QQuickItem*> gone {control(controls, "Middle"), control(controls, "DIY")};
        qDeleteAll(gone);
        page.manager->onScaleFactorChanged(2 * StartScale);
        controls = page.manager->charControls();
        QCOMPARE(controls.count(nullptr), 2);
        for (QQuickItem* item : controls) {
            if (!item)
                continue;
            QCOMPARE(item->position(), 2 * placed.value(item->property("alias").toString()));
            QCOMPARE(item->height(), qreal(2 * StartScale) * 42);
        }
    }

    // Clicks on characters

    void commonClickGivesTheSelectedKeyTheCharacter_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("keyInfo");

        QTest::newRow("mouse button") << int(BasicTab) << "Back" << 4 << pointer({0xF3});
        QTest::newRow("dpi") << int(BasicTab) << "DPI+" << 50 << QVariantMap {{"KeyCode", 5}};
        QTest::newRow("shortcut") << int(MultimediaTab) << "Copy" << 15 << shortcut({KeyC}, {Ctrl});
        QTest::newRow("keyboard") << int(KeyboardTab) << "B" << 1 << QVariantMap {{"KeyCodeList", QVariantList {5}}};
    }

    void commonClickGivesTheSelectedKeyTheCharacter()
    {
        QFETCH(int, tab);
        QFETCH(QString, alias);
        Page page;
        page.load();
        QQuickItem content;
        page.manager->instCharControls(tab, &content);
        page.manager->setCurrentIndex(ForwardRow);
        page.manager->onCharControlClicked(control(page.manager->charControls(), alias));
        QCOMPARE(page.writes(), 1);
        QCOMPARE(page.written().value("ID").toInt(), int(ForwardRow));
        QTEST(page.written().value("KeyType").toInt(), "keyType");
        QTEST(page.written().value("KeyInfo").toMap(), "keyInfo");

        // Nothing is given on the Macro tab.
        page.manager->setSubmoduleName("Macro");
        page.manager->onCharControlClicked(control(page.manager->charControls(), alias));
        QCOMPARE(page.writes(), 1);
    }

    // An AI character of the grid is an item with the model's numbers.
    void aiClickWritesTheAiRecord()
    {
        Page page;
        page.load();
        QQuickItem character;
        for (const auto& property :
             QVector<QPair<const char*, QVariant>> {{"code", 0}, {"type", 55}, {"stype", 7}, {"alias", "Writer"}})
            character.setProperty(property.first, property.second);
        page.manager->setCurrentIndex(BackRow);
        page.manager->onCharControlClicked(&character);
        QCOMPARE(page.written().value("KeyInfo").toMap(), (QVariantMap {{"Type", 0}, {"SubType", 7}}));
        QCOMPARE(page.name(BackRow), QString("Writer"));
    }

    void combinationClickFillsTheCurrentChip()
    {
        Page page;
        page.device.setAnswer("getKeySupportInfo", FakeDevice::success({{"MaxCodeNum", 1}, {"MaxModifyNum", 3}}));
        page.load();
        page.manager->setSubmoduleName("Combination");
        QQuickItem content;
        page.manager->instCharControls(KeyboardTab, &content);
        QSignalSpy added(page.manager.get(), &MSRemapManager::combCharAdded);
        page.manager->setCombCurrentIndex(1);
        page.manager->onCharControlClicked(control(page.manager->charControls(), "A"));
        QCOMPARE(added.takeFirst(), (QVariantList {"A", 1}));
        QVERIFY(page.manager->applyBtnEnabled());
        QCOMPARE(page.writes(), 0);

        // A second ordinary key passes the limit.
        page.manager->setCombCurrentIndex(2);
        page.manager->onCharControlClicked(control(page.manager->charControls(), "B"));
        QCOMPARE(added.count(), 0);
        QCOMPARE(page.toasts(), QStringList {"error: Cannot add more standard keyboard keys."});

        page.manager->setCombCurrentIndex(0);
        page.manager->onCharControlClicked(control(page.manager->charControls(), "Ctrl"));
        QCOMPARE(added.takeFirst(), (QVariantList {"Ctrl", 0}));
        page.manager->onApplyBtnClicked(BackRow);
        QCOMPARE(page.written().value("KeyInfo").toMap(), shortcut({KeyA}, {Ctrl}));
    }

    // Macros

    void macroListLabelsTheMacroKeys()
    {
        Page page;
        page.load();
        for (int row : {BackRow, ForwardRow, MiddleRow}) {
            page.button(row)->setProperty("keyFuncName", "old");
            page.button(row)->setProperty("macroID", row == MiddleRow ? 3 : 5);
            page.button(row)->setProperty("state", row == ForwardRow ? "mouse" : "macro");
        }
        page.manager->slot_macroInfoListChanged(FakeDevice::successList(
            {QVariantMap {{"ID", 3}, {"Name", "Burst"}}, QVariantMap {{"ID", 1}, {"Name", "Walk"}}}));
        QCOMPARE(page.name(MiddleRow), QString("Burst"));
        QCOMPARE(page.name(BackRow), QString());
        QCOMPARE(page.name(ForwardRow), QString("old"));
        QCOMPARE(page.manager->macroManager()->macroInfoModel()->rowCount(), 2);

        page.manager->onMacroNameChanged(3, "X");
        page.manager->onMacroNameChanged(5, "Y");
        QCOMPARE(page.name(MiddleRow), QString("X"));
        QCOMPARE(page.name(BackRow), QString("Y"));
        QCOMPARE(page.name(ForwardRow), QString("old"));
    }

    void macroBindButtonGivesTheSelectedKeyTheMacro()
    {
        Page page;
        page.load();
        page.manager->slot_macroInfoListChanged(FakeDevice::successList({QVariantMap {{"ID", 4}, {"Name", "Burst"}}}));
        page.device.setAnswer("getMacro", MacroMaps::macro(4, {MacroMaps::key(0x04, 1), MacroMaps::key(0x04, 0)}));
        QQuickItem bind;
        bind.setProperty("macroIndex", 0);
        bind.setProperty("type", 8);
        page.manager->setCurrentIndex(BackRow);
        page.manager->onMacroControlClicked(&bind);
        // The macro is read where the device's requests run, then the
        // button written.
        QTRY_COMPARE(page.written().value("KeyType").toInt(), 8);
        QCOMPARE(page.written().value("KeyInfo").toMap().value("MacroID").toInt(), 4);
        QCOMPARE(page.state(BackRow), QString("macro"));
        QCOMPARE(page.name(BackRow), QString("Burst"));
    }

    // Drag

    void heldCharacterIsDragged()
    {
        Page page;
        page.load();
        QQuickItem content;
        page.manager->instCharControls(BasicTab, &content);
        const QList<QQuickItem*> controls = page.manager->charControls();
        QSignalSpy x(page.manager.get(), &MSRemapManager::xChanged);
        page.manager->moveDraggedRect();
        page.manager->moveDraggedRect();
        QCOMPARE(x.count(), 2);

        QQuickItem* back = control(controls, "Back");
        page.manager->showDuplicateRect(back);
        QCOMPARE(page.manager->text(), QString("Back"));
        QCOMPARE(page.manager->img(), QString("Mouse back"));
        for (QQuickItem* item : controls)
            QCOMPARE(item->property("dragged").toBool(), item == back);
        QCOMPARE(page.writes(), 0);

        page.manager->onKeyDropped(page.button(ForwardRow));
        QCOMPARE(page.written().value("KeyInfo").toMap(), pointer({0xF3}));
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
