#include "FamilyPageWindow.h"
#include "KeyboardFactoryImage.h"
#include "KeyboardPageWindow.h"
#include "LogCapture.h"
#include "MousePageWindow.h"
#include "TestMain.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/DeviceProfileFile.h"
#include "keyboard/KBLightingManager.h"
#include "keyboard/KBSetManager.h"
#include "keyboard/KBTravelDistanceManager.h"
#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "mouse/MSRemapManager.h"
#include "mouse/MSSettingManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/LightModeModel.h"

#include <QJsonArray>
#include <QQuickItem>

namespace {

constexpr int KeyboardLighting = 0;
constexpr int KeyboardRemap = 2;
constexpr int KeyboardSettings = 4;
constexpr int KeyboardTravel = 5;
constexpr int MouseRemap = 21;
constexpr int MouseSettings = 24;
constexpr int OpenTimeoutMs = 5000;
const QString Keyboard = QStringLiteral("Korrin K104");
const QString AnalogKeyboard = QStringLiteral("Morvi HE75");
const QString Mouse = QStringLiteral("Oskel X1");
// The versions the simulated firmware answers with, as the pages show them.
const QString FactoryVersion = QStringLiteral("V1.2");
// How a card names the configuration a device leaves the factory with.
const QString FactoryConfiguration = QStringLiteral("Factory Config");

void noWarnings(const LogCapture& log)
{
    const QStringList warnings = log.qmlWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// The configuration its home card names.
QString cardConfigName(const DevicePageWindow& window)
{
    return window.view()->deviceListManager()->deviceModel()->at(0).curConfigName;
}

} // namespace

// The pages of a keyboard and a mouse plugged in as they leave the factory,
// nothing set up: what a user sees on a new device. Every key and button
// shows its own function, the lighting its mode and brightness, the settings
// their versions.
class tst_FactoryPages : public QObject
{
    Q_OBJECT

private slots:
    void keyboardPages()
    {
        KeyboardPageWindow window;
        QVERIFY(window.start(Keyboard, QStringLiteral("wired")));
        LogCapture log;
        QTRY_COMPARE_WITH_TIMEOUT(cardConfigName(window), FactoryConfiguration, OpenTimeoutMs);

        // The page reads the key list, then the macros: once these are asked
        // for, the keys show what the keyboard holds.
        const auto macroReads = [&window] {
            return window.keyboard().firmware.memoryRequests().filter(QStringLiteral("at 0x1003")).size();
        };
        const int macrosBefore = macroReads();
        QVERIFY(window.openPage(KeyboardRemap));
        auto* service = window.page()->pageManager<KBServiceManager>(DeviceManager::KBService);
        QVERIFY(service);
        QTRY_VERIFY_WITH_TIMEOUT(macroReads() > macrosBefore, OpenTimeoutMs);
        const KBServiceManager::ItemList keys = service->deviceKeyItemList();
        QVERIFY(keys.size() > 80);
        // A key holding its own key code shows in the default state, another
        // as remapped.
        for (const QPointer<QQuickItem>& key : keys) {
            const QString legend = key->property("name").toString();
            if (key->property("type").toInt() == 1) {
                QCOMPARE(key->property("funcType").toInt(), 1);
                QVERIFY2(!key->property("centerText").toString().isEmpty(), qPrintable(legend));
                QCOMPARE(key->property("state").toString(), QStringLiteral("default"));
            } else {
                QVERIFY2(!key->property("centerText").toString().isEmpty()
                             || !key->property("url").toString().isEmpty(),
                         qPrintable(legend));
            }
        }
        QVERIFY(window.shoot("factory-keyboard-remap"));

        QVERIFY(window.openPage(KeyboardLighting));
        auto* lighting = window.page()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
        QTRY_COMPARE_WITH_TIMEOUT(lighting->lightModeName(), QStringLiteral("Wave"), OpenTimeoutMs);
        QCOMPARE(lighting->brightness(), KeyboardFactoryImage::Brightness);
        QVERIFY(window.shoot("factory-keyboard-lighting"));

        QVERIFY(window.openPage(KeyboardSettings));
        auto* settings = window.page()->pageManager<KBSetManager>(DeviceManager::KBSet);
        QTRY_COMPARE_WITH_TIMEOUT(settings->curFWVersion(), FactoryVersion, OpenTimeoutMs);
        QTRY_COMPARE(settings->sleepTime(), KeyboardFactoryImage::SleepMinutes);
        QVERIFY(window.shoot("factory-keyboard-settings"));
        noWarnings(log);
        window.stop();
    }

    void mousePages()
    {
        MousePageWindow window;
        QVERIFY(window.start(Mouse, QStringLiteral("wireless")));
        LogCapture log;
        QTRY_COMPARE_WITH_TIMEOUT(cardConfigName(window), FactoryConfiguration, OpenTimeoutMs);

        // The page reads the key records, then the macro names.
        const auto macroReads = [&window] {
            return window.mouse().firmware.memoryRequests().filter(QStringLiteral("at 0xfd")).size();
        };
        const int macrosBefore = macroReads();
        QVERIFY(window.openPage(MouseRemap));
        const QJsonArray buttons = DeviceProfileFile::load(Mouse)->value("layout").toArray();
        QVERIFY(!buttons.isEmpty());
        const auto button = [&window](int index) { return window.shown(QStringLiteral("keyButton%1").arg(index)); };
        const auto label = [&button](int index) {
            QQuickItem* text = button(index) ? MainViewHarness::visualChild(button(index), "keyLabel") : nullptr;
            return text ? text->property("text").toString() : QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(macroReads() > macrosBefore, OpenTimeoutMs);
        // Each button holds its own function: the default state, its name.
        QCOMPARE(label(0), QStringLiteral("Left"));
        for (int index = 0; index < buttons.size(); ++index) {
            QVERIFY(button(index));
            QVERIFY2(!label(index).isEmpty(), qPrintable(QString::number(index)));
            QCOMPARE(button(index)->property("state").toString(), QStringLiteral("default"));
        }
        QVERIFY(window.shoot("factory-mouse-remap"));

        QVERIFY(window.openPage(MouseSettings));
        auto* settings = window.page()->pageManager<MSSettingManager>(DeviceManager::MSSetting);
        QTRY_COMPARE_WITH_TIMEOUT(settings->curTransparentVersion(), FactoryVersion, OpenTimeoutMs);
        QCOMPARE(settings->curDongleVersion(), FactoryVersion);
        noWarnings(log);
        window.stop();
    }

    // A mouse of each chip family as it leaves the factory: each button,
    // the wheel's directions too, shows its own function, the firmware
    // panels their versions and one product colour is marked.
    void mouseFamilies_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::newRow("Realtek") << "Astrel A1"
                                 << "wired";
        QTest::newRow("nRF52") << "Rivel R1"
                               << "wired";
        QTest::newRow("NearLink") << "Nimbra NL1"
                                  << "wireless";
        QTest::newRow("WCH") << "Zendra W1"
                             << "wired";
        QTest::newRow("Telink") << "Pellix P1"
                                << "wired";
    }

    void mouseFamilies()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        FamilyPageWindow window;
        QVERIFY(window.start(model, connectType));
        LogCapture log;
        QTRY_COMPARE_WITH_TIMEOUT(cardConfigName(window), FactoryConfiguration, OpenTimeoutMs);

        QVERIFY(window.openPage(MouseRemap));
        auto* remap = window.page()->pageManager<MSRemapManager>(DeviceManager::MSRemap);
        QVERIFY(remap);
        QTRY_VERIFY_WITH_TIMEOUT(remap->keyInfoLoaded(), OpenTimeoutMs);
        const KeyCodeTable functions = KeyBoardDataHandler::loadKeyCodeConfig({{"country", "standard"}});
        const QJsonArray buttons = DeviceProfileFile::load(model)->value("layout").toArray();
        QVERIFY(!buttons.isEmpty());
        for (int index = 0; index < buttons.size(); ++index) {
            const QString own = functions.value(buttons.at(index).toObject().value("keywords").toString()).alias;
            QTRY_VERIFY_WITH_TIMEOUT(window.shown(QStringLiteral("keyButton%1").arg(index)), OpenTimeoutMs);
            QQuickItem* button = window.shown(QStringLiteral("keyButton%1").arg(index));
            QQuickItem* label = MainViewHarness::visualChild(button, "keyLabel");
            QCOMPARE(label->property("text").toString(), own);
            QCOMPARE(button->property("state").toString(), QStringLiteral("default"));
        }
        QVERIFY(window.shoot("factory-" + model + "-remap"));

        QVERIFY(window.openPage(MouseSettings));
        auto* settings = window.page()->pageManager<MSSettingManager>(DeviceManager::MSSetting);
        QVERIFY(settings);
        QStringList panels {QStringLiteral("mouseFirmwareVersion")};
        if (!settings->isWired())
            panels << QStringLiteral("receiverFirmwareVersion");
        for (const QString& panel : panels) {
            QTRY_VERIFY_WITH_TIMEOUT(window.shown(panel), OpenTimeoutMs);
            QTRY_VERIFY2_WITH_TIMEOUT(window.shown(panel)->property("text").toString().contains(QLatin1Char('V')),
                                      qPrintable(window.shown(panel)->property("text").toString()), OpenTimeoutMs);
        }
        QVERIFY(window.shown(QStringLiteral("productColor0")));
        QTRY_COMPARE(settings->prodColorType(), 1);
        QVERIFY(window.shoot("factory-" + model + "-settings"));
        noWarnings(log);
        window.stop();
    }

    // A magnetic-switch keyboard: its lighting lists the modes of its
    // profile, the current one among them, and every key shows the trigger
    // travel it leaves the factory with.
    void analogKeyboardPages()
    {
        KeyboardPageWindow window;
        QVERIFY(window.start(AnalogKeyboard, QStringLiteral("wired")));
        LogCapture log;

        QVERIFY(window.openPage(KeyboardLighting));
        auto* lighting = window.page()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
        QVERIFY(lighting);
        QTRY_COMPARE_WITH_TIMEOUT(lighting->lightModeName(), QStringLiteral("Wave"), OpenTimeoutMs);
        const LightModeModel* modes = lighting->lightModeModel();
        QVERIFY(modes->rowCount() > KeyboardFactoryImage::BuiltInLightModes);
        // Row 0 stands for no mode; the profile's modes follow.
        QCOMPARE(modes->getLightModeInfo(1).name, QStringLiteral("Static"));
        QCOMPARE(lighting->brightness(), KeyboardFactoryImage::Brightness);
        QVERIFY(window.shoot("factory-analog-lighting"));

        QVERIFY(window.openPage(KeyboardTravel));
        auto* service = window.page()->pageManager<KBServiceManager>(DeviceManager::KBService);
        QVERIFY(service);
        const QString ownTravel = QString::number(KeyboardFactoryImage::Travel / 100.0, 'f', 2);
        QTRY_VERIFY_WITH_TIMEOUT(service->deviceKeyItemList().size() > 60, OpenTimeoutMs);
        for (const QPointer<QQuickItem>& key : service->deviceKeyItemList())
            QTRY_COMPARE(key->property("traveltext").toString(), ownTravel);
        QVERIFY(window.shoot("factory-analog-travel"));

        // The light controller's version after the keyboard's own.
        QVERIFY(window.openPage(KeyboardSettings));
        auto* settings = window.page()->pageManager<KBSetManager>(DeviceManager::KBSet);
        QVERIFY(settings);
        QTRY_COMPARE_WITH_TIMEOUT(settings->curTransparentVersion(),
                                  QString::number(KeyboardFactoryImage::LightControllerVersion), OpenTimeoutMs);
        QTRY_VERIFY(window.shown(QStringLiteral("keyboardFirmwareVersion")));
        QCOMPARE(window.shown(QStringLiteral("keyboardFirmwareVersion"))->property("text").toString(),
                 "Current Version: " + FactoryVersion + " - " + FactoryVersion);
        noWarnings(log);
        window.stop();
    }
};

TAVIX_TEST_MAIN(tst_FactoryPages)
#include "tst_factorypages.moc"
