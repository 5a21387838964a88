#include "Bytes.h"
#include "KeyboardPageWindow.h"
#include "OverviewRows.h"
#include "TestMain.h"

#include "core/NameField.h"
#include "devices/DeviceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "overview/OverviewManager.h"
#include "protocol/CommandId.h"
#include "shell/models/OverviewModel.h"

#include <QQuickItem>
#include <QThread>

namespace {

using Rows = QList<QStringList>;

const QString Keyboard = QStringLiteral("K680diy 61");
constexpr int Profile = 0;
constexpr int OpenTimeoutMs = 5000;
constexpr quint32 FirmwareVersion = 0x08;
constexpr quint32 ProfileName = 0xF0;

// What the keyboard holds, by the offset in its profile's settings page.
const QMap<quint32, QByteArray> Settings {
    {0x04, Bytes::of({0, 1, 0, 0})},                    // Win lock on
    {0x08, Bytes::of({101, 0, 0, 0})},                  // under-switch light: Breathing
    {0x2C, Bytes::of({0x82, 0, 0x82, 0})},              // report rate code of 4000 Hz
    {0x30, Bytes::of({15, 0, 0, 0})},                   // sleep after 15 minutes
    {0x34 + 8, Bytes::of({4, 2, 1, 0, 9, 9, 9, 0})},    // Breathing: brightness 4, speed 2
    {0x84, Bytes::of({1, 1, 2, 1})},                    // side light: Flow
    {0x88, Bytes::of({7, 1, 0, 0, 0, 0, 0, 0})},        // charging light: brightness 7
    {0x90, Bytes::of({6, 1, 0, 0, 0, 0, 0, 0})},        // decorative light: brightness 6
    {0x98 + 2 * 8, Bytes::of({5, 3, 0, 0, 0, 0, 0, 0})} // Flow: brightness 5, speed 3
};

// Keys given another function, by their keywords; every other key sends its
// own code.
const QMap<QString, QByteArray> Remapped {
    {QStringLiteral("A"), Bytes::of({0x01, 1, 0, 0x05})}, // the key B
    {QStringLiteral("S"), Bytes::of({0x08, 1, 0, 3})},    // macro 3
    {QStringLiteral("D"), Bytes::of({0x09, 0x24, 2})},    // the third profile
    {QStringLiteral("F"), Bytes::of({0x09, 0x05})},       // backlight brighter
};

QStringList row(const QString& key, const QString& value, const QString& state = {}, const QString& url = {})
{
    return {key, value, state, url};
}

} // namespace

// The acceptance check of the overview: opened on a simulated keyboard of the
// DIY series, at a real keyboard's pace, its basic, light and remap lists
// show what the keyboard's memory holds, and no exchange runs on the GUI
// thread.
class tst_OverviewMemory : public QObject
{
    Q_OBJECT

    KeyboardPageWindow window;

    OverviewManager* overview() const { return window.page()->overviewManager(); }

    // Every key of the base layer as the keyboard holds it.
    void seedKeys()
    {
        SimFirmware& firmware = window.keyboard().firmware;
        const KeyCodeTable codes = KeyBoardDataHandler::loadKeyCodeConfig({{"country", "standard"}});
        for (const KeyButtonConfigInfo& key : KeyBoardDataHandler::loadKeyBoardConfig(Keyboard).keys) {
            const int own = codes.value(key.keywords).code;
            QVERIFY2(own >= 0 && own < 0x100, qPrintable(key.keywords));
            const QByteArray record = Remapped.value(key.keywords, Bytes::of({0x01, 1, 0, own}));
            firmware.writeMemory(SimFirmware::keyboardKeyTable(Profile, 0) + 16 * quint32(key.key), record);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(window.start(Keyboard, QStringLiteral("wired"), [this] {
            SimFirmware& firmware = window.keyboard().firmware;
            firmware.seedKeyboardProfiles(Profile, Settings);
            firmware.writeMemory(SimFirmware::keyboardProfilePage(Profile) + ProfileName,
                                 NameField::encode(QStringLiteral("Tournament")));
            firmware.writeMemory(FirmwareVersion, Bytes::of({1, 4, 2, 0}));
            firmware.answerWith(CommandId::ReceiverVersion, Bytes::of({2, 0, 7}));
            seedKeys();
            window.keyboard().useRealTimings();
        }));
    }

    void cleanupTestCase() { window.stop(); }

    void showsWhatTheKeyboardHolds()
    {
        QQuickItem* button = window.shown(QStringLiteral("overviewButton"));
        QVERIFY(button);
        QVERIFY(QTest::qWaitFor([&] { return button->isVisible(); }, OpenTimeoutMs));
        SimDevice& device = *window.keyboard().device;
        device.clearWrites();
        window.click(button);
        QVERIFY(QTest::qWaitFor([this] { return !overview()->busy(); }, OpenTimeoutMs));
        QVERIFY(!window.visible(QStringLiteral("overviewFailure")));

        QCOMPARE(OverviewRows::rows(overview()->basicModel()),
                 (Rows {row("Model", Keyboard), row("Configuration", "Tournament"), row("Connection type", "Wired"),
                        row("Keyboard firmware version", "V1.4.2"), row("Dongle firmware version", "V2.0.7"),
                        row("Win lock", "On"), row("Wireless sleep time", "15min"), row("Polling rate", "4000Hz")}));
        QCOMPARE(OverviewRows::rows(overview()->underSwitchLightModel()),
                 (Rows {row("Lighting effect", "Breathing"), row("Brightness", "4"), row("Speed", "2")}));
        QCOMPARE(OverviewRows::rows(overview()->sideLightModel()),
                 (Rows {row("Lighting effect", "Flow"), row("Brightness", "5"), row("Speed", "3")}));
        QCOMPARE(OverviewRows::rows(overview()->decorativeLightModel()), Rows {row("Brightness", "6")});
        QCOMPARE(OverviewRows::rows(overview()->chargingLightModel()), Rows {row("Brightness", "7")});
        QCOMPARE(OverviewRows::rows(overview()->remapModel()),
                 (Rows {row("A", "B", "remap"), row("S", "3(macro)", "remap"), row("D", "", "multimedia", "profile3"),
                        row("F", "LED_increase", "multimedia", "led_increment")}));

        QVERIFY(!device.writes().isEmpty());
        QCOMPARE(device.writesOn(QThread::currentThreadId()), 0);
    }
};

TAVIX_TEST_MAIN(tst_OverviewMemory)
#include "tst_overviewmemory.moc"
