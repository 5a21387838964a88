#include "KBTravelDistanceManager.h"

#include "core/BaseDevice.h"
#include "keyremap/KBServiceManager.h"
#include "shell/PromptManager.h"

KBTravelDistanceManager::KBTravelDistanceManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                                                 QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_device(device)
    , m_prompt(prompt)
{
    if (device)
        connect(device, &BaseDevice::emitRTChange, this, &KBTravelDistanceManager::onEmitRTChange,
                Qt::UniqueConnection);
}

void KBTravelDistanceManager::exitCalibOrDemoMode(bool quitCalibMode, bool quitDemoMode)
{
    if (!m_device)
        return;
    if (quitCalibMode && m_isCalibration) {
        if (!m_device->exitCalibration()) {
            if (m_prompt)
                m_prompt->showPromptPopup(QStringLiteral("error"), tr("Failed to exit calibration"), ToastMs);
            return;
        }
        m_isCalibration = false;
    }
    if (quitDemoMode && m_demoActive) {
        emit emitExitDemoMode();
        m_demoActive = false;
    }
}

void KBTravelDistanceManager::onTriggerInfoList(const QVariantMap&)
{
}

void KBTravelDistanceManager::onGetWasdShake(const QVariantMap&)
{
}

void KBTravelDistanceManager::onGetGlobalRTConfigID(const QVariantMap&)
{
}

void KBTravelDistanceManager::onSetGlobalRTConfigID()
{
}

void KBTravelDistanceManager::onEmitRTChange(const QVariantMap&)
{
}
