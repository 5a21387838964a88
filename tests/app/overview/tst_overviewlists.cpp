#include "FakeDevice.h"
#include "FakeGsettings.h"
#include "GuiExchangeCheck.h"
#include "OverviewRows.h"
#include "OverviewUnderTest.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "core/ModelData.h"
#include "overview/OverviewManager.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/HostPointerSettings.h"
#include "shell/MQuickView.h"
#include "shell/models/OverviewModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

namespace {

using Rows = QList<QStringList>;
using OverviewRows::rows;
using OverviewRows::value;

const QString DiyKeyboard = QStringLiteral("K680diy 61");
const QString ParameterMouse = QStringLiteral("Test Parameter Mouse");
// What a row shows for a value outside what it can mean.
const QString Unset = QStringLiteral("\u2013");

QStringList row(const QString& key, const QString& value)
{
    return {key, value, QString(), QString()};
}

QStringList keys(const QAbstractItemModel* model)
{
    QStringList all;
    for (const QStringList& fields : rows(model))
        all << fields.first();
    return all;
}

std::unique_ptr<FakeDevice> device(const QString& name, int type, int chipType = 1,
                                   const QString& connectType = QStringLiteral("wired"))
{
    auto fake = std::make_unique<FakeDevice>(name, connectType);
    fake->setInfo({{"DeviceName", name}, {"DeviceType", type}, {"ChipType", chipType}, {"ConnectType", connectType}});
    return fake;
}

// A keyboard whose lights all answer.
std::unique_ptr<FakeDevice> litKeyboard(const QString& name, int modelId)
{
    auto keyboard = device(name, 0);
    // The other lists read without failing, so a prompt is the lights'.
    keyboard->setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", 0}}));
    keyboard->setAnswer("getConfigInfo", FakeDevice::successList({QVariantMap {{"ID", 0}, {"Name", "Office"}}}));
    keyboard->setAnswer("getFWVersion", FakeDevice::success({{"Version", "1.0"}}));
    keyboard->setAnswer("getWinLock", FakeDevice::success({{"State", 0}}));
    keyboard->setAnswer("getSleepTime", FakeDevice::success({{"SleepTime", 10}}));
    keyboard->setAnswer("getReturnRate", FakeDevice::success({{"WiredReturnRate", 3}}));
    keyboard->setAnswer("getKeyInfoList", FakeDevice::successList({}));
    keyboard->setAnswer("getCurLightModel", FakeDevice::success({{"ModelID", modelId}}));
    keyboard->setAnswer("getTrendLightModelInfo",
                        FakeDevice::successList({QVariantMap {{"ID", 100}, {"Brightness", 1}, {"Speed", 1}},
                                                 QVariantMap {{"ID", 101}, {"Brightness", 3}, {"Speed", 2}}}));
    keyboard->setAnswer("getCustomLightModelInfo",
                        FakeDevice::successList({QVariantMap {{"ID", 5}, {"Name", "My waves"}, {"Brightness", 4}}}));
    keyboard->setAnswer("getCurSideLightModel", FakeDevice::success({{"ModelID", 2}}));
    keyboard->setAnswer("getSideLightModelInfo",
                        FakeDevice::successList({QVariantMap {{"ID", 2}, {"Brightness", 5}, {"Speed", 1}}}));
    keyboard->setAnswer("getAtmosphereLightModelInfo", FakeDevice::success({{"Brightness", 2}}));
    keyboard->setAnswer("getChargeLightModelInfo", FakeDevice::success({{"Brightness", 6}}));
    return keyboard;
}

// A mouse that answers every read of the parameter list.
std::unique_ptr<FakeDevice> parameterMouse(const QString& name, int chipType, const QString& connectType)
{
    auto mouse = device(name, 1, chipType, connectType);
    // The other lists read without failing, so a prompt is the parameters'.
    mouse->setAnswer("getCurConfig", FakeDevice::success({{"ConfigID", 0}}));
    mouse->setAnswer("getConfigInfo", FakeDevice::successList({QVariantMap {{"ID", 0}, {"Name", "Office"}}}));
    mouse->setAnswer("getFWVersion", FakeDevice::success({{"Version", "1.0"}}));
    mouse->setAnswer("getDPIListInfo", FakeDevice::success({{"Size", 0}}));
    mouse->setAnswer("getReturnRate",
                     FakeDevice::success({{"ReturnRate", 3}, {"WiredReturnRate", 4}, {"WirelessReturnRate", 1}}));
    mouse->setAnswer("getKeyScanRate", 4);
    mouse->setAnswer("getSleepTime", FakeDevice::success({{"SleepTime", 10}}));
    mouse->setAnswer("getCurPerformanceModeName", "Balance");
    mouse->setAnswer("getSendPackageType", 0);
    mouse->setAnswer("getRFStrengthenSwitch", FakeDevice::success({{"RFSwitchState", 0}}));
    mouse->setAnswer("getParameterListInfo",
                     FakeDevice::success({{"MotionSync", 1},
                                          {"Linear", 0},
                                          {"Ripple", 2},
                                          {"GlassOver", 0},
                                          {"SilentHeight", 1},
                                          {"BtnPressDelay", 4},
                                          {"BtnLiftDelay", 6},
                                          {"SensorAngle", 0}}));
    mouse->setAnswer("getSupportParameterInfo", FakeDevice::success({{"silentHeightList", QVariantList {1, 2}}}));
    return mouse;
}

} // namespace

// The overview's light, DPI, parameter and software-settings lists, over
// scripted devices.
class TestOverviewLists : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAppEnvironment> env;

private slots:
    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        // The host's settings come from the values the program keeps.
        FakeGsettings::absent();
    }

    void cleanup()
    {
        HostPointerSettings::setCommand(QString(), {});
        env.reset();
    }

    void underSwitchLight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("modelId");
        QTest::addColumn<Rows>("expected");

        QTest::newRow("profile mode") << DiyKeyboard << 101
                                      << Rows {row("Lighting effect", "Breathing"), row("Brightness", "3"),
                                               row("Speed", "2")};
        QTest::newRow("the keyboard's own mode")
            << DiyKeyboard << 5 << Rows {row("Lighting effect", "My waves"), row("Brightness", "4"), row("Speed", "")};
        QTest::newRow("own mode without settings")
            << DiyKeyboard << 9 << Rows {row("Lighting effect", ""), row("Brightness", ""), row("Speed", "")};
        QTest::newRow("second keyboard") << ModelData::diyLikeKeyboard() << 101
                                         << Rows {row("Lighting effect", "Breathing"), row("Brightness", "3"),
                                                  row("Speed", "2")};
        QTest::newRow("other keyboard") << "Korrin K87" << 101 << Rows {};
    }

    void underSwitchLight()
    {
        QFETCH(QString, name);
        QFETCH(int, modelId);
        QFETCH(Rows, expected);

        OverviewUnderTest fixture;
        OverviewManager& overview = fixture.overview;
        QSignalSpy errors(&overview, &OverviewManager::errorOccured);
        auto keyboard = litKeyboard(name, modelId);
        QVERIFY(fixture.bind(keyboard.get()));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(rows(overview.underSwitchLightModel()), expected);
        // The side, decorative and charging lights are the DIY series' own.
        const bool diy = name.contains(ModelData::diySeriesText());
        QCOMPARE(rows(overview.sideLightModel()).size(), diy ? 3 : 0);
        QCOMPARE(rows(overview.decorativeLightModel()).size(), diy ? 1 : 0);
        QCOMPARE(rows(overview.chargingLightModel()).size(), diy ? 1 : 0);
    }

    void diyKeyboardLights()
    {
        OverviewUnderTest fixture;
        OverviewManager& overview = fixture.overview;
        auto keyboard = litKeyboard(DiyKeyboard, 101);
        QVERIFY(fixture.bind(keyboard.get()));
        QCOMPARE(rows(overview.sideLightModel()),
                 (Rows {row("Lighting effect", "Flow"), row("Brightness", "5"), row("Speed", "1")}));
        QCOMPARE(rows(overview.decorativeLightModel()), Rows {row("Brightness", "2")});
        QCOMPARE(rows(overview.chargingLightModel()), Rows {row("Brightness", "6")});

        // A side-light mode outside the profile shows empty values, read no further.
        keyboard->setAnswer("getCurSideLightModel", FakeDevice::success({{"ModelID", 40}}));
        keyboard->clearCalls();
        QVERIFY(fixture.bind(keyboard.get()));
        QCOMPARE(rows(overview.sideLightModel()),
                 (Rows {row("Lighting effect", ""), row("Brightness", ""), row("Speed", "")}));
        QCOMPARE(keyboard->callCount("getSideLightModelInfo"), 0);
    }

    // Each light whose read fails tells it, and only its list stays empty.
    void failedLightReads_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<int>("modelId");
        QTest::addColumn<QStringList>("emptied");

        QTest::newRow("trend") << QStringList {"getTrendLightModelInfo"} << 101
                               << QStringList {"underSwitchLightModel"};
        QTest::newRow("custom") << QStringList {"getCustomLightModelInfo"} << 5
                                << QStringList {"underSwitchLightModel"};
        QTest::newRow("current") << QStringList {"getCurLightModel"} << 101 << QStringList {"underSwitchLightModel"};
        QTest::newRow("side") << QStringList {"getSideLightModelInfo"} << 101 << QStringList {"sideLightModel"};
        QTest::newRow("decorative") << QStringList {"getAtmosphereLightModelInfo"} << 101
                                    << QStringList {"decorativeLightModel"};
        QTest::newRow("charging") << QStringList {"getChargeLightModelInfo"} << 101
                                  << QStringList {"chargingLightModel"};
        QTest::newRow("two lights") << QStringList {"getTrendLightModelInfo", "getChargeLightModelInfo"} << 101
                                    << QStringList {"underSwitchLightModel", "chargingLightModel"};
    }

    void failedLightReads()
    {
        QFETCH(QStringList, operations);
        QFETCH(int, modelId);
        QFETCH(QStringList, emptied);

        OverviewUnderTest fixture;
        OverviewManager& overview = fixture.overview;
        QSignalSpy errors(&overview, &OverviewManager::errorOccured);
        auto keyboard = litKeyboard(DiyKeyboard, modelId);
        for (const QString& operation : operations)
            keyboard->setAnswer(operation, FakeDevice::failed());
        QVERIFY(fixture.bind(keyboard.get()));
        QCOMPARE(errors.count(), operations.size());
        for (const char* list :
             {"underSwitchLightModel", "sideLightModel", "decorativeLightModel", "chargingLightModel"}) {
            const auto* model = overview.property(list).value<OverviewModel*>();
            QCOMPARE(model->rowCount() == 0, emptied.contains(QLatin1String(list)));
        }
    }

    void aMouseHasNoLightsAndAKeyboardNoDpiOrParameters()
    {
        OverviewUnderTest fixture;
        OverviewManager& overview = fixture.overview;
        auto mouse = parameterMouse(ParameterMouse, 6, "wired");
        QVERIFY(fixture.bind(mouse.get()));
        for (const OverviewModel* model : {overview.underSwitchLightModel(), overview.sideLightModel(),
                                           overview.decorativeLightModel(), overview.chargingLightModel()})
            QCOMPARE(model->rowCount(), 0);
        QCOMPARE(mouse->callCount("getCurLightModel"), 0);

        auto keyboard = litKeyboard(DiyKeyboard, 101);
        QVERIFY(fixture.bind(keyboard.get()));
        QCOMPARE(overview.dpiModel()->rowCount(), 0);
        QCOMPARE(overview.parameterModel()->rowCount(), 0);
        QCOMPARE(overview.softwareSettingsModel()->rowCount(), 4);
        QCOMPARE(keyboard->callCount("getDPIListInfo"), 0);
        QCOMPARE(keyboard->callCount("getParameterListInfo"), 0);
    }

    void dpi_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("gear");
        QTest::addColumn<QVariantList>("xs");
        QTest::addColumn<QVariantList>("ys");
        QTest::addColumn<QString>("current");

        const QVariantList gears {400, 800, 1600, 3200, 6400};
        QTest::newRow("gear 2 of 5") << 5 << 2 << gears << gears << "800";
        QTest::newRow("axes apart") << 2 << 1 << QVariantList {800, 400} << QVariantList {1600, 400}
                                    << "800(x), 1600(y)";
        // No gear known shows as unset, as the DPI page shows it.
        QTest::newRow("no gears") << 0 << 1 << QVariantList {} << QVariantList {} << Unset;
        QTest::newRow("gear 0") << 5 << 0 << gears << gears << Unset;
        QTest::newRow("gear above the size") << 2 << 3 << gears << gears << Unset;
        QTest::newRow("lists shorter than the size")
            << 5 << 4 << QVariantList {400, 800} << QVariantList {400, 800, 1600, 3200} << Unset;
        QTest::newRow("one list empty") << 5 << 1 << gears << QVariantList {} << Unset;
    }

    void dpi()
    {
        QFETCH(int, size);
        QFETCH(int, gear);
        QFETCH(QVariantList, xs);
        QFETCH(QVariantList, ys);
        QFETCH(QString, current);

        OverviewUnderTest fixture;
        OverviewManager& overview = fixture.overview;
        auto mouse = device(ParameterMouse, 1);
        mouse->setAnswer(
            "getDPIListInfo",
            FakeDevice::success({{"Size", size}, {"CurDpiGear", gear}, {"DPIListX", xs}, {"DPIListY", ys}}));
        QVERIFY(fixture.bind(mouse.get()));
        QCOMPARE(rows(overview.dpiModel()),
                 (Rows {row("Number of gears", QString::number(size)), row("Current gear", current)}));
    }

    void aFailedDpiReadPrompts()
    {
        OverviewUnderTest fixture;
        OverviewManager& overview = fixture.overview;
        QSignalSpy errors(&overview, &OverviewManager::errorOccured);
        auto mouse = parameterMouse(ParameterMouse, 6, "wired");
        mouse->setAnswer("getDPIListInfo", FakeDevice::failed());
        QVERIFY(fixture.bind(mouse.get()));
        QCOMPARE(overview.dpiModel()->rowCount(), 0);
        QCOMPARE(overview.parameterModel()->rowCount(), 16);
        QCOMPARE(errors.count(), 1);
    }

    void parameters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<QString>("connectType");
        // Answers over those of parameterMouse, and the parameter list's
        // values over its own.
        QTest::addColumn<QVariantMap>("answers");
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QStringList>("keys");
        // Label to value, for the rows that tell the case.
        QTest::addColumn<QVariantMap>("expected");

        const QStringList all {"Polling rate",
                               "Mode",
                               "Communication\nprotocol",
                               "Key scan rate",
                               "RF strategy",
                               "Motion sync",
                               "Linear correction",
                               "Ripple correction",
                               "Lift-off distance(mm)",
                               "Buttons press debounce delay",
                               "Buttons lift debounce delay",
                               "Glass track technology",
                               "Sensor angle",
                               "Pointer speed",
                               "Roller speed",
                               "Sleep time"};
        QStringList plain = all;
        plain.removeAll("Mode");
        plain.removeAll("Communication\nprotocol");
        // A lift-off distance the mouse does not tell keeps its row, empty;
        // a level its list does not hold shows as unset.
        const QVariantMap noLiftOff {{"Lift-off distance(mm)", ""}};
        const QVariantMap unsetLiftOff {{"Lift-off distance(mm)", Unset}};
        const QString mouse = ParameterMouse;

        QTest::newRow("chip 6") << mouse << 6 << "wired" << QVariantMap {} << QVariantMap {} << all
                                << QVariantMap {{"Polling rate", "1000Hz"},
                                                {"Mode", "Balance"},
                                                {"Communication\nprotocol", "Efficient protocol turbo"},
                                                {"Key scan rate", "2000Hz"},
                                                {"RF strategy", "Adaptive"},
                                                {"Motion sync", "On"},
                                                {"Linear correction", "Off"},
                                                {"Ripple correction", "On"},
                                                {"Lift-off distance(mm)", "2.0mm"},
                                                {"Buttons press debounce delay", "4ms"},
                                                {"Buttons lift debounce delay", "6ms"},
                                                {"Glass track technology", "Off"},
                                                {"Sensor angle", "0"},
                                                {"Sleep time", "10min"}};
        QTest::newRow("chip 2 by cable") << mouse << 2 << "wired" << QVariantMap {} << QVariantMap {} << plain
                                         << QVariantMap {{"Polling rate", "2000Hz"}, {"Key scan rate", "2000Hz"}};
        QTest::newRow("chip 2 over the receiver") << mouse << 2 << "wireless" << QVariantMap {} << QVariantMap {}
                                                  << plain << QVariantMap {{"Polling rate", "250Hz"}};
        QTest::newRow("dual-rate mouse") << ModelData::dualRateMice().value(0) << 6 << "wired" << QVariantMap {}
                                         << QVariantMap {} << all << QVariantMap {{"Polling rate", "2000Hz"}};
        QTest::newRow("polling code 7") << mouse << 6 << "wired"
                                        << QVariantMap {{"getReturnRate", FakeDevice::success({{"ReturnRate", 7}})}}
                                        << QVariantMap {} << all << QVariantMap {{"Polling rate", Unset}};
        QTest::newRow("key scan unknown") << mouse << 6 << "wired" << QVariantMap {{"getKeyScanRate", -1}}
                                          << QVariantMap {} << all << QVariantMap {{"Key scan rate", "1000Hz"}};
        QTest::newRow("sensor angle 254")
            << mouse << 6 << "wired" << QVariantMap {} << QVariantMap {{"SensorAngle", 254}} << all
            << QVariantMap {{"Sensor angle", "-2"}};
        QTest::newRow("sensor angle 300")
            << mouse << 6 << "wired" << QVariantMap {} << QVariantMap {{"SensorAngle", 300}} << all
            << QVariantMap {{"Sensor angle", "44"}};
        QTest::newRow("sleep never") << mouse << 6 << "wired"
                                     << QVariantMap {{"getSleepTime", FakeDevice::success({{"SleepTime", 255}})}}
                                     << QVariantMap {} << all << QVariantMap {{"Sleep time", "Close"}};
        for (int minutes : {0, 1, 121, 254})
            QTest::addRow("sleep %d minutes", minutes)
                << mouse << 6 << "wired"
                << QVariantMap {{"getSleepTime", FakeDevice::success({{"SleepTime", minutes}})}} << QVariantMap {}
                << all << QVariantMap {{"Sleep time", Unset}};
        QTest::newRow("sleep 2 minutes") << mouse << 6 << "wired"
                                         << QVariantMap {{"getSleepTime", FakeDevice::success({{"SleepTime", 2}})}}
                                         << QVariantMap {} << all << QVariantMap {{"Sleep time", "2min"}};
        QTest::newRow("maximum RF, initial protocol")
            << mouse << 6 << "wired"
            << QVariantMap {{"getRFStrengthenSwitch", FakeDevice::success({{"RFSwitchState", 1}})},
                            {"getSendPackageType", 1}}
            << QVariantMap {} << all
            << QVariantMap {{"RF strategy", "Maximum RF"}, {"Communication\nprotocol", "Initial protocol"}};
        QTest::newRow("lift-off level outside the list")
            << mouse << 6 << "wired" << QVariantMap {} << QVariantMap {{"SilentHeight", 5}} << all << unsetLiftOff;
        QTest::newRow("lift-off level negative")
            << mouse << 6 << "wired" << QVariantMap {} << QVariantMap {{"SilentHeight", -1}} << all << unsetLiftOff;
        QTest::newRow("low lift-off, level 0")
            << ModelData::lowLiftOffMice().value(0) << 6 << "wired" << QVariantMap {}
            << QVariantMap {{"SilentHeight", 0}} << all << QVariantMap {{"Lift-off distance(mm)", "0.7mm"}};
        QTest::newRow("low lift-off, level 1")
            << ModelData::lowLiftOffMice().value(1) << 6 << "wired" << QVariantMap {}
            << QVariantMap {{"SilentHeight", 1}} << all << QVariantMap {{"Lift-off distance(mm)", "2.0mm"}};
        QTest::newRow("chip without lift-off")
            << mouse << 7 << "wired" << QVariantMap {{"getSupportParameterInfo", FakeDevice::failed()}}
            << QVariantMap {} << plain << noLiftOff;
        QTest::newRow("chip 13") << mouse << 13 << "wired" << QVariantMap {} << QVariantMap {}
                                 << QStringList {"Polling rate"} << QVariantMap {{"Polling rate", "2000Hz"}};
        QTest::newRow("office series") << ModelData::officeSeriesPrefix() + " M9" << 6 << "wired"
                                       << QVariantMap {{"getSleepTime", FakeDevice::failed()}} << QVariantMap {}
                                       << QStringList {"Polling rate", "Pointer speed", "Roller speed"}
                                       << QVariantMap {{"Polling rate", "1000Hz"}};
    }

    void parameters()
    {
        QFETCH(QString, name);
        QFETCH(int, chipType);
        QFETCH(QString, connectType);
        QFETCH(QVariantMap, answers);
        QFETCH(QVariantMap, parameters);
        QFETCH(QStringList, keys);
        QFETCH(QVariantMap, expected);

        OverviewUnderTest fixture;
        OverviewManager& overview = fixture.overview;
        QSignalSpy errors(&overview, &OverviewManager::errorOccured);
        auto mouse = parameterMouse(name, chipType, connectType);
        QVariantMap list;
        {
            const GuiExchangeCheck::TestOwnExchanges scripted;
            list = mouse->getParameterListInfo().value("DataMap").toMap();
        }
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            list.insert(it.key(), it.value());
        mouse->setAnswer("getParameterListInfo", FakeDevice::success(list));
        for (auto it = answers.cbegin(); it != answers.cend(); ++it)
            mouse->setAnswer(it.key(), it.value());
        QVERIFY(fixture.bind(mouse.get()));

        QCOMPARE(::keys(overview.parameterModel()), keys);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(value(overview.parameterModel(), it.key()), it.value().toString());
        QCOMPARE(errors.count(), 0);
    }

    void aFailedParameterReadLeavesTheListEmpty_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("report rate") << "getReturnRate";
        QTest::newRow("sleep time") << "getSleepTime";
        QTest::newRow("RF switch") << "getRFStrengthenSwitch";
        QTest::newRow("parameter list") << "getParameterListInfo";
        QTest::newRow("support information") << "getSupportParameterInfo";
    }

    void aFailedParameterReadLeavesTheListEmpty()
    {
        QFETCH(QString, operation);
        OverviewUnderTest fixture;
        OverviewManager& overview = fixture.overview;
        auto mouse = parameterMouse(ParameterMouse, 6, "wired");
        mouse->setAnswer(operation, FakeDevice::failed());
        QSignalSpy errors(&overview, &OverviewManager::errorOccured);
        QVERIFY(fixture.bind(mouse.get()));
        QCOMPARE(overview.parameterModel()->rowCount(), 0);
        QCOMPARE(errors.count(), 1);
    }

    // The host's pointer and scroll settings, as the program keeps them.
    void hostSettings_data()
    {
        QTest::addColumn<QJsonObject>("kept");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("scroll");
        QTest::newRow("page mode") << QJsonObject {{"mouseSpeed", 3}, {"scrollType", 1}, {"scrollLines", 5}} << "3"
                                   << "Scroll one page";
        QTest::newRow("lines") << QJsonObject {{"mouseSpeed", 14}, {"scrollType", 0}, {"scrollLines", 3}} << "14"
                               << "Scroll 3 lines";
    }

    void hostSettings()
    {
        QFETCH(QJsonObject, kept);
        QFETCH(QString, speed);
        QFETCH(QString, scroll);

        TestAppEnvironment::writeFile(HostPointerSettings::keptValuesPath(), QJsonDocument(kept).toJson());
        OverviewUnderTest fixture;
        OverviewManager& overview = fixture.overview;
        auto mouse = parameterMouse(ParameterMouse, 6, "wired");
        QVERIFY(fixture.bind(mouse.get()));
        QTRY_COMPARE(value(overview.parameterModel(), "Pointer speed"), speed);
        QTRY_COMPARE(value(overview.parameterModel(), "Roller speed"), scroll);
        // A second mouse shows them at once.
        QVERIFY(fixture.bind(mouse.get()));
        QCOMPARE(value(overview.parameterModel(), "Pointer speed"), speed);
        QCOMPARE(value(overview.parameterModel(), "Roller speed"), scroll);
    }

    void softwareSettings_data()
    {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<Rows>("expected");

        const QStringList version = row("Current version", "1.1.0");
        QTest::newRow("manual") << QJsonObject {{"IsUserControlSize", "true"},
                                                {"UserScale", 1.25},
                                                {"StartUpAuto", "true"},
                                                {"PopWindow", "false"}}
                                << Rows {version, row("Window mode", "Manual 125"), row("Automatic startup", "On"),
                                         row("Notification", "Off")};
        QTest::newRow("manual 0.9") << QJsonObject {{"IsUserControlSize", "true"}, {"UserScale", 0.9}}
                                    << Rows {version, row("Window mode", "Manual 90"), row("Automatic startup", "Off"),
                                             row("Notification", "Off")};
        // No scale kept: the window's own (a plain view's default), not 0.
        QTest::newRow("manual, no scale") << QJsonObject {{"IsUserControlSize", "true"}, {"UserScale", 0}}
                                          << Rows {version, row("Window mode", "Manual 110"),
                                                   row("Automatic startup", "Off"), row("Notification", "Off")};
        QTest::newRow("automatic") << QJsonObject {{"IsUserControlSize", "false"}, {"UserScale", 1.25}}
                                   << Rows {version, row("Window mode", "Automatic"), row("Automatic startup", "Off"),
                                            row("Notification", "Off")};
        QTest::newRow("nothing stored") << QJsonObject {}
                                        << Rows {version, row("Window mode", "Automatic"),
                                                 row("Automatic startup", "Off"), row("Notification", "Off")};
    }

    void softwareSettings()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(Rows, expected);

        env->writeConfig(QJsonDocument(settings).toJson());
        ConfigEngine config;
        config.setAppInfo(appInfoConstants());
        MQuickView view(0, 0);
        view.setConfig(&config);
        OverviewUnderTest fixture(&view);
        OverviewManager& overview = fixture.overview;
        auto keyboard = device(QStringLiteral("Korrin K87"), 0);
        QVERIFY(fixture.bind(keyboard.get()));
        QCOMPARE(rows(overview.softwareSettingsModel()), expected);
    }
};

TAVIX_TEST_MAIN(TestOverviewLists)
#include "tst_overviewlists.moc"
