#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "core/BaseDevice.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyremap/KBServiceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QScopeGuard>

namespace {

constexpr int ScanTimeoutMs = 5000;
constexpr int LightingModule = 0;
const QString Model = QStringLiteral("Korrin K104");
// Offsets in a profile's settings page.
constexpr quint32 CurrentMode = 0x08;
constexpr quint32 TrendModes = 0x34;
constexpr quint32 CustomHeaders = 0x10016010;
const QColor BreathingColour(10, 128, 255);

// A custom mode's header: name, type, brightness and the colours.
QByteArray customHeader(const QByteArray& name, int type, const QByteArray& colours)
{
    QByteArray header = name.leftJustified(12, '\0');
    header.append(char(type));
    header.append(char(70));
    header.append(colours);
    return header.leftJustified(24, '\0');
}

} // namespace

// The keyboard lighting page in the running program, opened on a simulated
// keyboard: the modes it lists and marks, and the mode a click sends to the
// keyboard. With TAVIX_PAGE_SCREENSHOTS naming a folder, the page is also
// written there.
class TestKBLightingPage : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness;

    QQuickItem* shown(const QString& objectName) const { return harness.shown(objectName); }
    void click(QQuickItem* target) { harness.click(target); }

private slots:
    void pageListsAndSwitchesTheModes()
    {
        LogCapture log;
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));

        // Breathing (101) is current, in one colour; two custom modes follow
        // the built-in ones.
        SimModel keyboard(hid, Model, QStringLiteral("wired"));
        const auto unplug = qScopeGuard([&keyboard] { keyboard.device->unplug(); });
        keyboard.firmware.seedKeyboardProfiles(0, {{CurrentMode, QByteArray::fromHex("65325000")}});
        const quint32 page = SimFirmware::keyboardProfilePage(0);
        keyboard.firmware.writeMemory(page + TrendModes + 1 * 8, QByteArray::fromHex("3c460100 0a80ff00"));
        keyboard.firmware.writeMemory(CustomHeaders, customHeader("Rainbow", 1, QByteArray::fromHex("ffff01ff0000")));
        keyboard.firmware.writeMemory(CustomHeaders + 32,
                                      customHeader("Sunset", 3, QByteArray::fromHex("ff00000000ff")));

        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        // A named configuration, which the page's choices are stored in.
        QVERIFY(record->getDevice()->setConfigName(0, QStringLiteral("Office")));
        QTRY_VERIFY(shown(QStringLiteral("enterDevice")));
        QElapsedTimer clock;
        clock.start();
        click(shown(QStringLiteral("enterDevice")));

        DeviceManager* devicePage = list->deviceManager();
        QTRY_VERIFY(shown(QStringLiteral("kbLightingPage")));
        QCOMPARE(devicePage->pageIndex(), LightingModule);
        QVERIFY(!shown(QStringLiteral("emptyTitle")));
        auto* service = devicePage->pageManager<KBServiceManager>(DeviceManager::KBService);
        auto* manager = devicePage->pageManager<KBLightingManager>(DeviceManager::KBLighting);
        QVERIFY(service && manager);

        // Benchmark: from opening the device to the last key in the current
        // mode's colour.
        const KBServiceManager::ItemList keys = service->deviceKeyItemList();
        QVERIFY(!keys.isEmpty());
        QTRY_COMPARE(keys.last()->property("keyLightingColor").value<QColor>(), BreathingColour);
        qInfo("Page load to the last of %d keys painted: %lld ms", int(keys.size()), clock.elapsed());
        QCOMPARE(keys.first()->property("keyLightingColor").value<QColor>(), BreathingColour);
        QCOMPARE(keys.first()->state(), QStringLiteral("lighting"));
        QCOMPARE(service->keyboardTopItem()->parentItem()->objectName(), QStringLiteral("keyboardArea"));

        // One tab: no tab row, the grid of the under-switch lighting.
        QCOMPARE(manager->moduleName(), QStringLiteral("UnderShaft"));
        QVERIFY(!shown(QStringLiteral("lightingTabs")));
        QVERIFY(shown(QStringLiteral("lightModeGrid")));
        QCOMPARE(manager->lightModeModel()->rowCount(), 10);
        QQuickItem* breathing = shown(QStringLiteral("lightMode2"));
        QVERIFY(breathing);
        QCOMPARE(breathing->property("modeName").toString(), QStringLiteral("Breathing"));
        QVERIFY(breathing->property("current").toBool());
        QQuickItem* sunset = shown(QStringLiteral("lightMode9"));
        QVERIFY(sunset);
        QCOMPARE(sunset->property("modeName").toString(), QStringLiteral("Sunset"));
        QCOMPARE(manager->brightness(), 60);
        QVERIFY(harness.shoot(QStringLiteral("kb-lighting")));

        // Static (100).
        QQuickItem* staticMode = shown(QStringLiteral("lightMode1"));
        click(staticMode);
        QTRY_VERIFY(staticMode->property("current").toBool());
        QVERIFY(!breathing->property("current").toBool());
        QCOMPARE(keyboard.firmware.memory(page + CurrentMode, 1), QByteArray::fromHex("64"));
        const QVariantMap stored = PointerCenter::instance().getConfigManager()->deviceContext("curLightModel");
        QCOMPARE(stored, (QVariantMap {{"CurLightModel", 100}}));

        // The gradient, painted across the keyboard.
        click(sunset);
        QTRY_VERIFY(sunset->property("current").toBool());
        QCOMPARE(keyboard.firmware.memory(page + CurrentMode, 1), QByteArray::fromHex("01"));
        QCOMPARE(keys.first()->property("keyLightingColor").value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(manager->latestColor(), QStringLiteral("#FF0000"));
        QVERIFY(harness.shoot(QStringLiteral("kb-lighting-gradient")));

        harness.reset();
        const QStringList warnings = log.qmlWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestKBLightingPage)
#include "tst_kblightingpage.moc"
