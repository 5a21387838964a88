#include "PageValues.h"

#include "BenchWindow.h"
#include "KeyboardLightingMemory.h"
#include "SimNordic54Mouse.h"

#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "keyremap/KBRemapManager.h"
#include "keyremap/KBServiceManager.h"
#include "mouse/MSDpiManager.h"
#include "mouse/MsParameterManager.h"
#include "shell/models/DpiModel.h"
#include "shell/models/LightModeModel.h"

#include <QQuickItem>

#include <algorithm>

namespace {

constexpr int Device = 0;
// The system a keyboard lays its layers out for, and the first layer of each.
constexpr int MacSystem = 1;
constexpr int WindowsFirstLayer = 0;
constexpr int MacFirstLayer = 2;

KBServiceManager::ItemList keys(const BenchWindow& window)
{
    const auto* service = window.page()->pageManager<KBServiceManager>(DeviceManager::KBService);
    return service ? service->deviceKeyItemList() : KBServiceManager::ItemList();
}

// Whether each of the keyboard's keys passes the check.
bool everyKey(const BenchWindow& window, const std::function<bool(const QQuickItem& key)>& check)
{
    const KBServiceManager::ItemList items = keys(window);
    return !items.isEmpty() && std::all_of(items.cbegin(), items.cend(), [&check](const QPointer<QQuickItem>& key) {
        return key && check(*key);
    });
}

} // namespace

bool PageValues::keyboardLighting(const BenchWindow& window)
{
    const auto* manager = window.page()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
    // Row 0 of the modes is the button that adds one.
    if (!manager || manager->lightModeModel()->rowCount() < 2 || manager->index() < 1
        || manager->countOfNonDeletableElements() < 1)
        return false;
    QQuickItem* page = window.shown(QStringLiteral("kbLightingPage"));
    QQuickItem* grid =
        page && page->isVisible() ? MainViewHarness::visualChild(page, QStringLiteral("lightModeView")) : nullptr;
    return grid && grid->isVisible() && grid->property("count").toInt() == manager->lightModeModel()->rowCount()
        && grid->property("currentIndex").toInt() == manager->index();
}

bool PageValues::keysShowColourTable(const BenchWindow& window, int slot, const QColor& colour)
{
    const SimFirmware& firmware = window.sim(Device).firmware;
    return everyKey(window, [&](const QQuickItem& key) {
        const QRgb held = KeyboardLightingMemory::keyColour(firmware, slot, key.property("layoutKey").toInt()).rgb();
        return key.property("keyLightingColor").value<QColor>().rgb() == held
            && (!colour.isValid() || held == colour.rgb());
    });
}

bool PageValues::keyboardSideLights(const BenchWindow& window, int id)
{
    const auto* manager = window.page()->pageManager<KBLightingManager>(DeviceManager::KBLighting);
    if (!manager || manager->moduleName() != QLatin1String("SideLights"))
        return false;
    const LightModeModel* modes = manager->sideLightModeModel();
    int row = modes->rowCount() - 1;
    while (row >= 0 && modes->getLightModeInfo(row).id != id)
        --row;
    const QQuickItem* view = window.shown(QStringLiteral("sideLightModeView"));
    const QQuickItem* mode = window.shown(QStringLiteral("sideLightMode%1").arg(row));
    return row >= 0 && view && view->isVisible() && view->property("count").toInt() == modes->rowCount() && mode
        && mode->isVisible() && mode->property("current").toBool();
}

bool PageValues::keyboardRemap(const BenchWindow& window)
{
    const auto* manager = window.page()->pageManager<KBRemapManager>(DeviceManager::KBRemap);
    if (!manager || !window.visible(QStringLiteral("kbRemapPage")))
        return false;
    const bool mac = window.sim(Device).firmware.memory(SimFirmware::KeyboardSystemMode, 1).at(0) == MacSystem;
    const QQuickItem* first =
        window.shown(QStringLiteral("layerButton%1").arg(mac ? MacFirstLayer : WindowsFirstLayer));
    return first && first->isVisible() && first->property("checked").toBool()
        && !window.visible(QStringLiteral("layerButton%1").arg(mac ? WindowsFirstLayer : MacFirstLayer))
        && everyKey(window, [](const QQuickItem& key) { return key.state() != QLatin1String("lighting"); });
}

bool PageValues::mouseDpi(const BenchWindow& window)
{
    const auto* manager = window.page()->pageManager<MSDpiManager>(DeviceManager::MSDpi);
    if (!manager || manager->dpiModel()->rowCount() < 1 || manager->curValue() < 1)
        return false;
    QQuickItem* page = window.shown(QStringLiteral("msDpiPage"));
    QQuickItem* current =
        page && page->isVisible() ? MainViewHarness::visualChild(page, QStringLiteral("currentDpi")) : nullptr;
    return current && current->isVisible()
        && current->property("text").toString().startsWith(QString::number(manager->curValue()));
}

bool PageValues::mouseParameters(const BenchWindow& window)
{
    const auto* manager = window.page()->pageManager<MsParameterManager>(DeviceManager::MsParameter);
    const auto& mouse = static_cast<const SimNordic54Mouse&>(window.sim(Device));
    // The press delay, then the lift delay.
    const QByteArray delays = mouse.firmware.memory(mouse.area(0) + SimNordic54Mouse::PressDelay, 2);
    if (!manager || manager->buttonPressDelay() != delays.at(0) || manager->btnLiftDelay() != delays.at(1)
        || !window.visible(QStringLiteral("msParameterPage")))
        return false;
    const QQuickItem* slider = window.shown(QStringLiteral("debounceSliderValue"));
    return slider && slider->isVisible()
        && slider->property("text").toString() == QStringLiteral("%1ms").arg(int(delays.at(0)));
}
