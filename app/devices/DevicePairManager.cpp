#include "DevicePairManager.h"

#include "shell/AssignIfChanged.h"

DevicePairManager::DevicePairManager(QObject* parent)
    : QObject(parent)
{
}

void DevicePairManager::setPairState(int state)
{
    m_pairState = state;
    emit pairStateChanged();
}

void DevicePairManager::setDeviceType(int type)
{
    if (assignIfChanged(m_deviceType, type))
        emit deviceTypeChanged();
}

void DevicePairManager::setChipType(int type)
{
    if (assignIfChanged(m_chipType, type))
        emit chipTypeChanged();
}
