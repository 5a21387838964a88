// The device page's side of the firmware version check: which device a
// home-list row stands for, and the check's news relayed to the page.
#include "DeviceManager.h"

#include "DeviceInfo.h"
#include "FirmwareVersionCheck.h"
#include "core/BaseDevice.h"

void DeviceManager::relayVersionCheck()
{
    FirmwareVersionCheck* check = m_versionCheck;
    connect(check, &FirmwareVersionCheck::firmwareUpdatedChanged, this, &DeviceManager::firmwareUpdatedChanged);
    connect(check, &FirmwareVersionCheck::dongleUpdatedChanged, this, &DeviceManager::dongleUpdatedChanged);
    connect(check, &FirmwareVersionCheck::isForceUpgradeChanged, this, &DeviceManager::isForceUpgradeChanged);
    connect(check, &FirmwareVersionCheck::isDeviceResponsiveChanged, this, &DeviceManager::isDeviceResponsiveChanged);
    connect(check, &FirmwareVersionCheck::communicationFailure, this, &DeviceManager::communicationFailure);
    connect(check, &FirmwareVersionCheck::deviceVersionRetried, this, &DeviceManager::deviceVersionRetried);
    // What the check learns of the device, the page shows as well.
    connect(check, &FirmwareVersionCheck::deviceTypeChanged, this,
            [this] { setDeviceType(m_versionCheck->deviceType()); });
    connect(check, &FirmwareVersionCheck::chipTypeChanged, this, [this] { setChipType(m_versionCheck->chipType()); });
    connect(check, &FirmwareVersionCheck::connectTypeChanged, this,
            [this] { setConnectType(m_versionCheck->connectType()); });
    // A retry that found a forced upgrade: a bound mouse settings page takes
    // the versions it upgrades from.
    connect(check, &FirmwareVersionCheck::forcedUpgradeVersions, this, [this] { handOverForcedUpgrade(); });
}

void DeviceManager::setProductSeries(const QString& newProductSeries)
{
    m_productSeries = newProductSeries;
    m_versionCheck->setProductSeries(newProductSeries);
}

void DeviceManager::checkForUpdate(const QVariantMap& map)
{
    DeviceInfo* record = recordAt(map.value(QStringLiteral("devicePath")).toString());
    if (!record) {
        m_versionCheck->abandonCheck();
        return;
    }
    const DeviceDataInfo row = record->getDeviceDataInfo();
    m_currentDevice = record->getDevice();
    // Quietly: the page that shows the name is not open.
    m_deviceName = row.deviceName;
    m_versionCheck->checkForUpdate(m_currentDevice, row.deviceName, row.deviceType, record);
    // The page may have shown a station's type since the check last saw this one.
    setDeviceType(m_versionCheck->deviceType());
}

bool DeviceManager::retryGetDeviceVersion()
{
    return m_versionCheck->retryGetDeviceVersion();
}

void DeviceManager::requiresForcedUpgrade()
{
    m_versionCheck->requiresForcedUpgrade();
}

void DeviceManager::resetDeviceFWVersion()
{
    m_versionCheck->resetDeviceFWVersion();
}

void DeviceManager::onGetFwVersion(QVariantMap retMap)
{
    m_versionCheck->onGetFwVersion(retMap);
}

void DeviceManager::onDownloadRemoteFwVersionFinished(bool state)
{
    m_versionCheck->onDownloadRemoteFwVersionFinished(state);
}

void DeviceManager::onDownloadRemoteDongleVersionFinished(bool state)
{
    m_versionCheck->onDownloadRemoteDongleVersionFinished(state);
}
