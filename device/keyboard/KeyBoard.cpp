#include "KeyBoard.h"

#include "KeyboardTiming.h"
#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"
#include "core/ModelData.h"
#include "core/QueryReply.h"

#include <QThread>
#include <QtEndian>

#include <algorithm>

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

// The operations whose failure lines are not their name followed by
// " Fail 0! " (a setter's read), " Fail! " (its write) or " Fail! " and
// "false" (a getter's read); a null line logs nothing.
struct OwnLines
{
    const char* operation;
    const char* readFailed;
    const char* writeFailed;
};
constexpr OwnLines OwnFailureLines[] = {
    {"setSidelightSwitch", "setSidelightSwitch Fail! ", "setSidelightSwitch Fail! "},
    {"changeCurSideLightModel", "changeCurSideLightModel Fail! ", "changeCurSideLightModel Fail! "},
    {"setGlobalRTConfigID", "[ERROR]setGlobalRTConfigID(): Fail to read EEPROM",
     "[ERROR]setGlobalRTConfigID(): Fail to write EEPROM"},
    {"getWASDShake", nullptr, nullptr},
};

const OwnLines* ownLines(const char* operation)
{
    for (const OwnLines& lines : OwnFailureLines) {
        if (qstrcmp(lines.operation, operation) == 0)
            return &lines;
    }
    return nullptr;
}

// A setter's failure: after its read when read, else after its write.
void logSetterFailure(const char* operation, bool read)
{
    if (const OwnLines* own = ownLines(operation)) {
        if (const char* line = read ? own->readFailed : own->writeFailed)
            qCDebug(lcDevice).noquote() << line;
        return;
    }
    qCDebug(lcDevice).noquote() << QLatin1String(operation) + QLatin1String(read ? " Fail 0! " : " Fail! ");
}

void logGetterFailure(const char* operation)
{
    if (const OwnLines* own = ownLines(operation)) {
        if (own->readFailed)
            qCDebug(lcDevice).noquote() << own->readFailed;
        return;
    }
    qCDebug(lcDevice).noquote() << QLatin1String(operation) + QLatin1String(" Fail! ") << false;
}

} // namespace

void KeyBoard::takeKeptValues(const BaseDevice& made)
{
    BaseDevice::takeKeptValues(made);
    KeyBoardKept::operator=(static_cast<const KeyBoard&>(made));
}

// Without the device lock: the set-up pauses between its writes.
void KeyBoard::loadDevice()
{
    if (ModelData::wasdShakeKeyboards().contains(modelName()))
        changeWASDShake();
}

QVariantMap KeyBoard::getFWVersion()
{
    return readWord("getFWVersion", FirmwareVersion, "获版本信息成功！",
                    DeviceMessages::text(DeviceMessages::VersionFailed), [](const unsigned char* data) {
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
        switched = BaseDevice::setCurConfig(index);
    }
    pauseUnlessGone(KeyboardTiming::current().profileSwitchMs);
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

QVector<KeyBoard::Chunk> KeyBoard::chunksOf(const Word& area, quint32 offset, int size, int chunk)
{
    QVector<Chunk> chunks;
    for (int at = 0; at < size; at += chunk)
        chunks.append({area, offset + quint32(at), std::min(chunk, size - at)});
    return chunks;
}

std::optional<QByteArray> KeyBoard::readChunks(const QVector<Chunk>& chunks,
                                               const std::function<void(const QByteArray&)>& finish)
{
    QVector<int> starts;
    int size = 0;
    bool perProfile = false;
    for (const Chunk& chunk : chunks) {
        starts.append(size);
        size += chunk.count;
        perProfile = perProfile || chunk.area.perProfile;
    }
    QByteArray bytes(size, '\0');
    const auto readChunk = [this, &chunks, &starts, &bytes](int index) {
        const Chunk& chunk = chunks.at(index);
        if (!reaches(chunk.area) || !readMemory(m_addresses.*chunk.area.address + chunk.offset, chunk.count))
            return false;
        bytes.replace(starts.at(index), chunk.count, reinterpret_cast<const char*>(memoryData()), chunk.count);
        return true;
    };
    const bool read =
        readList(int(chunks.size()), perProfile ? ListScope::Profile : ListScope::Device, readChunk, [&finish, &bytes] {
            if (finish)
                finish(bytes);
        });
    return read ? std::optional<QByteArray>(bytes) : std::nullopt;
}

QVariantMap KeyBoard::readWord(const char* operation, const Word& word, const char* succeeded, const char* failed,
                               const Decoder& decode)
{
    const DeviceLock lock(this);
    if (!reaches(word) || !readMemory(m_addresses.*word.address, GetterReadCount)) {
        logGetterFailure(operation);
        return failure(failed);
    }
    return getReturnResults(QStringLiteral("1"), QString::fromUtf8(succeeded), decode(memoryData()));
}

bool KeyBoard::patchWord(const char* operation, const Word& word, int readCount, const Patch& patch)
{
    const DeviceLock lock(this);
    if (!reaches(word) || !readMemory(m_addresses.*word.address, readCount)) {
        logSetterFailure(operation, true);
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
        logSetterFailure(operation, false);
        return false;
    }
    return true;
}

// Listeners reload what a reset changed: only after one happened.
bool KeyBoard::reset(bool (BaseProtocol::*command)(), const char* failureLine)
{
    const bool accepted = logged(forward(command), failureLine);
    pauseUnlessGone(KeyboardTiming::current().resetMs);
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
