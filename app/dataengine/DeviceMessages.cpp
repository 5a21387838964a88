#include "DeviceMessages.h"

#include "shell/MarkedTexts.h"

namespace DeviceMessages {

namespace {

// Marked for translation, in the context the notice translates in.
// clang-format off
const char* const Texts[] = {
    // A part's read failed: the device layer's "msg", by the getters of the
    // parts of a keyboard's and a mouse's read.
    QT_TRANSLATE_NOOP("ConfigureManager", "获取版本信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获版本信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获版本信息超时！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取固件版本信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取固件版本信息超时！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取dongle版本信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取dongle版本信息超时！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取接收器版本信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取接收器版本信息超时！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取休眠信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取性能模式信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取汇报率信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取回报率信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取当前灯效模式失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取动态灯效模式信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取自定义灯效模式信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取灯效模式详细信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取getBacklight失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取其它灯效信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取侧边灯当前灯效模式失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取充电灯效模式信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取氛围灯效模式信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取侧边灯效模式信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取全局RT配置ID失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取触发参数信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取宏信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取宏的详细信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取的宏信息不存在！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取DPI信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取参数列表信息错误！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取矩阵键值信息失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取RF强化开关失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取低电提示开关失败！"),
    QT_TRANSLATE_NOOP("ConfigureManager", "获取当前灯光模式错误！"),
    // A part read empty: "读取" + the part + "失败".
    QT_TRANSLATE_NOOP("ConfigureManager", "读取固件版本失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取接收器固件版本失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取休眠时间失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取性能模式失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取回报率失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取当前灯效模式失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取动态灯效模式信息失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取自定义灯效模式详细信息失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取背光灯开关失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取其他灯效开关信息（充电灯、氛围灯、侧灯）失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取侧边灯当前灯效模式失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取充电灯效模式信息失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取氛围灯效模式信息失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取侧灯模式信息失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取按键功能失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取全局RT配置ID失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取触发参数列表失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取DPI失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取参数列表信息失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取按键信息失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取回报率和模式的映射列表失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取rf强化开关状态失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取省电模式开关标志失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取鼠标灯光信息失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取无线8K开关标志失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取按键扫码率失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取RF发包类型失败"),
    // No device when a part is read.
    QT_TRANSLATE_NOOP("ConfigureManager", "No device is connected."),
};
// clang-format on

} // namespace

QStringList marked()
{
    return MarkedTexts::all(Texts);
}

} // namespace DeviceMessages
