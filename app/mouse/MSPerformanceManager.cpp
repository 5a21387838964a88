#include "MSPerformanceManager.h"

#include "core/BaseDevice.h"
#include "core/ProfileParts.h"
#include "devices/FirmwareVersionCheck.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int ToastMs = 3000;
// The NearLink mice have no RF strategy, battery-life table or protocol
// choice.
constexpr int NearLinkChip = 4;
// The report rate before one was read.
constexpr int NoRate = -1;

// Chip types that offer the protocol choice, per edition; chip 6 also offers
// it on newer receivers (packageTypeOffered).
constexpr int ProtocolChips[] = {3, 11, 17};
constexpr int CafeProtocolChips[] = {3, 6, 11};
constexpr int ReceiverProtocolChip = 6;
const QString ProtocolSinceReceiver = QStringLiteral("0.74");
const QString ProtocolModelMark = QStringLiteral("PAX E5");

const QString CafeSeries = QStringLiteral("Cybercafe");
const QString Wired = QStringLiteral("wired");
const QString Wireless = QStringLiteral("wireless");
const QString Success = QStringLiteral("1");

bool succeeded(const QVariantMap& result)
{
    return result.value(QStringLiteral("code")).toString() == Success;
}

QVariantMap dataMap(const QVariantMap& result)
{
    return result.value(QStringLiteral("DataMap")).toMap();
}

QVector<int> integers(const QVariantList& list)
{
    QVector<int> values;
    values.reserve(list.size());
    for (const QVariant& value : list)
        values.append(value.toInt());
    return values;
}

template<typename Value>
bool assign(Value& held, const Value& value)
{
    if (held == value)
        return false;
    held = value;
    return true;
}

template<std::size_t N>
bool listed(const int (&chips)[N], int chip)
{
    return std::find(std::begin(chips), std::end(chips), chip) != std::end(chips);
}

} // namespace

MSPerformanceManager::MSPerformanceManager(BaseDevice* device, PromptManager* prompt, const QString& productSeries,
                                           QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_prompt(prompt)
    , m_productSeries(productSeries)
    , m_writes(this, device, [this](const char* failure) { toast(failure); })
{
    // The identity first, so that a chip without a battery-life table is
    // never asked for one; the page shows it once it loads.
    readIdentity();
    setReturnRate(NoRate, false);
    setRfStrengthSwitch(0, false);
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &MSPerformanceManager::slot_CustomChange);
}

void MSPerformanceManager::loadInfo(int)
{
    m_wroteSinceRequest = false;
    getDeviceInfo();
    setValuesRead(false);
    emit emitGetMsPerformanceInfoList();
}

void MSPerformanceManager::setValuesRead(bool read)
{
    if (assign(m_valuesRead, read))
        emit valuesReadChanged();
}

void MSPerformanceManager::getDeviceInfo()
{
    if (!m_device)
        return;
    readIdentity();
    setWired(m_connectType == Wired);
    setHideRFStrength(m_chipType == NearLinkChip);
}

void MSPerformanceManager::readIdentity()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    m_connectType = info.value(QStringLiteral("ConnectType")).toString();
    m_chipType = info.value(QStringLiteral("ChipType")).toInt();
    m_deviceName = info.value(QStringLiteral("DeviceName")).toString();
}

void MSPerformanceManager::onMsPerformanceInfo(QVariantMap retMap)
{
    setValuesRead(true);
    // Read before the last write: it would show what the mouse no longer has.
    if (m_wroteSinceRequest)
        return;
    setWired(retMap.value(QStringLiteral("connectType")).toString() == Wired);
    setModeList(integers(retMap.value(QStringLiteral("rateVariantList")).toList()));
    const int rate = retMap.value(QStringLiteral("returnRate"), NoRate).toInt();
    if (!retMap.value(QStringLiteral("returnRateRead"), rate != NoRate).toBool()) {
        toast(QT_TR_NOOP("Failed to get polling rate"));
        return;
    }
    // An unset rate (-1) marks none.
    setReturnRate(rate, false);
    setRfStrengthSwitch(retMap.value(QStringLiteral("rfStrength")).toInt(), false);
    // A failed read (absent or -1) leaves the shown rate.
    const int scanRate = retMap.value(QStringLiteral("keyScanRate"), -1).toInt();
    if (scanRate != -1)
        showKeyScanRate(scanRate);
    setSendPackageType(retMap.value(QStringLiteral("SendPackageType"), 0).toInt(), false);
    setVisiblePackageType(packageTypeOffered(retMap.value(QStringLiteral("VersionSec")).toString()));
}

bool MSPerformanceManager::packageTypeOffered(const QString& receiverVersion) const
{
    if (m_productSeries == CafeSeries)
        return listed(CafeProtocolChips, m_chipType);
    if (listed(ProtocolChips, m_chipType))
        return true;
    if (m_chipType != ReceiverProtocolChip)
        return false;
    return (m_connectType == Wireless && compareVersion(receiverVersion, ProtocolSinceReceiver))
        || m_deviceName.contains(ProtocolModelMark);
}

void MSPerformanceManager::setReturnRate(int value, bool flag)
{
    if (flag) {
        write({ReturnRate, m_returnRate, value, [value](BaseDevice& device) { return device.setReturnRate(0, value); },
               RequestEffect::change({ProfilePart::ReturnRate}), [this](int rate) { setReturnRate(rate, false); },
               QT_TR_NOOP("Failed to set wired rate of return"),
               [value] {
                   store(QStringLiteral("returnRate"), {{QStringLiteral("returnRate"), value}});
               }});
        return;
    }
    m_rateWithoutModes = NoRate;
    const bool rateKnown = m_returnRate != NoRate;
    if (!rateKnown && value != NoRate)
        m_modeWithoutRate = m_modeID;
    m_returnRate = value;
    emit returnRateChanged();
    if (m_device)
        setSensorModeList(
            m_device->getSensorModeMapping(m_returnRate).value(QStringLiteral("DataList")).toStringList());
    // No rate read yet is no fault; a refused first rate puts back the
    // mode shown before it with it.
    if (value == NoRate) {
        if (rateKnown)
            showModeWithoutRate();
        return;
    }
    if (value < 0 || value >= m_modeList.size()) {
        qCritical() << "setReturnRate: value out of range:" << value;
        return;
    }
    const int mode = m_modeList.at(value);
    updateBatteryLife(value, mode, m_rfStrengthSwitch, m_keyScanRate, m_sendPackageType, EmptyText::Clears);
    if (assign(m_modeID, mode))
        emit modeIDChanged();
}

void MSPerformanceManager::showModeWithoutRate()
{
    updateBatteryLife(NoRate, m_modeWithoutRate, m_rfStrengthSwitch, m_keyScanRate, m_sendPackageType,
                      EmptyText::Clears);
    setModeID(m_modeWithoutRate);
}

void MSPerformanceManager::read(QVariantMap (BaseDevice::*read)(), const RequestEffect& effect,
                                std::function<void(const QVariantMap&)> apply)
{
    if (m_device)
        m_device->askRequest(this, read, std::move(apply), effect);
}

void MSPerformanceManager::getReturnRate()
{
    read(&BaseDevice::getReturnRate, RequestEffect::readConfiguration(), [this](const QVariantMap& result) {
        if (succeeded(result))
            setReturnRate(dataMap(result).value(QStringLiteral("ReturnRate")).toInt(), false);
        else
            toast(QT_TR_NOOP("Failed to get Return Rate"));
    });
}

void MSPerformanceManager::getSensorMode()
{
    read(&BaseDevice::getSensorModeInfo, RequestEffect::readConfiguration(), [this](const QVariantMap& result) {
        if (!succeeded(result)) {
            toast(QT_TR_NOOP("获取回报率与模式列表失败"));
            return;
        }
        const QVariantList modes = result.value(QStringLiteral("DataList")).toList();
        if (!modes.isEmpty())
            setModeList(integers(modes));
    });
}

bool MSPerformanceManager::setSensorMode(int id, int modeID)
{
    const int shown = id >= 0 && id < m_modeList.size() ? m_modeList.at(id) : m_modeID;
    return write(
        {SensorModes + id, shown, modeID, [id, modeID](BaseDevice& device) { return device.setSensorMode(id, modeID); },
         RequestEffect::change({ProfilePart::SensorModes}), [this, id](int mode) { showSensorMode(id, mode); },
         QT_TR_NOOP("模式和回报率设置失败"),
         [id, modeID] {
             store(QStringLiteral("sensorMode"), {{QStringLiteral("id"), id}, {QStringLiteral("modeID"), modeID}});
         }});
}

// The mode list changes quietly: the page shows the mode of the current
// rate, modeID.
void MSPerformanceManager::showSensorMode(int id, int modeID)
{
    updateBatteryLife(id, modeID, m_rfStrengthSwitch, m_keyScanRate, m_sendPackageType, EmptyText::Ignored);
    if (id >= 0 && id < m_modeList.size())
        m_modeList[id] = modeID;
    if (id == m_returnRate)
        setModeID(modeID);
}

void MSPerformanceManager::getRFStrengthenSwitch()
{
    read(&BaseDevice::getRFStrengthenSwitch, RequestEffect::readConfiguration(), [this](const QVariantMap& result) {
        if (succeeded(result))
            setRfStrengthSwitch(dataMap(result).value(QStringLiteral("RFSwitchState")).toInt(), false);
    });
}

void MSPerformanceManager::setRfStrengthSwitch(int value, bool flag)
{
    if (flag) {
        write({RfStrength, m_rfStrengthSwitch, value,
               [value](BaseDevice& device) { return device.setRFStrengthenSwitch(value); },
               RequestEffect::change({ProfilePart::RfStrength}),
               [this](int state) { setRfStrengthSwitch(state, false); }, QT_TR_NOOP("Failed to set RFStrengthSwitch"),
               [value] {
                   store(QStringLiteral("rfStrength"), {{QStringLiteral("rfStrength"), value}});
               }});
        return;
    }
    updateBatteryLife(m_returnRate, m_modeID, value, m_keyScanRate, m_sendPackageType, EmptyText::Clears);
    if (assign(m_rfStrengthSwitch, value))
        emit rfStrengthSwitchChanged();
}

void MSPerformanceManager::setModeID(int newMode)
{
    if (assign(m_modeID, newMode))
        emit modeIDChanged();
}

void MSPerformanceManager::setKeyScanRate(int rate)
{
    if (rate == m_keyScanRate)
        return;
    write({KeyScanRate, m_keyScanRate, rate, [rate](BaseDevice& device) { return device.setKeyScanRate(rate); },
           RequestEffect::change({ProfilePart::KeyScanRate}), [this](int shown) { showKeyScanRate(shown); },
           QT_TR_NOOP("Failed to set key scan rate"), nullptr});
}

void MSPerformanceManager::showKeyScanRate(int rate)
{
    if (!assign(m_keyScanRate, rate))
        return;
    updateBatteryLife(m_returnRate, m_modeID, m_rfStrengthSwitch, rate, m_sendPackageType, EmptyText::Clears);
    emit keyScanRateChanged();
}

void MSPerformanceManager::setSendPackageType(int newSendPackageType, bool flag)
{
    if (newSendPackageType == m_sendPackageType)
        return;
    if (flag) {
        write({PackageType, m_sendPackageType, newSendPackageType,
               [newSendPackageType](BaseDevice& device) { return device.setSendPackageType(newSendPackageType); },
               RequestEffect::change({ProfilePart::SendPackageType}),
               [this](int type) { setSendPackageType(type, false); }, QT_TR_NOOP("Setup failed"), nullptr});
        return;
    }
    m_sendPackageType = newSendPackageType;
    emit sendPackageTypeChanged();
    updateBatteryLife(m_returnRate, m_modeID, m_rfStrengthSwitch, m_keyScanRate, newSendPackageType,
                      EmptyText::Ignored);
}

void MSPerformanceManager::slot_CustomChange(QVariantMap customData)
{
    const QVariant rate = customData.value(QStringLiteral("ReturnRate"));
    if (!rate.isValid())
        return;
    // Before its modes were read, the mode the mouse runs in at that rate
    // is not known: the rate waits for them.
    if (!m_modesRead)
        m_rateWithoutModes = rate.toInt();
    else if (rate.toInt() != m_returnRate)
        setReturnRate(rate.toInt(), false);
}

bool MSPerformanceManager::compareVersion(const QString& a, const QString& b)
{
    return FirmwareVersionCheck::compareVersions(QString(a).remove(QLatin1Char('V')),
                                                 QString(b).remove(QLatin1Char('V')));
}

void MSPerformanceManager::updateBatteryLife(int rate, int mode, int rfSwitch, int scanRate, int packageType,
                                             EmptyText empty)
{
    if (!m_device || m_chipType == NearLinkChip)
        return;
    const QString text = m_device->getBatteryLife(rate, mode, rfSwitch, scanRate, packageType);
    if (!text.isEmpty() || empty == EmptyText::Clears)
        setBatteryLife(text);
}

bool MSPerformanceManager::write(SettingWrites::Change change)
{
    if (!m_writes.write(std::move(change)))
        return false;
    m_wroteSinceRequest = true;
    return true;
}

void MSPerformanceManager::toast(const char* text)
{
    if (m_prompt)
        m_prompt->showPromptPopup(QStringLiteral("error"), tr(text), ToastMs);
}

void MSPerformanceManager::store(const QString& key, const QVariantMap& map)
{
    if (ConfigManager* config = PointerCenter::instance().getConfigManager())
        config->setDeviceContext(key, map);
}

void MSPerformanceManager::setWired(bool wired)
{
    if (assign(m_wired, wired))
        emit wiredChanged();
}

void MSPerformanceManager::setHideRFStrength(const bool& hide)
{
    if (assign(m_hideRFStrength, hide))
        emit hideRFStrengthChanged();
}

void MSPerformanceManager::setBatteryLife(QString batteryLife)
{
    if (assign(m_batteryLife, batteryLife))
        emit batteryLifeChanged();
}

void MSPerformanceManager::setModeList(const QVector<int>& modeList)
{
    m_modesRead = true;
    if (assign(m_modeList, modeList))
        emit modeListChanged();
    if (m_rateWithoutModes != NoRate)
        setReturnRate(m_rateWithoutModes, false);
}

void MSPerformanceManager::setSensorModeList(const QStringList& sensorModeList)
{
    if (assign(m_sensorModeList, sensorModeList))
        emit sensorModeListChanged();
}

void MSPerformanceManager::setVisiblePackageType(bool visible)
{
    if (assign(m_visiblePackageType, visible))
        emit visiblePackageTypeChanged();
}
