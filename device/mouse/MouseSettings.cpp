// Mouse: power, report rate, key, roller and packet types, sensor modes.

#include "Mouse.h"

#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"
#include "core/ModelData.h"

#include <algorithm>
#include <array>

namespace {

// The report-rate word.
constexpr int WirelessRateByte = 0;
constexpr int ScanRateByte = 1; // also the 8K switch
constexpr int WiredRateByte = 2;
constexpr int LowPowerSwitchByte = 1;
// Reads that take the word after the setting's too.
constexpr int DoubleWord = 8;

// Seven modes, one per report-rate index, and a spare byte written as 0.
constexpr int SensorModeCount = 7;
constexpr int SensorModeBlock = 8;

// Stored scan rates below this are answered as it.
constexpr int MinKeyScanRate = 3;
// The packet type the pages call 1 is 2 on the mouse.
constexpr int PageSendPackageType = 1;
constexpr int StoredSendPackageType = 2;

const QStringList SensorModeNames {"Office",        "Low Power",     "High Performance",
                                   "Corded Gaming", "Corded Gaming", "Corded Gaming"};
const QStringList PerformanceNames {"Office", "Balance", "Fire", "Hyper core", "Gaming hyper core", "Fury gaming"};
const QStringList OwnPerformanceNames {"Office", "Fire", "Hyper core", "Gaming hyper core", "Fury gaming"};

QString nameAt(const QStringList& names, int index)
{
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

// The mouse with its own names skips "Balance": above the two lowest rates
// its modes are numbered one higher than the names.
QString ownPerformanceName(int rateIndex, int mode)
{
    constexpr int FireMode = 2;
    if (rateIndex <= 1 && mode == FireMode)
        return OwnPerformanceNames.at(1);
    const bool shifted = rateIndex == 2 || rateIndex >= 4 || (rateIndex == 3 && (mode == 4 || mode == 5));
    return nameAt(OwnPerformanceNames, shifted ? mode - 1 : mode);
}

} // namespace

bool Mouse::setSleepTime(int sleepTime)
{
    const SetterLog log {"setSleepTime Fail! ", "setSleepTime Fail! "};
    return rewriteWord(&MouseMemoryMap::sleepTime, 0, sleepTime, KeepWord, log);
}

QVariantMap Mouse::getSleepTime()
{
    return readSetting(
        &MouseMemoryMap::sleepTime, WordLength,
        {"获取休眠信息成功！", DeviceMessages::text(DeviceMessages::SleepTimeFailed), "getSleepTime Fail! "},
        byteAt("SleepTime", 0));
}

bool Mouse::setLowPowerSwitch(int state)
{
    const SetterLog log {"setLowPowerSwitch Fail! ", "setLowPowerSwitch Fail! "};
    return rewriteWord(&MouseMemoryMap::lowPowerSwitch, LowPowerSwitchByte, state, KeepWord, log);
}

QVariantMap Mouse::getLowPowerSwitch()
{
    return readSetting(&MouseMemoryMap::lowPowerSwitch, WordLength,
                       {"获取低电提示开关成功！", DeviceMessages::text(DeviceMessages::LowPowerSwitchFailed),
                        "getLowPowerSwitch Fail! "},
                       byteAt("SwitchState", LowPowerSwitchByte));
}

// Every byte that carries a rate gets it. Only a rate the mouse took is
// cached and announced, so a failed write is retried the next time.
bool Mouse::setReturnRate(int, int rateIndex)
{
    const DeviceLock lock(this);
    if (!isRateIndex(rateIndex)) {
        qCDebug(lcDevice) << "setReturnRate refuses rate index" << rateIndex;
        return false;
    }
    if (rateIndex == m_curReturnRateIndex)
        return true;
    const char code = m_returnRateCodes.codes.at(rateIndex);
    const auto putCode = [this, code](QByteArray& word) {
        for (int byte : m_rateCodeBytes)
            word[byte] = code;
    };
    if (m_keepRateWord) {
        if (!patchMemory(&MouseMemoryMap::returnRate, WordLength, putCode,
                         {"setReturnRate Fail 0! ", "setReturnRate Fail! ", LogTail::None}, m_wordReadLength))
            return false;
    } else {
        QByteArray word(WordLength, '\0');
        putCode(word);
        if (!logged(writeMemory(m_mouseAddresses.returnRate, word), "setReturnRate Fail! ", LogTail::None))
            return false;
    }
    m_curReturnRateIndex = rateIndex;
    const QVariantMap change {{QStringLiteral("DeviceName"), m_deviceName},
                              {QStringLiteral("ReturnRate"), MouseStatusReport::RatesHz.at(std::size_t(rateIndex))}};
    afterUnlock([this, change] { emit emitReturnRateChange(change); });
    return true;
}

// A code the table lacks reads as no rate (-1), and leaves none cached, so
// that the next choice of a rate is written. Every reader finds the rate
// under the key it asks for: a mouse with one rate answers it for both
// links, one with two answers the cached one as its rate.
QVariantMap Mouse::getReturnRate()
{
    return readSetting(&MouseMemoryMap::returnRate, DoubleWord,
                       {"获取汇报率信息成功！", DeviceMessages::text(DeviceMessages::ReportRateFailed),
                        "getReturnRate Fail! "},
                       [this](const unsigned char* data) {
                           if (m_rateCodeBytes.size() == 1) {
                               m_curReturnRateIndex = rateIndexOf(data[m_rateCodeBytes.front()]);
                               return QVariantMap {
                                   {QStringLiteral("ReturnRate"), m_curReturnRateIndex},
                                   {QStringLiteral("WirelessReturnRate"), m_curReturnRateIndex},
                                   {QStringLiteral("WiredReturnRate"), m_curReturnRateIndex},
                               };
                           }
                           m_curReturnRateIndex = rateIndexOf(data[WiredRateByte]);
                           return QVariantMap {
                               {QStringLiteral("ReturnRate"), m_curReturnRateIndex},
                               {QStringLiteral("WirelessReturnRate"), rateIndexOf(data[WirelessRateByte])},
                               {QStringLiteral("Wireless8KSwitch"), int(data[ScanRateByte])},
                               {QStringLiteral("WiredReturnRate"), m_curReturnRateIndex},
                           };
                       });
}

bool Mouse::setKeyScanRate(int rate)
{
    const SetterLog log {"setKeyScanRate Fail 0! ", "setKeyScanRate Fail! ", LogTail::None};
    return rewriteWord(&MouseMemoryMap::returnRate, ScanRateByte, rate, KeepWord, log);
}

int Mouse::getKeyScanRate()
{
    const int rate = readWordByte(&MouseMemoryMap::returnRate, ScanRateByte, "getKeyScanRate Fail! ");
    return rate < 0 ? rate : std::max(rate, MinKeyScanRate);
}

bool Mouse::setWireless8KSwitch(int state)
{
    const SetterLog log {"setWireless8KSwitch Fail 0! ", "setWireless8KSwitch Fail! ", LogTail::None};
    return rewriteWord(&MouseMemoryMap::returnRate, ScanRateByte, state, KeepWord, log);
}

bool Mouse::setKeyType(int type)
{
    return logged(writeWordByte(&MouseMemoryMap::keyType, type), "setKeyType Fail! ", LogTail::None);
}

int Mouse::getKeyType()
{
    return readWordByte(&MouseMemoryMap::keyType, 0, "getKeyType Fail! ");
}

bool Mouse::setRollerType(int type)
{
    return logged(writeWordByte(&MouseMemoryMap::rollerType, type), "setRollerType Fail! ", LogTail::None);
}

int Mouse::getRollerType()
{
    return readWordByte(&MouseMemoryMap::rollerType, 0, "getRollerType Fail! ");
}

bool Mouse::setSendPackageType(int type)
{
    const int stored = type == PageSendPackageType ? StoredSendPackageType : type;
    return logged(writeWordByte(&MouseMemoryMap::sendPackageType, stored), "setSendPackageType Fail! ", LogTail::None);
}

int Mouse::getSendPackageType()
{
    const int stored = readWordByte(&MouseMemoryMap::sendPackageType, 0, "getSendPackageType Fail! ");
    return stored == StoredSendPackageType ? PageSendPackageType : stored;
}

// The mouse base has no RF strengthening: it is always off.
QVariantMap Mouse::getRFStrengthenSwitch()
{
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取RF强化开关成功！"),
                            QVariantList {QVariantMap {{QStringLiteral("RFSwitchState"), 0}}});
}

bool Mouse::setSensorMode(int rateIndex, int mode)
{
    if (!isByte("setSensorMode", mode))
        return false;
    if (rateIndex < 0 || rateIndex >= SensorModeBlock) {
        qCDebug(lcDevice) << "setSensorMode refuses rate index" << rateIndex;
        return false;
    }
    const SetterLog log {"setSensorMode Fail! ", "setSensorMode Fail! "};
    return patchMemory(
        &MouseMemoryMap::sensorModes, SensorModeBlock,
        [rateIndex, mode](QByteArray& block) {
            block[SensorModeBlock - 1] = '\0';
            block[rateIndex] = char(mode);
        },
        log);
}

QVariantMap Mouse::getSensorModeInfo()
{
    const DeviceLock lock(this);
    if (!logged(readMemory(m_mouseAddresses.sensorModes, SensorModeBlock), "getSensorModeInfo Fail! "))
        return failure("获取传感器模式信息失败！");
    QVariantList modes;
    for (int i = 0; i < SensorModeCount; ++i)
        modes.append(int(memoryData()[i]));
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取传感器模式信息成功！"), modes);
}

QVariantMap Mouse::getSensorModeMapping(int)
{
    QVariantList names;
    for (const QString& name : SensorModeNames)
        names.append(name);
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取性能模式映射表成功！"), names);
}

// The mode of the wireless report rate, by name; none at a rate the mouse
// does not have.
QString Mouse::getCurPerformanceModeName()
{
    const DeviceLock lock(this);
    if (!readMemory(m_mouseAddresses.returnRate, DoubleWord)) {
        logged(false, "getCurPerformanceModeName Fail! ");
        return {};
    }
    const int rateIndex = rateIndexOf(memoryData()[WirelessRateByte]);
    if (!isRateIndex(rateIndex)) {
        qCDebug(lcDevice) << "getCurPerformanceModeName: no report rate the mouse has";
        return {};
    }
    if (!readMemory(m_mouseAddresses.sensorModes, SensorModeBlock)) {
        logged(false, "getCurPerformanceModeName Fail! ", LogTail::True);
        return {};
    }
    const int mode = memoryData()[rateIndex];
    if (m_deviceName == ModelData::ownPerformanceNamesMouse())
        return ownPerformanceName(rateIndex, mode);
    return nameAt(PerformanceNames, mode);
}
