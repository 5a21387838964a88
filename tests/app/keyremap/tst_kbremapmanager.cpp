#include "DksSlot.h"
#include "FakeDevice.h"
#include "KeyItems.h"
#include "MacroMaps.h"
#include "MainViewHarness.h"
#include "OpenedKeyboard.h"
#include "RequestsAnswered.h"
#include "SignalLog.h"
#include "StoredKeyAssignment.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "keyboard/KeyboardTiming.h"
#include "keyboard/telink/KBForTelink.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "keyremap/MacroInfoModel.h"
#include "keyremap/MacroManager.h"
#include "profiles/KbKeyInfoSchema.h"
#include "protocol/ProtocolTiming.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTranslator>

#include <atomic>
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

    QQuickItem* key(const QString& keywords) const { return keyItemNamed(*service, keywords); }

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

    // Waits until what the page asked of the keyboard so far was answered.
    void settle() { QVERIFY(requestsAnswered(device())); }

    // Holds the keyboard's requests where they run until the gate is
    // released.
    std::shared_ptr<QSemaphore> holdRequests()
    {
        auto gate = std::make_shared<QSemaphore>();
        device().runRequest([gate] { gate->acquire(); }, RequestEffect::readDevice());
        return gate;
    }

    // The test's own exchange with the keyboard, not the program's.
    template<typename Exchange>
    static auto ownRead(Exchange exchange)
    {
        const GuiExchangeCheck::TestOwnExchanges test;
        return exchange();
    }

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

    // The record the keyboard holds for a key on the Mac default layer once
    // the page's writes were answered, read with the whole layer as the page
    // reads it, so that the device's copy of the layer stays whole for the
    // writes that follow.
    QVariantMap stored(QQuickItem* item)
    {
        settle();
        QVariantList keys;
        for (const QPointer<QQuickItem>& each : service->deviceKeyItemList())
            keys.append(each ? each->property("layoutKey").toInt() : 0);
        const GuiExchangeCheck::TestOwnExchanges test;
        const QVariantMap answer = device().getKeyInfoList(keys, MacDefault);
        return answer.value("DataList").toList().value(idOf(item)).toMap();
    }

    // A character or profile control as the panels make them.
    static std::unique_ptr<QQuickItem> control(const QVariantMap& properties)
    {
        auto item = std::make_unique<QQuickItem>();
        for (auto it = properties.begin(); it != properties.end(); ++it)
            item->setProperty(qPrintable(it.key()), it.value());
        return item;
    }
    static std::unique_ptr<QQuickItem> character(const QString& name, int type, int code)
    {
        return control({{"name", name}, {"alias", name}, {"type", type}, {"code", code}, {"url", ""}, {"index", 7}});
    }

    void select(QQuickItem* item) { service->slotDevKeyPress(QVariant::fromValue(item)); }
    void clickCharacter(QQuickItem* item) { manager->onCharacterControlClicked(QVariant::fromValue(item)); }

    // A character picked up in the editor shown, as the panel's click does.
    void carry(const QString& name, int code)
    {
        const std::unique_ptr<QQuickItem> item = character(name, 1, code);
        clickCharacter(item.get());
    }

    // A key record put on the keyboard's Mac default layer before the page
    // reads it.
    void storeRecord(const QString& keywords, int keyType, const QVariantMap& info)
    {
        QQuickItem* item = key(keywords);
        const GuiExchangeCheck::TestOwnExchanges test;
        QVERIFY(device().setKeyNotCache({{"ID", idOf(item)},
                                         {"KeyID", item->property("layoutKey")},
                                         {"LayoutID", MacDefault},
                                         {"KeyType", keyType},
                                         {"KeyInfo", info}}));
    }

    // The keyboard refuses the next write of a key's record on the Mac
    // default layer; other writes go on.
    void refuseNextWriteOf(QQuickItem* item)
    {
        const quint32 record = SimFirmware::keyboardKeyTable(0, MacDefault) + 16 * item->property("layoutKey").toUInt();
        auto refused = std::make_shared<std::atomic<bool>>(false);
        keyboard.firmware().checkMemoryRequests([record, refused](const SimFirmware::MemoryRequest& request) {
            return !request.write || request.address != record || refused->exchange(true);
        });
    }

    // Key type and the fields of a stored pair record.
    QVariantList pairRecord(const QString& keywords, const char* field)
    {
        const QVariantMap row = stored(key(keywords));
        return {row.value("KeyType").toInt(), row.value("KeyInfo").toMap().value(field)};
    }

    // A DKS round button as the panel has it.
    static std::unique_ptr<QQuickItem> roundButton(int position)
    {
        auto item = control({{"position", position}, {"text1", ""}, {"text2", ""}, {"text3", ""}, {"text4", ""}});
        return item;
    }
    static QStringList textsOf(const QQuickItem* button)
    {
        return {button->property("text1").toString(), button->property("text2").toString(),
                button->property("text3").toString(), button->property("text4").toString()};
    }
    // The eight press and release flags of a DKS slot, in position order.
    QList<int> flagsOf(const QString& slot) const
    {
        const QVariantMap record = manager->keyTypeInfo(12).value(slot).toMap();
        QList<int> flags;
        for (const QString& position : KBRemapManager::DksPositions)
            flags << record.value(position).toInt();
        return flags;
    }
    void dropOn(QQuickItem* button, const QString& name, int code)
    {
        carry(name, code);
        manager->onRoundBtnClicked(button);
    }

private slots:
    void initTestCase()
    {
        KeyboardTiming::setWaitsForTest(false);
        // The simulated keyboard answers at once; the connection's pauses
        // around each of the page's hundreds of exchanges would only spin.
        ProtocolTiming protocol;
        protocol.framingDelayPercent = 0;
        ProtocolTiming::setForTest(protocol);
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
        QVERIFY(keysMade(*service));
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
        storeRecord("A", 1, plainKey(0x05));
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

    // The user moved to another page before the keys were read: the reads
    // that would follow are not asked for, as each would have the read of
    // the page now shown dropped. Back on the page, the chain runs whole.
    void leavingThePageEndsTheChain()
    {
        // Left as soon as the keys were asked for.
        const QMetaObject::Connection leave = connect(manager.get(), &KBRemapManager::emitGetKeyInfoList, this,
                                                      [this] { manager->onPageIndexChanged(3); });
        manager->loadInfo(2);
        QTRY_COMPARE(log.count("answer 0"), 1);
        disconnect(leave);
        QTest::qWait(50);
        QCOMPARE(log.count("request 4"), 0);

        manager->onPageIndexChanged(2);
        loadPage();
        QCOMPARE(log.count("request 15"), 1);
    }

    // The system mode and the parameters arrive after the page opened: the
    // layer they give shows then; left before they came, the page reads no
    // keys.
    void theModeArrivesAfterThePageOpened()
    {
        auto gate = holdRequests();
        manager->loadInfo(2);
        QCOMPARE(manager->layerID(), 0);
        QTest::qWait(20);
        QCOMPARE(log.count("request 0"), 0);
        gate->release();
        QTRY_COMPARE(manager->layerID(), MacDefault);
        QCOMPARE(manager->systemMode(), 1);
        QTRY_COMPARE(log.count("request 0"), 1);

        gate = holdRequests();
        manager->loadInfo(2);
        manager->onPageIndexChanged(3);
        gate->release();
        settle();
        QCOMPARE(log.count("request 0"), 1);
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
        QVERIFY(requestsAnswered(fake));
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
        settle();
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

        const QVariantMap row = stored(a);
        QCOMPARE(row.value("KeyType").toInt(), 9);
        QCOMPARE(row.value("KeyInfo").toMap(), (QVariantMap {{"KeyCode", 0x24}, {"Index", 2}}));
        const QVariantMap stored = storedKeyAssignment(a->property("layoutKey").toInt(), MacDefault);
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
        loadPage();
        QQuickItem* a = key("A");
        service->slotDevKeyPress(QVariant::fromValue(a));
        manager->setKeyTypeInfo(keyType, pending);
        manager->setProperty("type", keyType);
        QVERIFY(manager->setKeyInfo());
        settle();

        // Stored in the kind's members, as the translator keeps them.
        QFETCH(QVariantMap, sent);
        const QVariantMap stored = storedKeyAssignment(a->property("layoutKey").toInt(), MacDefault);
        QCOMPARE(stored.value("KeyInfo").toMap(),
                 KbKeyInfoSchema::read(keyType, KbKeyInfoSchema::store(keyType, sent).value_or(QJsonObject())));
        QCOMPARE(stored.value("KeyType").toInt(), keyType);
        const QStringList shown {a->property("centerText").toString(), a->property("tglText").toString(),
                                 a->property("url").toString(),        a->state(),
                                 a->property("bottomText").toString(), a->property("tglTextRsocd").toString()};
        QTEST(shown, "shown");
        QCOMPARE(a->property("funcType").toInt(), 1);
    }

    // The key shows the function at once; refused, it shows again what the
    // keyboard holds, and nothing is stored.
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
        QCOMPARE(a->property("url").toString(), QStringLiteral("nextProfile"));
        QTRY_COMPARE(toasts(), QStringList {"error: Failed to set key"});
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

    // The rules tested on a click, in their order; a refused key is not
    // selected. The factory configuration is 0; -1 is one not read yet.
    void keyClickRules_data()
    {
        QTest::addColumn<QVariantMap>("key");
        QTest::addColumn<int>("configuration");
        QTest::addColumn<QString>("refusal");

        const QVariantMap lighting {{"funcType", 9}, {"url", "led_increment"}};
        QTest::newRow("the Fn key") << QVariantMap {{"name", "Fn"}} << 1 << "The Fn key cannot be modified";
        QTest::newRow("lighting key, factory configuration")
            << lighting << 0 << "The function keys in the factory configuration cannot be modified";
        QTest::newRow("lighting key, configuration 1") << lighting << 1 << "";
        QTest::newRow("lighting key, configuration not read") << lighting << -1 << "";
        QTest::newRow("profile key, factory configuration")
            << QVariantMap {{"funcType", 9}, {"url", "profile2"}} << 0 << "";
        QTest::newRow("rapid trigger") << QVariantMap {{"state", "RS"}} << 1
                                       << "Please disable the RS function for the W key before remapping it.(RS)";
        QTest::newRow("SOCD") << QVariantMap {{"state", "SOCD"}} << 1
                              << "Please disable the SOCD function for the W key before remapping it.(SOCD)";
    }

    void keyClickRules()
    {
        QFETCH(QVariantMap, key);
        QFETCH(int, configuration);
        QFETCH(QString, refusal);
        if (configuration >= 0) {
            keyboard.firmware().seedKeyboardProfiles(configuration, {});
            const GuiExchangeCheck::TestOwnExchanges test;
            device().getCurConfig();
        }
        // Before any page load, which reads the configuration.
        QCOMPARE(device().getCurConfigRecord(), configuration);
        QQuickItem* w = this->key("W");
        for (auto it = key.begin(); it != key.end(); ++it)
            w->setProperty(qPrintable(it.key()), it.value());
        manager->onDeviceKeyClicked(w);
        const bool refused = !refusal.isEmpty();
        QCOMPARE(toasts(), refused ? QStringList {"normal: " + refusal} : QStringList());
        QCOMPARE(w->property("selected").toBool(), !refused);
        QCOMPARE(manager->currentKeyItem(), refused ? nullptr : w);
    }

    // A second click deselects: the next character is carried, not written.
    void clickingTheSelectedKeyLeavesNoTarget()
    {
        loadPage();
        QQuickItem* a = key("A");
        select(a);
        select(a);
        QCOMPARE(manager->currentKeyItem(), nullptr);
        const auto b = character("B", 1, 5);
        clickCharacter(b.get());
        QVERIFY(manager->displayed());
        QCOMPARE(writesSinceOpen(), QStringList());
    }

    // The physical Fn key shows "Fn" too and counts.
    void fnCharacterLimit_data()
    {
        QTest::addColumn<int>("moreFnKeys");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three keys show Fn") << 2 << true;
        QTest::newRow("four keys show Fn") << 3 << false;
    }

    void fnCharacterLimit()
    {
        QFETCH(int, moreFnKeys);
        QFETCH(bool, accepted);
        loadPage();
        QCOMPARE(key("Fn")->property("centerText").toString(), QStringLiteral("Fn"));
        const QStringList others {"F1", "F2", "F3"};
        for (int i = 0; i < moreFnKeys; ++i)
            key(others.at(i))->setProperty("centerText", "Fn");
        QQuickItem* b = key("B");
        select(b);
        log.clear();
        const auto fn = character("Fn", 9, 1);
        clickCharacter(fn.get());
        QCOMPARE(toasts(),
                 accepted ? QStringList() : QStringList {"normal: No more than 4 keys can be set as Fn keys."});
        QCOMPARE(stored(b).value("KeyType").toInt() == 9, accepted);
    }

    // With a key selected Common and Macro write at once, the advanced
    // editors pick the character up, and the pair and profile modules
    // ignore it.
    void characterClickByModule_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Common") << "Common"
                                << "written";
        QTest::newRow("Macro") << "Macro"
                               << "written";
        QTest::newRow("DKS") << "DKS"
                             << "carried";
        QTest::newRow("MT") << "MT"
                            << "carried";
        QTest::newRow("RS") << "RS"
                            << "nothing";
        QTest::newRow("Profile") << "Profile"
                                 << "nothing";
    }

    void characterClickByModule()
    {
        QFETCH(QString, module);
        QFETCH(QString, outcome);
        loadPage();
        QQuickItem* a = key("A");
        select(a);
        manager->setModuleName(module);
        const auto b = character("B", 1, 5);
        clickCharacter(b.get());
        const bool written = outcome == QLatin1String("written");
        QCOMPARE(stored(a).value("KeyInfo").toMap().value("KeyCodeList").toList() == QVariantList {5}, written);
        QCOMPARE(manager->displayed(), outcome == QLatin1String("carried"));
        if (written)
            QCOMPARE(manager->chosenFunction(), (QVariantMap {{"code", 5}, {"type", 1}, {"name", "B"}, {"url", ""}}));
        // Only the dynamic keystroke editor takes the positions.
        QCOMPARE(manager->chosenFunction().contains("positionOnePress"), module == QLatin1String("DKS"));
    }

    // A carried function goes to the key clicked next, which does not stay
    // the write target; the advanced editors take drops in their panels.
    void dropOnAKey_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("written");
        QTest::newRow("Common") << "Common" << true;
        QTest::newRow("TGL") << "TGL" << false;
    }

    void dropOnAKey()
    {
        QFETCH(QString, module);
        QFETCH(bool, written);
        loadPage();
        manager->setModuleName(module);
        const auto b = character("B", 1, 5);
        clickCharacter(b.get());
        QVERIFY(manager->displayed());
        QQuickItem* a = key("A");
        select(a);
        QCOMPARE(stored(a).value("KeyType").toInt() == 1 && a->property("centerText").toString() == "B", written);
        QCOMPARE(manager->displayed(), !written);
        QCOMPARE(manager->currentKeyItem(), nullptr);
        QVERIFY(!a->property("selected").toBool());
    }

    void pickUps()
    {
        loadPage();
        const auto b = character("B", 1, 5);
        const auto c = character("C", 1, 6);
        QSignalSpy shown(manager.get(), &KBRemapManager::displayTextChanged);
        clickCharacter(b.get());
        clickCharacter(c.get());
        QCOMPARE(shown.count(), 2);
        QCOMPARE(manager->property("displayText").toString(), QStringLiteral("C"));
        QCOMPARE(manager->chosenFunction(),
                 (QVariantMap {{"code", 6}, {"type", 1}, {"charControlIndex", 7}, {"name", "C"}, {"url", ""}}));
        QCOMPARE(toasts(), QStringList());
        QCOMPARE(log.arguments("toast").last().value(1).toString(), QStringLiteral("Right-click to deselect"));

        const auto third = control({{"type", 9}, {"code", 0x24}, {"profileIndex", 2}, {"url", "profile3"}});
        manager->onProfileControlClicked(third.get());
        QCOMPARE(manager->chosenFunction(),
                 (QVariantMap {{"code", 0x24}, {"type", 9}, {"profileIndex", 2}, {"url", "profile3"}}));
        QCOMPARE(manager->property("displayImage").toString(), QStringLiteral("profile3"));
        const auto next = control({{"type", 9}, {"code", 0x27}, {"profileIndex", -1}, {"url", "nextProfile"}});
        manager->onProfileControlClicked(next.get());
        QVERIFY(!manager->chosenFunction().contains("profileIndex"));
        QCOMPARE(writesSinceOpen(), QStringList());
    }

    // The hovered key gets its own function back; the selected key stays
    // the write target.
    void restoreTheHoveredKey()
    {
        loadPage();
        QQuickItem* a = key("A");
        select(a);
        const auto b = character("B", 1, 5);
        clickCharacter(b.get());
        QCOMPARE(a->state(), QStringLiteral("remap"));
        QQuickItem* f1 = key("F1");
        select(f1);
        manager->onDeviceKeyHovered(a);
        QVERIFY(manager->restoreKeyInfo());
        QCOMPARE(stored(a).value("KeyInfo").toMap().value("KeyCodeList").toList(), QVariantList {4});
        QCOMPARE(a->state(), QStringLiteral("default"));
        QCOMPARE(a->property("centerText").toString(), QStringLiteral("A"));
        QCOMPARE(manager->currentKeyItem(), f1);
    }

    // Nothing to restore writes nothing, to no key.
    void restoreWithoutAMatch()
    {
        loadPage();
        QQuickItem* a = key("A");
        select(a);
        QVERIFY(!manager->restoreKeyInfo());
        QVERIFY(!manager->resetKey("NoSuchKey"));
        auto gone = character("Gone", 1, 4);
        manager->onDeviceKeyHovered(gone.get());
        gone.reset();
        QVERIFY(!manager->restoreKeyInfo());
        QCOMPARE(writesSinceOpen(), QStringList());
        QCOMPARE(toasts(), QStringList());
        QVERIFY(manager->resetKey("W"));
        QCOMPARE(manager->currentKeyItem(), a);
    }

    void keyTypeAndCodeInRange()
    {
        loadPage();
        QCOMPARE(manager->getKeyTypeAndCode(3, KBRemapManager::RightRoller), (QVariantList {"4", "0xff"}));
        QCOMPARE(manager->getKeyTypeAndCode(5, KBRemapManager::ClickRoller), (QVariantList {"5", "0xF0"}));
        QCOMPARE(manager->getKeyTypeAndCode(-1, KBRemapManager::LeftRoller), QVariantList());
        QCOMPARE(manager->getKeyTypeAndCode(manager->rollerList().size(), KBRemapManager::LeftRoller), QVariantList());
    }

    // A choice written to a position, what the position shows, and the same
    // read back from the keyboard.
    void knobChoices_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("roller");
        QTest::addColumn<int>("keyType");
        QTest::addColumn<QString>("text");

        QTest::newRow("scroll down, turn right") << 3 << 2 << 4 << "Scroll Down";
        QTest::newRow("zoom in, turn left") << 0 << 1 << 15 << "Zoom In";
        QTest::newRow("volume up, turn left") << 10 << 1 << 2 << "📢➕";
        QTest::newRow("LED+, turn right") << 8 << 2 << 9 << "LED+";
        QTest::newRow("double click, press") << 5 << 5 << 5 << "Double Click";
        QTest::newRow("power, press") << 15 << 5 << 3 << "Power";
        QTest::newRow("mute, press") << 6 << 5 << 2 << "📢✕";
    }

    void knobChoices()
    {
        QFETCH(int, index);
        QFETCH(int, roller);
        QFETCH(int, keyType);
        QFETCH(QString, text);
        loadPage();
        QVERIFY(manager->setRollerKeyInfo(index, roller));
        QCOMPARE(manager->rollerText(roller), text);

        settle();
        const QVariantMap answer = ownRead([this] { return device().getRollerKeyInfoList(); });
        const QVariantMap record = answer.value("DataList").toList().value(roller - 1).toMap();
        QCOMPARE(record.value("KeyType").toInt(), keyType);
        manager->setRollerText(roller, QString());
        manager->onKeyRollerInfoList(answer);
        QCOMPARE(manager->rollerText(roller), text);
    }

    // Every choice of both lists, as its position's label shows it in each
    // language: a word, never a symbol the label's faces lack or an alias.
    void knobLabelsReadInWords()
    {
        loadPage();
        QStringList names;
        for (int index = 0; index < manager->rollerList().size(); ++index) {
            if (manager->setRollerKeyInfo(index, KBRemapManager::LeftRoller))
                names << manager->leftRollerText();
        }
        for (int index = 0; index < manager->clickedList().size(); ++index) {
            if (manager->setRollerKeyInfo(index, KBRemapManager::ClickRoller))
                names << manager->clickRollerText();
        }
        QCOMPARE(names.size(), manager->rollerList().size() + manager->clickedList().size());
        const QRegularExpression word(QStringLiteral("^[\\p{L}\\p{N}][\\p{L}\\p{N} /+\\-()]*$"));
        QStringList unread;
        for (const char* code : {"en_US", "zh_CN", "zh_TW", "ja_JP", "ko_KR"}) {
            QTranslator translator;
            QVERIFY(translator.load(TestPaths::bin(QStringLiteral("translations/TavixDriver_%1.qm").arg(code))));
            QCoreApplication::installTranslator(&translator);
            for (const QString& name : names) {
                const QString shown = manager->translate(name).simplified();
                if (!word.match(shown).hasMatch())
                    unread << QStringLiteral("%1 %2: %3").arg(QLatin1String(code), name, shown);
            }
            QCoreApplication::removeTranslator(&translator);
        }
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QStringLiteral(" | "))));
    }

    void knobWriteOnce()
    {
        loadPage();
        QSignalSpy changed(manager.get(), &KBRemapManager::rightRollerTextChanged);
        const int before = writesSinceOpen().size();
        QVERIFY(manager->setRollerKeyInfo(3, KBRemapManager::RightRoller));
        QVERIFY(manager->setRollerKeyInfo(3, KBRemapManager::RightRoller));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(manager->rightRollerText(), QStringLiteral("Scroll Down"));
        settle();
        const QVariantMap right =
            ownRead([this] { return device().getRollerKeyInfoList(); }).value("DataList").toList().value(1).toMap();
        QCOMPARE(right.value("KeyInfo").toMap().value("VerticalRoller").toInt(), 253);
        QVERIFY(writesSinceOpen().size() > before);

        // Outside the lists or the positions: nothing is sent.
        const int written = writesSinceOpen().size();
        QVERIFY(!manager->setRollerKeyInfo(manager->rollerList().size(), KBRemapManager::LeftRoller));
        QVERIFY(!manager->setRollerKeyInfo(-1, KBRemapManager::ClickRoller));
        QVERIFY(!manager->setRollerKeyInfo(0, 6));
        QCOMPARE(writesSinceOpen().size(), written);
        QCOMPARE(toasts(), QStringList());
    }

    // A choice shows at once; refused, the position shows again what the
    // keyboard holds.
    void refusedKnobWrite()
    {
        loadPage();
        const QString held = manager->rightRollerText();
        QVERIFY(held != QStringLiteral("Scroll Down"));
        keyboard.firmware().refuseWrites(1);
        QVERIFY(manager->setRollerKeyInfo(3, KBRemapManager::RightRoller));
        QCOMPARE(manager->rightRollerText(), QStringLiteral("Scroll Down"));
        QTRY_COMPARE(toasts(), QStringList {"error: Failed to set Roller key"});
        QCOMPARE(manager->rightRollerText(), held);
    }

    void knobAnswers()
    {
        loadPage();
        manager->setLeftRollerText("Volume+");
        QSignalSpy left(manager.get(), &KBRemapManager::leftRollerTextChanged);
        manager->onKeyRollerInfoList({{"code", "0"}, {"msg", "failed"}});
        QCOMPARE(toasts(), QStringList {"error: Failed to get Rollerkey information"});
        // Only the press was read; a knob record the press cannot hold
        // changes nothing.
        const QVariantMap press {{"KeyName", "ClickRoller"},
                                 {"KeyType", 4},
                                 {"KeyInfo", QVariantMap {{"MouseKeyList", QVariantList {0xF2}}}},
                                 {"keyRollerType", true}};
        const QVariantMap lighting {{"KeyName", "ClickRoller"},
                                    {"KeyType", 9},
                                    {"KeyInfo", QVariantMap {{"KeyCode", 5}}},
                                    {"keyRollerType", true}};
        manager->onKeyRollerInfoList(answer({press, lighting}));
        QCOMPARE(manager->clickRollerText(), QStringLiteral("Mouse middle"));
        QCOMPARE(manager->leftRollerText(), QStringLiteral("Volume+"));
        QCOMPARE(left.count(), 0);

        // A function no list offers, as another tool leaves it: the entry's
        // name, not the table's alias ("LED_Mode-").
        const QVariantMap forward {{"KeyName", "ForwardRoller"},
                                   {"KeyType", 9},
                                   {"KeyInfo", QVariantMap {{"KeyCode", 3}}},
                                   {"keyRollerType", true}};
        manager->onKeyRollerInfoList(answer({forward}));
        QCOMPARE(manager->forwordRollerText(), QStringLiteral("LED\nMode-"));
    }

    // Keys show the name of their macro; a renamed or changed macro reaches
    // only its own keys.
    void macroKeys()
    {
        loadPage();
        QQuickItem* a = key("A");
        QQuickItem* b = key("B");
        QQuickItem* c = key("C");
        for (QQuickItem* item : {a, b, c})
            item->setProperty("state", "macro");
        a->setProperty("macroID", 2);
        b->setProperty("macroID", 2);
        c->setProperty("macroID", 5);
        log.clear();
        manager->onMacroInfoList(
            answer({QVariantMap {{"ID", 0}, {"Name", "Zero"}}, QVariantMap {{"ID", 2}, {"Name", "Old"}},
                    QVariantMap {{"ID", 2}, {"Name", "Fire"}}}));
        QCOMPARE(a->property("tglText").toString(), QStringLiteral("Fire"));
        QCOMPARE(c->property("tglText").toString(), QString());
        QCOMPARE(manager->macroManager()->macroInfoModel()->rowCount(), 3);
        QCOMPARE(log.count("request 15"), 1);

        manager->onMacroNameChanged(2, "Burst");
        QCOMPARE(b->property("tglText").toString(), QStringLiteral("Burst"));
        QCOMPARE(c->property("tglText").toString(), QString());

        QQuickItem* f1 = key("F1");
        select(f1);
        manager->onMacroChanged(2, 2);
        for (QQuickItem* bound : {a, b}) {
            const QVariantMap record = stored(bound);
            QCOMPARE(record.value("KeyType").toInt(), 8);
            QCOMPARE(record.value("KeyInfo").toMap().value("MacroID").toInt(), 2);
        }
        QCOMPARE(stored(c).value("KeyType").toInt(), 1);
        QCOMPARE(manager->currentKeyItem(), f1);
    }

    // A macro picked for the selected key is read where the keyboard's
    // requests run; the key is written and drawn once it came.
    void macroControlAssignsTheSelectedKey()
    {
        QVERIFY(ownRead([this] {
            return device().setMacro(MacroMaps::macro(3, {MacroMaps::key(0x04, 1), MacroMaps::key(0x04, 0)}, 2, 1));
        }));
        loadPage();
        manager->onMacroInfoList(answer({QVariantMap {{"ID", 3}, {"Name", "Burst"}}}));
        QQuickItem* a = key("A");
        select(a);
        const auto macro = control({{"type", 8}, {"macroIndex", 0}});
        manager->onMacroControlClicked(macro.get());
        QTRY_COMPARE(a->state(), QStringLiteral("macro"));
        QCOMPARE(a->property("tglText").toString(), QStringLiteral("Burst"));
        const QVariantMap record = stored(a);
        QCOMPARE(record.value("KeyType").toInt(), 8);
        QCOMPARE(record.value("KeyInfo").toMap().value("MacroID").toInt(), 3);
        QVERIFY(toasts().isEmpty());
    }

    void macroControlWithoutAKey()
    {
        loadPage();
        const auto macro = control({{"type", 8}, {"macroIndex", 0}});
        manager->onMacroControlClicked(macro.get());
        QCOMPARE(toasts(),
                 QStringList {"normal: Please select any key on the keyboard, then choose the macro "
                              "function you want to map"});
        QCOMPARE(writesSinceOpen(), QStringList());
        manager->dragMacroControl(macro.get());
        QCOMPARE(manager->chosenFunction(), (QVariantMap {{"type", 8}, {"currentIndex", 0}}));
    }

    // The panels of kb_common.json: Basic in 32 px units, Extended in 40 px
    // without the functions not offered; a rescale only moves them.
    void characterPanels_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("style");
        QTest::newRow("Basic") << 0 << "basic" << 32 << "basic";
        QTest::newRow("Extended") << 1 << "extended" << 40 << "multimedia";
    }

    void characterPanels()
    {
        QFETCH(int, panel);
        QFETCH(QString, name);
        QFETCH(int, unit);
        QFETCH(QString, style);
        QQuickItem host;
        manager->setCharacterControlsParentItem(&host);
        QSignalSpy switched(manager.get(), &KBRemapManager::charactersPanelIndexChanged);
        manager->setCharactersPanelIndex(panel);
        manager->setCharactersPanelIndex(panel);
        QCOMPARE(switched.count(), 1);
        const QList<KeyButtonConfigInfo> buttons =
            KeyBoardDataHandler::loadDefultKeyBoardConfig(name, "kb_common.json").keys;
        const QList<QQuickItem*> items = manager->characterControls();
        QCOMPARE(items.size(), buttons.size());
        const double scale = ViewHandler::scaleOf(view);
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->property("index").toInt(), i);
            QCOMPARE(items.at(i)->property("style").toString(), style);
            QCOMPARE(items.at(i)->parentItem(), &host);
            QVERIFY(!mac_disable.contains(items.at(i)->property("keywords").toString()));
            QCOMPARE(items.at(i)->x(), scale * unit * buttons.at(i).x);
            QCOMPARE(items.at(i)->width(), scale * unit * buttons.at(i).w);
        }
        QCOMPARE(items.first()->property("keywords").toString(), buttons.first().keywords);

        manager->onScaleFactorChanged(2.0f);
        QCOMPARE(items.last()->y(), 2.0 * unit * buttons.last().y);
        QCOMPARE(items.last()->height(), 2.0 * unit * buttons.last().h);
        QCOMPARE(manager->characterControls(), items);

        // A control gone meanwhile is skipped.
        delete items.first();
        QCOMPARE(manager->characterControls().first(), nullptr);
        manager->onScaleFactorChanged(1.0f);
        manager->setCharactersPanelIndex(5);
        QVERIFY(manager->characterControls().isEmpty());
        QVERIFY(host.childItems().isEmpty());
    }

    // A panel made before its host moves in; the host going (the page
    // left) takes the controls, and the next page's host gets a panel of
    // its own.
    void characterControlsGoWithTheirHost()
    {
        manager->setCharactersPanelIndex(0);
        QList<QPointer<QQuickItem>> made;
        for (QQuickItem* item : manager->characterControls())
            made << item;
        QVERIFY(!made.isEmpty());
        auto host = std::make_unique<QQuickItem>();
        manager->setCharacterControlsParentItem(host.get());
        QCOMPARE(host->childItems().size(), made.size());
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(std::none_of(made.cbegin(), made.cend(), [](const QPointer<QQuickItem>& item) { return item; }));
        QCOMPARE(manager->charactersPanelIndex(), -1);

        QQuickItem next;
        manager->setCharacterControlsParentItem(&next);
        manager->setCharactersPanelIndex(0);
        // Made in steps between passes of the event loop.
        QVERIFY(manager->charactersMaking());
        QTRY_COMPARE(next.childItems().size(), made.size());
        QVERIFY(!manager->charactersMaking());
    }

    // MT: Apply is offered once both slots hold a character; it writes the
    // interval and both codes. Emptied, the editor writes nothing.
    void modTapEditor()
    {
        loadPage();
        QQuickItem* a = key("A");
        select(a);
        manager->resetMTModule();
        QCOMPARE(manager->moduleName(), QStringLiteral("MT"));
        QVERIFY(manager->clickBtnSelected());
        QVERIFY(!manager->property("enabled").toBool());
        QSignalSpy shown(manager.get(), &KBRemapManager::characterControlClicked);

        // Nothing carried: a click only selects.
        manager->onMtControlClicked();
        QCOMPARE(shown.count(), 0);
        carry("B", 5);
        manager->onMtControlClicked();
        QVERIFY(!manager->displayed());
        QVERIFY(!manager->property("enabled").toBool());
        manager->setClickBtnSelected(false);
        manager->setLongPressBtnSelected(true);
        carry("C", 6);
        manager->onMtControlClicked();
        QVERIFY(manager->property("enabled").toBool());
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.last().first().toString(), QStringLiteral("C"));

        manager->setMtInterval(250);
        manager->setProperty("type", 10);
        QVERIFY(manager->setKeyInfo());
        const QVariantMap row = stored(a);
        QCOMPARE(row.value("KeyType").toInt(), 10);
        const QVariantMap info = row.value("KeyInfo").toMap();
        QCOMPARE(info.value("TimeInterval").toInt(), 250);
        QCOMPARE(info.value("SingleClick").toMap().value("KeyCode").toInt(), 5);
        QCOMPARE(info.value("LongPress").toMap().value("KeyCode").toInt(), 6);
        QCOMPARE(a->property("clickText").toString(), QStringLiteral("B"));
        QCOMPARE(a->property("longPressText").toString(), QStringLiteral("C"));

        // Emptied: Apply goes off, and a write anyway sends nothing.
        manager->resetMTModule();
        QCOMPARE(manager->mtInterval(), 1000);
        QVERIFY(!manager->property("enabled").toBool());
        const QStringList writes = writesSinceOpen();
        QVERIFY(!manager->setKeyInfo());
        QCOMPARE(writesSinceOpen(), writes);
        QCOMPARE(toasts().last(), QStringLiteral("normal: Please choose a function for every slot first"));
    }

    // TGL: one character enables Apply; emptied, nothing is written.
    void toggleEditor()
    {
        loadPage();
        QQuickItem* a = key("A");
        select(a);
        manager->resetTGLModule();
        QVERIFY(!manager->property("enabled").toBool());
        carry("B", 5);
        manager->onTglControlClicked();
        QVERIFY(manager->property("enabled").toBool());
        manager->setTglInterval(10);
        manager->setProperty("type", 11);
        QVERIFY(manager->setKeyInfo());
        const QVariantMap info = stored(a).value("KeyInfo").toMap();
        QCOMPARE(info.value("TimeInterval").toInt(), 10);
        QCOMPARE(info.value("SingleClick").toMap().value("KeyCode").toInt(), 5);

        manager->resetTGLModule();
        QVERIFY(!manager->property("enabled").toBool());
        const QStringList writes = writesSinceOpen();
        QVERIFY(!manager->setKeyInfo());
        QCOMPARE(writesSinceOpen(), writes);
    }

    // A key read as MT or TGL opens its editor with the record read; the
    // other editors are emptied.
    void advancedKeysOpenTheirEditors()
    {
        const auto action = [](int code) { return QVariantMap {{"SKeyType", 0}, {"KeyCode", code}}; };
        storeRecord("A", 10, {{"TimeInterval", 250}, {"SingleClick", action(5)}, {"LongPress", action(6)}});
        storeRecord("B", 11, {{"TimeInterval", 40}, {"SingleClick", action(7)}, {"LongPress", action(7)}});
        loadPage();
        QSignalSpy shown(manager.get(), &KBRemapManager::characterControlClicked);
        manager->onDeviceKeyClicked(key("A"));
        QCOMPARE(manager->moduleName(), QStringLiteral("MT"));
        QCOMPARE(manager->mtInterval(), 250);
        QVERIFY(manager->longPressBtnSelected());
        QVERIFY(!manager->clickBtnSelected());
        QVERIFY(manager->property("enabled").toBool());
        QCOMPARE(shown.takeLast().first().toString(), QStringLiteral("C"));
        QCOMPARE(shown.takeLast().first().toString(), QStringLiteral("B"));
        QCOMPARE(manager->keyTypeInfo(10).value("click").toMap().value("code").toInt(), 5);

        manager->onDeviceKeyClicked(key("B"));
        QCOMPARE(manager->moduleName(), QStringLiteral("TGL"));
        QCOMPARE(manager->tglInterval(), 40);
        QCOMPARE(shown.last().first().toString(), QStringLiteral("D"));
        QVERIFY(manager->keyTypeInfo(10).value("click").isNull());

        // The tab switch keeps the editor of the selected key.
        manager->resetSubmodules();
        QCOMPARE(manager->keyTypeInfo(11).value("click").toMap().value("code").toInt(), 7);
    }

    // Switching a binding on writes both keys and ends the other binding of
    // the same keys; switching it off gives the keys their own functions.
    void rapidTriggerOverSocd()
    {
        loadPage();
        manager->setSocdBtn1On(true);
        QVERIFY(manager->socdBtn1On());
        QCOMPARE(pairRecord("W", "CorrelationKeyID"), (QVariantList {14, key("S")->property("layoutKey")}));
        QCOMPARE(key("S")->state(), QStringLiteral("SOCD"));

        QSignalSpy socd(manager.get(), &KBRemapManager::socdBtn1OnChanged);
        manager->setRsBtn1On(true);
        QVERIFY(manager->rsBtn1On());
        QCOMPARE(pairRecord("W", "TriggerValue"), (QVariantList {13, 49}));
        QVERIFY(!manager->socdBtn1On());
        QCOMPARE(socd.count(), 1);
        QCOMPARE(pairRecord("S", "CorrelationKeyID"), (QVariantList {13, key("W")->property("layoutKey")}));
        QCOMPARE(key("W")->property("tglTextRsocd").toString(), QStringLiteral("36(≈0.49mm)"));

        // A setting changed goes to the pair that is on.
        manager->setRsActuationHeight(120);
        QCOMPARE(pairRecord("S", "TriggerValue"), (QVariantList {13, 120}));
        const QStringList writes = writesSinceOpen();
        manager->setRsActuationHeight(120);
        QCOMPARE(writesSinceOpen(), writes);

        manager->setRsBtn1On(false);
        QVERIFY(!manager->rsBtn1On());
        QCOMPARE(stored(key("W")).value("KeyType").toInt(), 1);
        QCOMPARE(stored(key("S")).value("KeyType").toInt(), 1);
        QCOMPARE(key("S")->state(), QStringLiteral("default"));
    }

    // The second key refused: the first gets its own function back, both
    // keys show what the keyboard holds, and the switch snaps back off.
    // Switching off with the second restore refused keeps the pair on.
    void refusedSecondKey()
    {
        loadPage();
        QQuickItem* w = key("W");
        QQuickItem* s = key("S");
        const QVariantMap before = stored(s);
        refuseNextWriteOf(s);
        QSignalSpy switched(manager.get(), &KBRemapManager::rsBtn1OnChanged);
        manager->setRsBtn1On(true);
        QVERIFY(manager->rsBtn1On());
        QCOMPARE(w->state(), QStringLiteral("RS"));
        QTRY_COMPARE(toasts(), QStringList {"error: Failed to set key"});
        QVERIFY(!manager->rsBtn1On());
        QCOMPARE(switched.count(), 2);
        QCOMPARE(stored(w).value("KeyType").toInt(), 1);
        QCOMPARE(w->state(), QStringLiteral("default"));
        QCOMPARE(s->state(), QStringLiteral("default"));
        QCOMPARE(stored(s), before);

        manager->setRsBtn1On(true);
        QCOMPARE(stored(s).value("KeyType").toInt(), 13);
        refuseNextWriteOf(s);
        manager->setRsBtn1On(false);
        QVERIFY(!manager->rsBtn1On());
        QTRY_COMPARE(toasts().size(), 2);
        QVERIFY(manager->rsBtn1On());
        QCOMPARE(switched.count(), 5);
        QCOMPARE(stored(s).value("KeyType").toInt(), 13);
        QCOMPARE(s->state(), QStringLiteral("RS"));
    }

    // A letter missing from the keyboard: neither key is written.
    void pairWithoutAKey()
    {
        loadPage();
        key("S")->setProperty("alias", "X");
        const QStringList writes = writesSinceOpen();
        QVERIFY(!manager->setRS(true));
        QCOMPARE(writesSinceOpen(), writes);
        QCOMPARE(toasts(), QStringList {"error: Failed to set key"});
    }

    // The selected key of a pair ends deselected; another stays the target.
    void pairWriteAndTheSelection_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("stays");
        QTest::newRow("W") << "W" << false;
        QTest::newRow("E") << "E" << true;
    }

    void pairWriteAndTheSelection()
    {
        QFETCH(QString, selected);
        QFETCH(bool, stays);
        loadPage();
        QQuickItem* item = key(selected);
        manager->onDeviceKeyClicked(item);
        QVERIFY(manager->setRS(true));
        QCOMPARE(item->property("selected").toBool(), stays);
        QCOMPARE(manager->currentKeyItem(), stays ? item : nullptr);
    }

    // SOCD priority by key; a setting re-sends only the pairs that are on.
    void socdSettings()
    {
        loadPage();
        manager->setPriorityTrigger1(1);
        manager->setSocdBtn1On(true);
        QCOMPARE(pairRecord("W", "PriorityTrigger"), (QVariantList {14, 0}));
        QCOMPARE(pairRecord("S", "PriorityTrigger"), (QVariantList {14, 1}));
        manager->setPriorityTrigger1(0);
        QCOMPARE(pairRecord("W", "PriorityTrigger"), (QVariantList {14, 1}));
        QCOMPARE(pairRecord("S", "PriorityTrigger"), (QVariantList {14, 0}));

        manager->setSocdBtn1On(false);
        const QVariantMap w = stored(key("W"));
        int before = keyboard.requestCount();
        manager->setSocdBtn2On(true);
        settle();
        const int pairWrites = keyboard.requestsFrom(before).filter("write").size();
        before = keyboard.requestCount();
        manager->setSocdMode(3);
        QCOMPARE(pairRecord("A", "ModeType"), (QVariantList {14, 3}));
        QCOMPARE(pairRecord("D", "ModeType"), (QVariantList {14, 3}));
        QCOMPARE(stored(key("W")), w);
        QCOMPARE(keyboard.requestsFrom(before).filter("write").size(), pairWrites);
    }

    // The level of a height follows the travel; no travel is no travel.
    void heightToLevel_data()
    {
        QTest::addColumn<int>("travel");
        QTest::addColumn<int>("level");
        QTest::newRow("350") << 350 << 36;
        QTest::newRow("400") << 400 << 31;
        QTest::newRow("0 keeps 350") << 0 << 36;
        QTest::newRow("-5 keeps 350") << -5 << 36;
    }

    void heightToLevel()
    {
        QFETCH(int, travel);
        manager->setPhysicalTravel(travel);
        QTEST(manager->transformHeightToLevel(49), "level");
        QVERIFY(manager->physicalTravel() > 0);
    }

    // DKS: the record read fills the slots of its codes and tells the
    // panel what each round button shows; Apply writes the same slots.
    void dynamicKeystrokeRead()
    {
        QQuickItem host;
        manager->setCharacterControlsParentItem(&host);
        const auto slot = dksSlot;
        storeRecord("Q", 12,
                    {{"PressOne", 20},
                     {"PressTwo", 330},
                     {"ReleaseOne", 330},
                     {"ReleaseTwo", 20},
                     {"KeyList",
                      QVariantList {slot(0, 4, {"PositionOnePress", "PositionTwoRelease"}), slot(1, 0, {}),
                                    slot(2, 5, {"PositionTwoPress", "PositionTwoRelease"}), slot(3, 0, {})}}});
        loadPage();
        QSignalSpy sliders(manager.get(), &KBRemapManager::resetSlider);
        QQuickItem* q = key("Q");
        manager->onDeviceKeyClicked(q);
        QCOMPARE(manager->moduleName(), QStringLiteral("DKS"));
        const QVariantMap map = manager->keyTypeInfo(12);
        QCOMPARE(map.keys(), (QStringList {"1", "3"}));
        QCOMPARE(map.value("1").toMap().value("name").toString(), QStringLiteral("A"));
        QCOMPARE(manager->count(), 2);
        QCOMPARE(sliders.count(), 2);
        QCOMPARE(sliders.at(0), (QVariantList {1, 2, "A", "", "", ""}));
        QCOMPARE(sliders.at(1), (QVariantList {2, 2, "B", "", "", ""}));
        QVERIFY(manager->roundBtn1Activated() && manager->roundBtn2Activated());
        QVERIFY(manager->property("enabled").toBool());
        int selectedItems = 0;
        for (QQuickItem* item : manager->characterControls())
            selectedItems += item->property("selected").toBool() ? 1 : 0;
        QCOMPARE(selectedItems, 2);

        manager->setProperty("type", 12);
        QVERIFY(manager->setKeyInfo());
        settle();
        const QVariantList sent = storedKeyAssignment(q->property("layoutKey").toInt(), MacDefault)
                                      .value("KeyInfo")
                                      .toMap()
                                      .value("KeyList")
                                      .toList();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).toMap().value("KeyID").toInt(), 0);
        QCOMPARE(sent.at(1).toMap().value("KeyID").toInt(), 2);
        QCOMPARE(sent.at(1).toMap().value("PositionTwoPress").toInt(), 1);

        // A character dropped takes the first free slot.
        const auto button = roundButton(3);
        dropOn(button.get(), "C", 6);
        QCOMPARE(manager->keyTypeInfo(12).keys(), (QStringList {"1", "2", "3"}));

        manager->resetDKSModule();
        QCOMPARE(manager->count(), 0);
        QVERIFY(manager->keyTypeInfo(12).isEmpty());
        for (QQuickItem* item : manager->characterControls())
            QVERIFY(!item->property("selected").toBool());
    }

    // A character read without its panel item is not counted, and emptying
    // the editor never takes the count below 0.
    void uncountedCharacters()
    {
        manager->setModuleName("DKS");
        // A panel without characters.
        manager->setCharactersPanelIndex(5);
        manager->initDKSModule({{"KeyList", QVariantList {QVariantMap {{"KeyCode", 4}, {"PositionOnePress", 1}}}}});
        QCOMPARE(manager->keyTypeInfo(12).size(), 1);
        QCOMPARE(manager->count(), 0);
        manager->resetDKSModule();
        QCOMPARE(manager->count(), 0);
    }

    // Four characters at most; a name stands once on a button.
    void fourCharacters()
    {
        manager->setModuleName("DKS");
        const auto one = roundButton(1);
        const auto two = roundButton(2);
        const QStringList names {"A", "B", "C", "D"};
        for (int i = 0; i < names.size(); ++i)
            dropOn(one.get(), names.at(i), 4 + i);
        QCOMPARE(manager->count(), 4);
        QCOMPARE(textsOf(one.get()), names);
        dropOn(two.get(), "E", 8);
        QCOMPARE(manager->keyTypeInfo(12).size(), 4);
        QVERIFY(!manager->roundBtn2Activated());
        QVERIFY(!manager->displayed());
        dropOn(two.get(), "A", 4);
        QCOMPARE(textsOf(two.get()), (QStringList {"A", "", "", ""}));
        dropOn(two.get(), "A", 4);
        QCOMPARE(textsOf(two.get()), (QStringList {"A", "", "", ""}));
        QCOMPARE(manager->count(), 4);
        // A character without a name goes nowhere.
        dropOn(two.get(), "", 9);
        QCOMPARE(textsOf(two.get()), (QStringList {"A", "", "", ""}));
    }

    // The press and release flags of one character through drops, slider
    // moves and removals.
    void releaseRules()
    {
        manager->setModuleName("DKS");
        const auto one = roundButton(1);
        const auto two = roundButton(2);
        dropOn(two.get(), "A", 4);
        QCOMPARE(flagsOf("1"), (QList<int> {0, 0, 1, 1, 0, 0, 0, 0}));
        QVERIFY(manager->roundBtn2Activated());
        QVERIFY(manager->property("enabled").toBool());
        manager->dragSlider(two.get(), 3);
        QCOMPARE(flagsOf("1"), (QList<int> {0, 0, 1, 0, 0, 1, 0, 0}));
        QCOMPARE(manager->releasePosition2(), 3);
        manager->setReleasePosition1(2);
        dropOn(one.get(), "A", 4);
        QCOMPARE(flagsOf("1"), (QList<int> {1, 0, 1, 0, 0, 1, 0, 0}));
        manager->removeCharacter(two.get(), 0);
        QCOMPARE(flagsOf("1"), (QList<int> {1, 0, 0, 1, 0, 0, 0, 0}));
        QVERIFY(!manager->roundBtn2Activated());
        QCOMPARE(manager->releasePosition2(), 2);
        QCOMPARE(manager->count(), 1);

        // A tap on button 1 moved to 3.
        manager->resetDKSModule();
        dropOn(one.get(), "B", 5);
        QCOMPARE(flagsOf("1"), (QList<int> {1, 1, 0, 0, 0, 0, 0, 0}));
        manager->dragSlider(one.get(), 3);
        QCOMPARE(flagsOf("1"), (QList<int> {1, 0, 0, 0, 0, 1, 0, 0}));
        QCOMPARE(manager->releasePosition1(), 3);
        // Never before its own position.
        manager->dragSlider(two.get(), 1);
        QCOMPARE(manager->releasePosition2(), 2);
    }

    // Removing a text closes the gap; the last one deactivates the button.
    void removingTexts()
    {
        manager->setModuleName("DKS");
        const auto three = roundButton(3);
        const auto four = roundButton(4);
        for (const char* name : {"A", "B", "C"})
            dropOn(three.get(), name, 4);
        dropOn(four.get(), "A", 4);
        manager->dragSlider(three.get(), 4);
        manager->removeCharacter(three.get(), 1);
        QCOMPARE(textsOf(three.get()), (QStringList {"A", "C", "", ""}));
        QCOMPARE(manager->count(), 2);
        manager->removeCharacter(three.get(), 0);
        QCOMPARE(manager->count(), 2);
        manager->removeCharacter(three.get(), 0);
        QCOMPARE(textsOf(three.get()), (QStringList {"", "", "", ""}));
        QVERIFY(!manager->roundBtn3Activated());
        QCOMPARE(manager->releasePosition3(), 3);
        QCOMPARE(manager->keyTypeInfo(12).keys(), QStringList {"1"});
        manager->removeCharacter(four.get(), 0);
        QCOMPARE(manager->count(), 0);
        QVERIFY(!manager->property("enabled").toBool());
    }
};

TAVIX_TEST_MAIN(TestKBRemapManager)
#include "tst_kbremapmanager.moc"
