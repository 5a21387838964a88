#include "KeyboardLightingMemory.h"
#include "KeyboardPageWindow.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "MousePageWindow.h"
#include "TestMain.h"

#include "devices/DeviceManager.h"
#include "mouse/MouseDpiRecord.h"
#include "mouse/MsParameterManager.h"
#include "shell/HostPointerSettings.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

namespace {

constexpr int DpiModule = 20;
constexpr int ParameterModule = 23;
constexpr int LightingModule = 0;
// Long enough for an edit sent on focus-out to reach the device.
constexpr int QuietMs = 300;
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
        if (!m_keyboard) {
            m_keyboard = std::make_unique<KeyboardPageWindow>();
            if (!m_keyboard->start(QStringLiteral("Korrin K104"), QStringLiteral("wired"),
                                   [this] { holdBreathing(m_keyboard->keyboard()); }))
                return nullptr;
        }
        return m_keyboard.get();
    }

    const SimFirmware& firmware() const { return m_mouse ? m_mouse->mouse().firmware : m_keyboard->keyboard().firmware; }

    // The field, shown and taking input, below the item of that name.
    static QQuickItem* field(DevicePageWindow& window, const QString& holder, const QString& name)
    {
        QQuickItem* field = nullptr;
        QTest::qWaitFor(
            [&] {
                QQuickItem* below = window.shown(holder);
                field = below ? MainViewHarness::visibleBelow(below, name) : nullptr;
                return field && field->isEnabled();
            },
            5000);
        return field;
    }

    // A click into the field, as a user gives it focus.
    static void focus(DevicePageWindow& window, QQuickItem* field)
    {
        window.click(field);
        QTRY_VERIFY(field->hasActiveFocus());
    }

    // Focus goes elsewhere, as a click on another control takes it.
    static void leave(DevicePageWindow& window, QQuickItem* field)
    {
        window.view()->rootObject()->forceActiveFocus();
        QTRY_VERIFY(!field->hasActiveFocus());
        QTest::qWait(QuietMs);
        QVERIFY(window.settle());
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

        QTest::newRow("dpi") << "mouse" << DpiModule << "dpiValueBoth" << "dpiInput" << "";
        QTest::newRow("dpi x") << "mouse" << DpiModule << "dpiValueX" << "dpiInput" << "xySwitch";
        QTest::newRow("dpi y") << "mouse" << DpiModule << "dpiValueY" << "dpiInput" << "xySwitch";
        QTest::newRow("scroll lines") << "mouse" << ParameterModule << "scrollLines" << "scrollLinesField" << "";
        QTest::newRow("red") << "keyboard" << LightingModule << "colourPanel" << "channelR" << "";
        QTest::newRow("green") << "keyboard" << LightingModule << "colourPanel" << "channelG" << "";
        QTest::newRow("blue") << "keyboard" << LightingModule << "colourPanel" << "channelB" << "";
    }

    void leavingAFieldUntouchedSendsNothing()
    {
        QFETCH(QString, device);
        QFETCH(int, module);
        QFETCH(QString, holder);
        QFETCH(QString, name);
        QFETCH(QString, firstClick);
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
        leave(*page, input);

        const QStringList writes = writesSince(firmware(), mark);
        QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QLatin1Char('\n'))));
        QVERIFY(!hostWrites || hostWrites->isEmpty());
        QCOMPARE(input->property("text").toString(), shown);
        if (device == QLatin1String("mouse"))
            QCOMPARE(dpiLevels(m_mouse->mouse()).value("DPIListX").toList().at(CurrentLevel).toInt(), HeldDpi);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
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
};

TAVIX_TEST_MAIN(tst_ValueFields)
#include "tst_valuefields.moc"
