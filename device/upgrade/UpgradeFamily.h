#pragma once

#include "core/TavixDeviceGlobal.h"
#include "upgrade/UpgraderClass.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstddef>

// Where a package keeps its images.
struct ImageRule
{
    enum class Kind {
        // count files directly in the package folder, otherwise
        // subfolderCount files in the sub-folder
        Files,
        // sub-folders "app" and "stack", in any letter case
        RealtekParts,
        // only files with an accepted suffix count: exactly one in the
        // package folder, otherwise exactly one in the sub-folder
        SuffixCounted,
    };
    Kind kind = Kind::Files;
    // Upper-case suffixes.
    QStringList suffixes;
    int count = 1;
    int subfolderCount = 1;
    QString subfolder = QStringLiteral("app");
    // Only the first file listed has its suffix tested.
    bool firstOnly = false;
};

// What the dispatch does between the hand-over and its answer.
enum class UpgradeProcedure {
    Start,
    InitAndStart,
    // passes the device's headset flag on after initFirmwareUpgrade()
    HeadsetInitAndStart,
    // initFirmwareUpgrade() must succeed, or the upgrader is dropped
    CheckedInitAndStart,
    // the CH585 boot-loader entry, when the upgrader asks for it
    Ch585BootThenStart,
    // the lighting controller's boot-loader entry, for its product ids
    LightBootThenStart,
    // the screen controller's update mode unless "IsBoot"
    ScreenModeThenStart,
    NordicL15,
    Nordic52,
};

// A catalogue value the dispatch writes into the upgrader's map.
struct ForcedEntry
{
    const char* key;
    std::size_t field; // RowField
};

// One row of the upgrade table: the upgrader class of a chip family or of a
// firmware part, the images it takes and the steps that start it.
struct UpgradeFamily
{
    QVector<int> chipTypes;
    UpgraderClass upgrader;
    ImageRule images;
    UpgradeProcedure procedure;
    // Progress reports queued even from the caller's thread.
    bool queuedProgress = false;
    // Refused as "File directory does not exist." when the folder is missing.
    bool folderMustExist = true;
    // An empty map given stands for the device's own.
    bool ownInfoWhenEmpty = true;
    QVector<ForcedEntry> forced {};
};

// The firmware parts with an entry of their own, whatever the chip type.
enum class UpgradePart { Light, Transparent, Screen, Cmedia };

namespace UpgradeFamilies {

// Null for a chip type no upgrader serves.
TAVIX_DEVICE_EXPORT const UpgradeFamily* forChipType(int chipType);
TAVIX_DEVICE_EXPORT const UpgradeFamily& forPart(UpgradePart part);

} // namespace UpgradeFamilies
