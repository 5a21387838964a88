// Mouse: the analog main buttons. Calibration and the live levels are
// commands of their own; the settings are bytes of parameter memory.

#include "Mouse.h"

#include "core/DeviceLog.h"
#include "core/QueryReply.h"

#include <algorithm>

namespace {

// The one payload byte of each calibration step.
constexpr unsigned char CalibrationPayload = 0x03;

// The trigger words: the trigger level, then the rapid-trigger level; the
// setters write bytes 2 and 3 as 0.
constexpr int TriggerByte = 0;
constexpr int RTTriggerByte = 1;

auto triggerLevels(const char* triggerKey, const char* rtTriggerKey)
{
    return [triggerKey, rtTriggerKey](const unsigned char* data) {
        return QVariantMap {{QLatin1String(triggerKey), int(data[TriggerByte])},
                            {QLatin1String(rtTriggerKey), int(data[RTTriggerByte])}};
    };
}

} // namespace

bool Mouse::sendCalibrationStep(bool (BaseProtocol::*step)(ReportSpan, unsigned char), const char* log)
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    m_dataBuf[0] = CalibrationPayload;
    return logged(forward(step, ReportSpan(m_dataBuf), 1), log);
}

bool Mouse::keyRelease()
{
    return sendCalibrationStep(&BaseProtocol::keyRelease, "keyRelease Fail! ");
}

bool Mouse::keyPressed()
{
    return sendCalibrationStep(&BaseProtocol::keyPressed, "keyPressed Fail! ");
}

bool Mouse::saveKeyCalib()
{
    return sendCalibrationStep(&BaseProtocol::saveKeyCalib, "saveKeyCalib Fail! ");
}

// The reply's status decides, whatever the exchange returned: 1 with the
// levels, 2 a time-out.
QVariantMap Mouse::getKeyLevel()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    if (m_protocol)
        m_protocol->getKeyLevel(m_dataBuf);
    const QueryTexts texts {"getKeyLevel", "获版按键等级失败！", "获版按键等级超时！", "获版按键等级成功！",
                            "获版按键等级失败！"};
    // The buffer was cleared: a reply that never came reads as status 0.
    constexpr int StatusDecides = 1;
    return judgeQuery(StatusDecides, m_dataBuf.bytes(), texts, [this] {
        return QVariantMap {{QStringLiteral("LeftKeyLevel"), int(m_dataBuf[1])},
                            {QStringLiteral("LeftKeyState"), int(m_dataBuf[2])},
                            {QStringLiteral("RightKeyLevel"), int(m_dataBuf[3])},
                            {QStringLiteral("RightKeyState"), int(m_dataBuf[4])}};
    });
}

bool Mouse::setLeftKeyRTSwitch(int state)
{
    return logged(writeWordByte(&MouseMemoryMap::leftRTSwitch, state), "setLeftKeyRTSwitch Fail! ");
}

QVariantMap Mouse::getLeftKeyRTSwitch()
{
    return readSetting(&MouseMemoryMap::leftRTSwitch, WordLength,
                       {"左键RT开关状态成功！", "获取左键RT开关状态失败！", "getLeftKeyRTSwitch Fail! "},
                       byteAt("LeftKeyRTSwitchState", 0));
}

bool Mouse::setRightKeyRTSwitch(int state)
{
    return logged(writeWordByte(&MouseMemoryMap::rightRTSwitch, state), "setRightKeyRTSwitch Fail! ");
}

QVariantMap Mouse::getRightKeyRTSwitch()
{
    return readSetting(&MouseMemoryMap::rightRTSwitch, WordLength,
                       {"右键RT开关状态成功！", "获取右键RT开关状态失败！", "getRightKeyRTSwitch Fail! "},
                       byteAt("rightKeyRTSwitchState", 0));
}

bool Mouse::setLeftKeyTriggerLevel(int level)
{
    const SetterLog log {"setLeftKeyTriggerLevel Fail! ", "setLeftKeyTriggerLevel Fail! "};
    return rewriteWord(&MouseMemoryMap::leftTrigger, TriggerByte, level, KeepByte1, log);
}

bool Mouse::setLeftKeyRTTriggerLevel(int level)
{
    const SetterLog log {"setLeftKeyRTTriggerLevel Fail! ", "setLeftKeyRTTriggerLevel Fail! "};
    return rewriteWord(&MouseMemoryMap::leftTrigger, RTTriggerByte, level, KeepByte0, log);
}

QVariantMap Mouse::getLeftKeyTriggerLevel()
{
    return readSetting(&MouseMemoryMap::leftTrigger, WordLength,
                       {"获取左键触发等级成功！", "获取左键触发等级失败！", "getLeftKeyTriggerLevel Fail! "},
                       triggerLevels("LeftKeyTriggerLevel", "LeftKeyRTTriggerLevel"));
}

bool Mouse::setRightKeyTriggerLevel(int level)
{
    const SetterLog log {"setRightKeyTriggerLevel Fail! ", "setRightKeyTriggerLevel Fail! "};
    return rewriteWord(&MouseMemoryMap::rightTrigger, TriggerByte, level, KeepByte1, log);
}

bool Mouse::setRightKeyRTTriggerLevel(int level)
{
    const SetterLog log {"setRightKeyRTTriggerLevel Fail! ", "setRightKeyRTTriggerLevel Fail! "};
    return rewriteWord(&MouseMemoryMap::rightTrigger, RTTriggerByte, level, KeepByte0, log);
}

QVariantMap Mouse::getRightKeyTriggerLevel()
{
    return readSetting(&MouseMemoryMap::rightTrigger, WordLength,
                       {"获取右键触发等级成功！", "获取右键触发等级失败！", "getRightKeyTriggerLevel Fail! "},
                       triggerLevels("RighKeyTriggerLevel", "RighKeyRTTriggerLevel"));
}

bool Mouse::setLeftKeyMotorLevel(int level)
{
    return logged(writeWordByte(&MouseMemoryMap::leftMotor, level), "setLeftKeyMotorLevel Fail! ");
}

QVariantMap Mouse::getLeftKeyMotorLevel()
{
    return readSetting(&MouseMemoryMap::leftMotor, WordLength,
                       {"获取左键马达等级成功！", "获取左键马达等级失败！", "getLeftKeyMotorLevel Fail! "},
                       byteAt("LeftMotorLevel", 0));
}

bool Mouse::setRightKeyMotorLevel(int level)
{
    return logged(writeWordByte(&MouseMemoryMap::rightMotor, level), "setRightKeyMotorLevel Fail! ");
}

QVariantMap Mouse::getRightKeyMotorLevel()
{
    return readSetting(&MouseMemoryMap::rightMotor, WordLength,
                       {"获取右键马达等级成功！", "获取右键马达等级失败！", "getRightKeyMotorLevel Fail! "},
                       byteAt("RightMotorLevel", 0));
}
