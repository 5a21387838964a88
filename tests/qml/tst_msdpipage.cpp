#include "FamilyModel.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "RequestsAnswered.h"
#include "SimHidBackend.h"
#include "SimInternetMouse.h"
#include "SimMouse.h"
#include "SimNordic54Mouse.h"
#include "SimTelinkMouse.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "mouse/MSDpiManager.h"
#include "settings/ConfigureManager.h"
#include "shell/ConfigManager.h"
#include "shell/DeviceConfigEngine.h"
#include "shell/Edition.h"
#include "shell/PointerCenter.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>

#include <functional>
#include <map>
#include <optional>

namespace {

constexpr int ScanTimeoutMs = 5000;
constexpr quint32 CurrentLevelByte = SimNordic54Mouse::FirstArea + SimNordic54Mouse::DpiLevel;
const QString Model = QStringLiteral("Oskel X1");
// The first configuration's levels as the mouse leaves the factory.
const QStringList FirstShown {"400", "800", "1600", "3200", "6400"};
// Where a level record keeps its count of levels − 1.
constexpr int LevelCountByte = 14;

// The values of a level record's levels, as hex, and their count.
QByteArray levelsIn(const QByteArray& record)
{
    const int count = quint8(record.at(LevelCountByte)) + 1;
    return record.left(2 * count).toHex(' ') + " (" + QByteArray::number(count) + " levels)";
}

QByteArray levelsAt(const SimFirmware& firmware, quint32 address)
{
    return levelsIn(firmware.memory(address, LevelCountByte + 1));
}

} // namespace

// The DPI page in the running program, opened on a plugged-in nRF54 mouse as
// a user opens it: from the home page's settings button. With
// TAVIX_DPI_SCREENSHOT set, the page is also written to that file, light and
// dark ("-dark" before the suffix).
class TestMsDpiPage : public QObject
{
    Q_OBJECT

private:
    LocalAdvertisements ads;
    LocalHttpServer& server = ads.server();
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};

    QQuickItem* page() const
    {
        return MainViewHarness::visualChild(harness.view()->rootObject(), QStringLiteral("msDpiPage"));
    }
    QQuickItem* cell(int row) const
    {
        return MainViewHarness::visualChild(
            page(), row == 0 ? QStringLiteral("addLevelCell") : QStringLiteral("levelCell%1").arg(row));
    }
    QString cellText(int row) const
    {
        QQuickItem* value = MainViewHarness::visualChild(cell(row), QStringLiteral("levelValue"));
        return value ? value->property("text").toString() : QString();
    }

    void click(QQuickItem* target)
    {
        QTest::mouseClick(harness.view(), Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    ViewHandler* startWindow()
    {
        ViewHandler* view = harness.start();
        if (!view || !harness.loadFrame())
            return nullptr;
        view->deviceListManager()->deviceManager()->firmwareVersionCheck()->setFirmwareServer(server.baseUrl());
        view->setScale(1.0f);
        view->show();
        return QTest::qWaitForWindowExposed(view) ? view : nullptr;
    }

    // Closes the window; the test fails on any QML warning it gave.
    void closedWithoutQmlWarnings(const LogCapture& log)
    {
        harness.reset();
        const QStringList qmlWarnings = log.qmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join('\n')));
    }

    // Opens the device page of the one mouse plugged in, as a user does;
    // opened is left null when it failed.
    void openDpiPage(ViewHandler* view, MSDpiManager** opened)
    {
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        QTRY_VERIFY(harness.item(QStringLiteral("enterDevice"))
                    && harness.item(QStringLiteral("enterDevice"))->isVisible());
        click(harness.item(QStringLiteral("enterDevice")));

        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->isVisible(), ScanTimeoutMs);
        *opened = qobject_cast<MSDpiManager*>(view->rootContext()->contextProperty("ms_dpi_manager").value<QObject*>());
    }

    // A mouse whose second configuration holds levels of its own (X and Y
    // alike), plugged in with its DPI page open on the first one's five
    // levels and all it asked answered; let go of and unplugged when it goes.
    struct TwoConfigurations
    {
        ViewHandler* view = nullptr;
        std::unique_ptr<SimNordic54Mouse> mouse;
        MSDpiManager* dpi = nullptr;
        ReadDataHandler* engine = nullptr;
        QPointer<BaseDevice> device;

        // The engine is idle and what was asked of the mouse is answered.
        bool answered() const
        {
            return QTest::qWaitFor([this] { return !engine->busy(); }) && requestsAnswered(*device);
        }
        // So, and the page writes nothing.
        bool settled() const { return QTest::qWaitFor([this] { return !dpi->writing(); }) && answered(); }

        ~TwoConfigurations()
        {
            if (!mouse)
                return;
            mouse->device->holdRequests(false);
            mouse->device->unplug();
        }
    };

    // two->device is left null when it failed.
    void openOnTwoConfigurations(const QVector<quint16>& secondLevels, TwoConfigurations* two)
    {
        two->view = startWindow();
        QVERIFY(two->view);
        two->mouse = std::make_unique<SimNordic54Mouse>(hid, Model, QStringLiteral("wired"), SimModel::DefaultPath,
                                                        SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
        SimNordic54Mouse& mouse = *two->mouse;
        // Both named, so that both have a tile in the window.
        for (int configuration : {0, 1})
            mouse.firmware.writeMemory(mouse.area(configuration) + SimNordic54Mouse::ConfigName,
                                       QByteArray(configuration == 0 ? "Office" : "Second").leftJustified(16, '\0'));
        const QByteArray levels = SimMouse::dpiRecord(secondLevels, 1);
        mouse.firmware.writeMemory(mouse.area(1) + SimNordic54Mouse::DpiRecord, levels);
        mouse.firmware.writeMemory(mouse.area(1) + SimNordic54Mouse::YDpiRecord, levels.left(16));
        mouse.plugIn();
        openDpiPage(two->view, &two->dpi);
        QVERIFY(two->dpi);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), FirstShown, ScanTimeoutMs);
        DeviceManager* page = two->view->deviceListManager()->deviceManager();
        two->engine = page->dataHandler();
        QTRY_VERIFY(!two->engine->busy());
        QVERIFY(page->currentDevice() && requestsAnswered(*page->currentDevice()));
        two->device = page->currentDevice();
    }

    // The level the mouse has chosen in configuration, numbered from 1.
    static int chosenIn(const TwoConfigurations& two, int configuration)
    {
        return quint8(two.mouse->firmware.memory(two.mouse->area(configuration) + SimNordic54Mouse::DpiLevel, 1).at(0))
            + 1;
    }

    QStringList levelsShown() const
    {
        QStringList shown;
        for (int row = 1; cell(row); ++row)
            shown << cellText(row);
        return shown;
    }

    // Deletes the level of row with its cell's delete button.
    void deleteLevel(ViewHandler* view, int row)
    {
        QTest::mouseMove(view,
                         cell(row)->mapToScene(QPointF(cell(row)->width() / 2, cell(row)->height() / 2)).toPoint());
        QQuickItem* remove = MainViewHarness::visualChild(cell(row), QStringLiteral("deleteLevel"));
        QTRY_VERIFY(remove->isVisible());
        click(remove);
    }

    // A press on target let go off it, on the page's corner, where nothing
    // takes a click: the press does nothing.
    void pressAndLetGoOff(ViewHandler* view, QQuickItem* target)
    {
        const QPoint on = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        const QPoint off = page()->mapToScene(QPointF(2, 2)).toPoint();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, on);
        QTest::mouseMove(view, off);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, off);
    }

    QQuickItem* valueInput() const
    {
        return MainViewHarness::visualChild(MainViewHarness::visualChild(page(), QStringLiteral("dpiValueBoth")),
                                            QStringLiteral("dpiInput"));
    }

    // The resolution of the level chosen typed in its field, as a user types
    // it, and sent with Return unless left typed. The field shows once a
    // level is chosen: after the mouse's own switch, once the levels of the
    // configuration it entered are read.
    void typeValue(ViewHandler* view, const QString& value, bool sent = true)
    {
        QQuickItem* input = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((input = valueInput()) && input->isVisible(), ScanTimeoutMs);
        click(input);
        QTRY_VERIFY(input->hasActiveFocus());
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        for (const QChar digit : value)
            QTest::keyClick(view, digit.toLatin1());
        if (sent)
            QTest::keyClick(view, Qt::Key_Return);
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The first four levels a configuration file keeps.
    static QVariantList storedLevels(const QString& path)
    {
        const QJsonObject dpi = QJsonDocument::fromJson(fileBytes(path)).object().value("dpi").toObject();
        QVariantList levels;
        for (const QJsonValue& level : dpi.value("DPIListX").toArray())
            levels << level.toObject().value("dpiX").toInt();
        return levels.mid(0, 4);
    }

    static QStringList texts(const QVector<quint16>& levels)
    {
        QStringList shown;
        for (quint16 level : levels)
            shown << QString::number(level);
        return shown;
    }

    void screenshot(const QString& suffix)
    {
        QString path = qEnvironmentVariable("TAVIX_DPI_SCREENSHOT");
        if (path.isEmpty())
            return;
        path.insert(path.lastIndexOf(QLatin1Char('.')), suffix);
        QTest::qWait(500);
        QVERIFY(harness.picture().save(path));
    }

private slots:
    void initTestCase()
    {
        server.on(QStringLiteral("/Oskel X1/version.json"), LocalHttpServer::Response::json(200, R"({"Device": []})"));
    }

    void levelsReadShowAndAChoiceIsWritten()
    {
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        SimNordic54Mouse mouse(hid, Model, QStringLiteral("wired"));
        const auto unplug = qScopeGuard([&mouse] { mouse.device->unplug(); });
        DeviceListManager* list = view->deviceListManager();
        MSDpiManager* dpi = nullptr;
        openDpiPage(view, &dpi);
        QVERIFY(dpi);
        QTRY_COMPARE_WITH_TIMEOUT(dpi->dpiModel()->rowCount(), 6, ScanTimeoutMs);
        QTRY_COMPARE(cellText(5), QStringLiteral("6400"));
        const QStringList shown {cellText(1), cellText(2), cellText(3), cellText(4), cellText(5)};
        QCOMPARE(shown, (QStringList {"400", "800", "1600", "3200", "6400"}));
        QCOMPARE(dpi->gridViewIndex(), 2);
        QCOMPARE(MainViewHarness::visualChild(page(), QStringLiteral("currentDpi"))->property("text").toString(),
                 QStringLiteral("800"));
        QVERIFY(cell(0));
        screenshot(QString());

        // The page's writes run on the data engine's worker.
        QTRY_VERIFY(!dpi->writing());
        mouse.device->clearWrites();
        click(cell(3));
        QTRY_COMPARE(dpi->gridViewIndex(), 3);
        QCOMPARE(mouse.firmware.memory(CurrentLevelByte, 1), QByteArray(1, 2));
        QCOMPARE(PointerCenter::instance().getConfigManager()->deviceContext(QStringLiteral("dpiGear")),
                 (QVariantMap {{"CurDpiGear", 3}}));

        // A level added becomes the current one; deleting the current one
        // makes the first current.
        click(cell(0));
        QTRY_COMPARE(dpi->gridViewIndex(), 6);
        QCOMPARE(mouse.firmware.memory(CurrentLevelByte, 1), QByteArray(1, 5));
        QCOMPARE(dpi->dpiModel()->rowCount(), 7);
        QCOMPARE(cellText(6), QStringLiteral("800"));
        deleteLevel(view, 6);
        QTRY_COMPARE(dpi->dpiModel()->rowCount(), 6);
        QCOMPARE(mouse.firmware.memory(CurrentLevelByte, 1), QByteArray(1, 0));
        QCOMPARE(dpi->gridViewIndex(), 1);
        QVERIFY(!mouse.device->writeThreads().isEmpty());
        QCOMPARE(mouse.device->writesOn(QThread::currentThreadId()), 0);

        view->themeManager()->setCurrentTheme(QStringLiteral("DarkTheme.qml"));
        screenshot(QStringLiteral("-dark"));
        // A choice made as the window goes (the event loop has ended) still
        // reaches the mouse, and is stored in the device file with it.
        const QString deviceFile = DeviceConfigEngine::instance().currentFilePath();
        int storedGear = -1;
        connect(list, &QObject::destroyed, this, [&deviceFile, &storedGear] {
            QFile file(deviceFile);
            if (file.open(QIODevice::ReadOnly))
                storedGear = QJsonDocument::fromJson(file.readAll())
                                 .object()
                                 .value("dpi")
                                 .toObject()
                                 .value("CurDpiGear")
                                 .toInt(-1);
        });
        QVERIFY(dpi->setCurrentDpiLevel(4));
        // Nothing warns, also while the window and its managers go.
        harness.reset();
        QCOMPARE(mouse.firmware.memory(CurrentLevelByte, 1), QByteArray(1, 3));
        QCOMPARE(storedGear, 4);
        QStringList qmlWarnings = log.qmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join('\n')));
    }

    // The mouse's own button moves it to its second configuration, and a
    // level list edited while the page still shows the first is written into
    // the second: the edit is made on the second's levels, the others keep
    // its values, and the page ends on them. (A resolution is typed once the
    // page chose a level again: over the first's levels it chooses none once
    // the switch is reported.)
    void levelsEditedBeforeThePageReadsTheConfigurationSwitchedTo_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<QVector<quint16>>("held");
        QTest::addColumn<QVector<quint16>>("written");
        const QVector<quint16> five {500, 1000, 2000, 4000, 5000};
        for (int ms : {0, 100, 300, 600})
            QTest::addRow("resolution typed %d ms after the switch", ms)
                << "typed" << ms << five << QVector<quint16> {500, 1200, 2000, 4000, 5000};
        // The level typed is changed on the levels held there, however many.
        QTest::addRow("resolution typed at once, four levels held there")
            << "typed" << 0 << QVector<quint16> {500, 1000, 2000, 4000} << QVector<quint16> {500, 1200, 2000, 4000};
        for (int ms : {0, 300})
            QTest::addRow("level added %d ms after the switch", ms)
                << "added" << ms << five << QVector<quint16> {500, 1000, 2000, 4000, 5000, 800};
    }

    void levelsEditedBeforeThePageReadsTheConfigurationSwitchedTo()
    {
        QFETCH(QString, edit);
        QFETCH(int, afterMs);
        QFETCH(QVector<quint16>, held);
        QFETCH(QVector<quint16>, written);
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations(held, &two);
        QVERIFY(two.device);
        const quint32 first = two.mouse->area(0);
        const quint32 second = two.mouse->area(1);
        QCOMPARE(two.dpi->gridViewIndex(), 2);
        const std::map<QString, std::function<void()>> edits {
            {"typed", [&] { typeValue(two.view, QStringLiteral("1200")); }},
            {"added", [&] { click(cell(0)); }},
        };

        two.mouse->pressConfigurationButton(1);
        QTRY_COMPARE(two.device->getCurConfigRecord(), 1);
        QTest::qWait(afterMs);
        edits.at(edit)();
        const QByteArray expected = levelsIn(SimMouse::dpiRecord(written, 1));
        QStringList expectedShown;
        for (quint16 level : written)
            expectedShown << QString::number(level);
        QTRY_COMPARE_WITH_TIMEOUT(levelsAt(two.mouse->firmware, second + SimNordic54Mouse::DpiRecord), expected,
                                  ScanTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), expectedShown, ScanTimeoutMs);
        QVERIFY(two.answered());
        QCOMPARE(levelsShown(), expectedShown);
        QCOMPARE(levelsAt(two.mouse->firmware, second + SimNordic54Mouse::DpiRecord), expected);
        // The Y record's values only: it keeps no count.
        QCOMPARE(two.mouse->firmware.memory(second + SimNordic54Mouse::YDpiRecord, 2 * written.size()).toHex(' '),
                 SimMouse::dpiRecord(written, 1).left(2 * written.size()).toHex(' '));
        QCOMPARE(levelsAt(two.mouse->firmware, first + SimNordic54Mouse::DpiRecord), levelsIn(SimMouse::dpiRecord(1)));
        closedWithoutQmlWarnings(log);
    }

    // The page opened on "Office", the mouse moved to "Second" (its tile,
    // or the mouse's own button), and level 2 set there: the value is
    // stored in "Second"'s file, and "Office"'s file keeps what it held.
    void aLevelSetIsStoredInTheFileOfTheConfigurationTheMouseIsIn_data()
    {
        QTest::addColumn<bool>("byTile");
        // The configurations closed after the switch, which binds the window
        // again.
        QTest::addColumn<bool>("closed");
        QTest::addRow("tile") << true << false;
        QTest::addRow("tile, the configurations closed") << true << true;
        QTest::addRow("mouse's own button") << false << false;
    }

    void aLevelSetIsStoredInTheFileOfTheConfigurationTheMouseIsIn()
    {
        QFETCH(bool, byTile);
        QFETCH(bool, closed);
        LogCapture log;
        TwoConfigurations two;
        const QVector<quint16> second {500, 1000, 2000, 4000};
        openOnTwoConfigurations(second, &two);
        QVERIFY(two.device);
        const QString office = DeviceConfigEngine::configurationsFolder() + "/" + Model + "/Office.json";
        const QString secondFile = DeviceConfigEngine::configurationsFolder() + "/" + Model + "/Second.json";
        QTRY_COMPARE(DeviceConfigEngine::instance().currentFilePath(), office);
        const QByteArray officeHeld = fileBytes(office);
        ConfigureManager* window = two.view->deviceListManager()->configureManager();
        QTRY_VERIFY_WITH_TIMEOUT(window->findConfigIndexById(1) >= 0, ScanTimeoutMs);

        if (byTile)
            QVERIFY(window->setCurSelectedConfig(1));
        else
            two.mouse->pressConfigurationButton(1);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), texts(second), ScanTimeoutMs);
        if (closed) {
            window->initDevice(two.view->deviceListManager()->deviceModel()->get(0));
            QTRY_VERIFY_WITH_TIMEOUT(window->findConfigIndexById(1) >= 0, ScanTimeoutMs);
        }
        QTRY_VERIFY(!two.engine->busy());
        click(cell(2));
        QTRY_COMPARE(two.dpi->gridViewIndex(), 2);
        typeValue(two.view, QStringLiteral("1700"));
        const QVector<quint16> written {500, 1700, 2000, 4000};
        QTRY_COMPARE_WITH_TIMEOUT(levelsAt(two.mouse->firmware, two.mouse->area(1) + SimNordic54Mouse::DpiRecord),
                                  levelsIn(SimMouse::dpiRecord(written, 1)), ScanTimeoutMs);
        QVERIFY(two.answered());

        QTRY_COMPARE_WITH_TIMEOUT(storedLevels(secondFile), QVariantList({500, 1700, 2000, 4000}), ScanTimeoutMs);
        QCOMPARE(fileBytes(office), officeHeld);
        closedWithoutQmlWarnings(log);
    }

    // A resolution typed for the level chosen, and before Return the page
    // comes to show another level: the mouse's own button moves it to its
    // other configuration (whose chosen level shows), or its DPI button to
    // another level. The typing is not kept against a level it would
    // not be written to: the field shows the value held again, a word says
    // why, and Return writes nothing into either configuration.
    void aValueTypedIsGivenBackWhereThePageShowsAnotherLevel_data()
    {
        QTest::addColumn<int>("typedIn");
        QTest::addColumn<int>("typedLevel");
        QTest::addColumn<QVector<quint16>>("held");
        // The configuration the mouse's button moves to; -1: its DPI button
        // moves it to level 3.
        QTest::addColumn<int>("movedTo");
        QTest::addColumn<int>("shownLevel");
        QTest::addColumn<QString>("shownValue");
        QTest::addColumn<QString>("toast");
        const QVector<quint16> four {500, 1000, 2000, 4000};
        const QVector<quint16> five {500, 1000, 2000, 4000, 5000};
        const QString moved = "normal: The mouse changed profile; the value typed was not written.";
        QTest::addRow("level 4 typed, the mouse back to the first configuration, level 5 chosen there")
            << 1 << 4 << four << 0 << 5 << "6400" << moved;
        QTest::addRow("level 5 typed, the mouse to its four-level configuration")
            << 0 << 5 << four << 1 << 2 << "1000" << moved;
        QTest::addRow("level 5 typed, the mouse to a five-level configuration")
            << 0 << 5 << five << 1 << 2 << "1000" << moved;
        QTest::addRow("level 5 typed, the mouse's DPI button to level 3")
            << 0 << 5 << five << -1 << 3 << "1600"
            << "normal: The mouse changed DPI level; the value typed was not written.";
    }

    void aValueTypedIsGivenBackWhereThePageShowsAnotherLevel()
    {
        QFETCH(int, typedIn);
        QFETCH(int, typedLevel);
        QFETCH(QVector<quint16>, held);
        QFETCH(int, movedTo);
        QFETCH(int, shownLevel);
        QFETCH(QString, shownValue);
        QFETCH(QString, toast);
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations(held, &two);
        QVERIFY(two.device);
        const quint32 first = two.mouse->area(0) + SimNordic54Mouse::DpiRecord;
        const quint32 second = two.mouse->area(1) + SimNordic54Mouse::DpiRecord;
        if (typedIn == 1) {
            two.mouse->pressConfigurationButton(1);
            QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), texts(held), ScanTimeoutMs);
            // Level 5 chosen in the first configuration meanwhile.
            two.mouse->firmware.writeMemory(two.mouse->area(0) + SimNordic54Mouse::DpiLevel, QByteArray(1, 4));
        }
        click(cell(typedLevel));
        QTRY_COMPARE(two.dpi->gridViewIndex(), typedLevel);
        QVERIFY(two.answered());
        const QString typed = typedIn == 1 ? QStringLiteral("3300") : QStringLiteral("7000");
        typeValue(two.view, typed, false);
        QQuickItem* input = valueInput();
        QCOMPARE(input->property("text").toString(), typed);
        const QByteArray before[] = {levelsAt(two.mouse->firmware, first), levelsAt(two.mouse->firmware, second)};

        ToastLog toastLog(two.view->promptManager());
        if (movedTo < 0) {
            two.mouse->firmware.writeMemory(two.mouse->area(0) + SimNordic54Mouse::DpiLevel, QByteArray(1, 2));
            two.mouse->sendStatus(0, 2, 50, 0, 0x01);
        } else
            two.mouse->pressConfigurationButton(movedTo);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), movedTo == 1 ? texts(held) : FirstShown, ScanTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(two.dpi->gridViewIndex(), shownLevel, ScanTimeoutMs);
        QVERIFY(two.settled());
        QCOMPARE(input->property("text").toString(), shownValue);
        QCOMPARE(toastLog.shown(), QStringList {toast});

        // The give-back ended the edit: Return reaches no field.
        QVERIFY(!input->hasActiveFocus());
        QTest::keyClick(two.view, Qt::Key_Return);
        QVERIFY(two.settled());
        QCOMPARE(levelsAt(two.mouse->firmware, first), before[0]);
        QCOMPARE(levelsAt(two.mouse->firmware, second), before[1]);
        QCOMPARE(toastLog.shown(), QStringList {toast});
        QCOMPARE(input->property("text").toString(), shownValue);
        closedWithoutQmlWarnings(log);
    }

    // The mouse's own button moves it to its second configuration, where
    // another level is chosen, while the page still shows the first one's
    // levels: the level the mouse reports is not laid over them, and no
    // level shows as chosen until the second one's levels are read (their
    // read held); then its own chosen level shows over them.
    void aReportedLevelShowsOnlyOverItsOwnConfigurationsLevels_data()
    {
        QTest::addColumn<QVector<quint16>>("held");
        QTest::addColumn<int>("chosen");
        QTest::addRow("level 4 of five") << QVector<quint16> {500, 1000, 2000, 800, 5000} << 4;
        QTest::addRow("level 6, beyond the first one's five")
            << QVector<quint16> {500, 1000, 2000, 4000, 5000, 6000} << 6;
    }

    void aReportedLevelShowsOnlyOverItsOwnConfigurationsLevels()
    {
        QFETCH(QVector<quint16>, held);
        QFETCH(int, chosen);
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations(held, &two);
        QVERIFY(two.device);
        const quint32 second = two.mouse->area(1) + SimNordic54Mouse::DpiRecord;
        two.mouse->firmware.writeMemory(two.mouse->area(1) + SimNordic54Mouse::DpiLevel,
                                        QByteArray(1, char(chosen - 1)));
        QCOMPARE(two.dpi->gridViewIndex(), 2);
        two.mouse->holdFromReadOf(second);
        const auto inUse = [this] {
            return MainViewHarness::visualChild(page(), QStringLiteral("currentDpi"))->property("text").toString();
        };

        two.mouse->pressConfigurationButton(1);
        QTRY_COMPARE(two.device->getCurConfigRecord(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(two.mouse->device->requestsWaiting() > 0, ScanTimeoutMs);
        QCOMPARE(levelsShown(), FirstShown);
        QCOMPARE(two.dpi->gridViewIndex(), 0);
        QCOMPARE(inUse(), QStringLiteral("\u2013"));

        two.mouse->device->holdRequests(false);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), texts(held), ScanTimeoutMs);
        QVERIFY(two.answered());
        QCOMPARE(two.dpi->gridViewIndex(), chosen);
        QCOMPARE(inUse(), QString::number(held.at(chosen - 1)));
        QCOMPARE(chosenIn(two, 1), chosen);
        closedWithoutQmlWarnings(log);
    }

    // The mouse's own button to "Second", the read of its levels held: from
    // the moment the window names "Second", no level of "Office" shows under
    // that name, and then "Second"'s own do.
    void aNewConfigurationsNameNeverStandsOverTheLevelsLeft()
    {
        LogCapture log;
        TwoConfigurations two;
        const QVector<quint16> held {500, 1000, 2000, 800, 5000};
        openOnTwoConfigurations(held, &two);
        QVERIFY(two.device);
        ConfigureManager* configurations = two.view->deviceListManager()->configureManager();
        QTRY_COMPARE(configurations->curConfigName(), QStringLiteral("Office"));
        const quint32 second = two.mouse->area(1) + SimNordic54Mouse::DpiRecord;
        two.mouse->holdFromReadOf(second);
        const auto gridShown = [this] {
            QQuickItem* grid = MainViewHarness::visualChild(page(), QStringLiteral("dpiLevelGrid"));
            return grid && grid->isVisible() && grid->opacity() > 0;
        };
        QStringList underSecond;
        const auto look = [&] {
            if (configurations->curConfigName() == QLatin1String("Second") && gridShown())
                underSecond << levelsShown().join(QLatin1Char(','));
        };

        two.mouse->pressConfigurationButton(1);
        QVERIFY(QTest::qWaitFor(
            [&] {
                look();
                return two.mouse->device->requestsWaiting() > 0
                    && configurations->curConfigName() == QLatin1String("Second");
            },
            ScanTimeoutMs));
        look();
        two.mouse->device->holdRequests(false);
        QVERIFY(QTest::qWaitFor(
            [&] {
                look();
                return gridShown() && levelsShown() == texts(held);
            },
            ScanTimeoutMs));
        underSecond.removeDuplicates();
        QCOMPARE(underSecond, QStringList {texts(held).join(QLatin1Char(','))});
        QVERIFY(two.answered());
        closedWithoutQmlWarnings(log);
    }

    // A value typed for level 5 is given back as the mouse's DPI button
    // moves it to level 3, or its configuration button to its other
    // configuration: the give-back ends the edit, and the keys typed next
    // reach no field: Return writes nothing into either configuration.
    void keysAfterAGiveBackNeverAddToTheValueShown_data()
    {
        QTest::addColumn<int>("movedTo");
        QTest::addColumn<QString>("shownValue");
        QTest::addRow("the mouse's DPI button to level 3") << -1 << "1600";
        QTest::addRow("the mouse's button to its other configuration") << 1 << "1000";
    }

    void keysAfterAGiveBackNeverAddToTheValueShown()
    {
        QFETCH(int, movedTo);
        QFETCH(QString, shownValue);
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations({500, 1000, 2000, 4000, 5000}, &two);
        QVERIFY(two.device);
        const quint32 first = two.mouse->area(0) + SimNordic54Mouse::DpiRecord;
        const quint32 second = two.mouse->area(1) + SimNordic54Mouse::DpiRecord;
        const QByteArray before[] = {levelsAt(two.mouse->firmware, first), levelsAt(two.mouse->firmware, second)};
        click(cell(5));
        QTRY_COMPARE(two.dpi->gridViewIndex(), 5);
        QVERIFY(two.answered());
        typeValue(two.view, QStringLiteral("7"), false);
        QQuickItem* input = valueInput();

        ToastLog toastLog(two.view->promptManager());
        if (movedTo < 0) {
            two.mouse->firmware.writeMemory(two.mouse->area(0) + SimNordic54Mouse::DpiLevel, QByteArray(1, 2));
            two.mouse->sendStatus(0, 2, 50, 0, 0x01);
        } else {
            two.mouse->pressConfigurationButton(movedTo);
        }
        const QStringList levelsAfter = movedTo < 0 ? FirstShown : texts({500, 1000, 2000, 4000, 5000});
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), levelsAfter, ScanTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(two.dpi->gridViewIndex(), movedTo < 0 ? 3 : 2, ScanTimeoutMs);
        QVERIFY(two.answered());
        QCOMPARE(toastLog.shown().size(), 1);
        QCOMPARE(input->property("text").toString(), shownValue);
        QVERIFY(!input->hasActiveFocus());
        QCOMPARE(input->property("selectedText").toString(), QString());

        for (const char key : QByteArray("000"))
            QTest::keyClick(two.view, key);
        QTest::keyClick(two.view, Qt::Key_Return);
        QVERIFY(two.settled());
        QCOMPARE(levelsAt(two.mouse->firmware, first), before[0]);
        QCOMPARE(levelsAt(two.mouse->firmware, second), before[1]);
        QCOMPARE(input->property("text").toString(), shownValue);
        QCOMPARE(toastLog.shown().size(), 1);
        closedWithoutQmlWarnings(log);
    }

    // "1" typed for the level chosen (or the field only clicked into), then
    // the mouse's own button moves it to its other configuration, whose
    // levels' read is held: the field hides until they are in, a typing is
    // given back with a word, and the keys typed while it is hidden, Return
    // among them, reach no field: nothing is written and no failure is told.
    void keysTypedWhileTheFieldIsHiddenReachNoField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        QTest::addRow("typing") << "1" << "normal: The mouse changed profile; the value typed was not written.";
        QTest::addRow("clicked into") << "" << "";
    }

    void keysTypedWhileTheFieldIsHiddenReachNoField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, told);
        LogCapture log;
        TwoConfigurations two;
        const QVector<quint16> five {500, 1000, 2000, 4000, 5000};
        openOnTwoConfigurations(five, &two);
        QVERIFY(two.device);
        const quint32 first = two.mouse->area(0) + SimNordic54Mouse::DpiRecord;
        const quint32 second = two.mouse->area(1) + SimNordic54Mouse::DpiRecord;
        const QByteArray before[] = {levelsAt(two.mouse->firmware, first), levelsAt(two.mouse->firmware, second)};
        typeValue(two.view, typed, false);
        QQuickItem* input = valueInput();
        ToastLog toastLog(two.view->promptManager());

        two.mouse->holdFromReadOf(second);
        two.mouse->pressConfigurationButton(1);
        QTRY_VERIFY_WITH_TIMEOUT(two.mouse->device->requestsWaiting() > 0, ScanTimeoutMs);
        QVERIFY(!input->isVisible());
        for (const char key : QByteArray("200"))
            QTest::keyClick(two.view, key);
        QTest::keyClick(two.view, Qt::Key_Return);
        two.mouse->device->holdRequests(false);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), texts(five), ScanTimeoutMs);
        QTRY_VERIFY(input->isVisible());
        QVERIFY(two.settled());

        QCOMPARE(levelsAt(two.mouse->firmware, first), before[0]);
        QCOMPARE(levelsAt(two.mouse->firmware, second), before[1]);
        QCOMPARE(toastLog.shown().join(QStringLiteral(" | ")), told);
        QCOMPARE(input->property("text").toString(), QStringLiteral("1000"));
        QVERIFY(!input->hasActiveFocus());
        closedWithoutQmlWarnings(log);
    }

    // A level chosen, a delete clicked, and a value typed while the delete
    // waits on the mouse. The chosen level deleted, the typing has no level
    // left once the delete lands: it is given back with a word, and the
    // keys after it write nothing into the level that took its number. A
    // level below it deleted, the typing follows its level's new number,
    // and Return writes it there.
    void aTypingWhoseLevelIsDeletedIsGivenBack_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QVector<quint16>>("after");
        QTest::addRow("the level typed for deleted")
            << 1 << 1 << "normal: The DPI level was deleted; the value typed was not written."
            << QVector<quint16> {800, 1600, 3200, 6400};
        QTest::addRow("a level below it deleted") << 3 << 1 << "" << QVector<quint16> {800, 3000, 3200, 6400};
    }

    void aTypingWhoseLevelIsDeletedIsGivenBack()
    {
        QFETCH(int, chosen);
        QFETCH(int, deleted);
        QFETCH(QString, told);
        QFETCH(QVector<quint16>, after);
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations({500, 1000, 2000, 4000, 5000}, &two);
        QVERIFY(two.device);
        const quint32 first = two.mouse->area(0) + SimNordic54Mouse::DpiRecord;
        click(cell(chosen));
        QTRY_COMPARE(two.dpi->gridViewIndex(), chosen);
        QVERIFY(two.answered());
        ToastLog toastLog(two.view->promptManager());

        two.mouse->device->holdRequests(true);
        deleteLevel(two.view, deleted);
        QTRY_VERIFY(two.mouse->device->requestsWaiting() > 0);
        typeValue(two.view, QStringLiteral("3"), false);
        QQuickItem* input = valueInput();
        two.mouse->device->holdRequests(false);
        QTRY_COMPARE(levelsShown(), QStringList({"800", "1600", "3200", "6400"}));
        QVERIFY(two.settled());
        const int shown = chosen == deleted ? 1 : chosen - 1;
        QCOMPARE(two.dpi->gridViewIndex(), shown);
        QCOMPARE(toastLog.shown().join(QStringLiteral(" | ")), told);
        QCOMPARE(input->hasActiveFocus(), told.isEmpty());

        for (const char key : QByteArray("000"))
            QTest::keyClick(two.view, key);
        QTest::keyClick(two.view, Qt::Key_Return);
        QVERIFY(two.settled());
        QCOMPARE(levelsAt(two.mouse->firmware, first), levelsIn(SimMouse::dpiRecord(after, 0)));
        QCOMPARE(chosenIn(two, 0), shown);
        QCOMPARE(toastLog.shown().join(QStringLiteral(" | ")), told);
        closedWithoutQmlWarnings(log);
    }

    // Level 3 chosen (1600) and "4" typed into its field, then a level's
    // cross or another level's cell clicked: the typing is given back with
    // the word of what the click does, and nothing of it is written; only
    // what the click asks reaches the mouse, and the field shows the value
    // held. The typed level's own cell ends the edit as any click elsewhere
    // does: the typing is sent, and so it is where a press on a cell or a
    // cross is let go off it, having done nothing.
    void aPressOnALevelGivesBackTheTypingOfAnother_data()
    {
        QTest::addColumn<bool>("onCross");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("letGoOff");
        QTest::addColumn<QVector<quint16>>("after");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("levelWrites");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("shown");
        // The typing sent: level 3 at the least the mouse takes.
        const QVector<quint16> sent {400, 800, 50, 3200, 6400};
        const QString none;
        QTest::addRow("the typed level's cross")
            << true << 3 << false << QVector<quint16> {400, 800, 3200, 6400} << 1 << 1
            << "normal: The DPI level was deleted; the value typed was not written." << QStringLiteral("400");
        QTest::addRow("another level's cross")
            << true << 1 << false << QVector<quint16> {800, 1600, 3200, 6400} << 2 << 1
            << "normal: You deleted another DPI level; the value typed was not written." << QStringLiteral("1600");
        QTest::addRow("another level's cell")
            << false << 4 << false << QVector<quint16> {400, 800, 1600, 3200, 6400} << 4 << 0
            << "normal: You chose another DPI level; the value typed was not written." << QStringLiteral("3200");
        QTest::addRow("the typed level's own cell") << false << 3 << false << sent << 3 << 1 << none << "50";
        QTest::addRow("the typed level's cross let go off it") << true << 3 << true << sent << 3 << 1 << none << "50";
        QTest::addRow("another level's cross let go off it") << true << 1 << true << sent << 3 << 1 << none << "50";
        QTest::addRow("another level's cell let go off it") << false << 4 << true << sent << 3 << 1 << none << "50";
    }

    void aPressOnALevelGivesBackTheTypingOfAnother()
    {
        QFETCH(bool, onCross);
        QFETCH(int, row);
        QFETCH(bool, letGoOff);
        QFETCH(QVector<quint16>, after);
        QFETCH(int, chosen);
        QFETCH(int, levelWrites);
        QFETCH(QString, told);
        QFETCH(QString, shown);
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations({500, 1000, 2000, 4000, 5000}, &two);
        QVERIFY(two.device);
        SimFirmware& firmware = two.mouse->firmware;
        const quint32 first = two.mouse->area(0) + SimNordic54Mouse::DpiRecord;
        click(cell(3));
        QTRY_COMPARE(two.dpi->gridViewIndex(), 3);
        QVERIFY(two.settled());
        typeValue(two.view, QStringLiteral("4"), false);
        QQuickItem* input = valueInput();
        ToastLog toastLog(two.view->promptManager());
        const int mark = firmware.memoryRequests().size();

        if (onCross && letGoOff) {
            QTest::mouseMove(two.view,
                             cell(row)->mapToScene(QPointF(cell(row)->width() / 2, cell(row)->height() / 2)).toPoint());
            QQuickItem* cross = MainViewHarness::visualChild(cell(row), QStringLiteral("deleteLevel"));
            QTRY_VERIFY(cross->isVisible());
            pressAndLetGoOff(two.view, cross);
        } else if (letGoOff) {
            pressAndLetGoOff(two.view, cell(row));
        } else if (onCross) {
            deleteLevel(two.view, row);
        } else {
            click(cell(row));
        }
        QTRY_COMPARE_WITH_TIMEOUT(levelsAt(firmware, first), levelsIn(SimMouse::dpiRecord(after, quint8(chosen - 1))),
                                  ScanTimeoutMs);
        QVERIFY(two.settled());
        QCOMPARE(chosenIn(two, 0), chosen);
        const QString levelsRecord = QStringLiteral(" at 0x%1").arg(first, 0, 16);
        const QStringList writes = firmware.memoryRequests().mid(mark).filter(
            QRegularExpression(QStringLiteral("^write \\d+%1\\b").arg(QRegularExpression::escape(levelsRecord))));
        QVERIFY2(writes.size() == levelWrites, qPrintable(writes.join(QStringLiteral(" | "))));
        QCOMPARE(toastLog.shown().join(QStringLiteral(" | ")), told);
        QCOMPARE(two.dpi->gridViewIndex(), chosen);
        QCOMPARE(input->property("text").toString(), shown);
        QVERIFY(!input->hasActiveFocus());
        closedWithoutQmlWarnings(log);
    }

    // The mouse's own button moves it to its second configuration, a level
    // is added there, and the tile of the first configuration is clicked
    // while the add waits on the mouse: the added level is chosen where the
    // levels landed, and the first configuration's chosen level stays.
    void anAddedLevelIsChosenWhereItsLevelsLand()
    {
        LogCapture log;
        TwoConfigurations two;
        const QVector<quint16> four {500, 1200, 2000, 4000};
        openOnTwoConfigurations(four, &two);
        QVERIFY(two.device);
        const quint32 first = two.mouse->area(0) + SimNordic54Mouse::DpiRecord;
        const quint32 second = two.mouse->area(1) + SimNordic54Mouse::DpiRecord;
        ConfigureManager* window = two.view->deviceListManager()->configureManager();
        QCOMPARE(chosenIn(two, 0), 2);

        two.mouse->pressConfigurationButton(1);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), texts(four), ScanTimeoutMs);
        QVERIFY(two.answered());
        two.mouse->device->holdRequests(true);
        click(cell(0));
        QTRY_VERIFY(two.mouse->device->requestsWaiting() > 0);
        QVERIFY(window->setCurSelectedConfig(0));
        two.mouse->device->holdRequests(false);

        QTRY_COMPARE_WITH_TIMEOUT(window->currentConfigId(), 0, ScanTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), FirstShown, ScanTimeoutMs);
        QVERIFY(two.settled());
        QCOMPARE(two.device->getCurConfigRecord(), 0);
        QCOMPARE(levelsAt(two.mouse->firmware, second), levelsIn(SimMouse::dpiRecord({500, 1200, 2000, 4000, 800}, 4)));
        QCOMPARE(chosenIn(two, 0), 2);
        QCOMPARE(chosenIn(two, 1), 5);
        QCOMPARE(levelsAt(two.mouse->firmware, first), levelsIn(SimMouse::dpiRecord(1)));
        QCOMPARE(levelsShown(), FirstShown);
        QCOMPARE(two.dpi->gridViewIndex(), 2);
        closedWithoutQmlWarnings(log);
    }

    // A level added as the mouse's button moves it to its second
    // configuration and straight back: the six levels land in one
    // configuration, whichever the mouse was in as they were written, and
    // the page ends on the first one's levels as the mouse holds them, its
    // chosen level among them.
    void aLevelAddedAsTheMouseSwitchesAndBackLandsInOneConfiguration_data()
    {
        QTest::addColumn<int>("addedAfterMs");
        QTest::addRow("added at once") << 0;
        QTest::addRow("added after 15 ms") << 15;
    }

    void aLevelAddedAsTheMouseSwitchesAndBackLandsInOneConfiguration()
    {
        QFETCH(int, addedAfterMs);
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations({500, 1000, 2000, 4000, 5000}, &two);
        QVERIFY(two.device);
        const quint32 first = two.mouse->area(0) + SimNordic54Mouse::DpiRecord;
        const quint32 second = two.mouse->area(1) + SimNordic54Mouse::DpiRecord;
        const QByteArray secondLevels = SimMouse::dpiRecord({500, 1000, 2000, 4000, 5000}, 1);

        two.mouse->pressConfigurationButton(1);
        QTRY_COMPARE(two.device->getCurConfigRecord(), 1);
        QTest::qWait(addedAfterMs);
        click(cell(0));
        QTest::qWait(30);
        two.mouse->pressConfigurationButton(0);
        QTRY_COMPARE(two.device->getCurConfigRecord(), 0);
        const QByteArray firstHeld = levelsIn(SimMouse::dpiRecord(1));
        const QByteArray secondHeld = levelsIn(secondLevels);
        QTRY_VERIFY_WITH_TIMEOUT(levelsAt(two.mouse->firmware, first) != firstHeld
                                     || levelsAt(two.mouse->firmware, second) != secondHeld,
                                 ScanTimeoutMs);
        QVERIFY(two.answered());
        const bool inFirst = levelsAt(two.mouse->firmware, first) != firstHeld;
        QCOMPARE(levelsAt(two.mouse->firmware, inFirst ? second : first), inFirst ? secondHeld : firstHeld);
        QCOMPARE(levelsAt(two.mouse->firmware, inFirst ? first : second),
                 levelsIn(SimMouse::dpiRecord(inFirst ? QVector<quint16> {400, 800, 1600, 3200, 6400, 800}
                                                      : QVector<quint16> {500, 1000, 2000, 4000, 5000, 800},
                                              inFirst ? 2 : 1)));
        QStringList expected = FirstShown;
        if (inFirst)
            expected << "800";
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), expected, ScanTimeoutMs);
        QVERIFY(two.dpi->gridViewIndex() >= 1 && two.dpi->gridViewIndex() <= expected.size());
        const int chosen = quint8(two.mouse->firmware.memory(two.mouse->area(0) + SimNordic54Mouse::DpiLevel, 1).at(0));
        QVERIFY2(chosen < expected.size(), qPrintable(QString::number(chosen)));
        closedWithoutQmlWarnings(log);
    }

    // The mouse's own button moves it to its second configuration, which
    // holds four levels, while the page still shows the first one's five
    // (the mouse holds the page's requests meanwhile): the fifth level
    // chosen, or a resolution written for it, is refused where the mouse
    // is, with its own toast, and neither configuration's levels nor its
    // chosen level move.
    void anEditOfALevelTheConfigurationLacksIsRefused_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("toast");
        QTest::addRow("level chosen") << "chosen"
                                      << "error: Failed to set current DPI level";
        QTest::addRow("resolution written") << "written"
                                            << "error: Failed to set DPI value";
    }

    void anEditOfALevelTheConfigurationLacksIsRefused()
    {
        QFETCH(QString, edit);
        QFETCH(QString, toast);
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations({500, 1000, 2000, 4000}, &two);
        QVERIFY(two.device);
        // Each configuration's levels, Y levels and chosen level.
        const auto held = [&two] {
            QByteArrayList records;
            for (int configuration : {0, 1}) {
                const quint32 area = two.mouse->area(configuration);
                records << levelsAt(two.mouse->firmware, area + SimNordic54Mouse::DpiRecord)
                        << two.mouse->firmware.memory(area + SimNordic54Mouse::YDpiRecord, 16).toHex(' ')
                        << two.mouse->firmware.memory(area + SimNordic54Mouse::DpiLevel, 1).toHex();
            }
            return records;
        };

        two.mouse->pressConfigurationButton(1);
        QTRY_COMPARE(two.device->getCurConfigRecord(), 1);
        two.mouse->device->holdRequests(true);
        const QByteArrayList before = held();
        ToastLog toasts(two.view->promptManager());
        // A resolution is refused at once: the page chooses no level over
        // the levels left once the switch is reported.
        if (edit == QLatin1String("chosen"))
            click(cell(5));
        else
            QVERIFY(!two.dpi->updatCurrentDpiValue(5, 1200, 1200));
        two.mouse->device->holdRequests(false);
        QTRY_VERIFY_WITH_TIMEOUT(!toasts.isEmpty(), ScanTimeoutMs);
        QVERIFY(two.answered());
        QCOMPARE(toasts.shown(), QStringList {toast});
        QCOMPARE(held(), before);
        closedWithoutQmlWarnings(log);
    }

    // Level 4 of "Office" chosen, level 2 deleted with its cross: the levels
    // and the level in use (the same resolution, now level 3) are written;
    // level 4, clicked next, reaches the mouse. Then the chosen level's
    // cross: one unit writes the levels and then chooses the first, never
    // the choice first.
    void levelsDeletedThenChosenOnThePage()
    {
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations({500, 1000, 2000, 4000, 5000}, &two);
        QVERIFY(two.device);
        SimFirmware& firmware = two.mouse->firmware;
        const quint32 first = two.mouse->area(0) + SimNordic54Mouse::DpiRecord;
        click(cell(4));
        QTRY_COMPARE(two.dpi->gridViewIndex(), 4);
        QVERIFY(two.settled());
        QCOMPARE(chosenIn(two, 0), 4);

        deleteLevel(two.view, 2);
        QTRY_COMPARE(levelsShown(), (QStringList {"400", "1600", "3200", "6400"}));
        QVERIFY(two.settled());
        QCOMPARE(levelsAt(firmware, first), levelsIn(SimMouse::dpiRecord({400, 1600, 3200, 6400}, 2)));
        QCOMPARE(chosenIn(two, 0), 3);
        QCOMPARE(two.dpi->gridViewIndex(), 3);
        click(cell(4));
        QTRY_COMPARE(two.dpi->gridViewIndex(), 4);
        QVERIFY(two.settled());
        QCOMPARE(chosenIn(two, 0), 4);

        const int before = firmware.memoryRequests().size();
        deleteLevel(two.view, 4);
        QTRY_COMPARE(levelsShown(), (QStringList {"400", "1600", "3200"}));
        QVERIFY(two.settled());
        QStringList writes;
        for (const QString& request : firmware.memoryRequests().mid(before)) {
            if (request.startsWith(QLatin1String("write")))
                writes << request.section(QLatin1Char(':'), 0, 0);
        }
        QCOMPARE(writes, (QStringList {"write 20 at 0x888", "write 16 at 0x8c8", "write 4 at 0x898"}));
        QCOMPARE(chosenIn(two, 0), 1);
        QCOMPARE(two.dpi->gridViewIndex(), 1);
        QCOMPARE(levelsAt(firmware, first), levelsIn(SimMouse::dpiRecord({400, 1600, 3200}, 0)));
        closedWithoutQmlWarnings(log);
    }

    // The cross of a level of "Office" clicked as the mouse's own button
    // takes it to "Second", before the page follows (the mouse holds the
    // page's requests meanwhile): a delete removes only a level the user
    // saw, so neither configuration's levels nor its chosen level move, and
    // a word says why.
    void aLevelDeletedAsTheMouseLeavesItsConfigurationIsNotDeleted_data()
    {
        QTest::addColumn<int>("row");
        QTest::addRow("the chosen level") << 4;
        QTest::addRow("another level") << 2;
    }

    void aLevelDeletedAsTheMouseLeavesItsConfigurationIsNotDeleted()
    {
        QFETCH(int, row);
        LogCapture log;
        TwoConfigurations two;
        openOnTwoConfigurations({500, 1000, 2000, 4000, 5000}, &two);
        QVERIFY(two.device);
        click(cell(4));
        QTRY_COMPARE(two.dpi->gridViewIndex(), 4);
        QVERIFY(two.settled());
        const auto held = [&two] {
            QByteArrayList records;
            for (int configuration : {0, 1}) {
                const quint32 area = two.mouse->area(configuration);
                records << levelsAt(two.mouse->firmware, area + SimNordic54Mouse::DpiRecord)
                        << two.mouse->firmware.memory(area + SimNordic54Mouse::YDpiRecord, 16).toHex(' ')
                        << two.mouse->firmware.memory(area + SimNordic54Mouse::DpiLevel, 1).toHex();
            }
            return records;
        };
        const QByteArrayList before = held();
        ToastLog toasts(two.view->promptManager());

        two.mouse->device->holdRequests(true);
        two.mouse->pressConfigurationButton(1);
        QTRY_COMPARE(two.device->getCurConfigRecord(), 1);
        QCOMPARE(levelsShown(), FirstShown);
        deleteLevel(two.view, row);
        two.mouse->device->holdRequests(false);
        QTRY_VERIFY_WITH_TIMEOUT(!toasts.isEmpty(), ScanTimeoutMs);
        QVERIFY(two.settled());
        QCOMPARE(toasts.shown(), QStringList {"normal: The mouse changed profile; the DPI level was not deleted."});
        QCOMPARE(held(), before);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), (QStringList {"500", "1000", "2000", "4000", "5000"}), ScanTimeoutMs);
        closedWithoutQmlWarnings(log);
    }

    // A level added is chosen in the unit that adds it, also on a mouse whose
    // levels record does not carry the level in use (the BS21E on its
    // receiver): there the choice is a write of its own, and the mouse holds
    // it.
    void aLevelAddedIsChosenWithIt_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<quint32>("levels");
        QTest::addColumn<quint32>("level");
        QTest::addRow("nRF54, the level in its levels record")
            << "Oskel X1"
            << "wired" << quint32(SimNordic54Mouse::FirstArea + SimNordic54Mouse::DpiRecord) << CurrentLevelByte;
        QTest::addRow("BS21E on its receiver, the level apart")
            << "Nimbra NL2"
            << "wireless" << quint32(SimTelinkMouse::DpiBlock)
            << quint32(SimTelinkMouse::DpiBlock + SimTelinkMouse::LevelByte);
    }

    void aLevelAddedIsChosenWithIt()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(quint32, levels);
        QFETCH(quint32, level);
        LogCapture log;
        server.on(QStringLiteral("/%1/version.json").arg(model),
                  LocalHttpServer::Response::json(200, R"({"Device": []})"));
        ViewHandler* view = startWindow();
        QVERIFY(view);
        std::unique_ptr<SimModel> mouse = plugFamilyModel(hid, model, connectType);
        const auto unplug = qScopeGuard([&mouse] { mouse->device->unplug(); });
        MSDpiManager* dpi = nullptr;
        openDpiPage(view, &dpi);
        QVERIFY(dpi);
        QTRY_COMPARE_WITH_TIMEOUT(dpi->dpiModel()->rowCount(), 6, ScanTimeoutMs);
        QCOMPARE(dpi->gridViewIndex(), 2);
        ReadDataHandler* engine = view->deviceListManager()->deviceManager()->dataHandler();
        QTRY_VERIFY(!engine->busy());

        click(cell(0));
        QTRY_COMPARE(dpi->dpiModel()->rowCount(), 7);
        QTRY_VERIFY(!dpi->writing());
        QTRY_VERIFY(!engine->busy());
        QCOMPARE(quint8(mouse->firmware.memory(levels + LevelCountByte, 1).at(0)) + 1, 6);
        QCOMPARE(quint8(mouse->firmware.memory(level, 1).at(0)) + 1, 6);
        QCOMPARE(dpi->gridViewIndex(), 6);
        closedWithoutQmlWarnings(log);
    }

    // The internet-bar edition, an administrator signed in: the N7 mouse,
    // which has a wireless product id only, is listed over its receiver, and
    // a resolution typed on its DPI page goes into the account's copy of its
    // configuration; its own levels stay as they were.
    void internetBarMouseIsEditedInTheAccountsCopy()
    {
        Edition::setForTest(QStringLiteral("Cybercafe"));
        const auto edition = qScopeGuard([] { Edition::setForTest(QString()); });
        LogCapture log;
        ViewHandler* view = startWindow();
        QVERIFY(view);
        view->setPermission(1);
        view->setLoginSuccess(true);
        const QString model = QStringLiteral("Ludex N7");
        server.on(QStringLiteral("/%1/version.json").arg(model),
                  LocalHttpServer::Response::json(200, R"({"Device": []})"));
        SimInternetMouse mouse(hid, model, QStringLiteral("wireless"));
        const auto unplug = qScopeGuard([&mouse] { mouse.device->unplug(); });
        // Configuration 0's own area, and the account's copy of it.
        const quint32 own = mouse.area(0) + SimNordic54Mouse::DpiRecord;
        const quint32 copy = mouse.area(ModelData::AccountAreaOffset - 1) + SimNordic54Mouse::DpiRecord;
        const QByteArray copyLevels = SimMouse::dpiRecord({500, 1000, 2000, 4000, 5000}, 1);
        mouse.firmware.writeMemory(copy, copyLevels);
        mouse.firmware.writeMemory(copy - SimNordic54Mouse::DpiRecord + SimNordic54Mouse::YDpiRecord,
                                   copyLevels.left(16));
        const QByteArray ownLevels = levelsAt(mouse.firmware, own);
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        QCOMPARE(record->getDeviceDataInfo().deviceName, model);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDevice()->worksInAccountCopies(), ScanTimeoutMs);
        // Straight to its device page, which opens on the DPI page: the home
        // page's gate for this edition (a version read answered first) is
        // another matter.
        DeviceManager* devicePage = list->deviceManager();
        const QString path = record->getDeviceDataInfo().devicePath;
        // Once the home list has selected it, as it does what it lists.
        QTRY_VERIFY_WITH_TIMEOUT(devicePage->getDevice(path) && list->currentIndex() == 0, ScanTimeoutMs);
        QVERIFY(devicePage->initDevice(
            {{"deviceName", model}, {"deviceType", 1}, {"devicePath", record->getDeviceDataInfo().devicePath}}));
        harness.item(QStringLiteral("switchView"))->setProperty("currentIndexID", 1);
        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->isVisible(), ScanTimeoutMs);
        auto* dpi =
            qobject_cast<MSDpiManager*>(view->rootContext()->contextProperty("ms_dpi_manager").value<QObject*>());
        QVERIFY(dpi);
        QTRY_COMPARE_WITH_TIMEOUT(levelsShown(), (QStringList {"500", "1000", "2000", "4000", "5000"}), ScanTimeoutMs);
        QCOMPARE(dpi->gridViewIndex(), 2);
        ReadDataHandler* engine = devicePage->dataHandler();
        QTRY_VERIFY(!engine->busy());

        typeValue(view, QStringLiteral("1200"));
        QTRY_COMPARE_WITH_TIMEOUT(levelsAt(mouse.firmware, copy),
                                  levelsIn(SimMouse::dpiRecord({500, 1200, 2000, 4000, 5000}, 1)), ScanTimeoutMs);
        QTRY_VERIFY(!engine->busy());
        QCOMPARE(levelsAt(mouse.firmware, own), ownLevels);
        QTRY_COMPARE(levelsShown(), (QStringList {"500", "1200", "2000", "4000", "5000"}));
        closedWithoutQmlWarnings(log);
    }
};

TAVIX_TEST_MAIN(TestMsDpiPage)
#include "tst_msdpipage.moc"
