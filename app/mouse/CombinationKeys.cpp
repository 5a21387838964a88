#include "CombinationKeys.h"

#include "MouseKeyFunctions.h"

#include <QStringList>
#include <QVariantList>

using namespace MouseKeyFunctions;

namespace {

QString aliasOf(const QVariantMap& function)
{
    return function.value(AliasKey).toString();
}

} // namespace

void CombinationKeys::setLimits(int maxCodes, int maxModifiers)
{
    m_maxCodes = maxCodes;
    m_maxModifiers = maxModifiers;
}

std::optional<const char*> CombinationKeys::overflow(int chip, const QVariantMap& function) const
{
    QMap<int, QVariantMap> chips = m_chips;
    chips.insert(chip, function);
    int modifiers = 0;
    for (const QVariantMap& entry : chips)
        modifiers += isModifier(aliasOf(entry)) ? 1 : 0;
    // The modifiers are the combination's function keys.
    if (modifiers > m_maxModifiers)
        return QT_TRANSLATE_NOOP("MSRemapManager", "Cannot add more function keys.");
    if (chips.size() - modifiers > m_maxCodes)
        return QT_TRANSLATE_NOOP("MSRemapManager", "Cannot add more standard keyboard keys.");
    return std::nullopt;
}

bool CombinationKeys::set(int chip, const QVariantMap& function)
{
    if (!isChip(chip))
        return false;
    m_chips.insert(chip, function);
    return true;
}

void CombinationKeys::remove(int chip)
{
    m_chips.remove(chip);
}

QVariantMap CombinationKeys::shortcut() const
{
    QVariantList codes;
    QVariantList modifiers;
    for (const QVariantMap& entry : m_chips)
        (isModifier(aliasOf(entry)) ? modifiers : codes) << entry.value(CodeKey).toInt();
    return {{CodeListKey, codes}, {ModifierListKey, modifiers}};
}

QString CombinationKeys::label() const
{
    QStringList aliases;
    for (const QVariantMap& entry : m_chips)
        aliases << aliasOf(entry);
    return joinedLabel(aliases);
}
