#include "ReadFailureText.h"

#include "core/DeviceMessages.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ReadFailureText {

namespace {

// Marked for translation, in the context the device layer's messages are.
// clang-format off
const char* const Texts[] = {
    // "读取" + the part + "失败".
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
    QT_TRANSLATE_NOOP("ConfigureManager", "读取宏失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取DPI失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取参数列表信息失败"),
    QT_TRANSLATE_NOOP("ConfigureManager", "读取宏信息失败"),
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

QString translated(const QString& text)
{
    return QCoreApplication::translate(DeviceMessages::Context, text.toUtf8().constData());
}

} // namespace

QString partWords(const QString& description)
{
    return QStringLiteral("读取") + description + QStringLiteral("失败");
}

QStringList marked()
{
    QStringList list;
    for (const char* text : Texts)
        list << QString::fromUtf8(text);
    return list;
}

// A message left as it is would show in Chinese where the language reads
// the part's words in its own; a language whose words are Chinese keeps the
// message.
QString shown(const QString& message, const QString& description)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    const QString translatedMessage = translated(message);
    if (translatedMessage != message || !message.contains(han))
        return translatedMessage;
    const QString words = partWords(description);
    const QString wordsShown = translated(words);
    return wordsShown != words ? wordsShown : message;
}

} // namespace ReadFailureText
