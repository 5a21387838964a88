#include "ReadDataHandler.h"

#include "core/BaseDevice.h"

// The readers of the keyboard pages and those every device page shares.

void ReadDataHandler::getConfigInfo()
{
    readIfNewest(
        TaskType::ConfigInfo, [](BaseDevice& device) { return device.getConfigInfo(); },
        &ReadDataHandler::emitConfigInfoChanged);
}

void ReadDataHandler::getRemapConfig()
{
    readIfNewest(
        TaskType::RemapConfig, [](BaseDevice& device) { return device.getConfigInfo(); },
        &ReadDataHandler::emitRemapConfigChanged);
}

void ReadDataHandler::getCurConfigInfo()
{
    if (m_servedDevice)
        emit emitCurConfigInfoChanged(m_servedDevice->getCurConfig());
}

void ReadDataHandler::setCurConfigInfoFuc(int config)
{
    if (m_servedDevice)
        m_servedDevice->setCurConfig(config);
}
