#include "MousePageRows.h"

#include "MainViewHarness.h"
#include "SimMouse.h"
#include "SimNordic54Mouse.h"

#include "devices/DeviceManager.h"
#include "mouse/MSRemapManager.h"

#include <QHash>
#include <QQuickItem>
#include <QTest>

namespace {

using Moves = ConfigurationMoves;

// Offsets inside a configuration area of the mouse: its key records, 4
// bytes a button, the motion sync and the sleep time.
constexpr quint32 KeyRecordsOffset = 0;
constexpr int Buttons = 7;
constexpr quint32 MotionSyncOffset = SimNordic54Mouse::ReturnRate + 5;
constexpr quint32 SleepTimeOffset = SimNordic54Mouse::PressDelay + 2;
// The report rate codes by their index on the 125 Hz to 8000 Hz scale.
const QByteArray RateCodes = QByteArray::fromHex("08040201848281");

QByteArray heldIn(const Moves& moves, int configuration, quint32 offset, int count)
{
    return moves.mouse().firmware.memory(moves.mouse().area(configuration) + offset, count);
}

void writeIn(Moves& moves, int configuration, quint32 offset, const QByteArray& bytes)
{
    moves.mouse().firmware.writeMemory(moves.mouse().area(configuration) + offset, bytes);
}

// Where a configuration holds what a page shows, at offset in its area.
auto inArea(quint32 offset)
{
    return [offset](const Moves& moves, int configuration) { return moves.mouse().area(configuration) + offset; };
}

// --- The DPI page: the levels ----------------------------------------------

QQuickItem* dpiCell(const Moves& moves, int row)
{
    QQuickItem* dpi = moves.shown(QStringLiteral("msDpiPage"));
    return dpi ? MainViewHarness::visualChild(
               dpi, row == 0 ? QStringLiteral("addLevelCell") : QStringLiteral("levelCell%1").arg(row))
               : nullptr;
}

void seedDpi(Moves& moves)
{
    const QByteArray levels = SimMouse::dpiRecord({500, 1200, 2000, 4000}, 1);
    writeIn(moves, 1, SimNordic54Mouse::DpiRecord, levels);
    writeIn(moves, 1, SimNordic54Mouse::YDpiRecord, levels.left(16));
}

QString dpiShown(const Moves& moves)
{
    QStringList levels;
    for (int row = 1; QQuickItem* cell = dpiCell(moves, row); ++row) {
        QQuickItem* value = MainViewHarness::visualChild(cell, QStringLiteral("levelValue"));
        levels << (value ? value->property("text").toString() : QString());
    }
    return levels.join(',');
}

QString dpiHeld(const Moves& moves, int configuration)
{
    const QByteArray record = heldIn(moves, configuration, SimNordic54Mouse::DpiRecord, 15);
    QStringList levels;
    for (int level = 0; level <= quint8(record.at(14)); ++level)
        levels << QString::number(quint8(record.at(2 * level)) | quint8(record.at(2 * level + 1)) << 8);
    return levels.join(',');
}

// --- The performance page: the report rate ---------------------------------

QString rateShown(const Moves& moves)
{
    for (int index = 0; index < RateCodes.size(); ++index) {
        QQuickItem* option = moves.shown(QStringLiteral("pollingRateOption%1").arg(index));
        if (option && option->property("selected").toBool())
            return QString::number(index);
    }
    return {};
}

QString rateHeld(const Moves& moves, int configuration)
{
    return QString::number(RateCodes.indexOf(heldIn(moves, configuration, SimNordic54Mouse::ReturnRate, 1)));
}

// --- The parameter page: the motion sync and the press delay ---------------

void seedParameters(Moves& moves)
{
    for (int configuration : {0, 1}) {
        writeIn(moves, configuration, MotionSyncOffset, QByteArray(1, char(configuration == 0)));
        writeIn(moves, configuration, SimNordic54Mouse::PressDelay, QByteArray(1, configuration == 0 ? 5 : 9));
    }
}

QString parametersShown(const Moves& moves)
{
    QQuickItem* sync = moves.shown(QStringLiteral("motionSyncSwitch"));
    QQuickItem* delay = moves.shown(QStringLiteral("debounceSliderValue"));
    if (!sync || !delay)
        return {};
    return QStringLiteral("sync %1, press %2")
        .arg(int(sync->property("on").toBool()))
        .arg(delay->property("text").toString());
}

QString parametersHeld(const Moves& moves, int configuration)
{
    return QStringLiteral("sync %1, press %2ms")
        .arg(int(heldIn(moves, configuration, MotionSyncOffset, 1).at(0)))
        .arg(int(heldIn(moves, configuration, SimNordic54Mouse::PressDelay, 1).at(0)));
}

// --- The remap page: the buttons' functions --------------------------------

void seedButtons(Moves& moves)
{
    // Left, right, middle, forward on both side buttons and the wheel; the
    // second configuration has back on the back button.
    const QByteArray records = QByteArray::fromHex("03000100 03000200 03000400 03001000 03001000 0BFF00FF 0BFF01FF");
    writeIn(moves, 0, KeyRecordsOffset, records);
    writeIn(moves, 1, KeyRecordsOffset, QByteArray(records).replace(3 * 4, 4, QByteArray::fromHex("03000800")));
}

QString buttonsShown(const Moves& moves)
{
    QStringList labels;
    for (int button = 0; button < Buttons; ++button) {
        QQuickItem* item = moves.shown(QStringLiteral("keyButton%1").arg(button));
        QQuickItem* label = item ? MainViewHarness::visualChild(item, QStringLiteral("keyLabel")) : nullptr;
        labels << (label ? label->property("text").toString() : QString());
    }
    return labels.join(',');
}

QString buttonsHeld(const Moves& moves, int configuration)
{
    // The labels the page gives these records.
    static const QHash<QByteArray, QString> labels {
        {"03000100", QStringLiteral("Left")},        {"03000200", QStringLiteral("Right")},
        {"03000400", QStringLiteral("Middle")},      {"03000800", QStringLiteral("Back")},
        {"03001000", QStringLiteral("Forward")},     {"0bff00ff", QStringLiteral("Roller forward")},
        {"0bff01ff", QStringLiteral("Roller back")},
    };
    const QByteArray records = heldIn(moves, configuration, KeyRecordsOffset, 4 * Buttons);
    QStringList held;
    for (int button = 0; button < Buttons; ++button) {
        const QByteArray record = records.mid(4 * button, 4).toHex();
        held << labels.value(record, QString(record));
    }
    return held.join(',');
}

// The back button given the middle button's function.
void changeButtons(Moves& moves)
{
    moves.harness().click(moves.shown(QStringLiteral("keyButton3")));
    auto* remap = moves.devicePage()->pageManager<MSRemapManager>(DeviceManager::MSRemap);
    QVERIFY(remap);
    QQuickItem* middle = nullptr;
    for (QQuickItem* item : remap->charControls()) {
        if (item && item->property("alias").toString() == QLatin1String("Middle"))
            middle = item;
    }
    QVERIFY(middle);
    moves.harness().click(middle);
}

// --- The settings page: the sleep time -------------------------------------

void seedSleep(Moves& moves)
{
    for (int configuration : {0, 1})
        writeIn(moves, configuration, SleepTimeOffset, QByteArray(1, configuration == 0 ? 20 : 45));
}

QString sleepHeld(const Moves& moves, int configuration)
{
    return QStringLiteral("%1min").arg(quint8(heldIn(moves, configuration, SleepTimeOffset, 1).at(0)));
}

const QString Oskel = QStringLiteral("Oskel X1");

} // namespace

// A test for each group, so that they run beside each other.
const ConfigurationMoves::Pages& MousePageRows::pointerPages()
{
    static const Moves::Pages pages = {
        {"DPI", Oskel, Moves::Kind::Mouse, -1, 0, QStringLiteral("msDpiPage"), false, seedDpi, dpiShown, dpiHeld,
         inArea(SimNordic54Mouse::DpiRecord), [](Moves& moves) { moves.harness().click(dpiCell(moves, 0)); }, {}, {},
         {}, {}, true},
        {"performance", Oskel, Moves::Kind::Mouse, 22, 0, QStringLiteral("msPerformancePage"), false,
         [](Moves& moves) { writeIn(moves, 1, SimNordic54Mouse::ReturnRate, QByteArray(1, 0x02)); }, rateShown,
         rateHeld, inArea(SimNordic54Mouse::ReturnRate),
         [](Moves& moves) { moves.harness().click(moves.shown(QStringLiteral("pollingRateOption5"))); }, {}, {}, {},
         {}, true},
        {"parameters", Oskel, Moves::Kind::Mouse, 23, 0, QStringLiteral("msParameterPage"), false, seedParameters,
         parametersShown, parametersHeld, inArea(SimNordic54Mouse::PressDelay),
         [](Moves& moves) { moves.clickAcross(QStringLiteral("debounceMark16"), 0.5); }},
    };
    return pages;
}

const ConfigurationMoves::Pages& MousePageRows::settingsAndRemapPages()
{
    static const Moves::Pages pages = {
        {"settings",
         Oskel,
         Moves::Kind::Mouse,
         24,
         0,
         QStringLiteral("msSettingPage"),
         false,
         seedSleep,
         [](const Moves& moves) { return moves.textOf(QStringLiteral("sleepTimeValue")); },
         sleepHeld,
         inArea(SleepTimeOffset),
         [](Moves& moves) { moves.clickAcross(QStringLiteral("sleepTimeSlider"), 0.75); },
         {},
         {},
         [](Moves& moves) { writeIn(moves, 2, SleepTimeOffset, QByteArray(1, 10)); },
         [](const Moves& moves) { return moves.textOf(QStringLiteral("sleepTimeNote")); },
         true},
        {"remap", Oskel, Moves::Kind::Mouse, 21, 0, QStringLiteral("msRemapPage"), false, seedButtons, buttonsShown,
         buttonsHeld, inArea(KeyRecordsOffset), changeButtons},
    };
    return pages;
}
