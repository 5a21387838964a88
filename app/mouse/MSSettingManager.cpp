#include "MSSettingManager.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "core/ProfileParts.h"
#include "devices/ReceiverFolders.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigManager.h"
#include "shell/MQuickView.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

namespace {

constexpr int ToastMs = 3000;
constexpr int MouseType = 1;
// The device type an internet-bar device was known by before its identity
// changed, whose main firmware shows as its second one.
constexpr int ScreenStationOldType = 5;
// Chips whose mice report their firmware as the second version; over a
// cable they report both.
constexpr int SecondFirmwareChips[] = {6, 11};
// Chips whose receivers name their line by chip id; chip 11 only learns its
// folder from the receiver's id.
constexpr int ChipIdFolderChipsAtStart[] = {3, 6, 17};
constexpr int Nordic52Chip = 9;
constexpr int ResetHiddenWirelessChips[] = {7, 9};
// The mice of chip 13 offer no sleep time; those of these chips, no
// low-battery warning.
constexpr int NoSleepTimeChip = 13;
constexpr int NoLowBatteryWarnChips[] = {0, 7, 9, 10, 13};

const QString CafeSeries = QStringLiteral("Cybercafe");
const QString Wired = QStringLiteral("wired");
const QString Wireless = QStringLiteral("wireless");
const QString Ble = QStringLiteral("ble");
const QString Success = QStringLiteral("1");

template<std::size_t N>
bool listed(const int (&chips)[N], int chip)
{
    return std::find(std::begin(chips), std::end(chips), chip) != std::end(chips);
}

QString text(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toString();
}

} // namespace

MSSettingManager::MSSettingManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                                   LanguageManager* language, const QString& productSeries, QObject* parent)
    : SettingsPageManager(view, handler, device, prompt, language, parent)
    , m_productSeries(productSeries)
    , m_productColorModel(new ProductColorModel(this))
    , m_writes(this, device, [this](const char* failure) { toast(QStringLiteral("error"), failure); })
{
    holdUpdateFlow(this);
    getDeviceInfo();
    loadProductColorTypeConfig();
    if (m_device)
        setVisibilityFlags();
}

void MSSettingManager::getDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    m_oldDeviceType = info.value(QStringLiteral("OldDeviceType")).toInt();
    m_deviceRealName = text(info, "DeviceRealName");
    setDeviceName(text(info, "DeviceName"));
    setConnectType(text(info, "ConnectType"));
    setChipType(info.value(QStringLiteral("ChipType")).toInt());
    if (listed(ChipIdFolderChipsAtStart, m_chipType))
        applyNordicReceiverRule();
    else
        m_dongleName =
            ReceiverFolders::forChip(ReceiverFolders::Lookup::ByDeviceChip, m_chipType, MouseType, m_deviceName);
    setIsWired(m_connectType == Wired || m_connectType == Ble);
}

void MSSettingManager::applyNordicReceiverRule()
{
    const QString folder = ReceiverFolders::forNordicChipId(m_dongleChipId);
    if (!folder.isNull())
        m_dongleName = folder;
    if (m_deviceName.contains(ModelData::internetBarSeriesPrefix()))
        m_dongleName = ModelData::internetBarReceiverFolder();
}

void MSSettingManager::setVisibilityFlags()
{
    setNoVisibleYZ(!m_deviceName.contains(ModelData::officeSeriesPrefix())
                   && !m_deviceName.contains(ModelData::internetBarSeriesPrefix()) && m_chipType != Nordic52Chip);
    setPermission(m_productSeries == CafeSeries && m_view && m_view->loginSuccess()
                  && m_view->permission() != MQuickView::SignedOutPermission);
}

void MSSettingManager::loadProductColorTypeConfig()
{
    if (loadProductColors(m_productColorModel, m_deviceName))
        emit productColorModelChanged();
}

void MSSettingManager::loadInfo(int)
{
    readProdColorType();
    setVersionsRead(false);
    emit emitGetMsSetInfoList();
}

void MSSettingManager::setVersionsRead(bool read)
{
    if (assignIfChanged(m_versionsRead, read))
        emit versionsReadChanged();
}

void MSSettingManager::readProdColorType()
{
    setProdColorType(storedProdColorType(m_deviceName));
}

void MSSettingManager::onMsSetInfo(const QVariantMap& retMap)
{
    onMsVersions(retMap);
    // A setting not read keeps what is held, shown only while it was read
    // where the mouse is.
    configurationValuesRead(
        retMap,
        {{QStringLiteral("SleepTime"), offersSleepTime(), [this](int value) { setSleepTime(value); }},
         {QStringLiteral("SwitchState"), offersLowBatteryWarn(), [this](int value) { setLowBatteryWarn(value); }}});
}

void MSSettingManager::onMsVersions(const QVariantMap& retMap)
{
    applyDeviceVersions(retMap);
    setCurDongleVersion(text(retMap, "CurDongleVersion"));
    m_dongleChipId = text(retMap, "curDongleChipID");
    if (ReceiverFolders::namedByChipId(m_chipType)) {
        setCurDongleTransVersion(text(retMap, "CurDongleTransVersion"));
        applyNordicReceiverRule();
    }
    setVersionsRead(true);
}

void MSSettingManager::applyDeviceVersions(const QVariantMap& retMap)
{
    const QString main = text(retMap, "CurFWVersion");
    const QString second = text(retMap, "CurTransparentVersion");
    const bool secondOnly =
        m_isWired ? m_oldDeviceType == ScreenStationOldType : listed(SecondFirmwareChips, m_chipType);
    const bool both = m_isWired && !secondOnly && listed(SecondFirmwareChips, m_chipType);
    setCurFWVersion(secondOnly ? QString() : main);
    if (secondOnly || both)
        setCurTransparentVersion(second);
}

// How a setting is written, shown and stored.
struct MSSettingManager::SettingRow
{
    int MSSettingManager::*member;
    void (MSSettingManager::*show)(int);
    bool (BaseDevice::*write)(int);
    const char* failure;
    const char* key;
    // The profile part the setting is held in.
    const QString& part;
};

bool MSSettingManager::writeSleepTime(int value)
{
    return write(SleepTime, value);
}

bool MSSettingManager::writeLowBatteryWarn(int value)
{
    return write(LowBatteryWarn, value);
}

bool MSSettingManager::write(Setting setting, int value)
{
    using M = MSSettingManager;
    // Same order as Setting.
    static const SettingRow rows[] = {
        {&M::m_sleepTime, &M::setSleepTime, &BaseDevice::setSleepTime, QT_TR_NOOP("Fail to set wireless sleep time"),
         "sleepTime", ProfilePart::Parameter},
        {&M::m_lowBatteryWarn, &M::setLowBatteryWarn, &BaseDevice::setLowPowerSwitch,
         QT_TR_NOOP("Failed to set the low battery warning"), "switchState", ProfilePart::LowPowerSwitch},
    };
    const SettingRow& row = rows[setting];
    return m_writes.write(
        {setting, this->*row.member, value,
         [write = row.write, value](BaseDevice& device) { return (device.*write)(value); },
         RequestEffect::change({row.part}), [this, show = row.show](int shown) { (this->*show)(shown); }, row.failure,
         [key = row.key, value] { PointerCenter::instance().storeDeviceSetting(QLatin1String(key), value); }});
}

void MSSettingManager::readSleepTime()
{
    if (!m_device) {
        emit sleepTimeRead(-1);
        return;
    }
    m_device->askRequest(
        this, [](BaseDevice& device) { return device.getSleepTime(); },
        [this](const QVariantMap& result) {
            const bool read = result.value(QStringLiteral("code")).toString() == Success;
            emit sleepTimeRead(
                read ? result.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("SleepTime")).toInt() : -1);
        },
        RequestEffect::readConfiguration());
}

// The reset and the mouse's second after it run where the device's requests
// run.
bool MSSettingManager::resetToDeviceDefaults()
{
    if (!m_device)
        return false;
    m_device->askWrite(
        this, [](BaseDevice& device) { return device.resDefaultSet(); }, [this](bool reset) { finishReset(reset); },
        RequestEffect::changeEvery());
    return true;
}

// Only a reset the mouse confirmed may cost the user the stored
// configuration, whatever its chip.
void MSSettingManager::finishReset(bool reset)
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

QString& MSSettingManager::storedVersion(Version which)
{
    return versionOf(which, m_curFWVersion, m_curTransFWVersion, m_curDongleVersion, m_curDongleTransVersion);
}

void MSSettingManager::writeProdColorType(int newColorType)
{
    storeProdColorType(m_deviceName, newColorType);
    setProdColorType(newColorType);
}

bool MSSettingManager::offersSleepTime() const
{
    return m_noVisibleYZ && m_chipType != NoSleepTimeChip;
}

bool MSSettingManager::offersLowBatteryWarn() const
{
    return !listed(NoLowBatteryWarnChips, m_chipType) && m_productSeries != CafeSeries;
}

bool MSSettingManager::offersFactoryReset(const QString& productSeries, int pageChipType,
                                          const QString& pageDeviceName) const
{
    if (productSeries == CafeSeries && !m_permission)
        return !pageDeviceName.contains(ModelData::internetBarSeriesPrefix());
    if (pageDeviceName == ModelData::wirelessResetOfficeModel() && m_connectType == Wireless)
        return true;
    return m_connectType != Ble && (m_isWired || !listed(ResetHiddenWirelessChips, pageChipType));
}

void MSSettingManager::toast(const QString& kind, const char* text)
{
    if (m_prompt)
        m_prompt->showPromptPopup(kind, tr(text), ToastMs);
}

ProductColorModel* MSSettingManager::productColorModel() const
{
    return m_productColorModel;
}

void MSSettingManager::setDeviceName(const QString& name)
{
    if (assignIfChanged(m_deviceName, name))
        emit deviceNameChanged();
}

void MSSettingManager::setConnectType(const QString& type)
{
    if (assignIfChanged(m_connectType, type))
        emit connectTypeChanged();
}

void MSSettingManager::setSleepTime(int minutes)
{
    if (assignIfChanged(m_sleepTime, minutes))
        emit sleepTimeChanged();
}

void MSSettingManager::setCurFWVersion(const QString& version)
{
    if (assignIfChanged(m_curFWVersion, version))
        emit curFWVersionChanged();
}

void MSSettingManager::setCurTransparentVersion(const QString& version)
{
    if (assignIfChanged(m_curTransFWVersion, version))
        emit curTransparentVersionChanged();
}

void MSSettingManager::setCurDongleVersion(const QString& version)
{
    if (assignIfChanged(m_curDongleVersion, version))
        emit curDongleVersionChanged();
}

void MSSettingManager::setCurDongleTransVersion(const QString& version)
{
    if (assignIfChanged(m_curDongleTransVersion, version))
        emit curDongleTransVersionChanged();
}

void MSSettingManager::setLastFWVersion(const QString& version)
{
    if (assignIfChanged(m_lastFWVersion, version))
        emit lastFWVersionChanged();
}

void MSSettingManager::setLastDongleVersion(const QString& version)
{
    if (assignIfChanged(m_lastDongleVersion, version))
        emit lastDongleVersionChanged();
}

void MSSettingManager::setIsWired(bool wired)
{
    if (assignIfChanged(m_isWired, wired))
        emit isWiredChanged();
}

void MSSettingManager::setLowBatteryWarn(int state)
{
    if (assignIfChanged(m_lowBatteryWarn, state))
        emit lowBatteryWarnChanged();
}

void MSSettingManager::setProdColorType(int newColorType)
{
    if (assignIfChanged(m_prodColorType, newColorType))
        emit prodColorTypeChanged();
}

void MSSettingManager::setNoVisibleYZ(bool visible)
{
    if (!assignIfChanged(m_noVisibleYZ, visible))
        return;
    emit noVisibleYZChanged();
    emit offeredSettingsChanged();
}

void MSSettingManager::setChipType(int chip)
{
    if (!assignIfChanged(m_chipType, chip))
        return;
    emit chipTypeChanged();
    emit offeredSettingsChanged();
}

void MSSettingManager::setPermission(bool permission)
{
    if (assignIfChanged(m_permission, permission))
        emit permissionChanged();
}
