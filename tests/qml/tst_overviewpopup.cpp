#include "GuiExchangeCheck.h"
#include "LogCapture.h"
#include "MouseAndKeyboardWindow.h"
#include "OverviewRows.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceManager.h"
#include "overview/OverviewManager.h"
#include "overview/StationOverviewManager.h"
#include "shell/LanguageHandler.h"
#include "shell/LanguageManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/OverviewModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>

namespace {

const QString Keyboard = QStringLiteral("K680diy 61");
const QString Mouse = QStringLiteral("Oskel X1");
constexpr int OpenTimeoutMs = 5000;
// Rows of the Language page of the software settings.
constexpr int EnglishRow = 1;
constexpr int JapaneseRow = 3;
// A whole-profile read at a real device's pace comes first.
constexpr int BusyWorkerTimeoutMs = 60000;
// The mouse's buttons as they leave the factory: left, right, middle, back,
// forward, and the wheel's two directions.
const QByteArray FactoryKeyRecords = QByteArray::fromHex("03000100"
                                                         "03000200"
                                                         "03000400"
                                                         "03000800"
                                                         "03001000"
                                                         "0BFF00FF"
                                                         "0BFF01FF");

using OverviewRows::value;

QString version(const QVariantMap& result, const char* part = "Version")
{
    return result.value("DataMap").toMap().value(part).toString();
}

QStringList writes(const SimFirmware& firmware)
{
    return firmware.memoryRequests().filter(QRegularExpression("^write"));
}

QVariantMap data(const QVariantMap& result)
{
    return result.value("DataMap").toMap();
}

// Every row of a drawn section shows a value: none is left as a blank.
bool allShown(const OverviewModel* model)
{
    const QList<QStringList> rows = OverviewRows::rows(model);
    return !rows.isEmpty()
        && std::all_of(rows.cbegin(), rows.cend(), [](const QStringList& row) { return !row.at(1).isEmpty(); });
}

// The shown texts under item named so that take more than one line: a
// break written into a text stays only where the line would not fit.
QStringList wrapped(const QQuickItem* item, const QStringList& names)
{
    QStringList found;
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (names.contains(child->objectName()) && child->property("lineCount").toInt() > 1)
            found << child->property("text").toString();
        found << wrapped(child, names);
    }
    return found;
}

// What the overview keeps between a label and its value at the default size.
constexpr qreal LabelGap = 20;

// The rows under item named so whose label ends closer to its value than
// the gap, but in the key grid, whose columns the panel sets: "label: gap".
QStringList crowded(const QQuickItem* item)
{
    QStringList found;
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->objectName() == QLatin1String("overviewRemap"))
            continue;
        if (child->objectName() != QLatin1String("overviewRow")) {
            found << crowded(child);
            continue;
        }
        const QQuickItem* label = MainViewHarness::visualChild(child, QStringLiteral("overviewLabel"));
        const QQuickItem* value = MainViewHarness::visualChild(child, QStringLiteral("overviewValue"));
        if (!label || !value || !value->isVisible())
            continue;
        const qreal gap = value->x() - label->x() - label->property("contentWidth").toReal();
        if (gap < LabelGap)
            found << QStringLiteral("%1: %2").arg(label->property("text").toString()).arg(gap);
    }
    return found;
}

} // namespace

// The home page's overview popup in the main window, over a simulated mouse
// and keyboard listed side by side: what it reads and shows of each.
class tst_OverviewPopup : public QObject
{
    Q_OBJECT

    MouseAndKeyboardWindow window {Keyboard};

    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }
    bool visible(const QString& objectName) const { return window.visible(objectName); }
    OverviewManager* overview() const { return window.page()->overviewManager(); }

    // Selects the listed device of this model in the home page's strip.
    bool select(const QString& model)
    {
        QQuickItem* strip = shown(QStringLiteral("deviceStrip"));
        if (!strip || !QTest::qWaitFor([&] { return strip->property("count").toInt() == 2; }, OpenTimeoutMs))
            return false;
        for (int index = 0; index < 2; ++index) {
            strip->setProperty("currentIndex", index);
            if (window.page()->deviceName() == model)
                return true;
        }
        return false;
    }

    SimModel& simulated(const QString& model) const
    {
        return model == Mouse ? static_cast<SimModel&>(window.mouse()) : window.keyboard();
    }

    // Presses the Overview button of the selected device.
    bool pressOverview()
    {
        QQuickItem* button = shown(QStringLiteral("overviewButton"));
        if (!button || !QTest::qWaitFor([&] { return button->isVisible(); }, OpenTimeoutMs))
            return false;
        window.click(button);
        return true;
    }

    // Presses it and waits until the device is read.
    bool openOverview(int timeoutMs = OpenTimeoutMs)
    {
        return pressOverview() && QTest::qWaitFor([this] { return !overview()->busy(); }, timeoutMs);
    }

    // Closed, the overview holds no panel.
    void close()
    {
        window.click(shown(QStringLiteral("overviewClose")));
        QVERIFY(!visible(QStringLiteral("overviewPopup")));
        for (const char* panel : {"kbOverviewPanel", "msOverviewPanel", "stationOverviewPanel"})
            QVERIFY2(!shown(QString::fromLatin1(panel)), panel);
    }

    // The named section of a panel, drawn with rows.
    bool drawn(const QString& panel, const QString& section) const
    {
        QQuickItem* item = MainViewHarness::visualChild(shown(panel), section);
        return item && item->isVisible() && item->height() > 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(window.start(Mouse, QStringLiteral("wireless"), [this] {
            SimNordic54Mouse& mouse = window.mouse();
            mouse.firmware.writeMemory(mouse.area(0), FactoryKeyRecords);
            for (int selector : {0, 1}) {
                mouse.setVersion(selector, {SimFirmware::StatusOk, 0x010203u + quint32(selector), 0});
                mouse.setReceiverVersion(selector, {SimFirmware::StatusOk, 0x020100u + quint32(selector), 0});
            }
        }));
    }

    void cleanupTestCase() { window.stop(); }

    // What a test left open is closed as a user does, by a click beside it.
    void cleanup()
    {
        window.mouse().device->setExchangeMs(0);
        window.keyboard().device->setExchangeMs(0);
        QQuickItem* mask = shown(QStringLiteral("overviewMask"));
        if (mask->isVisible())
            window.click(mask, 0.02);
    }

    void showsTheMouseAsRead()
    {
        LogCapture log;
        QVERIFY(select(Mouse));
        // The user chose a lift-off level on the mouse's page once.
        {
            const GuiExchangeCheck::TestOwnExchanges choice;
            QVERIFY(window.page()->currentDevice()->setSilentHeight(2));
        }
        const QStringList writtenBefore = writes(window.mouse().firmware);
        QVERIFY(openOverview());
        QVERIFY(visible(QStringLiteral("overviewPopup")));
        QVERIFY(visible(QStringLiteral("msOverviewPanel")));
        QVERIFY(!visible(QStringLiteral("kbOverviewPanel")));
        QVERIFY(!visible(QStringLiteral("overviewFailure")));

        // What the mouse reports, read back here.
        BaseDevice* device = window.page()->currentDevice();
        QVariantMap dongle, firmware, dpi, sensor, support, sleep, rate;
        {
            const GuiExchangeCheck::TestOwnExchanges readBack;
            dongle = device->getDgFWVersion();
            firmware = device->getFWVersion();
            dpi = data(device->getDPIListInfo());
            sensor = data(device->getParameterListInfo());
            support = data(device->getSupportParameterInfo());
            sleep = data(device->getSleepTime());
            rate = data(device->getReturnRate());
        }
        const OverviewModel* basic = overview()->basicModel();
        QCOMPARE(basic->rowCount(), 5);
        QCOMPARE(value(basic, "Connection type"), QStringLiteral("Wireless"));
        // A chip-6 mouse's versions come in two parts.
        QCOMPARE(value(basic, "Dongle firmware version"), version(dongle) + '-' + version(dongle, "VersionSec"));
        QCOMPARE(value(basic, "Mouse firmware version"), version(firmware, "VersionSec"));
        QVERIFY(!value(basic, "Configuration").isEmpty());
        QVERIFY(drawn(QStringLiteral("msOverviewPanel"), QStringLiteral("overviewBasic")));
        // The DPI gears and the parameters as the mouse reports them.
        const OverviewModel* gears = overview()->dpiModel();
        QCOMPARE(value(gears, "Number of gears"), dpi.value("Size").toString());
        const int gear = dpi.value("CurDpiGear").toInt();
        QCOMPARE(value(gears, "Current gear").section('(', 0, 0),
                 dpi.value("DPIListX").toList().value(gear - 1).toString());
        const OverviewModel* parameters = overview()->parameterModel();
        QVERIFY(allShown(parameters));
        QCOMPARE(value(parameters, "Sensor angle"), QString::number(qint8(sensor.value("SensorAngle").toInt())));
        QCOMPARE(value(parameters, "Buttons press debounce delay"), sensor.value("BtnPressDelay").toString() + "ms");
        QCOMPARE(value(parameters, "Lift-off distance(mm)"),
                 support.value("silentHeightList").toList().value(2).toString() + "mm");
        QCOMPARE(value(parameters, "Sleep time"), QString::number(sleep.value("SleepTime").toInt()) + "min");
        QCOMPARE(value(parameters, "Polling rate"),
                 QStringList({"125Hz", "250Hz", "500Hz", "1000Hz", "2000Hz", "4000Hz", "8000Hz"})
                     .value(rate.value("ReturnRate").toInt()));
        QCOMPARE(overview()->softwareSettingsModel()->rowCount(), 4);
        QVERIFY(window.shoot(QStringLiteral("overview-mouse")));
        // Every button shows what it does, as text or picture.
        const QList<QStringList> remap = OverviewRows::rows(overview()->remapModel());
        QVERIFY(!remap.isEmpty());
        for (const QStringList& row : remap)
            QVERIFY2(!row.at(1).isEmpty() || !row.at(3).isEmpty(), qPrintable(row.join('|')));
        QCOMPARE(writes(window.mouse().firmware), writtenBefore);

        QElapsedTimer held;
        held.start();
        window.page()->initDeviceOverviewInfo();
        qInfo("Binding the mouse held the GUI thread for %lld ms", held.elapsed());
        close();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void showsTheKeyboardAsRead()
    {
        LogCapture log;
        QVERIFY(select(Keyboard));
        // The user chose a built-in light mode and a side-light mode once.
        constexpr int Breathing = 101;
        BaseDevice* device = window.page()->currentDevice();
        // The test's own look at the keyboard: its setup, and what it holds.
        QVariantMap firmware;
        QVariantMap sleep;
        QVariantMap decorative;
        QVariantMap charging;
        {
            const GuiExchangeCheck::TestOwnExchanges test;
            QVERIFY(device->changeCurLightModel(Breathing));
            QVERIFY(device->changeCurSideLightModel(1));
            firmware = device->getFWVersion();
            sleep = device->getSleepTime();
            decorative = device->getAtmosphereLightModelInfo();
            charging = device->getChargeLightModelInfo();
        }
        const QStringList writtenBefore = writes(window.keyboard().firmware);
        QVERIFY(openOverview());
        QVERIFY(visible(QStringLiteral("kbOverviewPanel")));
        QVERIFY(!visible(QStringLiteral("overviewFailure")));

        const OverviewModel* basic = overview()->basicModel();
        QCOMPARE(basic->rowCount(), 8);
        QCOMPARE(value(basic, "Model"), Keyboard);
        QCOMPARE(value(basic, "Connection type"), QStringLiteral("Wired"));
        QCOMPARE(value(basic, "Keyboard firmware version"), version(firmware));
        QCOMPARE(value(basic, "Wireless sleep time"),
                 QString::number(sleep.value("DataMap").toMap().value("SleepTime").toInt()) + "min");
        QVERIFY(!value(basic, "Polling rate").isEmpty());
        QVERIFY(drawn(QStringLiteral("kbOverviewPanel"), QStringLiteral("overviewBasic")));
        // The lights as the keyboard reports them: a profile mode with its
        // settings, and the DIY series' three further lights.
        const OverviewModel* underSwitch = overview()->underSwitchLightModel();
        QCOMPARE(value(underSwitch, "Lighting effect"), QStringLiteral("Breathing"));
        QVERIFY(allShown(underSwitch));
        QCOMPARE(value(overview()->sideLightModel(), "Lighting effect"), QStringLiteral("Breathing"));
        QVERIFY(allShown(overview()->sideLightModel()));
        QCOMPARE(value(overview()->decorativeLightModel(), "Brightness"),
                 QString::number(data(decorative).value("Brightness").toInt()));
        QCOMPARE(value(overview()->chargingLightModel(), "Brightness"),
                 QString::number(data(charging).value("Brightness").toInt()));
        QVERIFY(window.shoot(QStringLiteral("overview-keyboard")));
        QCOMPARE(writes(window.keyboard().firmware), writtenBefore);

        QElapsedTimer held;
        held.start();
        window.page()->initDeviceOverviewInfo();
        qInfo("Binding the keyboard held the GUI thread for %lld ms", held.elapsed());
        close();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // At a real device's pace: the panel says the device is being read until
    // its values arrive, and none of the overview's exchanges runs on the
    // GUI thread.
    void opensWithoutReadingOnTheGuiThread_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("basicRows");
        QTest::newRow("mouse") << Mouse << 5;
        QTest::newRow("keyboard") << Keyboard << 8;
    }

    void opensWithoutReadingOnTheGuiThread()
    {
        QFETCH(QString, model);
        QFETCH(int, basicRows);

        LogCapture log;
        QVERIFY(select(model));
        SimDevice& device = *simulated(model).device;
        simulated(model).useRealTimings();
        device.clearWrites();
        QElapsedTimer opened;
        opened.start();
        QVERIFY(pressOverview());
        QVERIFY(overview()->busy());
        QVERIFY(visible(QStringLiteral("overviewBusy")));
        QCOMPARE(overview()->basicModel()->rowCount(), 0);
        QVERIFY(QTest::qWaitFor([this] { return !overview()->busy(); }, OpenTimeoutMs));
        qInfo("The %s's values showed %lld ms after the click", qPrintable(model), opened.elapsed());
        QVERIFY(!visible(QStringLiteral("overviewBusy")));
        QCOMPARE(overview()->basicModel()->rowCount(), basicRows);
        QVERIFY(!device.writes().isEmpty());
        QCOMPARE(device.writesOn(QThread::currentThreadId()), 0);
        QVERIFY(!visible(QStringLiteral("overviewFailure")));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // Opened while the worker reads a whole profile or the macro list, the
    // overview waits its turn and fills; the other read is answered too.
    void fillsWhileTheWorkerIsBusy_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("profile");
        QTest::newRow("mouse, profile read") << Mouse << true;
        QTest::newRow("mouse, macro list") << Mouse << false;
        QTest::newRow("keyboard, profile read") << Keyboard << true;
        QTest::newRow("keyboard, macro list") << Keyboard << false;
    }

    void fillsWhileTheWorkerIsBusy()
    {
        QFETCH(QString, model);
        QFETCH(bool, profile);

        QVERIFY(select(model));
        SimDevice& device = *simulated(model).device;
        simulated(model).useRealTimings();
        ReadDataHandler* engine = window.page()->dataHandler();
        QSignalSpy profiles(engine, &ReadDataHandler::emitReadDeviceData);
        QSignalSpy macros(engine, &ReadDataHandler::emitMacroInfoListChanged);
        device.clearWrites();
        if (profile)
            engine->getDeviceData(QStringLiteral("overview-meanwhile"));
        else
            engine->setReadTypeToMacroInfo();
        QVERIFY(openOverview(BusyWorkerTimeoutMs));
        QVERIFY(overview()->basicModel()->rowCount() > 0);
        QVERIFY(!visible(QStringLiteral("overviewFailure")));
        // The read itself takes seconds at the device's pace, more on a busy
        // machine; what is checked is that the overview did not wait for it.
        QTRY_COMPARE_WITH_TIMEOUT((profile ? profiles : macros).count(), 1, 20000);
        QCOMPARE(device.writesOn(QThread::currentThreadId()), 0);
    }

    // A mouse reached through its station offers the station's tab: it
    // binds the station overview, read on the worker, and shows it in place
    // of the mouse's.
    void theStationTabLoads()
    {
        LogCapture log;
        QVERIFY(select(Mouse));
        const QStringList writtenBefore = writes(window.mouse().firmware);
        QVERIFY(openOverview());
        QQuickItem* popup = shown(QStringLiteral("overviewPopup"));
        popup->setProperty("throughStation", true);
        QQuickItem* tabs = shown(QStringLiteral("overviewTabs"));
        QVERIFY(tabs->isVisible());
        SimDevice& device = *simulated(Mouse).device;
        device.clearWrites();
        window.click(MainViewHarness::visualChild(tabs, QStringLiteral("overviewStationTab")));
        QVERIFY(visible(QStringLiteral("stationOverviewPanel")));
        QVERIFY(!visible(QStringLiteral("msOverviewPanel")));
        StationOverviewManager* station = window.page()->stationOverviewManager();
        QTRY_VERIFY(!station->busy());
        QVERIFY(!device.writeThreads().isEmpty());
        QCOMPARE(device.writesOn(QThread::currentThreadId()), 0);
        QCOMPARE(value(station->basicModel(), "Model"), Mouse);
        QVERIFY(drawn(QStringLiteral("stationOverviewPanel"), QStringLiteral("stationBasic")));
        QVERIFY(window.shoot(QStringLiteral("overview-station")));

        window.click(MainViewHarness::visualChild(tabs, QStringLiteral("overviewMouseTab")));
        QVERIFY(visible(QStringLiteral("msOverviewPanel")));
        QVERIFY(!visible(QStringLiteral("stationOverviewPanel")));
        QCOMPARE(writes(window.mouse().firmware), writtenBefore);
        close();
        QCOMPARE(tabs->property("currentIndex").toInt(), 0);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // Closed before the device was read, the overview prompts nothing when
    // the read then fails.
    void aFailureAfterClosingIsNotTold()
    {
        QVERIFY(select(Keyboard));
        window.keyboard().useRealTimings();
        window.keyboard().firmware.failNext(SimFirmware::StatusError, 3);
        QVERIFY(pressOverview());
        QVERIFY(overview()->busy());
        close();
        QSignalSpy errors(overview(), &OverviewManager::errorOccured);
        QVERIFY(QTest::qWaitFor([this] { return !overview()->busy(); }, OpenTimeoutMs));
        QVERIFY(errors.count() > 0);
        QVERIFY(!visible(QStringLiteral("overviewFailure")));
        QVERIFY(!visible(QStringLiteral("overviewMask")));
    }

    // A device that does not answer closes the overview with one prompt.
    void anUnreadableDeviceIsTold()
    {
        LogCapture log;
        QVERIFY(select(Keyboard));
        window.keyboard().firmware.failNext(SimFirmware::StatusError, 3);
        QVERIFY(openOverview());
        QQuickItem* failure = shown(QStringLiteral("overviewFailure"));
        QTRY_VERIFY(failure->isVisible());
        QVERIFY(!visible(QStringLiteral("overviewPopup")));
        QCOMPARE(failure->property("m_prompt").toString(), QStringLiteral("Failed to obtain device information"));
        window.click(MainViewHarness::visualChild(failure, QStringLiteral("rightButton")));
        QVERIFY(!failure->isVisible());
        QVERIFY(!visible(QStringLiteral("overviewMask")));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // At the default size the dialog is wide enough for every label and
    // value on one line beside each other, in English and in Japanese, whose
    // labels and values are longer: none is squeezed into a narrow column,
    // nor broken where it has room, and the longest label ends as far from
    // its value as the others. Last: the window keeps the size.
    void rowsStandOnOneLine_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("language");
        QTest::newRow("mouse") << Mouse << QStringLiteral("msOverviewPanel") << EnglishRow;
        QTest::newRow("keyboard") << Keyboard << QStringLiteral("kbOverviewPanel") << EnglishRow;
        QTest::newRow("mouse, Japanese") << Mouse << QStringLiteral("msOverviewPanel") << JapaneseRow;
        QTest::newRow("keyboard, Japanese") << Keyboard << QStringLiteral("kbOverviewPanel") << JapaneseRow;
    }

    void rowsStandOnOneLine()
    {
        QFETCH(QString, model);
        QFETCH(QString, panel);
        QFETCH(int, language);
        LanguageHandler::setTranslationsFolder(TestPaths::bin(QStringLiteral("translations")));
        LanguageManager* languages = window.view()->languageManager();
        languages->setOptLanguageIndex(language);
        // Back in English for the next test, also where this one stops early.
        const auto english = qScopeGuard([languages = QPointer<LanguageManager>(languages)] {
            if (languages)
                languages->setOptLanguageIndex(EnglishRow);
        });
        window.zoom(1.0f);
        QVERIFY(select(model));
        QVERIFY(openOverview());
        QQuickItem* shownPanel = shown(panel);
        QVERIFY(shownPanel);
        QVERIFY(window.settle());
        const QStringList broken = wrapped(shownPanel, {QStringLiteral("overviewLabel"), QStringLiteral("overviewValue")});
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(" | "))));
        const QStringList tight = crowded(shownPanel);
        QVERIFY2(tight.isEmpty(), qPrintable(tight.join(QStringLiteral(" | "))));
        close();
    }
};

TAVIX_TEST_MAIN(tst_OverviewPopup)
#include "tst_overviewpopup.moc"
