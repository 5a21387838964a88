#include "KeyboardPageRows.h"

#include "CheckingBuild.h"
#include "KeyItems.h"
#include "KeyboardLightingMemory.h"
#include "SimFirmware.h"
#include "SimModel.h"
#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyboard/KBTravelDistanceManager.h"
#include "keyboard/TriggerRecord.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/KBServiceManager.h"

#include <QHash>
#include <QQuickItem>
#include <QTest>

namespace {

using Moves = ConfigurationMoves;
using Lighting = KeyboardLightingMemory;

// Where a keyboard profile's trigger table lies in its first page, and the
// word of its settings page with its sleep time (byte 0) and performance
// mode (byte 1: 0 Fire, 1 Hyper Core, 2 Standard; byte 2 the automatic
// Hyper Core).
constexpr quint32 TriggerTableOffset = 0x100;
constexpr quint32 SleepAndPerformanceOffset = 0x30;
// The trend mode shown on the lighting page, and the side lights' mode
// with a colour of its own.
constexpr int Breathing = 1;
constexpr int SideBreathing = 1;

quint32 inProfile(int profile, quint32 offset)
{
    return SimFirmware::keyboardProfilePage(profile) + offset;
}

QByteArray held(const Moves& moves, quint32 address, int count)
{
    return moves.device().firmware.memory(address, count);
}

// Where a profile holds what a page shows, at offset in its settings page.
auto inProfileAt(quint32 offset)
{
    return [offset](const Moves&, int profile) { return inProfile(profile, offset); };
}

int layoutKeyOfA(const Moves& moves)
{
    static QHash<QString, int> keys;
    const QString& model = moves.page().model;
    if (!keys.contains(model))
        keys.insert(model, moves.layoutKeyOf(QStringLiteral("A")));
    return keys.value(model);
}

QQuickItem* keyA(const Moves& moves)
{
    auto* service = moves.devicePage()->pageManager<KBServiceManager>(DeviceManager::KBService);
    return service ? keyItemNamed(*service, QStringLiteral("A")) : nullptr;
}

void chooseKeyA(Moves& moves)
{
    moves.harness().click(keyA(moves));
    QTRY_VERIFY(keyA(moves)->property("selected").toBool());
}

// --- The lighting page's lights: a light's brightness and colour -----------

KBLightingManager* lighting(const Moves& moves)
{
    return moves.devicePage()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
}

// The main tab's load: the other tabs' reads are their own.
bool lightingLoaded(const Moves& moves)
{
    return lighting(moves)->loaded();
}

// Nothing while the page hides the values it holds.
QString lightShown(const Moves& moves)
{
    const KBLightingManager* manager = lighting(moves);
    if (!manager->showsValues())
        return {};
    return QStringLiteral("%1 %2").arg(manager->brightness()).arg(manager->latestColor().toUpper());
}

// A light's record: its brightness, then its colour from byte 4.
QString lightHeldAt(const Moves& moves, quint32 record)
{
    const QByteArray light = held(moves, record, 8);
    return QStringLiteral("%1 #%2").arg(quint8(light.at(0))).arg(QString(light.mid(4, 3).toHex().toUpper()));
}

// The same light in both profiles, other values in each.
void seedLight(Moves& moves, quint32 offset)
{
    moves.device().firmware.writeMemory(inProfile(0, offset), QByteArray::fromHex("3c460100 0a80ff00"));
    moves.device().firmware.writeMemory(inProfile(1, offset), QByteArray::fromHex("504b0100 ffffff00"));
}

void changeLight(Moves& moves)
{
    QQuickItem* red = moves.shown(QStringLiteral("channelR"));
    QVERIFY(red);
    moves.harness().typeInto(red, QStringLiteral("7"));
}

// The main tab on breathing.
constexpr quint32 BreathingOffset = Lighting::TrendModes + Breathing * 8;

void seedBreathing(Moves& moves)
{
    for (int profile : {0, 1})
        moves.device().firmware.writeMemory(inProfile(profile, Lighting::CurrentMode), QByteArray::fromHex("65325000"));
    seedLight(moves, BreathingOffset);
}

// The third profile on breathing, in a light of its own.
void seedThirdBreathing(Moves& moves)
{
    moves.device().firmware.writeMemory(inProfile(2, Lighting::CurrentMode), QByteArray::fromHex("65325000"));
    moves.device().firmware.writeMemory(inProfile(2, BreathingOffset), QByteArray::fromHex("28460100 00ff0000"));
}

QString breathingHeld(const Moves& moves, int profile)
{
    return lightHeldAt(moves, inProfile(profile, BreathingOffset));
}

// The side-light tab on breathing.
constexpr quint32 SideBreathingOffset = Lighting::SideLights + SideBreathing * 8;

void seedSideLights(Moves& moves)
{
    for (int profile : {0, 1})
        moves.device().firmware.writeMemory(inProfile(profile, Lighting::OtherLights), QByteArray::fromHex("00000101"));
    seedLight(moves, SideBreathingOffset);
}

QString sideLightHeld(const Moves& moves, int profile)
{
    const int mode = quint8(held(moves, inProfile(profile, Lighting::OtherLights + 2), 1).at(0));
    return lightHeldAt(moves, inProfile(profile, Lighting::SideLights + quint32(mode) * 8));
}

// The indicator tab on the atmosphere light.
void seedIndicator(Moves& moves)
{
    seedLight(moves, Lighting::AtmosphereLight);
}

QString indicatorHeld(const Moves& moves, int profile)
{
    return lightHeldAt(moves, inProfile(profile, Lighting::AtmosphereLight));
}

// --- The travel page: key A's travel ---------------------------------------

quint32 travelOfAIn(const Moves& moves, int profile)
{
    return inProfile(profile, TriggerTableOffset + 8 * quint32(layoutKeyOfA(moves)));
}

bool travelLoaded(const Moves& moves)
{
    return moves.devicePage()->pageManager<KBTravelDistanceManager>(DeviceManager::KBTravelDistance)->keysRead();
}

void seedTravel(Moves& moves)
{
    // Travel 1.50 mm in the second profile; the first keeps 2.00.
    QByteArray second = held(moves, travelOfAIn(moves, 0), 8);
    second[0] = char(150);
    moves.device().firmware.writeMemory(travelOfAIn(moves, 1), second);
}

QString travelShown(const Moves& moves)
{
    QQuickItem* a = keyA(moves);
    return a ? a->property("traveltext").toString() : QString();
}

QString travelHeld(const Moves& moves, int profile)
{
    const QByteArray bytes = held(moves, travelOfAIn(moves, profile), 8);
    const QVariantMap record = TriggerRecord::decode(reinterpret_cast<const unsigned char*>(bytes.constData())).toMap();
    return QString::number(record.value(QStringLiteral("TTravel")).toInt() / 100.0, 'f', 2);
}

void changeTravel(Moves& moves)
{
    QQuickItem* slider = moves.shown(QStringLiteral("travelSlider"));
    QVERIFY(slider);
    moves.harness().clickAt(
        slider, QPointF(slider->width() * 0.3, slider->height() / 2 + slider->property("topPadding").toReal() / 2));
}

// --- The performance and settings pages: the mode and the sleep time -------

void seedPerformanceWord(Moves& moves)
{
    // Fire and 20 min in the first profile, Standard and 45 min in the
    // second; the automatic Hyper Core off in both.
    moves.device().firmware.writeMemory(inProfile(0, SleepAndPerformanceOffset), QByteArray::fromHex("14000000"));
    moves.device().firmware.writeMemory(inProfile(1, SleepAndPerformanceOffset), QByteArray::fromHex("2d020000"));
}

// Hyper Core and 10 min in the third.
void seedThirdWord(Moves& moves)
{
    moves.device().firmware.writeMemory(inProfile(2, SleepAndPerformanceOffset), QByteArray::fromHex("0a010000"));
}

QString performanceShown(const Moves& moves)
{
    for (int card = 1; card <= 3; ++card) {
        QQuickItem* item = moves.shown(QStringLiteral("performanceCard%1").arg(card));
        if (item && item->property("selected").toBool())
            return QString::number(card);
    }
    return {};
}

QString performanceHeld(const Moves& moves, int profile)
{
    // The page's cards by the keyboard's codes.
    static const QHash<int, int> cards {{0, 2}, {1, 1}, {2, 3}};
    const int code = quint8(held(moves, inProfile(profile, SleepAndPerformanceOffset), 2).at(1));
    return QString::number(cards.value(code, -1));
}

QString sleepHeld(const Moves& moves, int profile)
{
    return QStringLiteral("%1min").arg(quint8(held(moves, inProfile(profile, SleepAndPerformanceOffset), 1).at(0)));
}

// The performance page tells a refused read of its mode in place of its
// cards, as long as it is not read.
QString performanceReadFailure(const Moves& moves)
{
    return moves.textOf(QStringLiteral("performanceModeNote"));
}

// --- The remap page: key A's function in the default layer -----------------

quint32 keyRecordOfAIn(const Moves& moves, int profile)
{
    return SimFirmware::keyboardKeyTable(profile, 0) + 16 * quint32(layoutKeyOfA(moves));
}

bool remapLoaded(const Moves& moves)
{
    return moves.devicePage()->pageManager<KBRemapManager>(DeviceManager::KBRemap)->loaded();
}

void seedKeys(Moves& moves)
{
    // "B" on key A in the first profile, "C" in the second.
    moves.device().firmware.writeMemory(keyRecordOfAIn(moves, 0), QByteArray::fromHex("01010005"));
    moves.device().firmware.writeMemory(keyRecordOfAIn(moves, 1), QByteArray::fromHex("01010006"));
}

QString keysShown(const Moves& moves)
{
    QQuickItem* a = keyA(moves);
    return a ? a->property("centerText").toString() : QString();
}

QString keysHeld(const Moves& moves, int profile)
{
    // The characters of these records: a key's usage code from 4 ("A").
    const QByteArray record = held(moves, keyRecordOfAIn(moves, profile), 4);
    if (!record.startsWith(QByteArray::fromHex("010100")))
        return QString(record.toHex());
    return QString(QChar('A' + quint8(record.at(3)) - 4));
}

// "D" of the Basic characters written to key A, once the palette, made
// anew as the key is chosen, holds it.
void changeKeys(Moves& moves)
{
    QQuickItem* d = nullptr;
    const auto paletteHoldsD = [&moves, &d] {
        QQuickItem* content = moves.shown(QStringLiteral("characterContent"));
        for (QQuickItem* child : content ? content->childItems() : QList<QQuickItem*>()) {
            if (child->property("keywords").toString() == QLatin1String("D"))
                d = child;
        }
        return d != nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(paletteHoldsD(), 5000 * kCheckingBuildSlowdown);
    moves.harness().click(d);
}

const QString Korrin = QStringLiteral("Korrin K104");
const QString Diy = QStringLiteral("K680diy 75");
const QString LightingPage = QStringLiteral("kbLightingPage");

} // namespace

// A test for each group, so that they run beside each other.
const ConfigurationMoves::Pages& KeyboardPageRows::lightingPages()
{
    static const Moves::Pages pages = {
        {"lighting",
         Korrin,
         Moves::Kind::Keyboard,
         -1,
         0,
         LightingPage,
         true,
         seedBreathing,
         lightShown,
         breathingHeld,
         inProfileAt(BreathingOffset),
         changeLight,
         lightingLoaded,
         {},
         seedThirdBreathing},
        {"side lights", Diy, Moves::Kind::Keyboard, -1, 1, LightingPage, true, seedSideLights, lightShown,
         sideLightHeld, inProfileAt(SideBreathingOffset), changeLight},
        {"indicator", Diy, Moves::Kind::Keyboard, -1, 2, LightingPage, true, seedIndicator, lightShown, indicatorHeld,
         inProfileAt(Lighting::AtmosphereLight), changeLight},
    };
    return pages;
}

const ConfigurationMoves::Pages& KeyboardPageRows::keyPages()
{
    static const Moves::Pages pages = {
        {"travel", QStringLiteral("Morvi HE87"), Moves::Kind::Keyboard, 5, 0, QStringLiteral("kbTravelDistancePage"),
         true, seedTravel, travelShown, travelHeld, travelOfAIn, changeTravel, travelLoaded, chooseKeyA},
        {"remap", Korrin, Moves::Kind::Keyboard, 2, 0, QStringLiteral("kbRemapPage"), true, seedKeys, keysShown,
         keysHeld, keyRecordOfAIn, changeKeys, remapLoaded, chooseKeyA},
    };
    return pages;
}

const ConfigurationMoves::Pages& KeyboardPageRows::settingsPages()
{
    static const Moves::Pages pages = {
        {"performance",
         Korrin,
         Moves::Kind::Keyboard,
         1,
         0,
         QStringLiteral("kbPerformancePage"),
         false,
         seedPerformanceWord,
         performanceShown,
         performanceHeld,
         inProfileAt(SleepAndPerformanceOffset),
         [](Moves& moves) { moves.harness().click(moves.shown(QStringLiteral("performanceCard1"))); },
         {},
         {},
         {},
         performanceReadFailure,
         true},
        {"settings",
         Korrin,
         Moves::Kind::Keyboard,
         4,
         0,
         QStringLiteral("kbSettingPage"),
         false,
         seedPerformanceWord,
         [](const Moves& moves) { return moves.textOf(QStringLiteral("sleepTimeValue")); },
         sleepHeld,
         inProfileAt(SleepAndPerformanceOffset),
         [](Moves& moves) { moves.clickAcross(QStringLiteral("sleepTimeSlider"), 0.75); },
         {},
         {},
         seedThirdWord,
         [](const Moves& moves) { return moves.textOf(QStringLiteral("sleepTimeNote")); },
         true},
    };
    return pages;
}
