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
    std::fill_n(m_dataBuf, sizeof m_dataBuf, 0);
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

// The reply's status decides: 1 with the levels, 2 a time-out.
QVariantMap Mouse::getKeyLevel()
{
    const DeviceLock lock(this);
    std::fill_n(m_dataBuf, sizeof m_dataBuf, 0);
    const int result = m_protocol ? m_protocol->getKeyLevel(m_dataBuf) : 0;
    const QueryTexts texts {"getKeyLevel", "获版按键等级失败！", "获版按键等级超时！", "获版按键等级成功！",
                            "获版按键等级失败！"};
    return judgeQuery(result, m_dataBuf, texts, [this] {
        return QVariantMap {{QStringLiteral("LeftKeyLevel"), int(m_dataBuf[1])},
                            {QStringLiteral("LeftKeyState"), int(m_dataBuf[2])},
                            {QStringLiteral("RightKeyLevel"), int(m_dataBuf[3])},
                            {QStringLiteral("RightKeyState"), int(m_dataBuf[4])}};
    });
}

bool Mouse::setLeftKeyRTSwitch(int state)
{
    return logged(writeWordByte(m_mouseAddresses.leftRTSwitch, state), "setLeftKeyRTSwitch Fail! ");
}

QVariantMap Mouse::getLeftKeyRTSwitch()
{
    return readSetting(m_mouseAddresses.leftRTSwitch, WordLength,
                       {"左键RT开关状态成功！", "获取左键RT开关状态失败！", "getLeftKeyRTSwitch Fail! "},
                       byteAt("LeftKeyRTSwitchState", 0));
}

bool Mouse::setRightKeyRTSwitch(int state)
{
    return logged(writeWordByte(m_mouseAddresses.rightRTSwitch, state), "setRightKeyRTSwitch Fail! ");
}

QVariantMap Mouse::getRightKeyRTSwitch()
{
    return readSetting(m_mouseAddresses.rightRTSwitch, WordLength,
                       {"右键RT开关状态成功！", "获取右键RT开关状态失败！", "getRightKeyRTSwitch Fail! "},
                       byteAt("rightKeyRTSwitchState", 0));
}

bool Mouse::setLeftKeyTriggerLevel(int level)
{
    const SetterLog log {"setLeftKeyTriggerLevel Fail! ", "setLeftKeyTriggerLevel Fail! "};
    return rewriteWord(m_mouseAddresses.leftTrigger, TriggerByte, level, KeepByte1, log);
}

bool Mouse::setLeftKeyRTTriggerLevel(int level)
{
    const SetterLog log {"setLeftKeyRTTriggerLevel Fail! ", "setLeftKeyRTTriggerLevel Fail! "};
    return rewriteWord(m_mouseAddresses.leftTrigger, RTTriggerByte, level, KeepByte0, log);
}

QVariantMap Mouse::getLeftKeyTriggerLevel()
{
    return readSetting(m_mouseAddresses.leftTrigger, WordLength,
                       {"获取左键触发等级成功！", "获取左键触发等级失败！", "getLeftKeyTriggerLevel Fail! "},
                       triggerLevels("LeftKeyTriggerLevel", "LeftKeyRTTriggerLevel"));
}

bool Mouse::setRightKeyTriggerLevel(int level)
{
    const SetterLog log {"setRightKeyTriggerLevel Fail! ", "setRightKeyTriggerLevel Fail! "};
    return rewriteWord(m_mouseAddresses.rightTrigger, TriggerByte, level, KeepByte1, log);
}

bool Mouse::setRightKeyRTTriggerLevel(int level)
{
    const SetterLog log {"setRightKeyRTTriggerLevel Fail! ", "setRightKeyRTTriggerLevel Fail! "};
    return rewriteWord(m_mouseAddresses.rightTrigger, RTTriggerByte, level, KeepByte0, log);
}

QVariantMap Mouse::getRightKeyTriggerLevel()
{
    return readSetting(m_mouseAddresses.rightTrigger, WordLength,
                       {"获取右键触发等级成功！", "获取右键触发等级失败！", "getRightKeyTriggerLevel Fail! "},
                       triggerLevels("RighKeyTriggerLevel", "RighKeyRTTriggerLevel"));
}

bool Mouse::setLeftKeyMotorLevel(int level)
{
    return logged(writeWordByte(m_mouseAddresses.leftMotor, level), "setLeftKeyMotorLevel Fail! ");
}

QVariantMap Mouse::getLeftKeyMotorLevel()
{
    return readSetting(m_mouseAddresses.leftMotor, WordLength,
                       {"获取左键马达等级成功！", "获取左键马达等级失败！", "getLeftKeyMotorLevel Fail! "},
                       byteAt("LeftMotorLevel", 0));
}

bool Mouse::setRightKeyMotorLevel(int level)
{
    return logged(writeWordByte(m_mouseAddresses.rightMotor, level), "setRightKeyMotorLevel Fail! ");
}

QVariantMap Mouse::getRightKeyMotorLevel()
{
    return readSetting(m_mouseAddresses.rightMotor, WordLength,
                       {"获取右键马达等级成功！", "获取右键马达等级失败！", "getRightKeyMotorLevel Fail! "},
                       byteAt("RightMotorLevel", 0));
}
