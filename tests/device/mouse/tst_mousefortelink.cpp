#include "TestMain.h"

#include "Bytes.h"
#include "LogCapture.h"
#include "PluggedTelinkMouse.h"
#include "ProbeChipMouse.h"
#include "SignalLog.h"
#include "StatusSignals.h"

namespace {

using namespace TelinkModels;

QVariantMap levels(const QVariantList& xs, int current, int size)
{
    return {{"DPIListX", xs}, {"DPIListY", xs}, {"CurDpiGear", current}, {"Size", size}};
}

QVariantMap dataOf(const QVariantMap& result)
{
    return result.value("DataMap").toMap();
}

} // namespace

// The Telink mice (and the NearLink BS21E and AI mice on the same memory):
// address table, versions, fixed answers, report rate, DPI levels and the
// BS21E mouse's status reports, on a simulated Telink mouse.
class TestMouseForTelink : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PluggedTelinkMouse> m_mouse;

    void plug(const QString& model, const QString& connectType = QStringLiteral("wired"))
    {
        m_mouse = std::make_unique<PluggedTelinkMouse>(model, connectType);
        QVERIFY(m_mouse->device);
        QVERIFY(openAndWait(*m_mouse->device, m_mouse->sim.path()));
    }
    BaseDevice& device() { return *m_mouse->device; }
    SimTelinkMouse& sim() { return m_mouse->sim; }
    SimFirmware& firmware() { return m_mouse->sim.firmware; }
    QStringList memoryRequests() { return firmware().memoryRequests(); }

private slots:
    void cleanup() { m_mouse.reset(); }

    // The family's table over the mouse base's; each link has its DPI block.
    void addressTable()
    {
        const ProbeTelinkMouse wired(Telink, "wired");
        QCOMPARE(wired.mouseAddresses().keys[0], 0x600u);
        QCOMPARE(wired.mouseAddresses().keys[10], 0x628u);
        QCOMPARE(wired.mouseAddresses().returnRate, 0x630u);
        QCOMPARE(wired.mouseAddresses().dpiList, 0x638u);
        QCOMPARE(wired.mouseAddresses().dpiLevel, 0x648u);
        QCOMPARE(wired.mouseAddresses().macroData, 0x1000u);
        const ProbeTelinkAiMouse ble(TelinkAi, "ble");
        QCOMPARE(ble.mouseAddresses().dpiList, 0x64Cu);
        QCOMPARE(ble.mouseAddresses().dpiLevel, 0x65Cu);
        const ProbeNearLink21EMouse nearLink(NearLink21E, "wireless");
        QCOMPARE(nearLink.mouseAddresses().keys[11], 0x62Cu);
        QCOMPARE(nearLink.mouseAddresses().dpiList, 0x638u);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");

        const QByteArray bytes = QByteArray::fromHex("05000102");
        QTest::newRow("Telink mouse") << Telink << false << 1 << bytes << "获版本信息成功！"
                                      << "V2.1.0.5";
        QTest::newRow("Telink receiver") << Telink << true << 1 << QByteArray::fromHex("ff000102")
                                         << "获取dongle版本信息成功！"
                                         << "V2.1.0.255";
        QTest::newRow("AI receiver") << TelinkAi << true << 1 << bytes << "获取dongle版本信息成功！"
                                     << "V2.1.0.5";
        QTest::newRow("BS21E mouse") << NearLink21E << false << 1 << bytes << "获版本信息成功！"
                                     << "V2.1.0.5";
        QTest::newRow("BS21E receiver") << NearLink21E << true << 1 << bytes << "获取dongle版本信息成功！"
                                        << "V5.0.1.2";
        QTest::newRow("mouse times out") << Telink << false << 2 << bytes << "获版本信息超时！" << QString();
        QTest::newRow("receiver times out")
            << NearLink21E << true << 2 << bytes << "获取dongle版本信息超时！" << QString();
        QTest::newRow("mouse error") << TelinkAi << false << 3 << bytes << "获版本信息失败！" << QString();
    }
    void versions()
    {
        QFETCH(QString, model);
        QFETCH(bool, receiver);
        QFETCH(int, status);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, text);
        plug(model);
        if (receiver)
            sim().setReceiverVersion(bytes);
        else
            sim().setVersion(bytes);
        if (status != SimFirmware::StatusOk)
            firmware().failNext(quint8(status));

        const QVariantMap answer = receiver ? device().getDgFWVersion() : device().getFWVersion();
        QCOMPARE(answer.value("code").toString(), QString(text.isEmpty() ? "0" : "1"));
        QCOMPARE(answer.value("msg").toString(), message);
        QCOMPARE(dataOf(answer), (text.isEmpty() ? QVariantMap() : QVariantMap {{"Version", text}}));
    }

    // The one configuration, the sleep time, the parameter list and the
    // capability maps are answered without asking the mouse.
    void fixedAnswers()
    {
        plug(Telink);
        LogCapture log(LogCapture::Quiet);
        QCOMPARE(device().getConfigName(3), QString("Factory Config"));
        QCOMPARE(dataOf(device().getCurConfig()), (QVariantMap {{"ConfigID", 0}}));
        QCOMPARE(device().getConfigInfo().value("DataList").toList(),
                 (QVariantList {QVariantMap {{"ID", 0}, {"Name", "Factory Config"}}}));
        QVERIFY(!device().setCurConfig(1));
        QVERIFY(!device().setConfigName(0, "Mine"));
        QVERIFY(!device().addConfigInfo({{"Name", "Mine"}}));
        QVERIFY(!device().deleteConfigInfo(1));
        QVERIFY(!device().setSleepTime(5));
        QVERIFY(log.texts(QtDebugMsg).contains("setSleepTime function is not supported!"));
        QCOMPARE(dataOf(device().getSleepTime()), (QVariantMap {{"SleepTime", 0}}));
        QCOMPARE(dataOf(device().getParameterListInfo()).value("SleepTime"), QVariant(10));

        const QVariantMap offered = dataOf(device().getSupportParameterInfo());
        QCOMPARE(offered.size(), 23);
        QCOMPARE(offered.value("supKey"), QVariant(true));
        QCOMPARE(offered.value("supReturnRate"), QVariant(true));
        QCOMPARE(offered.value("supMacro"), QVariant(false));
        QCOMPARE(offered.value("supSleepTime"), QVariant(false));
        QCOMPARE(dataOf(device().getBleDPISupportInfo()), dataOf(device().getDPISupportInfo()));
        QCOMPARE(dataOf(device().getDPISupportInfo()).value("MaxValue"), QVariant(4000));
        QCOMPARE(firmware().received().size(), 0);
    }

    // Past the eleven key records (twelve on the BS21E mouse) lie the rate
    // word and the DPI block: no key writes there.
    void keyRecordRange_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("keyId");
        QTest::newRow("Telink, KeyID 11") << Telink << 11;
        QTest::newRow("Telink, KeyID 12, the rate word") << Telink << 12;
        QTest::newRow("BS21E, KeyID 12") << NearLink21E << 12;
        QTest::newRow("AI, KeyID -1") << TelinkAi << -1;
    }
    void keyRecordRange()
    {
        QFETCH(QString, model);
        QFETCH(int, keyId);
        plug(model);
        LogCapture log(LogCapture::Quiet);
        QVERIFY(!device().setKey({{"KeyID", keyId}, {"KeyType", 0}, {"KeyInfo", QVariantMap()}}));
        QCOMPARE(firmware().received().size(), 0);
    }

    void nearLinkCapabilities()
    {
        std::unique_ptr<BaseDevice> nearLink(DeviceFactory::getDevice(NearLink21E, "wired"));
        const QVariantMap offered = dataOf(nearLink->getSupportParameterInfo());
        QCOMPARE(offered.size(), 25);
        QCOMPARE(offered.value("supMacro"), QVariant(true));
        QCOMPARE(offered.value("reportList"), QVariant(QVariantList {"125", "250", "500", "1000", "2000"}));
        QCOMPARE(offered.value("silentHeightList").toList().size(), 11);
        QCOMPARE(offered.value("silentHeightList").toList().first(), QVariant(0.7));
        QCOMPARE(dataOf(nearLink->getDPISupportInfo()).value("MaxValue"), QVariant(12000));
        QCOMPARE(dataOf(nearLink->getBleDPISupportInfo()).value("MaxGear"), QVariant(5));

        std::unique_ptr<BaseDevice> ai(DeviceFactory::getDevice(TelinkAi, "wired"));
        QCOMPARE(dataOf(ai->getSupportParameterInfo()).value("supMacro"), QVariant(false));
    }

    // One rate for both links; only a rate the mouse took is cached and
    // announced.
    void returnRate()
    {
        plug(Telink, "wireless");
        firmware().writeMemory(SimTelinkMouse::ReturnRate, QByteArray::fromHex("0808aa55"));
        SignalLog log;
        log.watch(&device(), &BaseDevice::emitReturnRateChange, "rate");
        LogCapture quiet(LogCapture::Quiet);

        firmware().refuseWrites();
        QVERIFY(!device().setReturnRate(1, 4));
        QVERIFY(device().setReturnRate(1, 4));
        QCOMPARE(memoryRequests().mid(2), (QStringList {"read 8 at 0x630", "write 4 at 0x630: 84 84 aa 55"}));
        QTRY_COMPARE(log.count("rate"), 1);
        QCOMPARE(log.entries().first().arguments.at(0),
                 QVariant(QVariantMap {{"DeviceName", Telink}, {"ReturnRate", 2000}}));

        QVERIFY(device().setReturnRate(0, 4));
        QVERIFY(!device().setReturnRate(0, 7));
        QVERIFY(!device().setReturnRate(0, -1));
        QCOMPARE(memoryRequests().size(), 4);

        // A code the table lacks is no rate.
        firmware().writeMemory(SimTelinkMouse::ReturnRate, QByteArray::fromHex("0302"));
        QCOMPARE(dataOf(device().getReturnRate()),
                 (QVariantMap {{"WiredReturnRate", -1}, {"WirelessReturnRate", 2}, {"ReturnRate", -1}}));
        QCOMPARE(memoryRequests().last(), QString("read 8 at 0x630"));
        QCOMPARE(log.count("rate"), 1);
    }

    // Four levels: the current-level read keeps the three bytes after the
    // level, and the block goes out as each chip and link moves it.
    void dpiListWrite_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QStringList>("requests");

        const QString levels = "08 00 10 00 20 00 40 00 ";
        QTest::newRow("Telink, wired") << Telink << "wired"
                                       << QStringList {"read 8 at 0x648",
                                                       "write 20 at 0x638: " + levels
                                                           + "00 00 00 00 00 00 03 00 01 aa bb cc"};
        QTest::newRow("Telink, ble") << Telink << "ble"
                                     << QStringList {"read 8 at 0x65c", "write 12 at 0x64c: " + levels + "00 00 00 00",
                                                     "write 8 at 0x658: 00 00 03 00 01 aa bb cc"};
        QTest::newRow("AI, wireless") << TelinkAi << "wireless"
                                      << QStringList {"read 8 at 0x648", "write 12 at 0x638: " + levels + "00 00 00 00",
                                                      "write 8 at 0x644: 00 00 03 00 01 aa bb cc"};
        QTest::newRow("BS21E, wired") << NearLink21E << "wired"
                                      << QStringList {"read 8 at 0x648",
                                                      "write 16 at 0x638: " + levels + "f0 00 f0 00 f0 00 03 00"};
        QTest::newRow("BS21E, ble") << NearLink21E << "ble"
                                    << QStringList {"read 8 at 0x65c", "write 12 at 0x64c: " + levels + "00 00 00 00",
                                                    "write 8 at 0x658: 00 00 03 00 01 aa bb cc"};
    }
    void dpiListWrite()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(QStringList, requests);
        plug(model, connectType);
        const quint32 block = connectType == "ble" ? SimTelinkMouse::BleDpiBlock : SimTelinkMouse::DpiBlock;
        firmware().writeMemory(block + SimTelinkMouse::LevelByte + 1, QByteArray::fromHex("aabbcc"));
        QVERIFY(device().setDPIListInfo(levels({400, 800, 1600, 3200}, 2, 4)));
        QCOMPARE(memoryRequests(), requests);
    }

    // Levels the block cannot hold or the link does not offer are refused
    // before anything is sent.
    void dpiListRefused_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QVariantMap>("map");
        const QVariantList three {400, 800, 1600};
        QTest::newRow("no levels") << Telink << "wired" << levels(three, 1, 0);
        QTest::newRow("eight values") << Telink << "wired"
                                      << levels({400, 800, 1600, 2000, 2400, 3200, 3600, 4000}, 1, 7);
        QTest::newRow("past the Telink range") << Telink << "wired" << levels({400, 4050}, 1, 2);
        QTest::newRow("below the range") << TelinkAi << "wired" << levels({30, 800}, 1, 2);
        QTest::newRow("past the BS21E range on ble") << NearLink21E << "ble" << levels({400, 3600}, 1, 2);
        QTest::newRow("six levels on BS21E ble")
            << NearLink21E << "ble" << levels({400, 800, 1200, 1600, 2400, 3200}, 1, 6);
        QTest::newRow("current level past the count") << NearLink21E << "wired" << levels(three, 4, 3);
    }
    void dpiListRefused()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(QVariantMap, map);
        plug(model, connectType);
        LogCapture log(LogCapture::Quiet);
        QVERIFY(!device().setDPIListInfo(map));
        QCOMPARE(firmware().received().size(), 0);
    }

    // The block reads as each chip and link moves it; the Y list is the X
    // list.
    void dpiListRead_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QVariantList>("values");

        const QVariantList seven {400, 800, 1600, 3200, 4000, 0, 0};
        QTest::newRow("Telink, wired") << Telink << "wired" << QStringList {"read 24 at 0x638"} << seven;
        QTest::newRow("Telink, ble") << Telink << "ble" << QStringList {"read 12 at 0x64c", "read 12 at 0x658"}
                                     << seven;
        QTest::newRow("AI, wireless") << TelinkAi << "wireless" << QStringList {"read 12 at 0x638", "read 12 at 0x644"}
                                      << seven;
        QTest::newRow("BS21E, wireless") << NearLink21E << "wireless" << QStringList {"read 20 at 0x638"} << seven;
        QTest::newRow("BS21E, ble") << NearLink21E << "ble" << QStringList {"read 12 at 0x64c", "read 8 at 0x658"}
                                    << QVariantList {400, 800, 1600, 3200, 4000};
    }
    void dpiListRead()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(QStringList, requests);
        QFETCH(QVariantList, values);
        plug(model, connectType);
        const QVariantMap read = device().getDPIListInfo();
        QCOMPARE(read.value("msg").toString(), QString("获取DPI信息成功！"));
        QCOMPARE(dataOf(read), levels(values, 2, 5));
        QCOMPARE(memoryRequests(), requests);

        firmware().failNext(SimFirmware::StatusError);
        QCOMPARE(device().getDPIListInfo().value("code").toString(), QString("0"));
    }

    // A list write that moves the current level moves the cached one, and a
    // level chosen is written whatever the cache holds: going back to the
    // old level writes it, and so does choosing it again.
    void currentLevel()
    {
        plug(Telink);
        SignalLog log;
        log.watch(&device(), &BaseDevice::emitDpiChange, "dpi");
        QCOMPARE(dataOf(device().getCurDPIGear()), (QVariantMap {{"CurDpiGear", 2}}));
        QVERIFY(device().setDPIListInfo(levels({400, 800, 1600}, 3, 3)));
        QCOMPARE(firmware().memory(SimTelinkMouse::DpiBlock + SimTelinkMouse::LevelByte, 1), Bytes::of({2}));
        const int before = memoryRequests().size();
        QVERIFY(device().setCurDPIGear(2));
        QCOMPARE(memoryRequests().mid(before), (QStringList {"read 8 at 0x648", "write 4 at 0x648: 01 00 00 00"}));
        QTRY_COMPARE(log.count("dpi"), 1);
        QCOMPARE(log.entries().first().arguments.at(0),
                 QVariant(QVariantMap {{"DeviceName", Telink}, {"DpiLevel", 2}, {"DpiX", 800}, {"DpiY", 800}}));
        QVERIFY(device().setCurDPIGear(2));
        QCOMPARE(memoryRequests().size(), before + 4);

        LogCapture quiet(LogCapture::Quiet);
        firmware().refuseWrites();
        QVERIFY(!device().setDPIListInfo(levels({400, 800, 1600}, 1, 3)));
        QVERIFY(device().setCurDPIGear(2));
        QCOMPARE(memoryRequests().size(), before + 8);
        QCOMPARE(firmware().memory(SimTelinkMouse::DpiBlock + SimTelinkMouse::LevelByte, 1), Bytes::of({1}));
    }

    // The BS21E mouse's status: over Bluetooth LE the DPI value picks the
    // level (1-based in the change), on the receiver links the level and the
    // rate come as reported; the battery is capped at 100.
    void nearLinkStatus_data()
    {
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<Signals>("expected");

        const auto status = [](int level) {
            return QVariantMap {
                {"Electricity", "100"}, {"BatStatus", 1}, {"DeviceName", NearLink21E}, {"DpiCurrentLevel", level}};
        };
        QTest::newRow("ble, another level")
            << "ble" << SimTelinkMouse::statusReport(0x06, 0x40, 1, 0xC8, 0)
            << Signals {
                   {"dpi", QVariantMap {{"DeviceName", NearLink21E}, {"DpiLevel", 3}, {"DpiX", 1600}, {"DpiY", 1600}}},
                   {"battery", "100"},
                   {"custom", status(3)}};
        QTest::newRow("ble, the current level") << "ble" << SimTelinkMouse::statusReport(0x03, 0x20, 1, 0xC8, 0)
                                                << Signals {{"battery", "100"}, {"custom", status(2)}};
        QVariantMap receiverStatus = status(0);
        receiverStatus.insert("ReturnRate", 4);
        QTest::newRow("wireless, level 0xFF at 2000 Hz")
            << "wireless" << SimTelinkMouse::statusReport(0xFF, 0, 1, 0xC8, 0x84)
            << Signals {{"battery", "100"}, {"custom", receiverStatus}};
        QTest::newRow("wireless, a rate code outside the table")
            << "wireless" << SimTelinkMouse::statusReport(0xFF, 0, 1, 0xC8, 0x77)
            << Signals {{"battery", "100"}, {"custom", status(0)}};
        QTest::newRow("wired, profile switch of another family")
            << "wired" << SimDevice::report({0x07, 0x01, 1, 0, 0, 0, 0, 1, 50}) << Signals {};
    }
    void nearLinkStatus()
    {
        QFETCH(QString, connectType);
        QFETCH(QByteArray, report);
        QFETCH(Signals, expected);
        plug(NearLink21E, connectType);
        const quint32 block = connectType == "ble" ? SimTelinkMouse::BleDpiBlock : SimTelinkMouse::DpiBlock;
        firmware().writeMemory(block, SimTelinkMouse::dpiBlock({400, 800, 1600}, 1));
        QCOMPARE(device().getCurDPIGear().value("code").toString(), QString("1"));
        QCOMPARE(device().getDPIListInfo().value("code").toString(), QString("1"));
        SignalLog log;
        watchStatusSignals(&log, &device());
        sim().device->pushInputReport(report);
        compareStatusSignals(log, expected);
    }

    // Over Bluetooth LE the list is read for the report when none is cached.
    void nearLinkStatusReadsTheList()
    {
        plug(NearLink21E, "ble");
        SignalLog log;
        watchStatusSignals(&log, &device());
        sim().sendStatus(0x0C, 0x80, 0, 40, 0);
        QTRY_COMPARE(memoryRequests(), (QStringList {"read 12 at 0x64c", "read 8 at 0x658"}));
        // The battery goes out at once, with the level taken for the second
        // until the list tells.
        compareStatusSignals(
            log,
            {{"battery", "40"},
             {"custom",
              QVariantMap {
                  {"Electricity", "40"}, {"BatStatus", 0}, {"DeviceName", NearLink21E}, {"DpiCurrentLevel", 2}}},
             {"dpi", QVariantMap {{"DeviceName", NearLink21E}, {"DpiLevel", 4}, {"DpiX", 3200}, {"DpiY", 3200}}}});
        // The level reported, chosen, is still written: a report's level is
        // no proof of what the mouse holds.
        QVERIFY(device().setCurDPIGear(4));
        QCOMPARE(memoryRequests().size(), 4);
        QCOMPARE(firmware().memory(SimTelinkMouse::BleDpiBlock + SimTelinkMouse::LevelByte, 1), Bytes::of({3}));
    }
};

TAVIX_TEST_MAIN(TestMouseForTelink)
#include "tst_mousefortelink.moc"
