// Mouse: the capability map the mouse pages decide their controls by.

#include "Mouse.h"

namespace {

// The mouse base offers every one of them; chip classes answer their own.
const char* const Offered[] = {
    "supSilentHeight",
    "supMotionSync",
    "supBtnPressDelay",
    "supBtnLiftDelay",
    "supSleepTime",
    "supLinear",
    "supRipple",
    "supSensorAngle",
    "supGlassOver",
    "supRFStrengthenSwitch",
    "supSensorMode",
    "supLowPowerSwitch",
    "supWireless8KSwitch",
    "supCurLightModel",
    "supMacro",
    "supMulMacro",
    "supKey",
    "supDPIList",
    "supCurFwVersion",
    "supCurDongleFwVersion",
    "supReturnRate",
    "supKeyScanRate",
    "supSendPackageType",
};

} // namespace

QVariantMap Mouse::getSupportParameterInfo()
{
    QVariantMap offered;
    for (const char* key : Offered)
        offered.insert(QLatin1String(key), true);
    offered.insert(QStringLiteral("silentHeightList"), silentHeightList(10));
    offered.insert(QStringLiteral("reportList"),
                   QVariantList {QStringLiteral("125"), QStringLiteral("250"), QStringLiteral("500"),
                                 QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("4000"),
                                 QStringLiteral("8000")});
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取设备支持的参数信息成功!"), offered);
}

QVariantList Mouse::silentHeightList(int firstTenths)
{
    QVariantList heights;
    for (int tenths = firstTenths; tenths <= firstTenths + 10; ++tenths)
        heights.append(tenths / 10.0);
    return heights;
}
