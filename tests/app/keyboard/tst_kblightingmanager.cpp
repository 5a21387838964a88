#include "FakeDevice.h"
#include "MainViewHarness.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "keyboard/DynamicLightingEffect.h"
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
        manager->onDynamicLightList(listAnswer(dynamic));
        manager->onFixedLightList(listAnswer(fixed));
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
    QVariantMap stored(const QString& key) const
    {
        return PointerCenter::instance().getConfigManager()->deviceContext(key);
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
        manager = std::make_unique<KBLightingManager>(service.get(), device.get(), view->promptManager(), Profile);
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
        QCOMPARE(manager->dynamicSideLightModeConfigs().size(), 2);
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
        manager->onDynamicLightList(listAnswer({dynamicRow(100)}));
        manager->onFixedLightList(Failed);
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to get static lighting effects"});
        manager->setCurrentLightMode(4);
        QCOMPARE(device->callCount("changeCurLightModel"), 0);
        QCOMPARE(manager->index(), 1);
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

    void switchIsWrittenAndStored()
    {
        answerStandardChain(101);
        device->setAnswer("changeCurLightModel", true);
        manager->setCurrentLightMode(7);
        QCOMPARE(device->callsOf("changeCurLightModel").at(0).arguments, QVariantList {0});
        QCOMPARE(stored("curLightModel"), (QVariantMap {{"CurLightModel", 0}}));
        QCOMPARE(manager->index(), 7);
        QCOMPARE(manager->id(), 0);
        QVERIFY(allKeys(Red));
    }

    // The keyboard keeps its mode: so do the row, the id, the properties
    // and the preview.
    void refusedSwitchKeepsTheMode()
    {
        answerStandardChain(0);
        const QVariantMap before = stored("curLightModel");
        ToastLog toasts(view->promptManager());
        device->setAnswer("changeCurLightModel", false);
        QSignalSpy index(manager.get(), &KBLightingManager::indexChanged);
        manager->setCurrentLightMode(1);
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to switch lighting effect"});
        QCOMPARE(index.count(), 0);
        QCOMPARE(manager->index(), 7);
        QCOMPARE(manager->id(), 0);
        QCOMPARE(manager->brightness(), 40);
        QCOMPARE(manager->type(), 2);
        QVERIFY(allKeys(Red));
        QCOMPARE(stored("curLightModel"), before);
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
        const QList<FakeDevice::Call> reads = device->callsOf("getCustomLightModel");
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads.at(0).arguments, (QVariantList {5, manager->layoutKeyList()}));
        QCOMPARE(keyColour(3), QColor(3, 0, 9));

        ToastLog toasts(view->promptManager());
        device->setAnswer("getCustomLightModel", Failed);
        manager->setCurrentLightMode(9, false);
        QCOMPARE(toasts.shown(), QStringList {"error: Failed to retrieve lighting for each key"});
        QCOMPARE(keyColour(3), QColor(3, 0, 9));
    }

    void fixedModeStopsTheAnimation()
    {
        manager->lightingEffect()->setActive(true);
        answerStandardChain(0);
        QVERIFY(!manager->lightingEffect()->isActive());
    }
};

TAVIX_TEST_MAIN(TestKBLightingManager)
#include "tst_kblightingmanager.moc"
