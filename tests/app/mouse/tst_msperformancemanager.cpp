#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "FakeDevice.h"
#include "LogCapture.h"
#include "RequestsAnswered.h"
#include "mouse/MSPerformanceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QSignalSpy>

#include <memory>

namespace {

const QString Name = QStringLiteral("Oskel X1");
const QStringList Setters = {"setReturnRate", "setRFStrengthenSwitch", "setKeyScanRate", "setSendPackageType",
                             "setSensorMode"};

// A read as the data engine delivers it: 1000 Hz, mode 3 at that rate.
QVariantMap readResult(const QVariantMap& changes = {})
{
    QVariantMap result {{"VersionSec", "V0.75"}, {"connectType", "wireless"},
                        {"returnRate", 3},       {"rateVariantList", QVariantList {1, 1, 2, 3, 4, 5, 5}},
                        {"rfStrength", 1},       {"keyScanRate", 4},
                        {"SendPackageType", 1}};
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it.value().isValid())
            result.insert(it.key(), it.value());
        else
            result.remove(it.key());
    }
    return result;
}

} // namespace

// The performance page's controller over a scripted mouse: what it shows of a
// read, what it writes, stores and reports.
class tst_MSPerformanceManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<PromptManager> prompt;
    std::unique_ptr<QSignalSpy> toasts;
    std::unique_ptr<MSPerformanceManager> manager;

    void open(int chip = 6, const QString& connect = QStringLiteral("wireless"), const QString& name = Name,
              const QString& series = QStringLiteral("Game"))
    {
        device = std::make_unique<FakeDevice>(name, connect);
        device->setInfo({{"ChipType", chip}, {"DeviceName", name}});
        device->setAnswer("getBatteryLife", QStringLiteral("52h"));
        device->setAnswer("getSensorModeMapping", FakeDevice::successList({"Office", "Balance", "Fire"}));
        for (const QString& setter : Setters)
            device->setAnswer(setter, true);
        PointerCenter::instance().initConfigManager(1, name, chip, nullptr);
        manager = std::make_unique<MSPerformanceManager>(device.get(), prompt.get(), series);
        manager->loadInfo(0);
    }

    QStringList shownToasts() const
    {
        QStringList texts;
        for (const QList<QVariant>& toast : *toasts)
            texts << toast.at(1).toString();
        return texts;
    }

    static QVariant stored(const QString& key)
    {
        return PointerCenter::instance().getConfigManager()->configuration().value(key).toVariant();
    }

    int setterCalls() const
    {
        int calls = 0;
        for (const QString& setter : Setters)
            calls += device->callCount(setter);
        return calls;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        prompt = std::make_unique<PromptManager>();
        toasts = std::make_unique<QSignalSpy>(prompt.get(), &PromptManager::displayPromptPopup);
    }

    void cleanup()
    {
        manager.reset();
        device.reset();
        PointerCenter::instance().initConfigManager(-1, QString(), 0, nullptr);
        env.reset();
    }

    // Every shape of read is shown and nothing is written back; a missing
    // or failed read of a value leaves the one shown.
    void applyingAReadWritesNothing_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<int>("returnRate");
        QTest::addColumn<int>("rfSwitch");
        QTest::addColumn<int>("keyScanRate");
        QTest::addColumn<int>("packageType");
        QTest::addColumn<QStringList>("toasts");

        QTest::newRow("new values") << QVariantMap {{"returnRate", 5},
                                                    {"rfStrength", 0},
                                                    {"keyScanRate", 6},
                                                    {"SendPackageType", 0}}
                                    << 5 << 0 << 6 << 0 << QStringList();
        QTest::newRow("no key-scan rate")
            << QVariantMap {{"keyScanRate", QVariant()}} << 3 << 1 << 4 << 1 << QStringList();
        QTest::newRow("key-scan read failed") << QVariantMap {{"keyScanRate", -1}} << 3 << 1 << 4 << 1 << QStringList();
        QTest::newRow("no protocol type")
            << QVariantMap {{"SendPackageType", QVariant()}} << 3 << 1 << 4 << 0 << QStringList();
        QTest::newRow("rate read failed")
            << QVariantMap {{"returnRate", -1}, {"rfStrength", 0}, {"keyScanRate", 6}, {"SendPackageType", 0}} << 3 << 1
            << 4 << 1 << QStringList {"Failed to get polling rate"};
        QTest::newRow("empty") << QVariantMap {{"returnRate", QVariant()}} << 3 << 1 << 4 << 1
                               << QStringList {"Failed to get polling rate"};
    }

    void applyingAReadWritesNothing()
    {
        QFETCH(QVariantMap, changes);
        open();
        manager->onMsPerformanceInfo(readResult());
        QCOMPARE(manager->modeID(), 3);
        QCOMPARE(manager->batteryLife(), QStringLiteral("52h"));
        manager->onMsPerformanceInfo(readResult(changes));

        QFETCH(int, returnRate);
        QFETCH(int, rfSwitch);
        QFETCH(int, keyScanRate);
        QFETCH(int, packageType);
        QFETCH(QStringList, toasts);
        QCOMPARE(setterCalls(), 0);
        QCOMPARE(manager->returnRate(), returnRate);
        QCOMPARE(manager->rfStrengthSwitch(), rfSwitch);
        QCOMPARE(manager->keyScanRate(), keyScanRate);
        QCOMPARE(manager->sendPackageType(), packageType);
        QCOMPARE(shownToasts(), toasts);
        QVERIFY(PointerCenter::instance().getConfigManager()->configuration().isEmpty());
    }

    // Loading tells the page whether the RF controls hide; a rate not read
    // yet is no fault to log.
    void opening_data()
    {
        QTest::addColumn<int>("chip");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("NearLink mouse") << 4 << true;
        QTest::newRow("other mouse") << 6 << false;
    }
    void opening()
    {
        QFETCH(int, chip);
        QFETCH(bool, hidden);
        LogCapture log(LogCapture::Quiet);
        device = std::make_unique<FakeDevice>(Name, QStringLiteral("wireless"));
        device->setInfo({{"ChipType", chip}, {"DeviceName", Name}});
        manager = std::make_unique<MSPerformanceManager>(device.get(), prompt.get(), QStringLiteral("Game"));
        QSignalSpy announced(manager.get(), &MSPerformanceManager::hideRFStrengthChanged);
        manager->loadInfo(0);
        QCOMPARE(manager->hideRFStrength(), hidden);
        QCOMPARE(announced.size(), hidden ? 1 : 0);
        QCOMPARE(log.texts(QtWarningMsg) + log.texts(QtCriticalMsg), QStringList());
    }

    void nearLinkHasNoBatteryLife()
    {
        open(4);
        QVERIFY(manager->hideRFStrength());
        manager->onMsPerformanceInfo(readResult());
        manager->setReturnRate(2);
        manager->setRfStrengthSwitch(0);
        manager->setKeyScanRate(5);
        QVERIFY(manager->setSensorMode(2, 1));
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callCount("getBatteryLife"), 0);
        QCOMPARE(manager->batteryLife(), QString());
    }

    // A write from the page (a QML property assignment) shows at once; the
    // device took it, it is stored; refused, the value before shows again
    // and a retry writes again.
    void writes_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("failure");

        const auto rows = [](const char* name, const QString& property, int value, const QString& setter,
                             const QVariantList& arguments, const QString& key, const QString& failure) {
            QTest::addRow("%s", name) << property << value << setter << arguments << key << true << failure;
            QTest::addRow("%s refused", name) << property << value << setter << arguments << key << false << failure;
        };
        rows("report rate", "returnRate", 6, "setReturnRate", {0, 6}, "returnRate",
             "Failed to set wired rate of return");
        rows("RF strategy", "rfStrengthSwitch", 0, "setRFStrengthenSwitch", {0}, "rfStrength",
             "Failed to set RFStrengthSwitch");
        rows("key-scan rate", "keyScanRate", 5, "setKeyScanRate", {5}, "", "Failed to set key scan rate");
        rows("protocol", "sendPackageType", 0, "setSendPackageType", {0}, "", "Setup failed");
    }

    void writes()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(QString, setter);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, failure);
        open();
        manager->onMsPerformanceInfo(readResult());
        const QVariant before = manager->property(qPrintable(property));
        device->setAnswer(setter, accepted);
        const QMetaProperty meta =
            manager->metaObject()->property(manager->metaObject()->indexOfProperty(qPrintable(property)));
        QSignalSpy changed(manager.get(), meta.notifySignal());

        QVERIFY(manager->setProperty(qPrintable(property), value));
        QCOMPARE(manager->property(qPrintable(property)), QVariant(value));
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callsOf(setter).size(), 1);
        QCOMPARE(device->callsOf(setter).first().arguments, arguments);
        QCOMPARE(manager->property(qPrintable(property)), accepted ? QVariant(value) : before);
        QCOMPARE(changed.size(), accepted ? 1 : 2);
        QCOMPARE(shownToasts(), accepted ? QStringList() : QStringList {failure});
        QCOMPARE(toasts->isEmpty() ? QString() : toasts->first().first().toString(),
                 accepted ? QString() : QStringLiteral("error"));
        if (!key.isEmpty())
            QCOMPARE(stored(key), accepted ? QVariant(value) : QVariant());
        if (!accepted) {
            manager->setProperty(qPrintable(property), value);
            QVERIFY(requestsAnswered(*device));
            QCOMPARE(device->callsOf(setter).size(), 2);
        }
    }

    // The same rate again is written and stored again; a rate the mode
    // table lacks is shown but changes neither mode nor battery life.
    void reportRateEdges()
    {
        open();
        manager->onMsPerformanceInfo(readResult());
        QSignalSpy changed(manager.get(), &MSPerformanceManager::returnRateChanged);
        manager->setReturnRate(3);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callCount("setReturnRate"), 1);
        QCOMPARE(changed.size(), 1);

        device->setAnswer("getBatteryLife", QStringLiteral("10h"));
        LogCapture log(LogCapture::Quiet);
        manager->setReturnRate(7, false);
        QCOMPARE(log.texts(QtCriticalMsg), QStringList {"setReturnRate: value out of range: 7"});
        QCOMPARE(manager->returnRate(), 7);
        QCOMPARE(manager->modeID(), 3);
        QCOMPARE(manager->batteryLife(), QStringLiteral("52h"));
    }

    // A refused rate puts back the rate and the mode shown before it, a
    // rate read or none yet.
    void refusedRatePutsTheModeBack_data()
    {
        QTest::addColumn<int>("readRate");
        QTest::addColumn<int>("modeBefore");
        QTest::newRow("rate read") << 3 << 3;
        QTest::newRow("no rate read yet") << -1 << 0;
    }

    void refusedRatePutsTheModeBack()
    {
        QFETCH(int, readRate);
        QFETCH(int, modeBefore);
        open();
        manager->onMsPerformanceInfo(readResult({{"returnRate", readRate}}));
        QCOMPARE(manager->returnRate(), readRate);
        QCOMPARE(manager->modeID(), modeBefore);
        device->setAnswer("setReturnRate", false);

        manager->setReturnRate(5);
        QCOMPARE(manager->modeID(), 5);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(manager->returnRate(), readRate);
        QCOMPARE(manager->modeID(), modeBefore);
        QCOMPARE(shownToasts().last(), QStringLiteral("Failed to set wired rate of return"));
    }

    // A read that went out before a write was asked would show what the
    // mouse no longer has; the next read is shown again.
    void readOlderThanAWriteIsDropped()
    {
        open();
        manager->setReturnRate(6);
        manager->onMsPerformanceInfo(readResult({{"returnRate", 3}}));
        QCOMPARE(manager->returnRate(), 6);
        manager->loadInfo(0);
        manager->onMsPerformanceInfo(readResult({{"returnRate", 2}}));
        QCOMPARE(manager->returnRate(), 2);
        QVERIFY(requestsAnswered(*device));
    }

    // The page says it reads from each request until its answer, even a
    // failed one (no rate) or one a write made stale.
    void readingUntilAnswered()
    {
        open();
        QVERIFY(!manager->valuesRead());
        manager->onMsPerformanceInfo(readResult({{"returnRate", -1}}));
        QVERIFY(manager->valuesRead());
        manager->loadInfo(0);
        manager->setReturnRate(6);
        manager->onMsPerformanceInfo(readResult({{"returnRate", 3}}));
        QVERIFY(manager->valuesRead());
        QVERIFY(requestsAnswered(*device));
    }

    void sensorMode_data()
    {
        QTest::addColumn<QVariantList>("modes");
        QTest::addColumn<QVector<int>>("after");
        QTest::newRow("mode table read") << QVariantList {1, 1, 2, 3, 4, 5, 5} << QVector<int> {1, 1, 2, 5, 4, 5, 5};
        QTest::newRow("no mode table") << QVariantList() << QVector<int>();
    }

    // The mode of the current rate (3) shows at once; refused, the mode the
    // mouse holds shows again.
    void sensorMode()
    {
        QFETCH(QVariantList, modes);
        QFETCH(QVector<int>, after);
        open();
        manager->onMsPerformanceInfo(readResult({{"rateVariantList", modes}}));
        QSignalSpy listChanged(manager.get(), &MSPerformanceManager::modeListChanged);

        QVERIFY(manager->setSensorMode(3, 5));
        QCOMPARE(manager->modeID(), 5);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(device->callsOf("setSensorMode").first().arguments, (QVariantList {3, 5}));
        QCOMPARE(stored("sensorMode"), QVariant(QVariantMap {{"id", 3}, {"modeID", 5}}));
        QCOMPARE(manager->modeList(), after);
        QCOMPARE(listChanged.size(), 0);

        device->setAnswer("setSensorMode", false);
        QVERIFY(manager->setSensorMode(3, 2));
        QCOMPARE(manager->modeID(), 2);
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(shownToasts(), QStringList {"模式和回报率设置失败"});
        QCOMPARE(manager->modeID(), 5);
        QCOMPARE(manager->modeList(), after);
        QCOMPARE(stored("sensorMode"), QVariant(QVariantMap {{"id", 3}, {"modeID", 5}}));
    }

    // An empty battery-life text clears the estimate after a rate change
    // but not after a sensor-mode change.
    void emptyBatteryLife()
    {
        open();
        manager->onMsPerformanceInfo(readResult());
        device->setAnswer("getBatteryLife", QString());
        QVERIFY(manager->setSensorMode(3, 4));
        QCOMPARE(manager->batteryLife(), QStringLiteral("52h"));
        manager->setReturnRate(4);
        QCOMPARE(manager->batteryLife(), QString());
        QVERIFY(requestsAnswered(*device));
    }

    void visiblePackageType_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("chip");
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("visible");

        QTest::newRow("chip 6, newer receiver") << "Game" << 6 << "wireless"
                                                << "V0.75" << Name << true;
        QTest::newRow("chip 6, older receiver") << "Game" << 6 << "wireless"
                                                << "V0.74" << Name << false;
        QTest::newRow("chip 6, older receiver, named model") << "Game" << 6 << "wireless"
                                                             << "V0.74"
                                                             << "PAX E5 Air" << true;
        QTest::newRow("chip 6, wired") << "Game" << 6 << "wired"
                                       << "V1.10" << Name << false;
        QTest::newRow("chip 6, no receiver version") << "Game" << 6 << "wireless"
                                                     << "" << Name << false;
        QTest::newRow("chip 3") << "Game" << 3 << "wired"
                                << "" << Name << true;
        QTest::newRow("chip 17") << "Game" << 17 << "wired"
                                 << "" << Name << true;
        QTest::newRow("chip 1") << "Game" << 1 << "wireless"
                                << "V9.0" << Name << false;
        QTest::newRow("internet bar, chip 6") << "Cybercafe" << 6 << "wired"
                                              << "" << Name << true;
        QTest::newRow("internet bar, chip 11") << "Cybercafe" << 11 << "wired"
                                               << "" << Name << true;
        QTest::newRow("internet bar, chip 17") << "Cybercafe" << 17 << "wireless"
                                               << "V0.75" << Name << false;
    }

    void visiblePackageType()
    {
        QFETCH(QString, series);
        QFETCH(int, chip);
        QFETCH(QString, connect);
        QFETCH(QString, version);
        QFETCH(QString, name);
        QFETCH(bool, visible);
        open(chip, connect, name, series);
        manager->onMsPerformanceInfo(readResult({{"VersionSec", version}, {"connectType", connect}}));
        QCOMPARE(manager->visiblePackageType(), visible);
    }

    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("newer");
        QTest::newRow("minor") << "0.75"
                               << "0.74" << true;
        QTest::newRow("major") << "1"
                               << "0.74" << true;
        QTest::newRow("trailing zero") << "0.74"
                                       << "0.74.0" << false;
        QTest::newRow("older") << "V0.7"
                               << "0.74" << false;
        QTest::newRow("with V") << "V0.80"
                                << "0.74" << true;
        QTest::newRow("empty") << ""
                               << "0.74" << false;
    }

    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, newer);
        QCOMPARE(MSPerformanceManager::compareVersion(a, b), newer);
    }

    // The mouse changed its rate itself, or the page pulls a value: shown,
    // never written back.
    void deviceSideChanges()
    {
        open();
        manager->onMsPerformanceInfo(readResult());
        QSignalSpy changed(manager.get(), &MSPerformanceManager::returnRateChanged);
        emit device->emitCustomChange({{"ReturnRate", 3}, {"DpiCurrentLevel", 2}});
        QCOMPARE(changed.size(), 0);
        emit device->emitCustomChange({{"ReturnRate", 6}});
        QCOMPARE(manager->returnRate(), 6);
        QCOMPARE(manager->modeID(), 5);

        device->setAnswer("getReturnRate", FakeDevice::success({{"ReturnRate", 2}}));
        device->setAnswer("getRFStrengthenSwitch", FakeDevice::success({{"RFSwitchState", 0}}));
        device->setAnswer("getSensorModeInfo", FakeDevice::successList({}));
        manager->getReturnRate();
        manager->getRFStrengthenSwitch();
        manager->getSensorMode();
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(manager->returnRate(), 2);
        QCOMPARE(manager->rfStrengthSwitch(), 0);
        QCOMPARE(manager->modeList(), (QVector<int> {1, 1, 2, 3, 4, 5, 5}));
        QCOMPARE(setterCalls(), 0);

        device->setAnswer("getReturnRate", FakeDevice::failed());
        device->setAnswer("getSensorModeInfo", FakeDevice::failed());
        manager->getReturnRate();
        manager->getSensorMode();
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(shownToasts(), (QStringList {"Failed to get Return Rate", "获取回报率与模式列表失败"}));
        QCOMPARE(manager->returnRate(), 2);
    }

    // A rate the mouse reports before its modes were read waits for them,
    // then shows with the mode it runs in; none is written back.
    void aReportedRateWaitsForTheModes()
    {
        open();
        LogCapture log(LogCapture::Quiet);
        QSignalSpy changed(manager.get(), &MSPerformanceManager::returnRateChanged);
        emit device->emitCustomChange({{"ReturnRate", 3}});
        QCOMPARE(log.texts(QtCriticalMsg), QStringList());
        QCOMPARE(manager->returnRate(), -1);
        QCOMPARE(changed.size(), 0);

        device->setAnswer("getSensorModeInfo", FakeDevice::successList({1, 1, 2, 4, 4, 5, 5}));
        manager->getSensorMode();
        QVERIFY(requestsAnswered(*device));
        QCOMPARE(manager->returnRate(), 3);
        QCOMPARE(manager->modeID(), 4);
        QCOMPARE(log.texts(QtCriticalMsg), QStringList());
        QCOMPARE(setterCalls(), 0);
    }

    void withoutADevice()
    {
        MSPerformanceManager lone(nullptr, prompt.get(), QStringLiteral("Game"));
        lone.getReturnRate();
        lone.getSensorMode();
        lone.getRFStrengthenSwitch();
        QVERIFY(!lone.setSensorMode(3, 3));
        lone.setReturnRate(3);
        QCOMPARE(lone.returnRate(), -1);
        QCOMPARE(lone.modeID(), 0);
        QVERIFY(toasts->isEmpty());
    }
};

TAVIX_TEST_MAIN(tst_MSPerformanceManager)
#include "tst_msperformancemanager.moc"
