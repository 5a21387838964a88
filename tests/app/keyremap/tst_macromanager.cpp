#include "EngineUnderTest.h"
#include "FakeKeyEventTap.h"
#include "OpenedKeyboard.h"
#include "ScriptedDialogs.h"
#include "SignalLog.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"
#include "keyremap/MacroManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>

namespace {

constexpr int Keyboard = 0;
// macOS virtual key codes.
constexpr int MacA = 0x00;
constexpr int MacQ = 0x0C;
constexpr int MacKeypad1 = 0x53;
constexpr int MacFn = 0x3F;    // not in the key-code table
constexpr int MacSleep = 0x7F; // in the table, but not a key a macro can hold
// HID usages.
constexpr int HidA = 0x04;
constexpr int HidQ = 0x14;
constexpr int HidKeypad1 = 0x59;

using Element = MacroModel::MacroListElement;

QStringList twice(const QString& text)
{
    return {text, text};
}

QVariantMap macroRow(int id, const QString& name)
{
    return {{"ID", id}, {"Name", name}};
}

QVariantMap keyElement(int code, int action)
{
    return {{"Type", 0}, {"KeyCode", code}, {"Action", action}};
}

QVariantMap delayElement(int delay)
{
    return {{"Type", 2}, {"Delay", delay}};
}

// A macro as the device's getMacro answers it.
QVariantMap storedMacro(int id, const QVariantList& elements, int playType = 1, int cycles = 1)
{
    return {
        {"ID", id}, {"PlayType", playType}, {"CycleNumber", cycles}, {"IgnoreDelay", false}, {"InfoList", elements}};
}

QString describe(const Element& e)
{
    switch (e.type) {
    case MacroModel::Delay:
        return QStringLiteral("d%1").arg(e.delay);
    case MacroModel::Key:
        return QStringLiteral("%1%2 0x%3").arg(e.name, e.keyPressed ? "+" : "-").arg(e.keyCode, 0, 16);
    default:
        return QStringLiteral("t%1").arg(e.type);
    }
}

QStringList describe(const MacroModel* model)
{
    QStringList texts;
    for (int i = 0; i < model->count(); ++i)
        texts << describe(model->elementAtIndex(i));
    return texts;
}

// The export file of a macro, as an object, with the members given.
QByteArray macroFile(const QJsonObject& macro, const QString& platform = "ORvel")
{
    return QJsonDocument(QJsonObject {{"Platform", platform}, {"Macro", macro}}).toJson();
}

QJsonObject fileMacro(const QJsonArray& elements = {QJsonObject {{"Type", 0}, {"KeyCode", HidA}, {"Action", 1}}})
{
    return {{"ID", 7},          {"Name", "Imported"},  {"PlayType", 2},
            {"CycleNumber", 3}, {"IgnoreDelay", true}, {"InfoList", elements}};
}

QJsonObject without(QJsonObject object, const QStringList& keys)
{
    for (const QString& key : keys)
        object.remove(key);
    return object;
}

QJsonObject with(QJsonObject object, const QString& key, const QJsonValue& value)
{
    object.insert(key, value);
    return object;
}

QJsonArray keyPresses(int count)
{
    QJsonArray elements;
    for (int i = 0; i < count; ++i)
        elements.append(QJsonObject {{"Type", 0}, {"KeyCode", HidA}, {"Action", i % 2 == 0 ? 1 : 0}});
    return elements;
}

} // namespace

// The macro editor's controller over a scripted keyboard and the real data
// engine; toasts, dialogs and the key tap are the test's.
class TestMacroManager : public QObject
{
    Q_OBJECT

private:
    TestAppEnvironment env;
    std::unique_ptr<EngineUnderTest> fixture;
    std::unique_ptr<PromptManager> prompts;
    std::unique_ptr<MacroManager> manager;
    SignalLog toasts;
    qint64 now = 0;

    FakeDevice& device() { return fixture->device; }
    MacroModel* editor() const { return manager->macroModel(); }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (const QVariantList& arguments : toasts.arguments("toast"))
            texts << arguments.at(0).toString() + ": " + arguments.at(1).toString();
        return texts;
    }

    void makeManager(int maxMacroNum = 50, int maxMacroBufLen = 512)
    {
        manager.reset();
        device().setAnswer("getSupportParaInfo",
                           FakeDevice::success({{"MaxMacroNum", maxMacroNum}, {"MaxMacroBufLen", maxMacroBufLen}}));
        manager = std::make_unique<MacroManager>(&device(), prompts.get());
        manager->connectDataEngine(&fixture->engine);
        manager->setClock([this] { return now; });
        // The editor's buffer size is read off the GUI thread.
        QVERIFY(QTest::qWaitFor([this, maxMacroBufLen] { return editor()->maximumByteCount() == maxMacroBufLen; }));
        device().clearCalls();
    }

    // Lists these macros and opens the one at row, as the device stores it.
    void open(const QVariantList& rows, int row, const QVariantMap& stored)
    {
        manager->getMacroInfo(rows);
        device().setAnswer("getMacro", stored);
        manager->getMacroAtIndex(row);
        QTRY_VERIFY(manager->recordEnabled());
        device().clearCalls();
    }

    QVariantMap lastWrite(const QString& operation = "setMacro")
    {
        const QList<FakeDevice::Call> calls = device().callsOf(operation);
        return calls.isEmpty() ? QVariantMap() : calls.last().arguments.at(0).toMap();
    }

    void importFile(const QByteArray& content, int row)
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("macro.json");
        TestAppEnvironment::writeFile(path, content);
        ScriptedDialogs dialogs;
        dialogs.answer(path);
        manager->importMacro(row);
        QCOMPARE(dialogs.asked().size(), 1);
        QCOMPARE(dialogs.asked().at(0).title, QString("Select import JSON file"));
        QCOMPARE(dialogs.asked().at(0).filter, QString("JSON file (*.json)"));
    }

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    void init()
    {
        fixture = std::make_unique<EngineUnderTest>(QVariantMap {{"DeviceType", Keyboard}});
        fixture->device.setInfo({{"DeviceType", Keyboard}});
        prompts = std::make_unique<PromptManager>();
        toasts.clear();
        toasts.watch(prompts.get(), &PromptManager::displayPromptPopup, "toast");
        now = 0;
        makeManager();
    }

    void cleanup()
    {
        manager.reset();
        fixture.reset();
    }

    // Recording

    void recordingMeasuresDelaysOnTheClock()
    {
        FakeKeyEventTap tap;
        manager->keyListenner(true);
        QVERIFY(manager->isRecording());
        QVERIFY(tap.isEnabled());
        now = 1000;
        tap.keyDown(MacA);
        now = 1050;
        tap.keyDown(MacFn);
        tap.keyUp(MacFn);
        tap.keyDown(MacSleep);
        now = 1120;
        tap.keyUp(MacA);
        now = 1200;
        tap.keyDown(MacKeypad1);
        manager->keyListenner(false);

        QCOMPARE(describe(editor()), (QStringList {"A+ 0x4", "d120", "A- 0x4", "d80", "Num 1+ 0x59"}));
        QVERIFY(!manager->isRecording());
        QVERIFY(!tap.isEnabled());
    }

    void recordingAppendsWithoutALeadingDelay()
    {
        open({macroRow(0, "Macro1")}, 0, storedMacro(0, {keyElement(HidQ, 1), keyElement(HidQ, 0)}));
        FakeKeyEventTap tap;
        manager->keyListenner(true);
        // Started twice, as a double click on the record button does.
        manager->keyListenner(true);
        now = 5000;
        tap.keyDown(MacA);
        now = 5030;
        manager->appendDelay();
        manager->keyListenner(false);

        QCOMPARE(describe(editor()), (QStringList {"Q+ 0x14", "Q- 0x14", "A+ 0x4", "d30"}));
    }

    void recordingStopsWhenTheMacroIsFull()
    {
        // Room for the header and two keys.
        makeManager(50, 10);
        FakeKeyEventTap tap;
        QSignalSpy recording(manager.get(), &MacroManager::isRecordingChanged);
        manager->keyListenner(true);
        tap.keyDown(MacA);
        now = 40;
        tap.keyUp(MacA);
        now = 90;
        tap.keyDown(MacQ);

        QCOMPARE(describe(editor()), (QStringList {"A+ 0x4", "d40", "A- 0x4", "d50"}));
        QVERIFY(!manager->isRecording());
        QCOMPARE(recording.count(), 2);
        QVERIFY(!tap.isEnabled());
        QCOMPARE(toastTexts(), QStringList {"normal: Recording reaches the maximum length"});
    }

    void singleKeyRecording_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QStringList>("after");
        // The element menu's "add, then key" inserts an empty pair first.
        QTest::newRow("added pair") << QStringList {"A+", "A-", "+", "-"} << 2 << true
                                    << QStringList {"A+ 0x4", "A- 0x4", "Q+ 0x14", "Q- 0x14"};
        QTest::newRow("modified release")
            << QStringList {"A+", "d10", "A-"} << 2 << false << QStringList {"Q+ 0x14", "d10", "Q- 0x14"};
    }

    void singleKeyRecording()
    {
        QFETCH(QStringList, before);
        QFETCH(int, index);
        QFETCH(bool, added);
        QFETCH(QStringList, after);
        for (const QString& text : before) {
            if (text.startsWith('d'))
                editor()->append(MacroModel::Delay, "", -1, false, text.mid(1).toInt(), -1, -1);
            else
                editor()->append(MacroModel::Key, text.chopped(1), text.chopped(1).isEmpty() ? 0 : HidA,
                                 text.endsWith('+'), 0, 0, 0);
        }
        FakeKeyEventTap tap;
        manager->recordSingelKeyEvent(index, added);
        QVERIFY(manager->isRecording());
        tap.keyDown(MacFn);
        tap.keyDown(MacQ);
        tap.keyUp(MacQ);

        QCOMPARE(describe(editor()), after);
        QVERIFY(!manager->isRecording());
        QVERIFY(!tap.isEnabled());
    }

    // Opening, creating, saving, renaming, deleting

    void openingLoadsTheEditorWithoutUnsavedChanges()
    {
        open({macroRow(4, "Fire"), macroRow(2, "Walk")}, 1,
             storedMacro(2,
                         {keyElement(HidKeypad1, 1), delayElement(15), keyElement(HidKeypad1, 0),
                          QVariantMap {{"Type", 5}, {"KeyCode", -1}}},
                         1, 0));
        QCOMPARE(describe(editor()), (QStringList {"Num 1+ 0x59", "d15", "Num 1- 0x59", "t5"}));
        QCOMPARE(editor()->elementAtIndex(3).name, QString("backwheel"));
        QCOMPARE(editor()->timesOfCycle(), 1);
        QVERIFY(!editor()->unsaved());
        QCOMPARE(manager->currentIndex(), 1);
    }

    void aFailedReadKeepsTheEditorAndSavingOff()
    {
        open({macroRow(0, "Fire"), macroRow(1, "Walk")}, 0, storedMacro(0, {keyElement(HidA, 1), keyElement(HidA, 0)}));
        device().setAnswer("getMacro", FakeDevice::failed("获取宏的详细信息失败！"));
        manager->getMacroAtIndex(1);
        QTRY_COMPARE(toastTexts(), QStringList {"error: Failed to read macro"});

        QCOMPARE(describe(editor()), (QStringList {"A+ 0x4", "A- 0x4"}));
        QVERIFY(!manager->recordEnabled());
        QVERIFY(!manager->saveMacroAtIndex(1));
        QVERIFY(!manager->saveMacroAtIndex(0));
        QCOMPARE(device().callCount("setMacro"), 0);
    }

    void creatingStoresTheFirstFreeMacro()
    {
        PointerCenter::instance().initConfigManager(Keyboard, "K1", 0, &fixture->engine);
        ConfigManager* translator = PointerCenter::instance().getConfigManager();
        QVERIFY(translator->loadConfigForDevice("Default"));
        open({macroRow(0, "Macro1"), macroRow(1, "Fire"), macroRow(3, "Macro3")}, 0,
             storedMacro(0, {keyElement(HidA, 1), keyElement(HidA, 0)}));
        device().setAnswer("setMacro", true);
        QSignalSpy created(manager.get(), &MacroManager::macroCreated);
        const qint64 askedAt = QDeadlineTimer::current().deadline();

        // The device settles, then takes the macro, off the GUI thread; the
        // list follows.
        QVERIFY(manager->createMacro());
        QCOMPARE(manager->macroInfoModel()->rowCount(), 3);
        QTRY_COMPARE(created.count(), 1);
        QCOMPARE(created.at(0).at(0).toInt(), 3);
        const FakeDevice::Call write = device().callsOf("setMacro").last();
        QVERIFY(write.thread != QThread::currentThreadId());
        QVERIFY(write.atMs - askedAt >= MacroManager::DeviceSettleMs);
        const QVariantMap expected {{"ID", 2},          {"Name", "Macro2"},     {"PlayType", 1},
                                    {"CycleNumber", 1}, {"IgnoreDelay", false}, {"InfoList", QVariantList()}};
        QCOMPARE(lastWrite(), expected);
        QCOMPARE(translator->deviceContext("macro"), (QVariantMap {{"macro", QVariantList {expected}}}));
        QCOMPARE(manager->macroInfoModel()->rowCount(), 4);
        QCOMPARE(manager->macroInfoModel()->getMacroInfoAtIndex(3).name, QString("Macro2"));
        QCOMPARE(editor()->count(), 0);
        QCOMPARE(manager->currentIndex(), 3);
        // The new macro is the one the editor holds.
        editor()->append(MacroModel::Key, "A", HidA, true, 0, 0, 0);
        QVERIFY(manager->saveMacroAtIndex(3));
    }

    void creatingIsRefused_data()
    {
        QTest::addColumn<QVariant>("support");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("list full") << QVariant(FakeDevice::success({{"MaxMacroNum", 2}})) << true
                                   << QStringList {"warn: Number of macros reached the limit"};
        QTest::newRow("support unread") << QVariant(FakeDevice::failed()) << true << QStringList();
        QTest::newRow("write refused") << QVariant(FakeDevice::success({{"MaxMacroNum", 50}})) << false
                                       << QStringList {"normal: Failed to add macro"};
    }

    // The device's limit is read off the GUI thread, and only a macro within
    // it is written.
    void creatingIsRefused()
    {
        QFETCH(QVariant, support);
        QFETCH(bool, stored);
        QFETCH(QStringList, toasts);
        manager->getMacroInfo({macroRow(0, "Macro1"), macroRow(1, "Macro2")});
        device().setAnswer("getSupportParaInfo", support);
        device().setAnswer("setMacro", stored);
        QSignalSpy created(manager.get(), &MacroManager::macroCreated);

        QVERIFY(manager->createMacro());
        QTRY_COMPARE(toastTexts(), toasts);
        QTest::qWait(MacroManager::DeviceSettleMs * 2);
        QVERIFY(device().callsOf("getSupportParaInfo").at(0).thread != QThread::currentThreadId());
        QCOMPARE(device().callCount("setMacro"), stored ? 0 : 1);
        QCOMPARE(manager->macroInfoModel()->rowCount(), 2);
        QCOMPARE(created.count(), 0);
    }

    // A second create or delete while one is on its way is not taken: both
    // would count on the same list.
    void oneMacroWriteAtATime()
    {
        manager->getMacroInfo({macroRow(0, "Macro1")});
        device().setAnswer("setMacro", true);
        device().setAnswer("deleteMacro", true);
        QSignalSpy created(manager.get(), &MacroManager::macroCreated);
        QVERIFY(manager->createMacro());
        QVERIFY(!manager->createMacro());
        manager->deleteMacroInfoAtIndex(0);
        QTRY_COMPARE(created.count(), 1);
        QTest::qWait(MacroManager::DeviceSettleMs * 2);
        QCOMPARE(device().callCount("setMacro"), 1);
        QCOMPARE(device().callCount("deleteMacro"), 0);
        QCOMPARE(manager->macroInfoModel()->rowCount(), 2);
    }

    void savingWritesTheEditorAndTellsTheKeysOfNewSettings()
    {
        open({macroRow(5, "Fire")}, 0, storedMacro(5, {keyElement(HidA, 1), keyElement(HidA, 0)}));
        QSignalSpy changed(manager.get(), &MacroManager::macroChanged);
        device().setAnswer("setMacro", true);
        editor()->setMacroPlaybackMode(MacroModel::PlayWhilePressed);
        editor()->append(MacroModel::Delay, "", -1, false, 40, -1, -1);

        // The write runs off the GUI thread; the keys hear of the new
        // settings once the device took them.
        QVERIFY(manager->saveMacroAtIndex(0));
        QCOMPARE(changed.count(), 0);
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(device().callsOf("setMacro").last().thread != QThread::currentThreadId());
        QCOMPARE(
            lastWrite(),
            (QVariantMap {{"ID", 5},
                          {"Name", "Fire"},
                          {"PlayType", 3},
                          {"CycleNumber", 1},
                          {"IgnoreDelay", false},
                          {"InfoList", QVariantList {keyElement(HidA, 1), keyElement(HidA, 0), delayElement(40)}}}));
        QCOMPARE(changed.at(0), (QVariantList {0, 5}));
        QVERIFY(!editor()->unsaved());
        QCOMPARE(manager->getCurrentMacroMap(0), (QVariantMap {{"SKeyType", 3}, {"MacroID", 5}, {"CycleNumber", 1}}));

        // Elements alone leave the keys bound to the macro as they are.
        editor()->append(MacroModel::Delay, "", -1, false, 10, -1, -1);
        QVERIFY(manager->saveMacroAtIndex(0));
        QTRY_COMPARE(device().callCount("setMacro"), 2);
        QTest::qWait(20);
        QCOMPARE(changed.count(), 1);

        device().setAnswer("setMacro", false);
        editor()->setTimesOfCycle(4);
        QVERIFY(manager->saveMacroAtIndex(0));
        QTRY_COMPARE(toastTexts(), QStringList {"error: Failed to save macro"});
        QVERIFY(editor()->unsaved());
        QCOMPARE(changed.count(), 1);
    }

    void renaming_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("spaces kept") << " X " << true << " X " << QStringList();
        QTest::newRow("blank") << " \t\n"
                               << true << "Fire"
                               << QStringList {"error: Macro name cannot be empty (including spaces, carriage "
                                               "returns, line breaks, or other whitespace characters)"};
        QTest::newRow("refused") << "Walk" << false << "Fire" << QStringList {"error: Failed to modify macro name"};
    }

    void renaming()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QString, listed);
        QFETCH(QStringList, toasts);
        manager->getMacroInfo({macroRow(0, "Other"), macroRow(6, "Fire")});
        device().setAnswer("setMacroName", accepted);
        QSignalSpy renamed(manager.get(), &MacroManager::macroNameChanged);

        // A name the device may take shows at once; a refused one goes back.
        manager->setMacroName(1, name);
        const bool written = !name.trimmed().isEmpty();
        QCOMPARE(manager->macroInfoModel()->getMacroInfoAtIndex(1).name, written ? name : listed);
        QTRY_COMPARE(device().callCount("setMacroName"), written ? 1 : 0);
        QTRY_COMPARE(toastTexts(), toasts);
        QTRY_COMPARE(manager->macroInfoModel()->getMacroInfoAtIndex(1).name, listed);
        QTest::qWait(20);
        QCOMPARE(renamed.count(), !written ? 0 : accepted ? 1 : 2);
        if (written)
            QCOMPARE(device().callsOf("setMacroName").at(0).arguments, (QVariantList {6, name}));
        else
            QCOMPARE(device().callCount("setMacroName"), 0);
    }

    void deleting()
    {
        open({macroRow(0, "A"), macroRow(1, "B"), macroRow(2, "C")}, 2, storedMacro(2, {}));
        QSignalSpy deleted(manager.get(), &MacroManager::macroDeleted);
        device().setAnswer("deleteMacro", false);
        manager->deleteMacroInfoAtIndex(0);
        manager->deleteMacroInfoAtIndex(7);
        QTRY_COMPARE(toastTexts(), twice("error: Failed to delete selected macro"));
        QCOMPARE(device().callCount("deleteMacro"), 1);
        QCOMPARE(manager->macroInfoModel()->rowCount(), 3);

        // The delete waits for the device to settle, off the GUI thread.
        device().setAnswer("deleteMacro", true);
        const qint64 askedAt = QDeadlineTimer::current().deadline();
        manager->deleteMacroInfoAtIndex(0);
        QCOMPARE(manager->macroInfoModel()->rowCount(), 3);
        QTRY_COMPARE(deleted.count(), 1);
        const FakeDevice::Call call = device().callsOf("deleteMacro").last();
        QCOMPARE(call.arguments, QVariantList {0});
        QVERIFY(call.thread != QThread::currentThreadId());
        QVERIFY(call.atMs - askedAt >= MacroManager::DeviceSettleMs);
        QCOMPARE(deleted.at(0).at(0).toInt(), 0);
        QCOMPARE(manager->macroInfoModel()->getMacroInfoAtIndex(0).name, QString("B"));
        // The open macro moved up a row with the others.
        QCOMPARE(manager->currentIndex(), 1);
        manager->deleteMacroInfoAtIndex(0);
        QTRY_COMPARE(deleted.count(), 2);
        manager->deleteMacroInfoAtIndex(0);
        QTRY_COMPARE(deleted.count(), 3);
        QVERIFY(!manager->recordEnabled());
        QCOMPARE(manager->currentIndex(), -1);
    }

    void macroKeyRecords()
    {
        manager->getMacroInfo({macroRow(3, "Empty"), macroRow(4, "Fire")});
        device().queueAnswers("getMacro",
                              {storedMacro(3, {}), FakeDevice::failed(),
                               storedMacro(4, {keyElement(HidA, 1), keyElement(HidA, 0)}, 2, 0)});
        // The record as it is answered, read off the GUI thread.
        const auto record = [this](int index) {
            std::optional<QVariantMap> answered;
            manager->getMacroMapAtIndex(index, this, [&answered](const QVariantMap& map) { answered = map; });
            return QTest::qWaitFor([&answered] { return answered.has_value(); }) ? *answered : QVariantMap {{"", ""}};
        };
        QCOMPARE(record(0), QVariantMap());
        QCOMPARE(record(1), QVariantMap());
        QCOMPARE(toastTexts(), twice("error: Remapping a blank macro is not supported"));
        QCOMPARE(record(1), (QVariantMap {{"SKeyType", 2}, {"MacroID", 4}, {"CycleNumber", 0}}));
        QCOMPARE(record(9), QVariantMap());
        QCOMPARE(device().callCount("getMacro"), 3);
        for (const FakeDevice::Call& read : device().callsOf("getMacro"))
            QVERIFY(read.thread != QThread::currentThreadId());
        QCOMPARE(manager->getCurrentMacroMap(9), (QVariantMap {{"SKeyType", 1}, {"MacroID", -1}, {"CycleNumber", 1}}));
    }

    void keyCodeLookup()
    {
        QCOMPARE(manager->getkeyConfigInfoByKeyCodeAndType(HidA, 1, 0).alias, QString("A"));
        QCOMPARE(manager->getkeyConfigInfoByKeyCodeAndType(0xF1, 4, 0).alias, QString("Right"));
        QCOMPARE(manager->getkeyConfigInfoByKeyCodeAndType(0x06, 15, 0xE0).keywords, QString("Copy"));
        QCOMPARE(manager->getkeyConfigInfoByKeyCodeAndType(HidA, 2, 0).keywords, QString());
    }

    // Export

    void exportWritesOneFilePerMacroInsideTheFolder()
    {
        QTemporaryDir folder;
        TestAppEnvironment::writeFile(folder.filePath("Macro1.json"), "kept");
        manager->getMacroInfo(
            {macroRow(0, "Macro1"), macroRow(1, "Skipped"), macroRow(2, "Macro1"), macroRow(3, "../evil")});
        for (int row : {0, 2, 3})
            manager->macroInfoModel()->setItemSelected(row, true);
        device().queueAnswers("getMacro",
                              {storedMacro(0, {keyElement(HidA, 1), delayElement(20), keyElement(HidA, 0)}),
                               storedMacro(2, {}), storedMacro(3, {}, 3, 0)});
        ScriptedDialogs dialogs;
        dialogs.answer(folder.path());

        manager->exportMacro();
        QVERIFY(manager->readyToExport());
        QTRY_VERIFY(!manager->readyToExport());

        QCOMPARE(dialogs.asked().at(0).title, QString("Select export path"));
        QCOMPARE(dialogs.asked().at(0).startFolder, QDir::homePath());
        QCOMPARE(TestAppEnvironment::filesBelow(folder.path()),
                 (QStringList {"Macro1(1).json", "Macro1(2).json", "Macro1.json", "_._evil.json"}));
        QCOMPARE(TestAppEnvironment::readFile(folder.filePath("Macro1.json")), QByteArray("kept"));
        const QJsonObject first =
            QJsonDocument::fromJson(TestAppEnvironment::readFile(folder.filePath("Macro1(1).json"))).object();
        QCOMPARE(first.value("Platform").toString(), QString("ORvel"));
        const QJsonObject macro = first.value("Macro").toObject();
        QCOMPARE(macro.value("Name").toString(), QString("Macro1"));
        QCOMPARE(macro.value("InfoList").toArray().at(1).toObject(),
                 (QJsonObject {{"Type", 2}, {"KeyCode", 0}, {"Action", 0}, {"Delay", 20}, {"X", 0}, {"Y", 0}}));
        QCOMPARE(macro.value("InfoList").toArray().at(0).toObject(),
                 (QJsonObject {{"Type", 0}, {"KeyCode", HidA}, {"Action", 1}, {"Delay", 0}, {"X", 0}, {"Y", 0}}));
        const QJsonObject evil =
            QJsonDocument::fromJson(TestAppEnvironment::readFile(folder.filePath("_._evil.json"))).object();
        QCOMPARE(evil.value("Macro").toObject().value("Name").toString(), QString("../evil"));
        QCOMPARE(evil.value("Macro").toObject().value("PlayType").toInt(), 3);

        QCOMPARE(toastTexts(), QStringList {"normal: Succeed to export macros"});
        QCOMPARE(manager->macroInfoModel()->getMacroInfoAtIndex(0).selected, false);
    }

    void exportThatFailsSaysSo()
    {
        QTemporaryDir parent;
        const QString missing = parent.filePath("gone");
        manager->getMacroInfo({macroRow(0, "Fire")});
        manager->macroInfoModel()->setItemSelected(0, true);
        device().setAnswer("getMacro", storedMacro(0, {}));
        ScriptedDialogs dialogs;
        dialogs.answer(missing);

        manager->exportMacro();
        QTRY_VERIFY(!manager->readyToExport());
        QCOMPARE(toastTexts(), QStringList {"error: Failed to export macro \"Fire\""});
        QVERIFY(!QFile::exists(missing));
    }

    void exportWithoutAFolderReadsNothing()
    {
        manager->getMacroInfo({macroRow(0, "Fire")});
        manager->macroInfoModel()->setItemSelected(0, true);
        ScriptedDialogs dialogs;

        manager->exportMacro();
        QVERIFY(!manager->readyToExport());
        QVERIFY(!manager->macroInfoModel()->getMacroInfoAtIndex(0).selected);
        QVERIFY(fixture->settle());
        QCOMPARE(device().callCount("getMacro"), 0);
    }

    void exportEndsWhenTheReadFails()
    {
        manager->getMacroInfo({macroRow(0, "Fire")});
        manager->macroInfoModel()->setItemSelected(0, true);
        device().setAnswer("getMacro", FakeDevice::failed());
        QTemporaryDir folder;
        ScriptedDialogs dialogs;
        dialogs.answer(folder.path());

        manager->exportMacro();
        QTRY_VERIFY(!manager->readyToExport());
        QVERIFY(TestAppEnvironment::filesBelow(folder.path()).isEmpty());
        QCOMPARE(toastTexts(), QStringList());
    }

    // Import

    void importRefusesBeforeWriting_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("{\"Platform\": ") << "Invalid JSON format and cannot be parsed";
        QTest::newRow("array") << QByteArray("[]") << "Invalid JSON format and cannot be parsed";
        QTest::newRow("platform case") << macroFile(fileMacro(), "orvel")
                                       << "This JSON file is not exported from Orvel";
        QTest::newRow("no platform") << QJsonDocument(QJsonObject {{"Macro", fileMacro()}}).toJson()
                                     << "This JSON file is not exported from Orvel";
        QTest::newRow("no macro") << QByteArray("{\"Platform\": \"ORvel\"}") << "\"Macro\" key is not included";
        QTest::newRow("macro not an object") << QByteArray("{\"Platform\": \"ORvel\", \"Macro\": 3}")
                                             << "\"ID\" key is not included in \"Macro\" object";
        const QStringList order = {"ID", "Name", "PlayType", "CycleNumber", "IgnoreDelay", "InfoList"};
        for (int i = 0; i < order.size(); ++i) {
            // The first missing key is reported, whatever else is missing.
            QTest::addRow("no %s", qPrintable(order.at(i)))
                << macroFile(without(fileMacro(), order.mid(i, 2)))
                << QString("\"%1\" key is not included in \"Macro\" object").arg(order.at(i));
        }
        QTest::newRow("blank name") << macroFile(with(fileMacro(), "Name", "  "))
                                    << "The macro in the file has no name";
        QTest::newRow("name not text") << macroFile(with(fileMacro(), "Name", 5))
                                       << "The macro in the file has no name";
        QTest::newRow("play type 4") << macroFile(with(fileMacro(), "PlayType", 4))
                                     << "The macro in the file has an invalid playback mode";
        QTest::newRow("play type as text")
            << macroFile(with(fileMacro(), "PlayType", "1")) << "The macro in the file has an invalid playback mode";
        QTest::newRow("cycles 65534") << macroFile(with(fileMacro(), "CycleNumber", 65534))
                                      << "The macro in the file has an invalid number of cycles";
        QTest::newRow("cycles -1") << macroFile(with(fileMacro(), "CycleNumber", -1))
                                   << "The macro in the file has an invalid number of cycles";
        const QString invalid = "The macro in the file has an invalid element";
        const auto element = [](const QJsonObject& e) { return macroFile(fileMacro(QJsonArray {e})); };
        QTest::newRow("type 9") << element({{"Type", 9}}) << invalid;
        QTest::newRow("key code 247") << element({{"Type", 0}, {"KeyCode", 247}, {"Action", 1}}) << invalid;
        QTest::newRow("key code of a button") << element({{"Type", 0}, {"KeyCode", 0xF2}, {"Action", 1}}) << invalid;
        QTest::newRow("key code 4.5") << element({{"Type", 0}, {"KeyCode", 4.5}, {"Action", 1}}) << invalid;
        QTest::newRow("key code 256") << element({{"Type", 0}, {"KeyCode", 256}, {"Action", 0}}) << invalid;
        QTest::newRow("action 2") << element({{"Type", 0}, {"KeyCode", HidA}, {"Action", 2}}) << invalid;
        QTest::newRow("button code of a key") << element({{"Type", 1}, {"KeyCode", HidA}, {"Action", 1}}) << invalid;
        QTest::newRow("movement beyond 999") << element({{"Type", 3}, {"X", 1000}, {"Y", 0}}) << invalid;
        QTest::newRow("movement below -999") << element({{"Type", 3}, {"X", 0}, {"Y", -1000}}) << invalid;
        QTest::newRow("wheel step 0") << element({{"Type", 5}, {"KeyCode", 0}}) << invalid;
        QTest::newRow("negative delay") << element({{"Type", 2}, {"Delay", -5}}) << invalid;
        QTest::newRow("too long") << macroFile(fileMacro(keyPresses(170)))
                                  << "The macro in the file is too long for this device";
    }

    void importRefusesBeforeWriting()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        manager->getMacroInfo({macroRow(2, "Fire")});
        device().setAnswer("setMacro", true);
        importFile(content, 0);
        QCOMPARE(toastTexts(), QStringList {"error: " + message});
        QCOMPARE(device().callCount("setMacro"), 0);
        QCOMPARE(manager->macroInfoModel()->getMacroInfoAtIndex(0).name, QString("Fire"));
    }

    void importWithoutAFileSaysSo()
    {
        manager->getMacroInfo({macroRow(2, "Fire")});
        ScriptedDialogs dialogs;
        manager->importMacro(0);
        dialogs.answer("/nonexistent/macro.json");
        manager->importMacro(0);
        QCOMPARE(toastTexts(), twice("error: Failed to read selected JSON file"));
        QCOMPARE(device().callCount("setMacro"), 0);
    }

    void importOverwritesTheSelectedMacro()
    {
        open({macroRow(0, "Other"), macroRow(2, "Fire")}, 1, storedMacro(2, {}));
        QSignalSpy renamed(manager.get(), &MacroManager::macroNameChanged);
        device().setAnswer("setMacro", true);
        const QVariantMap reread = storedMacro(2, {keyElement(HidQ, 1), keyElement(HidQ, 0)}, 2, 0);
        device().setAnswer("getMacro", reread);
        QJsonArray elements = {
            QJsonObject {{"Type", 0}, {"KeyCode", HidQ}, {"Action", 1}},
            QJsonObject {{"Type", 2}, {"KeyCode", 4.5}, {"Delay", 30}},
            QJsonObject {{"Type", 3}, {"X", -999}, {"Y", 999}},
            QJsonObject {{"Type", 1}, {"KeyCode", 0xF4}, {"Action", 0}},
            QJsonObject {{"Type", 4}, {"KeyCode", -1}},
        };
        importFile(macroFile(fileMacro(elements)), 1);
        QTRY_COMPARE(toastTexts(), QStringList {"normal: Succeed to import macro"});

        const auto element = [](int type, int code, int action, int delay, int x, int y) {
            return QVariantMap {{"Type", type},   {"KeyCode", code}, {"Action", action},
                                {"Delay", delay}, {"X", x},          {"Y", y}};
        };
        QCOMPARE(lastWrite(),
                 (QVariantMap {{"ID", 2},
                               {"Name", "Imported"},
                               {"PlayType", 2},
                               {"CycleNumber", 3},
                               {"IgnoreDelay", true},
                               {"InfoList",
                                QVariantList {element(0, HidQ, 1, 0, 0, 0), element(2, 0, 0, 30, 0, 0),
                                              element(3, 0, 0, 0, -999, 999), element(1, 0xF4, 0, 0, 0, 0),
                                              element(4, -1, 0, 0, 0, 0)}}}));
        QCOMPARE(manager->macroInfoModel()->getMacroInfoAtIndex(1).name, QString("Imported"));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.at(0), (QVariantList {2, "Imported"}));
        // The editor showed the overwritten macro and reads it again.
        QTRY_COMPARE(describe(editor()), (QStringList {"Q+ 0x14", "Q- 0x14"}));
    }

    void importTheDeviceRefuses()
    {
        manager->getMacroInfo({macroRow(2, "Fire")});
        device().setAnswer("setMacro", false);
        importFile(macroFile(fileMacro()), 0);
        QTRY_COMPARE(toastTexts(), QStringList {"error: Failed to import macro"});
        QCOMPARE(manager->macroInfoModel()->getMacroInfoAtIndex(0).name, QString("Fire"));
    }

    // The whole road on a simulated keyboard: create, export, import.
    void onASimulatedKeyboard()
    {
        OpenedKeyboard<KeyBoard> keyboard;
        QVERIFY(keyboard.open());
        KeyBoard& device = keyboard.device();
        // The test's own look at the keyboard, not the program's.
        const auto own = [](auto exchange) {
            const GuiExchangeCheck::TestOwnExchanges test;
            return exchange();
        };
        const QVariantList tap = {keyElement(HidA, 1), delayElement(120), keyElement(HidA, 0)};
        for (const QVariantMap& row : {macroRow(0, "Macro1"), macroRow(1, "Fire"), macroRow(3, "Macro3")}) {
            QVariantMap macro = storedMacro(row.value("ID").toInt(), tap, 1, 2);
            macro.insert("Name", row.value("Name"));
            QVERIFY(own([&] { return device.setMacro(macro); }));
        }
        const auto macroList = [&] { return own([&] { return device.getMacroInfo(); }).value("DataList").toList(); };
        const auto macro = [&](int id) { return own([&] { return device.getMacro(id); }); };
        PointerCenter::instance().initConfigManager(Keyboard, "Korrin K104", 0, &fixture->engine);
        ConfigManager* translator = PointerCenter::instance().getConfigManager();
        QVERIFY(translator->loadConfigForDevice("Default"));
        ReadDataHandler engine;
        engine.setDevice(&device);
        engine.start();
        MacroManager macros(&device, prompts.get());
        macros.connectDataEngine(&engine);
        macros.getMacroInfo(macroList());

        QSignalSpy createdRow(&macros, &MacroManager::macroCreated);
        QVERIFY(macros.createMacro());
        QTRY_COMPARE(createdRow.count(), 1);
        QCOMPARE(macroList().at(2).toMap(), macroRow(2, "Macro2"));
        const QVariantMap created = macro(2);
        QCOMPARE(created.value("PlayType").toInt(), 1);
        QCOMPARE(created.value("CycleNumber").toInt(), 1);
        QCOMPARE(created.value("InfoList").toList(), QVariantList());
        QCOMPARE(translator->deviceContext("macro").value("macro").toList().last().toMap().value("ID").toInt(), 2);

        // Macro1 goes to a file and from there over the new macro.
        QTemporaryDir folder;
        ScriptedDialogs dialogs;
        dialogs.answer(folder.path());
        dialogs.answer(folder.filePath("Macro1.json"));
        macros.macroInfoModel()->setItemSelected(0, true);
        macros.exportMacro();
        QTRY_VERIFY(!macros.readyToExport());
        macros.importMacro(3);
        QTRY_COMPARE(toastTexts(),
                     (QStringList {"normal: Succeed to export macros", "normal: Succeed to import macro"}));
        QCOMPARE(macro(2).value("InfoList"), macro(0).value("InfoList"));
        QCOMPARE(macro(2).value("CycleNumber").toInt(), 2);
        QCOMPARE(macroList().at(2).toMap(), macroRow(2, "Macro1"));

        // A full keyboard takes no more.
        QVariantList full;
        for (int id = 0; id < 50; ++id)
            full.append(macroRow(id, QString("M%1").arg(id)));
        macros.getMacroInfo(full);
        QVERIFY(macros.createMacro());
        QTRY_COMPARE(toastTexts().last(), QString("warn: Number of macros reached the limit"));
        engine.releaseDevice(&device);
    }
};

TAVIX_TEST_MAIN(TestMacroManager)
#include "tst_macromanager.moc"
