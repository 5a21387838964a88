#include "UpgradeFamily.h"

#include "core/DeviceCatalogue.h"

#include <algorithm>

namespace {

using Kind = ImageRule::Kind;
using Procedure = UpgradeProcedure;

ImageRule one(std::initializer_list<const char*> suffixes, const char* subfolder = "app")
{
    ImageRule rule;
    for (const char* suffix : suffixes)
        rule.suffixes.append(QLatin1String(suffix));
    rule.subfolder = QLatin1String(subfolder);
    return rule;
}

ImageRule realtekParts()
{
    ImageRule rule;
    rule.kind = Kind::RealtekParts;
    return rule;
}

// Two files, the first listed the image.
ImageRule transparentPair()
{
    ImageRule rule = one({"BIN"}, "transparent");
    rule.count = rule.subfolderCount = 2;
    rule.firstOnly = true;
    return rule;
}

// One image in the package folder, or image and init packet in "app".
ImageRule nordic52Pair()
{
    ImageRule rule = one({"BIN", "DAT"});
    rule.subfolderCount = 2;
    return rule;
}

ImageRule fotFile()
{
    ImageRule rule = one({"FOT"});
    rule.kind = Kind::SuffixCounted;
    return rule;
}

const QVector<ForcedEntry> Identity {
    {"Vid", RowField::Vid}, {"Pid", RowField::Pid}, {"WirelessPid", RowField::WirelessPid}};

const QVector<UpgradeFamily>& chipFamilies()
{
    static const QVector<UpgradeFamily> families {
        {{0}, UpgraderClass::Realtek, realtekParts(), Procedure::Start},
        {{1, 3}, UpgraderClass::Nordic, one({"SUIT"}), Procedure::InitAndStart},
        {{17}, UpgraderClass::Nordic, one({"BIN"}), Procedure::InitAndStart},
        {{2, 7}, UpgraderClass::Telink, one({"BIN"}), Procedure::InitAndStart},
        {{4, 10}, UpgraderClass::NearLink, one({"FWPKG"}), Procedure::InitAndStart},
        {{6, 11}, UpgraderClass::NordicL15, transparentPair(), Procedure::NordicL15},
        {{8, 15, 187}, UpgraderClass::WCH585, one({"BIN", "HEX"}), Procedure::Ch585BootThenStart},
        {{9}, UpgraderClass::Nordic52, nordic52Pair(), Procedure::Nordic52},
        {{12}, UpgraderClass::Bolutek, one({"BIN"}), Procedure::HeadsetInitAndStart, true},
        {{14}, UpgraderClass::WCH, one({"BIN"}), Procedure::InitAndStart},
        {{16}, UpgraderClass::Cmedia, one({"FOT"}), Procedure::HeadsetInitAndStart, true},
    };
    return families;
}

} // namespace

namespace UpgradeFamilies {

const UpgradeFamily* forChipType(int chipType)
{
    const QVector<UpgradeFamily>& families = chipFamilies();
    const auto found = std::find_if(families.begin(), families.end(),
                                    [chipType](const UpgradeFamily& family) { return family.chipTypes.contains(chipType); });
    return found == families.end() ? nullptr : &*found;
}

// In the order of UpgradePart.
const UpgradeFamily& forPart(UpgradePart part)
{
    static const UpgradeFamily parts[] {
        {{}, UpgraderClass::Telink, one({"BIN"}), Procedure::LightBootThenStart, false, true, false,
         {{"Vid", RowField::Vid}}},
        {{}, UpgraderClass::WCH, one({"BIN"}), Procedure::InitAndStart, false, false, false,
         Identity + QVector<ForcedEntry> {{"DeviceType", RowField::DeviceType},
                                          {"ChipType", RowField::ChipType},
                                          {"WirelessChipType", RowField::WirelessChipType}}},
        {{}, UpgraderClass::Screen, one({"BIN"}, "screen"), Procedure::ScreenModeThenStart, false, false, false,
         Identity},
        {{}, UpgraderClass::Cmedia, fotFile(), Procedure::CheckedInitAndStart, true, true, true,
         Identity + QVector<ForcedEntry> {{"Iface", RowField::Iface}, {"WirelessIface", RowField::WirelessIface}}},
    };
    return parts[int(part)];
}

} // namespace UpgradeFamilies
