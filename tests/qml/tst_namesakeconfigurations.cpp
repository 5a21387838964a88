#include "LogCapture.h"
#include "MainViewHarness.h"
#include "MousePageWindow.h"
#include "SimMouse.h"
#include "TestMain.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/InteractiveManager.h"
#include "mouse/MSDpiManager.h"
#include "mouse/MSPerformanceManager.h"
#include "mouse/MSSettingManager.h"
#include "mouse/MsParameterManager.h"
#include "settings/ConfigureManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>

namespace {

constexpr int OpenTimeoutMs = 15000;
const QString Name = QStringLiteral("Twin");
// Where the sleep time lies in a configuration area.
constexpr quint32 SleepTimeOffset = 0x2C2;
// One key record a button.
constexpr quint32 KeyRecordSize = 4;

using Shown = QVariant (*)(const DevicePageWindow& window);

QVariant dpiLevel(const DevicePageWindow& window)
{
    return window.page()->pageManager<MSDpiManager>(DeviceManager::MSDpi)->gridViewIndex();
}

// What the first button shows it does.
QVariant firstButton(const DevicePageWindow& window)
{
    QQuickItem* button = window.shown(QStringLiteral("keyButton0"));
    const QQuickItem* label = button ? MainViewHarness::visualChild(button, QStringLiteral("keyLabel")) : nullptr;
    return label ? button->property("state").toString() + QLatin1Char(' ') + label->property("text").toString()
                 : QString();
}

QVariant reportRate(const DevicePageWindow& window)
{
    return window.page()->pageManager<MSPerformanceManager>(DeviceManager::MSPerformance)->returnRate();
}

QVariant liftOff(const DevicePageWindow& window)
{
    return window.page()->pageManager<MsParameterManager>(DeviceManager::MsParameter)->silentHeight();
}

QVariant sleepTime(const DevicePageWindow& window)
{
    return window.page()->pageManager<MSSettingManager>(DeviceManager::MSSetting)->sleepTime();
}

} // namespace

Q_DECLARE_METATYPE(Shown)

// A wired nRF54 mouse whose first two configurations bear one name and hold
// different values: each mouse page, showing while the configuration is
// switched, shows what the configuration switched to holds.
class tst_NamesakeConfigurations : public QObject
{
    Q_OBJECT

    MousePageWindow window;

    ConfigureManager* configurations() const { return window.view()->deviceListManager()->configureManager(); }

    // As a click on the configuration's tile switches it.
    bool switchTo(int id)
    {
        if (!configurations()->setDeviceDefaultConfig(configurations()->findConfigIndexById(id)))
            return false;
        return QTest::qWaitFor([&] { return configurations()->currentConfigId() == id; }, OpenTimeoutMs)
            && window.settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(window.start(QStringLiteral("Oskel X1"), QStringLiteral("wired"), [this] {
            SimNordic54Mouse& mouse = window.mouse();
            const quint32 first = mouse.area(0);
            const quint32 second = mouse.area(1);
            for (quint32 area : {first, second})
                mouse.firmware.writeMemory(area + SimNordic54Mouse::ConfigName, Name.toUtf8().leftJustified(16, '\0'));
            mouse.firmware.writeMemory(second + SimNordic54Mouse::DpiRecord, SimMouse::dpiRecord(3));
            mouse.firmware.writeMemory(second + SimNordic54Mouse::YDpiRecord, SimMouse::dpiRecord(3).left(16));
            mouse.firmware.writeMemory(second + SimNordic54Mouse::ReturnRate, QByteArray::fromHex("02000000"));
            mouse.firmware.writeMemory(second + SimNordic54Mouse::SilentHeight,
                                       QByteArray(1, char(SimMouse::FactoryLiftOffLevel + 2)));
            mouse.firmware.writeMemory(second + SleepTimeOffset, QByteArray(1, char(3)));
            // The first button does there what the second does.
            mouse.firmware.writeMemory(second, mouse.firmware.memory(first + KeyRecordSize, KeyRecordSize));
        }));
        QVERIFY(window.enterFromHome());
        QTRY_COMPARE_WITH_TIMEOUT(configurations()->currentConfigId(), 0, OpenTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(configurations()->configModel()->rowCount(), 3, OpenTimeoutMs);
        QCOMPARE(configurations()->curConfigName(), Name);
    }

    void cleanupTestCase() { window.stop(); }
    // Each case starts in the first configuration.
    void cleanup() { QVERIFY(switchTo(0)); }

    void pageShowsTheConfigurationSwitchedTo_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QVariant>("inFirst");
        QTest::addColumn<QVariant>("inSecond");
        QTest::newRow("DPI level") << int(InteractiveManager::MsDpi) << Shown(dpiLevel) << QVariant(2) << QVariant(4);
        QTest::newRow("Remap, first button") << int(InteractiveManager::MsRemap) << Shown(firstButton)
                                             << QVariant("default Left") << QVariant("mouse Right");
        QTest::newRow("Performance, report rate")
            << int(InteractiveManager::MsPerformance) << Shown(reportRate) << QVariant(3) << QVariant(2);
        QTest::newRow("Parameter, lift-off")
            << int(InteractiveManager::MsParameter) << Shown(liftOff) << QVariant(0) << QVariant(1);
        QTest::newRow("Settings, sleep time") << int(InteractiveManager::MsSettings) << Shown(sleepTime)
                                              << QVariant(SimMouse::FactorySleepMinutes) << QVariant(3);
    }

    void pageShowsTheConfigurationSwitchedTo()
    {
        QFETCH(int, module);
        QFETCH(Shown, shown);
        QFETCH(QVariant, inFirst);
        QFETCH(QVariant, inSecond);
        LogCapture log;
        QVERIFY(window.enterModule(module));
        QVERIFY(window.settle());
        QCOMPARE(shown(window).toString(), inFirst.toString());

        QVERIFY(switchTo(1));
        QCOMPARE(configurations()->curConfigName(), Name);
        QCOMPARE(shown(window).toString(), inSecond.toString());
        QVERIFY(switchTo(0));
        QCOMPARE(shown(window).toString(), inFirst.toString());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_NamesakeConfigurations)
#include "tst_namesakeconfigurations.moc"
