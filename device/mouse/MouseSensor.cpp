// Mouse: the sensor and button parameters, one byte each.

#include "Mouse.h"

#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

#include <climits>

namespace {

// Bits of the correction-flags byte; a set bit turns the correction off.
constexpr quint8 LinearOff = 0x01;
constexpr quint8 RippleOff = 0x02;

template<int Offset>
quint8 plus(int value, quint8)
{
    return quint8(value + Offset);
}

template<int Offset>
int minus(quint8 stored)
{
    return int(stored) - Offset;
}

int isOn(quint8 stored)
{
    return stored != 0 ? 1 : 0;
}

// Angles are stored in two's complement.
int asSigned(quint8 stored)
{
    return qint8(stored);
}

// Turning one correction on clears its bit and every bit but the other's.
template<quint8 OffBit>
quint8 correction(int on, quint8 stored)
{
    constexpr quint8 OtherBit = OffBit ^ (LinearOff | RippleOff);
    return on ? quint8(stored & OtherBit) : quint8(stored | OffBit);
}

template<quint8 OffBit>
int correctionOn(quint8 stored)
{
    return (stored & OffBit) ? 0 : 1;
}

// getParameterListInfo reads two stretches: four bytes from the silent
// height and eight from the press delay, where the sleep time is byte 2.
constexpr int FromSilentHeight = 0;
constexpr int FromPressDelay = 1;
constexpr int StretchLength[] = {4, 8};
constexpr int SleepTimeInStretch = 2;

} // namespace

struct MouseSensorParameter
{
    quint32 MouseMemoryMap::*address;
    const char* key;
    quint8 (*encode)(int value, quint8 stored);
    int (*decode)(quint8 stored);
    const char* succeeded;
    const char* failed;
    const char* getterLog;
    // After a failed read and after a failed write alike.
    const char* setterLog;
    // Where getParameterListInfo finds it.
    int stretch;
    int position;
    // Stored with the mouse's button-delay bias added.
    bool biased = false;
};

namespace {

const MouseSensorParameter SilentHeight {&MouseMemoryMap::silentHeight,
                                         "SilentHeight",
                                         plus<1>,
                                         minus<1>,
                                         "获取DPI当前静默高度成功！",
                                         "获取当前静默高度错误！",
                                         "getSilentHeight Fail! ",
                                         "setSilentHeight Fail! ",
                                         FromSilentHeight,
                                         0};
const MouseSensorParameter MotionSync {&MouseMemoryMap::motionSync,
                                       "MotionSync",
                                       plus<0>,
                                       isOn,
                                       "获取当前移动同步成功！",
                                       "获取当前移动同步错误！",
                                       "getMotionSync Fail! ",
                                       "setMotionSync Fail! ",
                                       FromSilentHeight,
                                       1};
const MouseSensorParameter BtnPressDelay {&MouseMemoryMap::pressDelay,
                                          "BtnPressDelay",
                                          plus<0>,
                                          minus<0>,
                                          "获取当前按下消抖延时成功！",
                                          "获取当前按下消抖延时错误！",
                                          "getBtnPressDelay Fail! ",
                                          "setBtnPressDelay Fail! ",
                                          FromPressDelay,
                                          0,
                                          true};
const MouseSensorParameter BtnLiftDelay {&MouseMemoryMap::liftDelay,
                                         "BtnLiftDelay",
                                         plus<0>,
                                         minus<0>,
                                         "获取当前抬起消抖延时成功！",
                                         "获取当前抬起消抖延时错误！",
                                         "getBtnLiftDelay Fail! ",
                                         "setBtnLiftDelay Fail! ",
                                         FromPressDelay,
                                         1,
                                         true};
const MouseSensorParameter Linear {&MouseMemoryMap::correctionFlags,
                                   "Linear",
                                   correction<LinearOff>,
                                   correctionOn<LinearOff>,
                                   "获取当前直线修正成功！",
                                   "获取当前直线修正错误！",
                                   "getLinearCorrection Fail! ",
                                   "setLinearCorrection Fail! ",
                                   FromPressDelay,
                                   3};
const MouseSensorParameter Ripple {&MouseMemoryMap::correctionFlags,
                                   "Ripple",
                                   correction<RippleOff>,
                                   correctionOn<RippleOff>,
                                   "获取当前曲线修正成功！",
                                   "获取当前曲线修正错误！",
                                   "getRippleCorrection Fail! ",
                                   "setRippleCorrection Fail! ",
                                   FromPressDelay,
                                   3};
const MouseSensorParameter SensorAngle {&MouseMemoryMap::sensorAngle,
                                        "SensorAngle",
                                        plus<0>,
                                        asSigned,
                                        "获取当前传感器角度成功！",
                                        "获取当前前传感器角度错误！",
                                        "getSensorAngle Fail! ",
                                        "setSensorAngle Fail! ",
                                        FromPressDelay,
                                        4};
const MouseSensorParameter GlassOver {&MouseMemoryMap::glassOver,
                                      "GlassOver",
                                      plus<0>,
                                      isOn,
                                      "获取当前玻璃过面成功！",
                                      "获取当前玻璃过面错误！",
                                      "getGlassOver Fail! ",
                                      "setGlassOver Fail! ",
                                      FromPressDelay,
                                      5};

const MouseSensorParameter* const AllParameters[] = {&SilentHeight, &MotionSync, &BtnPressDelay, &BtnLiftDelay,
                                                     &Linear,       &Ripple,     &SensorAngle,   &GlassOver};

} // namespace

int Mouse::parameterBias(const MouseSensorParameter& parameter) const
{
    return parameter.biased ? m_buttonDelayBias : 0;
}

bool Mouse::setSensorParameter(const MouseSensorParameter& parameter, int value)
{
    const SetterLog log {parameter.setterLog, parameter.setterLog, LogTail::None};
    const int biased = value + parameterBias(parameter);
    // Angles are signed bytes, the rest unsigned.
    const int lowest = parameter.decode == asSigned ? SCHAR_MIN : 0;
    if (!isByte(parameter.setterLog, biased - lowest))
        return false;
    return patchMemory(
        parameter.address, WordLength,
        [&parameter, biased](QByteArray& word) { word[0] = char(parameter.encode(biased, quint8(word[0]))); }, log);
}

QVariantMap Mouse::getSensorParameter(const MouseSensorParameter& parameter)
{
    const ReadTexts texts {parameter.succeeded, parameter.failed, parameter.getterLog, LogTail::None};
    return readSetting(parameter.address, WordLength, texts, [this, &parameter](const unsigned char* data) {
        return QVariantMap {{QLatin1String(parameter.key), parameter.decode(data[0]) - parameterBias(parameter)}};
    });
}

bool Mouse::setSilentHeight(int height)
{
    return setSensorParameter(SilentHeight, height);
}

QVariantMap Mouse::getSilentHeight()
{
    return getSensorParameter(SilentHeight);
}

bool Mouse::setMotionSync(int state)
{
    return setSensorParameter(MotionSync, state);
}

QVariantMap Mouse::getMotionSync()
{
    return getSensorParameter(MotionSync);
}

bool Mouse::setRippleCorrection(int state)
{
    return setSensorParameter(Ripple, state);
}

QVariantMap Mouse::getRippleCorrection()
{
    return getSensorParameter(Ripple);
}

bool Mouse::setLinearCorrection(int state)
{
    return setSensorParameter(Linear, state);
}

QVariantMap Mouse::getLinearCorrection()
{
    return getSensorParameter(Linear);
}

bool Mouse::setSensorAngle(int angle)
{
    return setSensorParameter(SensorAngle, angle);
}

QVariantMap Mouse::getSensorAngle()
{
    return getSensorParameter(SensorAngle);
}

bool Mouse::setGlassOver(int state)
{
    return setSensorParameter(GlassOver, state);
}

QVariantMap Mouse::getGlassOver()
{
    return getSensorParameter(GlassOver);
}

bool Mouse::setBtnPressDelay(int delay)
{
    return setSensorParameter(BtnPressDelay, delay);
}

QVariantMap Mouse::getBtnPressDelay()
{
    return getSensorParameter(BtnPressDelay);
}

bool Mouse::setBtnLiftDelay(int delay)
{
    return setSensorParameter(BtnLiftDelay, delay);
}

QVariantMap Mouse::getBtnLiftDelay()
{
    return getSensorParameter(BtnLiftDelay);
}

// One answer or none: a failed second read drops the first's values. The
// angle is answered signed, as getSensorAngle answers it.
QVariantMap Mouse::getParameterListInfo()
{
    const DeviceLock lock(this);
    const quint32 starts[] = {m_mouseAddresses.silentHeight, m_mouseAddresses.pressDelay};
    QByteArray stretches[2];
    for (int stretch : {FromSilentHeight, FromPressDelay}) {
        if (!readMemory(starts[stretch], StretchLength[stretch])) {
            qCDebug(lcDevice).noquote() << "getParameterListInfo Fail! ";
            return failure(DeviceMessages::text(DeviceMessages::ParameterListFailed));
        }
        stretches[stretch] = QByteArray(reinterpret_cast<const char*>(memoryData()), StretchLength[stretch]);
    }
    QVariantMap parameters {{QStringLiteral("SleepTime"), int(quint8(stretches[FromPressDelay][SleepTimeInStretch]))}};
    for (const MouseSensorParameter* parameter : AllParameters) {
        const quint8 stored = quint8(stretches[parameter->stretch][parameter->position]);
        parameters.insert(QLatin1String(parameter->key), parameter->decode(stored) - parameterBias(*parameter));
    }
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取参数列表信息成功"), parameters);
}
