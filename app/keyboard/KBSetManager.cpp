#include "KBSetManager.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "core/ProfileParts.h"
#include "devices/ReceiverFolders.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigManager.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/ProductColorModel.h"

#include <QDebug>

namespace {

constexpr int ToastMs = 3000;
// A keyboard of this configuration type, with an account of this level,
// resets through the administrator restore.
constexpr int AdminConfigType = 3;
constexpr int AdminRestorePermission = 3;

const QString CafeSeries = QStringLiteral("Cybercafe");
constexpr int KeyboardType = 0;
// The wireless chips whose receivers the server keeps firmware for.
constexpr int ReceiverChips[] = {0, 2, 9, 11};
// The legacy receiver is told by the keyboard's chip and firmware.
constexpr int LegacyReceiverChip = 2;
const QString LegacyReceiverFirmware = QStringLiteral("V0.0.4");

QString text(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toString();
}

} // namespace

KBSetManager::KBSetManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                           LanguageManager* language, const QString& productSeries, QObject* parent)
    : SettingsPageManager(view, handler, device, prompt, language, parent)
    , m_productSeries(productSeries)
    , m_productColorModel(new ProductColorModel(this))
{
    FirmwareUpdateFlow::Options options;
    options.lightControllerStep = true;
    options.strictVersions = true;
    options.keyboardLogLines = true;
    holdUpdateFlow(this, options);
    getDeviceInfo();
    loadProductColorTypeConfig();
}

void KBSetManager::getDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    setDeviceName(text(info, "DeviceName"));
    m_connectType = text(info, "ConnectType");
    m_chipType = info.value(QStringLiteral("ChipType")).toInt();
    applyReceiverFolder(info.value(QStringLiteral("WirelessChipType")).toInt());
    setIsWired(m_connectType == QLatin1String("wired"));
}

void KBSetManager::applyReceiverFolder(int wirelessChip)
{
    if (std::find(std::begin(ReceiverChips), std::end(ReceiverChips), wirelessChip) == std::end(ReceiverChips))
        return;
    m_dongleName =
        ReceiverFolders::forChip(ReceiverFolders::Lookup::ByWirelessChip, wirelessChip, KeyboardType, m_deviceName);
}

void KBSetManager::loadProductColorTypeConfig()
{
    if (loadProductColors(m_productColorModel, m_deviceName))
        emit productColorModelChanged();
}

int KBSetManager::loadConfigType()
{
    QJsonObject profile;
    if (!readDeviceProfile(m_deviceName, profile)) {
        qDebug() << "KBSetManager::loadConfigType(): no readable profile for" << m_deviceName;
        return 0;
    }
    return profile.value(QStringLiteral("configType")).toInt();
}

void KBSetManager::loadInfo(int)
{
    readProdColorType();
    if (m_device)
        emit emitGetKBSetInfoList();
}

void KBSetManager::readProdColorType()
{
    setProdColorType(storedProdColorType(m_deviceName));
}

void KBSetManager::onKBSetInfo(const QVariantMap& retMap)
{
    setCurFWVersion(text(retMap, "CurFWVersion"));
    const QString second = text(retMap, "CurTransparentVersion");
    if (!second.isEmpty())
        setCurTransparentVersion(second);
    m_lightMCUPid = text(retMap, "LightMCUPid");
    setCurDongleVersion(text(retMap, "CurDongleVersion"));
    setCurDongleTransVersion(text(retMap, "CurDongleTransVersion"));
    if (m_chipType == LegacyReceiverChip && m_curFWVersion == LegacyReceiverFirmware
        && m_deviceName == ModelData::legacyTelinkModel())
        m_dongleName = ModelData::legacyTelinkReceiverFolder();
    // A setting the keyboard did not give keeps what is held, shown only
    // while it was read where the keyboard is.
    configurationValuesRead(
        retMap,
        {{QStringLiteral("UsbReport"), offersUsbReport(), [this](int value) { setUsbReport(value); }},
         {QStringLiteral("SleepTime"), offersSleepTime(), [this](int value) { setSleepTime(value); }}});
}

// The value shows at once; the write runs where the device's requests run,
// and once the last write of the setting is answered the page shows what the
// keyboard holds.
template<typename Write>
bool KBSetManager::writeSetting(Write write, int value, int KBSetManager::*shown, Setter show, const char* failure,
                                const QString& storeKey)
{
    if (!m_device)
        return false;
    m_writes[&(this->*shown)].asking(this->*shown);
    (this->*show)(value);
    // A stored setting is stored under the key of the profile part that
    // holds it; the others are in no profile.
    const QStringList parts = storeKey.isEmpty() ? QStringList() : QStringList {storeKey};
    m_askedAt[&(this->*shown)] = m_device->entryCount();
    m_device->askWrite(
        this, std::move(write),
        [this, value, shown, show, failure, storeKey](bool written) {
            if (written && !storeKey.isEmpty())
                PointerCenter::instance().storeDeviceSetting(storeKey, value);
            if (!written && failure)
                toast(QStringLiteral("error"), failure);
            HeldValue<int>& writes = m_writes[&(this->*shown)];
            if (writes.answered(written, value) && stillWhereAsked(shown))
                (this->*show)(writes.held());
        },
        RequestEffect::change(parts));
    return true;
}

// Once the keyboard moved, the page shows what it reads where it is, not
// what a write asked before held.
bool KBSetManager::stillWhereAsked(int KBSetManager::*shown) const
{
    return m_device && m_device->entryCount() == m_askedAt.value(&(this->*shown));
}

bool KBSetManager::setWASDSwitch(int value)
{
    return writeSetting([value](BaseDevice& device) { return device.setWASDSwitch(value); }, value,
                        &KBSetManager::m_wasdSwitchState, &KBSetManager::setWasdSwitchState);
}

bool KBSetManager::setWinLock(int value)
{
    return writeSetting([value](BaseDevice& device) { return device.setWinLock(value); }, value,
                        &KBSetManager::m_winLockState, &KBSetManager::setwinLockState);
}

bool KBSetManager::setFullKeyLock(int value)
{
    return writeSetting([value](BaseDevice& device) { return device.setFullKeyLock(value); }, value,
                        &KBSetManager::m_fullKeyLockState, &KBSetManager::setfullKeyLockState);
}

bool KBSetManager::writeSleepTime(int value)
{
    return writeSetting([value](BaseDevice& device) { return device.setSleepTime(value); }, value,
                        &KBSetManager::m_sleepTime, &KBSetManager::setSleepTime,
                        QT_TR_NOOP("Fail to set wireless sleep time"), ProfilePart::SleepTime);
}

bool KBSetManager::setFilterLvl(int value)
{
    return writeSetting([value](BaseDevice& device) { return device.setWaveFilter(value); }, value,
                        &KBSetManager::m_filterLevel, &KBSetManager::setFilterLevel,
                        QT_TR_NOOP("Fail to set the key filter level"));
}

bool KBSetManager::setEvlMode(int value)
{
    return writeSetting([value](BaseDevice& device) { return device.setEvaluationMode(value); }, value,
                        &KBSetManager::m_evaluationMode, &KBSetManager::setEvaluationMode,
                        QT_TR_NOOP("Fail to set travel measurement mode"));
}

bool KBSetManager::setUsbRp(int value)
{
    const int connection = m_isWired ? 0 : 1;
    return writeSetting([connection, value](BaseDevice& device) { return device.setReturnRate(connection, value); },
                        value, &KBSetManager::m_usbReport, &KBSetManager::setUsbReport,
                        QT_TR_NOOP("Fail to set USB report rate"), ProfilePart::ReturnRate);
}

// The reset and the keyboard's second after it run where the device's
// requests run.
bool KBSetManager::resetToDeviceDefaults()
{
    if (!m_device)
        return false;
    const bool admin = loadConfigType() == AdminConfigType && m_view && m_view->permission() == AdminRestorePermission;
    m_device->askWrite(
        this, [admin](BaseDevice& device) { return admin ? device.restoreAdminSettings() : device.resDefaultSet(); },
        [this](bool reset) { finishReset(reset); }, RequestEffect::changeEvery());
    return true;
}

void KBSetManager::finishReset(bool reset)
{
    if (!reset) {
        toast(QStringLiteral("error"), QT_TR_NOOP("Factory reset failed"));
        emit factoryResetFinished(false);
        return;
    }
    if (m_productSeries == CafeSeries) {
        if (ConfigManager* config = PointerCenter::instance().getConfigManager())
            config->clearDirectory();
    }
    toast(QStringLiteral("success"), QT_TR_NOOP("Factory reset successful"));
    emit factoryResetFinished(true);
}

void KBSetManager::writeProdColorType(int newColorType)
{
    storeProdColorType(m_deviceName, newColorType);
    setProdColorType(newColorType);
}

void KBSetManager::toast(const QString& kind, const char* text)
{
    if (m_prompt)
        m_prompt->showPromptPopup(kind, tr(text), ToastMs);
}

ProductColorModel* KBSetManager::productColorModel() const
{
    return m_productColorModel;
}

bool KBSetManager::offersUsbReport() const
{
    return ModelData::reportRatePanelKeyboards().contains(m_deviceName);
}

bool KBSetManager::offersSleepTime() const
{
    return !ModelData::noSleepTimeKeyboards().contains(m_deviceName);
}

QString& KBSetManager::storedVersion(Version which)
{
    return versionOf(which, m_curFWVersion, m_curTransFWVersion, m_curDongleVersion, m_curDongleTransVersion);
}

qreal KBSetManager::logScale() const
{
    return m_view ? ViewHandler::scaleOf(m_view) : 1;
}

void KBSetManager::setLastFWVersion(const QString& version)
{
    if (assignIfChanged(m_lastFWVersion, version))
        emit lastFWVersionChanged();
}

void KBSetManager::setLastDongleVersion(const QString& version)
{
    if (assignIfChanged(m_lastDongleVersion, version))
        emit lastDongleVersionChanged();
}

void KBSetManager::setWasdSwitchState(int state)
{
    if (assignIfChanged(m_wasdSwitchState, state))
        emit wasdSwitchStateChanged();
}

void KBSetManager::setwinLockState(int state)
{
    if (assignIfChanged(m_winLockState, state))
        emit winLockStateChanged();
}

void KBSetManager::setfullKeyLockState(int state)
{
    if (assignIfChanged(m_fullKeyLockState, state))
        emit fullKeyLockStateChanged();
}

void KBSetManager::setSleepTime(int minutes)
{
    if (assignIfChanged(m_sleepTime, minutes))
        emit sleepTimeChanged();
}

void KBSetManager::setCurFWVersion(const QString& version)
{
    if (assignIfChanged(m_curFWVersion, version))
        emit curFWVersionChanged();
}

void KBSetManager::setCurTransparentVersion(const QString& version)
{
    if (assignIfChanged(m_curTransFWVersion, version))
        emit curTransparentVersionChanged();
}

void KBSetManager::setCurDongleVersion(const QString& version)
{
    if (assignIfChanged(m_curDongleVersion, version))
        emit curDongleVersionChanged();
}

void KBSetManager::setCurDongleTransVersion(const QString& version)
{
    if (assignIfChanged(m_curDongleTransVersion, version))
        emit curDongleTransVersionChanged();
}

void KBSetManager::setIsWired(bool wired)
{
    if (assignIfChanged(m_isWired, wired))
        emit isWiredChanged();
}

void KBSetManager::setFilterLevel(int level)
{
    if (assignIfChanged(m_filterLevel, level))
        emit filterLevelChanged();
}

void KBSetManager::setEvaluationMode(int mode)
{
    if (assignIfChanged(m_evaluationMode, mode))
        emit evaluationModeChanged();
}

void KBSetManager::setProdColorType(int newColorType)
{
    if (assignIfChanged(m_prodColorType, newColorType))
        emit prodColorTypeChanged();
}

void KBSetManager::setDeviceName(const QString& name)
{
    if (assignIfChanged(m_deviceName, name))
        emit deviceNameChanged();
}

void KBSetManager::setUsbReport(int index)
{
    if (assignIfChanged(m_usbReport, index))
        emit usbReportChanged();
}
