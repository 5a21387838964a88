#pragma once

#include "core/DeviceCatalogue.h"
#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The model data of the library in one place: the catalogue rows and the
// names the factory, the protocol, the memory maps and the data engine look
// up. Names are matched exactly and case-sensitively unless stated otherwise.
namespace ModelData {

// The maker's USB vendor id, in element 0 of every catalogue row.
constexpr unsigned short VendorId = 0x7D1A;
// The USB manufacturer string of the maker's devices.
TAVIX_DEVICE_EXPORT QString manufacturer();

struct CatalogueEntry
{
    QString name;
    DeviceRow row;
    // The key under which the device class the factory makes for this model
    // is registered; null for a model the library does not drive.
    QString deviceClass;
};

// The two disjoint groups of the catalogue: the main product line and the
// internet-cafe line.
TAVIX_DEVICE_EXPORT const QVector<CatalogueEntry>& mainGroup();
TAVIX_DEVICE_EXPORT const QVector<CatalogueEntry>& cafeGroup();
// The row of a catalogue model of either group; null for any other name.
TAVIX_DEVICE_EXPORT const CatalogueEntry* findModel(const QString& name);

struct FactoryRule
{
    QString deviceClass; // null: no device object
    bool byContainment;  // the name contains one of the texts; otherwise equals one
    QStringList names;
};

// The factory's rules for names the catalogue does not hold, in the order it
// tests them: models no longer sold, placeholders and series members with
// suffixes.
TAVIX_DEVICE_EXPORT const QVector<FactoryRule>& factoryRules();

// The DIY keyboard series, whose members carry suffixes: found anywhere in a
// name (case-sensitive).
TAVIX_DEVICE_EXPORT QString diySeriesText();
// The Telink keyboards outside the DIY series: their status reports carry the
// system display mode, which they keep at a device address of their own.
TAVIX_DEVICE_EXPORT const QStringList& systemModeModels();
// The one of them without side lights.
TAVIX_DEVICE_EXPORT const QStringList& sideLightOffModels();
// The Telink keyboard whose status reports carry its status-light switch.
TAVIX_DEVICE_EXPORT const QStringList& statusLightModels();
// The magnetic-switch keyboards on a CH585 chip: the catalogue's and one
// sold before it.
TAVIX_DEVICE_EXPORT const QStringList& ch585KeyboardModels();
// Keyboards that keep the second part of their dynamic lighting at page
// offset 0xBC, as the DIY series does (twelve lighting modes).
TAVIX_DEVICE_EXPORT const QStringList& twelveModeKeyboards();
// Keyboards whose WASD anti-shake is set up each time they open.
TAVIX_DEVICE_EXPORT const QStringList& wasdShakeKeyboards();
// Keyboards of the common capabilities without a report-rate setting: the
// WASD anti-shake keyboards and three more.
TAVIX_DEVICE_EXPORT const QStringList& fixedRateKeyboards();
// Magnetic-switch keyboards that offer rapid-trigger and travel settings
// in place of sleep time, report rate and performance mode.
TAVIX_DEVICE_EXPORT const QStringList& rapidTriggerKeyboards();
// Magnetic-switch keyboards whose W, A, S and D switches count as
// calibrated from a lower sampled delta, and never as weakly calibrated.
TAVIX_DEVICE_EXPORT const QStringList& lowWasdThresholdKeyboards();
// Keyboards with a separate lighting controller whose version and product id
// the settings summary shows.
TAVIX_DEVICE_EXPORT const QStringList& lightControllerKeyboards();
// The keyboard outside the DIY series whose settings summary shows its report
// rate.
TAVIX_DEVICE_EXPORT QString reportRateKeyboard();
// Keyboards whose product colour falls back to the older, global setting.
TAVIX_DEVICE_EXPORT const QStringList& sharedColorTypeKeyboards();
// Models whose device map from the USB listing names its path twice, as
// command and report path.
TAVIX_DEVICE_EXPORT const QStringList& pathReportModels();

// The wireless mouse whose receiver is reached at target byte 0xF7 and which
// has an opcode set of its own (a NearLink mouse).
TAVIX_DEVICE_EXPORT const QStringList& alternateTargetModels();
// The keyboard with the alternate opcode set.
TAVIX_DEVICE_EXPORT const QStringList& alternateOpcodeModels();
// Name prefix of the office series, whose Bluetooth LE commands are single
// bytes; found anywhere in a name (case-sensitive).
TAVIX_DEVICE_EXPORT QString officeSeriesPrefix();
// The Bluetooth LE keyboard with an AI key.
TAVIX_DEVICE_EXPORT QString aiKeyboardModel();
// The model whose device page opens without loading a stored configuration.
TAVIX_DEVICE_EXPORT QString unstoredConfigurationModel();
// Internet-bar mice of this chip type keep a signed-in account's copy of
// configuration n in memory area n + AccountAreaOffset (their own: n + 1).
constexpr int AccountAreaChip = 11;
constexpr int AccountAreaOffset = 5;

// Models sold under another name in the region with code "1": whole
// catalogue names to the names shown there.
TAVIX_DEVICE_EXPORT const QMap<QString, QString>& regionalModelNames();
// Parts of a name shown otherwise in every region, replaced in this order
// wherever they stand: an edition word and two editions of one mouse.
TAVIX_DEVICE_EXPORT const QVector<QPair<QString, QString>>& displayNameReplacements();

// The firmware version check's model lists. The station with a screen whose
// page offers only the station settings, and which gets no version check.
TAVIX_DEVICE_EXPORT const QStringList& settingsOnlyStations();
// Chip-9 mice whose receivers have a firmware line of their own.
TAVIX_DEVICE_EXPORT const QStringList& nordic52GameModels();
// A series and a test model, each found anywhere in a name, whose receivers
// carry the maker's own receiver firmware in ownReceiverFolder().
TAVIX_DEVICE_EXPORT QString ownReceiverSeries();
TAVIX_DEVICE_EXPORT QString ownReceiverTestModel();
TAVIX_DEVICE_EXPORT QString ownReceiverFolder();
// The home device list. Models that never get a row of their own.
TAVIX_DEVICE_EXPORT const QStringList& homeListHiddenModels();
// Keyboards switched into the administrator configuration mode when listed,
// found anywhere in a name.
TAVIX_DEVICE_EXPORT QString adminModeKeyboardSeries();
// Wireless mice whose receiver stands for the paired mouse, found anywhere
// in a name.
TAVIX_DEVICE_EXPORT QString stationMouseSeries();
// The test model set to its fixed sensor modes and report rate when listed,
// found anywhere in a name.
TAVIX_DEVICE_EXPORT QString sensorTestModel();
// The keyboard whose chip-2 receiver, with device firmware "V0.0.4", takes
// the firmware in legacyTelinkReceiverFolder().
TAVIX_DEVICE_EXPORT QString legacyTelinkModel();
TAVIX_DEVICE_EXPORT QString legacyTelinkReceiverFolder();
// Internet-cafe wired mice whose full name contains this are read through
// the data engine like every other device.
TAVIX_DEVICE_EXPORT QString asyncReadFragment();
// Models the device list never shows, whatever connects them: test jigs
// and a link module driven by the receivers. Compared with the name cut at
// its first underscore.
TAVIX_DEVICE_EXPORT const QStringList& excludedModels();
// Receivers of the 4K report-rate editions, each its mouse's name followed
// by "-4K"; the device list shows them under the mouse's name.
TAVIX_DEVICE_EXPORT const QStringList& fourKReceiverModels();
// Receiver pairing. Office models the pairing page offers however they are
// connected.
TAVIX_DEVICE_EXPORT const QStringList& pairableOfficeModels();
// The second brand's models: their receivers take the product type 0xA5
// with a new product id.
TAVIX_DEVICE_EXPORT const QStringList& secondBrandModels();
// The keyboard outside the DIY series that enters pairing with FN+4.
TAVIX_DEVICE_EXPORT QString fnFourPairingKeyboard();
// The mouse whose receiver keeps two devices: the page offers two device ids.
TAVIX_DEVICE_EXPORT QString twoSlotReceiverMouse();
// Found in the names of the maker's Bluetooth LE mice (case-sensitive).
TAVIX_DEVICE_EXPORT QString bluetoothMouseNameText();

// What a device page offers, by model (the program's menus and tabs).
// Keyboards whose remap page has the layered tabs (Profile, and DKS on the
// first layer); the last one also has side lights.
TAVIX_DEVICE_EXPORT const QStringList& layeredRemapKeyboards();
// The keyboards of the internet-bar series; its last one has side lights.
TAVIX_DEVICE_EXPORT const QStringList& internetBarKeyboards();
// The keyboard outside the DIY series whose remap tabs and overview follow
// that series.
TAVIX_DEVICE_EXPORT QString diyLikeKeyboard();
// Keyboards whose lighting page has only the under-switch tab: the layered
// ones without side lights (among them two of the internet-bar series) and
// two more.
TAVIX_DEVICE_EXPORT const QStringList& underShaftOnlyKeyboards();
// Keyboards whose lighting page has the under-switch and side-light tabs.
TAVIX_DEVICE_EXPORT const QStringList& sideLightKeyboards();
// Keyboards whose lighting tabs are captioned "Keyboard lighting" and
// "Status lighting" (found in the name).
TAVIX_DEVICE_EXPORT const QStringList& lightingCaptionKeyboards();
// Keyboards whose fixed "Rainbow" mode shows white keys, unless their
// profile makes it a steady colour.
TAVIX_DEVICE_EXPORT const QStringList& whiteRainbowKeyboards();
// Mice whose page has no Performance module.
TAVIX_DEVICE_EXPORT const QStringList& noPerformanceMice();
// The mouse whose performance modes are named from a table of its own.
TAVIX_DEVICE_EXPORT QString ownPerformanceNamesMouse();
// The office mouse with AI functions: over its receiver it has no Parameter
// module and no Macro tab.
TAVIX_DEVICE_EXPORT QString officeAiMouse();
// Mice without "AI" in their names whose remap page has the AI shortcut
// section.
TAVIX_DEVICE_EXPORT const QStringList& aiShortcutMice();
// The mouse whose remap palette offers no "DIY" (its whole name).
TAVIX_DEVICE_EXPORT QString noDiyPaletteMouse();

// The nRF54 mice, by texts found anywhere in a name (case-sensitive). Those
// with the widest DPI range, tested before the editions below.
TAVIX_DEVICE_EXPORT const QStringList& wideDpiMice();
// Edition words of the mice with the wider DPI range, glass mode and the
// lower silent heights (as are those of chip type 3).
TAVIX_DEVICE_EXPORT const QStringList& nordic54Editions();
// Series whose second firmware, of chip id 5, shows its major version as it
// is; in other mice that firmware counts it from one.
TAVIX_DEVICE_EXPORT const QStringList& plainSecondVersionSeries();
// TLSR8373 mice, by exact name, that keep key 3's record in the slot after
// the first three keys rather than in the ninth.
TAVIX_DEVICE_EXPORT const QStringList& auxKeySlotModels();

// Realtek mice whose silent heights are 0, 1 and 2 in place of the eleven
// from 1.0 to 2.0.
TAVIX_DEVICE_EXPORT const QStringList& threeSilentHeightMice();

// The mouse parameter page. Mice whose glass tracking works with the other
// of the two glass sensors, by texts found anywhere in a name.
TAVIX_DEVICE_EXPORT const QStringList& otherGlassSensorMice();

// The mouse settings page. Name prefix of the internet-bar series, found
// anywhere in a name, and the firmware folder of that series' receivers.
TAVIX_DEVICE_EXPORT QString internetBarSeriesPrefix();
TAVIX_DEVICE_EXPORT QString internetBarReceiverFolder();
// The office mouse that takes a factory reset over its receiver, where the
// other mice of its chip do not.
TAVIX_DEVICE_EXPORT QString wirelessResetOfficeModel();
// Tokens of the mice (found anywhere in a name, case-sensitive) whose
// transparent-controller upgrade always takes the HID update method.
TAVIX_DEVICE_EXPORT const QStringList& hidUpdateMethodMice();
// The keyboard settings page. Keyboards that offer the USB report rate, by
// whole name.
TAVIX_DEVICE_EXPORT const QStringList& reportRatePanelKeyboards();
// Keyboards without a wireless sleep time: those whose profile has
// configuration type 3.
TAVIX_DEVICE_EXPORT const QStringList& noSleepTimeKeyboards();

// Firmware upgrade. The product ids (both bounds included) of the lighting
// controllers sent into their boot loader before a lighting upgrade.
struct ProductIdRange
{
    unsigned short first;
    unsigned short last;
};
TAVIX_DEVICE_EXPORT ProductIdRange lightBootLoaderRange();
// The product ids under which the nRF52 devices' serial boot loaders
// enumerate (vendor id VendorId): one over the cable, and a pair over the
// receiver, the first pair for models whose names contain one of
// nordic52FirstPairTokens() (case-sensitive), the second for the others.
struct Nordic52BootLoaders
{
    unsigned short wired;
    unsigned short firstPair[2];
    unsigned short secondPair[2];
};
TAVIX_DEVICE_EXPORT const Nordic52BootLoaders& nordic52BootLoaders();
TAVIX_DEVICE_EXPORT const QStringList& nordic52FirstPairTokens();
// C-Media headsets: the 7-byte value the chip takes before any upgrade
// command. It is the chip's own; this one is a stand-in that only the
// simulated chip accepts, and a real chip needs its true value here.
TAVIX_DEVICE_EXPORT QByteArray cmediaOtaIdentification();
// The product id of the headsets' receiver, for the upgrader's defaults.
TAVIX_DEVICE_EXPORT unsigned short cmediaReceiverPid();

// The overview. Keyboards with the under-switch light list, found anywhere in
// a name: the DIY series and one more.
TAVIX_DEVICE_EXPORT const QStringList& underSwitchOverviewKeyboards();
// Mice whose polling rate is kept per connection although their chip keeps
// one rate.
TAVIX_DEVICE_EXPORT const QStringList& dualRateMice();
// Mice whose lowest lift-off level is 0.7 mm.
TAVIX_DEVICE_EXPORT const QStringList& lowLiftOffMice();
// The station whose overview shows only its basics.
TAVIX_DEVICE_EXPORT const QStringList& basicOnlyStations();
// Stations with neither a nameplate light nor a screen.
TAVIX_DEVICE_EXPORT const QStringList& plainStations();
// The product id of the WCH mice's own boot loader (vendor id VendorId).
TAVIX_DEVICE_EXPORT unsigned short wchBootLoaderPid();
// CH585 devices upgraded in their single bank (after a boot-loader entry),
// by the product id of their connection.
TAVIX_DEVICE_EXPORT const QVector<unsigned short>& ch585SingleBankPids();
// The product ids under which the NearLink devices' HID-DFU loaders
// enumerate (vendor id VendorId), chosen by whether the upgrade starts over
// the receiver and whether the chip type is 10; and the identity of a loader
// that does not carry the maker's ids.
struct NearLinkLoaders
{
    unsigned short wired;
    unsigned short wireless;
    unsigned short wiredChip10;
    unsigned short wirelessChip10;
    unsigned short fallbackVid;
    unsigned short fallbackPid;
};
TAVIX_DEVICE_EXPORT const NearLinkLoaders& nearLinkLoaders();
// The product id (vendor id VendorId) of the nRF54L15 devices' own serial
// interface, looked for when no serial bridge is attached.
constexpr unsigned short NordicL15SerialPid = 0x5FD0;
// The USB serial bridge through which nRF54L15 devices take their upgrade.
constexpr unsigned short NordicL15BridgeVid = 0x1A86;
constexpr unsigned short NordicL15BridgePid = 0xFE0C;

// Production-line pairing of nRF54 mice, by texts found anywhere in a name
// (case-sensitive). Mice whose keys and roller get types 0 and 1; the last
// is the production line's own model.
TAVIX_DEVICE_EXPORT const QStringList& factoryRollerTypeMice();
// Mice, outside the list above, whose keys and roller both get type 0.
TAVIX_DEVICE_EXPORT QString factoryPlainRollerMice();
// The production series among the nRF54 and nRF54L15 mice.
TAVIX_DEVICE_EXPORT QString factorySeriesText();

TAVIX_DEVICE_EXPORT bool isAlternateTargetModel(const QString& name);
TAVIX_DEVICE_EXPORT bool isAlternateOpcodeModel(const QString& name);

} // namespace ModelData
