#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <iterator>

// The failure messages the getters of a whole profile's parts end with, as
// their result's "msg". The library keeps them in Chinese; the window shows
// them translated in the context Context. The getters a whole-profile read
// calls take their words from this one table, so the translations' check
// sees every one of them; the library's other getters (identity, pairing,
// upgrades, single settings) keep words of their own.
namespace DeviceMessages {

inline constexpr char Context[] = "ConfigureManager";

enum Message {
    VersionFailed,
    VersionFailedShort,
    VersionTimedOut,
    FirmwareVersionFailed,
    FirmwareVersionTimedOut,
    DongleVersionFailed,
    DongleVersionTimedOut,
    ReceiverVersionFailed,
    ReceiverVersionTimedOut,
    SleepTimeFailed,
    PerformanceModeFailed,
    ReportRateFailed,
    ReturnRateFailed,
    CurrentLightFailed,
    DynamicLightsFailed,
    CustomLightsFailed,
    LightDetailsFailed,
    BacklightFailed,
    OtherLightsFailed,
    SideLightCurrentFailed,
    ChargeLightFailed,
    AtmosphereLightFailed,
    SideLightsFailed,
    GlobalRtConfigFailed,
    TriggersFailed,
    MacroListFailed,
    MacroDetailsFailed,
    MacroMissing,
    DpiFailed,
    ParameterListFailed,
    KeyListFailed,
    RfStrengthenFailed,
    LowPowerSwitchFailed,
    MouseLightFailed,
    // Not a message: how many there are.
    MessageCount
};

struct Entry
{
    Message message;
    const char* text;
};

// The wording is the library's own, word for word.
// clang-format off
inline constexpr Entry Table[] = {
    {VersionFailed,           QT_TRANSLATE_NOOP("ConfigureManager", "获取版本信息失败！")},
    {VersionFailedShort,      QT_TRANSLATE_NOOP("ConfigureManager", "获版本信息失败！")},
    {VersionTimedOut,         QT_TRANSLATE_NOOP("ConfigureManager", "获版本信息超时！")},
    {FirmwareVersionFailed,   QT_TRANSLATE_NOOP("ConfigureManager", "获取固件版本信息失败！")},
    {FirmwareVersionTimedOut, QT_TRANSLATE_NOOP("ConfigureManager", "获取固件版本信息超时！")},
    {DongleVersionFailed,     QT_TRANSLATE_NOOP("ConfigureManager", "获取dongle版本信息失败！")},
    {DongleVersionTimedOut,   QT_TRANSLATE_NOOP("ConfigureManager", "获取dongle版本信息超时！")},
    {ReceiverVersionFailed,   QT_TRANSLATE_NOOP("ConfigureManager", "获取接收器版本信息失败！")},
    {ReceiverVersionTimedOut, QT_TRANSLATE_NOOP("ConfigureManager", "获取接收器版本信息超时！")},
    {SleepTimeFailed,         QT_TRANSLATE_NOOP("ConfigureManager", "获取休眠信息失败！")},
    {PerformanceModeFailed,   QT_TRANSLATE_NOOP("ConfigureManager", "获取性能模式信息失败！")},
    {ReportRateFailed,        QT_TRANSLATE_NOOP("ConfigureManager", "获取汇报率信息失败！")},
    {ReturnRateFailed,        QT_TRANSLATE_NOOP("ConfigureManager", "获取回报率信息失败！")},
    {CurrentLightFailed,      QT_TRANSLATE_NOOP("ConfigureManager", "获取当前灯效模式失败！")},
    {DynamicLightsFailed,     QT_TRANSLATE_NOOP("ConfigureManager", "获取动态灯效模式信息失败！")},
    {CustomLightsFailed,      QT_TRANSLATE_NOOP("ConfigureManager", "获取自定义灯效模式信息失败！")},
    {LightDetailsFailed,      QT_TRANSLATE_NOOP("ConfigureManager", "获取灯效模式详细信息失败！")},
    {BacklightFailed,         QT_TRANSLATE_NOOP("ConfigureManager", "获取getBacklight失败！")},
    {OtherLightsFailed,       QT_TRANSLATE_NOOP("ConfigureManager", "获取其它灯效信息失败！")},
    {SideLightCurrentFailed,  QT_TRANSLATE_NOOP("ConfigureManager", "获取侧边灯当前灯效模式失败！")},
    {ChargeLightFailed,       QT_TRANSLATE_NOOP("ConfigureManager", "获取充电灯效模式信息失败！")},
    {AtmosphereLightFailed,   QT_TRANSLATE_NOOP("ConfigureManager", "获取氛围灯效模式信息失败！")},
    {SideLightsFailed,        QT_TRANSLATE_NOOP("ConfigureManager", "获取侧边灯效模式信息失败！")},
    {GlobalRtConfigFailed,    QT_TRANSLATE_NOOP("ConfigureManager", "获取全局RT配置ID失败！")},
    {TriggersFailed,          QT_TRANSLATE_NOOP("ConfigureManager", "获取触发参数信息失败！")},
    {MacroListFailed,         QT_TRANSLATE_NOOP("ConfigureManager", "获取宏信息失败！")},
    {MacroDetailsFailed,      QT_TRANSLATE_NOOP("ConfigureManager", "获取宏的详细信息失败！")},
    {MacroMissing,            QT_TRANSLATE_NOOP("ConfigureManager", "获取的宏信息不存在！")},
    {DpiFailed,               QT_TRANSLATE_NOOP("ConfigureManager", "获取DPI信息失败！")},
    {ParameterListFailed,     QT_TRANSLATE_NOOP("ConfigureManager", "获取参数列表信息错误！")},
    {KeyListFailed,           QT_TRANSLATE_NOOP("ConfigureManager", "获取矩阵键值信息失败！")},
    {RfStrengthenFailed,      QT_TRANSLATE_NOOP("ConfigureManager", "获取RF强化开关失败！")},
    {LowPowerSwitchFailed,    QT_TRANSLATE_NOOP("ConfigureManager", "获取低电提示开关失败！")},
    {MouseLightFailed,        QT_TRANSLATE_NOOP("ConfigureManager", "获取当前灯光模式错误！")},
};
// clang-format on

// Each message has its entry, at its place.
constexpr bool inOrder()
{
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        if (std::size_t(Table[i].message) != i)
            return false;
    }
    return true;
}
static_assert(std::size(Table) == std::size_t(MessageCount) && inOrder());

constexpr const char* text(Message message)
{
    return Table[message].text;
}

inline QString message(Message message)
{
    return QString::fromUtf8(text(message));
}

// Every message, in table order.
inline QStringList all()
{
    QStringList list;
    for (const Entry& entry : Table)
        list << QString::fromUtf8(entry.text);
    return list;
}

} // namespace DeviceMessages
