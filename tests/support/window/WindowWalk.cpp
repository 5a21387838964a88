#include "WindowWalk.h"

#include "CheckingBuild.h"
#include "GuiExchangeCheck.h"
#include "KeyItems.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "ToastLog.h"

#include "core/BaseDevice.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "devices/InteractiveManager.h"
#include "keyremap/KBServiceManager.h"
#include "mouse/MSRemapManager.h"
#include "settings/ConfigureManager.h"
#include "shell/ViewHandler.h"

#include <QColor>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// Values read or made in steps after a page opens, or after a click.
constexpr int ShownMs = 5000 * kCheckingBuildSlowdown;
// A configuration added shows its tile this soon after Confirm.
constexpr int TileShownMs = 100 * kCheckingBuildSlowdown;
// A device that got no request for this long has answered what was asked.
constexpr int QuietMs = 250;
// The window's default size, whatever the screen.
constexpr float DefaultScale = 1.0f;
// Choices are numbered from 0 or 1 up to a few dozen.
constexpr int MostChoices = 40;

// The module ids of the bar.
using Module = InteractiveManager;

const QHash<int, const char*>& moduleNames()
{
    static const QHash<int, const char*> names {
        {WindowWalk::Configurations, "Configurations"},
        {Module::KbLighting, "Lighting"},
        {Module::KbPerformance, "Performance"},
        {Module::KbRemap, "Remap"},
        {Module::KbSettings, "Settings"},
        {Module::KbTravel, "Travel"},
        {Module::MsDpi, "DPI"},
        {Module::MsRemap, "Remap"},
        {Module::MsPerformance, "Performance"},
        {Module::MsParameter, "Parameter"},
        {Module::MsSettings, "Settings"},
        {Module::ScreenLights, "Screen lights"},
        {Module::StationSettings, "Station settings"},
    };
    return names;
}

// The tab rows of the pages: an item a tab, named by its model's string.
const char* const TabRows[] = {"lightingTab", "remapTab"};

QQuickItem* root(const WindowWalk& walk)
{
    return walk.window().view()->rootObject();
}

QQuickItem* shownBelow(QQuickItem* parent, const QString& objectName)
{
    return parent ? MainViewHarness::visibleBelow(parent, objectName) : nullptr;
}

QString tabName(QQuickItem* tab)
{
    const QQmlContext* context = qmlContext(tab);
    return context ? context->contextProperty(QStringLiteral("modelData")).toString() : QString();
}

QList<QQuickItem*> shownTabs(const WindowWalk& walk)
{
    QList<QQuickItem*> tabs;
    for (const char* row : TabRows) {
        for (int i = 0; QQuickItem* tab = shownBelow(root(walk), QLatin1String(row) + QString::number(i)); ++i)
            tabs.append(tab);
    }
    return tabs;
}

bool tabChosen(const QQuickItem* tab)
{
    const QVariant current = tab->property("current");
    return current.isValid() ? current.toBool() : tab->property("checked").toBool();
}

KBServiceManager* keyService(const WindowWalk& walk)
{
    return walk.window().page()->pageManager<KBServiceManager>(DeviceManager::KBService);
}

QQuickItem* key(const WindowWalk& walk, const QString& keywords)
{
    KBServiceManager* service = keyService(walk);
    return service ? keyItemNamed(*service, keywords) : nullptr;
}

// A tile of a palette by a property it carries (a keyboard's "keywords", a
// mouse's "alias"), waited for: palettes are made in steps.
QQuickItem* paletteTile(const WindowWalk& walk, const QString& palette, const char* property, const QString& value)
{
    QQuickItem* found = nullptr;
    const std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* parent) -> QQuickItem* {
        for (QQuickItem* child : parent->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->property(property).toString() == value)
                return child;
            if (QQuickItem* below = search(child))
                return below;
        }
        return nullptr;
    };
    const auto made = [&] {
        QQuickItem* holder = shownBelow(root(walk), palette);
        found = holder ? search(holder) : nullptr;
        return found != nullptr;
    };
    return QTest::qWaitFor(made, ShownMs) ? found : nullptr;
}

QQuickItem* keyboardCharacter(const WindowWalk& walk, const QString& keywords)
{
    return paletteTile(walk, QStringLiteral("characterContent"), "keywords", keywords);
}

QQuickItem* mouseCharacter(const WindowWalk& walk, const QString& alias)
{
    return paletteTile(walk, QStringLiteral("characterHolder"), "alias", alias);
}

// Clicks the first shown choice prefix<i> that flag does not mark, once the
// page marks one (it shows what the device holds), and waits until the
// choice clicked is marked; false when there was none or it did not take.
bool pickAnother(WindowWalk& walk, const QString& prefix, const char* flag, int first = 0)
{
    const auto choice = [&](int i) { return shownBelow(root(walk), prefix + QString::number(i)); };
    const auto usable = [](QQuickItem* item) {
        const QVariant usable = item->property("usable");
        return item->isEnabled() && (!usable.isValid() || usable.toBool());
    };
    int picked = -1;
    const bool shown = QTest::qWaitFor(
        [&] {
            int marked = -1;
            picked = -1;
            for (int i = first; i < first + MostChoices; ++i) {
                QQuickItem* item = choice(i);
                if (item && item->property(flag).toBool())
                    marked = i;
                else if (item && picked < 0 && usable(item))
                    picked = i;
            }
            return marked >= 0 && picked >= 0;
        },
        ShownMs);
    if (!shown)
        return false;
    return walk.click(choice(picked))
        && QTest::qWaitFor([&] { return choice(picked) && choice(picked)->property(flag).toBool(); }, ShownMs);
}

// Clicks a switch and waits until it shows the other state.
bool flip(WindowWalk& walk, const QString& name)
{
    QQuickItem* toggle = walk.await(name);
    if (!toggle)
        return false;
    const bool was = toggle->property("on").toBool();
    return walk.click(toggle)
        && QTest::qWaitFor(
               [&] {
                   QQuickItem* now = shownBelow(root(walk), name);
                   return now && now->property("on").toBool() != was;
               },
               ShownMs);
}

// A click on a slider's track at a fraction of its width; waits until the
// slider holds another value.
bool slide(WindowWalk& walk, const QString& name, qreal across)
{
    QQuickItem* slider = walk.await(name);
    if (!slider)
        return false;
    const QVariant was = slider->property("value");
    return walk.click(slider, across) && QTest::qWaitFor([&] { return slider->property("value") != was; }, ShownMs);
}

// Types a name into the open name field of a dialog and confirms it.
bool enterName(WindowWalk& walk, const char* field, const char* confirm, const QString& name)
{
    QQuickItem* input = walk.await(QLatin1String(field));
    if (!input)
        return false;
    input->setProperty("text", name);
    return walk.click(walk.await(QLatin1String(confirm)));
}

void verifyWritten(const WindowWalk& walk, int mark)
{
    QVERIFY2(QTest::qWaitFor([&] { return walk.wroteSince(mark); }, ShownMs), "the device got no write");
}

void verifyKeyState(const WindowWalk& walk, const QString& keywords, const QString& state)
{
    QQuickItem* item = key(walk, keywords);
    QVERIFY(item);
    QTRY_COMPARE_WITH_TIMEOUT(item->property("state").toString(), state, ShownMs);
}

// Selects a key of the on-screen keyboard, as a click on it does.
bool selectKey(WindowWalk& walk, const QString& keywords)
{
    QQuickItem* item = key(walk, keywords);
    return walk.click(item) && QTest::qWaitFor([&] { return item->property("selected").toBool(); }, ShownMs);
}

// Carries a character of the palette into a slot of an editor.
bool carry(WindowWalk& walk, const QString& keywords, const QString& slot)
{
    return walk.click(keyboardCharacter(walk, keywords)) && walk.click(walk.await(slot));
}

// The changes.

void pickLightMode(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(pickAnother(walk, QStringLiteral("lightMode"), "current", 1));
    verifyWritten(walk, mark);
}

// The last mode of the grid, a custom one, scrolled to as a user scrolls.
void pickCustomLightMode(WindowWalk& walk)
{
    QQuickItem* grid = walk.await(QStringLiteral("lightModeView"));
    QVERIFY(grid);
    const int last = grid->property("count").toInt() - 1;
    QVERIFY(last > 0);
    QMetaObject::invokeMethod(grid, "positionViewAtEnd");
    QQuickItem* mode = walk.await(QStringLiteral("lightMode%1").arg(last));
    QVERIFY(mode);
    const int mark = walk.memoryMark();
    walk.click(mode);
    QTRY_VERIFY_WITH_TIMEOUT(mode->property("current").toBool(), ShownMs);
    verifyWritten(walk, mark);
}

// A solid mode of the user's own, every key of it painted with a preset.
void paintCustomMode(WindowWalk& walk)
{
    QQuickItem* add = walk.await(QStringLiteral("lightMode0"));
    QVERIFY(add);
    walk.click(add);
    QVERIFY(walk.await(QStringLiteral("addLightModePopup")));
    QVERIFY(enterName(walk, "lightModeName", "addConfirm", QStringLiteral("Walk")));
    QQuickItem* selectAll = walk.await(QStringLiteral("selectAllKeys"));
    QVERIFY(selectAll);
    walk.click(selectAll);
    QQuickItem* preset = walk.await(walk.await(QStringLiteral("colourPanel")), QStringLiteral("preset2"));
    QVERIFY(preset);
    const int mark = walk.memoryMark();
    walk.click(preset);
    const QColor painted(QStringLiteral("#FFF500"));
    // At once, before the device answers.
    for (const QPointer<QQuickItem>& item : keyService(walk)->deviceKeyItemList())
        QCOMPARE(item ? item->property("keyLightingColor").value<QColor>() : QColor(), painted);
    verifyWritten(walk, mark);
}

void slideBrightness(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(slide(walk, QStringLiteral("brightnessPanelSlider"), 0.3));
    verifyWritten(walk, mark);
}

void pickSideLightMode(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(pickAnother(walk, QStringLiteral("sideLightMode"), "current"));
    verifyWritten(walk, mark);
}

void pickIndicatorColour(WindowWalk& walk)
{
    QQuickItem* preset = walk.await(walk.await(QStringLiteral("indicatorColour")), QStringLiteral("preset3"));
    QVERIFY(preset);
    const int mark = walk.memoryMark();
    QVERIFY(walk.click(preset));
    verifyWritten(walk, mark);
}

void giveKeyCharacter(WindowWalk& walk)
{
    QVERIFY(selectKey(walk, QStringLiteral("A")));
    QQuickItem* character = keyboardCharacter(walk, QStringLiteral("B"));
    QVERIFY(character);
    const int mark = walk.memoryMark();
    walk.click(character);
    QTRY_COMPARE_WITH_TIMEOUT(key(walk, QStringLiteral("A"))->property("centerText").toString(), QStringLiteral("B"),
                              ShownMs);
    verifyWritten(walk, mark);
}

void giveKeyProfileSwitch(WindowWalk& walk)
{
    QVERIFY(selectKey(walk, QStringLiteral("S")));
    QQuickItem* previous = walk.await(QStringLiteral("profileControl0"));
    QVERIFY(previous);
    const int mark = walk.memoryMark();
    walk.click(previous);
    verifyKeyState(walk, QStringLiteral("S"), QStringLiteral("multimedia"));
    verifyWritten(walk, mark);
}

// An analog panel's Apply: the key shows the panel's state and the device
// was written.
void applyPanel(WindowWalk& walk, const QString& apply, const QString& key, const QString& state)
{
    const int mark = walk.memoryMark();
    QVERIFY(walk.click(walk.await(apply)));
    verifyKeyState(walk, key, state);
    verifyWritten(walk, mark);
}

void applyDks(WindowWalk& walk)
{
    QVERIFY(selectKey(walk, QStringLiteral("E")));
    QVERIFY(carry(walk, QStringLiteral("C"), QStringLiteral("dksButton1")));
    applyPanel(walk, QStringLiteral("dksApply"), QStringLiteral("E"), QStringLiteral("DKS"));
}

void applyModTap(WindowWalk& walk)
{
    QVERIFY(selectKey(walk, QStringLiteral("Q")));
    QVERIFY(carry(walk, QStringLiteral("B"), QStringLiteral("mtClickSlot")));
    QVERIFY(carry(walk, QStringLiteral("C"), QStringLiteral("mtLongPressSlot")));
    applyPanel(walk, QStringLiteral("mtApply"), QStringLiteral("Q"), QStringLiteral("MT"));
}

void applyToggle(WindowWalk& walk)
{
    QVERIFY(selectKey(walk, QStringLiteral("R")));
    QVERIFY(carry(walk, QStringLiteral("F"), QStringLiteral("tglSlot")));
    applyPanel(walk, QStringLiteral("tglApply"), QStringLiteral("R"), QStringLiteral("TGL"));
}

void bindRapidPair(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(flip(walk, QStringLiteral("rsPair1Switch")));
    verifyKeyState(walk, QStringLiteral("W"), QStringLiteral("RS"));
    verifyWritten(walk, mark);
}

void bindSocdPair(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(flip(walk, QStringLiteral("socdPair2Switch")));
    verifyKeyState(walk, QStringLiteral("A"), QStringLiteral("SOCD"));
    verifyWritten(walk, mark);
}

// In the open macro editor, once it lists the new macro: the macro opened,
// one key recorded into it and saved.
bool recordMacro(WindowWalk& walk, QQuickItem* editor)
{
    QQuickItem* list = walk.await(editor, QStringLiteral("macroList"));
    if (!list || !QTest::qWaitFor([&] { return list->property("count").toInt() > 0; }, ShownMs))
        return false;
    const QList<QQuickItem*> rows = list->property("contentItem").value<QQuickItem*>()->childItems();
    QQuickItem* record = walk.await(editor, QStringLiteral("record"));
    if (rows.isEmpty() || !walk.click(rows.first(), 0.25) || !record)
        return false;
    // The macro read as it opens, before anything is recorded into it.
    walk.settle();
    if (!QTest::qWaitFor([&] { return record->isEnabled(); }, ShownMs) || !walk.click(record)
        || !QTest::qWaitFor([&] { return walk.keys().isEnabled(); }, ShownMs))
        return false;
    walk.keys().keyDown(0x00);
    walk.keys().keyUp(0x00);
    QQuickItem* save = walk.await(editor, QStringLiteral("save"));
    if (!walk.click(record) || !save || !QTest::qWaitFor([&] { return save->isEnabled(); }, ShownMs)
        || !walk.click(save) || !QTest::qWaitFor([&] { return !save->isEnabled(); }, ShownMs))
        return false;
    walk.settle();
    return true;
}

bool closeEditor(WindowWalk& walk, QQuickItem* editor)
{
    return walk.click(walk.await(editor, QStringLiteral("close")))
        && QTest::qWaitFor([&] { return !editor->isVisible(); }, ShownMs);
}

// A macro recorded in the editor, which opens on a new one, given to a key.
void bindKeyboardMacro(WindowWalk& walk)
{
    QVERIFY(walk.click(walk.await(QStringLiteral("addMacro"))));
    QQuickItem* editor = walk.await(QStringLiteral("macroEditor"));
    QVERIFY(editor);
    QVERIFY(recordMacro(walk, editor));
    QVERIFY(closeEditor(walk, editor));
    QVERIFY(selectKey(walk, QStringLiteral("G")));
    const int mark = walk.memoryMark();
    QVERIFY(walk.click(walk.await(QStringLiteral("macroControl0"))));
    verifyKeyState(walk, QStringLiteral("G"), QStringLiteral("macro"));
    verifyWritten(walk, mark);
}

void turnKnob(WindowWalk& walk)
{
    QQuickItem* text = walk.await(QStringLiteral("knobText2"));
    QVERIFY(text);
    const QString before = text->property("text").toString();
    QVERIFY(walk.click(walk.await(QStringLiteral("knobButton2"))));
    QQuickItem* choice = walk.await(QStringLiteral("knobChoice3"));
    QVERIFY(choice);
    const int mark = walk.memoryMark();
    walk.click(choice);
    QTRY_VERIFY_WITH_TIMEOUT(text->property("text").toString() != before, ShownMs);
    verifyWritten(walk, mark);
}

void pickPerformanceMode(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(pickAnother(walk, QStringLiteral("performanceCard"), "selected"));
    verifyWritten(walk, mark);
}

// A key chosen, then a click on the trigger travel's track.
void setTravel(WindowWalk& walk)
{
    QVERIFY(selectKey(walk, QStringLiteral("W")));
    QQuickItem* w = key(walk, QStringLiteral("W"));
    const QString before = w->property("traveltext").toString();
    const int mark = walk.memoryMark();
    QVERIFY(walk.click(walk.await(QStringLiteral("travelTrack")), 0.3));
    QTRY_VERIFY_WITH_TIMEOUT(w->property("traveltext").toString() != before, ShownMs);
    verifyWritten(walk, mark);
}

void switchAdaptiveCalibration(WindowWalk& walk)
{
    QVERIFY(walk.click(walk.await(QStringLiteral("openCalibrationButton"))));
    QVERIFY(walk.await(QStringLiteral("calibrationPanel")));
    const int mark = walk.memoryMark();
    QVERIFY(flip(walk, QStringLiteral("adaptiveCalibrationSwitch")));
    verifyWritten(walk, mark);
    QVERIFY(walk.click(walk.await(QStringLiteral("returnTravelButton"))));
    QVERIFY(walk.await(QStringLiteral("travelDistancePanel")));
}

void slideSleepTime(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(slide(walk, QStringLiteral("sleepTimeSlider"), 0.75));
    verifyWritten(walk, mark);
}

void pickUsbReportRate(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(pickAnother(walk, QStringLiteral("usbReport"), "selected"));
    verifyWritten(walk, mark);
}

void pickDpiLevel(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(pickAnother(walk, QStringLiteral("levelCell"), "chosen", 1));
    verifyWritten(walk, mark);
}

// A button of the mouse given a palette's character.
void giveButtonCharacter(WindowWalk& walk)
{
    QQuickItem* forward = walk.await(QStringLiteral("keyButton4"));
    QVERIFY(forward);
    walk.click(forward);
    QVERIFY(walk.click(walk.await(QStringLiteral("paletteTab2"))));
    QQuickItem* character = mouseCharacter(walk, QStringLiteral("B"));
    QVERIFY(character);
    const int mark = walk.memoryMark();
    walk.click(character);
    QTRY_COMPARE_WITH_TIMEOUT(forward->property("state").toString(), QStringLiteral("keyboard"), ShownMs);
    verifyWritten(walk, mark);
}

void giveButtonCombination(WindowWalk& walk)
{
    QQuickItem* back = walk.await(QStringLiteral("keyButton3"));
    QVERIFY(back);
    const QString before = back->property("state").toString();
    walk.click(back);
    QVERIFY(walk.click(walk.await(QStringLiteral("combinationChip0"))));
    for (const QString& alias : {QStringLiteral("Ctrl"), QStringLiteral("C")}) {
        QQuickItem* character = mouseCharacter(walk, alias);
        QVERIFY(character);
        walk.click(character);
    }
    QQuickItem* apply = walk.await(QStringLiteral("applyCombination"));
    QVERIFY(apply);
    QTRY_VERIFY_WITH_TIMEOUT(apply->isEnabled(), ShownMs);
    const int mark = walk.memoryMark();
    walk.click(apply);
    QTRY_VERIFY_WITH_TIMEOUT(back->property("state").toString() != before, ShownMs);
    verifyWritten(walk, mark);
}

void bindMouseMacro(WindowWalk& walk)
{
    QVERIFY(walk.click(walk.await(QStringLiteral("openMacroEditor"))));
    QQuickItem* editor = walk.await(QStringLiteral("macroEditor"));
    QVERIFY(editor);
    QVERIFY(walk.click(walk.await(editor, QStringLiteral("newMacro"))));
    QVERIFY(recordMacro(walk, editor));
    QVERIFY(closeEditor(walk, editor));
    QQuickItem* middle = walk.await(QStringLiteral("keyButton2"));
    QVERIFY(walk.click(middle));
    const int mark = walk.memoryMark();
    QVERIFY(walk.click(walk.await(QStringLiteral("bindMacro0"))));
    QTRY_COMPARE_WITH_TIMEOUT(middle->property("state").toString(), QStringLiteral("macro"), ShownMs);
    verifyWritten(walk, mark);
}

void pickPollingRate(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(pickAnother(walk, QStringLiteral("pollingRateOption"), "selected"));
    verifyWritten(walk, mark);
}

void switchMotionSync(WindowWalk& walk)
{
    const int mark = walk.memoryMark();
    QVERIFY(flip(walk, QStringLiteral("motionSyncSwitch")));
    verifyWritten(walk, mark);
}

// The tile of the configuration of that name, waited for; null when none
// shows.
QQuickItem* awaitTile(const WindowWalk& walk, const QString& name)
{
    QQuickItem* found = nullptr;
    const auto shown = [&] {
        for (int i = 1; QQuickItem* tile = shownBelow(root(walk), QStringLiteral("configurationTile%1").arg(i)); ++i) {
            const QQuickItem* label = MainViewHarness::visualChild(tile, QStringLiteral("configurationName"));
            if (label && label->property("text").toString() == name)
                found = tile;
        }
        return found != nullptr;
    };
    return QTest::qWaitFor(shown, ShownMs) ? found : nullptr;
}

// The overlay opened from the title bar, a configuration added and renamed
// there, then closed. The new tile shows as Confirm is clicked, busy until
// the device has it.
void addConfiguration(WindowWalk& walk)
{
    const ConfigureManager* configurations = walk.window().view()->deviceListManager()->configureManager();
    QVERIFY(walk.click(walk.await(QStringLiteral("profileButton"))));
    QVERIFY(walk.await(QStringLiteral("userConfigure")));
    // The list the device holds, read as the overlay opens.
    QVERIFY(walk.await(QStringLiteral("configurationTile1")));
    QVERIFY(walk.click(walk.await(QStringLiteral("addConfigurationTile"))));
    QQuickItem* field = walk.await(QStringLiteral("nameField"));
    QVERIFY(field);
    field->setProperty("text", QStringLiteral("Walk"));
    QQuickItem* confirm = walk.await(QStringLiteral("confirmButton"));
    QVERIFY(confirm);
    QElapsedTimer sinceConfirm;
    sinceConfirm.start();
    QVERIFY(walk.click(confirm));
    QVERIFY(awaitTile(walk, QStringLiteral("Walk")));
    const qint64 shownAfter = sinceConfirm.elapsed();
    QVERIFY2(shownAfter <= TileShownMs,
             qPrintable(QStringLiteral("the added configuration's tile showed %1 ms after Confirm").arg(shownAfter)));
    QTRY_COMPARE_WITH_TIMEOUT(configurations->curConfigName(), QStringLiteral("Walk"), ShownMs);
    QQuickItem* tile = awaitTile(walk, QStringLiteral("Walk"));
    QVERIFY(tile);
    QVERIFY(!MainViewHarness::visualChild(tile, QStringLiteral("addingMark"))->isVisible());
    QVERIFY(walk.click(MainViewHarness::visualChild(tile, QStringLiteral("renameConfiguration"))));
    QVERIFY(enterName(walk, "nameField", "confirmButton", QStringLiteral("Walked")));
    QTRY_COMPARE_WITH_TIMEOUT(configurations->curConfigName(), QStringLiteral("Walked"), ShownMs);
    QVERIFY(walk.click(walk.await(QStringLiteral("profileMask")), 0.02));
    QTRY_VERIFY_WITH_TIMEOUT(!walk.window().visible(QStringLiteral("userConfigure")), ShownMs);
}

// What a module of a mouse shows that a configuration read from blank
// memory got wrong: a level of 0 DPI, a button without a function, no rate.
bool showsDpi(WindowWalk& walk)
{
    QQuickItem* dpi = walk.await(QStringLiteral("currentDpi"));
    return dpi && QTest::qWaitFor([&] { return dpi->property("text").toString().toInt() > 0; }, ShownMs);
}

bool showsButtonFunctions(WindowWalk& walk)
{
    if (!walk.await(QStringLiteral("keyButton0")))
        return false;
    const auto named = [&] {
        for (int i = 0; QQuickItem* button = shownBelow(root(walk), QStringLiteral("keyButton%1").arg(i)); ++i) {
            const QQuickItem* label = MainViewHarness::visualChild(button, QStringLiteral("keyLabel"));
            const QString text = label ? label->property("text").toString() : QString();
            if (button->property("state").toString() != QLatin1String("multimedia")
                && (text.isEmpty() || text == QStringLiteral("\u2013")))
                return false;
        }
        return true;
    };
    return QTest::qWaitFor(named, ShownMs);
}

bool showsPollingRate(WindowWalk& walk)
{
    const auto marked = [&] {
        for (int i = 0; i < MostChoices; ++i) {
            const QQuickItem* rate = shownBelow(root(walk), QStringLiteral("pollingRateOption%1").arg(i));
            if (rate && rate->property("selected").toBool())
                return true;
        }
        return false;
    };
    return QTest::qWaitFor(marked, ShownMs);
}

using ModuleCheck = bool (*)(WindowWalk& walk);
const QHash<int, ModuleCheck>& moduleChecks()
{
    static const QHash<int, ModuleCheck> checks {
        {Module::MsDpi, showsDpi},
        {Module::MsRemap, showsButtonFunctions},
        {Module::MsPerformance, showsPollingRate},
    };
    return checks;
}

// The configuration just added, entered module by module as a user looks
// it over: it holds what the mouse holds from the factory, and no page
// takes a value it holds for a failed read.
void visitAddedConfiguration(WindowWalk& walk)
{
    ToastLog toasts(walk.window().view()->promptManager());
    for (int module : walk.window().barModules()) {
        const QString name = QLatin1String(moduleNames().value(module));
        QVERIFY2(walk.window().enterModule(module), qPrintable(name + QStringLiteral(" did not open")));
        walk.settle();
        const ModuleCheck check = moduleChecks().value(module);
        QVERIFY2(!check || check(walk), qPrintable(name + QStringLiteral(" shows a value the mouse does not hold")));
    }
    const QStringList shown = toasts.shown();
    const QStringList errors = shown.filter(QRegularExpression(QStringLiteral("^error")));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

// What the device holds now, read by the test itself.
QVariantMap held(const WindowWalk& walk, QVariantMap (BaseDevice::*read)())
{
    BaseDevice* device = walk.window().page()->currentDevice();
    if (!device)
        return {};
    const GuiExchangeCheck::TestOwnExchanges readBack;
    return (device->*read)().value(QStringLiteral("DataMap")).toMap();
}

// The records of the buttons the remap page lists, in its order.
QVariantList heldKeys(const WindowWalk& walk)
{
    BaseDevice* device = walk.window().page()->currentDevice();
    auto* remap = walk.window().page()->pageManager<MSRemapManager>(DeviceManager::MSRemap);
    if (!device || !remap)
        return {};
    QVariantList keyIds;
    for (const KeyModel::KeyInfo& row : remap->keyModel()->keyInfoList())
        keyIds << row.layoutID;
    const GuiExchangeCheck::TestOwnExchanges readBack;
    return device->getKeyInfoList(keyIds, 0).value(QStringLiteral("DataList")).toList();
}

// Whether the page shows what the device holds in the configuration in
// use, waited for; the mismatch found last goes to failure.
using HeldCheck = bool (*)(const WindowWalk& walk, QString* failure);

bool dpiAsHeld(const WindowWalk& walk, QString* failure)
{
    const QVariantMap levels = held(walk, &BaseDevice::getDPIListInfo);
    const int level = levels.value(QStringLiteral("CurDpiGear")).toInt();
    const QString x = levels.value(QStringLiteral("DPIListX")).toList().value(level - 1).toString();
    const QQuickItem* shown = shownBelow(root(walk), QStringLiteral("currentDpi"));
    const QString text = shown ? shown->property("text").toString() : QString();
    *failure = QStringLiteral("%1 DPI shown, level %2 of %3 DPI held").arg(text).arg(level).arg(x);
    return text == x;
}

// A button shows a key or a macro exactly where the device holds one.
bool buttonsAsHeld(const WindowWalk& walk, QString* failure)
{
    constexpr int KeyboardKey = 1;
    constexpr int Macro = 8;
    for (const QVariant& record : heldKeys(walk)) {
        const QVariantMap key = record.toMap();
        const int id = key.value(QStringLiteral("ID")).toInt();
        const int type = key.value(QStringLiteral("KeyType")).toInt();
        const QQuickItem* button = shownBelow(root(walk), QStringLiteral("keyButton%1").arg(id));
        if (!button)
            continue;
        const QString state = button->property("state").toString();
        if ((state == QLatin1String("keyboard")) != (type == KeyboardKey)
            || (state == QLatin1String("macro")) != (type == Macro)) {
            *failure = QStringLiteral("button %1 shows %2, holds type %3").arg(id).arg(state).arg(type);
            return false;
        }
    }
    return true;
}

bool rateAsHeld(const WindowWalk& walk, QString* failure)
{
    const int rate = held(walk, &BaseDevice::getReturnRate).value(QStringLiteral("ReturnRate"), -1).toInt();
    const QQuickItem* option = shownBelow(root(walk), QStringLiteral("pollingRateOption%1").arg(rate));
    *failure = QStringLiteral("rate %1 held, not marked").arg(rate);
    return option && option->property("selected").toBool();
}

bool sleepAsHeld(const WindowWalk& walk, QString* failure)
{
    const int minutes = held(walk, &BaseDevice::getSleepTime).value(QStringLiteral("SleepTime")).toInt();
    const QQuickItem* slider = shownBelow(root(walk), QStringLiteral("sleepTimeSlider"));
    const int shown = slider ? qRound(slider->property("value").toReal()) : -1;
    *failure = QStringLiteral("%1 min shown, %2 min held").arg(shown).arg(minutes);
    return shown == minutes;
}

// The configuration not in use chosen in the overlay while a module shows,
// as a user switches from any page: the page then shows what the device
// holds in it.
void switchShowing(WindowWalk& walk, int module, HeldCheck asHeld)
{
    QVERIFY(walk.window().enterModule(module));
    walk.settle();
    const ConfigureManager* configurations = walk.window().view()->deviceListManager()->configureManager();
    const QString was = configurations->curConfigName();
    QVERIFY(walk.click(walk.await(QStringLiteral("profileButton"))));
    QVERIFY(walk.await(QStringLiteral("userConfigure")));
    QQuickItem* other = nullptr;
    const auto findOther = [&] {
        for (int i = 1; QQuickItem* tile = shownBelow(root(walk), QStringLiteral("configurationTile%1").arg(i)); ++i) {
            const QQuickItem* name = MainViewHarness::visualChild(tile, QStringLiteral("configurationName"));
            const QString text = name ? name->property("text").toString() : QString();
            if (!text.isEmpty() && text != was)
                other = tile;
        }
        return other != nullptr;
    };
    QVERIFY2(QTest::qWaitFor(findOther, ShownMs), "no other configuration to switch to");
    QVERIFY(walk.click(other));
    QTRY_VERIFY_WITH_TIMEOUT(configurations->curConfigName() != was, ShownMs);
    QVERIFY(walk.click(walk.await(QStringLiteral("profileMask")), 0.02));
    QTRY_VERIFY_WITH_TIMEOUT(!walk.window().visible(QStringLiteral("userConfigure")), ShownMs);
    walk.settle();
    QString failure;
    QVERIFY2(QTest::qWaitFor([&] { return asHeld(walk, &failure); }, ShownMs), qPrintable(failure));
}

void switchWhileDpiShows(WindowWalk& walk)
{
    switchShowing(walk, Module::MsDpi, dpiAsHeld);
}

void switchWhileRemapShows(WindowWalk& walk)
{
    switchShowing(walk, Module::MsRemap, buttonsAsHeld);
}

void switchWhilePerformanceShows(WindowWalk& walk)
{
    switchShowing(walk, Module::MsPerformance, rateAsHeld);
}

void switchWhileSettingsShow(WindowWalk& walk)
{
    switchShowing(walk, Module::MsSettings, sleepAsHeld);
}

// A module this program has no page for: it says so, and offers nothing to
// change.
void nothingToChange(WindowWalk& walk)
{
    QVERIFY(walk.await(QStringLiteral("emptyTitle")));
}

// clang-format off
const WindowWalk::Step Steps[] = {
    // A standard keyboard.
    {"Korrin K104", "wired", Module::KbLighting, "", "a built-in light mode", pickLightMode},
    {"Korrin K104", "wired", Module::KbLighting, "", "a custom light mode", pickCustomLightMode},
    {"Korrin K104", "wired", Module::KbLighting, "", "a solid mode added, every key painted", paintCustomMode},
    {"Korrin K104", "wired", Module::KbLighting, "", "the brightness", slideBrightness},
    {"Korrin K104", "wired", Module::KbRemap, "", "a character on a key", giveKeyCharacter},
    {"Korrin K104", "wired", Module::KbPerformance, "", "another performance mode", pickPerformanceMode},
    {"Korrin K104", "wired", Module::KbTravel, "", "the trigger travel of a key", setTravel},
    {"Korrin K104", "wired", Module::KbTravel, "", "adaptive calibration", switchAdaptiveCalibration},
    {"Korrin K104", "wired", Module::KbSettings, "", "the sleep time", slideSleepTime},
    {"Korrin K104", "wired", WindowWalk::Configurations, "", "a configuration added and renamed", addConfiguration},
    // An analog magnetic-switch keyboard.
    {"Morvi HE75", "wired", Module::KbLighting, "", "a built-in light mode", pickLightMode},
    {"Morvi HE75", "wired", Module::KbRemap, "Common", "a character on a key", giveKeyCharacter},
    {"Morvi HE75", "wired", Module::KbRemap, "Common", "a knob position's function", turnKnob},
    {"Morvi HE75", "wired", Module::KbRemap, "Profile", "a profile switch on a key", giveKeyProfileSwitch},
    {"Morvi HE75", "wired", Module::KbRemap, "DKS", "a DKS key applied", applyDks},
    {"Morvi HE75", "wired", Module::KbRemap, "MT", "a mod-tap key applied", applyModTap},
    {"Morvi HE75", "wired", Module::KbRemap, "TGL", "a toggle key applied", applyToggle},
    {"Morvi HE75", "wired", Module::KbRemap, "RS", "the W-S pair bound", bindRapidPair},
    {"Morvi HE75", "wired", Module::KbRemap, "SOCD", "the A-D pair bound", bindSocdPair},
    {"Morvi HE75", "wired", Module::KbRemap, "Macro", "a recorded macro on a key", bindKeyboardMacro},
    {"Morvi HE75", "wired", Module::KbPerformance, "", "another performance mode", pickPerformanceMode},
    {"Morvi HE75", "wired", Module::KbTravel, "", "the trigger travel of a key", setTravel},
    {"Morvi HE75", "wired", Module::KbTravel, "", "adaptive calibration", switchAdaptiveCalibration},
    {"Morvi HE75", "wired", Module::KbSettings, "", "the sleep time", slideSleepTime},
    // A keyboard with side lights.
    {"Morvi HE87", "wired", Module::KbLighting, "UnderShaft", "a built-in light mode", pickLightMode},
    {"Morvi HE87", "wired", Module::KbLighting, "SideLights", "a side-light mode", pickSideLightMode},
    {"Morvi HE87", "wired", Module::KbRemap, "Common", "a character on a key", giveKeyCharacter},
    {"Morvi HE87", "wired", Module::KbRemap, "Profile", "a profile switch on a key", giveKeyProfileSwitch},
    {"Morvi HE87", "wired", Module::KbRemap, "DKS", "a DKS key applied", applyDks},
    {"Morvi HE87", "wired", Module::KbRemap, "MT", "a mod-tap key applied", applyModTap},
    {"Morvi HE87", "wired", Module::KbRemap, "TGL", "a toggle key applied", applyToggle},
    {"Morvi HE87", "wired", Module::KbRemap, "RS", "the W-S pair bound", bindRapidPair},
    {"Morvi HE87", "wired", Module::KbRemap, "SOCD", "the A-D pair bound", bindSocdPair},
    {"Morvi HE87", "wired", Module::KbRemap, "Macro", "a recorded macro on a key", bindKeyboardMacro},
    {"Morvi HE87", "wired", Module::KbPerformance, "", "another performance mode", pickPerformanceMode},
    {"Morvi HE87", "wired", Module::KbTravel, "", "the trigger travel of a key", setTravel},
    {"Morvi HE87", "wired", Module::KbTravel, "", "adaptive calibration", switchAdaptiveCalibration},
    {"Morvi HE87", "wired", Module::KbSettings, "", "the sleep time", slideSleepTime},
    // A keyboard of the series with side lights and an indicator light.
    {"K680diy 75", "wired", Module::KbLighting, "UnderShaft", "a built-in light mode", pickLightMode},
    {"K680diy 75", "wired", Module::KbLighting, "SideLights", "a side-light mode", pickSideLightMode},
    {"K680diy 75", "wired", Module::KbLighting, "RgbIndicator", "the indicator's colour", pickIndicatorColour},
    {"K680diy 75", "wired", Module::KbRemap, "Common", "a character on a key", giveKeyCharacter},
    {"K680diy 75", "wired", Module::KbRemap, "Profile", "a profile switch on a key", giveKeyProfileSwitch},
    {"K680diy 75", "wired", Module::KbRemap, "Macro", "a recorded macro on a key", bindKeyboardMacro},
    {"K680diy 75", "wired", Module::KbSettings, "", "the USB report rate", pickUsbReportRate},
    // A wireless nRF54 mouse.
    {"Oskel X1", "wireless", Module::MsDpi, "", "another DPI level", pickDpiLevel},
    {"Oskel X1", "wireless", Module::MsRemap, "Common", "a character on a button", giveButtonCharacter},
    {"Oskel X1", "wireless", Module::MsRemap, "Combination", "a combination on a button", giveButtonCombination},
    {"Oskel X1", "wireless", Module::MsRemap, "Macro", "a recorded macro on a button", bindMouseMacro},
    {"Oskel X1", "wireless", Module::MsPerformance, "", "another report rate", pickPollingRate},
    {"Oskel X1", "wireless", Module::MsParameter, "", "motion sync", switchMotionSync},
    {"Oskel X1", "wireless", Module::MsSettings, "", "the sleep time", slideSleepTime},
    {"Oskel X1", "wireless", WindowWalk::Configurations, "", "a configuration added and renamed", addConfiguration},
    {"Oskel X1", "wireless", WindowWalk::Configurations, "", "every module of the added one", visitAddedConfiguration},
    {"Oskel X1", "wireless", WindowWalk::Configurations, "", "switched while DPI shows", switchWhileDpiShows},
    {"Oskel X1", "wireless", WindowWalk::Configurations, "", "switched while Remap shows", switchWhileRemapShows},
    {"Oskel X1", "wireless", WindowWalk::Configurations, "", "switched while Performance shows", switchWhilePerformanceShows},
    {"Oskel X1", "wireless", WindowWalk::Configurations, "", "switched while Settings show", switchWhileSettingsShow},
    // A wireless Realtek mouse.
    {"Astrel A1", "wireless", Module::MsDpi, "", "another DPI level", pickDpiLevel},
    {"Astrel A1", "wireless", Module::MsRemap, "Common", "a character on a button", giveButtonCharacter},
    {"Astrel A1", "wireless", Module::MsRemap, "Combination", "a combination on a button", giveButtonCombination},
    {"Astrel A1", "wireless", Module::MsRemap, "Macro", "a recorded macro on a button", bindMouseMacro},
    {"Astrel A1", "wireless", Module::MsParameter, "", "motion sync", switchMotionSync},
    {"Astrel A1", "wireless", Module::MsSettings, "", "the sleep time", slideSleepTime},
    // A WCH mouse.
    {"Zendra W1", "wired", Module::MsDpi, "", "another DPI level", pickDpiLevel},
    {"Zendra W1", "wired", Module::MsRemap, "Common", "a character on a button", giveButtonCharacter},
    {"Zendra W1", "wired", Module::MsRemap, "Combination", "a combination on a button", giveButtonCombination},
    {"Zendra W1", "wired", Module::MsRemap, "Macro", "a recorded macro on a button", bindMouseMacro},
    {"Zendra W1", "wired", Module::MsPerformance, "", "another report rate", pickPollingRate},
    {"Zendra W1", "wired", Module::MsParameter, "", "nothing offered", nothingToChange},
    {"Zendra W1", "wired", Module::MsSettings, "", "the sleep time", slideSleepTime},
    {"Zendra W1", "wired", WindowWalk::Configurations, "", "a configuration added and renamed", addConfiguration},
    {"Zendra W1", "wired", WindowWalk::Configurations, "", "every module of the added one", visitAddedConfiguration},
    {"Zendra W1", "wired", WindowWalk::Configurations, "", "switched while DPI shows", switchWhileDpiShows},
    {"Zendra W1", "wired", WindowWalk::Configurations, "", "switched while Remap shows", switchWhileRemapShows},
    {"Zendra W1", "wired", WindowWalk::Configurations, "", "switched while Performance shows", switchWhilePerformanceShows},
    {"Zendra W1", "wired", WindowWalk::Configurations, "", "switched while Settings show", switchWhileSettingsShow},
    // A NearLink mouse.
    {"Nimbra NL1", "wireless", Module::MsDpi, "", "another DPI level", pickDpiLevel},
    {"Nimbra NL1", "wireless", Module::MsRemap, "Common", "a character on a button", giveButtonCharacter},
    {"Nimbra NL1", "wireless", Module::MsRemap, "Combination", "a combination on a button", giveButtonCombination},
    {"Nimbra NL1", "wireless", Module::MsRemap, "Macro", "a recorded macro on a button", bindMouseMacro},
    {"Nimbra NL1", "wireless", Module::MsPerformance, "", "another report rate", pickPollingRate},
    {"Nimbra NL1", "wireless", Module::MsParameter, "", "motion sync", switchMotionSync},
    {"Nimbra NL1", "wireless", Module::MsSettings, "", "the sleep time", slideSleepTime},
    {"Nimbra NL1", "wireless", WindowWalk::Configurations, "", "a configuration added and renamed", addConfiguration},
    {"Nimbra NL1", "wireless", WindowWalk::Configurations, "", "every module of the added one", visitAddedConfiguration},
    {"Nimbra NL1", "wireless", WindowWalk::Configurations, "", "switched while DPI shows", switchWhileDpiShows},
    {"Nimbra NL1", "wireless", WindowWalk::Configurations, "", "switched while Remap shows", switchWhileRemapShows},
    {"Nimbra NL1", "wireless", WindowWalk::Configurations, "", "switched while Performance shows", switchWhilePerformanceShows},
    {"Nimbra NL1", "wireless", WindowWalk::Configurations, "", "switched while Settings show", switchWhileSettingsShow},
    // The base station.
    {"Caldo Dock D1", "wired", Module::ScreenLights, "", "nothing offered", nothingToChange},
    {"Caldo Dock D1", "wired", Module::StationSettings, "", "nothing offered", nothingToChange},
};
// clang-format on

constexpr int StepCount = int(std::size(Steps));

bool lastOfDevice(int step)
{
    return step + 1 == StepCount || qstrcmp(Steps[step + 1].model, Steps[step].model) != 0;
}

} // namespace

void WindowWalk::addRows(const QStringList& models)
{
    QTest::addColumn<int>("step");
    for (int i = 0; i < StepCount; ++i) {
        const Step& step = Steps[i];
        if (!models.contains(QLatin1String(step.model)))
            continue;
        const QByteArray tab = *step.tab ? QByteArray(", ") + step.tab : QByteArray();
        QTest::addRow("%s %s, %s%s: %s", step.model, step.connectType, moduleNames().value(step.module),
                      tab.constData(), step.change)
            << i;
    }
}

void WindowWalk::runRow()
{
    QFETCH(int, step);
    const Step& current = Steps[step];
    LogCapture log;
    if (m_model != QLatin1String(current.model))
        QVERIFY2(open(current), "the device page did not open from the home page");
    QString failure;
    QVERIFY2(enter(current, &failure), qPrintable(failure));
    current.make(*this);
    settle();
    if (lastOfDevice(step))
        verifyWalked();
    const QStringList warnings = log.qmlWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void WindowWalk::stop()
{
    if (m_window)
        m_window->stop();
    m_window.reset();
    m_model.clear();
}

QQuickItem* WindowWalk::await(const QString& objectName) const
{
    return await(root(*this), objectName);
}

QQuickItem* WindowWalk::await(QQuickItem* parent, const QString& objectName) const
{
    QQuickItem* found = nullptr;
    const auto shown = [&] { return (found = shownBelow(parent, objectName)) != nullptr; };
    return QTest::qWaitFor(shown, ShownMs) ? found : nullptr;
}

void WindowWalk::settle() const
{
    int seen = -1;
    QElapsedTimer quiet;
    const auto quietNow = [&] {
        const int count = firmware().received().size();
        if (count != seen) {
            seen = count;
            quiet.start();
        }
        return quiet.elapsed() >= QuietMs;
    };
    if (!QTest::qWaitFor(quietNow, ShownMs))
        qWarning("The device was still asked after %d ms", ShownMs);
}

int WindowWalk::memoryMark() const
{
    return firmware().memoryRequests().size();
}

bool WindowWalk::wroteSince(int mark) const
{
    const QStringList requests = firmware().memoryRequests().mid(mark);
    return std::any_of(requests.cbegin(), requests.cend(),
                       [](const QString& request) { return request.startsWith(QLatin1String("write")); });
}

bool WindowWalk::click(QQuickItem* target, qreal across) const
{
    if (!target)
        return false;
    m_window->click(target, across);
    return true;
}

bool WindowWalk::open(const Step& step)
{
    stop();
    m_listedModules.clear();
    m_walkedModules.clear();
    m_listedTabs.clear();
    m_walkedTabs.clear();
    m_window = std::make_unique<FamilyPageWindow>();
    if (!m_window->start(QLatin1String(step.model), QLatin1String(step.connectType)))
        return false;
    m_window->zoom(DefaultScale);
    m_window->page()->firmwareVersionCheck()->setFirmwareServer(m_ads.server().baseUrl());
    if (!m_window->enterFromHome())
        return false;
    m_listedModules = m_window->barModules();
    m_model = QLatin1String(step.model);
    return true;
}

bool WindowWalk::enter(const Step& step, QString* failure)
{
    if (step.module != Configurations && !m_walkedModules.contains(step.module)) {
        if (!m_window->enterModule(step.module)) {
            *failure = QStringLiteral("the bar's %1 did not open").arg(moduleNames().value(step.module));
            return false;
        }
        settle();
        noteTabs(step.module);
        m_walkedModules.insert(step.module);
    } else if (step.module != Configurations && m_window->page()->pageIndex() != step.module) {
        *failure = QStringLiteral("the rows of a module follow each other");
        return false;
    }
    if (!*step.tab)
        return true;
    QQuickItem* tab = nullptr;
    for (QQuickItem* shown : shownTabs(*this)) {
        if (tabName(shown) == QLatin1String(step.tab))
            tab = shown;
    }
    if (!tab) {
        *failure = QStringLiteral("no tab %1").arg(QLatin1String(step.tab));
        return false;
    }
    m_walkedTabs[step.module].insert(QLatin1String(step.tab));
    if (tabChosen(tab))
        return true;
    click(tab->childItems().value(0, tab));
    if (!QTest::qWaitFor([&] { return tabChosen(tab); }, ShownMs)) {
        *failure = QStringLiteral("tab %1 not chosen").arg(QLatin1String(step.tab));
        return false;
    }
    settle();
    return true;
}

void WindowWalk::noteTabs(int module)
{
    // The tabs of a page come with what it read, which has arrived.
    for (QQuickItem* tab : shownTabs(*this))
        m_listedTabs[module].insert(tabName(tab));
}

void WindowWalk::verifyWalked()
{
    for (int module : qAsConst(m_listedModules)) {
        QVERIFY2(m_walkedModules.contains(module),
                 qPrintable(QStringLiteral("module %1 of the bar not walked").arg(module)));
    }
    for (auto tabs = m_listedTabs.cbegin(); tabs != m_listedTabs.cend(); ++tabs) {
        // A single tab is no tab row: the page shows its panels alone.
        if (tabs.value().size() < 2)
            continue;
        const QSet<QString> missed = tabs.value() - m_walkedTabs.value(tabs.key());
        QVERIFY2(missed.isEmpty(),
                 qPrintable(QStringLiteral("tabs of module %1 not walked: %2")
                                .arg(tabs.key())
                                .arg(QStringList(missed.values()).join(QStringLiteral(", ")))));
    }
}
