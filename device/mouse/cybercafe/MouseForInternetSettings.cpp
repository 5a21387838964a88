// MouseForInternet: the settings it offers, its sensor-mode word, its key
// records and macros.

#include "MouseForInternet.h"

#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

#include <algorithm>
#include <iterator>

namespace {

const QString Success = QStringLiteral("1");

const char* const Offered[] = {
    "supSilentHeight", "supMotionSync", "supLinear",  "supRipple",       "supSensorMode",
    "supMacro",        "supKey",        "supDPIList", "supCurFwVersion", "supCurDongleFwVersion",
    "supReturnRate",
};
const char* const NotOffered[] = {
    "supBtnPressDelay", "supBtnLiftDelay",       "supSleepTime",      "supSensorAngle",
    "supGlassOver",     "supRFStrengthenSwitch", "supLowPowerSwitch", "supWireless8KSwitch",
    "supCurLightModel", "supMulMacro",           "supKeyScanRate",    "supSendPackageType",
};
// Report-rate indexes 0-3.
constexpr int RateCount = 4;
const char* const Rates[RateCount] = {"125", "250", "500", "1000"};

// Sensor-mode ids by name.
const char* const ModeNames[] = {"Office", "Balance", "Fire", "Hyper core", "Gaming hyper core"};

constexpr int RateCodeByte = 0;
constexpr int DoubleWord = 8;
// The correction flags in the word of the button delays; a set bit turns
// the correction off.
constexpr int CorrectionByte = 3;
constexpr quint8 LinearOff = 0x01;
constexpr quint8 RippleOff = 0x02;

enum KeyType {
    VerticalWheel = 6,
    Shortcut = 15,
    SwitchFunction = 52,
    Erased = 53,
};
constexpr unsigned char ShortcutKind = 0x02;

// The wheel keys, each with the direction its default record holds.
struct WheelDefault
{
    int keyId;
    int direction;
};
constexpr WheelDefault WheelDefaults[] = {{9, 1}, {10, 255}};

bool isWheelDefault(int keyId, const QVariantMap& keyInfo)
{
    const int direction = keyInfo.value(QStringLiteral("VerticalRoller")).toInt();
    return std::any_of(std::begin(WheelDefaults), std::end(WheelDefaults), [keyId, direction](const WheelDefault& row) {
        return row.keyId == keyId && row.direction == direction;
    });
}

// Byte 0 of the word keeps its mode, bytes 1-3 the mode less one, 8-bit.
quint8 storedMode(int rateIndex, int mode)
{
    return quint8(rateIndex == 0 ? mode : mode - 1);
}

int modeOf(int rateIndex, quint8 stored)
{
    return rateIndex == 0 ? stored : quint8(stored + 1);
}

} // namespace

bool MouseForInternet::isSModel()
{
    return getDeviceInfo().value(QStringLiteral("DeviceName")).toString().endsWith(QLatin1Char('S'));
}

QVariantMap MouseForInternet::getSupportParameterInfo()
{
    QVariantMap support;
    for (const char* key : Offered)
        support.insert(QLatin1String(key), true);
    for (const char* key : NotOffered)
        support.insert(QLatin1String(key), false);
    QVariantList rates;
    for (const char* rate : Rates)
        rates.append(QLatin1String(rate));
    support.insert(QStringLiteral("reportList"), rates);
    support.insert(QStringLiteral("silentHeightList"), isSModel() ? silentHeightList(7) : QVariantList {1.0, 2.0, 3.0});
    return getReturnResults(Success, QStringLiteral("获取设备支持的参数信息成功!"), support);
}

QVariantMap MouseForInternet::getDPISupportInfo()
{
    return dpiSupportInfo(isSModel() ? DpiRow::Edition : DpiRow::Plain);
}

QVariantMap MouseForInternet::getKeySupportInfo()
{
    const QVariantMap limits {{QStringLiteral("MaxCodeNum"), 1},
                              {QStringLiteral("MaxModifyNum"), 1},
                              {QStringLiteral("HideMouseFunc"), QVariantList()}};
    return getReturnResults(Success, QStringLiteral("获取按键支持信息成功！"), limits);
}

// No sleep time and no low-power switch: the answers are fixed.
QVariantMap MouseForInternet::getSleepTime()
{
    return getReturnResults(Success, QStringLiteral("获取休眠信息成功！"),
                            QVariantMap {{QStringLiteral("SleepTime"), 0}});
}

QVariantMap MouseForInternet::getLowPowerSwitch()
{
    return getReturnResults(Success, QStringLiteral("获取低电提示开关成功！"), QVariantMap());
}

QVariantMap MouseForInternet::getParameterListInfo()
{
    const DeviceLock lock(this);
    if (!readMemory(m_mouseAddresses.silentHeight, WordLength)) {
        qCDebug(lcDevice).noquote() << "getParameterListInfo Fail! ";
        return failure(DeviceMessages::text(DeviceMessages::ParameterListFailed));
    }
    const int silentHeight = memoryData()[0] - 1;
    const int motionSync = memoryData()[1] != 0 ? 1 : 0;
    if (!readMemory(m_mouseAddresses.pressDelay, DoubleWord)) {
        qCDebug(lcDevice).noquote() << "getParameterListInfo Fail! ";
        return failure(DeviceMessages::text(DeviceMessages::ParameterListFailed));
    }
    const quint8 corrections = memoryData()[CorrectionByte];
    const QVariantMap parameters {{QStringLiteral("SilentHeight"), silentHeight},
                                  {QStringLiteral("MotionSync"), motionSync},
                                  {QStringLiteral("Linear"), (corrections & LinearOff) ? 0 : 1},
                                  {QStringLiteral("Ripple"), (corrections & RippleOff) ? 0 : 1},
                                  {QStringLiteral("BtnPressDelay"), 1},
                                  {QStringLiteral("BtnLiftDelay"), 1},
                                  {QStringLiteral("SleepTime"), 0},
                                  {QStringLiteral("SensorAngle"), 0},
                                  {QStringLiteral("GlassOver"), 0}};
    return getReturnResults(Success, QStringLiteral("获取参数列表信息成功"), parameters);
}

bool MouseForInternet::setSensorMode(int rateIndex, int mode)
{
    // Another index would land outside the word, in the request's address.
    if (rateIndex < 0 || rateIndex >= RateCount) {
        qCDebug(lcDevice) << "setSensorMode refuses rate index" << rateIndex;
        return false;
    }
    const SetterLog log {"setSensorMode Fail! ", "setSensorMode Fail! "};
    return patchMemory(
        &MouseMemoryMap::sensorModes, WordLength,
        [rateIndex, mode](QByteArray& word) { word[rateIndex] = char(storedMode(rateIndex, mode)); }, log);
}

QVariantMap MouseForInternet::getSensorModeInfo()
{
    const DeviceLock lock(this);
    if (!logged(readMemory(m_mouseAddresses.sensorModes, WordLength), "getSensorModeInfo Fail! "))
        return failure("获取传感器模式信息失败！");
    QVariantList modes;
    for (int rateIndex = 0; rateIndex < RateCount; ++rateIndex)
        modes.append(modeOf(rateIndex, memoryData()[rateIndex]));
    return getReturnResults(Success, QStringLiteral("获取传感器模式信息成功！"), modes);
}

// The mode of the report rate in use; none at a rate outside the four.
QString MouseForInternet::getCurPerformanceModeName()
{
    const DeviceLock lock(this);
    if (!readMemory(m_mouseAddresses.returnRate, DoubleWord)) {
        logged(false, "getCurPerformanceModeName Fail! ");
        return {};
    }
    const int rateIndex = rateIndexOf(memoryData()[RateCodeByte]);
    if (rateIndex < 0 || rateIndex >= RateCount) {
        qCDebug(lcDevice) << "getCurPerformanceModeName: no report rate the mouse has";
        return {};
    }
    if (!readMemory(m_mouseAddresses.sensorModes, DoubleWord)) {
        logged(false, "getCurPerformanceModeName Fail! ", LogTail::True);
        return {};
    }
    const int mode = modeOf(rateIndex, memoryData()[rateIndex]);
    return mode < int(std::size(ModeNames)) ? QLatin1String(ModeNames[mode]) : QString();
}

// The mouse keeps a wheel key's own direction only, as its default record,
// and has no switch functions: what it cannot keep is refused rather than
// stored as something else.
bool MouseForInternet::setKey(QVariantMap map)
{
    const int keyId = map.value(QStringLiteral("KeyID")).toInt();
    const int keyType = map.value(QStringLiteral("KeyType")).toInt();
    const QVariantMap keyInfo = map.value(QStringLiteral("KeyInfo")).toMap();
    switch (keyType) {
    case SwitchFunction:
        qCDebug(lcDevice) << "setKey: KeyType" << keyType << "is not supported";
        return false;
    case VerticalWheel:
        if (!isWheelDefault(keyId, keyInfo)) {
            qCDebug(lcDevice) << "setKey: key" << keyId << "keeps no wheel direction but its own";
            return false;
        }
        map.insert(QStringLiteral("KeyType"), int(Erased));
        return MouseForNordic54::setKey(map);
    case Shortcut:
        return writeKeyRecord(keyId, shortcutRecord(keyInfo));
    default:
        return MouseForNordic54::setKey(map);
    }
}

// Kind 2 with the modifiers' bits and the last key; modifier codes the
// table lacks are left out.
QByteArray MouseForInternet::shortcutRecord(const QVariantMap& keyInfo) const
{
    unsigned modifiers = 0;
    for (const QVariant& code : keyInfo.value(QStringLiteral("ModifyKeyList")).toList()) {
        const auto bit = m_modifierCodes.indexes.constFind(code.toInt());
        if (bit != m_modifierCodes.indexes.constEnd())
            modifiers |= 1u << *bit;
    }
    const QVariantList keys = keyInfo.value(QStringLiteral("KeyCodeList")).toList();
    const char key = keys.isEmpty() ? 0 : char(keys.last().toInt());
    const char record[MouseKeyRecord::Size] = {char(ShortcutKind), 0, char(modifiers), key};
    return QByteArray(record, MouseKeyRecord::Size);
}

bool MouseForInternet::writeKeyRecord(int keyId, const QByteArray& record)
{
    const DeviceLock lock(this);
    if (keyId < 0 || keyId >= m_keyLayout->recordCount) {
        qCDebug(lcDevice) << "No key record" << keyId;
        return false;
    }
    const quint32 address = m_mouseAddresses.keys[0] + quint32(MouseKeyRecord::Size * keyId);
    return logged(writeMemory(address, record), "setKey Fail! ");
}

QVariantMap MouseForInternet::getMacroInfo()
{
    return m_macros.list();
}

bool MouseForInternet::setMacro(QVariantMap macro)
{
    return m_macros.store(macro);
}

bool MouseForInternet::setMacroName(int, QString)
{
    return SingleBankMacros::rename();
}

bool MouseForInternet::deleteMacro(int id)
{
    return m_macros.remove(id);
}
