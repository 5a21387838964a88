#include "CalibrationRecords.h"
#include "FakeDevice.h"
#include "LocalAdvertisements.h"
#include "MainViewHarness.h"
#include "OpenedKeyboard.h"
#include "RecordingConfigManager.h"
#include "SignalLog.h"
#include "TestMain.h"

#include "KeyItems.h"
#include "ToastLog.h"

#include "dataengine/ReadDataHandler.h"
#include "keyboard/KBTravelDistanceManager.h"
#include "keyboard/KeyBoard.h"
#include "keyboard/KeyboardTiming.h"
#include "keyremap/KBServiceManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QThread>

#include <memory>

namespace {

const QString Model = QStringLiteral("Travel Test Keyboard");
const QString Cybercafe = QStringLiteral("Cybercafe");
using Keys = QHash<int, int>;

// Keys whose slots are not their positions, so the two numbers a key item
// carries cannot be mixed up unseen: three, or with a fourth item drawn
// for the slot of W again.
KeyboardConfigInfo threeKeys(bool twiceW = false)
{
    KeyboardConfigInfo layout;
    const int keySlots[] = {7, 3, 12, 3};
    const char* names[] = {"Q", "W", "E", "W"};
    const int keys = twiceW ? 4 : 3;
    for (int i = 0; i < keys; ++i) {
        layout.keys.append({QLatin1String(names[i]), keySlots[i], double(i), 0, 1, 1});
        layout.keyIndices.append(keySlots[i]);
    }
    layout.width = keys;
    layout.height = 1;
    return layout;
}

using CalibrationRecords::entry;
using CalibrationRecords::finished;

QVariantMap record(int travel, int press, int release, int continuous, int deadZone)
{
    return {{"TTravel", travel},       {"PSensitivity", press}, {"RSensitivity", release},
            {"CRTSwitch", continuous}, {"RTSwitch", 1},         {"DeadZone", deadZone}};
}

QVariantMap list(const QVariantList& records)
{
    return FakeDevice::successList(records);
}

QVariantMap presets(const QVariant& id, const QVariantList& records)
{
    return FakeDevice::success({{"ID", id}, {"InfoList", records}});
}

} // namespace

// The travel page's manager over a scripted device and the real on-screen
// keyboard of three keys, in the main view's QML engine. The data engine's
// answers are given straight to the manager's slots.
class TestKBTravelDistanceManager : public QObject
{
    Q_OBJECT

private:
    LocalAdvertisements ads;
    MainViewHarness harness;
    ViewHandler* view = nullptr;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<KBServiceManager> service;
    std::unique_ptr<KBTravelDistanceManager> manager;
    RecordingConfigManager* config = nullptr;
    std::unique_ptr<ToastLog> toastLog;
    SignalLog log;

    void build(const QString& series = QString(), bool twiceW = false)
    {
        service = std::make_unique<KBServiceManager>(view, view->promptManager(), Model);
        service->createUIKBLayout(threeKeys(twiceW));
        QVERIFY(keysMade(*service));
        if (!series.isEmpty())
            service->setProductSeries(series);
        manager = std::make_unique<KBTravelDistanceManager>(service.get(), device.get(), view->promptManager());
        using M = KBTravelDistanceManager;
        log.watch(manager.get(), &M::emitGetTriggerInfoList, "read keys");
        log.watch(manager.get(), &M::emitInDemoMode, "demo");
        log.watch(manager.get(), &M::emitExitDemoMode, "demo off");
        log.watch(manager.get(), &M::emitSetWASDShake, "write shake");
        log.watch(manager.get(), &M::emitGetWasdShake, "read shake");
        log.watch(manager.get(), &M::emitGetGlobalRTConfigID, "read presets");
        log.watch(manager.get(), &M::emitSetGlobalRTConfigID, "switch preset");
        log.watch(manager.get(), &M::noDeviceKeyClicked, "pick a key");
    }

    QQuickItem* key(int position) const { return service->deviceKeyItemList().at(position); }

    // The user's click on a key in the travel view: it is selected alone and
    // the page hears of it.
    void pick(int position)
    {
        service->devKeyClicked(key(position));
        service->slotDevKeyPress(QVariant::fromValue(key(position)));
    }

    QStringList states() const
    {
        QStringList names;
        for (const QPointer<QQuickItem>& item : service->deviceKeyItemList())
            names << item->state();
        return names;
    }

    // The calibration view with a switch calibration the keyboard accepted.
    void calibrate(bool twiceW = false)
    {
        build(QString(), twiceW);
        for (const char* accepted : {"inCalibration", "inMaxDeltaCalib", "exitCalibration", "saveMaxDeltaCalib"})
            device->setAnswer(accepted, true);
        manager->loadInfo(5);
        manager->setKeyboardType(2);
        startCalibration();
    }

    // Starts a switch calibration and waits until the keyboard was asked.
    void startCalibration()
    {
        const int asked = device->callCount("inMaxDeltaCalib");
        QVERIFY(manager->startCalib());
        QVERIFY(manager->isCalibration());
        QTRY_COMPARE(device->callCount("inMaxDeltaCalib"), asked + 1);
    }

    // Leaves the calibration view for the travel view, once the keyboard
    // left calibration.
    void showTravel()
    {
        manager->setKeyboardType(1);
        QTRY_VERIFY(!manager->isCalibration());
    }

    void stream(const QVariantList& entries) { emit device->emitCalibrationData(entries); }

    QStringList labels(const char* label) const
    {
        QStringList texts;
        for (const QPointer<QQuickItem>& item : service->deviceKeyItemList())
            texts << item->property(label).toString();
        return texts;
    }

    // Loads the page with the keys holding these records.
    void loadWith(const QVariantList& records)
    {
        manager->loadInfo(5);
        manager->onTriggerInfoList(list(records));
    }

    // The page's own toasts, without the selection tips of the keyboard.
    QStringList toasts() const { return toastLog->shown().filter(QRegularExpression(QStringLiteral("^(?!tip: )"))); }

    Keys keysOf(const QString& operation, int call = 0) const
    {
        return device->callsOf(operation).at(call).arguments.at(0).value<Keys>();
    }

private slots:
    void initTestCase()
    {
        view = harness.start();
        QVERIFY(view);
        KBTravelDistanceManager::Timing::setForTest({20});
    }

    void cleanupTestCase() { KBTravelDistanceManager::Timing::setForTest({}); }

    void init()
    {
        device = std::make_unique<FakeDevice>(Model);
        config = new RecordingConfigManager(Model);
        PointerCenter::instance().setConfigManager(config);
        QVERIFY(config->loadConfigForDevice("Default"));
        log.clear();
        toastLog = std::make_unique<ToastLog>(view->promptManager());
    }

    void cleanup()
    {
        manager.reset();
        service.reset();
        device.reset();
        PointerCenter::instance().setConfigManager(nullptr);
    }

    // The records arrive in the order of the slots asked; lengths over what
    // a key shows are cut, sensitivities only outside the internet bar.
    void loadLabelsEveryKey_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("press");
        QTest::newRow("other series") << QString() << "2.55";
        QTest::newRow("internet bar") << Cybercafe << "3.00";
    }

    void loadLabelsEveryKey()
    {
        QFETCH(QString, series);
        QFETCH(QString, press);
        build(series);
        manager->loadInfo(5);
        if (series.isEmpty())
            QCOMPARE(log.arguments("read keys"), (QList<QVariantList> {{QVariant(QVariantList {7, 3, 12})}}));
        else
            QCOMPARE(log.count("read presets"), 1);
        QCOMPARE(manager->physicalTravel(), 350);

        const QVariantMap cut = record(400, 300, 300, 1, 500);
        manager->onTriggerInfoList(list({record(30, 7, 7, 0, 10), cut, record(155, 20, 30, 1, 35)}));
        QCOMPARE(labels("traveltext"), (QStringList {"0.30", "3.30", "1.55"}));
        QCOMPARE(labels("pSensitivitytext"), (QStringList {"0.07", press, "0.20"}));
        QCOMPARE(labels("crtSwitch"), (QStringList {"0", "1", "1"}));
        QCOMPARE(key(1)->property("TTravel").toInt(), 330);
        QCOMPARE(key(1)->property("DeadZone").toInt(), 500);
        QCOMPARE(log.count("demo"), 1);

        manager->onTriggerInfoList(list({cut, cut, cut}));
        QCOMPARE(log.count("demo"), 1);
    }

    void aListThatDoesNotFitChangesNothing()
    {
        build();
        manager->loadInfo(5);
        manager->onTriggerInfoList(list({record(100, 7, 7, 0, 10), record(100, 7, 7, 0, 10)}));
        QCOMPARE(labels("traveltext"), (QStringList {"", "", ""}));
        QCOMPARE(log.count("demo"), 0);

        manager->onTriggerInfoList(FakeDevice::failed());
        QCOMPARE(toasts(), QStringList {"Error: Failed to get travel information"});
        QCOMPARE(log.count("demo"), 0);
    }

    // The shown travel keeps 0.01 mm steps up to 0.30 mm, 0.05 mm above.
    void clickedKeyFillsTheControls_data()
    {
        QTest::addColumn<QVariantMap>("held");
        QTest::addColumn<int>("travel");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<bool>("symmetric");
        QTest::addColumn<int>("deadLevel");
        QTest::newRow("small press") << record(47, 6, 20, 1, 35) << 45 << true << false << 26;
        QTest::newRow("even") << record(31, 20, 20, 0, 0) << 30 << false << true << 0;
        QTest::newRow("fine") << record(30, 7, 7, 0, 10) << 30 << false << true << 7;
        QTest::newRow("coarse") << record(35, 7, 6, 0, 350) << 35 << true << false << 255;
    }

    void clickedKeyFillsTheControls()
    {
        QFETCH(QVariantMap, held);
        QFETCH(int, travel);
        QFETCH(bool, limited);
        QFETCH(bool, symmetric);
        QFETCH(int, deadLevel);
        build();
        loadWith({held, held, held});
        pick(1);
        QCOMPARE(manager->travel(), travel);
        QCOMPARE(manager->limitingTriggerSwitch(), limited);
        QCOMPARE(manager->symmetric(), symmetric);
        QCOMPARE(manager->deadLevel(), deadLevel);
        QCOMPARE(manager->deadZone(), held.value("DeadZone").toInt());
        QCOMPARE(manager->conRTriggerSwitch(), held.value("CRTSwitch").toBool());
    }

    // The last key alone holding the value does not stop the edit.
    void travelEditWritesEverySelectedKey()
    {
        build();
        loadWith({record(100, 7, 7, 0, 10), record(100, 7, 7, 0, 10), record(150, 7, 7, 0, 10)});
        device->setAnswer("setTriggerTravel", true);
        service->selectAllKeys();
        const Keys all {{0, 7}, {1, 3}, {2, 12}};

        // The keys show the travel at once; the write runs off the GUI
        // thread, and the keys are stored once the keyboard took it.
        manager->setTriggerTravel(150);
        QCOMPARE(labels("traveltext"), (QStringList {"1.50", "1.50", "1.50"}));
        QTRY_COMPARE(config->storedUnder("TriggerTravel").size(), 3);
        QCOMPARE(device->callCount("setTriggerTravel"), 1);
        QCOMPARE(keysOf("setTriggerTravel"), all);
        QVERIFY(device->callsOf("setTriggerTravel").at(0).thread != QThread::currentThreadId());

        manager->setTriggerTravel(150);
        QTest::qWait(20);
        QCOMPARE(device->callCount("setTriggerTravel"), 1);

        manager->setTriggerTravel(120);
        QCOMPARE(labels("traveltext"), (QStringList {"1.20", "1.20", "1.20"}));
        QCOMPARE(manager->travel(), 120);
        QTRY_COMPARE(config->storedUnder("TriggerTravel").size(), 6);
        QCOMPARE(device->callsOf("setTriggerTravel").at(1).arguments.at(1).toInt(), 120);
        const QList<QVariantMap> stored = config->storedUnder("TriggerTravel");
        QCOMPARE(stored.mid(3),
                 (QList<QVariantMap> {
                     {{"ID", 7}, {"TTravel", 120}}, {{"ID", 3}, {"TTravel", 120}}, {{"ID", 12}, {"TTravel", 120}}}));
    }

    void sensitivityAndDeadZoneEdits()
    {
        build();
        loadWith({record(100, 7, 7, 1, 10), record(100, 9, 9, 1, 10), record(150, 7, 7, 1, 10)});
        device->setAnswer("setSensitivity", true);
        device->setAnswer("setDeadZone", true);
        pick(2);

        manager->setSensitivity(20, 30);
        QCOMPARE(key(2)->property("rSensitivitytext").toString(), "0.30");
        QCOMPARE(key(1)->property("rSensitivitytext").toString(), "0.09");
        QCOMPARE(manager->resetSensitivity(), 30);
        QTRY_COMPARE(config->storedUnder("Sensitivity"),
                     (QList<QVariantMap> {{{"ID", 12}, {"PSensitivity", 20}, {"RSensitivity", 30}}}));
        QCOMPARE(device->callsOf("setSensitivity").at(0).arguments.mid(1), (QVariantList {20, 30}));
        QCOMPARE(keysOf("setSensitivity"), (Keys {{2, 12}}));

        manager->setDeadZone(40);
        QCOMPARE(key(2)->property("DeadZone").toInt(), 40);
        QCOMPARE(manager->deadZone(), 40);
        QTRY_COMPARE(config->storedUnder("DeadZone"), (QList<QVariantMap> {{{"ID", 12}, {"DeadZone", 40}}}));
    }

    // Switched with no key: the user is asked for one, also the first time
    // after the page reset its controls, which calls no switch.
    void rtModeWithoutAKey()
    {
        build();
        manager->setCRTSwitch(true);
        QVERIFY(manager->conRTriggerSwitch());
        QCOMPARE(log.count("pick a key"), 1);
        QCOMPARE(device->callCount("setContRapidTrigger"), 0);

        manager->loadInfo(5);
        QCOMPARE(log.count("pick a key"), 1);
        manager->setCRTSwitch(false);
        QCOMPARE(log.count("pick a key"), 2);
    }

    // Choosing keys only shows them: what the chosen keys, or with none
    // chosen every key, hold alike shows, what they differ in is unknown,
    // and nothing is written. Before the keys are read nothing is known.
    void chosenKeysShowWhatTheyShare()
    {
        build();
        const QStringList all {"TTravel", "CRTSwitch", "DeadZone", "PSensitivity", "RSensitivity"};
        QCOMPARE(manager->unknownFields(), all);
        manager->loadInfo(5);
        pick(1);
        QVERIFY(!manager->keysRead());
        QCOMPARE(manager->unknownFields(), all);

        manager->onTriggerInfoList(
            list({record(100, 7, 7, 0, 10), record(150, 20, 30, 1, 12), record(100, 5, 40, 1, 12)}));
        QVERIFY(manager->keysRead());
        QCOMPARE(manager->unknownFields(), QStringList());
        QCOMPARE(manager->travel(), 150);
        service->clearSelectedDeviceKey();
        QCOMPARE(manager->unknownFields(), all);

        // W and E: the travel and both sensitivities differ, one of them
        // small; RT mode and the dead zone they share.
        pick(0);
        service->invertKeys();
        QCOMPARE(manager->unknownFields(), (QStringList {"TTravel", "PSensitivity", "RSensitivity"}));
        QVERIFY(manager->conRTriggerSwitch());
        QCOMPARE(manager->deadZone(), 12);
        QVERIFY(!manager->symmetric());
        QVERIFY(manager->limitingTriggerSwitch());
        QVERIFY(device->calls().filter(QRegularExpression("^set")).isEmpty());
    }

    // A sensitivity left as each key holds it is written with each key's
    // own, the keys grouped by what they are to hold; with small values no
    // longer allowed, a small one rises to the smallest allowed.
    void sensitivityLeftAsEachKeyHoldsIt()
    {
        build();
        device->setAnswer("setSensitivity", true);
        loadWith({record(100, 7, 7, 0, 10), record(150, 20, 30, 1, 12), record(100, 5, 40, 1, 12)});
        pick(0);
        service->invertKeys();
        constexpr int AsHeld = KBTravelDistanceManager::AsEachKeyHolds;

        manager->setSensitivity(AsHeld, 50);
        QCOMPARE(labels("rSensitivitytext"), (QStringList {"0.07", "0.50", "0.50"}));
        QCOMPARE(labels("pSensitivitytext"), (QStringList {"0.07", "0.20", "0.05"}));
        QCOMPARE(manager->unknownFields(), (QStringList {"TTravel", "PSensitivity"}));
        QTRY_COMPARE(config->storedUnder("Sensitivity").size(), 2);
        const auto values = [this](int call) { return device->callsOf("setSensitivity").at(call).arguments.mid(1); };
        QCOMPARE(device->callCount("setSensitivity"), 2);
        QCOMPARE(keysOf("setSensitivity", 0), (Keys {{2, 12}}));
        QCOMPARE(values(0), (QVariantList {5, 50}));
        QCOMPARE(keysOf("setSensitivity", 1), (Keys {{1, 3}}));
        QCOMPARE(values(1), (QVariantList {20, 50}));

        manager->setlimitingTriggerSwitch(false);
        manager->setSensitivity(AsHeld, 50);
        QCOMPARE(labels("pSensitivitytext"), (QStringList {"0.07", "0.20", "0.07"}));
        QTRY_COMPARE(device->callCount("setSensitivity"), 4);
        QCOMPARE(keysOf("setSensitivity", 2), (Keys {{2, 12}}));
        QCOMPARE(values(2), (QVariantList {7, 50}));
    }

    // A refused edit may have reached some keys: they are read again, the
    // switch goes back, and nothing is stored.
    void refusedEditRereadsTheKeys_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("toast");
        QTest::newRow("on") << true << "Error: Failed to activate RT mode switch";
        QTest::newRow("off") << false << "Error: Failed to deactivate RT mode switch";
    }

    void refusedEditRereadsTheKeys()
    {
        QFETCH(bool, on);
        QFETCH(QString, toast);
        build();
        const int held = on ? 0 : 1;
        loadWith({record(100, 7, 7, held, 10), record(100, 7, 7, held, 10), record(100, 7, 7, held, 10)});
        device->setAnswer("setContRapidTrigger", false);
        pick(0);
        const int reads = log.count("read keys");

        manager->setCRTSwitch(on);
        QCOMPARE(manager->conRTriggerSwitch(), on);
        QTRY_COMPARE(toasts(), QStringList {toast});
        QCOMPARE(device->callCount("setContRapidTrigger"), 1);
        QCOMPARE(manager->conRTriggerSwitch(), !on);
        QCOMPARE(log.count("read keys"), reads + 1);
        manager->onTriggerInfoList(
            list({record(100, 7, 7, held, 10), record(100, 7, 7, held, 10), record(100, 7, 7, held, 10)}));
        QCOMPARE(key(0)->property("crtSwitch").toString(), QString::number(held));
        QVERIFY(config->storedUnder("ContRapidTrigger").isEmpty());
    }

    void presetReadShowsThePreset()
    {
        build(Cybercafe);
        manager->loadInfo(5);
        manager->onGetGlobalRTConfigID(
            presets(1, {record(100, 10, 30, 0, 10), record(52, 20, 40, 1, 12), record(200, 50, 60, 0, 10)}));
        QCOMPARE(manager->globalRTConfigID(), 1);
        QCOMPARE((QList<int> {manager->globalRT0(), manager->globalRT1(), manager->globalRT2()}),
                 (QList<int> {30, 40, 60}));
        QCOMPARE(manager->travel(), 50);
        QVERIFY(manager->conRTriggerSwitch());
        QCOMPARE(labels("traveltext"), (QStringList {"0.50", "0.50", "0.50"}));
        QCOMPARE(labels("rSensitivitytext"), (QStringList {"0.40", "0.40", "0.40"}));
        QCOMPARE(log.count("demo"), 1);
        QCOMPARE(log.count("read keys"), 0);
    }

    // A read that is not whole, or names no setting, is a failed read.
    void brokenPresetReadChangesNothing_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::newRow("two records") << presets(1, {record(52, 20, 40, 1, 12), record(52, 20, 40, 1, 12)});
        QTest::newRow("id 4") << presets(
            4, {record(52, 20, 40, 1, 12), record(52, 20, 40, 1, 12), record(52, 20, 40, 1, 12)});
        QTest::newRow("no id") << presets(
            QVariant(), {record(52, 20, 40, 1, 12), record(52, 20, 40, 1, 12), record(52, 20, 40, 1, 12)});
        QTest::newRow("refused") << FakeDevice::failed();
    }

    void brokenPresetReadChangesNothing()
    {
        QFETCH(QVariantMap, answer);
        build(Cybercafe);
        manager->loadInfo(5);
        manager->onGetGlobalRTConfigID(answer);
        QCOMPARE(toasts(), QStringList {"error: Failed to load global RT config ID."});
        QCOMPARE(manager->globalRTConfigID(), 0);
        QCOMPARE(manager->travel(), 30);
        QCOMPARE(manager->globalRT1(), 0);
        QCOMPARE(labels("traveltext"), (QStringList {"", "", ""}));
        QCOMPARE(log.count("demo"), 0);
    }

    // With a preset in force an edit changes the preset and every key shows
    // it; nothing is stored per key.
    void presetSensitivityEdit()
    {
        build(Cybercafe);
        manager->onGetGlobalRTConfigID(
            presets(1, {record(100, 10, 30, 0, 10), record(150, 10, 10, 1, 12), record(200, 50, 60, 0, 10)}));
        device->setAnswer("setGlobalRTConfigInfo", true);

        manager->setSensitivity(20, 30);
        QCOMPARE(manager->globalRT1(), 20);
        QCOMPARE(labels("pSensitivitytext"), (QStringList {"0.20", "0.20", "0.20"}));
        QCOMPARE(labels("rSensitivitytext"), (QStringList {"0.30", "0.30", "0.30"}));
        const QVariantMap written {{"ID", 1}, {"KeyInfo", record(150, 20, 30, 1, 12)}};
        QTRY_COMPARE(config->storedUnder("globalRTConfigInfo"), QList<QVariantMap> {written});
        QCOMPARE(device->callsOf("setGlobalRTConfigInfo").at(0).arguments.at(0).toMap(), written);
        QVERIFY(config->storedUnder("Sensitivity").isEmpty());

        manager->setSensitivity(20, 30);
        QTest::qWait(20);
        QCOMPARE(device->callCount("setGlobalRTConfigInfo"), 1);

        // Refused, the travel goes back and the presets are read again, as
        // the keyboard holds them.
        device->setAnswer("setGlobalRTConfigInfo", false);
        const int reads = log.count("read presets");
        manager->setTriggerTravel(90);
        QCOMPARE(manager->travel(), 90);
        QTRY_COMPARE(toasts(), QStringList {"error: Failed to write global RT config info."});
        QCOMPARE(manager->travel(), 150);
        QCOMPARE(log.count("read presets"), reads + 1);
        QCOMPARE(config->stores().size(), 1);
    }

    void presetSwitchReadsAfterTheKeyboardSettled()
    {
        build(Cybercafe);
        manager->setGlobalRTConfigID(2);
        manager->writeGlobalRTConfigID(2);
        QCOMPARE(log.arguments("switch preset"), (QList<QVariantList> {{2}}));
        manager->onSetGlobalRTConfigID();
        QCOMPARE(log.count("read presets"), 0);
        QTRY_COMPARE(log.count("read presets"), 1);

        manager->setGlobalRTConfigID(3);
        manager->onSetGlobalRTConfigID();
        QTRY_COMPARE(log.count("read keys"), 1);
        QCOMPARE(log.count("read presets"), 1);
    }

    // The keyboard's own preset key: a preset on every key, or per-key
    // records read again after the keyboard settled.
    void keyboardReportsItsPreset()
    {
        build(Cybercafe);
        loadWith({record(100, 7, 7, 0, 10), record(100, 7, 7, 0, 10), record(100, 7, 7, 0, 10)});
        manager->onEmitRTChange({{"ID", 7}, {"TTravel", 52}});
        QCOMPARE(manager->globalRTConfigID(), 0);
        QCOMPARE(labels("traveltext"), (QStringList {"1.00", "1.00", "1.00"}));

        QVariantMap report = record(52, 20, 40, 1, 12);
        report.insert("ID", 2);
        manager->onEmitRTChange(report);
        QCOMPARE(manager->globalRTConfigID(), 2);
        QCOMPARE(labels("traveltext"), (QStringList {"0.50", "0.50", "0.50"}));

        const int reads = log.count("read keys");
        manager->onEmitRTChange({{"ID", 3}});
        QCOMPARE(labels("traveltext"), (QStringList {"0.50", "0.50", "0.50"}));
        QTRY_COMPARE(log.count("read keys"), reads + 1);
        QCOMPARE(manager->travel(), 30);
        QCOMPARE(manager->actuationSensitivity(), 10);
    }

    // Reading only shows the state; the user's switch writes, then reads
    // back what the keyboard took.
    void adaptiveCalibration()
    {
        build();
        manager->onGetWasdShake(FakeDevice::success({{"wShake", 0}, {"aShake", 7}, {"sShake", 0}, {"dShake", 0}}));
        QCOMPARE(manager->wasdShake(), 1);
        QCOMPARE(log.count("write shake"), 0);
        manager->onGetWasdShake({{"code", "0"}});
        QCOMPARE(manager->wasdShake(), 1);

        manager->setWasdShake(1);
        QCOMPARE(log.count("write shake"), 0);
        manager->setWasdShake(0);
        QCOMPARE(log.names().filter("shake"), (QStringList {"write shake", "read shake"}));
        QCOMPARE(log.arguments("write shake"), (QList<QVariantList> {{0}}));
        QCOMPARE(manager->wasdShake(), 0);
    }

    // Without the device's parameters the level rules keep the keyboards'
    // usual travel; without a device nothing is asked of one.
    void deviceParameters()
    {
        device->setAnswer("getSupportParaInfo", FakeDevice::success({{"PhysicalTravel", 0}}));
        build();
        manager->loadInfo(5);
        QTRY_COMPARE(toasts(), QStringList {"error: Failed to get device parameters"});
        QCOMPARE(manager->physicalTravel(), 350);
        QCOMPARE(manager->transformHeightToLevel(35), 26);

        device.reset();
        build();
        manager->loadInfo(5);
        manager->setTriggerTravel(100);
        manager->setCRTSwitch(true);
        QCOMPARE(log.count("demo"), 0);
        QCOMPARE(log.count("pick a key"), 0);
    }

    // Finished keys turn green, or yellow on a low sample, and are counted
    // once however many items they have; the save sends exactly those.
    void switchCalibration()
    {
        calibrate(true);
        QCOMPARE(device->calls().filter("Calib"), (QStringList {"inCalibration", "inMaxDeltaCalib"}));
        QCOMPARE(device->callsOf("inCalibration").at(0).arguments, (QVariantList {0, true, false}));
        QVERIFY(manager->isCalibration());
        QCOMPARE(states(), (QStringList {"calibration", "calibration", "calibration", "calibration"}));

        stream({finished(7, 6000), finished(3, 6001), entry(12, 2, 254, 9000)});
        QCOMPARE(states(), (QStringList {"calibration2", "calibration1", "calibration", "calibration1"}));
        QCOMPARE(labels("traveltext"), (QStringList {"255", "255", "254", "255"}));

        QVERIFY(manager->saveCalib());
        QTRY_VERIFY(!manager->isCalibration());
        QCOMPARE(device->callsOf("saveMaxDeltaCalib").at(0).arguments.at(0).value<QSet<int>>(), (QSet<int> {7, 3}));
        QVERIFY(device->callsOf("saveMaxDeltaCalib").at(0).thread != QThread::currentThreadId());
        QCOMPARE(states(), (QStringList {"default", "default", "default", "default"}));

        stream({finished(12, 9000)});
        QCOMPARE(states().at(2), "default");
        QVERIFY(toasts().isEmpty());
    }

    // Refused, the calibration goes on: the button still saves and keys
    // still finish.
    void refusedSaveKeepsCalibrating()
    {
        calibrate();
        stream({finished(7, 7000)});
        device->setAnswer("saveMaxDeltaCalib", false);
        QVERIFY(manager->saveCalib());
        QTRY_COMPARE(toasts(), QStringList {"error: Failed to save calibration"});
        QVERIFY(manager->isCalibration());

        stream({finished(3, 7000)});
        QCOMPARE(states(), (QStringList {"calibration1", "calibration1", "calibration"}));
        device->setAnswer("saveMaxDeltaCalib", true);
        QVERIFY(manager->saveCalib());
        QTRY_VERIFY(!manager->isCalibration());
        QCOMPARE(device->callsOf("saveMaxDeltaCalib").at(1).arguments.at(0).value<QSet<int>>(), (QSet<int> {7, 3}));
    }

    // Either refusal leaves the keyboard out of calibration, and its later
    // reports paint nothing.
    void refusedStart_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("calibration mode") << "inCalibration" << QStringList {"inCalibration"};
        QTest::newRow("sampling") << "inMaxDeltaCalib"
                                  << QStringList {"inCalibration", "inMaxDeltaCalib", "exitCalibration"};
    }

    void refusedStart()
    {
        QFETCH(QString, refused);
        QFETCH(QStringList, calls);
        build();
        device->setAnswer("inCalibration", true);
        device->setAnswer("inMaxDeltaCalib", true);
        device->setAnswer(refused, false);
        manager->loadInfo(5);
        manager->setKeyboardType(2);
        QVERIFY(manager->startCalib());
        QVERIFY(manager->isCalibration());
        QTRY_COMPARE(toasts(), QStringList {"error: Failed to start calibration"});
        QCOMPARE(device->calls().filter("Calib"), calls);
        QVERIFY(!manager->isCalibration());

        stream({finished(7, 9000)});
        QCOMPARE(states(), (QStringList {"calibration", "calibration", "calibration"}));
        QCOMPARE(labels("traveltext"), (QStringList {"", "", ""}));
    }

    // On the keyboards that judge W, A, S and D lower, those keys never
    // turn yellow; other keys keep the usual rule.
    void lowerWasdThreshold_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("sample");
        QTest::addColumn<QStringList>("painted");
        QTest::newRow("listed, 2500") << "Morvi HE75" << 2500
                                      << QStringList {"calibration2", "calibration", "calibration"};
        QTest::newRow("listed, 2501") << "Morvi HE75" << 2501
                                      << QStringList {"calibration2", "calibration1", "calibration"};
        QTest::newRow("other model") << Model << 2501 << QStringList {"calibration2", "calibration2", "calibration"};
    }

    void lowerWasdThreshold()
    {
        QFETCH(QString, model);
        QFETCH(int, sample);
        QFETCH(QStringList, painted);
        device = std::make_unique<FakeDevice>(model);
        calibrate();
        stream({finished(7, sample), finished(3, sample)});
        QCOMPARE(states(), painted);
        QVERIFY(manager->saveCalib());
        QTRY_COMPARE(device->callCount("saveMaxDeltaCalib"), 1);
        QCOMPARE(device->callsOf("saveMaxDeltaCalib").at(0).arguments.at(0).value<QSet<int>>(), (QSet<int> {7, 3}));
    }

    // Entries that name no key of the layout paint nothing, in calibration
    // and in demo mode.
    void entriesOfNoKey_data()
    {
        QTest::addColumn<QVariantList>("entries");
        QTest::addColumn<int>("level");
        QTest::newRow("empty") << QVariantList() << 120;
        QTest::newRow("unknown key") << QVariantList {finished(99, 9000)} << 255;
        QTest::newRow("no key") << QVariantList {QVariantMap {{"NormalisedDelta", 255}, {"MaxDeltaStatus", 2}}} << 120;
        QTest::newRow("not an entry") << QVariantList {QVariant(5)} << 120;
    }

    void entriesOfNoKey()
    {
        QFETCH(QVariantList, entries);
        QFETCH(int, level);
        calibrate();
        stream(entries);
        QCOMPARE(states(), (QStringList {"calibration", "calibration", "calibration"}));
        QCOMPARE(labels("traveltext"), (QStringList {"", "", ""}));

        showTravel();
        manager->onTriggerInfoList(list({record(30, 7, 7, 0, 10), record(150, 7, 7, 0, 10), record(30, 7, 7, 0, 10)}));
        stream({entry(3, 0, 120)});
        stream(entries);
        QCOMPARE(manager->ttTravel(), 150);
        QCOMPARE(manager->pressKeyLevel(), level);
    }

    // Demo mode: the level of the key pressed, at most full, beside its
    // trigger travel; ending it touches no calibration.
    void liveKeyLevel()
    {
        calibrate();
        showTravel();
        manager->onTriggerInfoList(list({record(30, 7, 7, 0, 10), record(150, 7, 7, 0, 10), record(30, 7, 7, 0, 10)}));
        stream({entry(3, 0, 300), finished(7, 9000)});
        QCOMPARE(manager->pressKeyLevel(), 255);
        QCOMPARE(manager->ttTravel(), 150);
        QCOMPARE(states(), (QStringList {"travel", "travel", "travel"}));

        startCalibration();
        log.clear();
        device->clearCalls();
        manager->exitCalibOrDemoMode(false, true);
        QCOMPARE(log.names(), QStringList {"demo off"});
        QVERIFY(device->calls().isEmpty());
        QCOMPARE(manager->pressKeyLevel(), 0);
        QVERIFY(manager->isCalibration());
    }

    // A calibration the keyboard will not leave keeps running, and demo mode
    // is left alone.
    void refusedExitKeepsBothModes()
    {
        calibrate();
        showTravel();
        startCalibration();
        device->setAnswer("exitCalibration", false);
        log.clear();
        manager->exitCalibOrDemoMode();
        QTRY_COMPARE(toasts(), QStringList {"error: Failed to exit calibration"});
        QVERIFY(manager->isCalibration());
        QVERIFY(log.names().isEmpty());

        device->setAnswer("exitCalibration", true);
        manager->exitCalibOrDemoMode();
        QTRY_VERIFY(!manager->isCalibration());
        QCOMPARE(log.names(), QStringList {"demo off"});
    }

    // Not timed: what the calibration stream costs the page on a full
    // layout, per report.
    void calibrationReportsOnAFullLayout()
    {
        const QString fullLayout = QStringLiteral("Morvi HE87");
        service = std::make_unique<KBServiceManager>(view, view->promptManager(), fullLayout);
        QVERIFY(keysMade(*service));
        manager = std::make_unique<KBTravelDistanceManager>(service.get(), device.get(), view->promptManager());
        device->setAnswer("inCalibration", true);
        device->setAnswer("inMaxDeltaCalib", true);
        manager->loadInfo(5);
        manager->setKeyboardType(2);
        startCalibration();
        const QList<QPointer<QQuickItem>> items = service->deviceKeyItemList();
        QVERIFY(items.size() > 80);

        constexpr int Reports = 1000;
        QElapsedTimer clock;
        clock.start();
        for (int report = 0; report < Reports; ++report) {
            const int keySlot = items.at(report % items.size())->property("layoutKey").toInt();
            stream({report < items.size() ? entry(keySlot, 1, report % 256) : finished(keySlot, 7000)});
        }
        const qint64 elapsedUs = clock.nsecsElapsed() / 1000;
        qInfo("%d calibration reports on %d keys: %lld us, %.1f us per report", Reports, int(items.size()), elapsedUs,
              double(elapsedUs) / Reports);
        QCOMPARE(states().count("calibration1"), items.size());
    }

    // Not timed: what one travel edit of every key of a full layout costs on
    // the simulated keyboard, in exchanges, saves of the device's file and
    // time.
    void editEveryKeyOfAFullLayout()
    {
        const QString fullLayout = QStringLiteral("Morvi HE87");
        KeyboardTiming::setWaitsForTest(false);
        OpenedKeyboard<KeyBoard> keyboard;
        QVERIFY(keyboard.open(fullLayout));
        keyboard.firmware().seedKeyboardProfiles(0, {});
        // The keyboard's requests run on the data engine's worker, as for a
        // listed keyboard.
        ReadDataHandler engine;
        engine.serveDevice(&keyboard.device());
        engine.start();
        service = std::make_unique<KBServiceManager>(view, view->promptManager(), fullLayout);
        QVERIFY(keysMade(*service));
        manager = std::make_unique<KBTravelDistanceManager>(service.get(), &keyboard.device(), view->promptManager());
        QVariantList keySlots;
        connect(manager.get(), &KBTravelDistanceManager::emitGetTriggerInfoList, this,
                [&keySlots](const QVariantList& asked) { keySlots = asked; });
        manager->loadInfo(5);
        const int keys = service->deviceKeyItemList().size();
        QVERIFY(keys > 80);
        QCOMPARE(keySlots.size(), keys);
        QVariantMap held;
        {
            const GuiExchangeCheck::TestOwnExchanges test;
            held = keyboard.device().getTriggerInfoList(keySlots);
        }
        manager->onTriggerInfoList(held);
        service->selectAllKeys();

        const int before = keyboard.requestCount();
        QElapsedTimer clock;
        clock.start();
        manager->setTriggerTravel(150);
        const qint64 shownMs = clock.elapsed();
        QCOMPARE(labels("traveltext").count(QStringLiteral("1.50")), keys);
        QTRY_COMPARE_WITH_TIMEOUT(config->storedUnder("TriggerTravel").size(), keys, 10000);
        const qint64 elapsedMs = clock.elapsed();
        const int exchanges = keyboard.requestCount() - before;
        qInfo("travel of %d keys: %d exchanges, %d file saves, shown in %lld ms, written in %lld ms", keys, exchanges,
              keys, shownMs, elapsedMs);
        manager.reset();
        service.reset();
        engine.releaseDevice(&keyboard.device());
        keyboard.close();
    }
};

TAVIX_TEST_MAIN(TestKBTravelDistanceManager)
#include "tst_kbtraveldistancemanager.moc"
