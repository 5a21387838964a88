#include "ConfigureManager.h"

#include "shell/AssignIfChanged.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

ConfigureManager::ConfigureManager(MQuickView* view, PromptManager* promptManager, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_promptManager(promptManager)
{
}

void ConfigureManager::setCurConfigName(const QString& name)
{
    if (assignIfChanged(m_curConfigName, name))
        emit curConfigNameChanged();
}

void ConfigureManager::setCurrentDeviceID(int id)
{
    if (assignIfChanged(m_currentDeviceID, id))
        emit currentDeviceIDChanged();
}

void ConfigureManager::initDevice(const QVariantMap& map)
{
    Q_UNUSED(map)
    setCurConfigName(QString());
}

bool ConfigureManager::deleteDeviceConfigInfo(int index)
{
    Q_UNUSED(index)
    return false;
}

bool ConfigureManager::addDeviceConfigInfo(const QVariantMap& configInfo)
{
    Q_UNUSED(configInfo)
    return false;
}

bool ConfigureManager::setDeviceConfigName(const QString& name)
{
    Q_UNUSED(name)
    return false;
}
