#pragma once

#include <QVariantMap>

#include <initializer_list>

class BaseDevice;

// How the engine's summaries take values out of the devices' result maps: a
// failed read contributes empty strings, 0 or false under the same keys (the
// keyboard settings summary leaves out a setting it could not read).
namespace ReaderResults {

// The code of a device answer reads 1.
bool succeeded(const QVariantMap& result);
// Its "DataMap" when it succeeded; empty otherwise.
QVariantMap dataOf(const QVariantMap& result);

// A value of a device answer and the summary key it goes under.
struct Rename
{
    const char* from;
    const char* to;
};
// Puts each value of data under its summary key as a string; a missing value
// gives an empty string.
void putStrings(QVariantMap& summary, const QVariantMap& data, std::initializer_list<Rename> renames);

// The version values of the device itself and of its receiver, without and
// with the chip id.
constexpr Rename DeviceVersion {"Version", "CurFWVersion"};
constexpr Rename DeviceSecondVersion {"VersionSec", "CurTransparentVersion"};
constexpr Rename DeviceChipId {"ChipID", "CurChipID"};
constexpr Rename ReceiverVersion {"Version", "CurDongleVersion"};
constexpr Rename ReceiverSecondVersion {"VersionSec", "CurDongleTransVersion"};
constexpr Rename ReceiverChipId {"ChipID", "curDongleChipID"};

// "isHaveScreen", and for a device with a screen "curScreenVersion" with
// either the screen light (when asked for and above 0) after a version read
// or the boot-loader state after a failed one.
void putScreen(QVariantMap& summary, BaseDevice& device, bool withScreenLight);

} // namespace ReaderResults
