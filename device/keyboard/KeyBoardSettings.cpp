// KeyBoard: the settings and performance operations, each a word of the
// keyboard memory map read, written, or read, patched and written back.

#include "KeyBoard.h"

#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

constexpr KeyBoard::Word KeyLock {&KeyboardMemoryMap::keyLock, true};
constexpr KeyBoard::Word WasdSwitch {&KeyboardMemoryMap::wasdSwitch, true};
constexpr KeyBoard::Word ReturnRate {&KeyboardMemoryMap::returnRate, true};
constexpr KeyBoard::Word SleepAndPerformance {&KeyboardMemoryMap::performanceMode, true};
constexpr KeyBoard::Word EvaluationMode {&KeyboardMemoryMap::evaluationMode, false};
constexpr KeyBoard::Word WaveFilter {&KeyboardMemoryMap::waveFilter, false};

// Byte positions in the words.
constexpr int SleepTimeByte = 0;
constexpr int PerformanceModeByte = 1;
constexpr int AutoSupernucleusByte = 2;
constexpr int AutoTopSpeedByte = 3;
constexpr int WinLockByte = 1;
constexpr int FullKeyLockByte = 2;
constexpr int WirelessRateByte = 0;
constexpr int Wireless8KByte = 1;
constexpr int WiredRateByte = 2;
constexpr int RateSpareByte = 3;

// The read-patch-write setters read four bytes; the sleep time reads eight.
constexpr int PatchReadCount = 4;
constexpr int SleepTimeReadCount = 8;

// The evaluation mode is on while its word holds this pattern, which the
// firmware knows, and off at four 0xFF bytes.
constexpr char EvaluationPattern[KeyBoard::WordSize] = {0x45, 0x56, 0x41, 0x4C};
constexpr char EvaluationOff[KeyBoard::WordSize] = {char(0xFF), char(0xFF), char(0xFF), char(0xFF)};
constexpr int EvaluationOn = 1;
// The evaluation mode as the device's performance modes number it.
constexpr int EvaluationPerformanceMode = 3;

QByteArray bytesOf(const char (&bytes)[KeyBoard::WordSize])
{
    return QByteArray(bytes, sizeof bytes);
}

} // namespace

bool KeyBoard::patchByte(const char* operation, const Word& word, int readCount, int position, int value)
{
    return isByte(operation, value) && patchWord(operation, word, readCount, [position, value](QByteArray& bytes) {
               bytes[position] = char(value);
           });
}

KeyBoard::Decoder KeyBoard::byteAt(const char* key, int position)
{
    return [key, position](const unsigned char* data) {
        return QVariantMap {{QLatin1String(key), int(data[position])}};
    };
}

bool KeyBoard::restoreAdminSettings()
{
    return reset(&BaseProtocol::restoreAdminSettings, "Failed to call restoreAdminSettings()");
}

bool KeyBoard::resDefaultSet()
{
    return reset(&BaseProtocol::resDefaultSet, "resDefaultSet Fail! ");
}

bool KeyBoard::setSleepTime(int sleepTime)
{
    return patchByte("setSleepTime", SleepAndPerformance, SleepTimeReadCount, SleepTimeByte, sleepTime);
}

QVariantMap KeyBoard::getSleepTime()
{
    return readWord("getSleepTime", SleepAndPerformance, "获取休眠信息成功！",
                    DeviceMessages::text(DeviceMessages::SleepTimeFailed), byteAt("SleepTime", SleepTimeByte));
}

bool KeyBoard::setPerformanceMode(int mode)
{
    return isByte("setPerformanceMode", mode)
        && patchWord("setPerformanceMode", SleepAndPerformance, PatchReadCount, [mode](QByteArray& word) {
               word[PerformanceModeByte] = char(mode);
               word[AutoTopSpeedByte] = 0;
           });
}

QVariantMap KeyBoard::getPerformanceMode()
{
    return readWord("getPerformanceMode", SleepAndPerformance, "获取性能模式信息成功！",
                    DeviceMessages::text(DeviceMessages::PerformanceModeFailed), [](const unsigned char* data) {
                        return QVariantMap {{QStringLiteral("ModeID"), int(data[PerformanceModeByte])},
                                            {QStringLiteral("AutoSupernucleus"), int(data[AutoSupernucleusByte])}};
                    });
}

bool KeyBoard::setAutoSupernucleus(int value)
{
    return patchByte("setAutoSupernucleus", SleepAndPerformance, PatchReadCount, AutoSupernucleusByte, value);
}

bool KeyBoard::setAutoTopSpeed(int value)
{
    return patchByte("setAutoTopSpeed", SleepAndPerformance, PatchReadCount, AutoTopSpeedByte, value);
}

bool KeyBoard::setEvaluationMode(int mode)
{
    const QByteArray word = bytesOf(mode == EvaluationOn ? EvaluationPattern : EvaluationOff);
    return writeWord("setEvaluationMode", EvaluationMode, word, WordSize);
}

QVariantMap KeyBoard::getEvaluationMode()
{
    return readWord("getEvaluationMode", EvaluationMode, "获取评测模式成功！", "获取评测模式失败！",
                    [](const unsigned char* data) {
                        const bool on = std::equal(std::begin(EvaluationPattern), std::end(EvaluationPattern),
                                                   reinterpret_cast<const char*>(data));
                        return QVariantMap {{QStringLiteral("State"), on ? 1 : 0}};
                    });
}

bool KeyBoard::setDevicePerformanceMode(int mode)
{
    if (!isByte("setDevicePerformanceMode", mode))
        return false;
    const DeviceLock lock(this);
    if (mode == EvaluationPerformanceMode)
        return setEvaluationMode(EvaluationOn);
    return setEvaluationMode(0) && setPerformanceMode(mode);
}

QVariantMap KeyBoard::getDevicePerformanceMode()
{
    const DeviceLock lock(this);
    const auto answered = [](const QVariantMap& result) { return result.value(QStringLiteral("code")).toInt() == 1; };
    const auto value = [](const QVariantMap& result, const char* key) {
        return result.value(QStringLiteral("DataMap")).toMap().value(QLatin1String(key)).toInt();
    };
    const auto mode = [](int id) {
        return getReturnResults(QStringLiteral("1"), QStringLiteral("获取设备性能模式成功！"),
                                QVariantMap {{QStringLiteral("ModeID"), id}});
    };
    const char* const failed = "获取设备性能模式失败！";

    const QVariantMap evaluation = getEvaluationMode();
    if (!answered(evaluation))
        return failure(failed);
    if (value(evaluation, "State") == EvaluationOn)
        return mode(EvaluationPerformanceMode);
    const QVariantMap performance = getPerformanceMode();
    if (!answered(performance))
        return failure(failed);
    return mode(value(performance, "ModeID"));
}

// The filter is the word's first byte; the rest is written as zeros.
bool KeyBoard::setWaveFilter(int value)
{
    QByteArray word(WordSize, '\0');
    word[0] = char(value);
    return isByte("setWaveFilter", value) && writeWord("setWaveFilter", WaveFilter, word, WordSize);
}

QVariantMap KeyBoard::getWaveFilter()
{
    return readWord("getWaveFilter", WaveFilter, "获取滤波器信息成功！", "获取滤波器信息失败！", byteAt("Value", 0));
}

bool KeyBoard::setWASDSwitch(int value)
{
    return isByte("setWASDSwitch", value) && writeWord("setWASDSwitch", WasdSwitch, QByteArray(1, char(value)), 1);
}

QVariantMap KeyBoard::getWASDSwitch()
{
    return readWord("getWASDSwitch", WasdSwitch, "获取WASD信息成功！", "获取WASD信息失败！", byteAt("State", 0));
}

bool KeyBoard::setFullKeyLock(int value)
{
    return patchByte("setFullKeyLock", KeyLock, PatchReadCount, FullKeyLockByte, value);
}

QVariantMap KeyBoard::getFullKeyLock()
{
    return readWord("getFullKeyLock", KeyLock, "获取全键无冲状态成功！", "获取全键无冲状态失败！",
                    byteAt("State", FullKeyLockByte));
}

bool KeyBoard::setWinLock(int value)
{
    return patchByte("setWinLock", KeyLock, PatchReadCount, WinLockByte, value);
}

QVariantMap KeyBoard::getWinLock()
{
    return readWord("getWinLock", KeyLock, "获取Win键锁定状态成功！", "获取Win键锁定状态失败！",
                    byteAt("State", WinLockByte));
}

// The keyboard has one report rate for both connections.
bool KeyBoard::setReturnRate(int, int rateIndex)
{
    if (rateIndex < 0 || rateIndex >= m_returnRateCodes.codes.size()) {
        qCDebug(lcDevice) << "setReturnRate refuses rate index" << rateIndex;
        return false;
    }
    const char code = m_returnRateCodes.codes.at(rateIndex);
    return patchWord("setReturnRate", ReturnRate, PatchReadCount, [code](QByteArray& word) {
        word[WirelessRateByte] = code;
        word[WiredRateByte] = code;
        word[RateSpareByte] = 0;
    });
}

// A code the table lacks reads as rate index 0.
QVariantMap KeyBoard::getReturnRate()
{
    return readWord("getReturnRate", ReturnRate, "获取汇报率信息成功！",
                    DeviceMessages::text(DeviceMessages::ReportRateFailed), [this](const unsigned char* data) {
                        const QHash<int, int>& index = m_returnRateCodes.indexes;
                        return QVariantMap {
                            {QStringLiteral("WirelessReturnRate"), index.value(data[WirelessRateByte], 0)},
                            {QStringLiteral("Wireless8KSwitch"), int(data[Wireless8KByte])},
                            {QStringLiteral("WiredReturnRate"), index.value(data[WiredRateByte], 0)},
                        };
                    });
}
