#include "FakeDevice.h"
#include "KeyboardOwnFunctions.h"
#include "MainViewHarness.h"
#include "OpenedKeyboard.h"
#include "SignalLog.h"
#include "TestMain.h"

#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "keyboard/KeyboardTiming.h"
#include "keyboard/telink/KBForTelink.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/KBServiceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QRegularExpression>

#include <memory>

namespace {

const QString Model = ModelData::systemModeModels().first();
constexpr quint32 SystemModeAddress = 0x38;
constexpr int MacDefault = 2;

QVariantMap answer(const QVariantList& rows)
{
    return {{"code", "1"}, {"msg", "ok"}, {"DataList", rows}};
}

QVariantMap keyRow(int id, int keyType, const QVariantMap& info)
{
    return {{"ID", id}, {"KeyType", keyType}, {"KeyInfo", info}};
}

QVariantMap plainKey(int code)
{
    return {{"SKeyType", 0}, {"KeyCodeList", QVariantList {code}}, {"ModifyKeyList", QVariantList()}};
}

} // namespace

// The remap page's manager over a simulated system-mode keyboard and the
// real data engine, its on-screen keyboard in the main view's QML engine:
// the read chain of a page load, what the keys show, and a key written.
class TestKBRemapManager : public QObject
{
    Q_OBJECT

private:
    MainViewHarness harness;
    ViewHandler* view = nullptr;
    OpenedKeyboard<KBForTelink> keyboard;
    std::unique_ptr<ReadDataHandler> engine;
    std::unique_ptr<KBServiceManager> service;
    std::unique_ptr<KBRemapManager> manager;
    SignalLog log;

    KBForTelink& device() { return keyboard.device(); }

    QQuickItem* key(const QString& keywords) const
    {
        for (const QPointer<QQuickItem>& item : service->deviceKeyItemList()) {
            if (item && item->property("keywords").toString() == keywords)
                return item;
        }
        return nullptr;
    }

    static int idOf(QQuickItem* item) { return item->property("ID").toInt(); }

    // The page's own toasts, without the selection tips of the keyboard.
    QStringList toasts() const
    {
        QStringList texts;
        for (const QVariantList& arguments : log.arguments("toast")) {
            if (arguments.at(0).toString() != QLatin1String("tip"))
                texts << arguments.at(0).toString() + ": " + arguments.at(1).toString();
        }
        return texts;
    }

    QStringList writesSinceOpen() { return keyboard.requestsSinceOpen().filter(QStringLiteral("write")); }

    // The page's requests and the engine's answers, each answer logged
    // before the request it starts.
    void wireEngine()
    {
        using E = ReadDataHandler;
        using M = KBRemapManager;
        log.watch(engine.get(), &E::emitKeyInfoListChanged, "answer 0");
        log.watch(engine.get(), &E::emitMacroInfoListChanged, "answer 4");
        log.watch(engine.get(), &E::emitRemapConfigChanged, "answer 15");
        log.watch(engine.get(), &E::emitRollerKeyInfoListChanged, "answer 40");
        log.watch(manager.get(), &M::emitGetKeyInfoList, "request 0");
        log.watch(manager.get(), &M::emitGetMacroInfoList, "request 4");
        log.watch(manager.get(), &M::emitGetConfigInfoList, "request 15");
        log.watch(manager.get(), &M::emitGetKeyRollerInfoList, "request 40");
        connect(manager.get(), &M::emitGetKeyInfoList, engine.get(), &E::setReadKeyInfoList);
        connect(engine.get(), &E::emitKeyInfoListChanged, manager.get(), &M::onKeyInfoList);
        connect(manager.get(), &M::emitGetMacroInfoList, engine.get(), &E::setReadTypeToMacroInfo);
        connect(engine.get(), &E::emitMacroInfoListChanged, manager.get(), &M::onMacroInfoList);
        connect(manager.get(), &M::emitGetConfigInfoList, engine.get(), &E::setReadTypeAsGetRemapConfig);
        connect(engine.get(), &E::emitRemapConfigChanged, manager.get(), &M::onConfigInfoList);
        connect(manager.get(), &M::emitGetKeyRollerInfoList, engine.get(), &E::setReadRollerKeyInfoList);
        connect(engine.get(), &E::emitRollerKeyInfoListChanged, manager.get(), &M::onKeyRollerInfoList);
    }

    // Loads the page and waits for the whole read chain.
    void loadPage()
    {
        manager->loadInfo(2);
        QTRY_COMPARE(log.count("answer 40"), 1);
    }

private slots:
    void initTestCase()
    {
        KeyboardTiming::setWaitsForTest(false);
        view = harness.start();
        QVERIFY(view);
        log.watch(view->promptManager(), &PromptManager::displayPromptPopup, "toast");
    }

    void init()
    {
        QVERIFY(keyboard.open(Model));
        keyboard.firmware().seedKeyboardProfiles(0, {});
        keyboard.firmware().writeMemory(SystemModeAddress, QByteArray::fromHex("01000000"));
        engine = std::make_unique<ReadDataHandler>();
        engine->setDevice(&device());
        engine->start();
        PointerCenter::instance().initConfigManager(0, Model, 0, engine.get());
        QVERIFY(PointerCenter::instance().getConfigManager()->loadConfigForDevice("Default"));
        service = std::make_unique<KBServiceManager>(view, view->promptManager(), Model);
        manager = std::make_unique<KBRemapManager>(view, service.get(), &device(), view->promptManager(), engine.get(),
                                                   Model);
        log.clear();
        wireEngine();
        view->setModuleName(QStringLiteral("Remap"));
    }

    void cleanup()
    {
        manager.reset();
        service.reset();
        engine->releaseDevice(&device());
        engine.reset();
        keyboard.close();
    }

    // Mode 1 offers the Mac layers; each read is asked for once the one
    // before has answered, and reading writes nothing.
    void loadReadsInChain()
    {
        QVERIFY(storeOwnFunctions(device(), Model, MacDefault));
        QVERIFY(device().setKeyNotCache({{"ID", idOf(key("A"))},
                                         {"KeyID", key("A")->property("layoutKey")},
                                         {"LayoutID", MacDefault},
                                         {"KeyType", 1},
                                         {"KeyInfo", plainKey(0x05)}}));
        const int opened = keyboard.requestCount();
        QElapsedTimer clock;
        qint64 drawnMs = -1;
        connect(manager.get(), &KBRemapManager::emitGetMacroInfoList, this,
                [&] { drawnMs = drawnMs < 0 ? clock.elapsed() : drawnMs; });
        clock.start();
        loadPage();
        qInfo("loadInfo to the last of %d keys drawn: %lld ms", service->deviceKeyItemList().size(), drawnMs);

        QCOMPARE(manager->systemMode(), 1);
        QCOMPARE(manager->layerID(), MacDefault);
        QCOMPARE(log.names().filter(QRegularExpression("request|answer")),
                 (QStringList {"request 0", "answer 0", "request 4", "answer 4", "request 15", "answer 15",
                               "request 40", "answer 40"}));
        QCOMPARE(log.arguments("request 0").at(0).at(1).toInt(), MacDefault);
        QCOMPARE(manager->submoduleNameList(), (QStringList {"Common", "Profile", "Macro"}));
        QCOMPARE(manager->moduleName(), QStringLiteral("Common"));
        QCOMPARE(manager->profileNameList().size(), 4);
        QCOMPARE(manager->minActuationHeight(), 10);

        QQuickItem* a = key("A");
        QCOMPARE(a->property("centerText").toString(), QStringLiteral("B"));
        QCOMPARE(a->property("tglText").toString(), QStringLiteral("A"));
        QCOMPARE(a->state(), QStringLiteral("remap"));
        QCOMPARE(a->property("funcType").toInt(), 1);
        QCOMPARE(keyboard.requestsFrom(opened).filter("write"), QStringList());
        QCOMPARE(toasts(), QStringList());
    }

    void keysShowTheirRecords_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QStringList>("shown"); // centerText, tglText, url, state

        QTest::newRow("own key") << 1 << plainKey(0x04) << QStringList {"A", "", "", "default"};
        QTest::newRow("another key") << 1 << plainKey(0x05) << QStringList {"B", "A", "", "remap"};
        QTest::newRow("combination keeps the display")
            << 1 << QVariantMap {{"SKeyType", 1}, {"KeyCodeList", QVariantList {0xE0, 0x05}}}
            << QStringList {"A", "", "", "default"};
        QTest::newRow("volume up") << 2 << QVariantMap {{"KeyCode", 0xE9}}
                                   << QStringList {"A", "A", "volume_increment", "multimedia"};
        QTest::newRow("desktop has no icon")
            << 2 << QVariantMap {{"KeyCode", 0x29F}} << QStringList {"Dtop", "A", "", "remap"};
        QTest::newRow("power") << 3 << QVariantMap {{"KeyCode", 0x81}} << QStringList {"A", "A", "power", "multimedia"};
        QTest::newRow("mouse movement only") << 4 << QVariantMap {{"MouseKeyList", QVariantList()}, {"X", 5}}
                                             << QStringList {"A", "A", "", "multimedia"};
        QTest::newRow("macro") << 8 << QVariantMap {{"MacroID", 3}, {"SKeyType", 1}}
                               << QStringList {"Macro", "", "", "macro"};
        QTest::newRow("third profile") << 9 << QVariantMap {{"KeyCode", 0x24}, {"Index", 2}}
                                       << QStringList {"A", "A", "profile3", "multimedia"};
        QTest::newRow("profile beyond four")
            << 9 << QVariantMap {{"KeyCode", 0x24}, {"Index", 7}} << QStringList {"A", "A", "", "multimedia"};
        QTest::newRow("next profile") << 9 << QVariantMap {{"KeyCode", 0x27}}
                                      << QStringList {"A", "A", "nextProfile", "multimedia"};
        QTest::newRow("Fn") << 9 << QVariantMap {{"KeyCode", 0x01}} << QStringList {"Fn", "A", "", "remap"};
        QTest::newRow("lighting key has an icon")
            << 9 << QVariantMap {{"KeyCode", 0x05}} << QStringList {"A", "A", "led_increment", "multimedia"};
        const QVariantList dksSlots {
            QVariantMap {{"KeyID", 0}, {"KeyCode", 0x04}}, QVariantMap {{"KeyID", 1}, {"KeyCode", 0}},
            QVariantMap {{"KeyID", 2}, {"KeyCode", 0x05}}, QVariantMap {{"KeyID", 3}, {"KeyCode", 0x06}}};
        QTest::newRow("dynamic keystroke")
            << 12 << QVariantMap {{"KeyList", dksSlots}} << QStringList {"A", "A/B/C", "", "DKS"};
        QTest::newRow("scrolling shows nothing")
            << 6 << QVariantMap {{"SKeyType", 1}} << QStringList {"", "", "", "default"};
    }

    void keysShowTheirRecords()
    {
        QFETCH(int, keyType);
        QFETCH(QVariantMap, info);
        QQuickItem* a = key("A");
        manager->onKeyInfoList(answer({keyRow(idOf(a), keyType, info)}));
        const QStringList shown {a->property("centerText").toString(), a->property("tglText").toString(),
                                 a->property("url").toString(), a->state()};
        QTEST(shown, "shown");
        QCOMPARE(a->property("funcType").toInt(), keyType);
        QCOMPARE(a->property("keyInfo").toMap().isEmpty(), keyType != 12);
        QCOMPARE(log.count("request 4"), 1);
    }

    void failedAnswerChangesNothing()
    {
        QQuickItem* a = key("A");
        manager->onKeyInfoList({{"code", "0"}, {"DataList", QVariantList {keyRow(idOf(a), 1, plainKey(5))}}});
        QCOMPARE(toasts(), QStringList {"error: Failed to get key information"});
        QCOMPARE(a->property("centerText").toString(), QStringLiteral("A"));
        QCOMPARE(a->state(), QStringLiteral("default"));
        QCOMPARE(log.count("request 4"), 0);
    }

    // An answer for another layout: rows without a key are passed over.
    void rowsWithoutAKeyAreSkipped()
    {
        QQuickItem* a = key("A");
        const int keys = service->deviceKeyItemList().size();
        manager->onKeyInfoList(
            answer({keyRow(-1, 1, plainKey(5)), keyRow(keys, 1, plainKey(5)), keyRow(idOf(a), 1, plainKey(5))}));
        QCOMPARE(a->property("centerText").toString(), QStringLiteral("B"));
    }

    // The pair settings as read are shown, never sent back.
    void pairRecordsWriteNothing()
    {
        QQuickItem* w = key("W");
        QQuickItem* a = key("A");
        const QVariantMap rs {{"RapidTrigger", 1}, {"TriggerValue", 40}, {"CorrelationKeyID", 1}};
        const QVariantMap socd {{"ModeType", 2},
                                {"RapidTrigger", 0},
                                {"BottomTogetherTrigger", 1},
                                {"PriorityTrigger", 1},
                                {"TriggerValue", 150}};
        manager->onKeyInfoList(answer({keyRow(idOf(w), 13, rs), keyRow(idOf(a), 14, socd)}));

        QCOMPARE(w->property("tglTextRsocd").toString(), QStringLiteral("29(≈0.40mm)"));
        QCOMPARE(w->state(), QStringLiteral("RS"));
        QCOMPARE(w->property("bottomText").toString(), QStringLiteral("RS"));
        QCOMPARE(manager->rsLevel(), 29);
        QVERIFY(manager->rsQuickTriggerBtnOn());
        QVERIFY(manager->rsBtn1On());
        QVERIFY(!manager->rsBtn2On());
        QCOMPARE(a->property("tglTextRsocd").toString(), QStringLiteral("109(≈1.50mm)"));
        QCOMPARE(manager->socdMode(), 2);
        QVERIFY(manager->simultaneousTriggerBtnOn());
        QCOMPARE(manager->priorityTrigger2(), 0);
        QVERIFY(manager->socdBtn2On());
        QCOMPARE(writesSinceOpen(), QStringList());
    }

    // A travel of 0 would make every slider level a division by it.
    void deviceParameters_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<int>("travel");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("read") << FakeDevice::success(
            {{"PhysicalTravel", 400}, {"MaxTriggerTravel", 380}, {"MinTriggerTravel", 10}})
                              << 400 << 10 << QStringList();
        QTest::newRow("no travel") << FakeDevice::success(
            {{"PhysicalTravel", 0}, {"MaxTriggerTravel", 330}, {"MinTriggerTravel", 10}})
                                   << 350 << 10 << QStringList();
        QTest::newRow("refused") << FakeDevice::failed() << 350 << 1
                                 << QStringList {"error: Failed to get device parameters"};
    }

    void deviceParameters()
    {
        QFETCH(QVariantMap, answer);
        FakeDevice fake(Model);
        fake.setInfo({{"DeviceType", 0}, {"DeviceName", Model}});
        fake.setAnswer("getSupportParaInfo", answer);
        KBRemapManager page(view, service.get(), &fake, view->promptManager(), nullptr, Model);
        page.loadInfo(2);
        QTEST(page.physicalTravel(), "travel");
        QTEST(page.minActuationHeight(), "minimum");
        QTEST(toasts(), "toasts");
        QCOMPARE(page.transformHeightToLevel(49), page.physicalTravel() == 350 ? 36 : 31);
    }

    void profileNames_data()
    {
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QStringList>("names");
        const auto row = [](int id, const QString& name) { return QVariantMap {{"ID", id}, {"Name", name}}; };
        QTest::newRow("gaps") << QVariantList {row(0, "A"), row(2, "C")} << QStringList {"A", "", "C", ""};
        QTest::newRow("none") << QVariantList() << QStringList {"", "", "", ""};
        QTest::newRow("huge id") << QVariantList {row(0, "A"), row(1000000000, "Z")} << QStringList {"A", "", "", ""};
        QTest::newRow("beyond the configurations")
            << QVariantList {row(0, "A"), row(1, "B"), row(2, "C"), row(3, "D"), row(4, "E"), row(5, "F")}
            << QStringList {"A", "B", "C", "D"};
        QTest::newRow("out of order") << QVariantList {row(1, "B"), row(0, "A"), row(-1, "X")}
                                      << QStringList {"", "B", "", ""};
    }

    void profileNames()
    {
        QFETCH(QVariantList, rows);
        manager->onConfigInfoList(answer(rows));
        QTEST(manager->profileNameList(), "names");
        // The keyboard has a knob: its functions are read next.
        QCOMPARE(log.count("request 40"), 1);
    }

    void retranslateWaitsForNames()
    {
        manager->retranslateProfileNames();
        QCOMPARE(log.count("request 40"), 0);
        manager->onConfigInfoList(answer({QVariantMap {{"ID", 1}, {"Name", "B"}}}));
        manager->retranslateProfileNames();
        QCOMPARE(log.count("request 40"), 2);
        QCOMPARE(manager->profileNameList(), (QStringList {"", "B", "", ""}));
    }

    void customChange_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QVariantMap>("report");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("layer");
        QTest::newRow("both layer families") << "Remap" << QVariantMap {{"SystemMode", 2}} << 2 << 0;
        QTest::newRow("an unknown mode is Windows") << "Remap" << QVariantMap {{"SystemMode", 9}} << 0 << 0;
        QTest::newRow("a battery report") << "Remap" << QVariantMap {{"Electricity", 90}} << 1 << MacDefault;
        QTest::newRow("another page shown") << "Lighting" << QVariantMap {{"SystemMode", 2}} << 1 << MacDefault;
    }

    void customChange()
    {
        QFETCH(QString, module);
        QFETCH(QVariantMap, report);
        loadPage();
        log.clear();
        view->setModuleName(module);
        emit device().emitCustomChange(report);
        QTEST(manager->systemMode(), "mode");
        QTEST(manager->layerID(), "layer");
        QFETCH(int, mode);
        QCOMPARE(log.count("request 0"), mode == 1 ? 0 : 1);
    }

    void layers_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("requests");
        QTest::newRow("Win Fn") << 1 << 1 << 1;
        QTest::newRow("the current one") << MacDefault << MacDefault << 0;
        QTest::newRow("below the layers") << -1 << MacDefault << 0;
        QTest::newRow("beyond the layers") << 4 << MacDefault << 0;
    }

    void layers()
    {
        QFETCH(int, layer);
        loadPage();
        log.clear();
        manager->setLayerID(layer);
        QTEST(manager->layerID(), "current");
        QTEST(log.count("request 0"), "requests");
    }

    // However often the page loads, one click selects the key once.
    void reloadsKeepOneClickReceiver()
    {
        loadPage();
        manager->loadInfo(2, true);
        QQuickItem* a = key("A");
        service->slotDevKeyPress(QVariant::fromValue(a));
        QVERIFY(a->property("selected").toBool());
        QCOMPARE(manager->currentKeyItem(), a);
        service->clearSelectedDeviceKey();
        QCOMPARE(manager->currentKeyItem(), nullptr);
    }

    void writesAProfileKey()
    {
        loadPage();
        QQuickItem* a = key("A");
        service->slotDevKeyPress(QVariant::fromValue(a));
        QQuickItem control;
        control.setProperty("type", 9);
        control.setProperty("code", 0x24);
        control.setProperty("profileIndex", 2);
        control.setProperty("url", "profile3");
        manager->onProfileControlClicked(&control);

        const QVariantMap written = device().getKeyInfoList({a->property("layoutKey")}, MacDefault);
        const QVariantMap row = written.value("DataList").toList().value(0).toMap();
        QCOMPARE(row.value("KeyType").toInt(), 9);
        QCOMPARE(row.value("KeyInfo").toMap(), (QVariantMap {{"KeyCode", 0x24}, {"Index", 2}}));
        const QVariantMap stored = PointerCenter::instance().getConfigManager()->deviceContext("key");
        QCOMPARE(stored.value("KeyInfo").toMap(), (QVariantMap {{"KeyCode", 0x24}, {"Index", 2}}));
        QCOMPARE(stored.value("LayoutID").toInt(), MacDefault);
        QCOMPARE(a->property("url").toString(), QStringLiteral("profile3"));
        QCOMPARE(a->state(), QStringLiteral("multimedia"));
        QCOMPARE(a->property("tglText").toString(), QStringLiteral("A"));
    }

    void writesEveryKeyType_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QVariantMap>("pending");
        QTest::addColumn<QVariantMap>("sent");
        QTest::addColumn<QStringList>("shown"); // centerText, tglText, url, state, bottomText, tglTextRsocd

        const QVariantMap b {{"code", 5}, {"name", "B"}, {"url", ""}};
        const QVariantMap plainB {{"SKeyType", 0}, {"KeyCode", 5}, {"ModifyKeyList", QVariantList()}};
        QTest::newRow("another key") << 1 << b << plainKey(5) << QStringList {"B", "A", "", "remap", "", ""};
        QTest::newRow("its own key") << 1 << QVariantMap {{"code", 4}, {"name", "A"}} << plainKey(4)
                                     << QStringList {"A", "A", "", "default", "", ""};
        QTest::newRow("volume up") << 2 << QVariantMap {{"code", 0xE9}, {"url", "volume_increment"}}
                                   << QVariantMap {{"KeyCode", 0xE9}}
                                   << QStringList {"A", "A", "volume_increment", "multimedia", "", ""};
        QTest::newRow("left button") << 4 << QVariantMap {{"code", 0xF0}, {"url", "Mouse left"}}
                                     << QVariantMap {{"MouseKeyList", QVariantList {0xF0}},
                                                     {"X", 0},
                                                     {"Y", 0},
                                                     {"VerticalRoller", 0},
                                                     {"HorizontalRoller", 0}}
                                     << QStringList {"A", "A", "Mouse left", "multimedia", "", ""};
        QTest::newRow("next profile has no index")
            << 9 << QVariantMap {{"code", 39}, {"profileIndex", 1}, {"url", "nextProfile"}}
            << QVariantMap {{"KeyCode", 39}} << QStringList {"A", "A", "nextProfile", "multimedia", "", ""};
        QTest::newRow("Fn") << 9 << QVariantMap {{"code", 1}, {"name", "Fn"}} << QVariantMap {{"KeyCode", 1}}
                            << QStringList {"Fn", "A", "", "remap", "", ""};
        QTest::newRow("toggle") << 11 << QVariantMap {{"click", b}, {"interval", 300}}
                                << QVariantMap {{"TimeInterval", 300}, {"SingleClick", plainB}, {"LongPress", plainB}}
                                << QStringList {"A", "B", "", "TGL", "TGL", ""};
        const QVariantMap c {{"code", 6}, {"name", "C"}, {"positionTwoPress", 1}};
        QVariantMap slotB {{"KeyID", 1}, {"KeyCode", 5}};
        QVariantMap slotC {{"KeyID", 2}, {"KeyCode", 6}};
        for (const char* position :
             {"PositionOnePress", "PositionOneRelease", "PositionTwoPress", "PositionTwoRelease", "PositionThreePress",
              "PositionThreeRelease", "PositionFourPress", "PositionFourRelease"}) {
            slotB.insert(position, 0);
            slotC.insert(position, QByteArray(position) == "PositionTwoPress" ? 1 : 0);
        }
        QTest::newRow("dynamic keystroke, slots 2 and 3") << 12 << QVariantMap {{"2", b}, {"3", c}}
                                                          << QVariantMap {{"PressOne", 20},
                                                                          {"PressTwo", 330},
                                                                          {"ReleaseOne", 330},
                                                                          {"ReleaseTwo", 20},
                                                                          {"KeyList", QVariantList {slotB, slotC}}}
                                                          << QStringList {"A", "B/C", "", "DKS", "DKS", ""};
        QTest::newRow("rapid trigger") << 13 << QVariantMap {{"correlationKeyID", 7}, {"keyType", 1}, {"keyCode", 4}}
                                       << QVariantMap {{"CorrelationKeyID", 7},
                                                       {"KeyType", 1},
                                                       {"KeyCode", 4},
                                                       {"RapidTrigger", 0},
                                                       {"TriggerValue", 49}}
                                       << QStringList {"A", "", "", "RS", "RS", "36(≈0.49mm)"};
    }

    void writesEveryKeyType()
    {
        QFETCH(int, keyType);
        QFETCH(QVariantMap, pending);
        QVERIFY(storeOwnFunctions(device(), Model, MacDefault));
        loadPage();
        QQuickItem* a = key("A");
        service->slotDevKeyPress(QVariant::fromValue(a));
        manager->setKeyTypeInfo(keyType, pending);
        manager->setProperty("type", keyType);
        QVERIFY(manager->setKeyInfo());

        const QVariantMap stored = PointerCenter::instance().getConfigManager()->deviceContext("key");
        QTEST(stored.value("KeyInfo").toMap(), "sent");
        QCOMPARE(stored.value("KeyType").toInt(), keyType);
        QCOMPARE(stored.value("ID").toInt(), idOf(a));
        const QStringList shown {a->property("centerText").toString(), a->property("tglText").toString(),
                                 a->property("url").toString(),        a->state(),
                                 a->property("bottomText").toString(), a->property("tglTextRsocd").toString()};
        QTEST(shown, "shown");
        QCOMPARE(a->property("funcType").toInt(), 1);
    }

    void refusedWriteChangesNothing()
    {
        loadPage();
        QQuickItem* a = key("A");
        service->slotDevKeyPress(QVariant::fromValue(a));
        const QVariantMap before = PointerCenter::instance().getConfigManager()->deviceContext("key");
        keyboard.firmware().refuseWrites(1);
        QQuickItem control;
        control.setProperty("type", 9);
        control.setProperty("code", 0x27);
        control.setProperty("url", "nextProfile");
        manager->onProfileControlClicked(&control);
        QCOMPARE(toasts(), QStringList {"error: Failed to set key"});
        QCOMPARE(a->state(), QStringLiteral("default"));
        QCOMPARE(a->property("url").toString(), QString());
        QCOMPARE(PointerCenter::instance().getConfigManager()->deviceContext("key"), before);
    }

    void writeWantsAKey()
    {
        QVERIFY(!manager->setKeyInfo());
        QCOMPARE(toasts(),
                 QStringList {"normal: Please select any key on the keyboard, then choose the macro "
                              "function you want to map"});
        QCOMPARE(writesSinceOpen(), QStringList());
    }
};

TAVIX_TEST_MAIN(TestKBRemapManager)
#include "tst_kbremapmanager.moc"
