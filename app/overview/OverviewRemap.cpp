// The remap list: what each key of the layout does now, one row per key
// whose function differs from the key's own.

#include "OverviewManager.h"

#include "shell/models/OverviewModel.h"

#include <algorithm>

namespace {

const QString RemapState = QStringLiteral("remap");
const QString MultimediaState = QStringLiteral("multimedia");
const QString Fn = QStringLiteral("Fn");

// The function codes of the profile switches, with their pictures.
constexpr int ProfileCode = 36;
constexpr int NextProfileCode = 39;
constexpr int PreviousProfileCode = 40;
const QStringList ProfilePictures {QStringLiteral("profile1"), QStringLiteral("profile2"), QStringLiteral("profile3"),
                                   QStringLiteral("profile4")};

int number(const QVariantMap& info, const char* key)
{
    return info.value(QLatin1String(key)).toInt();
}

QVariantList list(const QVariantMap& info, const char* key)
{
    return info.value(QLatin1String(key)).toList();
}

} // namespace

const QVector<OverviewManager::RemapKind> OverviewManager::RemapKinds {
    {{0, 2, 3, 9, 50, 51, 52}, &OverviewManager::functionRow},
    {{KeyTypes::Keyboard}, &OverviewManager::keyboardKeyRow},
    {{KeyTypes::Mouse}, &OverviewManager::mouseButtonRow},
    {{6, 7}, &OverviewManager::wheelRow},
    {{KeyTypes::Macro}, &OverviewManager::macroRow},
    {{KeyTypes::Zoom}, &OverviewManager::shortcutRow},
    {{55}, &OverviewManager::assistantRow},
};

void OverviewManager::initRemapModel()
{
    if (!m_remapModel)
        return;
    m_remapModel->clearAll();
    // Without a layout there was no key to ask for.
    if (layoutLength() == 0)
        return;
    const QVariantMap answer = answered("getKeyInfoList");
    if (answer.value(QStringLiteral("code")).toInt() == 0) {
        fail("getKeyInfoList");
        return;
    }
    const QVariantList records = answer.value(QStringLiteral("DataList")).toList();
    // An answer longer than the layout names no further key.
    const int walked = std::min<int>(records.size(), layoutLength());
    int counted = 0;
    for (int position = 0; position < walked && counted < RemapRowLimit; ++position) {
        const QVariantMap record = records.at(position).toMap();
        LayoutKey key = layoutKey(position);
        if (key.name.isEmpty())
            key.name = tr("Custom Key");
        const std::optional<RemapValue> row =
            remapValue(number(record, "KeyType"), record.value(QStringLiteral("KeyInfo")).toMap(), key);
        if (!row)
            continue;
        m_remapModel->append(translated(key.name), row->value, row->state, row->url);
        counted += row->counted ? 1 : 0;
    }
}

QVariantList OverviewManager::layoutKeyNumbers() const
{
    QVariantList numbers;
    if (m_deviceType == Mouse) {
        for (const KeyModel::KeyInfo& key : m_mouseKeys)
            numbers << key.layoutID;
    } else if (m_deviceType == Keyboard) {
        for (const KeyButtonConfigInfo& key : m_keyboardConfig.keys)
            numbers << key.key;
    }
    return numbers;
}

int OverviewManager::layoutLength() const
{
    if (m_deviceType == Mouse)
        return m_mouseKeys.size();
    return m_deviceType == Keyboard ? m_keyboardConfig.keys.size() : 0;
}

OverviewManager::LayoutKey OverviewManager::layoutKey(int position) const
{
    if (m_deviceType == Mouse)
        return {m_mouseKeys.at(position).name, m_mouseKeys.at(position).code};
    const KeyCodeConfigInfo entry = m_keyCodes.value(m_keyboardConfig.keys.at(position).keywords);
    return {entry.alias, entry.code};
}

std::optional<OverviewManager::RemapValue> OverviewManager::remapValue(int kind, const QVariantMap& info,
                                                                       const LayoutKey& key) const
{
    for (const RemapKind& entry : RemapKinds) {
        if (entry.kinds.contains(kind))
            return (this->*entry.rule)(kind, info, key);
    }
    return std::nullopt;
}

std::optional<OverviewManager::RemapValue> OverviewManager::functionRow(int kind, const QVariantMap& info,
                                                                        const LayoutKey& key) const
{
    const int code = number(info, "KeyCode");
    const KeyCodeConfigInfo function = loadKeyConfig(code, kind, 0, 0);
    // An Fn key that is still Fn is not remapped.
    if (key.name == Fn && function.alias == Fn)
        return std::nullopt;
    const QString alias = translated(function.alias);
    if (code == ProfileCode) {
        const int profile = number(info, "Index");
        if (profile < 0 || profile >= ProfilePictures.size())
            return std::nullopt;
        return RemapValue {alias, MultimediaState, ProfilePictures.at(profile), true};
    }
    if (code == NextProfileCode)
        return RemapValue {alias, MultimediaState, QStringLiteral("nextProfile"), true};
    if (code == PreviousProfileCode)
        return RemapValue {alias, MultimediaState, QStringLiteral("previousProfile"), true};
    if (!function.image.isEmpty())
        return RemapValue {alias, MultimediaState, function.image, true};
    return RemapValue {
        translated(QString(function.alias).replace(QLatin1Char('\n'), QLatin1Char(' '))), RemapState, {}, true};
}

std::optional<OverviewManager::RemapValue> OverviewManager::keyboardKeyRow(int, const QVariantMap& info,
                                                                           const LayoutKey& key) const
{
    const QVariantList codes = list(info, "KeyCodeList");
    // A combination, or the key's own code, is no remap shown here.
    if (number(info, "SKeyType") != 0 || codes.size() != 1 || codes.first().toInt() == key.code)
        return std::nullopt;
    // A key shows as printed on it: its cap may read as a function does
    // ("Back" on Backspace).
    return RemapValue {loadKeyConfig(codes.first().toInt(), KeyTypes::Keyboard, 0, 0).alias, RemapState, {}, true};
}

std::optional<OverviewManager::RemapValue> OverviewManager::mouseButtonRow(int, const QVariantMap& info,
                                                                           const LayoutKey&) const
{
    const QVariantList buttons = list(info, "MouseKeyList");
    if (buttons.isEmpty())
        return std::nullopt;
    const KeyCodeConfigInfo function = loadKeyConfig(buttons.first().toInt(), KeyTypes::Mouse, 0, 0);
    return RemapValue {translated(function.alias), MultimediaState, function.image, true};
}

std::optional<OverviewManager::RemapValue> OverviewManager::wheelRow(int kind, const QVariantMap& info,
                                                                     const LayoutKey&) const
{
    const int direction = number(info, kind == 6 ? "VerticalRoller" : "HorizontalRoller");
    return RemapValue {translated(loadKeyConfig(direction, kind, 0, 0).alias), RemapState, {}, false};
}

std::optional<OverviewManager::RemapValue> OverviewManager::macroRow(int, const QVariantMap& info,
                                                                     const LayoutKey&) const
{
    return RemapValue {QString::number(number(info, "MacroID")) + tr("(macro)"), RemapState, {}, true};
}

std::optional<OverviewManager::RemapValue> OverviewManager::shortcutRow(int, const QVariantMap& info,
                                                                        const LayoutKey&) const
{
    const QVariantList keys = list(info, "KeyCodeList");
    const QVariantList modifiers = list(info, "ModifyKeyList");
    if (keys.size() == 1 && modifiers.size() == 1) {
        const KeyCodeConfigInfo function =
            loadKeyConfig(keys.first().toInt(), KeyTypes::Zoom, modifiers.first().toInt(), 0);
        if (!function.alias.isEmpty())
            return RemapValue {translated(function.alias), MultimediaState, function.image, false};
    }
    return RemapValue {composedShortcut(modifiers, keys), RemapState, {}, false};
}

QString OverviewManager::composedShortcut(const QVariantList& modifiers, const QVariantList& keys) const
{
    QString text;
    for (const QVariant& element : modifiers + keys) {
        const QString alias = loadKeyConfig(element.toInt(), KeyTypes::Keyboard, 0, 0).alias;
        if (!alias.isEmpty())
            text += alias + QLatin1Char('+');
    }
    text.chop(1);
    return text;
}

std::optional<OverviewManager::RemapValue> OverviewManager::assistantRow(int kind, const QVariantMap& info,
                                                                         const LayoutKey&) const
{
    const KeyCodeConfigInfo function = loadKeyConfig(number(info, "Type"), kind, 0, number(info, "SubType"));
    return RemapValue {translated(function.alias), RemapState, {}, false};
}
