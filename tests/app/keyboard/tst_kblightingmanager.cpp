#include "FakeDevice.h"
#include "KeyItems.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "devices/DeviceProfileFile.h"

#include "dataengine/ReadEntry.h"
#include "keyboard/DynamicLightingEffect.h"
#include "keyboard/KBLightingEffectsManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyremap/KBServiceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

namespace {

// Names dynamic modes 100-105 (101 twice, the later one kept), gives 106 an
// empty name, and has configType 3.
const QString Profile = QStringLiteral("Test Lighting Profile");
const QString Keyboard = QStringLiteral("Korrin K104");
const QColor Red(255, 0, 0);

QVariantMap listAnswer(const QVariantList& rows)
{
    return {{"code", "1"}, {"msg", "ok"}, {"DataList", rows}};
}

const QVariantMap Failed {{"code", "0"}, {"msg", "failed"}};

QVariantMap dynamicRow(int id, int colorType = 0, int r = 0, int g = 0, int b = 0)
{
    return {{"ID", id}, {"Brightness", 60}, {"Speed", 70}, {"ColorType", colorType}, {"R", r}, {"G", g}, {"B", b}};
}

QVariantList dynamicRows(int first, int last)
{
    QVariantList rows;
    for (int id = first; id <= last; ++id)
        rows << dynamicRow(id);
    return rows;
}

QVariantMap fixedRow(int id, const QString& name, int type, int colorType = 0, QList<int> single = {0, 0, 0},
                     QList<int> start = {0, 0, 0}, QList<int> end = {0, 0, 0})
{
    return {{"ID", id},
            {"Name", name},
            {"Type", type},
            {"Brightness", 40},
            {"ColorType", colorType},
            {"R", single.at(0)},
            {"G", single.at(1)},
            {"B", single.at(2)},
            {"StartR", start.at(0)},
            {"StartG", start.at(1)},
            {"StartB", start.at(2)},
            {"EndR", end.at(0)},
            {"EndG", end.at(1)},
            {"EndB", end.at(2)}};
}

QVariantMap currentAnswer(int id)
{
    return {{"code", "1"}, {"msg", "ok"}, {"DataMap", QVariantMap {{"ModelID", id}}}};
}

} // namespace

// The lighting page's manager over a scripted keyboard and the main view's
// on-screen keyboard: the profile it reads, the page load, the read chain
// (answered here as the data engine answers) and the mode shown.
class TestKBLightingManager : public QObject
{
    Q_OBJECT

private:
    MainViewHarness harness;
    ViewHandler* view = nullptr;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<KBServiceManager> service;
    std::unique_ptr<KBLightingManager> manager;

    KBServiceManager::ItemList keys() const { return service->deviceKeyItemList(); }
    bool allKeys(const QColor& colour) const
    {
        for (const QPointer<QQuickItem>& item : keys()) {
            if (item && item->property("keyLightingColor").value<QColor>() != colour)
                return false;
        }
        return !keys().isEmpty();
    }
    QColor keyColour(int i) const { return keys().at(i)->property("keyLightingColor").value<QColor>(); }

    // Answers the whole chain: dynamic modes, fixed modes, current mode and
    // the built-in count.
    void answerChain(const QVariantList& dynamic, const QVariantList& fixed, int current, int builtIn)
    {
        manager->onDynamicLightList(readNow(listAnswer(dynamic)));
        manager->onFixedLightList(readNow(listAnswer(fixed)));
        manager->onCurLightModel(currentAnswer(current));
        manager->onGetFixedCustomLightNum(builtIn);
    }
    // Six dynamic rows (1-6), then Rainbow (7), a gradient (8) and a custom
    // solid mode (9).
    void answerStandardChain(int current = 101, const QVariantMap& rainbow = fixedRow(0, "Rainbow", 1, 1, {255, 0, 0}))
    {
        answerChain(dynamicRows(100, 107),
                    {rainbow, fixedRow(1, "Sunset", 3, 0, {0, 0, 0}, {255, 0, 0}, {0, 0, 255}), fixedRow(5, "Mine", 1)},
                    current, 3);
    }
    // A list answer as the engine gives it: read where the device is now.
    QVariantMap readNow(QVariantMap answer) const
    {
        answer.insert(ReadEntry::Key, device->entryCount());
        return answer;
    }
    QVariantMap stored(const QString& key) const
    {
        return PointerCenter::instance().getConfigManager()->deviceContext(key);
    }
    // The stored record of a custom or dynamic mode; empty when none.
    QVariantMap storedMode(const QString& key, int id) const
    {
        const QString list = key == QLatin1String("customLight") ? "customLightModelInfo" : key;
        for (const QVariant& entry : stored(key).value(list).toList()) {
            if (entry.toMap().value("ID").toInt() == id)
                return entry.toMap();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        view = harness.start();
        QVERIFY(view);
    }

    void init()
    {
        PointerCenter::instance().initConfigManager(0, Keyboard, 0, nullptr);
        QVERIFY(PointerCenter::instance().getConfigManager()->loadConfigForDevice("Default"));
        device = std::make_unique<FakeDevice>(Keyboard);
        // The page load turns the manager's name into the keyboard's, whose
        // layout the previews paint by; the modes stay the profile's.
        device->setInfo({{"DeviceType", 0}, {"DeviceName", Keyboard}});
        service = std::make_unique<KBServiceManager>(view, view->promptManager(), Keyboard);
        QVERIFY(keysMade(*service));
        manager = std::make_unique<KBLightingManager>(service.get(), device.get(), view->promptManager(), Profile);
        // The page opens on the tab of the mode grid.
        manager->setModuleName("UnderShaft");
    }

    void cleanup()
    {
        manager.reset();
        service.reset();
        device.reset();
    }

    void profileIsRead()
    {
        const auto& configs = manager->dynamicLightModeConfigs();
        QCOMPARE(configs.keys(), (QList<int> {100, 101, 102, 103, 104, 105, 106}));
        QCOMPARE(configs.value(101).text, QStringLiteral("Pulse"));
        QVERIFY(configs.value(103).hasSpeed && !configs.value(103).hasBrightness);
        QVERIFY(!configs.value(103).hasChangeableColor);
        QCOMPARE(manager->dynamicSideLightModeConfigs().size(), 3);
        QCOMPARE(manager->configType(), 3);

        // Start values.
        QCOMPARE(manager->id(), -1);
        QCOMPARE(manager->index(), 0);
        QCOMPARE(manager->type(), 1);
        QCOMPARE(manager->gradientType(), 1);
        QCOMPARE(manager->sideLight(), 1);
        QVERIFY(manager->backlightSwitch() && manager->endColorDefined() && !manager->endColorSet());
        QCOMPARE(manager->lightModeModel()->rowCount(), 0);
        QVERIFY(!manager->lightingEffect()->isRunning());

        // A name with blanks reads the profile with dashes; no profile, no
        // modes.
        KBLightingManager standard(service.get(), device.get(), view->promptManager(), Keyboard);
        QCOMPARE(standard.dynamicLightModeConfigs().size(), 7);
        QCOMPARE(standard.configType(), 0);
        KBLightingManager unknown(service.get(), device.get(), view->promptManager(), QStringLiteral("Foo Bar"));
        QVERIFY(unknown.dynamicLightModeConfigs().isEmpty());
    }

    void loadStartsTheChain()
    {
        QSignalSpy requests(manager.get(), &KBLightingManager::emitGetDynamicLightList);
        manager->setIsFirmUpgrade(true);
        manager->loadInfo(0);
        QVERIFY(!manager->isFirmUpgrade());
        QCOMPARE(device->callCount("getDeviceInfo"), 0);
        QCOMPARE(requests.count(), 0);

        QSignalSpy tabs(manager.get(), &KBLightingManager::submoduleNameListChanged);
        manager->loadInfo(0);
        QCOMPARE(manager->submoduleNameList(), QStringList {"UnderShaft"});
        QCOMPARE(manager->deviceName(), Keyboard);
        QCOMPARE(tabs.count(), 1);
        QCOMPARE(requests.count(), 1);
        manager->loadInfo(0);
        QCOMPARE(tabs.count(), 1);
    }

    void tabsRestartTheChain()
    {
        QSignalSpy requests(manager.get(), &KBLightingManager::emitGetDynamicLightList);
        QSignalSpy names(manager.get(), &KBLightingManager::moduleNameChanged);
        manager->setModuleName("SideLights");
        QCOMPARE(requests.count(), 0);
        manager->setModuleName("UnderShaft");
        QCOMPARE(requests.count(), 1);
        manager->setModuleName("UnderShaft");
        QCOMPARE(requests.count(), 1);
        QCOMPARE(names.count(), 2);
    }

    // The keyboard's dynamic modes 100-107, of which the profile names
    // 100-105; three built-in fixed modes.
    void chainListsTheModes()
    {
        QSignalSpy fixedRequest(manager.get(), &KBLightingManager::emitGetFixedLightList);
        QSignalSpy currentRequest(manager.get(), &KBLightingManager::emitGetCurLightModel);
        QSignalSpy countRequest(manager.get(), &KBLightingManager::emitGetFixedCustomLightNum);
        QSignalSpy backlightRequest(manager.get(), &KBLightingManager::emitGetBacklightSwitch);
        answerStandardChain(1);
        QCOMPARE(fixedRequest.count(), 1);
        QCOMPARE(currentRequest.count(), 1);
        QCOMPARE(countRequest.count(), 1);
        QCOMPARE(backlightRequest.count(), 1);

        LightModeModel* model = manager->lightModeModel();
        QCOMPARE(model->rowCount(), 10);
        QCOMPARE(model->getLightModeInfo(0).id, -1);
        QCOMPARE(model->getLightModeInfo(2).name, QStringLiteral("Pulse"));
        QCOMPARE(model->getLightModeInfo(6).id, 105);
        QCOMPARE(model->getLightModeInfo(8).type, 2);
        QCOMPARE(manager->countOfNonDeletableElements(), 10);
        QCOMPARE(manager->index(), 8);
        QCOMPARE(manager->id(), 1);
        QCOMPARE(manager->lightModeName(), QStringLiteral("Sunset"));
        // Re-applied without a write.
        QCOMPARE(device->callCount("changeCurLightModel"), 0);

        // A failed count keeps the built-in modes.
        manager->onGetFixedCustomLightNum(-1);
        QCOMPARE(manager->countOfNonDeletableElements(), 10);
        // A mode no row carries keeps the row.
        manager->onCurLightModel(currentAnswer(77));
        QCOMPARE(manager->index(), 8);
    }

    void rowsMapToTheirRecords()
    {
        answerChain({dynamicRow(100), dynamicRow(102)}, {fixedRow(3, "Mine", 1), fixedRow(4, "Yours", 2)}, 100, 5);
        QCOMPARE(manager->lightModeModel()->getLightModeInfo(3).id, 3);
        manager->setCurrentLightMode(3, false);
        QCOMPARE(manager->lightModeName(), QStringLiteral("Mine"));
        manager->setCurrentLightMode(1, false);
        QCOMPARE(manager->lightModeName(), QStringLiteral("Static"));

        // The placeholder and rows beyond the model change nothing.
        QSignalSpy index(manager.get(), &KBLightingManager::indexChanged);
        manager->setCurrentLightMode(0);
        manager->setCurrentLightMode(5);
        manager->setCurrentLightMode(-1);
        QCOMPARE(index.count(), 0);
        QCOMPARE(device->callCount("changeCurLightModel"), 0);

        // A new dynamic list whose fixed list failed: the rows are the old
        // ones, and a row without a record does nothing.
        ToastLog toasts(view->promptManager());
        manager->onDynamicLightList(readNow(listAnswer({dynamicRow(100)})));
        manager->onFixedLightList(Failed);
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to get static lighting effects"});
        manager->setCurrentLightMode(4);
        QCOMPARE(device->callCount("changeCurLightModel"), 0);
        QCOMPARE(manager->index(), 1);
    }

    // A load reads the modes once, though showing the tabs enters the main
    // one during it, as the page's tabs do.
    void oneLoadReadsOnce()
    {
        KBLightingManager page(service.get(), device.get(), view->promptManager(), Profile);
        connect(&page, &KBLightingManager::submoduleNameListChanged, &page,
                [&page] { page.setModuleName(page.submoduleNameList().value(0)); });
        QSignalSpy requests(&page, &KBLightingManager::emitGetDynamicLightList);
        page.loadInfo(0);
        QCOMPARE(page.moduleName(), QStringLiteral("UnderShaft"));
        QCOMPARE(requests.count(), 1);
        page.loadInfo(0);
        QCOMPARE(requests.count(), 2);
    }

    // Asked for the lighting module, the page's reads and the custom mode's
    // colour table run before the page lays its keys out; its load then shows
    // them without reading again. A read ahead the page did not take goes
    // with the page.
    void readsRunAheadOfThePage()
    {
        KBLightingManager page(service.get(), device.get(), view->promptManager(), Keyboard);
        page.setModuleName("UnderShaft");
        const QVariantList numbers = DeviceProfileFile::keyIds(DeviceProfileFile::load(Keyboard).value());
        QVERIFY(!numbers.isEmpty());
        QVariantList colours;
        for (const QVariant& number : numbers)
            colours << QVariantMap {{"R", number.toInt() % 256}, {"G", 0}, {"B", 9}};
        device->setAnswer("getCustomLightModel", listAnswer(colours));
        QSignalSpy requests(&page, &KBLightingManager::emitGetDynamicLightList);

        page.readAhead(2);
        QCOMPARE(requests.count(), 0);
        page.readAhead(0);
        page.readAhead(0);
        page.onPageIndexChanged(0);
        QCOMPARE(requests.count(), 1);
        page.onDynamicLightList(readNow(listAnswer(dynamicRows(100, 101))));
        page.onFixedLightList(readNow(listAnswer({fixedRow(0, "Rainbow", 1), fixedRow(5, "Mine", 1)})));
        page.onCurLightModel(currentAnswer(5));
        page.onGetFixedCustomLightNum(1);
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("getCustomLightModel").size(), 1);
        QCOMPARE(device->callsOf("getCustomLightModel").at(0).arguments, (QVariantList {5, numbers}));

        page.setKeyboardTopItem(0, nullptr);
        page.loadInfo(0);
        QVERIFY(device->settle());
        QCOMPARE(requests.count(), 1);
        QCOMPARE(device->callsOf("getCustomLightModel").size(), 1);
        QCOMPARE(page.id(), 5);
        const QVariantList layout = page.layoutKeyList();
        for (int i = 0; i < keys().size(); ++i)
            QCOMPARE(keyColour(i), QColor(layout.at(i).toInt() % 256, 0, 9));

        // The next load reads anew; so does one after a read ahead let go.
        page.loadInfo(0);
        QCOMPARE(requests.count(), 2);
        page.readAhead(0);
        QCOMPARE(requests.count(), 3);
        page.onPageIndexChanged(-1);
        page.loadInfo(0);
        QCOMPARE(requests.count(), 4);
    }

    // Each read of the chain is the engine's newest request: once the user
    // opened another page, one more would have that page's read dropped.
    void leavingThePageEndsTheChain()
    {
        QSignalSpy fixedRequest(manager.get(), &KBLightingManager::emitGetFixedLightList);
        QSignalSpy backlightRequest(manager.get(), &KBLightingManager::emitGetBacklightSwitch);
        manager->loadInfo(0);
        manager->onPageIndexChanged(0);
        manager->onPageIndexChanged(1);
        answerStandardChain(1);
        QCOMPARE(fixedRequest.count(), 0);
        QCOMPARE(backlightRequest.count(), 0);
        // What was read still shows.
        QCOMPARE(manager->lightModeModel()->rowCount(), 10);
        QCOMPARE(manager->id(), 1);

        // Back on the page, the chain runs again to its end.
        manager->onPageIndexChanged(0);
        manager->loadInfo(0);
        answerStandardChain(1);
        QCOMPARE(fixedRequest.count(), 1);
        QCOMPARE(backlightRequest.count(), 1);
    }

    // A chain started again (the page left and entered while a read was on
    // its way) takes no answer of the one before: the next request that one
    // would make would displace the new chain's own.
    void anAnswerOfTheChainBeforeIsNotTaken()
    {
        QSignalSpy dynamic(manager.get(), &KBLightingManager::emitGetDynamicLightList);
        QSignalSpy current(manager.get(), &KBLightingManager::emitGetCurLightModel);
        manager->loadInfo(0);
        manager->onDynamicLightList(readNow(listAnswer(dynamicRows(100, 107))));
        manager->onPageIndexChanged(1);
        manager->onPageIndexChanged(0);
        QCOMPARE(dynamic.count(), 2);
        manager->onFixedLightList(readNow(listAnswer({fixedRow(5, "Mine", 1)})));
        QCOMPARE(current.count(), 0);
        answerStandardChain(1);
        QCOMPARE(current.count(), 1);
        QCOMPARE(manager->lightModeModel()->rowCount(), 10);
    }

    void failedReadsEndTheChain_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("toast");
        QTest::newRow("dynamic") << 0 << "error: Failed to get dynamic lighting effects";
        QTest::newRow("fixed") << 1 << "error: Failed to get static lighting effects";
        QTest::newRow("current") << 2 << "error: Failed to get current lighting effect";
    }

    void failedReadsEndTheChain()
    {
        QFETCH(int, step);
        QFETCH(QString, toast);
        // The chain reaches the step, each one before it answered.
        manager->loadInfo(0);
        if (step > 0)
            manager->onDynamicLightList(readNow(listAnswer(dynamicRows(100, 107))));
        if (step > 1)
            manager->onFixedLightList(readNow(listAnswer({fixedRow(5, "Mine", 1)})));
        ToastLog toasts(view->promptManager());
        QSignalSpy next(manager.get(),
                        step == 0       ? &KBLightingManager::emitGetFixedLightList
                            : step == 1 ? &KBLightingManager::emitGetCurLightModel
                                        : &KBLightingManager::emitGetFixedCustomLightNum);
        const QList<void (KBLightingManager::*)(const QVariantMap&)> steps {&KBLightingManager::onDynamicLightList,
                                                                            &KBLightingManager::onFixedLightList,
                                                                            &KBLightingManager::onCurLightModel};
        (manager.get()->*steps.at(step))(QVariantMap {{"code", "0"}});
        QCOMPARE(toasts.shown(), QStringList {toast});
        QCOMPARE(next.count(), 0);
    }

    void steadyRainbow_data()
    {
        QTest::addColumn<int>("colorType");
        QTest::addColumn<QString>("latest");
        QTest::newRow("one colour") << 1 << "#FF0000";
        QTest::newRow("rainbow") << 0 << "Rainbow";
    }

    void steadyRainbow()
    {
        QFETCH(int, colorType);
        QFETCH(QString, latest);
        answerStandardChain(0, fixedRow(0, "Rainbow", 1, colorType, {255, 0, 0}));
        QCOMPARE(manager->index(), 7);
        QCOMPARE(manager->latestColor(), latest);
        QCOMPARE(manager->type(), 2);
        QCOMPARE(allKeys(Red), colorType != 0);
    }

    void colourStrings()
    {
        QCOMPARE(KBLightingManager::colorString(10, 128, 255), QStringLiteral("#0A80FF"));
        QCOMPARE(KBLightingManager::colorString(0, 0, 0), QStringLiteral("#000000"));
    }

    void gradientShowsItsStart()
    {
        manager->loadInfo(0);
        manager->setEndColorSet(true);
        answerStandardChain(1);
        QCOMPARE(manager->startColor(), QStringLiteral("#FF0000"));
        QCOMPARE(manager->endColor(), QStringLiteral("#0000FF"));
        QCOMPARE(manager->latestColor(), manager->startColor());
        QVERIFY(!manager->endColorSet());
        QCOMPARE(manager->gradientType(), 3);
        QCOMPARE(keyColour(0), Red);
    }

    void dynamicModeColour_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("colorType");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<int>("shownType");
        QTest::newRow("own colour") << 100 << 1 << "#0A80FF" << 1;
        QTest::newRow("rainbow") << 100 << 0 << "Rainbow" << 0;
        QTest::newRow("colour not changeable") << 103 << 1 << "Rainbow" << 0;
    }

    void dynamicModeColour()
    {
        QFETCH(int, id);
        QFETCH(int, colorType);
        QFETCH(QString, latest);
        QFETCH(int, shownType);
        answerChain({dynamicRow(id, colorType, 10, 128, 255)}, {}, id, 5);
        QCOMPARE(manager->type(), 1);
        QCOMPARE(manager->colorType(), shownType);
        QCOMPARE(manager->latestColor(), latest);
        QCOMPARE(manager->monochromeColor(), QStringLiteral("#0A80FF"));
        QCOMPARE(manager->brightness(), 60);
        QCOMPARE(manager->speed(), 70);
        QCOMPARE(allKeys(QColor(10, 128, 255)), shownType != 0);
    }

    // The mode shows at once; the keyboard switches on its worker.
    void switchIsWrittenAndStored()
    {
        answerStandardChain(101);
        device->setAnswer("changeCurLightModel", true);
        manager->setCurrentLightMode(7);
        QCOMPARE(manager->index(), 7);
        QCOMPARE(manager->id(), 0);
        QVERIFY(allKeys(Red));
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("changeCurLightModel").at(0).arguments, QVariantList {0});
        QVERIFY(device->callsOf("changeCurLightModel").at(0).thread != QThread::currentThreadId());
        QCOMPARE(stored("curLightModel"), (QVariantMap {{"CurLightModel", 0}}));
    }

    // The keyboard keeps its mode: the row, the id, the properties and the
    // preview show it again.
    void refusedSwitchShowsTheHeldMode()
    {
        answerStandardChain(0);
        const QVariantMap before = stored("curLightModel");
        ToastLog toasts(view->promptManager());
        device->setAnswer("changeCurLightModel", false);
        manager->setCurrentLightMode(1);
        QCOMPARE(manager->index(), 1);
        QVERIFY(device->settle());
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to switch lighting effect"});
        QCOMPARE(manager->index(), 7);
        QCOMPARE(manager->id(), 0);
        QCOMPARE(manager->brightness(), 40);
        QCOMPARE(manager->type(), 2);
        QVERIFY(allKeys(Red));
        QCOMPARE(stored("curLightModel"), before);
    }

    // Clicked through faster than the keyboard switches: the one in flight
    // and the last are written; the last refused shows the one it took.
    void quickSwitchesWriteTheLast()
    {
        answerStandardChain(101);
        device->hold("changeCurLightModel");
        device->setAnswer("changeCurLightModel", true);
        manager->setCurrentLightMode(7);
        QVERIFY(device->waitUntilHeld("changeCurLightModel"));
        manager->setCurrentLightMode(8);
        manager->setCurrentLightMode(3);
        QCOMPARE(manager->index(), 3);
        device->queueAnswers("changeCurLightModel", {true, false});
        device->release("changeCurLightModel");
        QVERIFY(device->settle());
        const QList<FakeDevice::Call> writes = device->callsOf("changeCurLightModel");
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes.at(0).arguments, QVariantList {0});
        QCOMPARE(writes.at(1).arguments, QVariantList {102});
        QCOMPARE(manager->index(), 7);
        QCOMPARE(manager->id(), 0);
    }

    // A user's solid mode shows the keyboard's colours of each key.
    void customModePaintsItsKeys()
    {
        manager->setKeyboardTopItem(0, nullptr);
        QCOMPARE(manager->layoutKeyList().size(), keys().size());
        QCOMPARE(keys().at(0)->state(), QStringLiteral("lighting"));
        QVariantList colours;
        for (int i = 0; i < keys().size(); ++i)
            colours << QVariantMap {{"R", i % 256}, {"G", 0}, {"B", 9}};
        device->setAnswer("getCustomLightModel", listAnswer(colours));
        answerStandardChain(5);
        QVERIFY(device->settle());
        const QList<FakeDevice::Call> reads = device->callsOf("getCustomLightModel");
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads.at(0).arguments, (QVariantList {5, manager->layoutKeyList()}));
        QCOMPARE(keyColour(3), QColor(3, 0, 9));

        ToastLog toasts(view->promptManager());
        device->setAnswer("getCustomLightModel", Failed);
        manager->setCurrentLightMode(9, false);
        QVERIFY(device->settle());
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to retrieve lighting for each key"});
        QCOMPARE(keyColour(3), QColor(3, 0, 9));

        // A table that answers after another mode was chosen paints nothing.
        device->setAnswer("getCustomLightModel", listAnswer(colours));
        device->hold("getCustomLightModel");
        manager->setCurrentLightMode(9, false);
        QVERIFY(device->waitUntilHeld("getCustomLightModel"));
        manager->setCurrentLightMode(7, false);
        device->release("getCustomLightModel");
        QVERIFY(device->settle());
        QVERIFY(allKeys(Red));
    }

    void fixedModeStopsTheAnimation()
    {
        manager->lightingEffect()->setActive(true);
        answerStandardChain(0);
        QVERIFY(!manager->lightingEffect()->isActive());
    }

    void firstAvailableId_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("expected");
        QList<int> mixed {-1};
        for (int id = 100; id <= 111; ++id)
            mixed << id;
        mixed << 0 << 1 << 3;
        QList<int> full {-1};
        for (int id = 0; id < 15; ++id)
            full << id;
        QTest::newRow("gap at 2") << mixed << 15 << 2;
        QTest::newRow("all taken") << full << 15 << -1;
        QTest::newRow("no slots") << mixed << 0 << -1;
        QTest::newRow("one past the rows") << full << 16 << 15;
    }

    void firstAvailableId()
    {
        QFETCH(QList<int>, ids);
        QFETCH(int, maximum);
        QFETCH(int, expected);
        const QSet<int> taken(ids.cbegin(), ids.cend());
        QCOMPARE(KBLightingManager::getFirstAvailableId(maximum, taken), expected);
    }

    // The new mode takes id 2 (0, 1 and 5 are the keyboard's), starts from
    // the colour shown ("Rainbow" is black) and ends white.
    void addCreatesTheModeEverywhere()
    {
        answerStandardChain(101);
        manager->setLatestColor(QStringLiteral("Rainbow"));
        device->setAnswer("getSupportParaInfo", FakeDevice::success({{"MaxLightNum", 8}}));
        device->setAnswer("addCustomLightModeInfo", true);
        QSignalSpy shown(manager.get(), &KBLightingManager::customLightModeAdded);
        QVERIFY(manager->addCustomLightMode(QStringLiteral(" Mine 2 "), 3));
        QVERIFY(device->settle());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toInt(), 10);
        const QVariantMap sent = device->callsOf("addCustomLightModeInfo").at(0).arguments.at(0).toMap();
        const QVariantMap expected {{"ID", 2},     {"Name", " Mine 2 "}, {"Type", 3},   {"Brightness", 80},
                                    {"StartR", 0}, {"StartG", 0},        {"StartB", 0}, {"EndR", 255},
                                    {"EndG", 255}, {"EndB", 255}};
        QCOMPARE(sent, expected);
        QCOMPARE(storedMode("customLight", 2).value("Name").toString(), QStringLiteral(" Mine 2 "));
        QCOMPARE(storedMode("customLight", 2).value("Type").toInt(), 3);
        LightModeModel* model = manager->lightModeModel();
        QCOMPARE(model->rowCount(), 11);
        QCOMPARE(model->getLightModeInfo(10).id, 2);
        QCOMPARE(model->getLightModeInfo(10).type, 2);
        const KBLightingManager::FixedLightMode& added = manager->fixedLightModes().last();
        QCOMPARE(added.gradientType, 3);
        QCOMPARE(added.brightness, 80);
        QCOMPARE(added.endB, 255);
        QCOMPARE(added.colorType, 0);

        // The new row is a custom row: selecting it shows its gradient.
        manager->setCurrentLightMode(10, false);
        QCOMPARE(manager->startColor(), QStringLiteral("#000000"));
        QCOMPARE(manager->endColor(), QStringLiteral("#FFFFFF"));
    }

    void failedAddChangesNothing_data()
    {
        QTest::addColumn<QVariantMap>("support");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("no support read") << Failed << true << QStringList();
        QTest::newRow("no free id") << FakeDevice::success({{"MaxLightNum", 2}}) << true
                                    << QStringList {"warn: Number of custom lighting effects reached the limit"};
        QTest::newRow("refused") << FakeDevice::success({{"MaxLightNum", 8}}) << false
                                 << QStringList {"error: Failed to add custom lighting effect"};
    }

    void failedAddChangesNothing()
    {
        QFETCH(QVariantMap, support);
        QFETCH(bool, accepted);
        QFETCH(QStringList, toasts);
        answerStandardChain(101);
        const QVariantMap before = stored("customLight");
        device->setAnswer("getSupportParaInfo", support);
        device->setAnswer("addCustomLightModeInfo", accepted);
        ToastLog shown(view->promptManager());
        QSignalSpy added(manager.get(), &KBLightingManager::customLightModeAdded);
        QVERIFY(manager->addCustomLightMode(QStringLiteral("Mine 2"), 1));
        QVERIFY(device->settle());
        QCOMPARE(added.count(), 0);
        QCOMPARE(shown.shown(), toasts);
        QCOMPARE(manager->lightModeModel()->rowCount(), 10);
        QCOMPARE(manager->fixedLightModes().size(), 3);
        QCOMPARE(stored("customLight"), before);
    }

    void blankNamesAreRefused()
    {
        ToastLog toasts(view->promptManager());
        QVERIFY(!manager->isInvalidString(QStringLiteral("  \t ")));
        QVERIFY(!manager->isInvalidString(QString()));
        QVERIFY(manager->isInvalidString(QStringLiteral(" a ")));
        QCOMPARE(toasts.shown(),
                 (QStringList {"error: Setting a blank name is not supported",
                               "error: Setting a blank name is not supported"}));
    }

    // Rows 1-6 dynamic, 7-9 custom (ids 0, 1, 5); row 9 current.
    void deleteRemovesOnlyCustomRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("deletedId");
        QTest::addColumn<int>("index");
        QTest::newRow("before the current row") << 8 << true << 1 << 8;
        QTest::newRow("the current row") << 9 << true << 5 << 9;
        QTest::newRow("refused") << 8 << false << 1 << 9;
        QTest::newRow("placeholder") << 0 << true << -1 << 9;
        QTest::newRow("dynamic row") << 6 << true << -1 << 9;
        QTest::newRow("one past the end") << 10 << true << -1 << 9;
    }

    void deleteRemovesOnlyCustomRows()
    {
        QFETCH(int, row);
        QFETCH(bool, accepted);
        QFETCH(int, deletedId);
        QFETCH(int, index);
        answerStandardChain(5);
        QVERIFY(device->settle());
        QCOMPARE(manager->index(), 9);
        PointerCenter::instance().getConfigManager()->setDeviceContext("customLight",
                                                                       {{"ID", 1}, {"Name", "Sunset"}, {"Type", 3}});
        const QVariantMap before = stored("customLight");
        QVERIFY(!storedMode("customLight", 1).isEmpty());
        device->setAnswer("deleteCustomLighMode", accepted);
        ToastLog toasts(view->promptManager());
        manager->deleteCustomLightMode(row);
        QVERIFY(device->settle());
        const bool removed = deletedId >= 0 && accepted;
        QCOMPARE(device->callCount("deleteCustomLighMode"), deletedId >= 0 ? 1 : 0);
        if (deletedId >= 0)
            QCOMPARE(device->callsOf("deleteCustomLighMode").at(0).arguments, QVariantList {deletedId});
        QCOMPARE(manager->lightModeModel()->rowCount(), removed ? 9 : 10);
        QCOMPARE(manager->fixedLightModes().size(), removed ? 2 : 3);
        QCOMPARE(manager->index(), index);
        if (removed)
            QVERIFY(storedMode("customLight", deletedId).isEmpty());
        else
            QCOMPARE(stored("customLight"), before);
        QCOMPARE(toasts.shown(),
                 deletedId >= 0 && !accepted ? QStringList {"error: Failed to delete custom lighting effect"}
                                             : QStringList());
    }

    void dynamicSaveWritesAndCaches()
    {
        answerStandardChain(101);
        manager->setBrightness(33);
        manager->setSpeed(88);
        manager->setColorType(1);
        manager->setMonochromeColor(QStringLiteral("#FF000A"));
        device->setAnswer("updateTrendLightModeInfo", true);
        QVERIFY(manager->saveLightMode());
        QVERIFY(allKeys(QColor(255, 0, 10)));
        QVERIFY(device->settle());
        const QVariantMap expected {{"ID", 101}, {"Brightness", 33}, {"Speed", 88}, {"ColorType", 1},
                                    {"R", 255},  {"G", 0},           {"B", 10}};
        QCOMPARE(device->callsOf("updateTrendLightModeInfo").at(0).arguments.at(0).toMap(), expected);
        QCOMPARE(storedMode("trendLightModelInfo", 101).value("Brightness").toInt(), 33);
        const KBLightingManager::DynamicLightMode& cached = manager->dynamicLightModes().at(1);
        QCOMPARE(cached.brightness, 33);
        QCOMPARE(cached.b, 10);

        // Refused: the cache stays, and the page shows it again.
        ToastLog toasts(view->promptManager());
        device->setAnswer("updateTrendLightModeInfo", false);
        manager->setBrightness(5);
        QVERIFY(manager->saveLightMode());
        QVERIFY(device->settle());
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to update dynamic lighting effect"});
        QCOMPARE(manager->dynamicLightModes().at(1).brightness, 33);
        QCOMPARE(manager->brightness(), 33);
    }

    void customSaveWritesAndCaches()
    {
        manager->loadInfo(0);
        answerStandardChain(1);
        manager->setBrightness(20);
        manager->setEndColor(QStringLiteral("#00FF00"));
        device->setAnswer("updateCustomLightModeInfo", true);
        QVERIFY(manager->saveLightMode());
        QVERIFY(device->settle());
        const QVariantMap sent = device->callsOf("updateCustomLightModeInfo").at(0).arguments.at(0).toMap();
        QCOMPARE(sent.value("Name").toString(), QStringLiteral("Sunset"));
        QCOMPARE(sent.value("Type").toInt(), 3);
        QCOMPARE(sent.value("StartR").toInt(), 255);
        QCOMPARE(sent.value("EndG").toInt(), 255);
        QCOMPARE(sent.value("EndB").toInt(), 0);
        QCOMPARE(storedMode("customLight", 1).value("Brightness").toInt(), 20);
        const KBLightingManager::FixedLightMode& cached = manager->fixedLightModes().at(1);
        QCOMPARE(cached.brightness, 20);
        QCOMPARE(cached.endG, 255);
        QCOMPARE(cached.name, QStringLiteral("Sunset"));
        QCOMPARE(keyColour(0), Red);

        // A user's solid mode keeps its per-key preview.
        manager->setKeyboardTopItem(0, nullptr);
        device->setAnswer("getCustomLightModel", Failed);
        manager->setCurrentLightMode(9, false);
        QVERIFY(device->settle());
        KBLightingEffectsManager::setKeyboardColor(keys(), Red);
        QVERIFY(manager->saveLightMode());
        QVERIFY(device->settle());
        QVERIFY(allKeys(Red));
    }

    // Out of range, no id, or no record of the row's kind: nothing written.
    void saveChecksTheRow_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::newRow("no id") << -1 << 2 << 1;
        QTest::newRow("dynamic past the records") << 101 << 7 << 1;
        QTest::newRow("custom past the records") << 5 << 10 << 2;
        QTest::newRow("custom on a dynamic row") << 5 << 3 << 2;
        QTest::newRow("indicator") << 5 << 3 << 0;
    }

    void saveChecksTheRow()
    {
        QFETCH(int, id);
        QFETCH(int, index);
        QFETCH(int, type);
        answerStandardChain(101);
        manager->setId(id);
        manager->setIndex(index);
        manager->setType(type);
        device->setAnswer("updateTrendLightModeInfo", true);
        device->setAnswer("updateCustomLightModeInfo", true);
        QVERIFY(!manager->saveLightMode());
        QCOMPARE(device->callCount("updateTrendLightModeInfo") + device->callCount("updateCustomLightModeInfo"), 0);
    }

    QVector<QQuickItem*> chooseKeys(const QStringList& names)
    {
        QVector<QQuickItem*> chosen;
        service->clearSelectedDeviceKey();
        for (const QString& name : names) {
            QQuickItem* key = keyItemNamed(*service, name);
            if (!key)
                return {};
            chosen << key;
            service->slotTopItemDown(true);
            service->slotMouseXYChanged(int(key->x() + key->width() / 2), int(key->y() + key->height() / 2));
            service->slotTopItemDown(false);
        }
        return chosen;
    }
    static QColor colourOf(const QQuickItem* key) { return key->property("keyLightingColor").value<QColor>(); }

    // A load showing the mode shown again keeps the keys chosen; one showing
    // the custom mode of the same id as the dynamic mode shown is another
    // mode and lets them go.
    void aLoadKeepsTheKeysOnlyForTheModeShown()
    {
        answerChain(dynamicRows(100, 101), {fixedRow(101, "Mine", 1)}, 101, 0);
        QCOMPARE(manager->lightModeModel()->getLightModeInfo(3).id, 101);
        manager->setCurrentLightMode(2, false);
        chooseKeys({"A"});
        manager->setCurrentLightMode(2, false);
        QCOMPARE(service->getDeviceKeyChosenItem().size(), 1);
        manager->setCurrentLightMode(3, false);
        QCOMPARE(service->getDeviceKeyChosenItem().size(), 0);
        QVERIFY(device->settle());
    }

    // Keys chosen A, S, then Esc: they show the colour at once, and Esc goes
    // first in the write.
    void paintSendsEscFirst()
    {
        manager->setKeyboardTopItem(0, nullptr);
        QVariantList table;
        for (int i = 0; i < keys().size(); ++i)
            table << QVariantMap {{"R", i % 256}, {"G", 0}, {"B", 9}};
        device->setAnswer("getCustomLightModel", listAnswer(table));
        answerStandardChain(5);
        QVERIFY(device->settle());
        const QVector<QQuickItem*> chosen = chooseKeys({"A", "S", "Esc"});
        QCOMPARE(service->getDeviceKeyChosenItem().size(), 3);
        manager->setLatestColor(QStringLiteral("#0A80FF"));
        device->setAnswer("updateCustomLightMode", true);
        manager->setLightingMatrix();
        for (QQuickItem* key : chosen)
            QCOMPARE(colourOf(key), QColor(10, 128, 255));
        QVERIFY(device->settle());
        const QVariantMap sent = device->callsOf("updateCustomLightMode").at(0).arguments.at(0).toMap();
        const QVariantList slotsSent {chosen.at(2)->property("layoutKey"), chosen.at(0)->property("layoutKey"),
                                      chosen.at(1)->property("layoutKey")};
        QCOMPARE(sent, (QVariantMap {{"ID", 5}, {"R", 10}, {"G", 128}, {"B", 255}, {"KeyInfo", slotsSent}}));
        const QVariantMap painted = stored("customLight");
        QVERIFY(!storedMode("customLight", 5).isEmpty());

        // Refused: nothing stored, and the keys show what the keyboard holds.
        ToastLog toasts(view->promptManager());
        device->setAnswer("updateCustomLightMode", false);
        manager->setLatestColor(QStringLiteral("#00FF00"));
        manager->setLightingMatrix();
        QCOMPARE(colourOf(chosen.at(0)), QColor(0, 255, 0));
        QVERIFY(device->settle());
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to set lighting for the selected keys"});
        const int a = int(keys().indexOf(chosen.at(0)));
        QCOMPARE(colourOf(chosen.at(0)), QColor(a % 256, 0, 9));
        QCOMPARE(stored("customLight"), painted);
    }

    // Painted again before the keyboard took the first paint: one more
    // write, with each key's last colour.
    void laterPaintReplacesOneNotWritten()
    {
        manager->setKeyboardTopItem(0, nullptr);
        answerStandardChain(5);
        QVERIFY(device->settle());
        device->setAnswer("updateCustomLightMode", true);
        device->hold("updateCustomLightMode");
        const QVector<QQuickItem*> first = chooseKeys({"A", "S"});
        manager->setLatestColor(QStringLiteral("#FF0000"));
        manager->setLightingMatrix();
        QVERIFY(device->waitUntilHeld("updateCustomLightMode"));
        chooseKeys({"A", "S"});
        manager->setLatestColor(QStringLiteral("#00FF00"));
        manager->setLightingMatrix();
        chooseKeys({"A"});
        manager->setLatestColor(QStringLiteral("#0000FF"));
        manager->setLightingMatrix();
        QCOMPARE(colourOf(first.at(0)), QColor(0, 0, 255));
        QCOMPARE(colourOf(first.at(1)), QColor(0, 255, 0));
        device->release("updateCustomLightMode");
        QVERIFY(device->settle());
        const QList<FakeDevice::Call> writes = device->callsOf("updateCustomLightMode");
        QCOMPARE(writes.size(), 3);
        const QVariant a = first.at(0)->property("layoutKey");
        const QVariant s = first.at(1)->property("layoutKey");
        QCOMPARE(writes.at(1).arguments.at(0).toMap(),
                 (QVariantMap {{"ID", 5}, {"R", 0}, {"G", 0}, {"B", 255}, {"KeyInfo", QVariantList {a}}}));
        QCOMPARE(writes.at(2).arguments.at(0).toMap(),
                 (QVariantMap {{"ID", 5}, {"R", 0}, {"G", 255}, {"B", 0}, {"KeyInfo", QVariantList {s}}}));
        QCOMPARE(writes.at(1).thread, writes.at(2).thread);
    }

    void paintWithoutKeysSendsNothing()
    {
        answerStandardChain(5);
        service->clearSelectedDeviceKey();
        ToastLog toasts(view->promptManager());
        manager->setLightingMatrix();
        QCOMPARE(toasts.shown(), QStringList {"normal: Please select any key on the keyboard"});
        manager->setId(-1);
        manager->setLightingMatrix();
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(device->callCount("updateCustomLightMode"), 0);
    }

    // Side lights 0-3 on the keyboard, 0-2 named: three rows; the current
    // one (2, "Wave") is applied on the keyboard.
    void sideLightsLoad()
    {
        QVariantList rows;
        for (int id = 0; id <= 3; ++id)
            rows << dynamicRow(id, 1, 255, 0, 10);
        device->setAnswer("getSideLightModelInfo", listAnswer(rows));
        device->setAnswer("getCurSideLightModel", currentAnswer(2));
        device->setAnswer("getOtherlightSwitch", FakeDevice::success({{"SideLight", 0}}));
        device->setAnswer("changeCurSideLightModel", true);
        manager->setModuleName("SideLights");
        QVERIFY(device->settle());
        LightModeModel* model = manager->sideLightModeModel();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->getLightModeInfo(2).name, QStringLiteral("Wave"));
        QCOMPARE(manager->index(), 2);
        QCOMPARE(manager->id(), 2);
        QCOMPARE(device->callsOf("changeCurSideLightModel").at(0).arguments, QVariantList {2});
        QCOMPARE(manager->type(), 1);
        QCOMPARE(manager->latestColor(), QStringLiteral("Rainbow"));
        QVERIFY(manager->hasSpeed());
        QCOMPARE(manager->sideLight(), 0);
        QVERIFY(manager->fixedLightModes().isEmpty());

        // A colour mode.
        manager->setSideCurrentLightMode(0);
        QCOMPARE(manager->type(), 3);
        QCOMPARE(manager->latestColor(), QStringLiteral("#FF000A"));
        QCOMPARE(manager->countOfNonDeletableElements(), 0);

        // Refused: the row and id go back to the mode the keyboard shows.
        QVERIFY(device->settle());
        ToastLog toasts(view->promptManager());
        device->setAnswer("changeCurSideLightModel", false);
        manager->setSideCurrentLightMode(1);
        QCOMPARE(manager->index(), 1);
        QVERIFY(device->settle());
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to switch lighting effect"});
        QCOMPARE(manager->index(), 0);
        QCOMPARE(manager->id(), 0);
        manager->setSideCurrentLightMode(3);
        QCOMPARE(manager->index(), 0);

        // The switch follows the keyboard's report, not the call, which
        // leaves its line in the log.
        device->setAnswer("setSidelightSwitch", true);
        LogCapture switchLog;
        QVERIFY(manager->setSideLightSwitch(1));
        QCOMPARE(switchLog.texts(QtDebugMsg), QStringList {"setSidelightSwitch ------0--------! "});
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("setSidelightSwitch").at(0).arguments, QVariantList {1});
        QCOMPARE(manager->sideLight(), 0);
        emit device->emitStatusLightSwitch(1);
        QCOMPARE(manager->sideLight(), 1);
    }

    void sideLightSave()
    {
        device->setAnswer("getSideLightModelInfo", listAnswer({dynamicRow(0, 1, 1, 2, 3), dynamicRow(1)}));
        device->setAnswer("getCurSideLightModel", currentAnswer(1));
        device->setAnswer("changeCurSideLightModel", true);
        manager->setModuleName("SideLights");
        QVERIFY(device->settle());
        manager->setSpeed(90);
        device->setAnswer("updateSideeLightModeInfo", true);
        QVERIFY(manager->saveSideLightMode());
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("updateSideeLightModeInfo").at(0).arguments.at(0).toMap().value("Speed").toInt(), 90);
        QCOMPARE(manager->dynamicLightModes().at(1).speed, 90);

        ToastLog toasts(view->promptManager());
        device->setAnswer("updateSideeLightModeInfo", false);
        manager->setSpeed(60);
        QVERIFY(manager->saveSideLightMode());
        QVERIFY(device->settle());
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to update Sidelighting effect"});
        QCOMPARE(manager->dynamicLightModes().at(1).speed, 90);
        QCOMPARE(manager->speed(), 90);

        // A row past the records writes nothing.
        manager->setIndex(2);
        QVERIFY(!manager->saveSideLightMode());
        QVERIFY(device->settle());
        QCOMPARE(device->callCount("updateSideeLightModeInfo"), 2);
    }

    void indicatorLights_data()
    {
        QTest::addColumn<bool>("charge");
        QTest::newRow("charge") << true;
        QTest::newRow("atmosphere") << false;
    }

    void indicatorLights()
    {
        QFETCH(bool, charge);
        const QString read = charge ? "getChargeLightModelInfo" : "getAtmosphereLightModelInfo";
        const QString write = charge ? "updateChargeLightModeInfo" : "updateAtmosphereLightModeInfo";
        device->setAnswer(read, FakeDevice::success(dynamicRow(0, 1, 255, 0, 10)));
        manager->setModuleName("RgbIndicator");
        manager->setId(7);
        manager->setIndex(4);
        charge ? manager->initChargeDynamicLightMode() : manager->initAtmosphereDynamicLightMode();
        QVERIFY(device->settle());
        QCOMPARE(manager->type(), 0);
        QCOMPARE(manager->hasSpeed(), charge);
        QCOMPARE(manager->latestColor(), QStringLiteral("#FF000A"));
        QCOMPARE(manager->chargeLight(), charge ? 1 : 0);
        QCOMPARE(manager->atmosphereLight(), charge ? 0 : 1);
        QCOMPARE(manager->id(), 7);
        QCOMPARE(manager->index(), 4);

        device->setAnswer(write, true);
        manager->setBrightness(12);
        QVERIFY(charge ? manager->saveChargeLightMode() : manager->saveAtmosphereLightMode());
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf(write).at(0).arguments.at(0).toMap(),
                 (QVariantMap {
                     {"ID", 7}, {"Brightness", 12}, {"Speed", 70}, {"ColorType", 1}, {"R", 255}, {"G", 0}, {"B", 10}}));

        ToastLog toasts(view->promptManager());
        device->setAnswer(write, false);
        device->setAnswer(read, Failed);
        QVERIFY(charge ? manager->saveChargeLightMode() : manager->saveAtmosphereLightMode());
        QVERIFY(device->settle());
        // The refusal reads the light back to show it as the keyboard holds it.
        QCOMPARE(toasts.shown(),
                 charge ? (QStringList {"error: Failed to update charge lighting effect",
                                        "Error: Failed to get chargelighting effects"})
                        : (QStringList {"error: Failed to update atmosphere lighting effect",
                                        "Error: Failed to get Atmospherelighting effects"}));
        QCOMPARE(manager->brightness(), 12);
    }

    void backlightSwitch()
    {
        device->setAnswer("setBacklightSwitch", true);
        manager->writeBacklightSwitch();
        QVERIFY(!manager->backlightSwitch());
        QVERIFY(device->settle());
        manager->writeBacklightSwitch();
        QVERIFY(manager->backlightSwitch());
        QVERIFY(device->settle());
        QCOMPARE(device->callsOf("setBacklightSwitch").at(0).arguments, QVariantList {0});
        QCOMPARE(device->callsOf("setBacklightSwitch").at(1).arguments, QVariantList {1});

        // Refused: it turns back.
        ToastLog toasts(view->promptManager());
        device->setAnswer("setBacklightSwitch", false);
        manager->writeBacklightSwitch();
        QVERIFY(!manager->backlightSwitch());
        QVERIFY(device->settle());
        QVERIFY(manager->backlightSwitch());

        // A failed read keeps the switch; a read sets it.
        manager->onGetBacklightSwitch(Failed);
        QVERIFY(manager->backlightSwitch());
        QCOMPARE(toasts.shown(),
                 (QStringList {"Error: Failed to set backlight switch", "error: Failed to get backlight switch"}));
        manager->onGetBacklightSwitch(FakeDevice::success({{"State", 0}}));
        QVERIFY(!manager->backlightSwitch());
    }
};

TAVIX_TEST_MAIN(TestKBLightingManager)
#include "tst_kblightingmanager.moc"
