#include "ConfigSetManager.h"

#include "shell/AssignIfChanged.h"
#include "shell/ConfigEngine.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"

namespace {

const QString kStartUpAuto = QStringLiteral("StartUpAuto");
const QString kMinimizeOnClose = QStringLiteral("MinimizeOnClose");
const QString kMinimizeOnStartUp = QStringLiteral("MinimizeOnStartUp");
const QString kPopWindow = QStringLiteral("PopWindow");
const QString kOrvelPopup = QStringLiteral("OrvelPopup");
const QString kWindowsPopup = QStringLiteral("WindowsPopup");

QString switchWord(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

ConfigSetManager::ConfigSetManager(MQuickView* view, LanguageManager* languageManager, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_languageManager(languageManager)
{
    // Anything but "true" or "false" is taken as off and stored as such.
    setStartUpAuto(switchText(kStartUpAuto) == switchWord(true));
    defaultSwitch(kPopWindow, false, &ConfigSetManager::setPopWindow);
    defaultSwitch(kOrvelPopup, true, &ConfigSetManager::setOrvelPopup);
    defaultSwitch(kWindowsPopup, true, &ConfigSetManager::setWindowsPopup);
    defaultSwitch(kMinimizeOnClose, true, &ConfigSetManager::setMinimizeOnClose);
    defaultSwitch(kMinimizeOnStartUp, false, &ConfigSetManager::setMinimizeOnStartUp);
}

// A switch missing from both settings files gets its own default.
void ConfigSetManager::defaultSwitch(const QString& key, bool on, void (ConfigSetManager::*setter)(bool))
{
    if (switchText(key).isEmpty())
        (this->*setter)(on);
}

ConfigEngine* ConfigSetManager::config() const
{
    return m_view ? m_view->getConfig() : nullptr;
}

QString ConfigSetManager::switchText(const QString& key) const
{
    ConfigEngine* store = config();
    return store ? store->context(key, true).toString() : QString();
}

bool ConfigSetManager::readSwitch(const QString& key) const
{
    return switchText(key) == switchWord(true);
}

bool ConfigSetManager::writeSwitch(const QString& key, bool on)
{
    ConfigEngine* store = config();
    if (!store)
        return false;
    const QJsonValue current = store->context(key, true);
    if (current.isString() && current.toString() == switchWord(on))
        return false;
    store->setContext(key, switchWord(on));
    return true;
}

void ConfigSetManager::setUpdated(bool updated)
{
    if (assignIfChanged(m_updated, updated))
        emit updatedChanged();
}

void ConfigSetManager::setWelcomePageVisible(bool visible)
{
    if (assignIfChanged(m_welcomePageVisible, visible))
        emit welcomePageVisibleChanged();
}

bool ConfigSetManager::startUpAuto() const
{
    return readSwitch(kStartUpAuto);
}

void ConfigSetManager::setStartUpAuto(bool on)
{
    if (writeSwitch(kStartUpAuto, on))
        emit isStartUpAuto();
}

bool ConfigSetManager::minimizeOnClose() const
{
    return readSwitch(kMinimizeOnClose);
}

void ConfigSetManager::setMinimizeOnClose(bool on)
{
    if (writeSwitch(kMinimizeOnClose, on))
        emit minimizeOnCloseChanged();
}

bool ConfigSetManager::minimizeOnStartUp() const
{
    return readSwitch(kMinimizeOnStartUp);
}

void ConfigSetManager::setMinimizeOnStartUp(bool on)
{
    if (writeSwitch(kMinimizeOnStartUp, on))
        emit minimizeOnStartUpChanged();
}

bool ConfigSetManager::popWindow() const
{
    return readSwitch(kPopWindow);
}

void ConfigSetManager::setPopWindow(bool on)
{
    if (writeSwitch(kPopWindow, on))
        emit popWindowChanged();
}

bool ConfigSetManager::orvelPopup() const
{
    return readSwitch(kOrvelPopup);
}

void ConfigSetManager::setOrvelPopup(bool on)
{
    if (writeSwitch(kOrvelPopup, on))
        emit orvelPopupChanged();
}

bool ConfigSetManager::windowsPopup() const
{
    return readSwitch(kWindowsPopup);
}

void ConfigSetManager::setWindowsPopup(bool on)
{
    if (writeSwitch(kWindowsPopup, on))
        emit windowsPopupChanged();
}
