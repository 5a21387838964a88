#include "KeyboardLightingMemory.h"
#include "KeyboardPageWindow.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "MousePageWindow.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "mouse/MouseDpiRecord.h"
#include "mouse/MsParameterManager.h"
#include "shell/HostPointerSettings.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>

#include <memory>

namespace {

constexpr int DpiModule = 20;
constexpr int ParameterModule = 23;
constexpr int LightingModule = 0;
// The mouse's current level (the second) holds a value off the DPI page's
// list, as a profile or another tool leaves it.
constexpr int CurrentLevel = 1;
constexpr int HeldDpi = 833;
constexpr int TypedDpi = 1600;

using Lighting = KeyboardLightingMemory;

struct DpiRecords
{
    QByteArray x;
    QByteArray y;
};

DpiRecords dpiRecords(const SimNordic54Mouse& mouse)
{
    return {mouse.firmware.memory(mouse.area(0) + SimNordic54Mouse::DpiRecord, MouseDpiRecord::XRecordSize),
            mouse.firmware.memory(mouse.area(0) + SimNordic54Mouse::YDpiRecord, MouseDpiRecord::YRecordSize)};
}

QVariantMap dpiLevels(const SimNordic54Mouse& mouse)
{
    const DpiRecords records = dpiRecords(mouse);
    return MouseDpiRecord::decode(records.x, records.y).value_or(QVariantMap());
}

// "DPIListX 400 800 …, DPIListY …", for a comparison that shows them.
QString levelsText(const QVariantMap& levels)
{
    QStringList parts;
    for (auto entry = levels.cbegin(); entry != levels.cend(); ++entry) {
        QStringList values;
        for (const QVariant& value : entry.value().toList())
            values.append(value.toString());
        parts.append(entry.key() + QLatin1Char(' ') + (values.isEmpty() ? entry.value().toString() : values.join(' ')));
    }
    return parts.join(QStringLiteral(", "));
}

void holdDpi(SimNordic54Mouse& mouse, int level, int dpi)
{
    const DpiRecords records = dpiRecords(mouse);
    QVariantMap map = MouseDpiRecord::decode(records.x, records.y).value();
    for (const char* list : {"DPIListX", "DPIListY"}) {
        QVariantList values = map.value(QLatin1String(list)).toList();
        values[level] = dpi;
        map.insert(QLatin1String(list), values);
    }
    const MouseDpiRecord::Records held =
        MouseDpiRecord::encode(map, records.x.right(MouseDpiRecord::KeptSize)).value();
    mouse.firmware.writeMemory(mouse.area(0) + SimNordic54Mouse::DpiRecord, held.x);
    mouse.firmware.writeMemory(mouse.area(0) + SimNordic54Mouse::YDpiRecord, held.y);
}

// Breathing current on the keyboard, in one colour the palette shows.
void holdBreathing(SimModel& keyboard)
{
    keyboard.firmware.seedKeyboardProfiles(0, {{Lighting::CurrentMode, QByteArray::fromHex("65325000")}});
    keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(0) + Lighting::TrendModes + 1 * 8,
                                  QByteArray::fromHex("3c460100 0a80ff00"));
}

// The indicator's two lights in colours of their own.
const QByteArray AtmosphereHeld = QByteArray::fromHex("3c460100 0a80ff00");
const QByteArray ChargeHeld = QByteArray::fromHex("28460100 11223300");

void holdIndicator(SimModel& keyboard)
{
    keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(0) + Lighting::AtmosphereLight, AtmosphereHeld);
    keyboard.firmware.writeMemory(SimFirmware::keyboardProfilePage(0) + Lighting::ChargeLight, ChargeHeld);
}

QStringList writesSince(const SimFirmware& firmware, int mark)
{
    return firmware.memoryRequests().mid(mark).filter(QRegularExpression(QStringLiteral("^write")));
}

} // namespace

// The pages' value fields as a user meets them: clicked into and left
// without typing, which sends nothing, and typed in, which sends the typed
// value alone. Each row names the device, the page, the field and, for a
// field shown only after a step, the switch clicked first.
class tst_ValueFields : public QObject
{
    Q_OBJECT

    std::unique_ptr<MousePageWindow> m_mouse;
    std::unique_ptr<KeyboardPageWindow> m_keyboard;
    QString m_keyboardModel;

    DevicePageWindow* window(const QString& device)
    {
        if (device == QLatin1String("mouse")) {
            if (m_keyboard) {
                m_keyboard->stop();
                m_keyboard.reset();
            }
            if (!m_mouse) {
                m_mouse = std::make_unique<MousePageWindow>();
                if (!m_mouse->start(QStringLiteral("Oskel X1"), QStringLiteral("wireless"),
                                    [this] { holdDpi(m_mouse->mouse(), CurrentLevel, HeldDpi); }))
                    return nullptr;
            }
            return m_mouse.get();
        }
        if (m_mouse) {
            m_mouse->stop();
            m_mouse.reset();
        }
        // The indicator light is on a keyboard of its own.
        const QString model =
            device == QLatin1String("indicator") ? QStringLiteral("K680diy 75") : QStringLiteral("Korrin K104");
        if (m_keyboard && m_keyboardModel != model) {
            m_keyboard->stop();
            m_keyboard.reset();
        }
        if (!m_keyboard) {
            m_keyboard = std::make_unique<KeyboardPageWindow>();
            m_keyboardModel = model;
            if (!m_keyboard->start(model, QStringLiteral("wired"), [this, device] {
                    holdBreathing(m_keyboard->keyboard());
                    if (device == QLatin1String("indicator"))
                        holdIndicator(m_keyboard->keyboard());
                }))
                return nullptr;
        }
        return m_keyboard.get();
    }

    const SimFirmware& firmware() const { return m_mouse ? m_mouse->mouse().firmware : m_keyboard->keyboard().firmware; }

    // The field, shown and taking input, below the item of that name; null
    // when none came to take input.
    static QQuickItem* field(DevicePageWindow& window, const QString& holder, const QString& name)
    {
        QQuickItem* field = nullptr;
        const bool takesInput = QTest::qWaitFor(
            [&] {
                QQuickItem* below = window.shown(holder);
                field = below ? MainViewHarness::visibleBelow(below, name) : nullptr;
                return field && field->isEnabled();
            },
            5000);
        return takesInput ? field : nullptr;
    }

    // A click into the field, as a user gives it focus.
    static void focus(DevicePageWindow& window, QQuickItem* field)
    {
        window.click(field);
        QTRY_VERIFY(field->hasActiveFocus());
    }

    // Focus goes elsewhere, as a click on another control takes it, or as a
    // click on the page beside the field leaves it.
    static void leave(DevicePageWindow& window, QQuickItem* field, bool clickBeside = false)
    {
        if (clickBeside)
            QVERIFY(window.clickBeside(field));
        else
            window.view()->rootObject()->forceActiveFocus();
        QTRY_VERIFY(!field->hasActiveFocus());
        // What leaving sends is asked as the focus goes, into the engine's
        // queue or as a posted answer: settling waits until it is served.
        QVERIFY(window.settle());
    }

    // The field emptied, then typed in, as a user types into it.
    static void retype(DevicePageWindow& window, const QString& typed)
    {
        QTest::keyClick(window.view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window.view(), Qt::Key_Backspace);
        for (const QChar key : typed)
            QTest::keyClick(window.view(), key.toLatin1());
    }

    // The page's field, on the page of module; null when it never took input.
    QQuickItem* openField(const QString& device, int module, const QString& holder, const QString& name)
    {
        DevicePageWindow* page = window(device);
        if (!page || !page->openPage(module) || !page->settle())
            return nullptr;
        return field(*page, holder, name);
    }

    // The lighting page's red channel, with its page and the page's manager.
    struct RedField
    {
        QQuickItem* field = nullptr;
        DevicePageWindow* page = nullptr;
        KBLightingManager* lighting = nullptr;
    };

    static QString shownText(DevicePageWindow& window, const QString& name)
    {
        QQuickItem* item = window.shown(name);
        return item ? item->property("text").toString() : QString();
    }

    RedField openRed()
    {
        RedField red;
        red.field =
            openField(QStringLiteral("keyboard"), LightingModule, QStringLiteral("colourPanel"), QStringLiteral("channelR"));
        red.page = red.field ? window(QStringLiteral("keyboard")) : nullptr;
        red.lighting = red.page ? red.page->page()->pageManager<KBLightingManager>(DeviceManager::KBLighting) : nullptr;
        return red;
    }

private slots:
    void cleanupTestCase()
    {
        if (m_mouse)
            m_mouse->stop();
        if (m_keyboard)
            m_keyboard->stop();
    }

    void leavingAFieldUntouchedSendsNothing_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstClick");
        QTest::addColumn<bool>("clickBeside");

        QTest::newRow("dpi") << "mouse" << DpiModule << "dpiValueBoth" << "dpiInput" << "" << false;
        QTest::newRow("dpi, clicked beside") << "mouse" << DpiModule << "dpiValueBoth" << "dpiInput" << "" << true;
        QTest::newRow("dpi x") << "mouse" << DpiModule << "dpiValueX" << "dpiInput" << "xySwitch" << false;
        QTest::newRow("dpi y") << "mouse" << DpiModule << "dpiValueY" << "dpiInput" << "xySwitch" << false;
        QTest::newRow("scroll lines") << "mouse" << ParameterModule << "scrollLines" << "scrollLinesField" << ""
                                      << false;
        QTest::newRow("scroll lines, clicked beside")
            << "mouse" << ParameterModule << "scrollLines" << "scrollLinesField" << "" << true;
        QTest::newRow("red") << "keyboard" << LightingModule << "colourPanel" << "channelR" << "" << false;
        QTest::newRow("red, clicked beside") << "keyboard" << LightingModule << "colourPanel" << "channelR" << ""
                                             << true;
        QTest::newRow("green") << "keyboard" << LightingModule << "colourPanel" << "channelG" << "" << false;
        QTest::newRow("blue") << "keyboard" << LightingModule << "colourPanel" << "channelB" << "" << false;
    }

    void leavingAFieldUntouchedSendsNothing()
    {
        QFETCH(QString, device);
        QFETCH(int, module);
        QFETCH(QString, holder);
        QFETCH(QString, name);
        QFETCH(QString, firstClick);
        QFETCH(bool, clickBeside);
        LogCapture log;
        DevicePageWindow* page = window(device);
        QVERIFY(page);
        QVERIFY(page->openPage(module));
        QVERIFY(page->settle());
        if (!page->visible(holder) && !firstClick.isEmpty()) {
            QQuickItem* step = page->shown(firstClick);
            QVERIFY(step);
            // On the switch, right of its label.
            page->click(step, 0.9);
            QVERIFY(page->settle());
        }
        QQuickItem* input = field(*page, holder, name);
        QVERIFY2(input, qPrintable(name + QStringLiteral(" never took input")));
        const QString shown = input->property("text").toString();
        auto* parameters = page->page()->pageManager<MsParameterManager>(DeviceManager::MsParameter);
        auto* host = parameters ? parameters->findChild<HostPointerSettings*>() : nullptr;
        std::unique_ptr<QSignalSpy> hostWrites =
            host ? std::make_unique<QSignalSpy>(host, &HostPointerSettings::written) : nullptr;
        const int mark = firmware().memoryRequests().size();

        focus(*page, input);
        leave(*page, input, clickBeside);

        const QStringList writes = writesSince(firmware(), mark);
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QLatin1Char('\n'))));
        QVERIFY(!hostWrites || hostWrites->isEmpty());
        QCOMPARE(input->property("text").toString(), shown);
        if (device == QLatin1String("mouse"))
            QCOMPARE(dpiLevels(m_mouse->mouse()).value("DPIListX").toList().at(CurrentLevel).toInt(), HeldDpi);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void aFieldLeftIncompleteShowsItsValueAgain_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");

        QTest::newRow("dpi emptied") << "mouse" << DpiModule << "dpiValueBoth" << "dpiInput" << "";
        QTest::newRow("scroll lines emptied") << "mouse" << ParameterModule << "scrollLines" << "scrollLinesField"
                                              << "";
        QTest::newRow("scroll lines at -") << "mouse" << ParameterModule << "scrollLines" << "scrollLinesField"
                                           << "-";
        QTest::newRow("red emptied") << "keyboard" << LightingModule << "colourPanel" << "channelR" << "";
        QTest::newRow("green emptied") << "keyboard" << LightingModule << "colourPanel" << "channelG" << "";
        QTest::newRow("blue emptied") << "keyboard" << LightingModule << "colourPanel" << "channelB" << "";
    }

    // A text the validator finds incomplete finishes no editing: left, the
    // field shows its value again, unselected, and sends nothing.
    void aFieldLeftIncompleteShowsItsValueAgain()
    {
        QFETCH(QString, device);
        QFETCH(int, module);
        QFETCH(QString, holder);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QQuickItem* input = openField(device, module, holder, name);
        QVERIFY(input);
        DevicePageWindow& page = *window(device);
        const QString shown = input->property("text").toString();
        const int mark = firmware().memoryRequests().size();

        focus(page, input);
        retype(page, typed);
        QCOMPARE(input->property("text").toString(), typed);
        leave(page, input);

        QCOMPARE(input->property("text").toString(), shown);
        QCOMPARE(input->property("selectedText").toString(), QString());
        const QStringList writes = writesSince(firmware(), mark);
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QLatin1Char('\n'))));
    }

    // A user empties R and leaves it, then chooses a colour: the red the
    // colour brought is the program's, and a click into R and out sends
    // nothing.
    void aColourChosenAfterAnEmptiedChannelIsNotSentAgain()
    {
        const RedField opened = openRed();
        QVERIFY(opened.lighting);
        QQuickItem* red = opened.field;
        DevicePageWindow& page = *opened.page;
        focus(page, red);
        retype(page, QString());
        leave(page, red);
        // Green, "#00FF0A".
        page.click(page.shown(QStringLiteral("preset3")));
        QTRY_COMPARE(red->property("text").toString(), QStringLiteral("0"));
        QVERIFY(page.settle());
        const int mark = firmware().memoryRequests().size();

        focus(page, red);
        leave(page, red);

        const QStringList writes = writesSince(firmware(), mark);
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QLatin1Char('\n'))));
        QCOMPARE(red->property("text").toString(), QStringLiteral("0"));
    }

    // A colour the program shows while the user types in R leaves the
    // typing in R; leaving R then shows the colour's red and sends nothing.
    void aTextSetWhileTypingIsNotSent()
    {
        const RedField opened = openRed();
        QVERIFY(opened.lighting);
        QQuickItem* red = opened.field;
        DevicePageWindow& page = *opened.page;
        opened.lighting->setLatestColor(QStringLiteral("#0A80FF"));
        QTRY_COMPARE(red->property("text").toString(), QStringLiteral("10"));
        const int mark = firmware().memoryRequests().size();

        focus(page, red);
        retype(page, QStringLiteral("5"));
        // As a switch or a reload shows another colour.
        opened.lighting->setLatestColor(QStringLiteral("#00FF0A"));
        QTRY_COMPARE(shownText(page, QStringLiteral("channelG")), QStringLiteral("255"));
        QCOMPARE(red->property("text").toString(), QStringLiteral("5"));
        leave(page, red);

        const QStringList writes = writesSince(firmware(), mark);
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QLatin1Char('\n'))));
        QCOMPARE(red->property("text").toString(), QStringLiteral("0"));
    }

    // A red typed back to the one the field showed before the program's
    // last colour is the user's change, and is written.
    void aValueTypedBackToAnEarlierOneIsSent()
    {
        const RedField opened = openRed();
        QVERIFY(opened.lighting);
        QQuickItem* red = opened.field;
        DevicePageWindow& page = *opened.page;
        // Another colour shown, then the keyboard's again, as a switch there
        // and back shows them.
        opened.lighting->setLatestColor(QStringLiteral("#00FF0A"));
        opened.lighting->setLatestColor(QStringLiteral("#0A80FF"));
        QTRY_COMPARE(red->property("text").toString(), QStringLiteral("10"));

        focus(page, red);
        retype(page, QStringLiteral("0"));
        QTest::keyClick(page.view(), Qt::Key_Return);
        leave(page, red);

        const quint32 breathing = SimFirmware::keyboardProfilePage(0) + Lighting::TrendModes + 1 * 8;
        QTRY_COMPARE(firmware().memory(breathing, 8).toHex(' '), QByteArray("3c 46 01 00 00 80 ff 00"));
    }

    void aKeystrokeLeavingTheTextAsItWasSendsNothing_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pasted");

        QTest::newRow("red typed over itself") << "keyboard" << LightingModule << "colourPanel" << "channelR" << false;
        QTest::newRow("red pasted over itself") << "keyboard" << LightingModule << "colourPanel" << "channelR" << true;
        QTest::newRow("dpi pasted over itself") << "mouse" << DpiModule << "dpiValueBoth" << "dpiInput" << true;
    }

    // All of the text selected and replaced by the same text, typed (a
    // one-digit value) or pasted: the text did not change, and leaving the
    // field sends nothing, however many texts the program showed before.
    void aKeystrokeLeavingTheTextAsItWasSendsNothing()
    {
        QFETCH(QString, device);
        QFETCH(int, module);
        QFETCH(QString, holder);
        QFETCH(QString, name);
        QFETCH(bool, pasted);
        QQuickItem* input = openField(device, module, holder, name);
        QVERIFY(input);
        DevicePageWindow& page = *window(device);
        if (auto* lighting = page.page()->pageManager<KBLightingManager>(DeviceManager::KBLighting)) {
            // Red 10, then 0, as a switch there and back shows them.
            lighting->setLatestColor(QStringLiteral("#0A80FF"));
            lighting->setLatestColor(QStringLiteral("#00FF0A"));
            QTRY_COMPARE(input->property("text").toString(), QStringLiteral("0"));
        }
        const QString shown = input->property("text").toString();
        QVERIFY(page.settle());
        const int mark = firmware().memoryRequests().size();

        focus(page, input);
        QTest::keyClick(page.view(), Qt::Key_A, Qt::ControlModifier);
        if (pasted) {
            QTest::keyClick(page.view(), Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(page.view(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(page.view(), shown.at(0).toLatin1());
        }
        QCOMPARE(input->property("text").toString(), shown);
        QTest::keyClick(page.view(), Qt::Key_Return);
        leave(page, input);

        const QStringList writes = writesSince(firmware(), mark);
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QLatin1Char('\n'))));
        QCOMPARE(input->property("text").toString(), shown);
    }

    // The typed value, snapped onto the page's list, is all that is written:
    // both DPI records of the level, nothing else.
    void aTypedValueIsWrittenAlone()
    {
        DevicePageWindow* page = window(QStringLiteral("mouse"));
        QVERIFY(page);
        QVERIFY(page->openPage(DpiModule));
        QVERIFY(page->settle());
        // The split the table's rows opened closes again.
        if (!page->visible(QStringLiteral("dpiValueBoth"))) {
            page->click(page->shown(QStringLiteral("xySwitch")), 0.9);
            QVERIFY(page->settle());
        }
        QQuickItem* input = field(*page, QStringLiteral("dpiValueBoth"), QStringLiteral("dpiInput"));
        QVERIFY(input);
        QVariantMap expected = dpiLevels(m_mouse->mouse());
        for (const char* list : {"DPIListX", "DPIListY"}) {
            QVariantList values = expected.value(QLatin1String(list)).toList();
            values[CurrentLevel] = TypedDpi;
            expected.insert(QLatin1String(list), values);
        }
        const int mark = firmware().memoryRequests().size();

        focus(*page, input);
        QTest::keyClick(page->view(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar digit : QString::number(TypedDpi))
            QTest::keyClick(page->view(), digit.toLatin1());
        QTest::keyClick(page->view(), Qt::Key_Return);
        leave(*page, input);

        QTRY_COMPARE(levelsText(dpiLevels(m_mouse->mouse())), levelsText(expected));
        const QStringList writes = writesSince(firmware(), mark);
        QVERIFY(!writes.isEmpty());
        const QRegularExpression at(QStringLiteral("at 0x([0-9a-fA-F]+)"));
        const quint32 area = m_mouse->mouse().area(0);
        for (const QString& write : writes) {
            const quint32 address = at.match(write).captured(1).toUInt(nullptr, 16);
            const bool xRecord = address >= area + SimNordic54Mouse::DpiRecord
                && address < area + SimNordic54Mouse::DpiRecord + MouseDpiRecord::XRecordSize;
            const bool yRecord = address >= area + SimNordic54Mouse::YDpiRecord
                && address < area + SimNordic54Mouse::YDpiRecord + MouseDpiRecord::YRecordSize;
            QVERIFY2(xRecord || yRecord, qPrintable(write));
        }
        QCOMPARE(input->property("text").toString(), QString::number(TypedDpi));
    }

    void keysAfterEscapeReplaceTheValueShown_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");

        QTest::newRow("dpi") << "mouse" << DpiModule << "dpiValueBoth" << "dpiInput" << "1200";
        QTest::newRow("scroll lines") << "mouse" << ParameterModule << "scrollLines" << "scrollLinesField" << "12";
        QTest::newRow("red") << "keyboard" << LightingModule << "colourPanel" << "channelR" << "20";
    }

    // A typing given back with Escape leaves the field's focus, not a caret
    // after the value shown: the keys typed next make the value, which
    // Return sends, and never add to the value given back.
    void keysAfterEscapeReplaceTheValueShown()
    {
        QFETCH(QString, device);
        QFETCH(int, module);
        QFETCH(QString, holder);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QQuickItem* input = openField(device, module, holder, name);
        QVERIFY(input);
        DevicePageWindow& page = *window(device);
        const QString shown = input->property("text").toString();
        QVERIFY(shown != typed);

        focus(page, input);
        retype(page, QStringLiteral("7"));
        QTest::keyClick(page.view(), Qt::Key_Escape);
        QCOMPARE(input->property("text").toString(), shown);
        QVERIFY(input->hasActiveFocus());
        for (const QChar key : typed)
            QTest::keyClick(page.view(), key.toLatin1());
        QCOMPARE(input->property("text").toString(), typed);
        QTest::keyClick(page.view(), Qt::Key_Return);
        leave(page, input);

        QTRY_COMPARE(input->property("text").toString(), typed);
        if (device == QLatin1String("mouse") && module == DpiModule)
            QCOMPARE(dpiLevels(m_mouse->mouse()).value("DPIListX").toList().at(CurrentLevel).toInt(), typed.toInt());
    }

    // "Charging status" picked while its read waits on the keyboard, and a
    // red typed for it: the send is refused with a word, and the panel shows
    // at once the light it holds (the decorative one, read), not the red
    // typed over its green and blue; then the charging light, once read.
    void anIndicatorSendRefusedShowsTheLightHeldAtOnce()
    {
        LogCapture log;
        DevicePageWindow* page = window(QStringLiteral("indicator"));
        QVERIFY(page);
        QVERIFY(page->openPage(LightingModule));
        QVERIFY(page->settle());
        auto* lighting = page->page()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
        page->click(page->shown(QStringLiteral("lightingTab2")));
        QTRY_COMPARE(lighting->moduleName(), QStringLiteral("RgbIndicator"));
        QVERIFY(page->settle());
        QQuickItem* red = field(*page, QStringLiteral("indicatorColour"), QStringLiteral("channelR"));
        QVERIFY(red);
        const QString decorative = QStringLiteral("#0A80FF");
        QTRY_COMPARE(shownText(*page, QStringLiteral("currentColourText")), decorative);
        SimModel& keyboard = m_keyboard->keyboard();
        const quint32 profile = SimFirmware::keyboardProfilePage(0);
        ToastLog toasts(page->view()->promptManager());

        keyboard.device->holdRequests(true);
        const auto release = qScopeGuard([&keyboard] { keyboard.device->holdRequests(false); });
        page->click(page->shown(QStringLiteral("indicator_charge")));
        QTRY_VERIFY(keyboard.device->requestsWaiting() > 0);
        focus(*page, red);
        retype(*page, QStringLiteral("5"));
        QTest::keyClick(page->view(), Qt::Key_Return);
        QCOMPARE(toasts.shown(),
                 QStringList {"normal: The indicator light picked is still being read; the change was not written."});
        QCOMPARE(shownText(*page, QStringLiteral("currentColourText")), decorative);
        QCOMPARE(red->property("text").toString(), QStringLiteral("10"));

        keyboard.device->holdRequests(false);
        QTRY_COMPARE(shownText(*page, QStringLiteral("currentColourText")), QStringLiteral("#112233"));
        QVERIFY(page->settle());
        QCOMPARE(keyboard.firmware.memory(profile + Lighting::AtmosphereLight, 8), AtmosphereHeld);
        QCOMPARE(keyboard.firmware.memory(profile + Lighting::ChargeLight, 8), ChargeHeld);
        QCOMPARE(toasts.count(), 1);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void keysAfterTheEditEndsReachNoField_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("after");

        QTest::newRow("dpi, given back by the mouse's DPI button")
            << "mouse" << DpiModule << "dpiValueBoth" << "dpiInput" << "3" << "dpi button" << "000";
        QTest::newRow("dpi, sent") << "mouse" << DpiModule << "dpiValueBoth" << "dpiInput" << "1200" << "sent"
                                   << "5";
        QTest::newRow("scroll lines, sent")
            << "mouse" << ParameterModule << "scrollLines" << "scrollLinesField" << "3" << "sent" << "4";
        QTest::newRow("red, sent") << "keyboard" << LightingModule << "colourPanel" << "channelR" << "20" << "sent"
                                   << "1";
        QTest::newRow("green, sent") << "keyboard" << LightingModule << "colourPanel" << "channelG" << "20"
                                     << "sent" << "1";
        QTest::newRow("blue, sent") << "keyboard" << LightingModule << "colourPanel" << "channelB" << "20" << "sent"
                                    << "1";
        QTest::newRow("indicator red, refused while the light picked is read")
            << "indicator" << LightingModule << "indicatorColour" << "channelR" << "5" << "refused" << "1";
    }

    // A typing the page gave back, or a send (taken or refused), ends the
    // edit: the field shows the value held, unselected, without the focus,
    // and the keys typed next reach no field and write nothing.
    void keysAfterTheEditEndsReachNoField()
    {
        QFETCH(QString, device);
        QFETCH(int, module);
        QFETCH(QString, holder);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QFETCH(QString, after);
        LogCapture log;
        DevicePageWindow* page = window(device);
        QVERIFY(page);
        QVERIFY(page->openPage(module));
        QVERIFY(page->settle());
        auto* lighting = page->page()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
        if (device == QLatin1String("indicator")) {
            page->click(page->shown(QStringLiteral("lightingTab2")));
            QTRY_COMPARE(lighting->moduleName(), QStringLiteral("RgbIndicator"));
            QVERIFY(page->settle());
        }
        QQuickItem* input = field(*page, holder, name);
        QVERIFY(input);
        auto* parameters = page->page()->pageManager<MsParameterManager>(DeviceManager::MsParameter);
        auto* host = parameters ? parameters->findChild<HostPointerSettings*>() : nullptr;
        std::unique_ptr<QSignalSpy> hostWrites = host && module == ParameterModule
            ? std::make_unique<QSignalSpy>(host, &HostPointerSettings::written)
            : nullptr;
        ToastLog toasts(page->view()->promptManager());
        const auto held = [&] {
            if (m_mouse)
                return levelsText(dpiLevels(m_mouse->mouse()));
            const quint32 profile = SimFirmware::keyboardProfilePage(0);
            QByteArray lights = firmware().memory(profile + Lighting::TrendModes + 1 * 8, 8);
            if (device == QLatin1String("indicator"))
                lights += firmware().memory(profile + Lighting::AtmosphereLight, 8)
                    + firmware().memory(profile + Lighting::ChargeLight, 8);
            return QString::fromLatin1(lights.toHex(' '));
        };

        if (ending == QLatin1String("refused")) {
            // "Charging status" picked, the red sent while its read waits.
            m_keyboard->keyboard().device->holdRequests(true);
            page->click(page->shown(QStringLiteral("indicator_charge")));
            QTRY_VERIFY(m_keyboard->keyboard().device->requestsWaiting() > 0);
        }
        focus(*page, input);
        retype(*page, typed);
        if (ending == QLatin1String("dpi button")) {
            SimNordic54Mouse& mouse = m_mouse->mouse();
            mouse.firmware.writeMemory(mouse.area(0) + SimNordic54Mouse::DpiLevel, QByteArray(1, 3));
            mouse.sendStatus(0, 3, 50, 0, 0x01);
            QTRY_COMPARE(toasts.count(), 1);
        } else {
            QTest::keyClick(page->view(), Qt::Key_Return);
        }
        if (ending == QLatin1String("refused")) {
            QCOMPARE(toasts.count(), 1);
            m_keyboard->keyboard().device->holdRequests(false);
            QTRY_COMPARE(lighting->latestColor().toUpper(), QStringLiteral("#112233"));
        }
        QVERIFY(page->settle());
        if (hostWrites)
            QTRY_COMPARE(hostWrites->count(), 1);
        const QString ended = held();
        const int told = toasts.count();
        const QString shown = input->property("text").toString();
        QVERIFY(!input->hasActiveFocus());
        QCOMPARE(input->property("selectedText").toString(), QString());

        for (const QChar key : after)
            QTest::keyClick(page->view(), key.toLatin1());
        QTest::keyClick(page->view(), Qt::Key_Return);
        QVERIFY(page->settle());

        QCOMPARE(input->property("text").toString(), shown);
        QCOMPARE(held(), ended);
        QVERIFY(!hostWrites || hostWrites->count() == 1);
        QCOMPARE(toasts.count(), told);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_ValueFields)
#include "tst_valuefields.moc"
