#include "EngineUnderTest.h"
#include "FakeDevice.h"
#include "FamilyModel.h"
#include "GuiExchangeCheck.h"
#include "GuiStallWatch.h"
#include "OpenedNearLinkMouse.h"
#include "RequestWorker.h"
#include "RequestsAnswered.h"
#include "SignalLog.h"
#include "SimMouse.h"
#include "SimNordic54Mouse.h"
#include "SimTelink8373Mouse.h"
#include "SimTelinkMouse.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "core/DeviceFactory.h"
#include "dataengine/ReadEntry.h"
#include "mouse/MSDpiManager.h"
#include "mouse/MouseTiming.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/models/KeyModel.h"

#include <QScopeGuard>
#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

namespace {

constexpr int MouseType = 1;

const QVariantList Scale {400, 800, 1200, 1600, 2400, 3200, 6400};

// The one-step range of many mice: 50 … 26000 in steps of 50.
QVariantMap stepFifty(int maxGear = 7)
{
    return {{"MaxGear", maxGear}, {"MinValue", 50},  {"MaxValue", 26000},   {"Type", 0},
            {"supXY", true},      {"StepValue", 50}, {"MiddleValue", 6400}, {"ScaleValueList", Scale}};
}

QVariantMap levelList(const QVariantList& x, const QVariantList& y, int current, int size)
{
    return FakeDevice::success({{"DPIListX", x}, {"DPIListY", y}, {"CurDpiGear", current}, {"Size", size}});
}

// A catalogue mouse plugged in as it leaves the factory (five levels, the
// second in use) through its family's fixture, its object open, its requests
// run on a worker of their own.
struct PluggedFamilyMouse
{
    PluggedFamilyMouse(const QString& model, const QString& connectType)
        : sim(plugFamilyModel(backend, model, connectType))
        , device(DeviceFactory::getDevice(model, connectType))
    {
        if (device)
            worker = std::make_unique<RequestWorker>(*device);
    }
    bool open() { return device && openAndWait(*device, sim->path()); }

    SimHidBackend backend;
    std::unique_ptr<SimModel> sim;
    std::unique_ptr<BaseDevice> device;
    std::unique_ptr<RequestWorker> worker;
};

// A NearLink mouse whose levels writes pause pauseMs between their two
// records, opened, and a DPI page over it with its levels read.
struct NearLinkPausingLevels
{
    explicit NearLinkPausingLevels(int pause)
        : pauseMs(pause)
    {
        MouseTiming timing;
        timing.dpiListPauseMs = pauseMs;
        MouseTiming::setForTest(timing);
    }
    ~NearLinkPausingLevels() { MouseTiming::setForTest(MouseTiming {}); }
    bool open(PromptManager* prompts)
    {
        if (!mouse.open())
            return false;
        dpi.emplace(mouse.device.get(), prompts, "Nimbra NL1", "wired");
        dpi->loadInfo();
        dpi->getDpiInfoList();
        return requestsAnswered(*mouse.device);
    }

    const int pauseMs;
    PluggedFamilyMouse mouse {"Nimbra NL1", "wired"};
    std::optional<MSDpiManager> dpi;
};

// Where the families keep their first configuration's level in use
// (0-based) and level count − 1, on the link the rows use.
struct LevelBytes
{
    quint32 level;
    quint32 count;
};
constexpr LevelBytes RecordBytes {SimMouse::DpiLevel, SimMouse::DpiRecord + 14};
constexpr LevelBytes TelinkBytes {SimTelinkMouse::DpiBlock + SimTelinkMouse::LevelByte, SimTelinkMouse::DpiBlock + 14};
constexpr LevelBytes Telink8373Bytes {SimTelink8373Mouse::Blocks[0] + SimTelink8373Mouse::DpiBlock + 1,
                                      SimTelink8373Mouse::Blocks[0] + SimTelink8373Mouse::DpiBlock};

} // namespace

Q_DECLARE_METATYPE(LevelBytes)

// The DPI page's manager over a scripted mouse: what it reads, what it shows
// and what it writes and stores for each edit.
class TestMsDpiManager : public QObject
{
    Q_OBJECT

private:
    // Fresh per test, so nothing stored by one test is seen by the next.
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<PromptManager> prompts;
    std::unique_ptr<MSDpiManager> manager;
    ConfigManager* translator = nullptr;
    SignalLog toasts;

    // A level-list answer as the engine gives it: read where the mouse is now.
    QVariantMap readNow(QVariantMap answer) const
    {
        answer.insert(ReadEntry::Key, device->entryCount());
        return answer;
    }
    QStringList toastTexts() const
    {
        QStringList texts;
        for (const QVariantList& arguments : toasts.arguments("toast"))
            texts << arguments.at(0).toString() + ": " + arguments.at(1).toString();
        return texts;
    }

    void makeManager(const QString& name = "Oskel X1", const QString& connectType = "wired")
    {
        manager.reset();
        device = std::make_unique<FakeDevice>(name, connectType);
        device->setAnswer("getDPISupportInfo", FakeDevice::success(stepFifty()));
        device->setAnswer("getBleDPISupportInfo", FakeDevice::success(stepFifty(5)));
        device->setAnswer("setDPIListInfo", true);
        device->setAnswer("setCurDPIGear", true);
        device->setAnswer("getCurDPIGear", FakeDevice::success({{"CurDpiGear", 2}}));
        manager = std::make_unique<MSDpiManager>(device.get(), prompts.get(), name, connectType);
    }

    // The page opened on levels 400, 800, 1600 (or these), the given one
    // current.
    void open(int current = 2, int maxGear = 7, const QVariantList& x = {400, 800, 1600},
              const QVariantList& y = {400, 800, 1600})
    {
        device->setAnswer("getDPISupportInfo", FakeDevice::success(stepFifty(maxGear)));
        // The mouse is on the level the page shows.
        device->setAnswer("getCurDPIGear", FakeDevice::success({{"CurDpiGear", current}}));
        load();
        manager->slot_curDPIInfoListChanged(readNow(levelList(x, y, current, x.size())));
        device->clearCalls();
        toasts.clear();
    }

    // Loads the page and waits for the capabilities.
    void load()
    {
        manager->loadInfo();
        QVERIFY(requestsAnswered(*device));
    }

    QVariantMap lastWrite() const
    {
        const QList<FakeDevice::Call> calls = device->callsOf("setDPIListInfo");
        return calls.isEmpty() ? QVariantMap() : calls.last().arguments.at(0).toMap();
    }

    // Waits until the edits made have been answered: they run where the
    // device's requests run, here its event loop.
    static bool settled(const MSDpiManager& dpi)
    {
        return QTest::qWaitFor([&dpi] { return !dpi.writing(); });
    }

    QStringList levels() const
    {
        QStringList shown;
        for (const DpiModel::DpiInfo& row : manager->dpiModel()->getDpiInfoList())
            shown << QString("%1:%2/%3%4").arg(row.Id).arg(row.DpiX).arg(row.DpiY).arg(row.OpenXY ? "+" : "");
        return shown;
    }

private slots:
    void init()
    {
        env.reset();
        env = std::make_unique<TestAppEnvironment>();
        prompts = std::make_unique<PromptManager>();
        toasts.clear();
        toasts.watch(prompts.get(), &PromptManager::displayPromptPopup, "toast");
        PointerCenter::instance().initConfigManager(MouseType, "Oskel X1", 0, nullptr);
        translator = PointerCenter::instance().getConfigManager();
        QVERIFY(translator->loadConfigForDevice("Default"));
        makeManager();
    }

    void cleanup()
    {
        manager.reset();
        device.reset();
    }

    // Loading ----------------------------------------------------------------

    void valueScale_data()
    {
        QTest::addColumn<QVariantMap>("capabilities");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("midIndex");
        QTest::addColumn<QVector<int>>("scaleIndexes");
        QTest::addColumn<int>("last");

        QVariantMap noMiddle = stepFifty();
        noMiddle.remove("MiddleValue");
        const QVariantMap twoSteps {
            {"Type", 1},          {"MinValue", 50},    {"StepValue", 10},     {"SecMinValue", 10050},
            {"SecStepValue", 50}, {"MaxValue", 45000}, {"MiddleValue", 6400}, {"ScaleValueList", Scale}};
        const QVariantMap smallTwoSteps {{"Type", 1},
                                         {"MinValue", 100},
                                         {"StepValue", 100},
                                         {"SecMinValue", 500},
                                         {"SecStepValue", 250},
                                         {"MaxValue", 1000},
                                         {"ScaleValueList", QVariantList {500, 1000}}};
        QVariantMap noStep = stepFifty();
        noStep.insert("StepValue", 0);
        QVariantMap noSecondStep = twoSteps;
        noSecondStep.remove("SecStepValue");

        QTest::newRow("one step") << stepFifty() << 520 << 127 << QVector<int> {7, 15, 23, 31, 47, 63, 127} << 26000;
        QTest::newRow("no middle") << noMiddle << 520 << 259 << QVector<int> {7, 15, 23, 31, 47, 63, 127} << 26000;
        QTest::newRow("two steps") << twoSteps << 1700 << 635 << QVector<int> {35, 75, 115, 155, 235, 315, 635}
                                   << 45000;
        // Without a middle value the two-step build keeps the previous one.
        QTest::newRow("small two steps") << smallTwoSteps << 7 << 0 << QVector<int> {4, 6} << 1000;
        QTest::newRow("step 0") << noStep << 0 << 0 << QVector<int> {} << -1;
        QTest::newRow("no second step") << noSecondStep << 1001 << 635 << QVector<int> {35, 75, 115, 155, 235, 315, 635}
                                        << 10050;
    }

    void valueScale()
    {
        QFETCH(QVariantMap, capabilities);
        QFETCH(int, count);
        QFETCH(int, midIndex);
        QFETCH(QVector<int>, scaleIndexes);
        QFETCH(int, last);
        device->setAnswer("getDPISupportInfo", FakeDevice::success(capabilities));
        QSignalSpy requested(manager.get(), &MSDpiManager::sigGetDPIInfoChanged);

        load();
        QCOMPARE(manager->optionalValueList().size(), count);
        QCOMPARE(manager->maxIndex(), count);
        QCOMPARE(manager->midIndex(), midIndex);
        QCOMPARE(manager->scaleIndexList(), scaleIndexes);
        QCOMPARE(count ? manager->optionalValueList().last() : -1, last);
        QVERIFY(std::is_sorted(manager->optionalValueList().cbegin(), manager->optionalValueList().cend()));
        QCOMPARE(manager->type(), capabilities.value("Type").toInt());
        QCOMPARE(requested.count(), 1);
    }

    // The capability query follows the connection; a failed one changes
    // nothing and the level list is still asked for; the device list's flag
    // skips exactly one load.
    void loadInfoQueriesAndSkips()
    {
        makeManager("Oskel X1", "ble");
        load();
        QCOMPARE(device->calls(), QStringList {"getBleDPISupportInfo"});
        QCOMPARE(manager->maximumNum(), 5);

        device->setAnswer("getBleDPISupportInfo", FakeDevice::failed());
        QSignalSpy requested(manager.get(), &MSDpiManager::sigGetDPIInfoChanged);
        QSignalSpy values(manager.get(), &MSDpiManager::optionalValueListChanged);
        load();
        QCOMPARE(manager->maximumNum(), 5);
        QCOMPARE(manager->maxIndex(), 520);
        QCOMPARE(values.count(), 0);
        QCOMPARE(requested.count(), 1);

        manager->setIsFirmUpgrade(true);
        device->clearCalls();
        QSignalSpy skipped(manager.get(), &MSDpiManager::isFirmUpgradeChanged);
        manager->loadInfo();
        QCOMPARE(skipped.count(), 1);
        QVERIFY(!manager->isFirmUpgrade());
        QCOMPARE(requested.count(), 1);
        QVERIFY(device->calls().isEmpty());
        load();
        QCOMPARE(requested.count(), 2);
    }

    // Not a timed test: the longest list the mice give, and the reload that
    // must not rebuild the sliders.
    void benchmarkOneUnitSteps()
    {
        const QVariantMap oneUnit {
            {"Type", 0}, {"MinValue", 1}, {"MaxValue", 60000}, {"StepValue", 1}, {"ScaleValueList", Scale}};
        device->setAnswer("getDPISupportInfo", FakeDevice::success(oneUnit));
        QBENCHMARK
        {
            load();
        }
        QCOMPARE(manager->maxIndex(), 60000);
        QSignalSpy values(manager.get(), &MSDpiManager::optionalValueListChanged);
        QSignalSpy scale(manager.get(), &MSDpiManager::scaleIndexListChanged);
        QSignalSpy count(manager.get(), &MSDpiManager::maxIndexChanged);
        load();
        QCOMPARE(values.count() + scale.count() + count.count(), 0);
    }

    void levelListShowsTheMouseLevels()
    {
        QSignalSpy keys(manager.get(), &MSDpiManager::sigGetDPIKeyInfoList);
        manager->slot_curDPIInfoListChanged(
            readNow(levelList({400, 800, 1600, 0, 0, 0, 0}, {400, 900, 1600, 0, 0, 0, 0}, 2, 3)));
        QCOMPARE(levels(), (QStringList {"0:-1/-1", "1:400/400", "2:800/900+", "3:1600/1600"}));
        QCOMPARE(manager->gridViewIndex(), 2);
        QCOMPARE(manager->curValue(), 800);
        QCOMPARE(manager->curYValue(), 900);
        QVERIFY(manager->curDpiXYOpen());
        QCOMPARE(keys.count(), 1);

        // More levels than the lists hold: nothing changes, nothing is asked.
        manager->slot_curDPIInfoListChanged(
            readNow(levelList({400, 800, 1600, 0, 0, 0, 0}, {400, 800, 1600, 0, 0, 0, 0}, 1, 8)));
        QCOMPARE(levels().size(), 4);
        QCOMPARE(manager->gridViewIndex(), 2);
        QCOMPARE(keys.count(), 1);
        QVERIFY(toastTexts().isEmpty());
    }

    // The page's own read of the list updates the same way once answered,
    // without a toast or a key request.
    void pulledRead()
    {
        QSignalSpy keys(manager.get(), &MSDpiManager::sigGetDPIKeyInfoList);
        device->setAnswer("getDPIListInfo", levelList({400, 800}, {400, 800}, 2, 2));
        manager->getDpiInfoList();
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(levels(), (QStringList {"0:-1/-1", "1:400/400", "2:800/800"}));
        QCOMPARE(manager->gridViewIndex(), 2);

        device->setAnswer("getDPIListInfo", FakeDevice::failed());
        manager->getDpiInfoList();
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(levels().size(), 8);
        QVERIFY(!manager->setCurrentDpiLevel(1));
        QCOMPARE(device->callCount("setCurDPIGear"), 0);
        QCOMPARE(keys.count(), 0);
        QCOMPARE(toastTexts().size(), 1);
    }

    // The mouse reports its own level changes; other reports leave the page.
    void mouseSideLevelChange()
    {
        open(2);
        manager->slot_CustomChange({{"Electricity", "80"}});
        QCOMPARE(manager->gridViewIndex(), 2);
        manager->slot_CustomChange({{"DpiCurrentLevel", 3}});
        QCOMPARE(manager->gridViewIndex(), 3);
        QCOMPARE(manager->curValue(), 1600);
        manager->slot_DPICurLevelInfoChanged(FakeDevice::success({{"CurDpiGear", 1}}));
        QCOMPARE(manager->curValue(), 400);
        QVERIFY(device->calls().isEmpty());
    }

    // The values of the current level as a level comes from the mouse's
    // report, its current-level read or a level list: a level the list does
    // not hold takes the grid but leaves the values shown; a list of blank
    // levels shows none.
    void currentLevelValues_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("gridIndex");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("split");

        QTest::newRow("reported level in the list") << "report" << 3 << 3 << 1600 << 1600 << false;
        QTest::newRow("reported level beyond the list") << "report" << 7 << 7 << 800 << 900 << true;
        QTest::newRow("reported level 0") << "report" << 0 << 0 << 800 << 900 << true;
        QTest::newRow("read level beyond the list") << "read" << 4 << 4 << 800 << 900 << true;
        QTest::newRow("listed current level beyond the list") << "list" << 5 << 5 << 800 << 900 << true;
        QTest::newRow("blank configuration") << "blank" << 1 << 0 << 0 << 0 << false;
    }

    void currentLevelValues()
    {
        QFETCH(QString, source);
        QFETCH(int, level);
        QFETCH(int, gridIndex);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, split);
        open(2, 7, {400, 800, 1600}, {400, 900, 1600});
        QCOMPARE(manager->curYValue(), 900);

        if (source == "report")
            manager->slot_CustomChange({{"DpiCurrentLevel", level}});
        else if (source == "read")
            manager->slot_DPICurLevelInfoChanged(FakeDevice::success({{"CurDpiGear", level}}));
        else if (source == "list")
            manager->slot_curDPIInfoListChanged(readNow(levelList({400, 800, 1600}, {400, 900, 1600}, level, 3)));
        else
            manager->slot_curDPIInfoListChanged(readNow(levelList({0, 0, 0}, {0, 0, 0}, level, 3)));
        QCOMPARE(manager->gridViewIndex(), gridIndex);
        QCOMPARE(manager->curValue(), x);
        QCOMPARE(manager->curYValue(), y);
        QCOMPARE(manager->curDpiXYOpen(), split);
        QVERIFY(device->calls().isEmpty());
        QVERIFY(toastTexts().isEmpty());
    }

    // A failed read shows stand-in levels to pick from, but none of them is
    // written until a read succeeds: they may lie beyond what the mouse takes.
    void fallbackLevelsAreNeverWritten()
    {
        device->setAnswer("getDPISupportInfo", FakeDevice::success(stepFifty(8)));
        load();
        QSignalSpy keys(manager.get(), &MSDpiManager::sigGetDPIKeyInfoList);
        manager->slot_curDPIInfoListChanged(readNow(FakeDevice::failed()));
        QCOMPARE(levels().size(), 8);
        QCOMPARE(levels().last(), QString("7:26000/26000"));
        QCOMPARE(manager->gridViewIndex(), 3);
        QCOMPARE(manager->curValue(), 1200);
        QCOMPARE(toastTexts(), QStringList {"error: Failed to get DPI information"});
        QCOMPARE(keys.count(), 1);
        device->clearCalls();
        toasts.clear();

        QVERIFY(!manager->setCurrentDpiLevel(2));
        QVERIFY(!manager->deleteDpiInfo(2));
        QVERIFY(!manager->inputDpiValue(0, 1600));
        QVERIFY(!manager->addDpiValue(0));
        QVERIFY(!manager->addDpiInfo());
        QVERIFY(device->calls().isEmpty());
        QCOMPARE(toastTexts().size(), 5);
        QCOMPARE(toastTexts().filter("error: The DPI levels have not been read").size(), 5);
        QCOMPARE(levels().size(), 8);
        QVERIFY(translator->deviceContext("dpi").isEmpty());
        QVERIFY(translator->deviceContext("dpiGear").isEmpty());

        manager->slot_curDPIInfoListChanged(readNow(levelList({400, 800}, {400, 800}, 1, 2)));
        QVERIFY(manager->inputDpiValue(0, 1600));
        QVERIFY(settled(*manager));
        QCOMPARE(lastWrite().value("DPIListX").toList(), (QVariantList {1600, 800}));
    }

    // Editing ----------------------------------------------------------------

    void setCurrentDpiLevel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("deviceCalls");

        QTest::newRow("level 3") << 3 << true << true << 1;
        QTest::newRow("the add cell") << 0 << false << false << 0;
        QTest::newRow("past the levels") << 4 << false << false << 0;
        QTest::newRow("refused by the mouse") << 1 << true << false << 1;
    }

    void setCurrentDpiLevel()
    {
        QFETCH(int, index);
        QFETCH(bool, taken);
        QFETCH(bool, accepted);
        QFETCH(int, deviceCalls);
        open(2);
        if (QByteArray(QTest::currentDataTag()) == "refused by the mouse")
            device->setAnswer("setCurDPIGear", false);

        QCOMPARE(manager->setCurrentDpiLevel(index), taken);
        QVERIFY(settled(*manager));
        QCOMPARE(device->callCount("setCurDPIGear"), deviceCalls);
        QCOMPARE(manager->gridViewIndex(), accepted ? index : 2);
        QCOMPARE(manager->curValue(), accepted ? 1600 : 800);
        const QVariantMap stored = accepted ? QVariantMap {{"CurDpiGear", index}} : QVariantMap();
        QCOMPARE(translator->deviceContext("dpiGear"), stored);
        QCOMPARE(toastTexts(), accepted ? QStringList() : QStringList {"error: Failed to set current DPI level"});
    }

    void addDpiInfo_data()
    {
        QTest::addColumn<int>("maxGear");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");

        QTest::newRow("at the maximum") << 3 << false << false << "normal: Adding reaches the maximum limit";
        QTest::newRow("below it") << 4 << true << true << "";
        QTest::newRow("refused by the mouse") << 4 << true << false << "error: Failed to add DPI level";
    }

    void addDpiInfo()
    {
        QFETCH(int, maxGear);
        QFETCH(bool, taken);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        open(2, maxGear);
        const bool refused = QByteArray(QTest::currentDataTag()) == "refused by the mouse";
        if (refused)
            device->setAnswer("setDPIListInfo", false);
        const QStringList before = levels();

        QCOMPARE(manager->addDpiInfo(), taken);
        QVERIFY(settled(*manager));
        QCOMPARE(toastTexts(), toast.isEmpty() ? QStringList() : QStringList {toast});
        // The level added is chosen in the same write.
        const QVariantMap written {{"DPIListX", QVariantList {400, 800, 1600, 800}},
                                   {"DPIListY", QVariantList {400, 800, 1600, 800}},
                                   {"CurDpiGear", 4},
                                   {"Size", 4}};
        QCOMPARE(lastWrite(), maxGear == 3 ? QVariantMap() : written);
        const QList<FakeDevice::Call> chosen = device->callsOf("setCurDPIGear");
        QCOMPARE(chosen.size(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(chosen.at(0).arguments.at(0).toInt(), 4);
        QCOMPARE(levels(), accepted ? before + QStringList {"4:800/800"} : before);
        QCOMPARE(translator->deviceContext("dpi"), accepted ? written : QVariantMap());
        QCOMPARE(manager->gridViewIndex(), accepted ? 4 : 2);
    }

    void deleteDpiInfo_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("index");
        QTest::addColumn<QVariantList>("x");
        QTest::addColumn<int>("newCurrent");
        QTest::addColumn<int>("curValue");

        QTest::newRow("before the current") << 3 << 2 << QVariantList {400, 1600} << 2 << 1600;
        QTest::newRow("the first while current") << 1 << 1 << QVariantList {800, 1600} << 1 << 800;
        QTest::newRow("after the current") << 1 << 3 << QVariantList {400, 800} << 1 << 400;
        // The level deleted and the first chosen, in one unit.
        QTest::newRow("the current") << 3 << 3 << QVariantList {400, 800} << 1 << 400;
    }

    void deleteDpiInfo()
    {
        QFETCH(int, current);
        QFETCH(int, index);
        QFETCH(QVariantList, x);
        QFETCH(int, newCurrent);
        QFETCH(int, curValue);
        open(current);

        QVERIFY(manager->deleteDpiInfo(index));
        QVERIFY(settled(*manager));
        const QVariantMap written {{"DPIListX", x}, {"DPIListY", x}, {"CurDpiGear", newCurrent}, {"Size", 2}};
        QCOMPARE(lastWrite(), written);
        QCOMPARE(device->calls(), (QStringList {"getCurDPIGear", "setDPIListInfo", "setCurDPIGear"}));
        QCOMPARE(device->callsOf("setCurDPIGear").at(0).arguments, (QVariantList {newCurrent}));
        QCOMPARE(manager->dpiModel()->rowCount(), 3);
        QCOMPARE(manager->gridViewIndex(), newCurrent);
        QCOMPARE(manager->curValue(), curValue);
        QCOMPARE(translator->deviceContext("dpi"), written);
        QCOMPARE(translator->deviceContext("dpiGear"), (QVariantMap {{"CurDpiGear", newCurrent}}));
    }

    void deleteRefusals()
    {
        open(1, 7, {400}, {400});
        QVERIFY(!manager->deleteDpiInfo(1));
        QCOMPARE(toastTexts(), QStringList {"normal: Keep at least one DPI level"});

        open(2);
        QVERIFY(!manager->deleteDpiInfo(0));
        device->setAnswer("setDPIListInfo", false);
        QVERIFY(manager->deleteDpiInfo(1));
        QVERIFY(settled(*manager));
        QCOMPARE(device->callCount("setDPIListInfo"), 1);
        QCOMPARE(toastTexts(),
                 (QStringList {"error: Failed to delete DPI level", "error: Failed to delete DPI level"}));
        QCOMPARE(levels().size(), 4);
        QCOMPARE(manager->gridViewIndex(), 2);
        QVERIFY(translator->deviceContext("dpi").isEmpty());
    }

    // Level 1 chosen, and the current level deleted while that write is on
    // its way: the delete is built on what the choice left.
    void editsWaitTheirTurn()
    {
        open(3);
        QVERIFY(manager->setCurrentDpiLevel(1));
        QVERIFY(manager->writing());
        QVERIFY(manager->deleteDpiInfo(3));
        QVERIFY(manager->inputDpiValue(0, 1200));
        QCOMPARE(manager->gridViewIndex(), 3);
        QVERIFY(settled(*manager));
        QCOMPARE(device->calls(),
                 (QStringList {"setCurDPIGear", "getCurDPIGear", "setDPIListInfo", "setCurDPIGear", "getCurDPIGear",
                               "setDPIListInfo"}));
        QCOMPARE(device->callsOf("setDPIListInfo").at(0).arguments.at(0).toMap().value("CurDpiGear"), QVariant(1));
        QCOMPARE(lastWrite().value("DPIListX").toList(), (QVariantList {1200, 800}));
        QCOMPARE(levels(), (QStringList {"0:-1/-1", "1:1200/1200", "2:800/800"}));
        QCOMPARE(manager->gridViewIndex(), 1);
        QVERIFY(toastTexts().isEmpty());
    }

    // A levels write that chooses no level keeps the one the mouse is on as
    // it is written, not the one the page read: its own DPI button has moved
    // it to level 3. The page then shows level 3 chosen; a level the mouse
    // did not answer is none to keep, and nothing is written.
    void aLevelsWriteKeepsTheLevelTheMouseIsOn()
    {
        open(2);
        device->setAnswer("getCurDPIGear", FakeDevice::success({{"CurDpiGear", 3}}));
        QVERIFY(manager->inputDpiValue(0, 1200));
        QVERIFY(settled(*manager));
        QCOMPARE(device->calls(), (QStringList {"getCurDPIGear", "setDPIListInfo"}));
        QCOMPARE(lastWrite().value("CurDpiGear"), QVariant(3));
        QCOMPARE(lastWrite().value("DPIListX").toList(), (QVariantList {400, 1200, 1600}));
        QCOMPARE(levels(), (QStringList {"0:-1/-1", "1:400/400", "2:1200/1200", "3:1600/1600"}));
        QCOMPARE(manager->gridViewIndex(), 3);
        QCOMPARE(translator->deviceContext("dpi").value("CurDpiGear"), QVariant(3));
        QCOMPARE(translator->deviceContext("dpiGear"), (QVariantMap {{"CurDpiGear", 3}}));

        device->setAnswer("getCurDPIGear", FakeDevice::failed());
        device->clearCalls();
        QVERIFY(manager->inputDpiValue(0, 3200));
        QVERIFY(settled(*manager));
        QCOMPARE(device->calls(), QStringList {"getCurDPIGear"});
        QCOMPARE(toastTexts(), QStringList {"error: Failed to set DPI value"});
        QCOMPARE(manager->curValue(), 1600);
    }

    // The levels of an add landed and the mouse refused their choice: the
    // page shows the levels it holds with the level it is on (read back in
    // the unit, or with the levels read again), and says which part failed.
    void anAddThatLandsInPartShowsWhatTheMouseHolds_data()
    {
        QTest::addColumn<bool>("levelReadBack");
        QTest::newRow("its level read back") << true;
        QTest::newRow("its levels read again") << false;
    }

    void anAddThatLandsInPartShowsWhatTheMouseHolds()
    {
        QFETCH(bool, levelReadBack);
        open(2);
        device->setAnswer("setCurDPIGear", false);
        if (!levelReadBack)
            device->setAnswer("getCurDPIGear", FakeDevice::failed());
        device->setAnswer("getDPIListInfo", levelList({400, 800, 1600, 800}, {400, 800, 1600, 800}, 2, 4));

        QVERIFY(manager->addDpiInfo());
        QVERIFY(settled(*manager));
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(toastTexts(), QStringList {"error: The DPI levels were written, but choosing the DPI level failed."});
        QCOMPARE(levels(), (QStringList {"0:-1/-1", "1:400/400", "2:800/800", "3:1600/1600", "4:800/800"}));
        QCOMPARE(manager->gridViewIndex(), 2);
        QCOMPARE(device->callCount("getDPIListInfo"), levelReadBack ? 0 : 1);
        // The next edit is built on the four levels held.
        device->setAnswer("setCurDPIGear", true);
        device->setAnswer("getCurDPIGear", FakeDevice::success({{"CurDpiGear", 2}}));
        QVERIFY(manager->deleteDpiInfo(1));
        QVERIFY(settled(*manager));
        QCOMPARE(lastWrite().value("DPIListX").toList(), (QVariantList {800, 1600, 800}));
    }

    // The mouse has left the configuration whose levels the page shows: a
    // delete removes only a level the user saw, so nothing is written, and a
    // word says why.
    void aDeleteWhereTheMouseLeftTheLevelsShownWritesNothing()
    {
        open(3);
        {
            const GuiExchangeCheck::TestOwnExchanges own;
            device->setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", 1}, {"DefaultIID", 0}}));
            device->getCurConfig();
        }
        device->clearCalls();
        QVERIFY(manager->deleteDpiInfo(3));
        QVERIFY(settled(*manager));
        QVERIFY(device->calls().isEmpty());
        QCOMPARE(toastTexts(), QStringList {"normal: The mouse changed profile; the DPI level was not deleted."});
        QCOMPARE(levels().size(), 4);
        QCOMPARE(manager->gridViewIndex(), 3);
        QVERIFY(translator->deviceContext("dpi").isEmpty());
    }

    // A reload that failed gives a typing back with what happened: nothing
    // moved, the levels could not be read.
    void aTypingGivenBackByAFailedReadSaysSo()
    {
        open(2);
        manager->beginTyping();
        manager->slot_curDPIInfoListChanged(readNow(FakeDevice::failed()));
        toasts.clear();
        QVERIFY(!manager->typingShown());
        QCOMPARE(toastTexts(),
                 QStringList {"normal: The DPI levels could not be read; the value typed was not written."});
    }

    // The page over each mouse family that writes its levels its own way,
    // checked on the mouse's memory. The nRF54 and NearLink mice keep their
    // first configuration where the mouse base keeps its levels.
    void levelUnitsOnEachFamily_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<LevelBytes>("bytes");
        QTest::newRow("mouse base (nRF52)") << "Rivel R1"
                                            << "wired" << RecordBytes;
        QTest::newRow("nRF54") << "Oskel X1"
                               << "wired" << RecordBytes;
        QTest::newRow("NearLink") << "Nimbra NL1"
                                  << "wired" << RecordBytes;
        QTest::newRow("Telink") << "Pellix P1"
                                << "wireless" << TelinkBytes;
        QTest::newRow("BS21E on its receiver") << "Nimbra NL2"
                                               << "wireless" << TelinkBytes;
        QTest::newRow("TLSR8373") << "Pellix T1"
                                  << "wireless" << Telink8373Bytes;
    }

    void levelUnitsOnEachFamily()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(LevelBytes, bytes);
        PluggedFamilyMouse mouse(model, connectType);
        QVERIFY(mouse.open());
        SimFirmware& firmware = mouse.sim->firmware;
        const auto held = [&firmware, bytes] {
            return QString("%1 levels, level %2")
                .arg(quint8(firmware.memory(bytes.count, 1).at(0)) + 1)
                .arg(quint8(firmware.memory(bytes.level, 1).at(0)) + 1);
        };
        MSDpiManager dpi(mouse.device.get(), prompts.get(), model, connectType);
        dpi.loadInfo();
        dpi.getDpiInfoList();
        QVERIFY(requestsAnswered(*mouse.device));
        QCOMPARE(dpi.dpiModel()->rowCount(), 6);
        QVERIFY(dpi.setCurrentDpiLevel(4));
        QVERIFY(settled(dpi));
        QCOMPARE(held(), QString("5 levels, level 4"));

        // Level 2 deleted below the one in use: its resolution stays in use,
        // now level 3; level 4, chosen next, is written.
        QVERIFY(dpi.deleteDpiInfo(2));
        QVERIFY(settled(dpi));
        QCOMPARE(held(), QString("4 levels, level 3"));
        QCOMPARE(dpi.gridViewIndex(), 3);
        QVERIFY(dpi.setCurrentDpiLevel(4));
        QVERIFY(settled(dpi));
        QCOMPARE(held(), QString("4 levels, level 4"));

        // The level in use deleted: the first in use, in the same unit.
        QVERIFY(dpi.deleteDpiInfo(4));
        QVERIFY(settled(dpi));
        QCOMPARE(held(), QString("3 levels, level 1"));
        QCOMPARE(dpi.gridViewIndex(), 1);

        // The mouse's own DPI button moves it to level 2 as a resolution is
        // written: the levels write keeps level 2, and the page shows it.
        SimDevice& sim = *mouse.sim->device;
        sim.holdRequests(true);
        QVERIFY(dpi.inputDpiValue(MSDpiManager::BothAxes, 1200));
        QTRY_VERIFY(sim.requestsWaiting() > 0);
        firmware.writeMemory(bytes.level, QByteArray(1, 1));
        sim.holdRequests(false);
        QVERIFY(settled(dpi));
        QCOMPARE(held(), QString("3 levels, level 2"));
        QCOMPARE(dpi.gridViewIndex(), 2);
        QCOMPARE(dpi.dpiModel()->getDpiInfoAtIndex(1).DpiX, 1200);
        QVERIFY(toastTexts().isEmpty());
    }

    // The mouse takes an add's levels and refuses the write that chooses the
    // level added: the page shows the levels it holds and the level it is
    // on (the nRF54's rides in its levels record, the BS21E's does not), and
    // says which part failed.
    void anAddWhoseChoiceTheMouseRefusesShowsWhatItHolds_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<LevelBytes>("bytes");
        QTest::addColumn<int>("levelHeld");
        QTest::addColumn<QStringList>("toastsShown");
        // The levels record chose the level: nothing failed.
        QTest::newRow("nRF54") << "Oskel X1"
                               << "wired" << RecordBytes << 6 << QStringList();
        QTest::newRow("BS21E on its receiver")
            << "Nimbra NL2"
            << "wireless" << TelinkBytes << 2
            << QStringList {"error: The DPI levels were written, but choosing the DPI level failed."};
    }

    void anAddWhoseChoiceTheMouseRefusesShowsWhatItHolds()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(LevelBytes, bytes);
        QFETCH(int, levelHeld);
        QFETCH(QStringList, toastsShown);
        PluggedFamilyMouse mouse(model, connectType);
        QVERIFY(mouse.open());
        SimFirmware& firmware = mouse.sim->firmware;
        MSDpiManager dpi(mouse.device.get(), prompts.get(), model, connectType);
        dpi.loadInfo();
        dpi.getDpiInfoList();
        QVERIFY(requestsAnswered(*mouse.device));
        QCOMPARE(dpi.dpiModel()->rowCount(), 6);

        firmware.refuseWritesAt(bytes.level);
        QVERIFY(dpi.addDpiInfo());
        QVERIFY(settled(dpi));
        QVERIFY(requestsAnswered(*mouse.device));
        QCOMPARE(quint8(firmware.memory(bytes.count, 1).at(0)) + 1, 6);
        QCOMPARE(quint8(firmware.memory(bytes.level, 1).at(0)) + 1, levelHeld);
        QCOMPARE(toastTexts(), toastsShown);
        QCOMPARE(dpi.dpiModel()->rowCount(), 7);
        QCOMPARE(dpi.gridViewIndex(), levelHeld);
        QCOMPARE(translator->deviceContext("dpi").value("Size"), QVariant(6));
    }

    // The mouse takes a levels unit's X record (its levels, their count and
    // the level in use) and refuses its Y record: the page shows the levels
    // it then holds, read back, with the level in use, and says the Y values
    // did not land; where the Y record held the values asked already, the
    // mouse holds the edit whole, and nothing failed.
    void aLevelsUnitTheMouseTakesInPartShowsWhatItHolds_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<quint16>("sixthY");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("told");
        const QStringList added {"400/400", "800/800", "1600/1600", "3200/3200", "6400/6400"};
        for (const char* model : {"Rivel R1", "Oskel X1", "Nimbra NL1"}) {
            QTest::addRow("%s, level 1 deleted", model)
                << model << "delete" << quint16(800) << QStringList {"800/400", "1600/800", "3200/1600", "6400/3200"}
                << 1 << true;
            QTest::addRow("%s, a level added", model)
                << model << "add" << quint16(1200) << added + QStringList {"800/1200"} << 6 << true;
            QTest::addRow("%s, a level added, its Y held already", model)
                << model << "add" << quint16(800) << added + QStringList {"800/800"} << 6 << false;
        }
    }

    void aLevelsUnitTheMouseTakesInPartShowsWhatItHolds()
    {
        QFETCH(QString, model);
        QFETCH(QString, edit);
        QFETCH(quint16, sixthY);
        QFETCH(QStringList, shown);
        QFETCH(int, chosen);
        QFETCH(bool, told);
        PluggedFamilyMouse mouse(model, "wired");
        QVERIFY(mouse.open());
        SimFirmware& firmware = mouse.sim->firmware;
        firmware.writeMemory(SimMouse::YDpiRecord + 10, QByteArray(1, char(sixthY & 0xFF)) + char(sixthY >> 8));
        MSDpiManager dpi(mouse.device.get(), prompts.get(), model, "wired");
        dpi.loadInfo();
        dpi.getDpiInfoList();
        QVERIFY(requestsAnswered(*mouse.device));
        QCOMPARE(dpi.dpiModel()->rowCount(), 6);

        firmware.refuseWritesAt(SimMouse::YDpiRecord);
        QVERIFY(edit == "add" ? dpi.addDpiInfo() : dpi.deleteDpiInfo(1));
        QVERIFY(settled(dpi));
        QVERIFY(requestsAnswered(*mouse.device));
        QCOMPARE(quint8(firmware.memory(RecordBytes.count, 1).at(0)) + 1, shown.size());
        QCOMPARE(quint8(firmware.memory(RecordBytes.level, 1).at(0)) + 1, chosen);
        QStringList levels;
        for (int row = 1; row < dpi.dpiModel()->rowCount(); ++row) {
            const DpiModel::DpiInfo level = dpi.dpiModel()->getDpiInfoAtIndex(row);
            levels << QString("%1/%2").arg(level.DpiX).arg(level.DpiY);
        }
        QCOMPARE(levels, shown);
        QCOMPARE(dpi.gridViewIndex(), chosen);
        QCOMPARE(toastTexts(),
                 told ? QStringList {"error: The mouse took the X values of the DPI levels but refused "
                                     "their Y values; the page shows what it holds."}
                      : QStringList());
        QCOMPARE(translator->deviceContext("dpi").value("Size"), QVariant(shown.size()));
        QCOMPARE(translator->deviceContext("dpi").value("CurDpiGear"), QVariant(chosen));
    }

    // The NearLink mouse's pause between its two level records frees the
    // mouse, even inside the page's unit: another thread's read gets through
    // while the Y record waits.
    void theNearLinkPauseBetweenLevelRecordsHoldsNoOneUp()
    {
        NearLinkPausingLevels paused(2000);
        QVERIFY(paused.open(prompts.get()));
        PluggedFamilyMouse& mouse = paused.mouse;
        SimFirmware& firmware = mouse.sim->firmware;
        MSDpiManager& dpi = *paused.dpi;
        const QByteArray y = firmware.memory(SimMouse::YDpiRecord, 16);

        QVERIFY(dpi.deleteDpiInfo(1));
        QTRY_COMPARE(quint8(firmware.memory(RecordBytes.count, 1).at(0)) + 1, 4);
        {
            const GuiExchangeCheck::TestOwnExchanges own;
            QCOMPARE(mouse.device->getCurDPIGear().value("code").toInt(), 1);
        }
        QCOMPARE(firmware.memory(SimMouse::YDpiRecord, 16).toHex(' '), y.toHex(' '));
        QVERIFY(settled(dpi));
        QCOMPARE(firmware.memory(SimMouse::YDpiRecord, 2).toHex(' '), QByteArray("20 03"));
        QVERIFY(toastTexts().isEmpty());
    }

    // A second levels write, a unit of another thread, made while the
    // page's write pauses between its records: it waits for the first's Y
    // record with the mouse freed, and then writes both of its own.
    void aSecondLevelsWriteWaitsForTheFirstsRecords()
    {
        NearLinkPausingLevels paused(500);
        QVERIFY(paused.open(prompts.get()));
        PluggedFamilyMouse& mouse = paused.mouse;
        SimFirmware& firmware = mouse.sim->firmware;
        MSDpiManager& dpi = *paused.dpi;
        QVariantMap second;
        {
            const GuiExchangeCheck::TestOwnExchanges own;
            second = mouse.device->getDPIListInfo().value("DataMap").toMap();
        }
        second.insert("Size", 2);
        second.insert("CurDpiGear", 1);

        QVERIFY(dpi.deleteDpiInfo(1));
        QTRY_COMPARE(quint8(firmware.memory(RecordBytes.count, 1).at(0)) + 1, 4);
        std::atomic<bool> written {false};
        std::thread other([&mouse, &second, &written] {
            written = mouse.device->inOneEntry([&] { return mouse.device->setDPIListInfo(second); });
        });
        const auto join = qScopeGuard([&other] { other.join(); });
        QTRY_VERIFY_WITH_TIMEOUT(written, 4 * paused.pauseMs);
        QVERIFY(settled(dpi));
        QCOMPARE(quint8(firmware.memory(RecordBytes.count, 1).at(0)) + 1, 2);
        const GuiExchangeCheck::TestOwnExchanges own;
        const QVariantMap held = mouse.device->getDPIListInfo().value("DataMap").toMap();
        QCOMPARE(held.value("Size").toInt(), 2);
        for (const char* axis : {"DPIListX", "DPIListY"})
            QCOMPARE(held.value(axis).toList().mid(0, 2), second.value(axis).toList().mid(0, 2));
    }

    // The mouse moves to another profile during the NearLink pause and then
    // refuses the Y record: what it holds is not read back from the profile
    // it went to as if nothing had landed; the page says the mouse moved.
    void aProfileChangeInTheNearLinkPauseIsToldAsSuch()
    {
        NearLinkPausingLevels paused(2000);
        QVERIFY(paused.open(prompts.get()));
        PluggedFamilyMouse& mouse = paused.mouse;
        SimFirmware& firmware = mouse.sim->firmware;
        firmware.refuseWritesAt(SimMouse::YDpiRecord);

        QVERIFY(paused.dpi->deleteDpiInfo(1));
        QTRY_COMPARE(quint8(firmware.memory(RecordBytes.count, 1).at(0)) + 1, 4);
        mouse.device->enterConfiguration(1, BaseDevice::ConfigEntry::Read);
        QVERIFY(settled(*paused.dpi));
        QCOMPARE(toastTexts(), QStringList {"error: The mouse changed profile while the DPI levels were written; the "
                                            "page shows what it holds."});
    }

    // One value for both axes, or for one, snapped into the list.
    void valueChanges_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("argument");
        QTest::addColumn<int>("startY");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");

        QTest::newRow("input 437") << "input" << 0 << 437 << 800 << 450 << 450;
        QTest::newRow("input 425, a tie") << "input" << 0 << 425 << 800 << 400 << 400;
        QTest::newRow("input below the range") << "input" << 0 << 20 << 800 << 50 << 50;
        QTest::newRow("input above the range") << "input" << 0 << 30000 << 800 << 26000 << 26000;
        QTest::newRow("input Y") << "input" << 2 << 3200 << 800 << 800 << 3200;
        QTest::newRow("add X") << "add" << 1 << 800 << 1600 << 850 << 1600;
        QTest::newRow("add between entries") << "add" << 0 << 430 << 430 << 450 << 450;
        QTest::newRow("reduce between entries") << "reduce" << 0 << 430 << 430 << 400 << 400;
        QTest::newRow("add at the largest") << "add" << 0 << 26000 << 26000 << 26000 << 26000;
        QTest::newRow("reduce at the smallest") << "reduce" << 0 << 50 << 50 << 50 << 50;
        QTest::newRow("reduce Y") << "reduce" << 2 << 800 << 1600 << 800 << 1550;
    }

    void valueChanges()
    {
        QFETCH(QString, operation);
        QFETCH(int, axis);
        QFETCH(int, argument);
        QFETCH(int, startY);
        QFETCH(int, x);
        QFETCH(int, y);
        // For steps the argument is the level's X value.
        const int startX = operation == "input" ? 800 : argument;
        open(2, 7, {400, startX, 1600}, {400, startY, 1600});

        const bool written = operation == "input" ? manager->inputDpiValue(axis, argument)
            : operation == "add"                  ? manager->addDpiValue(axis)
                                                  : manager->reduceDpiValue(axis);
        QVERIFY(written);
        QVERIFY(settled(*manager));
        const QVariantMap expected {{"DPIListX", QVariantList {400, x, 1600}},
                                    {"DPIListY", QVariantList {400, y, 1600}},
                                    {"CurDpiGear", 2},
                                    {"Size", 3},
                                    {"supDPIXY", true}};
        QCOMPARE(lastWrite(), expected);
        QCOMPARE(manager->curValue(), x);
        QCOMPARE(manager->curYValue(), y);
        // The document keeps the levels, not the page's X/Y flag.
        QVariantMap stored = expected;
        stored.remove("supDPIXY");
        QCOMPARE(translator->deviceContext("dpi"), stored);
    }

    void valueChangeRefusals()
    {
        open(2);
        QVERIFY(!manager->inputDpiValue(3, 800));
        QVERIFY(!manager->addDpiValue(-1));
        QVERIFY(device->calls().isEmpty());

        device->setAnswer("setDPIListInfo", false);
        QVERIFY(manager->inputDpiValue(0, 3200));
        QVERIFY(settled(*manager));
        QCOMPARE(toastTexts(), QStringList {"error: Failed to set DPI value"});
        QCOMPARE(manager->curValue(), 800);
        QCOMPARE(levels().at(2), QString("2:800/800"));
        QVERIFY(translator->deviceContext("dpi").isEmpty());

        // A current level the mouse reported outside the list is not written.
        manager->slot_CustomChange({{"DpiCurrentLevel", 9}});
        device->setAnswer("setDPIListInfo", true);
        QVERIFY(!manager->inputDpiValue(0, 3200));
        QCOMPARE(device->callCount("setDPIListInfo"), 1);
    }

    void xySplit()
    {
        open(2, 7, {400, 800, 1600}, {400, 1600, 1600});
        // Splitting a level is the page's until a value is written.
        QVERIFY(manager->changeDpiXYOpen(1));
        QCOMPARE(levels().at(1), QString("1:400/400+"));
        QVERIFY(device->calls().isEmpty());

        QVERIFY(manager->changeDpiXYOpen(2));
        QVERIFY(settled(*manager));
        QCOMPARE(lastWrite().value("DPIListY").toList(), (QVariantList {400, 800, 1600}));
        QCOMPARE(levels().at(2), QString("2:800/800"));
        QVERIFY(!manager->curDpiXYOpen());
        QCOMPARE(translator->deviceContext("dpi").value("DPIListY").toList(), (QVariantList {400, 800, 1600}));

        open(2, 7, {400, 800, 1600}, {400, 1600, 1600});
        device->setAnswer("setDPIListInfo", false);
        QVERIFY(manager->changeDpiXYOpen(2));
        QVERIFY(settled(*manager));
        QCOMPARE(toastTexts(), QStringList {"error: Failed to independently set DPI for X and Y axes"});
        QCOMPARE(levels().at(2), QString("2:800/1600+"));
    }

    // On a mouse served by the data engine the edits run on its worker: no
    // exchange, and not the NearLink mouse's pause between its two level
    // records, holds the GUI thread.
    void writesRunOnTheWorker()
    {
        OpenedNearLinkMouse mouse("Nimbra NL1", "wired");
        QVERIFY(mouse.open());
        EngineUnderTest fixture;
        fixture.engine.serveDevice(&mouse.device);
        MSDpiManager dpi(&mouse.device, prompts.get(), "Nimbra NL1", "wired");
        dpi.loadInfo();
        dpi.getDpiInfoList();
        QTRY_COMPARE(dpi.gridViewIndex(), 2);
        SimDevice& sim = *mouse.plugged.device;
        sim.clearWrites();

        GuiStallWatch watch;
        QVERIFY(dpi.setCurrentDpiLevel(3));
        QVERIFY(dpi.inputDpiValue(MSDpiManager::BothAxes, 1600));
        QVERIFY(settled(dpi));
        // A write made on the GUI thread would hold it for a whole pause
        // between records; a loaded machine's gaps stay below that.
        const int stallLimitMs = MouseTiming::DefaultDpiListPauseMs;
        QVERIFY2(watch.longestMs() < stallLimitMs, qPrintable(QString::number(watch.longestMs())));
        QVERIFY(!sim.writeThreads().isEmpty());
        QCOMPARE(sim.writesOn(QThread::currentThreadId()), 0);
        QVERIFY(toastTexts().isEmpty());
        QCOMPARE(dpi.gridViewIndex(), 3);
        QCOMPARE(dpi.curValue(), 1600);

        fixture.engine.releaseDevice(&mouse.device);
        const GuiExchangeCheck::TestOwnExchanges readBack;
        const QVariantMap levels = mouse.device.getDPIListInfo().value("DataMap").toMap();
        QCOMPARE(levels.value("CurDpiGear").toInt(), 3);
        QCOMPARE(levels.value("DPIListX").toList().at(2).toInt(), 1600);
        QCOMPARE(levels.value("DPIListY").toList().at(2).toInt(), 1600);
    }

    // A level read the engine served before an edit but answered after it
    // is read again: it answers the level written, not the one replaced.
    void levelReadAskedBeforeAnEditAnswersTheEdit()
    {
        OpenedNearLinkMouse mouse("Nimbra NL1", "wired");
        QVERIFY(mouse.open());
        ReadDataHandler engine;
        engine.setDevice(&mouse.device);
        engine.start();
        MSDpiManager dpi(&mouse.device, prompts.get(), "Nimbra NL1", "wired");
        dpi.loadInfo();
        dpi.getDpiInfoList();
        QTRY_VERIFY(dpi.gridViewIndex() > 0);
        const int level = dpi.gridViewIndex() - 1;
        QVERIFY(dpi.curValue() != 6400);
        QSignalSpy answers(&engine, &ReadDataHandler::emitCurDPIListInfoChanged);

        engine.setReadCurDPIListInfo();
        QVERIFY(servedUnanswered(engine));
        QVERIFY(dpi.inputDpiValue(MSDpiManager::BothAxes, 6400));
        QVERIFY(settled(dpi));
        QTRY_VERIFY(!answers.isEmpty());
        QTest::qWait(50);
        QCOMPARE(answers.count(), 1);
        const QVariantMap levels = answers.at(0).at(0).toMap().value("DataMap").toMap();
        QCOMPARE(levels.value("DPIListX").toList().at(level).toInt(), 6400);
        QCOMPARE(levels.value("DPIListY").toList().at(level).toInt(), 6400);
        engine.releaseDevice(&mouse.device);
    }

    // The DPI-key picture ------------------------------------------------------

    void dpiKeysAreLabelled()
    {
        makeManager("Test Eleven Buttons");
        QSignalSpy asked(manager.get(), &MSDpiManager::sigGetDPIKeyInfoList);
        manager->getKeyInfoList();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toList(), (QVariantList {0, 1, 2, 5, 6, 4, 3, 9, 10, 7, 8}));
        QCOMPARE(asked.at(0).at(1).toInt(), 0);
        const QVector<KeyModel::KeyInfo>& rows = manager->keyModel()->keyInfoList();
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows.at(5).layoutID, 4);
        QCOMPARE(rows.at(5).name, QString("Forward"));
        QCOMPARE(rows.at(5).img, QString("Mouse forward"));
        QCOMPARE(rows.at(7).type, -1);

        const QVariantMap answer = FakeDevice::successList(
            {QVariantMap {{"ID", 5}, {"KeyID", 4}, {"KeyType", 50}, {"KeyInfo", QVariantMap {{"KeyCode", 3}}}}});
        manager->slot_DPIKeyInfoListChanged(answer);
        QStringList labelled;
        for (const KeyModel::KeyInfo& row : manager->keyModel()->keyInfoList()) {
            if (row.type == 50)
                labelled << QString("%1 %2").arg(row.layoutID).arg(row.remapName);
        }
        QCOMPARE(labelled, QStringList {"4 DPI cycle+"});

        manager->slot_DPIKeyInfoListChanged(FakeDevice::failed());
        QCOMPARE(toastTexts(), QStringList {"error: Failed to get key information"});
    }

    // Entries the request cannot name take no row, so the answer's positions
    // stay those of the rows; a missing profile asks nothing.
    void keylessLayoutEntries()
    {
        makeManager("Test Keyless Entry");
        QSignalSpy asked(manager.get(), &MSDpiManager::sigGetDPIKeyInfoList);
        manager->getKeyInfoList();
        QCOMPARE(asked.at(0).at(0).toList(), (QVariantList {0, 4}));
        manager->slot_DPIKeyInfoListChanged(FakeDevice::successList(
            {QVariantMap {{"ID", 1}, {"KeyType", 50}, {"KeyInfo", QVariantMap {{"KeyCode", 4}}}}}));
        QCOMPARE(manager->keyModel()->keyInfoList().at(1).layoutID, 4);
        QCOMPARE(manager->keyModel()->keyInfoList().at(1).remapName, QString("DPI cycle-"));

        makeManager("No Such Mouse");
        QSignalSpy none(manager.get(), &MSDpiManager::sigGetDPIKeyInfoList);
        manager->getKeyInfoList();
        QCOMPARE(none.count(), 0);
        QCOMPARE(manager->keyModel()->rowCount(), 0);
    }
};

TAVIX_TEST_MAIN(TestMsDpiManager)
#include "tst_msdpimanager.moc"
