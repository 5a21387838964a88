#include "ReaderResults.h"

#include "core/BaseDevice.h"

namespace ReaderResults {

bool succeeded(const QVariantMap& result)
{
    return result.value(QStringLiteral("code")).toInt() == 1;
}

QVariantMap dataOf(const QVariantMap& result)
{
    return succeeded(result) ? result.value(QStringLiteral("DataMap")).toMap() : QVariantMap();
}

void putStrings(QVariantMap& summary, const QVariantMap& data, std::initializer_list<Rename> renames)
{
    for (const Rename& rename : renames)
        summary.insert(QLatin1String(rename.to), data.value(QLatin1String(rename.from)).toString());
}

// A device with a screen answers true.
void putScreen(QVariantMap& summary, BaseDevice& device, bool withScreenLight)
{
    const bool hasScreen = device.isBaseScreenNull();
    summary.insert(QStringLiteral("isHaveScreen"), hasScreen);
    if (!hasScreen)
        return;
    const QVariantMap screen = device.getScreenVersion();
    QString version;
    if (succeeded(screen)) {
        version = dataOf(screen).value(QStringLiteral("Version")).toString();
        if (withScreenLight) {
            const int light = device.getScreenLight();
            if (light > 0)
                summary.insert(QStringLiteral("screenLight"), light);
        }
    } else {
        const QVariantMap bootLoader = dataOf(device.getScreenIsBootloader());
        summary.insert(QStringLiteral("isBootloader"), bootLoader.value(QStringLiteral("isRestore")).toBool());
    }
    summary.insert(QStringLiteral("curScreenVersion"), version);
}

} // namespace ReaderResults
