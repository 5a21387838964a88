#pragma once

#include <QString>

// The parts of a whole profile, by the keys the profile holds them under:
// what a page's write names as changed, so that a profile read served
// around it reads again only those.
namespace ProfilePart {

inline const QString Dpi = QStringLiteral("dpi");
inline const QString ReturnRate = QStringLiteral("returnRate");
inline const QString Parameter = QStringLiteral("parameter");
inline const QString Macro = QStringLiteral("macro");
inline const QString Key = QStringLiteral("key");
inline const QString SensorModes = QStringLiteral("rateVariantList");
inline const QString RfStrength = QStringLiteral("rfStrength");
inline const QString LowPowerSwitch = QStringLiteral("SwitchState");
inline const QString LightModel = QStringLiteral("lightModelInfo");
inline const QString Wireless8K = QStringLiteral("wireless8KSwitch");
inline const QString KeyScanRate = QStringLiteral("keyScanRate");
inline const QString SendPackageType = QStringLiteral("sendPackageType");
inline const QString SleepTime = QStringLiteral("sleepTime");
inline const QString PerformanceMode = QStringLiteral("performanceMode");
inline const QString CurLightModel = QStringLiteral("curLightModel");
inline const QString TrendLightModel = QStringLiteral("trendLightModelInfo");
inline const QString CustomLight = QStringLiteral("customLight");
inline const QString BackLightSwitch = QStringLiteral("backLightSwitch");
inline const QString OtherLightSwitch = QStringLiteral("otherLightSwitch");
inline const QString CurSideLightModel = QStringLiteral("CurSideLightModel");
inline const QString ChargeLightModel = QStringLiteral("chargeLightModelInfo");
inline const QString AtmosphereLightModel = QStringLiteral("atmosphereLightModelInfo");
inline const QString SideLightModel = QStringLiteral("sideLightModelInfo");
inline const QString GlobalRTConfig = QStringLiteral("globalRTConfigID");
inline const QString Triggers = QStringLiteral("triggerInfoList");

} // namespace ProfilePart
