#include "HpAudioManager.h"

#include "core/BaseDevice.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

HpAudioManager::HpAudioManager(MQuickView* view, BaseDevice* device, PromptManager* prompt, const QString& deviceName,
                               QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_device(device)
    , m_prompt(prompt)
    , m_deviceName(deviceName)
{
}
