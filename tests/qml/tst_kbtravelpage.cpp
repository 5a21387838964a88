#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SimHidBackend.h"
#include "SimModel.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "keyboard/KBTravelDistanceManager.h"
#include "keyboard/TriggerRecord.h"
#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>
#include <QScopeGuard>

namespace {

constexpr int ScanTimeoutMs = 5000;
constexpr int TravelModule = 5;
const QString Model = QStringLiteral("Morvi HE87");
// The first profile's trigger table: one 8-byte record per key slot.
constexpr quint32 TriggerTable = 0x10002100;
// Travel 150, sensitivities 20 and 30, continuous rapid trigger on, dead
// zone 12.
const QByteArray RecordOfA = QByteArray::fromHex("96 50 e0 41 0c aa bb cc");

int layoutKeyOf(const QString& keywords)
{
    for (const KeyButtonConfigInfo& key : KeyBoardDataHandler::loadKeyBoardConfig(Model).keys) {
        if (key.keywords == keywords)
            return key.key;
    }
    return -1;
}

quint32 recordAddress(int slot)
{
    return TriggerTable + 8 * quint32(slot);
}

} // namespace

// The keyboard travel page in the running program, opened on a simulated
// magnetic-switch keyboard: the keys show the records the keyboard holds,
// and a travel set on the page is the record the keyboard then holds. With
// TAVIX_PAGE_SCREENSHOTS naming a folder, the page is also written there.
class TestKBTravelPage : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness;
    int plugged = 0;

    QQuickItem* shown(const QString& objectName) const { return harness.shown(objectName); }
    void click(QQuickItem* target) { harness.click(target); }
    static QQuickItem* keyNamed(const KBServiceManager& service, const QString& keywords)
    {
        for (const QPointer<QQuickItem>& item : service.deviceKeyItemList()) {
            if (item && item->property("keywords").toString() == keywords)
                return item;
        }
        return nullptr;
    }

private slots:
    void pageShowsAndWritesTheKeys_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << ThemeManager::LightTheme;
        QTest::newRow("dark") << ThemeManager::DarkTheme;
    }

    void pageShowsAndWritesTheKeys()
    {
        QFETCH(QString, theme);
        LogCapture log;
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        view->themeManager()->setCurrentTheme(theme);
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));

        SimModel keyboard(hid, Model, QStringLiteral("wired"), QStringLiteral("/dev/hidraw-sim%1").arg(++plugged));
        const auto unplug = qScopeGuard([&keyboard] { keyboard.device->unplug(); });
        keyboard.firmware.seedKeyboardProfiles(0, {});
        const int slotOfA = layoutKeyOf(QStringLiteral("A"));
        QVERIFY(slotOfA >= 0);
        keyboard.firmware.writeMemory(recordAddress(slotOfA), RecordOfA);

        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        DeviceInfo* record = list->deviceHandler()->getDevicesInfoList().at(0);
        QTRY_VERIFY_WITH_TIMEOUT(record->getDeviceDataInfo().isOpen, ScanTimeoutMs);
        // The configuration the page stores its edits in.
        QVERIFY(record->getDevice()->setConfigName(0, QStringLiteral("Office")));
        QTRY_VERIFY(shown(QStringLiteral("enterDevice")));
        click(shown(QStringLiteral("enterDevice")));

        QQuickItem* entry = nullptr;
        QTRY_VERIFY([&] {
            for (int i = 0; QQuickItem* next = shown(QStringLiteral("module%1").arg(i)); ++i) {
                if (next->property("module").toInt() == TravelModule)
                    entry = next;
            }
            return entry != nullptr;
        }());
        QTest::qWait(800);
        click(entry);
        DeviceManager* page = list->deviceManager();
        QCOMPARE(page->pageIndex(), TravelModule);
        QTRY_VERIFY(shown(QStringLiteral("kbTravelDistancePage")));
        QVERIFY(!shown(QStringLiteral("emptyTitle")));
        QVERIFY(shown(QStringLiteral("travelSlider")));
        QVERIFY(shown(QStringLiteral("rtModeSwitch")));
        QVERIFY(!shown(QStringLiteral("presetCard")));

        auto* service = page->pageManager<KBServiceManager>(DeviceManager::KBService);
        auto* manager = page->pageManager<KBTravelDistanceManager>(DeviceManager::KBTravelDistance);
        QVERIFY(service && manager);
        QQuickItem* a = keyNamed(*service, QStringLiteral("A"));
        QVERIFY(a && a->isVisible());
        QCOMPARE(a->state(), QStringLiteral("travel"));
        QTRY_COMPARE(a->property("traveltext").toString(), QStringLiteral("1.50"));
        QCOMPARE(a->property("pSensitivitytext").toString(), QStringLiteral("0.20"));
        QCOMPARE(a->property("crtSwitch").toString(), QStringLiteral("1"));
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-") + theme));

        // A click selects the key and shows its record; the slider's middle
        // sets a travel on it.
        click(a);
        QTRY_VERIFY(a->property("selected").toBool());
        QTRY_COMPARE(manager->travel(), 150);
        QVERIFY(manager->conRTriggerSwitch());
        QQuickItem* slider = shown(QStringLiteral("travelSlider"));
        harness.clickAt(slider, QPointF(slider->width() * 0.3, slider->height() / 2 + slider->property("topPadding").toReal() / 2));
        QTRY_VERIFY(manager->travel() != 150);
        const QVariantMap held = TriggerRecord::decode(reinterpret_cast<const unsigned char*>(
                                                           keyboard.firmware.memory(recordAddress(slotOfA), 8).constData()))
                                     .toMap();
        QCOMPARE(held.value("TTravel").toInt(), manager->travel());
        QCOMPARE(a->property("traveltext").toString(), QString::number(manager->travel() / 100.0, 'f', 2));
        QCOMPARE(held.value("PSensitivity").toInt(), 20);
        QVERIFY(harness.shoot(QStringLiteral("kb-travel-edited-") + theme));

        harness.reset();
        const QStringList warnings = MainViewHarness::qmlWarnings(log);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
};

TAVIX_TEST_MAIN(TestKBTravelPage)
#include "tst_kbtravelpage.moc"
