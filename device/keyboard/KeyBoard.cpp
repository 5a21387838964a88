#include "KeyBoard.h"

#include "KeyboardTiming.h"
#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "core/QueryReply.h"

#include <QtEndian>

namespace {

const DeviceClassRegistration<KeyBoard> registration {"KeyBoard"};

// Every getter reads eight bytes.
constexpr int GetterReadCount = 8;

constexpr KeyBoard::Word FirmwareVersion {&KeyboardMemoryMap::fwVersion, false};

// The capability map: what each group of models offers.
struct CapabilityRow
{
    bool sleepTime;
    bool returnRate;
    bool globalRTConfigID;
    bool performanceMode;
    bool rapidTrigger;
};
constexpr CapabilityRow CommonRow {true, true, false, true, false};
constexpr CapabilityRow FixedRateRow {true, false, false, true, false};
constexpr CapabilityRow RapidTriggerRow {false, false, true, false, true};

const char* const OfferedByAll[] = {"supCurFwVersion", "supCurLightModel",   "supTrendLightModeInfo",
                                    "supCustomLight",  "supTriggerInfoList", "supKey",
                                    "supMacro"};
const char* const OfferedByNone[] = {"supBackLightSwitch",      "supOtherLightSwitch",         "supCurSideLightModel",
                                     "supChargeLightModelInfo", "supAtmosphereLightModelInfo", "supSideLightModeInfo"};
// Present only where offered.
const char* const RapidTriggerKeys[] = {"supAutoSupernucleus", "supTriggerTravel", "supContRapidTrigger",
                                        "supSensitivity",      "supDeadZone",      "supGlobalRTConfigInfo"};

const CapabilityRow& rowFor(const QString& model)
{
    if (ModelData::fixedRateKeyboards().contains(model))
        return FixedRateRow;
    if (ModelData::rapidTriggerKeyboards().contains(model))
        return RapidTriggerRow;
    return CommonRow;
}

void logFailure(const char* operation, const char* what)
{
    qCDebug(lcDevice).noquote() << QLatin1String(operation) + QLatin1String(what);
}

} // namespace

// Without the device lock: the set-up pauses between its writes.
void KeyBoard::loadDevice()
{
    if (ModelData::wasdShakeKeyboards().contains(modelName()))
        changeWASDShake();
}

QVariantMap KeyBoard::getFWVersion()
{
    return readWord("getFWVersion", FirmwareVersion, "获版本信息成功！", "获取版本信息失败！",
                    [](const unsigned char* data) {
                        return QVariantMap {{QStringLiteral("Version"), versionText(qFromLittleEndian<qint32>(data))}};
                    });
}

// The map knows the pages of four profiles only: another index would move
// the keyboard while the addresses stayed on the old profile. The pause comes
// after the lock is released, so the other thread's reads are not held up.
bool KeyBoard::setCurConfig(int index)
{
    bool switched = false;
    {
        const DeviceLock lock(this);
        if (index < 0 || index >= KeyboardMemoryMap::ProfileCount) {
            qCDebug(lcDevice) << "setCurConfig: no profile" << index;
            return false;
        }
        if (index == m_curConfig)
            return true;
        clearCaches();
        switched = BaseDevice::setCurConfig(index);
        if (switched)
            m_curConfig = index;
    }
    KeyboardTiming::pause(KeyboardTiming::ProfileSwitchMs);
    return switched;
}

QVariantMap KeyBoard::getSupportParameterInfo()
{
    const CapabilityRow& row = rowFor(modelName());
    QVariantMap offered {
        {QStringLiteral("supSleepTime"), row.sleepTime},
        {QStringLiteral("supReturnRate"), row.returnRate},
        {QStringLiteral("supGlobalRTConfigID"), row.globalRTConfigID},
        {QStringLiteral("supPerformanceMode"), row.performanceMode},
    };
    for (const char* key : OfferedByAll)
        offered.insert(QLatin1String(key), true);
    for (const char* key : OfferedByNone)
        offered.insert(QLatin1String(key), false);
    if (row.rapidTrigger) {
        for (const char* key : RapidTriggerKeys)
            offered.insert(QLatin1String(key), true);
    }
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取设备支持的参数信息成功!"), offered);
}

bool KeyBoard::knowsProfile()
{
    return m_curConfig >= 0 || getCurConfig().value(QStringLiteral("code")).toString() == QLatin1String("1");
}

bool KeyBoard::reaches(const Word& word)
{
    return !word.perProfile || knowsProfile();
}

QVariantMap KeyBoard::readWord(const char* operation, const Word& word, const char* succeeded, const char* failed,
                               const Decoder& decode)
{
    const DeviceLock lock(this);
    if (!reaches(word) || !readMemory(m_addresses.*word.address, GetterReadCount)) {
        qCDebug(lcDevice).noquote() << QLatin1String(operation) + QLatin1String(" Fail! ") << false;
        return failure(failed);
    }
    return getReturnResults(QStringLiteral("1"), QString::fromUtf8(succeeded), decode(memoryData()));
}

bool KeyBoard::patchWord(const char* operation, const Word& word, int readCount, const Patch& patch)
{
    const DeviceLock lock(this);
    if (!reaches(word) || !readMemory(m_addresses.*word.address, readCount)) {
        logFailure(operation, " Fail 0! ");
        return false;
    }
    QByteArray bytes(reinterpret_cast<const char*>(memoryData()), WordSize);
    patch(bytes);
    return writeWord(operation, word, bytes, WordSize);
}

bool KeyBoard::writeWord(const char* operation, const Word& word, const QByteArray& data, int count)
{
    const DeviceLock lock(this);
    if (!reaches(word) || !writeMemory(m_addresses.*word.address, data, count)) {
        logFailure(operation, " Fail! ");
        return false;
    }
    return true;
}

// Listeners reload what a reset changed: only after one happened.
bool KeyBoard::reset(bool (BaseProtocol::*command)(), const char* failureLine)
{
    const bool accepted = logged(forward(command), failureLine);
    KeyboardTiming::pause(KeyboardTiming::ResetMs);
    if (accepted)
        emit emitResDefaultSet();
    return accepted;
}

// The identity as every reader of it sees it.
QString KeyBoard::modelName()
{
    return getDeviceInfo().value(QStringLiteral("DeviceName")).toString();
}

void KeyBoard::profileSwitched(int left, int entered)
{
    BaseDevice::profileSwitched(left, entered);
    for (QVariantMap& layer : m_keyInfoCache)
        layer.clear();
    m_macroInfoCache.clear();
    forgetTriggerRecords();
}

void KeyBoard::clearCaches()
{
    for (QVariantMap& layer : m_keyInfoCache)
        layer.clear();
    m_triggerInfoCache.clear();
    m_macroInfoCache.clear();
}
