#include "UpgraderFactory.h"

#include "FirmwareUpgradeNordicL15.h"

#include <QMap>

#include <mutex>

namespace {

// One row per upgrader class built, e.g.
// {UpgraderClass::Telink, &UpgraderFactory::make<FirmwareUpgradeTelink>}.
const QMap<UpgraderClass, UpgraderFactory::Creator>& builtIn()
{
    static const QMap<UpgraderClass, UpgraderFactory::Creator> creators {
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
