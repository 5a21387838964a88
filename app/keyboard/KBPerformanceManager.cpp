#include "KBPerformanceManager.h"

#include "core/BaseDevice.h"
#include "keyremap/KBServiceManager.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int ToastMs = 3000;
// Battery status from which the keyboard runs on external power.
constexpr int ExternalPowerStatus = 2;

struct ModeCode
{
    int page;
    int device;
};
constexpr ModeCode ModeCodes[] = {
    {KBPerformanceManager::HyperCore, 1},
    {KBPerformanceManager::Fire, 0},
    {KBPerformanceManager::Standard, 2},
};

template<typename Match>
const ModeCode* findMode(Match match)
{
    const auto found = std::find_if(std::begin(ModeCodes), std::end(ModeCodes), match);
    return found == std::end(ModeCodes) ? nullptr : found;
}

void store(const QString& key, const QVariantMap& map)
{
    if (ConfigManager* config = PointerCenter::instance().getConfigManager())
        config->setDeviceContext(key, map);
}

} // namespace

KBPerformanceManager::KBPerformanceManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                                           QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_device(device)
    , m_prompt(prompt)
{
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &KBPerformanceManager::onEmitCustomChange);
}

void KBPerformanceManager::loadInfo(int)
{
    getDeviceInfo();
    getPerformaceMode();
}

void KBPerformanceManager::getDeviceInfo()
{
    if (m_device)
        setWired(m_device->getDeviceInfo().value(QStringLiteral("ConnectType")).toString() == QLatin1String("wired"));
}

void KBPerformanceManager::getPerformaceMode()
{
    emit emitGetPerformanceMode();
}

void KBPerformanceManager::onGetPerformanceMode(const QVariantMap& map)
{
    if (map.value(QStringLiteral("code")).toInt() == 0) {
        toast(QT_TR_NOOP("Failed to get performance mode"));
        return;
    }
    const QVariantMap data = map.value(QStringLiteral("DataMap")).toMap();
    const int code = data.value(QStringLiteral("ModeID")).toInt();
    if (const ModeCode* read = findMode([code](const ModeCode& mode) { return mode.device == code; }))
        setMode(read->page);
    setAutoSupernucleus(data.value(QStringLiteral("AutoSupernucleus")).toInt() != 0);
}

void KBPerformanceManager::onEmitCustomChange(const QVariantMap& customData)
{
    setCharged(customData.value(QStringLiteral("BatStatus")).toInt() >= ExternalPowerStatus);
}

void KBPerformanceManager::setPerformanceMode(int mode)
{
    const ModeCode* chosen = findMode([mode](const ModeCode& entry) { return entry.page == mode; });
    if (!chosen || !m_device)
        return;
    if (!m_device->setPerformanceMode(chosen->device)) {
        toast(QT_TR_NOOP("Failed to set the performance mode"));
        return;
    }
    store(QStringLiteral("performanceMode"), {{QStringLiteral("ModeID"), chosen->device}});
    // The automatic Hyper Core would hide the chosen card while it applies.
    if (m_wired || m_charged)
        writeAutoSupernucleus(0);
    setMode(mode);
}

void KBPerformanceManager::writeAutoSupernucleus(int value)
{
    if ((value != 0) == m_autoSupernucleus)
        return;
    if (!writeSwitch(&BaseDevice::setAutoSupernucleus, value, QT_TR_NOOP("Failed to set 'Auto-on for wired or charging'")))
        return;
    store(QStringLiteral("autoSupernucleus"), {{QStringLiteral("AutoSupernucleus"), value}});
    setAutoSupernucleus(value != 0);
}

void KBPerformanceManager::writeAutoTopSpeed(int value)
{
    if ((value != 0) == m_autoTopSpeed)
        return;
    if (writeSwitch(&BaseDevice::setAutoTopSpeed, value, QT_TR_NOOP("Failed to set 'Connect the power cable to turn on'")))
        setAutoTopSpeed(value != 0);
}

bool KBPerformanceManager::writeSwitch(bool (BaseDevice::*write)(int), int value, const char* failure)
{
    if (m_device && (m_device->*write)(value))
        return true;
    toast(failure);
    return false;
}

void KBPerformanceManager::toast(const char* text)
{
    if (m_prompt)
        m_prompt->showPromptPopup(QStringLiteral("error"), tr(text), ToastMs);
}

void KBPerformanceManager::setMode(int mode)
{
    if (assignIfChanged(m_mode, mode))
        emit modeChanged();
}

void KBPerformanceManager::setAutoSupernucleus(bool on)
{
    if (assignIfChanged(m_autoSupernucleus, on))
        emit autoSupernucleusChanged();
}

void KBPerformanceManager::setAutoTopSpeed(bool on)
{
    if (assignIfChanged(m_autoTopSpeed, on))
        emit autoTopSpeedChanged();
}

void KBPerformanceManager::setWired(bool wired)
{
    if (assignIfChanged(m_wired, wired))
        emit wiredChanged();
}

void KBPerformanceManager::setCharged(bool charged)
{
    if (assignIfChanged(m_charged, charged))
        emit chargedChanged();
}
