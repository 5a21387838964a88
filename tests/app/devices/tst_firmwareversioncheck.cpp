#include "EngineUnderTest.h"
#include "FakeDevice.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "TestMain.h"

#include "core/ModelData.h"
#include "dataengine/DataEngineTiming.h"
#include "devices/FirmwareVersionCheck.h"
#include "shell/ConfigEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

using Response = LocalHttpServer::Response;

namespace {

QByteArray versionFile(const QJsonArray& entries)
{
    return QJsonDocument(QJsonObject {{"Device", entries}}).toJson();
}

QJsonArray entriesOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).array();
}

QString localVersionFile()
{
    return ConfigEngine::localBasePath() + "/fw/version.json";
}

} // namespace

class TestFirmwareVersionCheck : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer server;

    // A check against the local server, without a data engine: the test
    // hands it the versions the engine would read.
    struct Checked
    {
        FakeDevice device;
        FirmwareVersionCheck check {nullptr};

        Checked(const LocalHttpServer& server, const QString& name, const QVariantMap& info)
            : device(name, info.value("ConnectType", "wired").toString())
        {
            device.setInfo(info);
            check.setFirmwareServer(server.baseUrl());
        }
        void start(int deviceType = 1)
        {
            check.checkForUpdate(&device, device.getDeviceInfo()["DeviceName"].toString(), deviceType);
        }
    };

    // Serves the device's file of a model, the receiver's of a folder.
    void serve(const QString& folder, const QByteArray& json, int delayMs = 0)
    {
        server.on("/" + folder + "/version.json", Response::json(200, json).delayed(delayMs));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.isListening());
        FirmwareVersionCheck::Timing quick;
        quick.engineSettleMs = 0;
        quick.directReadMs = 0;
        FirmwareVersionCheck::Timing::setForTest(quick);
        DataEngineTiming timing = DataEngineTiming::current();
        timing.fwVersionDelayMs = 0;
        timing.requestPauseMs = 1;
        DataEngineTiming::setForTest(timing);
    }

    void init()
    {
        // A version file the previous test's check asked for can still be
        // on its way to the server: let it arrive before counting anew.
        int seen = -1;
        while (seen != server.requestCount()) {
            seen = server.requestCount();
            QTest::qWait(30);
        }
        server.clearRequests();
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("newer");

        QTest::newRow("1.2.10 > 1.2.9") << "1.2.10"
                                        << "1.2.9" << true;
        QTest::newRow("1.2.9 < 1.2.10") << "1.2.9"
                                        << "1.2.10" << false;
        QTest::newRow("1.2 = 1.2.0") << "1.2"
                                     << "1.2.0" << false;
        QTest::newRow("1.2.0 = 1.2") << "1.2.0"
                                     << "1.2" << false;
        QTest::newRow("2 > 1.9.9") << "2"
                                   << "1.9.9" << true;
        QTest::newRow("1.10 > 1.9") << "1.10"
                                    << "1.9" << true;
        QTest::newRow("leading zeros") << "0.040"
                                       << "0.39" << true;
        QTest::newRow("longer than any integer") << "1.123456789012345678901"
                                                 << "1.99999999999999999999" << true;
        QTest::newRow("empty a") << ""
                                 << "1.0" << false;
        QTest::newRow("empty b") << "1.0"
                                 << "" << false;
        QTest::newRow("1.a vs 1.0") << "1.a"
                                    << "1.0" << false;
        QTest::newRow("2.x vs 1.0") << "2.x"
                                    << "1.0" << false;
        QTest::newRow("V-prefixed") << "V2.0"
                                    << "1.0" << false;
        QTest::newRow("against malformed") << "2.0"
                                           << "1.b" << false;
        QTest::newRow("empty part") << "2..0"
                                    << "1.0" << false;
    }

    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, newer);
        QCOMPARE(FirmwareVersionCheck::compareVersions(a, b), newer);
    }

    // The whole path: the engine reads the versions, the device's file is
    // fetched by model name with a time stamp, and its entry is judged.
    void engineReadVersionsThenFileOffersUpdate()
    {
        EngineUnderTest fixture({{"DeviceType", 1}, {"ConnectType", "wired"}, {"DeviceRealName", "Vantri V3 Pro"}},
                                "Vantri V3");
        fixture.device.setAnswer("getFWVersion", FakeDevice::success({{"Version", "V0.34"}}));
        serve("Vantri V3 Pro", versionFile({QJsonObject {{"FirmwareVersion", "V0.40"}, {"IsPush", "1"}}}));
        FirmwareVersionCheck check(&fixture.engine);
        check.setFirmwareServer(server.baseUrl());

        check.checkForUpdate(&fixture.device, "Vantri V3", 1);

        QTRY_VERIFY(check.firmwareUpdated());
        QCOMPARE(check.deviceVersion(), QString("0.34"));
        QCOMPARE(server.requestCount(), 1); // wired: no receiver file
        const LocalHttpServer::Request request = server.lastRequest();
        QCOMPARE(request.path, QString("/Vantri V3 Pro/version.json"));
        QVERIFY(QRegularExpression("^[0-9]{14}$").match(request.query.queryItemValue("key")).hasMatch());
        QVERIFY(!check.dongleUpdated());
    }

    void deviceEntries_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("hasScreen");
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<bool>("updated");

        QTest::newRow("newer") << "V0.34" << false << QByteArray(R"([{"FirmwareVersion": "V0.40", "IsPush": "1"}])")
                               << true;
        QTest::newRow("served V compares like the device's")
            << "V0.9" << false << QByteArray(R"([{"FirmwareVersion": "V1.0"}])") << true;
        QTest::newRow("same") << "V0.40" << false << QByteArray(R"([{"FirmwareVersion": "0.40"}])") << false;
        QTest::newRow("transparent newer")
            << "V0.40" << false << QByteArray(R"([{"FirmwareVersion": "0.40", "TransparentVersion": "0.2"}])") << true;
        QTest::newRow("newer, then not newer")
            << "V0.34" << false << QByteArray(R"([{"FirmwareVersion": "0.40"}, {"FirmwareVersion": "0.30"}])") << false;
        QTest::newRow("not newer, then newer")
            << "V0.34" << false << QByteArray(R"([{"FirmwareVersion": "0.30"}, {"FirmwareVersion": "0.40"}])") << true;
        QTest::newRow("entry without versions skipped")
            << "V0.34" << false << QByteArray(R"([{"FirmwareVersion": "0.40"}, {"Note": "x"}])") << true;
        QTest::newRow("not pushed") << "V0.34" << false << QByteArray(R"([{"FirmwareVersion": "0.40", "IsPush": "0"}])")
                                    << false;
        QTest::newRow("pushed as a number")
            << "V0.34" << false << QByteArray(R"([{"FirmwareVersion": "0.40", "IsPush": 1}])") << false;
        QTest::newRow("not pushed stops the entries")
            << "V0.34" << false
            << QByteArray(R"([{"FirmwareVersion": "0.30", "IsPush": "0"}, {"FirmwareVersion": "0.40"}])") << false;
        QTest::newRow("program as new as SoftVersion")
            << "V0.34" << false << QByteArray(R"([{"FirmwareVersion": "0.40", "SoftVersion": "1.1.0"}])") << false;
        QTest::newRow("program newer than SoftVersion")
            << "V0.34" << false << QByteArray(R"([{"FirmwareVersion": "0.40", "SoftVersion": "1.0.9"}])") << true;
        QTest::newRow("device without a version")
            << "V0.0.0" << false << QByteArray(R"([{"FirmwareVersion": "0.40"}])") << false;
        QTest::newRow("screen newer, no screen")
            << "V0.40" << false << QByteArray(R"([{"FirmwareVersion": "0.40", "ScreenVersion": "2.0"}])") << false;
        QTest::newRow("screen newer, with a screen")
            << "V0.40" << true << QByteArray(R"([{"FirmwareVersion": "0.40", "ScreenVersion": "2.0"}])") << true;
        QTest::newRow("not a list") << "V0.34" << false << QByteArray(R"({"FirmwareVersion": "0.40"})") << false;
    }

    void deviceEntries()
    {
        QFETCH(QString, version);
        QFETCH(bool, hasScreen);
        QFETCH(QByteArray, entries);
        QFETCH(bool, updated);
        // Wireless, so that the receiver's request marks the end of the judgement.
        Checked fixture(server, "Astrel A1", {{"ConnectType", "wireless"}, {"WirelessChipType", 0}});
        const QByteArray file =
            entries.startsWith('[') ? versionFile(entriesOf(entries)) : "{\"Device\": " + entries + "}";
        serve("Astrel A1", file);
        serve("Dongle_Realtek_mouse", versionFile({}));

        fixture.start();
        fixture.check.onGetFwVersion({{"CurFWVersion", version},
                                      {"CurTransparentVersion", "V0.1"},
                                      {"CurDongleVersion", "V1.0"},
                                      {"curScreenVersion", "V1.0"},
                                      {"isHaveScreen", hasScreen}});

        QVERIFY(server.waitForRequests(2));
        QCOMPARE(fixture.check.firmwareUpdated(), updated);
    }

    void brokenOrMissingFileOffersNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("missing") << QByteArray() << 404;
        QTest::newRow("not JSON") << QByteArray("{\"Device\": [") << 200;
    }

    void brokenOrMissingFileOffersNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        Checked fixture(server, "Astrel A2", {{"ConnectType", "wireless"}, {"WirelessChipType", 0}});
        server.on("/Astrel A2/version.json", Response::json(status, body));
        serve("Dongle_Realtek_mouse", versionFile({QJsonObject {{"FirmwareVersion", "9.0"}}}));

        fixture.start();
        fixture.check.onGetFwVersion({{"CurFWVersion", "V0.1"}, {"CurDongleVersion", "V0.1"}});

        // The receiver's file follows all the same, and still counts.
        QTRY_VERIFY(fixture.check.dongleUpdated());
        QCOMPARE(server.requestCount("/Dongle_Realtek_mouse/version.json"), 1);
        QVERIFY(!fixture.check.firmwareUpdated());
    }

    // A station's own firmware is shown as the receiver's.
    void stationFirmwareSetsDongleFlag()
    {
        Checked fixture(server, "Caldo Hub H1", {{"ConnectType", "wired"}});
        serve("Caldo Hub H1", versionFile({QJsonObject {{"FirmwareVersion", "2.0"}}}));

        fixture.start(5);
        fixture.check.onGetFwVersion({{"CurFWVersion", "V1.0"}});

        QTRY_VERIFY(fixture.check.dongleUpdated());
        QVERIFY(!fixture.check.firmwareUpdated());
    }

    void receiverFileFollowsForWirelessOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QString>("receiverFile");

        QTest::newRow("nRF52 game mouse") << ModelData::nordic52GameModels().value(0) << "wireless"
                                          << "/Dongle_Nordic52_Game/version.json";
        QTest::newRow("nRF52 mouse") << "Rivel R1"
                                     << "wireless"
                                     << "/Dongle_Nordic52/version.json";
        QTest::newRow("wired") << "Rivel R1"
                               << "wired" << QString();
    }

    void receiverFileFollowsForWirelessOnly()
    {
        QFETCH(QString, name);
        QFETCH(QString, connectType);
        QFETCH(QString, receiverFile);
        Checked fixture(server, name, {{"ConnectType", connectType}, {"WirelessChipType", 9}});
        serve(name, versionFile({QJsonObject {{"FirmwareVersion", "0.10"}}}));
        server.on("/Dongle_Nordic52_Game/version.json",
                  Response::json(200, versionFile({QJsonObject {{"FirmwareVersion", "V1.5"}}})));
        server.on("/Dongle_Nordic52/version.json",
                  Response::json(200, versionFile({QJsonObject {{"FirmwareVersion", "V1.5"}}})));

        fixture.start();
        fixture.check.onGetFwVersion({{"CurFWVersion", "V0.20"}, {"CurDongleVersion", "V1.2"}});

        if (receiverFile.isEmpty()) {
            // The device's file is judged as it arrives.
            QTRY_VERIFY(QFile::exists(localVersionFile()));
            QCoreApplication::processEvents();
            QCOMPARE(server.requestCount(), 1);
            QVERIFY(!fixture.check.dongleUpdated());
            return;
        }
        QTRY_VERIFY(fixture.check.dongleUpdated());
        const QList<LocalHttpServer::Request> requests = server.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).path, "/" + name + "/version.json");
        QCOMPARE(requests.at(1).path, receiverFile);
        QVERIFY(!fixture.check.firmwareUpdated());
    }

    void receiverFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QVariantMap>("info");
        QTest::addColumn<QVariantMap>("versions");
        QTest::addColumn<QString>("folder");

        const auto chip = [](int wirelessChip) { return QVariantMap {{"WirelessChipType", wirelessChip}}; };
        const auto chipId = [](const QString& id) { return QVariantMap {{"curDongleChipID", id}}; };
        QTest::newRow("chip 0 mouse") << "Astrel A1" << 1 << chip(0) << QVariantMap() << "Dongle_Realtek_mouse";
        QTest::newRow("chip 0 keyboard") << "Korrin K87" << 0 << chip(0) << QVariantMap() << "Dongle_Realtek";
        QTest::newRow("chip 0 headset: none") << "Astrel A1" << 3 << chip(0) << QVariantMap() << "";
        QTest::newRow("chip 2 keyboard") << "K680diy 61" << 0 << chip(2) << QVariantMap() << "Dongle_Telink";
        QTest::newRow("chip 2 mouse: none") << "K680diy 61" << 1 << chip(2) << QVariantMap() << "";
        QTest::newRow("legacy Telink") << ModelData::legacyTelinkModel() << 0 << chip(2)
                                       << QVariantMap {{"CurFWVersion", "V0.0.4"}}
                                       << ModelData::legacyTelinkReceiverFolder();
        QTest::newRow("chip 3, id 0") << "Vantri V2" << 1 << chip(3) << chipId("0") << "Dongle_NordicH20";
        QTest::newRow("chip 3, id 120") << "Vantri V2" << 1 << chip(3) << chipId("120") << "Dongle_NordicH20";
        QTest::newRow("chip 3, id 20") << "Vantri V2" << 1 << chip(3) << chipId("20") << "Dongle_NordicLM20";
        QTest::newRow("chip 3, id 15") << "Vantri V2" << 1 << chip(3) << chipId("15") << "Dongle_NordicL15";
        QTest::newRow("chip 3, id not digits") << "Vantri V2" << 1 << chip(3) << chipId("1/../x") << "Dongle_NordicH20";
        QTest::newRow("chip 3, no id") << "Vantri V2" << 1 << chip(3) << chipId("") << "Dongle_NordicH20";
        QTest::newRow("chip 4") << "Nimbra NL1" << 1 << chip(4) << QVariantMap() << "Dongle_NearLink";
        QTest::newRow("chip 7") << "Pellix P1" << 1 << chip(7) << QVariantMap() << "Dongle_Telink82";
        QTest::newRow("chip 7 AI") << "Pellix AI1" << 1 << chip(7) << QVariantMap() << "Dongle_Telink_MSAI";
        QTest::newRow("chip 10") << "Nimbra NL2" << 1 << chip(10) << QVariantMap() << "Dongle_NearLink21E";
        QTest::newRow("chip 11") << "Oskel X1" << 1 << chip(11) << chipId("0") << "Dongle_NordicL5";
        QTest::newRow("chip 11 own series") << ModelData::ownReceiverSeries() + " Pro" << 1 << chip(11) << chipId("0")
                                            << ModelData::ownReceiverFolder();
        QTest::newRow("chip 12 headset") << "HS61" << 3 << chip(12) << QVariantMap() << "Dongle_Bolutek";
        QTest::newRow("chip 17") << "Sylvo S1" << 1 << chip(17) << chipId("0") << "Dongle_NordicLM20";
        QTest::newRow("chip 17 test model")
            << ModelData::ownReceiverTestModel() << 1 << chip(17) << chipId("54") << ModelData::ownReceiverFolder();
        QTest::newRow("other chip") << "Pellix T1" << 1 << chip(13) << QVariantMap() << "";
        QTest::newRow("behind a screen station")
            << "Ludex N1" << 1
            << QVariantMap {{"WirelessChipType", 11}, {"OldDeviceType", 5}, {"OldName", "Ludex Station S2"}}
            << chipId("0") << "Ludex Station S2";
    }

    void receiverFolder()
    {
        QFETCH(QString, name);
        QFETCH(int, deviceType);
        QFETCH(QVariantMap, info);
        QFETCH(QVariantMap, versions);
        QFETCH(QString, folder);
        info.insert("ConnectType", "wireless");
        Checked fixture(server, name, info);

        fixture.start(deviceType);
        fixture.check.onGetFwVersion(versions);

        QCOMPARE(fixture.check.receiverFolder(), folder);
    }

    // A chip the server has no receiver line for gets no receiver file, not
    // the folder of the device checked before.
    void noReceiverLineFetchesNoReceiverFile()
    {
        Checked fixture(server, "Pellix T1", {{"ConnectType", "wireless"}, {"WirelessChipType", 7}});
        fixture.start();
        QCOMPARE(fixture.check.receiverFolder(), QString("Dongle_Telink82"));
        fixture.device.setInfo({{"WirelessChipType", 13}});
        serve("Pellix T1", versionFile({}));

        fixture.start();
        fixture.check.onGetFwVersion({{"CurFWVersion", "V0.20"}, {"CurDongleVersion", "V1.2"}});

        QTRY_VERIFY(QFile::exists(localVersionFile()));
        QCoreApplication::processEvents();
        QCOMPARE(server.requestCount(), 1);
    }

    // A station's name comes from the device and ends up in the address.
    void stationNameStaysOneSegment_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("receiverFile");
        QTest::newRow("reserved characters") << "Dock ?x=1#y%"
                                             << "/Dock ?x=1#y%/version.json";
        QTest::newRow("path") << "../Dongle_Nordic52" << QString();
        QTest::newRow("empty") << "" << QString();
    }

    void stationNameStaysOneSegment()
    {
        QFETCH(QString, station);
        QFETCH(QString, receiverFile);
        Checked fixture(server, "Ludex N2", {{"ConnectType", "wired"}, {"OldDeviceType", 6}, {"OldName", station}});
        serve("Ludex N2", versionFile({}));
        server.on("/Dock ?x=1#y%/version.json", Response::json(200, versionFile({})));
        LogCapture log(LogCapture::Quiet);

        fixture.start();
        fixture.check.onGetFwVersion({{"CurFWVersion", "V0.50"}, {"CurDongleVersion", "V1.0"}});

        if (receiverFile.isEmpty()) {
            QTRY_VERIFY(QFile::exists(localVersionFile()));
            QCoreApplication::processEvents();
            QCOMPARE(server.requestCount(), 1);
            return;
        }
        QVERIFY(server.waitForRequests(2));
        QCOMPARE(server.lastRequest().path, receiverFile);
    }

    void selectingAnotherDeviceDropsTheLoadingFile()
    {
        Checked first(server, "Astrel A3", {{"ConnectType", "wired"}});
        Checked second(server, "Astrel A5", {{"ConnectType", "wired"}});
        serve("Astrel A3", versionFile({QJsonObject {{"FirmwareVersion", "9.0"}}}), 150);
        QFile::remove(localVersionFile());

        first.start();
        first.check.onGetFwVersion({{"CurFWVersion", "V0.34"}});
        QVERIFY(server.waitForRequests(1));
        first.check.checkForUpdate(&second.device, "Astrel A5", 1);

        // The first file arrives, and is not judged.
        QTRY_VERIFY(QFile::exists(localVersionFile()));
        QCoreApplication::processEvents();
        QVERIFY(!first.check.firmwareUpdated());
        QCOMPARE(first.check.deviceName(), QString("Astrel A5"));
    }

    void settingsOnlyStationIsNotChecked()
    {
        const QString station = ModelData::settingsOnlyStations().value(0);
        Checked fixture(server, station, {{"ConnectType", "wired"}});
        QSignalSpy asked(&fixture.check, &FirmwareVersionCheck::emitGetFwVersion);
        fixture.start(4);
        QCOMPARE(asked.count(), 0);
    }

    // The wait before the engine is asked, at its real length, on a timer;
    // a check abandoned during it asks nothing.
    void engineIsAskedAfterItSettled()
    {
        FirmwareVersionCheck::Timing saved = FirmwareVersionCheck::Timing::current();
        FirmwareVersionCheck::Timing::setForTest(FirmwareVersionCheck::Timing());
        Checked fixture(server, "Astrel A1", {{"ConnectType", "wired"}});
        QSignalSpy asked(&fixture.check, &FirmwareVersionCheck::emitGetFwVersion);
        QElapsedTimer clock;
        clock.start();
        fixture.start();
        QCOMPARE(asked.count(), 0);
        QTRY_COMPARE(asked.count(), 1);
        QVERIFY(clock.elapsed() >= FirmwareVersionCheck::Timing::DefaultEngineSettleMs);

        fixture.start();
        fixture.check.abandonCheck();
        QTest::qWait(FirmwareVersionCheck::Timing::DefaultEngineSettleMs + 100);
        FirmwareVersionCheck::Timing::setForTest(saved);
        QCOMPARE(asked.count(), 1);
    }

    void forcedUpgrade_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("chipType");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("forced");

        QTest::newRow("V0.34") << 1 << 3 << "V0.34" << true;
        QTest::newRow("0.4") << 1 << 3 << "0.4" << true;
        QTest::newRow("0.35") << 1 << 3 << "0.35" << false;
        QTest::newRow("V1.0") << 1 << 3 << "V1.0" << false;
        QTest::newRow("keyboard") << 0 << 3 << "V0.34" << false;
        QTest::newRow("chip 6") << 1 << 6 << "V0.34" << false;
        QTest::newRow("chip 11") << 1 << 11 << "V0.34" << false;
    }

    void forcedUpgrade()
    {
        QFETCH(int, deviceType);
        QFETCH(int, chipType);
        QFETCH(QString, version);
        QFETCH(bool, forced);
        Checked fixture(server, "Vantri V2", {{"ConnectType", "wired"}, {"ChipType", chipType}});
        fixture.start(deviceType);
        fixture.check.onGetFwVersion({{"CurFWVersion", version}});

        fixture.check.requiresForcedUpgrade();

        QCOMPARE(fixture.check.isForceUpgrade(), forced);
    }

    void forcedUpgradeKeepsFlagWithoutVersion()
    {
        Checked fixture(server, "Vantri V2", {{"ConnectType", "wired"}});
        fixture.start();
        fixture.check.setIsForceUpgrade(true);
        fixture.check.requiresForcedUpgrade();
        QVERIFY(fixture.check.isForceUpgrade());
    }

    void internetBarWiredMouseIsReadDirectly()
    {
        Checked fixture(server, "Ludex G1", {{"ConnectType", "wired"}, {"DeviceType", 1}, {"ChipType", 9}});
        fixture.device.setAnswer("getFWVersion",
                                 FakeDevice::success({{"Version", "V0.34"}, {"VersionSec", "V0.1"}, {"ChipID", "7"}}));
        fixture.check.setProductSeries("Cybercafe");
        QSignalSpy asked(&fixture.check, &FirmwareVersionCheck::emitGetFwVersion);
        serve("Ludex G1", versionFile({}));

        fixture.start();

        QTRY_VERIFY(fixture.check.isDeviceResponsive());
        QCOMPARE(asked.count(), 0);
        QVERIFY(fixture.check.isForceUpgrade());
        const QVariantMap expected {{"CurFWVersion", "V0.34"}, {"CurTransparentVersion", "V0.1"}, {"CurChipID", "7"}};
        QCOMPARE(fixture.check.storedVersionMap(), expected);
        QVERIFY(server.waitForRequests(1));
        QCOMPARE(server.lastRequest().path, QString("/Ludex G1/version.json"));
    }

    void internetBarReadsThatFailOrStayAsynchronous_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QVariantMap>("dongle");
        QTest::addColumn<int>("engineAsked");

        const QVariantMap dongleOk = FakeDevice::success({{"Version", "V1.0"}});
        QTest::newRow("asynchronous model") << ModelData::asyncReadFragment() + "1"
                                            << "wired" << dongleOk << 1;
        QTest::newRow("wireless") << "Ludex G1"
                                  << "wireless" << dongleOk << 1;
        QTest::newRow("device silent") << "Ludex G1"
                                       << "wired" << dongleOk << 0;
    }

    void internetBarReadsThatFailOrStayAsynchronous()
    {
        QFETCH(QString, name);
        QFETCH(QString, connectType);
        QFETCH(QVariantMap, dongle);
        QFETCH(int, engineAsked);
        Checked fixture(server, name, {{"ConnectType", connectType}, {"DeviceType", 1}});
        fixture.device.setAnswer("getFWVersion", FakeDevice::failed());
        fixture.device.setAnswer("getDgFWVersion", dongle);
        fixture.check.setProductSeries("Cybercafe");
        QSignalSpy asked(&fixture.check, &FirmwareVersionCheck::emitGetFwVersion);

        fixture.start();

        QTRY_COMPARE(fixture.device.callCount("getFWVersion"), 1 - engineAsked);
        QCOMPARE(asked.count(), engineAsked);
        QTest::qWait(20);
        QVERIFY(!fixture.check.isDeviceResponsive());
    }

    void retry_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QVariantMap>("device");
        QTest::addColumn<QVariantMap>("dongle");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("forced");

        const QVariantMap old = FakeDevice::success({{"Version", "V0.34"}});
        const QVariantMap current = FakeDevice::success({{"Version", "V0.50"}});
        const QVariantMap dongle = FakeDevice::success({{"Version", "V1.0"}, {"ChipID", "15"}});
        QTest::newRow("device silent") << "wired" << FakeDevice::failed() << dongle << false << false;
        QTest::newRow("receiver silent") << "wireless" << current << FakeDevice::failed() << false << false;
        QTest::newRow("answers, current") << "wireless" << current << dongle << true << false;
        QTest::newRow("answers, must upgrade") << "wireless" << old << dongle << true << true;
    }

    void retry()
    {
        QFETCH(QString, connectType);
        QFETCH(QVariantMap, device);
        QFETCH(QVariantMap, dongle);
        QFETCH(bool, answered);
        QFETCH(bool, forced);
        Checked fixture(server, "Vantri V2", {{"ConnectType", connectType}, {"WirelessChipType", 3}});
        fixture.device.setAnswer("getFWVersion", device);
        fixture.device.setAnswer("getDgFWVersion", dongle);
        fixture.start();
        QSignalSpy failures(&fixture.check, &FirmwareVersionCheck::communicationFailure);
        QSignalSpy retried(&fixture.check, &FirmwareVersionCheck::deviceVersionRetried);
        QSignalSpy handOver(&fixture.check, &FirmwareVersionCheck::forcedUpgradeVersions);

        // The read is asked for; the answer comes later, and a second retry
        // meanwhile reads nothing more.
        QVERIFY(!fixture.check.retryGetDeviceVersion());
        QVERIFY(!fixture.check.retryGetDeviceVersion());
        QTRY_COMPARE(failures.count() + retried.count(), 1);
        QTest::qWait(20);
        QCOMPARE(fixture.device.callCount("getFWVersion"), 1);

        QCOMPARE(failures.count(), answered ? 0 : 1);
        QCOMPARE(retried.count(), answered ? 1 : 0);
        QCOMPARE(fixture.check.isDeviceResponsive(), answered);
        QCOMPARE(fixture.check.isForceUpgrade(), forced);
        QCOMPARE(handOver.count(), forced ? 1 : 0);
        if (answered)
            QCOMPARE(fixture.check.receiverFolder(), QString("Dongle_NordicL15"));
        if (forced)
            QCOMPARE(handOver.at(0).at(0).toMap().value("CurFWVersion").toString(), QString("V0.34"));
        QCOMPARE(server.requestCount(), 0);

        // Once it answered, a retry reads nothing.
        fixture.device.clearCalls();
        QCOMPARE(fixture.check.retryGetDeviceVersion(), answered);
        QTRY_COMPARE(fixture.device.callCount("getFWVersion"), answered ? 0 : 1);
    }

    // A check begun anew while a retried read was under way does not take
    // its answer.
    void retryOfAnAbandonedCheckIsNotTaken()
    {
        Checked fixture(server, "Vantri V2", {{"ConnectType", "wired"}});
        fixture.device.setAnswer("getFWVersion", FakeDevice::success({{"Version", "V0.34"}}));
        fixture.start();
        QSignalSpy retried(&fixture.check, &FirmwareVersionCheck::deviceVersionRetried);
        QVERIFY(!fixture.check.retryGetDeviceVersion());
        fixture.check.abandonCheck();
        QTRY_COMPARE(fixture.device.callCount("getFWVersion"), 1);
        QTest::qWait(50);
        QCOMPARE(retried.count(), 0);
        QVERIFY(!fixture.check.isDeviceResponsive());
        QVERIFY(!fixture.check.isForceUpgrade());
    }

    void retryWithoutDevice()
    {
        FirmwareVersionCheck check(nullptr);
        QSignalSpy failures(&check, &FirmwareVersionCheck::communicationFailure);
        LogCapture log(LogCapture::Quiet);
        QVERIFY(!check.retryGetDeviceVersion());
        QCOMPARE(failures.count(), 1);
        QVERIFY(log.texts(QtCriticalMsg).contains("retry error device empty"));
    }

    void resetForgetsVersions()
    {
        Checked fixture(server, "Vantri V2", {{"ConnectType", "wired"}});
        fixture.device.setAnswer("getFWVersion", FakeDevice::success({{"Version", "V0.34"}}));
        fixture.start();
        fixture.check.retryGetDeviceVersion();
        QTRY_VERIFY(fixture.check.isForceUpgrade());

        fixture.check.resetDeviceFWVersion();

        QVERIFY(!fixture.check.isForceUpgrade());
        QVERIFY(!fixture.check.isDeviceResponsive());
        QVERIFY(fixture.check.deviceVersion().isEmpty());
        fixture.check.requiresForcedUpgrade();
        QVERIFY(!fixture.check.isForceUpgrade());
    }

    // An old file that cannot be removed is never taken for a fresh one.
    void oldFileThatStaysFetchesNothing()
    {
        QFile::remove(localVersionFile());
        QVERIFY(QDir().mkpath(localVersionFile() + "/blocker"));
        Checked fixture(server, "Astrel A1", {{"ConnectType", "wired"}});
        LogCapture log(LogCapture::Quiet);

        fixture.start();
        fixture.check.onGetFwVersion({{"CurFWVersion", "V0.34"}});

        QVERIFY(log.texts(QtCriticalMsg).contains("Failed to remove" + localVersionFile()));
        QVERIFY(QDir(localVersionFile()).removeRecursively());

        // The next check fetches; the server sees its request alone.
        serve("Astrel A1", versionFile({}));
        fixture.check.onGetFwVersion({{"CurFWVersion", "V0.34"}});
        QTRY_VERIFY(QFile::exists(localVersionFile()));
        QCOMPARE(server.requestCount(), 1);
    }
};

TAVIX_TEST_MAIN(TestFirmwareVersionCheck)
#include "tst_firmwareversioncheck.moc"
