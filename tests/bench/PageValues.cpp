#include "PageValues.h"

#include "BenchWindow.h"

#include "devices/DeviceManager.h"
#include "keyboard/KBLightingManager.h"
#include "mouse/MSDpiManager.h"
#include "shell/models/DpiModel.h"
#include "shell/models/LightModeModel.h"

#include <QQuickItem>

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
