#include "FakeDevice.h"
#include "OverviewRows.h"
#include "OverviewUnderTest.h"
#include "TestMain.h"

#include "core/ModelData.h"
#include "overview/StationOverviewManager.h"
#include "shell/models/OverviewModel.h"

#include <QSignalSpy>

#include <memory>

namespace {

using Rows = QList<QStringList>;
using OverviewRows::rows;

// A station profile with both light arrays: "Static" (mode 0) has a
// brightness only, "Breathing" (mode 1) a speed too.
const QString Station = QStringLiteral("Caldo Hub H1");

QStringList row(const QString& key, const QString& value)
{
    return {key, value, QString(), QString()};
}

// A station whose every read answers; the configuration as given.
std::unique_ptr<FakeDevice> station(const QString& name, int type, const QVariantMap& config, bool screenController)
{
    auto fake = std::make_unique<FakeDevice>(name, QStringLiteral("wireless"));
    fake->setInfo({{"DeviceName", name}, {"DeviceType", type}, {"ChipType", 11}, {"ConnectType", "wireless"}});
    fake->setAnswer("getBaseStationConfig", config);
    fake->setAnswer("getDgFWVersion", FakeDevice::success({{"Version", "1.4"}, {"VersionSec", "2"}}));
    fake->setAnswer("isBaseScreenNull", screenController);
    fake->setAnswer("getScreenVersion", FakeDevice::success({{"Version", "S7"}}));
    fake->setAnswer("getDgCurLightModel", FakeDevice::success({{"ModelID", 0}, {"Mode", 0}, {"ONOFF", 1}}));
    fake->setAnswer("getDgLightModelInfo", FakeDevice::success({{"Speed", 40}, {"Brightness", 80}}));
    fake->setAnswer("getDgLogoCurLightModel", FakeDevice::success({{"ModelID", 1}}));
    fake->setAnswer("getDgLogoLightModelInfo", FakeDevice::success({{"Speed", 20}, {"Brightness", 60}}));
    fake->setAnswer("getScreenLight", 70);
    fake->setAnswer("getImageName", FakeDevice::successList({QVariantMap {{"ID", 1}}, QVariantMap {{"ID", 2}}}));
    return fake;
}

QVariantMap screenConfig(bool isScreen)
{
    return FakeDevice::success({{"isScreen", isScreen}, {"isNet", false}, {"isBattery", true}});
}

const QStringList ScreenReads {"getScreenLight", "getImageName"};

} // namespace

class TestStationOverviewManager : public QObject
{
    Q_OBJECT

private slots:
    void basics_data()
    {
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<bool>("screenController");
        QTest::addColumn<Rows>("expected");

        QTest::newRow("receiver versions and the screen's")
            << QVariantMap {} << true
            << Rows {row("Model", Station), row("Connection type", "Wireless"),
                     row("Station firmware version", "1.4 - 2 - S7")};
        QTest::newRow("no screen controller") << QVariantMap {} << false
                                              << Rows {row("Model", Station), row("Connection type", "Wireless"),
                                                       row("Station firmware version", "1.4 - 2")};
        QTest::newRow("former name, chip without version")
            << QVariantMap {{"OldName", "Old Dock"}, {"ChipType", 1}, {"ConnectType", "ble"}} << true
            << Rows {row("Model", "Old Dock"), row("Connection type", "ble"), row("Station firmware version", " - S7")};
        QTest::newRow("no version known") << QVariantMap {{"ChipType", 1}} << false
                                          << Rows {row("Model", Station), row("Connection type", "Wireless"),
                                                   row("Station firmware version", "\u2013")};
        QTest::newRow("empty former name, by cable") << QVariantMap {{"OldName", ""}, {"ConnectType", "wired"}} << false
                                                     << Rows {row("Model", Station), row("Connection type", "Wired"),
                                                              row("Station firmware version", "1.4 - 2")};
    }

    void basics()
    {
        QFETCH(QVariantMap, info);
        QFETCH(bool, screenController);
        QFETCH(Rows, expected);

        OverviewUnderTest fixture;
        StationOverviewManager& overview = fixture.station;
        auto device = station(Station, 5, screenConfig(true), screenController);
        device->setInfo(info);
        QSignalSpy names(&overview, &StationOverviewManager::deviceNameChanged);
        QVERIFY(fixture.bindStation(device.get()));
        QCOMPARE(rows(overview.basicModel()), expected);
        QCOMPARE(overview.deviceName(), expected.first().at(1));
        QCOMPARE(names.count(), 1);
        QCOMPARE(device->callCount("getScreenVersion"), screenController ? 1 : 0);
    }

    void lightStrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantMap>("current");
        QTest::addColumn<Rows>("expected");

        QTest::newRow("brightness only, type 5")
            << 5 << QVariantMap {{"ModelID", 0}, {"Mode", 0}, {"ONOFF", 1}}
            << Rows {row("Lighting", "ON"), row("Lighting effect", "Static"), row("Charging status", "Charging light"),
                     row("Brightness", "80%")};
        QTest::newRow("speed and brightness, type 4")
            << 4 << QVariantMap {{"ModelID", 1}, {"Mode", 1}, {"ONOFF", 0}}
            << Rows {row("Lighting", "OFF"), row("Lighting effect", "Breathing"), row("Speed", "40%"),
                     row("Brightness", "80%")};
        QTest::newRow("mode outside the profile")
            << 6 << QVariantMap {{"ModelID", 42}, {"Mode", 2}, {"ONOFF", 1}}
            << Rows {row("Lighting", "ON"), row("Lighting effect", ""), row("Charging status", "Atmosphere light")};
    }

    void lightStrip()
    {
        QFETCH(int, type);
        QFETCH(QVariantMap, current);
        QFETCH(Rows, expected);

        OverviewUnderTest fixture;
        StationOverviewManager& overview = fixture.station;
        auto device = station(Station, type, screenConfig(true), true);
        device->setAnswer("getDgCurLightModel", FakeDevice::success(current));
        QVERIFY(fixture.bindStation(device.get()));
        QCOMPARE(rows(overview.lightStripModel()), expected);
        QCOMPARE(device->callsOf("getDgLightModelInfo").value(0).arguments, QVariantList {current.value("ModelID")});
    }

    // The third column: the screen, the nameplate light or neither.
    void thirdColumn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantMap>("config");
        QTest::addColumn<bool>("screenController");
        QTest::addColumn<bool>("hasNameplate");
        QTest::addColumn<Rows>("screen");
        QTest::addColumn<Rows>("nameplate");

        const Rows screenRows {row("Screen brightness", "70"), row("Number of images", "2")};
        const Rows nameplateRows {row("Lighting effect", "Breathing"), row("Speed", "20%"), row("Brightness", "60%")};
        QTest::newRow("screen") << Station << screenConfig(true) << true << false << screenRows << Rows {};
        QTest::newRow("nameplate") << Station << screenConfig(false) << false << true << Rows {} << nameplateRows;
        QTest::newRow("plain station") << ModelData::plainStations().value(0) << screenConfig(false) << false << false
                                       << Rows {} << Rows {};
        QTest::newRow("failed read, screen controller")
            << Station << FakeDevice::failed() << true << false << screenRows << Rows {};
        QTest::newRow("failed read, no controller")
            << Station << FakeDevice::failed() << false << false << Rows {} << Rows {};
        QTest::newRow("screen reported, no controller")
            << Station << screenConfig(true) << false << false << Rows {} << Rows {};
    }

    void thirdColumn()
    {
        QFETCH(QString, name);
        QFETCH(QVariantMap, config);
        QFETCH(bool, screenController);
        QFETCH(bool, hasNameplate);
        QFETCH(Rows, screen);
        QFETCH(Rows, nameplate);

        OverviewUnderTest fixture;
        StationOverviewManager& overview = fixture.station;
        auto device = station(name, 5, config, screenController);
        QVERIFY(fixture.bindStation(device.get()));
        QCOMPARE(overview.hasNameplate(), hasNameplate);
        QCOMPARE(rows(overview.screenModel()), screen);
        QCOMPARE(rows(overview.nameplateLightModel()), nameplate);
        // Without a controller the screen is never read.
        if (!screenController) {
            for (const QString& read : ScreenReads)
                QCOMPARE(device->callCount(read), 0);
        }
    }

    // What the previous station showed never decides the next one's column.
    void undecidedColumnIsNotInherited_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantMap>("config");
        QTest::newRow("failed read") << Station << FakeDevice::failed();
        QTest::newRow("basic-only station") << ModelData::basicOnlyStations().value(0) << screenConfig(false);
    }

    void undecidedColumnIsNotInherited()
    {
        QFETCH(QString, name);
        QFETCH(QVariantMap, config);

        OverviewUnderTest fixture;
        StationOverviewManager& overview = fixture.station;
        auto first = station(Station, 5, screenConfig(false), false);
        QVERIFY(fixture.bindStation(first.get()));
        QVERIFY(overview.hasNameplate());
        QSignalSpy changes(&overview, &StationOverviewManager::hasNameplateChanged);
        auto second = station(name, 5, config, false);
        QVERIFY(fixture.bindStation(second.get()));
        QVERIFY(!overview.hasNameplate());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(rows(overview.nameplateLightModel()), Rows {});
        QCOMPARE(second->callCount("getDgLogoCurLightModel"), 0);
    }

    void basicOnlyStationShowsItsBasics()
    {
        OverviewUnderTest fixture;
        StationOverviewManager& overview = fixture.station;
        auto device = station(ModelData::basicOnlyStations().value(0), 5, screenConfig(true), true);
        QVERIFY(fixture.bindStation(device.get()));
        QCOMPARE(rows(overview.basicModel()).size(), 3);
        for (const OverviewModel* model :
             {overview.lightStripModel(), overview.screenModel(), overview.nameplateLightModel()})
            QCOMPARE(model->rowCount(), 0);
    }

    void noDeviceOrAGoneOneClearsTheLists()
    {
        OverviewUnderTest fixture;
        StationOverviewManager& overview = fixture.station;
        auto device = station(Station, 5, screenConfig(true), true);
        QVERIFY(fixture.bindStation(device.get()));
        QVERIFY(overview.screenModel()->rowCount() > 0);
        overview.setDevice(nullptr);
        for (const OverviewModel* model : {overview.basicModel(), overview.lightStripModel(), overview.screenModel(),
                                           overview.nameplateLightModel()})
            QCOMPARE(model->rowCount(), 0);
        QVERIFY(!overview.hasNameplate());

        // The builders outside an answer neither read nor add.
        QVERIFY(fixture.bindStation(device.get()));
        device->clearCalls();
        overview.initBasicModel();
        overview.initScreenModel();
        QCOMPARE(overview.basicModel()->rowCount(), 3);
        QVERIFY(device->calls().isEmpty());
    }

    // The station is read on the engine's worker, the lists waiting busy;
    // a station the engine does not serve is told as a failure, its lists
    // empty.
    void readsRunOnTheWorker()
    {
        OverviewUnderTest fixture;
        StationOverviewManager& overview = fixture.station;
        auto device = station(Station, 5, screenConfig(false), true);
        fixture.engine.setDevice(device.get());
        QSignalSpy busy(&overview, &StationOverviewManager::busyChanged);
        QSignalSpy failures(&overview, &StationOverviewManager::errorOccured);
        overview.setDevice(device.get());
        QVERIFY(overview.busy());
        QCOMPARE(overview.basicModel()->rowCount(), 0);
        QTRY_VERIFY(!overview.busy());
        QCOMPARE(busy.count(), 2);
        QCOMPARE(rows(overview.nameplateLightModel()).size(), 3);
        QVERIFY(device->calls().size() > 5);
        for (const FakeDevice::Call& call : device->callLog()) {
            if (call.operation != "getDeviceInfo")
                QVERIFY2(call.thread != QThread::currentThreadId(), qPrintable(call.operation));
        }
        QCOMPARE(failures.count(), 0);

        auto other = station(Station, 5, screenConfig(false), true);
        overview.setDevice(other.get());
        QTRY_VERIFY(!overview.busy());
        QCOMPARE(failures.count(), 1);
        QCOMPARE(overview.basicModel()->rowCount(), 0);
        QVERIFY(!overview.hasNameplate());
    }
};

TAVIX_TEST_MAIN(TestStationOverviewManager)
#include "tst_stationoverviewmanager.moc"
