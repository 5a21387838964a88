#include "DksSlot.h"
#include "KeyItems.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "RequestsAnswered.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimUsbRegistry.h"
#include "StoredKeyAssignment.h"
#include "TestMain.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "settings/ConfigureManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

#include <memory>

namespace {

constexpr int ScanTimeoutMs = 5000;
constexpr int RemapModule = 2;
constexpr int MacDefault = 2;
constexpr quint32 SystemModeAddress = 0x38;
const QString Model = ModelData::systemModeModels().first();

int layoutKeyOf(const QString& keywords)
{
    for (const KeyButtonConfigInfo& key : KeyBoardDataHandler::loadKeyBoardConfig(Model).keys) {
        if (key.keywords == keywords)
            return key.key;
    }
    return -1;
}

quint32 macRecordOf(int layoutKey)
{
    return SimFirmware::keyboardKeyTable(0, MacDefault) + 16 * quint32(layoutKey);
}

} // namespace

// The keyboard remap page in the running program, opened on a simulated
// system-mode keyboard in its Mac mode: what a user sees, in both themes,
// and what reaches the keyboard. With TAVIX_PAGE_SCREENSHOTS naming a
// folder, the page is also written there.
class TestKBRemapPage : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};
    int plugged = 0;

    QQuickItem* shown(const QString& objectName) const { return harness.shown(objectName); }
    void click(QQuickItem* target) { harness.click(target); }
    void shoot(const QString& name) { QVERIFY(harness.shoot(name)); }

    // The window shown at scale 1, in theme where one is given.
    ViewHandler* showWindow(const QString& theme = QString())
    {
        ViewHandler* view = harness.start();
        if (!view || !harness.loadFrame())
            return nullptr;
        if (!theme.isEmpty())
            view->themeManager()->setCurrentTheme(theme);
        view->setScale(1.0f);
        view->show();
        return QTest::qWaitForWindowExposed(view) ? view : nullptr;
    }

    // A keyboard of the page's model at hand, plugged in with blank profiles
    // in its Mac mode; unplugged as it goes.
    struct Unplug
    {
        void operator()(SimModel* keyboard) const
        {
            keyboard->device->unplug();
            delete keyboard;
        }
    };
    using PluggedKeyboard = std::unique_ptr<SimModel, Unplug>;
    PluggedKeyboard plugInMacKeyboard()
    {
        PluggedKeyboard keyboard(new SimModel(hid, Model, QStringLiteral("wired"),
                                              QStringLiteral("/dev/hidraw-sim%1").arg(++plugged), SimModel::AtHand));
        keyboard->firmware.seedKeyboardProfiles(0, {});
        keyboard->firmware.writeMemory(SystemModeAddress, QByteArray::fromHex("01000000"));
        keyboard->plugIn();
        return keyboard;
    }

    // The control of a character panel made for keywords.
    static QQuickItem* characterFor(QQuickItem* content, const QString& keywords)
    {
        for (QQuickItem* child : content->childItems()) {
            if (child->property("keywords").toString() == keywords)
                return child;
        }
        return nullptr;
    }

    // The tool tips the controls of a character panel made.
    static QList<QObject*> toolTips(const QQuickItem* content)
    {
        QList<QObject*> tips;
        for (const QQuickItem* control : content->childItems()) {
            for (QObject* object : control->findChildren<QObject*>()) {
                if (object->inherits("QQuickToolTip"))
                    tips.append(object);
            }
        }
        return tips;
    }

    // A key's record as the keyboard holds it once the page's writes were
    // answered, read with the whole layer so that the device's copy of the
    // layer stays whole for the page's writes.
    static QVariantMap storedRecord(BaseDevice& device, const KBServiceManager& service, const QString& keywords,
                                    int layer)
    {
        if (!requestsAnswered(device))
            return {};
        QVariantList keys;
        int row = -1;
        for (const QPointer<QQuickItem>& item : service.deviceKeyItemList()) {
            if (item && item->property("keywords").toString() == keywords)
                row = keys.size();
            keys.append(item ? item->property("layoutKey").toInt() : 0);
        }
        const GuiExchangeCheck::TestOwnExchanges test;
        return device.getKeyInfoList(keys, layer).value("DataList").toList().value(row).toMap();
    }

private slots:
    void pageShowsAndWritesTheKeys_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << ThemeManager::LightTheme;
        QTest::newRow("dark") << ThemeManager::DarkTheme;
    }

    void pageShowsAndWritesTheKeys()
    {
        QFETCH(QString, theme);
        LogCapture log;
        ViewHandler* view = showWindow(theme);
        QVERIFY(view);
        const PluggedKeyboard keyboard = plugInMacKeyboard();

        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        BaseDevice& device = *record->getDevice();
        {
            const GuiExchangeCheck::TestOwnExchanges test;
            QVERIFY(device.setConfigName(0, QStringLiteral("Office")));
            QVERIFY(device.setConfigName(2, QStringLiteral("Travel")));
            // The knob turned left raises the volume.
            QVERIFY(device.setRollerKey(
                {{"KeyType", 2}, {"KeyCode", 0xE9}, {"RollerType", 1}, {"KeyInfo", QVariantMap {{"KeyCode", 0xE9}}}}));
        }
        // "A" holds "B".
        const int keyA = layoutKeyOf(QStringLiteral("A"));
        QVERIFY(keyA >= 0);
        keyboard->firmware.writeMemory(macRecordOf(keyA), QByteArray::fromHex("01010005"));
        QTRY_VERIFY(shown(QStringLiteral("enterDevice")));
        click(shown(QStringLiteral("enterDevice")));

        QVERIFY(harness.enterModule(RemapModule));
        DeviceManager* page = list->deviceManager();
        QCOMPARE(page->pageIndex(), RemapModule);
        QTRY_VERIFY(shown(QStringLiteral("kbRemapPage")));
        QVERIFY(!shown(QStringLiteral("emptyTitle")));

        // Mac mode: the Mac layers only, the Mac default layer chosen.
        QTRY_VERIFY(shown(QStringLiteral("layerButton2")));
        QVERIFY(shown(QStringLiteral("layerButton3")));
        QVERIFY(!shown(QStringLiteral("layerButton0")));
        QVERIFY(!shown(QStringLiteral("layerButton1")));
        QVERIFY(shown(QStringLiteral("layerButton2"))->property("checked").toBool());

        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        QVERIFY(service);
        QVERIFY(keysMade(*service));
        QQuickItem* a = keyItemNamed(*service, QStringLiteral("A"));
        QVERIFY(a && a->isVisible());
        QTRY_COMPARE(a->property("centerText").toString(), QStringLiteral("B"));
        QCOMPARE(a->property("tglText").toString(), QStringLiteral("A"));
        QCOMPARE(a->state(), QStringLiteral("remap"));
        QVERIFY(shown(QStringLiteral("commonSettingPanel")));
        QCOMPARE(shown(QStringLiteral("commonPicture"))->property("status").toInt(), 1);
        shoot(QStringLiteral("kb-remap-") + theme);

        // The third profile's button, on the selected key.
        click(a);
        QVERIFY(a->property("selected").toBool());
        click(shown(QStringLiteral("remapTab1")));
        QTRY_VERIFY(shown(QStringLiteral("profileSettingPanel")));
        QQuickItem* third = shown(QStringLiteral("profileControl4"));
        QVERIFY(third);
        QTRY_COMPARE(third->property("name").toString(), QStringLiteral("Travel"));
        QVERIFY(!shown(QStringLiteral("profileControl3"))->property("offered").toBool());
        shoot(QStringLiteral("kb-remap-profile-") + theme);
        click(third);
        QCOMPARE(a->property("url").toString(), QStringLiteral("profile3"));
        QCOMPARE(a->state(), QStringLiteral("multimedia"));
        QVERIFY(requestsAnswered(device));
        QCOMPARE(keyboard->firmware.memory(macRecordOf(keyA), 3), QByteArray::fromHex("092402"));
        const QVariantMap stored = storedKeyAssignment(keyA, MacDefault);
        QCOMPARE(stored.value("KeyInfo").toMap(), (QVariantMap {{"KeyCode", 0x24}, {"Index", 2}}));

        // The Basic characters, one written to the selected key.
        click(shown(QStringLiteral("remapTab0")));
        QQuickItem* content = shown(QStringLiteral("characterContent"));
        QVERIFY(content);
        // Made in steps once the page opened.
        QTRY_COMPARE(content->childItems().size(),
                     KeyBoardDataHandler::loadDefultKeyBoardConfig("basic", "kb_common.json").keys.size());
        const int keyS = layoutKeyOf(QStringLiteral("S"));
        click(keyItemNamed(*service, QStringLiteral("S")));
        click(characterFor(content, QStringLiteral("B")));
        QVERIFY(requestsAnswered(device));
        QCOMPARE(keyboard->firmware.memory(macRecordOf(keyS), 4), QByteArray::fromHex("01010005"));
        const QVariantMap written = storedKeyAssignment(keyS, MacDefault);
        QCOMPARE(written.value("KeyInfo").toMap(),
                 (QVariantMap {{"SKeyType", 0}, {"KeyCodeList", QVariantList {5}}, {"ModifyKeyList", QVariantList()}}));
        QCOMPARE(written.value("LayoutID").toInt(), MacDefault);
        shoot(QStringLiteral("kb-remap-characters-") + theme);

        // The Fn key and three more show Fn: a fifth is refused.
        QSignalSpy toasts(view->promptManager(), &PromptManager::displayPromptPopup);
        for (const char* keywords : {"F1", "F2", "F3"})
            keyItemNamed(*service, keywords)->setProperty("centerText", "Fn");
        const int keyD = layoutKeyOf(QStringLiteral("D"));
        const QByteArray before = keyboard->firmware.memory(macRecordOf(keyD), 4);
        click(keyItemNamed(*service, QStringLiteral("D")));
        click(characterFor(content, QStringLiteral("Fn")));
        QCOMPARE(toasts.last().value(1).toString(), QStringLiteral("No more than 4 keys can be set as Fn keys."));
        QCOMPARE(keyboard->firmware.memory(macRecordOf(keyD), 4), before);

        // The Extended characters carry no tool tip until the pointer rests
        // on one.
        click(shown(QStringLiteral("characterTab1")));
        QTRY_COMPARE(content->childItems().size(),
                     KeyBoardDataHandler::loadDefultKeyBoardConfig("extended", "kb_common.json").keys.size());
        QVERIFY(toolTips(content).isEmpty());
        QQuickItem* tipped = nullptr;
        for (QQuickItem* child : content->childItems()) {
            if (!tipped && !child->property("tip").toString().isEmpty())
                tipped = child;
        }
        QVERIFY(tipped);
        const QPointF over = tipped->mapToScene(QPointF(tipped->width() / 2, 2));
        QTest::mouseMove(harness.view(), over.toPoint());
        // The pointer's place is kept for a character being carried.
        auto* remap = page->pageManager<KBRemapManager>(DeviceManager::KBRemap);
        const QPoint global = harness.view()->mapToGlobal(over.toPoint());
        QTRY_COMPARE(remap->property("x").toInt(), global.x());
        QCOMPARE(remap->property("y").toInt(), global.y());
        QTRY_COMPARE(toolTips(content).size(), 1);
        QTRY_VERIFY(toolTips(content).first()->property("visible").toBool());
        QCOMPARE(toolTips(content).first()->property("text"), tipped->property("tip"));
        QTest::mouseMove(harness.view(), content->mapToScene(QPointF(-20, -20)).toPoint());
        QTRY_VERIFY(toolTips(content).isEmpty());
        click(shown(QStringLiteral("characterTab0")));

        // The knob: what it does, and scrolling down chosen for turning right.
        // The knob's assignments are read after the page is made.
        const auto volumeUp = [&] { return shown(QStringLiteral("knobText1"))->property("text").toString(); };
        QTRY_VERIFY2(volumeUp().startsWith(QStringLiteral("Rotate Left/")) && volumeUp().size() > 12,
                     qPrintable(volumeUp()));
        click(shown(QStringLiteral("knobButton2")));
        QTRY_VERIFY(shown(QStringLiteral("knobChoice3")));
        shoot(QStringLiteral("kb-remap-knob-") + theme);
        click(shown(QStringLiteral("knobChoice3")));
        QTRY_COMPARE(shown(QStringLiteral("knobText2"))->property("text").toString(),
                     QStringLiteral("Rotate Right/Scroll Down"));
        QVERIFY(!shown(QStringLiteral("knobChoices")));
        QVERIFY(requestsAnswered(device));
        const QVariantMap right = [&device] {
            const GuiExchangeCheck::TestOwnExchanges test;
            return device.getRollerKeyInfoList().value("DataList").toList().value(1).toMap();
        }();
        QCOMPARE(right.value("KeyInfo").toMap().value("VerticalRoller").toInt(), 253);

        // The Macro tab keeps the characters beside its list.
        click(shown(QStringLiteral("remapTab2")));
        QTRY_VERIFY(shown(QStringLiteral("macroSettingPanel")));
        QVERIFY(shown(QStringLiteral("characterContent")));
        shoot(QStringLiteral("kb-remap-macro-") + theme);
        // The macro editor is made the first time it opens.
        QVERIFY(!harness.item(QStringLiteral("macroEditor")));
        click(shown(QStringLiteral("addMacro")));
        QTRY_VERIFY(shown(QStringLiteral("macroEditor")));
        // On the mask: the page beside it is dimmed, and a click there
        // leaves the editor open.
        QVERIFY(shown(QStringLiteral("macroMask")));
        harness.clickAt(shown(QStringLiteral("macroMask")), QPointF(4, 4));
        QVERIFY(shown(QStringLiteral("macroEditor")));
        shoot(QStringLiteral("kb-remap-macro-editor-") + theme);
        QMetaObject::invokeMethod(shown(QStringLiteral("macroEditor")), "close");
        QTRY_VERIFY(!shown(QStringLiteral("macroEditor")));
        QVERIFY(!shown(QStringLiteral("macroMask")));

        harness.reset();
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // The advanced editors of a layered keyboard: each panel shows the
    // record read from the keyboard and writes the user's edits into it.
    void advancedKeyPanels()
    {
        LogCapture log;
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));

        // The magnetic keyboard of the layered series, offered to every user.
        const QString model = QStringLiteral("Morvi HE75");
        QVERIFY(ModelData::layeredRemapKeyboards().contains(model));
        SimModel keyboard(hid, model, QStringLiteral("wired"), QStringLiteral("/dev/hidraw-sim%1").arg(++plugged));
        const auto unplug = qScopeGuard([&keyboard] { keyboard.device->unplug(); });
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        BaseDevice& device = *record->getDevice();
        const auto keyRecord = [&device, &model](const QString& keywords, int keyType, const QVariantMap& info) {
            const GuiExchangeCheck::TestOwnExchanges test;
            const auto layout = KeyBoardDataHandler::loadKeyBoardConfig(model);
            for (int row = 0; row < layout.keys.size(); ++row) {
                if (layout.keys.at(row).keywords == keywords)
                    return device.setKeyNotCache({{"ID", row},
                                                  {"KeyID", layout.keys.at(row).key},
                                                  {"LayoutID", 0},
                                                  {"KeyType", keyType},
                                                  {"KeyInfo", info}});
            }
            return false;
        };
        const auto action = [](int code) { return QVariantMap {{"SKeyType", 0}, {"KeyCode", code}}; };
        QVERIFY(keyRecord("Q", 10, {{"TimeInterval", 250}, {"SingleClick", action(5)}, {"LongPress", action(6)}}));
        QVERIFY(
            keyRecord("E", 12,
                      {{"PressOne", 20},
                       {"PressTwo", 330},
                       {"ReleaseOne", 330},
                       {"ReleaseTwo", 20},
                       {"KeyList",
                        QVariantList {dksSlot(0, 4, {"PositionOnePress", "PositionTwoRelease"}), dksSlot(1, 0, {}),
                                      dksSlot(2, 5, {"PositionTwoPress", "PositionTwoRelease"}), dksSlot(3, 0, {})}}}));
        QTRY_VERIFY(shown(QStringLiteral("enterDevice")));
        click(shown(QStringLiteral("enterDevice")));
        QVERIFY(harness.enterModule(RemapModule));
        DeviceManager* page = list->deviceManager();
        QTRY_VERIFY(shown(QStringLiteral("kbRemapPage")));
        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        auto* manager = page->pageManager<KBRemapManager>(DeviceManager::KBRemap);
        QVERIFY(service && keysMade(*service));
        QVERIFY(service && manager);
        QCOMPARE(manager->layerID(), 0);
        const auto stored = [&](const QString& keywords) { return storedRecord(device, *service, keywords, 0); };
        QQuickItem* q = keyItemNamed(*service, QStringLiteral("Q"));
        QTRY_COMPARE(q->state(), QStringLiteral("MT"));
        const auto character = [&](const QString& keywords) {
            return characterFor(shown(QStringLiteral("characterContent")), keywords);
        };

        // MT: both slots and the time as read; a new long press applied.
        click(q);
        QTRY_VERIFY(shown(QStringLiteral("mtSettingPanel")));
        QCOMPARE(shown(QStringLiteral("mtClickSlotText"))->property("text").toString(), QStringLiteral("B"));
        QCOMPARE(shown(QStringLiteral("mtLongPressSlotText"))->property("text").toString(), QStringLiteral("C"));
        QCOMPARE(shown(QStringLiteral("mtIntervalSlider"))->property("value").toInt(), 250);
        click(character(QStringLiteral("D")));
        click(shown(QStringLiteral("mtLongPressSlot")));
        QCOMPARE(shown(QStringLiteral("mtLongPressSlotText"))->property("text").toString(), QStringLiteral("D"));
        shoot(QStringLiteral("kb-remap-mt"));
        click(shown(QStringLiteral("mtApply")));
        QVariantMap info = stored(QStringLiteral("Q")).value("KeyInfo").toMap();
        QCOMPARE(info.value("LongPress").toMap().value("KeyCode").toInt(), 7);
        QCOMPARE(info.value("TimeInterval").toInt(), 250);

        // DKS: the round buttons as read; a third character on button 3.
        click(keyItemNamed(*service, QStringLiteral("E")));
        QTRY_VERIFY(shown(QStringLiteral("dksSettingPanel")));
        QCOMPARE(shown(QStringLiteral("dksButton1"))->property("text1").toString(), QStringLiteral("A"));
        QCOMPARE(shown(QStringLiteral("dksButton2"))->property("text1").toString(), QStringLiteral("B"));
        QCOMPARE(manager->releasePosition1(), 2);
        click(character(QStringLiteral("C")));
        click(shown(QStringLiteral("dksButton3")));
        QCOMPARE(shown(QStringLiteral("dksButton3"))->property("text1").toString(), QStringLiteral("C"));
        shoot(QStringLiteral("kb-remap-dks"));
        click(shown(QStringLiteral("dksApply")));
        const QVariantList keyList = stored(QStringLiteral("E")).value("KeyInfo").toMap().value("KeyList").toList();
        QCOMPARE(keyList.value(1).toMap().value("KeyCode").toInt(), 6);
        QCOMPARE(keyList.value(1).toMap().value("PositionThreePress").toInt(), 1);
        QCOMPARE(keyList.value(2).toMap().value("KeyCode").toInt(), 5);

        // TGL on the selected key.
        QQuickItem* r = keyItemNamed(*service, QStringLiteral("R"));
        click(r);
        QVERIFY(r->property("selected").toBool());
        const int tgl = manager->submoduleNameList().indexOf(QStringLiteral("TGL"));
        click(shown(QStringLiteral("remapTab%1").arg(tgl)));
        QTRY_VERIFY(shown(QStringLiteral("tglSettingPanel")));
        QVERIFY(!shown(QStringLiteral("tglApply"))->isEnabled());
        click(character(QStringLiteral("F")));
        click(shown(QStringLiteral("tglSlot")));
        QCOMPARE(shown(QStringLiteral("tglSlotText"))->property("text").toString(), QStringLiteral("F"));
        click(shown(QStringLiteral("tglApply")));
        QCOMPARE(stored(QStringLiteral("R")).value("KeyType").toInt(), 11);
        QCOMPARE(r->state(), QStringLiteral("TGL"));

        // RS on W-S, its actuation moved to the lowest level offered.
        click(shown(QStringLiteral("remapTab%1").arg(manager->submoduleNameList().indexOf(QStringLiteral("RS")))));
        QTRY_VERIFY(shown(QStringLiteral("rsSettingPanel")));
        QVERIFY(shown(QStringLiteral("rsMask")));
        click(shown(QStringLiteral("rsPair1Switch")));
        QVERIFY(manager->rsBtn1On());
        QVERIFY(!shown(QStringLiteral("rsMask")));
        QCOMPARE(stored(QStringLiteral("S")).value("KeyType").toInt(), 13);
        QQuickItem* slider = shown(QStringLiteral("rsActuationSlider"));
        slider->setProperty("value", 10);
        QVERIFY(QMetaObject::invokeMethod(slider, "moved"));
        QCOMPARE(manager->rsLevel(), 22);
        QCOMPARE(manager->rsActuationHeight(), 30);
        QCOMPARE(slider->property("value").toInt(), 22);
        QCOMPARE(stored(QStringLiteral("W")).value("KeyInfo").toMap().value("TriggerValue").toInt(), 30);
        shoot(QStringLiteral("kb-remap-rs"));

        // SOCD on A-D in the conflict mode.
        click(shown(QStringLiteral("remapTab%1").arg(manager->submoduleNameList().indexOf(QStringLiteral("SOCD")))));
        QTRY_VERIFY(shown(QStringLiteral("socdSettingPanel")));
        click(shown(QStringLiteral("socdPair2Switch")));
        QVERIFY(manager->socdBtn2On());
        click(shown(QStringLiteral("socdMode3")));
        const QVariantMap d = stored(QStringLiteral("D"));
        QCOMPARE(d.value("KeyType").toInt(), 14);
        QCOMPARE(d.value("KeyInfo").toMap().value("ModeType").toInt(), 3);
        shoot(QStringLiteral("kb-remap-socd"));

        harness.reset();
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // A key chosen stays chosen over a load for the configuration shown (the
    // configurations page announcing the one the page opened on): the
    // function clicked once the load has ended is written to it. Entering
    // the page again lets it go.
    void aKeyChosenBeforeALoadTakesTheFunction()
    {
        LogCapture log;
        ViewHandler* view = showWindow();
        QVERIFY(view);
        const PluggedKeyboard keyboard = plugInMacKeyboard();
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        QTRY_VERIFY(shown(QStringLiteral("enterDevice")));
        click(shown(QStringLiteral("enterDevice")));
        QVERIFY(harness.enterModule(RemapModule));
        DeviceManager* page = list->deviceManager();
        auto* remap = page->pageManager<KBRemapManager>(DeviceManager::KBRemap);
        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        QVERIFY(remap && service && keysMade(*service));
        QTRY_VERIFY_WITH_TIMEOUT(remap->loaded(), ScanTimeoutMs);
        QTRY_VERIFY(!page->dataHandler()->busy());
        BaseDevice& device = *page->currentDevice();
        QVERIFY(requestsAnswered(device));
        QQuickItem* content = shown(QStringLiteral("characterContent"));
        QVERIFY(content);
        QTRY_VERIFY(characterFor(content, QStringLiteral("D")));
        QQuickItem* a = keyItemNamed(*service, QStringLiteral("A"));
        click(a);
        QVERIFY(a->property("selected").toBool());

        emit view->deviceListManager()->configureManager()->currentConfigurationChanged();
        QTRY_VERIFY_WITH_TIMEOUT(remap->loaded(), ScanTimeoutMs);
        QTRY_VERIFY(!page->dataHandler()->busy());
        QVERIFY(requestsAnswered(device));
        QVERIFY(a->property("selected").toBool());
        click(characterFor(content, QStringLiteral("D")));
        QVERIFY(requestsAnswered(device));
        const int keyA = layoutKeyOf(QStringLiteral("A"));
        QCOMPARE(keyboard->firmware.memory(macRecordOf(keyA), 4), QByteArray::fromHex("01010007"));

        QVERIFY(harness.enterModule(0));
        QVERIFY(harness.enterModule(RemapModule));
        QTRY_VERIFY(!a->property("selected").toBool());
        harness.reset();
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestKBRemapPage)
#include "tst_kbremappage.moc"
