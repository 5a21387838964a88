#include "HpSurroundManager.h"

#include "core/BaseDevice.h"
#include "shell/MQuickView.h"

HpSurroundManager::HpSurroundManager(MQuickView* view, BaseDevice* device, const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_device(device)
    , m_deviceName(deviceName)
{
}
