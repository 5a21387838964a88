#include "ConfigSetManager.h"

#include "shell/AssignIfChanged.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/SettingsKeys.h"
#include "shell/http/WebAccessManager.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

namespace {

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
    setStartUpAuto(switchText(SettingsKeys::StartUpAuto) == switchWord(true));
    defaultSwitch(SettingsKeys::PopWindow, false, &ConfigSetManager::setPopWindow);
    defaultSwitch(SettingsKeys::OrvelPopup, true, &ConfigSetManager::setOrvelPopup);
    defaultSwitch(SettingsKeys::WindowsPopup, true, &ConfigSetManager::setWindowsPopup);
    defaultSwitch(SettingsKeys::MinimizeOnClose, true, &ConfigSetManager::setMinimizeOnClose);
    defaultSwitch(SettingsKeys::MinimizeOnStartUp, false, &ConfigSetManager::setMinimizeOnStartUp);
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
    return readSwitch(SettingsKeys::StartUpAuto);
}

void ConfigSetManager::setStartUpAuto(bool on)
{
    if (writeSwitch(SettingsKeys::StartUpAuto, on))
        emit isStartUpAuto();
}

bool ConfigSetManager::minimizeOnClose() const
{
    return readSwitch(SettingsKeys::MinimizeOnClose);
}

void ConfigSetManager::setMinimizeOnClose(bool on)
{
    if (writeSwitch(SettingsKeys::MinimizeOnClose, on))
        emit minimizeOnCloseChanged();
}

bool ConfigSetManager::minimizeOnStartUp() const
{
    return readSwitch(SettingsKeys::MinimizeOnStartUp);
}

void ConfigSetManager::setMinimizeOnStartUp(bool on)
{
    if (writeSwitch(SettingsKeys::MinimizeOnStartUp, on))
        emit minimizeOnStartUpChanged();
}

bool ConfigSetManager::popWindow() const
{
    return readSwitch(SettingsKeys::PopWindow);
}

void ConfigSetManager::setPopWindow(bool on)
{
    if (writeSwitch(SettingsKeys::PopWindow, on))
        emit popWindowChanged();
}

bool ConfigSetManager::orvelPopup() const
{
    return readSwitch(SettingsKeys::OrvelPopup);
}

void ConfigSetManager::setOrvelPopup(bool on)
{
    if (writeSwitch(SettingsKeys::OrvelPopup, on))
        emit orvelPopupChanged();
}

bool ConfigSetManager::windowsPopup() const
{
    return readSwitch(SettingsKeys::WindowsPopup);
}

void ConfigSetManager::setWindowsPopup(bool on)
{
    if (writeSwitch(SettingsKeys::WindowsPopup, on))
        emit windowsPopupChanged();
}

bool ConfigSetManager::homepageAdDisplay() const
{
    return switchText(SettingsKeys::HomepageAdDisplay) != switchWord(false);
}

void ConfigSetManager::writeHomepageAdDisplay(bool on)
{
    ConfigEngine* store = config();
    if (!store)
        return;
    store->setContext(SettingsKeys::HomepageAdDisplay, switchWord(on));
    if (!on)
        store->setContext(SettingsKeys::PreviousRecordedVersion, AppVersion);
    emit homepageAdDisplayChanged();
}

bool ConfigSetManager::openWebsite(const QString& url)
{
    const QUrl address(url);
    if (!WebAccessManager::isWebAddress(address)) {
        qDebug() << "ConfigSetManager::openWebsite(): not a web address; not opened";
        return false;
    }
    return QDesktopServices::openUrl(address);
}
