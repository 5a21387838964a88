#include "SettingsPageManager.h"

#include "core/BaseDevice.h"
#include "devices/DeviceHandler.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"
#include "shell/firmware/FirmwareUpdateFlow.h"

SettingsPageManager::SettingsPageManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device,
                                         PromptManager* prompt, LanguageManager* language, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_handler(handler)
    , m_device(device)
    , m_prompt(prompt)
    , m_language(language)
{
}

void SettingsPageManager::holdUpdateFlow(FirmwareUpdatePage* page)
{
    m_updateFlow = new FirmwareUpdateFlow(page, m_device, m_handler, m_language, this);
    using Flow = FirmwareUpdateFlow;
    connect(m_updateFlow, &Flow::firmwareUpdateLogCleared, this, &SettingsPageManager::firmwareUpdateLogCleared);
    connect(m_updateFlow, &Flow::firmwareUpdateLogPopupOpened, this,
            &SettingsPageManager::firmwareUpdateLogPopupOpened);
    connect(m_updateFlow, &Flow::firmwareUpdateLogAppended, this, &SettingsPageManager::firmwareUpdateLogAppended);
    connect(m_updateFlow, &Flow::dongleUpdateLogCleared, this, &SettingsPageManager::dongleUpdateLogCleared);
    connect(m_updateFlow, &Flow::dongleUpdateLogPopupOpened, this, &SettingsPageManager::dongleUpdateLogPopupOpened);
    connect(m_updateFlow, &Flow::dongleUpdateLogAppended, this, &SettingsPageManager::dongleUpdateLogAppended);
    connect(m_updateFlow, &Flow::lowFwVersionTip, this, &SettingsPageManager::lowFwVersionTip);
    connect(m_updateFlow, &Flow::needWiredTip, this, &SettingsPageManager::needWiredTip);
    connect(m_updateFlow, &Flow::lastFwVersionTip, this, &SettingsPageManager::lastFwVersionTip);
    connect(m_updateFlow, &Flow::noFwVersionTip, this, &SettingsPageManager::noFwVersionTip);
    connect(m_updateFlow, &Flow::updateError, this, &SettingsPageManager::updateError);
    connect(m_updateFlow, &Flow::progressNum, this, &SettingsPageManager::progressNum);
}

void SettingsPageManager::getRemoteFWVersion()
{
    if (m_updateFlow)
        m_updateFlow->getRemoteFWVersion();
}

void SettingsPageManager::getRemoteDongleVersion()
{
    if (m_updateFlow)
        m_updateFlow->getRemoteDongleVersion();
}

void SettingsPageManager::downloadFWUpgradeFile()
{
    if (m_updateFlow)
        m_updateFlow->downloadFWUpgradeFile();
}

void SettingsPageManager::downloadDongleUpgradeFile()
{
    if (m_updateFlow)
        m_updateFlow->downloadDongleUpgradeFile();
}

void SettingsPageManager::openFirmwareUpdateLogPopup()
{
    if (m_updateFlow)
        m_updateFlow->openFirmwareUpdateLogPopup();
}

void SettingsPageManager::openDongleUpdateLogPopup()
{
    if (m_updateFlow)
        m_updateFlow->openDongleUpdateLogPopup();
}

void SettingsPageManager::noUpdatingPop()
{
    if (m_updateFlow)
        m_updateFlow->noUpdatingPop();
}
