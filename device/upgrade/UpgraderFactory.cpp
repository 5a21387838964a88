#include "UpgraderFactory.h"

#include "upgrade/FirmwareUpgradeCmedia.h"
#include "upgrade/FirmwareUpgradeForBolutek.h"
#include "upgrade/FirmwareUpgradeForRealtek.h"
#include "upgrade/FirmwareUpgradeNordic.h"
#include "upgrade/FirmwareUpgradeNordic52.h"
#include "upgrade/FirmwareUpgradeNordicL15.h"
#include "upgrade/FirmwareUpgradeScreen.h"
#include "upgrade/FirmwareUpgradeTelink.h"
#include "upgrade/FirmwareUpgradeWCH.h"
#include "upgrade/FirmwareUpgradeWCH585.h"
#include "upgrade/nearlink/FirmwareUpgradeForNearLink.h"

#include <QMap>

#include <mutex>

namespace {

// One row per upgrader class built.
const QMap<UpgraderClass, UpgraderFactory::Creator>& builtIn()
{
    static const QMap<UpgraderClass, UpgraderFactory::Creator> creators {
        {UpgraderClass::Cmedia, &UpgraderFactory::make<FirmwareUpgradeCmedia>},
        {UpgraderClass::Nordic, &UpgraderFactory::make<FirmwareUpgradeNordic>},
        {UpgraderClass::Telink, &UpgraderFactory::make<FirmwareUpgradeTelink>},
        {UpgraderClass::Bolutek, &UpgraderFactory::make<FirmwareUpgradeForBolutek>},
        {UpgraderClass::WCH, &UpgraderFactory::make<FirmwareUpgradeWCH>},
        {UpgraderClass::WCH585, &UpgraderFactory::make<FirmwareUpgradeWCH585>},
        {UpgraderClass::Screen, &UpgraderFactory::make<FirmwareUpgradeScreen>},
        {UpgraderClass::Nordic52, &UpgraderFactory::make<FirmwareUpgradeNordic52>},
        {UpgraderClass::Realtek, &UpgraderFactory::make<FirmwareUpgradeForRealtek>},
        {UpgraderClass::NearLink, &UpgraderFactory::make<FirmwareUpgradeForNearLink>},
        {UpgraderClass::NordicL15, &UpgraderFactory::make<FirmwareUpgradeNordicL15>},
    };
    return creators;
}

struct Replacements
{
    std::mutex lock;
    QMap<UpgraderClass, UpgraderFactory::Creator> creators;
};

Replacements& replacements()
{
    static Replacements held;
    return held;
}

UpgraderFactory::Creator creatorOf(UpgraderClass upgrader)
{
    Replacements& replaced = replacements();
    const std::lock_guard<std::mutex> locker(replaced.lock);
    return replaced.creators.value(upgrader, builtIn().value(upgrader));
}

} // namespace

FirmwareUpgrade* UpgraderFactory::create(UpgraderClass upgrader, const QVariantMap& deviceInfo,
                                         const QString& connectType)
{
    const Creator creator = creatorOf(upgrader);
    return creator ? creator(deviceInfo, connectType) : nullptr;
}

bool UpgraderFactory::has(UpgraderClass upgrader)
{
    return bool(creatorOf(upgrader));
}

void UpgraderFactory::setForTest(UpgraderClass upgrader, Creator creator)
{
    Replacements& replaced = replacements();
    const std::lock_guard<std::mutex> locker(replaced.lock);
    if (creator)
        replaced.creators.insert(upgrader, std::move(creator));
    else
        replaced.creators.remove(upgrader);
}
