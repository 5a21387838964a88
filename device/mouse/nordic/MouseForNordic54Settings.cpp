// MouseForNordic54: the settings that differ from the mouse base, and the
// tables of what the mouse supports.

#include "MouseForNordic54.h"

#include "battery/BatteryLife.h"
#include "core/DeviceInfoManager.h"
#include "core/ModelData.h"

#include <algorithm>

namespace {

constexpr int RateCodeByte = 0;
constexpr int RateReadLength = 8;
// The silent-height word, then the one-byte parameters from the press delay.
constexpr int ParameterReadLength = 8;
constexpr int LinearOffBit = 0x01;
constexpr int RippleOffBit = 0x02;

const QString Success = QStringLiteral("1");

bool containsAny(const QString& name, const QStringList& texts)
{
    return std::any_of(texts.cbegin(), texts.cend(), [&name](const QString& text) { return name.contains(text); });
}

// Eleven heights from first, a tenth apart.
QVariantList silentHeights(int firstTenths)
{
    QVariantList heights;
    for (int tenths = firstTenths; tenths <= firstTenths + 10; ++tenths)
        heights.append(tenths / 10.0);
    return heights;
}

// A row of the DPI range; the second step applies to type 1 only.
struct DpiRange
{
    int maxValue;
    int minValue;
    int type;
    int step;
    int secondStep;
    int secondMin;
};

constexpr DpiRange WideRange {60000, 1, 1, 1, 1, 40000};
constexpr DpiRange EditionRange {45000, 10, 1, 10, 50, 10050};
constexpr DpiRange PlainRange {26000, 50, 0, 50, 0, 0};
constexpr int MiddleDpi = 6400;
constexpr int MaxGear = 7;

} // namespace

QString MouseForNordic54::deviceName()
{
    return getDeviceInfo().value(QStringLiteral("DeviceName")).toString();
}

bool MouseForNordic54::isEdition()
{
    return containsAny(deviceName(), ModelData::nordic54Editions()) || chipType() == 3;
}

// A one-byte setting of a 4-byte word: where, what the maps call it, and the
// texts of its failures and success.
struct MouseForNordic54::ByteSetting
{
    quint32 MouseMemoryMap::*entry;
    int byte;
    const char* key;
    const char* setFailed;
    const char* getFailed;
    const char* read;
    const char* notRead;
};

const MouseForNordic54::ByteSetting MouseForNordic54::RfStrengthen {
    &MouseMemoryMap::switches, 0, "RFSwitchState", "setRFStrengthenSwitch Fail! ", "getRFStrengthenSwitch Fail! ",
    "获取RF强化开关成功！", "获取RF强化开关失败！"};
const MouseForNordic54::ByteSetting MouseForNordic54::DcSwitch {
    &MouseMemoryMap::switches, 2, "DCSwitchState", "setDCSwitch Fail! ", "getDCSwitch Fail! ",
    "获取DC强化开关成功！", "获取DC强化开关失败！"};
const MouseForNordic54::ByteSetting MouseForNordic54::PressDelay {
    &MouseMemoryMap::pressDelay, 0, "BtnPressDelay", "setBtnPressDelay Fail! ", "getBtnPressDelay Fail! ",
    "获取当前按下消抖延时成功！", "获取当前按下消抖延时错误！"};
const MouseForNordic54::ByteSetting MouseForNordic54::LiftDelay {
    &MouseMemoryMap::liftDelay, 0, "BtnLiftDelay", "setBtnLiftDelay Fail! ", "getBtnLiftDelay Fail! ",
    "获取当前抬起消抖延时成功！", "获取当前抬起消抖延时错误！"};

bool MouseForNordic54::setByte(const ByteSetting& setting, int value)
{
    const DeviceLock lock(this);
    const SetterLog log {setting.setFailed, setting.setFailed};
    return rewriteWord(m_mouseAddresses.*setting.entry, setting.byte, quint8(value), KeepWord, log);
}

QVariantMap MouseForNordic54::readByte(const ByteSetting& setting)
{
    const DeviceLock lock(this);
    if (!logged(readMemory(m_mouseAddresses.*setting.entry, WordLength), setting.getFailed))
        return failure(setting.notRead);
    return getReturnResults(Success, QString::fromUtf8(setting.read),
                            QVariantMap {{QLatin1String(setting.key), int(memoryData()[setting.byte])}});
}

bool MouseForNordic54::setRFStrengthenSwitch(int value)
{
    return setByte(RfStrengthen, value);
}

QVariantMap MouseForNordic54::getRFStrengthenSwitch()
{
    return readByte(RfStrengthen);
}

bool MouseForNordic54::setDCSwitch(int value)
{
    return setByte(DcSwitch, value);
}

QVariantMap MouseForNordic54::getDCSwitch()
{
    return readByte(DcSwitch);
}

bool MouseForNordic54::setBtnPressDelay(int value)
{
    return setByte(PressDelay, value);
}

QVariantMap MouseForNordic54::getBtnPressDelay()
{
    return readByte(PressDelay);
}

bool MouseForNordic54::setBtnLiftDelay(int value)
{
    return setByte(LiftDelay, value);
}

QVariantMap MouseForNordic54::getBtnLiftDelay()
{
    return readByte(LiftDelay);
}

// A rate the mouse already has is not sent again.
bool MouseForNordic54::setReturnRate(int, int rateIndex)
{
    const DeviceLock lock(this);
    if (rateIndex < 0 || rateIndex >= m_returnRateCodes.codes.size())
        return logged(false, "setReturnRate Fail! ");
    if (rateIndex == m_curReturnRateIndex)
        return true;
    const SetterLog log {"setReturnRate Fail 0! ", "setReturnRate Fail! "};
    if (!rewriteWord(m_mouseAddresses.returnRate, RateCodeByte, quint8(m_returnRateCodes.codes[rateIndex]), KeepWord,
                     log))
        return false;
    m_curReturnRateIndex = rateIndex;
    const QVariantMap change {{QStringLiteral("DeviceName"), m_deviceName},
                              {QStringLiteral("ReturnRate"), MouseStatusReport::RatesHz[std::size_t(rateIndex)]}};
    afterUnlock([this, change] { emit emitReturnRateChange(change); });
    return true;
}

QVariantMap MouseForNordic54::getReturnRate()
{
    const DeviceLock lock(this);
    if (!logged(readMemory(m_mouseAddresses.returnRate, RateReadLength), "getReturnRate Fail! "))
        return failure("获取汇报率信息失败！");
    m_curReturnRateIndex = m_returnRateCodes.indexes.value(memoryData()[RateCodeByte], 0);
    return getReturnResults(Success, QStringLiteral("获取汇报率信息成功！"),
                            QVariantMap {{QStringLiteral("ReturnRate"), m_curReturnRateIndex}});
}

QVariantMap MouseForNordic54::getParameterListInfo()
{
    const DeviceLock lock(this);
    if (!logged(readMemory(m_mouseAddresses.silentHeight, WordLength), "getParameterListInfo Fail! "))
        return failure("获取参数列表信息错误！");
    const int height = memoryData()[0];
    const int motionSync = memoryData()[1];
    if (!logged(readMemory(m_mouseAddresses.pressDelay, ParameterReadLength), "getParameterListInfo Fail! "))
        return failure("获取参数列表信息错误！");
    const unsigned char* bytes = memoryData();
    const QVariantMap parameters {
        {QStringLiteral("SilentHeight"), height - 1},
        {QStringLiteral("MotionSync"), motionSync != 0 ? 1 : 0},
        {QStringLiteral("BtnPressDelay"), int(bytes[0])},
        {QStringLiteral("BtnLiftDelay"), int(bytes[1])},
        {QStringLiteral("SleepTime"), int(bytes[2])},
        {QStringLiteral("Linear"), (bytes[3] & LinearOffBit) ? 0 : 1},
        {QStringLiteral("Ripple"), (bytes[3] & RippleOffBit) ? 0 : 1},
        {QStringLiteral("SensorAngle"), int(bytes[4])},
        {QStringLiteral("GlassOver"), bytes[5] != 0 ? 1 : 0},
    };
    return getReturnResults(Success, QStringLiteral("获取参数列表信息成功"), parameters);
}

QVariantMap MouseForNordic54::getSupportParameterInfo()
{
    const bool edition = isEdition();
    QVariantMap support;
    for (const char* key :
         {"supSilentHeight", "supMotionSync", "supBtnPressDelay", "supBtnLiftDelay", "supSleepTime", "supLinear",
          "supRipple", "supSensorAngle", "supRFStrengthenSwitch", "supSensorMode", "supLowPowerSwitch",
          "supWireless8KSwitch", "supMacro", "supMulMacro", "supKey", "supDPIList", "supCurFwVersion",
          "supCurDongleFwVersion", "supReturnRate", "supKeyScanRate", "supSendPackageType"})
        support.insert(QLatin1String(key), true);
    support.insert(QStringLiteral("supGlassOver"), edition);
    support.insert(QStringLiteral("supCurLightModel"), false);
    QVariantList rates;
    for (int hz : MouseStatusReport::RatesHz)
        rates.append(QString::number(hz));
    support.insert(QStringLiteral("reportList"), rates);
    support.insert(QStringLiteral("silentHeightList"), silentHeights(edition ? 7 : 10));
    return getReturnResults(Success, QStringLiteral("获取设备支持的参数信息成功!"), support);
}

// The wide range is tested first: an edition word among its texts takes it.
QVariantMap MouseForNordic54::getDPISupportInfo()
{
    const QString name = deviceName();
    const DpiRange& range = containsAny(name, ModelData::wideDpiMice()) ? WideRange
        : isEdition()                                                   ? EditionRange
                                                                        : PlainRange;
    QVariantMap support {{QStringLiteral("MaxGear"), MaxGear},
                         {QStringLiteral("MaxValue"), range.maxValue},
                         {QStringLiteral("MinValue"), range.minValue},
                         {QStringLiteral("MiddleValue"), MiddleDpi},
                         {QStringLiteral("Type"), range.type},
                         {QStringLiteral("StepValue"), range.step},
                         {QStringLiteral("supXY"), true},
                         {QStringLiteral("ScaleValueList"), QVariantList {400, 800, 1200, 1600, 2400, 3200, 6400}}};
    if (range.type == 1) {
        support.insert(QStringLiteral("SecStepValue"), range.secondStep);
        support.insert(QStringLiteral("SecMinValue"), range.secondMin);
    }
    return getReturnResults(Success, QStringLiteral("获取DPI支持数据成功"), support);
}

QString MouseForNordic54::getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType)
{
    const QString name = deviceName();
    const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
    const auto found = catalogue.find(name);
    const int chip = found == catalogue.end() ? 0 : found->second[RowField::ChipType];
    return BatteryLife::getBatteryLife(reportRate, modeId, rfSwitch, keyScanRate, packageType, chip, name);
}
