#include "Ch585Capabilities.h"

namespace {

const char* const Offered[] = {
    "supSleepTime",
    "supPerformanceMode",
    "supEvaluationMode",
    "supWaveFilter",
    "supWASDSwitch",
    "supFullKeyLock",
    "supWinLock",
    "supReturnRate",
    "supCurFwVersion",
    "supCurLightModel",
    "supTrendLightModeInfo",
    "supCustomLight",
    "supBackLightSwitch",
    "supKey",
    "supTriggerInfoList",
    "supMacro",
};
const char* const NotOffered[] = {"supOtherLightSwitch", "supCurSideLightModel", "supChargeLightModelInfo",
                                  "supAtmosphereLightModelInfo", "supSideLightModeInfo"};

} // namespace

QVariantMap Ch585Capabilities::offered(bool globalRTConfigID)
{
    QVariantMap flags {{QStringLiteral("supGlobalRTConfigID"), globalRTConfigID}};
    for (const char* key : Offered)
        flags.insert(QLatin1String(key), true);
    for (const char* key : NotOffered)
        flags.insert(QLatin1String(key), false);
    return flags;
}
