#include "KBPerformanceManager.h"

#include "core/BaseDevice.h"
#include "core/ProfileParts.h"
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
const char* const ModeUnread = QT_TRANSLATE_NOOP("ShownValues", "Failed to read this profile's performance mode");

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
    configurationShown();
    getDeviceInfo();
    getPerformaceMode();
}

void KBPerformanceManager::configurationShown()
{
    if (!m_device)
        return;
    const quint64 entry = m_device->entryCount();
    if (entry != m_modeEntry)
        setModeKnown(false);
    if (entry != m_valuesEntry)
        setShowsValues(false, nullptr);
}

// A refused read keeps its word until a read there is answered; a read
// refused after one was taken there leaves what that one showed.
void KBPerformanceManager::valuesAnswered(const char* note)
{
    configurationShown();
    if (!m_device || (note && m_showsValues))
        return;
    m_valuesEntry = m_device->entryCount();
    setShowsValues(!note, note);
}

void KBPerformanceManager::modeHeldHere()
{
    m_modeEntry = m_device ? m_device->entryCount() : 0;
    setModeKnown(m_device != nullptr);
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
        valuesAnswered(ModeUnread);
        return;
    }
    const QVariantMap data = map.value(QStringLiteral("DataMap")).toMap();
    const int code = data.value(QStringLiteral("ModeID")).toInt();
    setAutoSupernucleus(data.value(QStringLiteral("AutoSupernucleus")).toInt() != 0);
    // A code no card stands for leaves the mode as known as it was: the
    // cards show, none chosen unless it was known there.
    const ModeCode* read = findMode([code](const ModeCode& mode) { return mode.device == code; });
    if (read) {
        setMode(read->page);
        modeHeldHere();
    }
    valuesAnswered(nullptr);
}

void KBPerformanceManager::onEmitCustomChange(const QVariantMap& customData)
{
    setCharged(customData.value(QStringLiteral("BatStatus")).toInt() >= ExternalPowerStatus);
}

// The value shows at once; once the last write of the setting is answered,
// the page shows what the keyboard holds.
template<typename T>
void KBPerformanceManager::write(HeldValue<T>& writes, const T& shown, const T& value,
                                 void (KBPerformanceManager::*show)(T), std::function<bool(BaseDevice&)> request,
                                 std::function<void(bool)> answered)
{
    writes.asking(shown);
    (this->*show)(value);
    // The page's settings are all held in the profile's performance part.
    m_device->askWrite(
        this, std::move(request),
        [this, &writes, value, show, answered](bool written) {
            answered(written);
            if (writes.answered(written, value))
                (this->*show)(writes.held());
        },
        RequestEffect::change({ProfilePart::PerformanceMode}));
}

void KBPerformanceManager::setPerformanceMode(int mode)
{
    const ModeCode* chosen = findMode([mode](const ModeCode& entry) { return entry.page == mode; });
    if (!chosen || !m_device)
        return;
    const int code = chosen->device;
    const quint64 asked = m_device->entryCount();
    write(
        m_modeWrites, m_mode, mode, &KBPerformanceManager::setMode,
        [code](BaseDevice& device) { return device.setPerformanceMode(code); },
        [this, code, asked](bool written) {
            if (!written) {
                toast(QT_TR_NOOP("Failed to set the performance mode"));
                return;
            }
            // Where the device object stayed, the mode written is the one it
            // holds.
            if (m_device && m_device->entryCount() == asked)
                modeHeldHere();
            store(QStringLiteral("performanceMode"), {{QStringLiteral("ModeID"), code}});
            // The automatic Hyper Core would hide the chosen card while it
            // applies.
            if (m_wired || m_charged)
                writeAutoSupernucleus(0);
        });
}

void KBPerformanceManager::writeAutoSupernucleus(int value)
{
    if ((value != 0) == m_autoSupernucleus || !m_device)
        return;
    write(
        m_autoSupernucleusWrites, m_autoSupernucleus, value != 0, &KBPerformanceManager::setAutoSupernucleus,
        [value](BaseDevice& device) { return device.setAutoSupernucleus(value); },
        [this, value](bool written) {
            if (!written)
                toast(QT_TR_NOOP("Failed to set 'Auto-on for wired or charging'"));
            else
                store(QStringLiteral("autoSupernucleus"), {{QStringLiteral("AutoSupernucleus"), value}});
        });
}

void KBPerformanceManager::writeAutoTopSpeed(int value)
{
    if ((value != 0) == m_autoTopSpeed || !m_device)
        return;
    write(
        m_autoTopSpeedWrites, m_autoTopSpeed, value != 0, &KBPerformanceManager::setAutoTopSpeed,
        [value](BaseDevice& device) { return device.setAutoTopSpeed(value); },
        [this](bool written) {
            if (!written)
                toast(QT_TR_NOOP("Failed to set 'Connect the power cable to turn on'"));
        });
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

void KBPerformanceManager::setModeKnown(bool known)
{
    if (assignIfChanged(m_modeKnown, known))
        emit modeKnownChanged();
}

void KBPerformanceManager::setShowsValues(bool shows, const char* note)
{
    if (assignIfChanged(m_showsValues, shows))
        emit showsValuesChanged();
    if (assignIfChanged(m_hiddenValuesNote, QString::fromUtf8(note)))
        emit hiddenValuesNoteChanged();
}
