#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <optional>

// The chips of a mouse remap page's "Combination" tab: up to three
// characters, each a function map, that Apply gives one button as a
// shortcut. Modifier keys and ordinary keys each have their limit.
class CombinationKeys
{
public:
    static constexpr int ChipCount = 3;

    void setLimits(int maxCodes, int maxModifiers);
    // The untranslated text of the limit that function put at chip would
    // pass; nothing when it stays within both.
    std::optional<const char*> overflow(int chip, const QVariantMap& function) const;
    // False for a chip that does not exist.
    bool set(int chip, const QVariantMap& function);
    void remove(int chip);
    bool isEmpty() const { return m_chips.isEmpty(); }

    // The shortcut of the chips in chip order: "codeList", "mCodeList".
    QVariantMap shortcut() const;
    // The chips' aliases joined by "+".
    QString label() const;

private:
    static bool isChip(int chip) { return chip >= 0 && chip < ChipCount; }

    int m_maxCodes = 3;
    int m_maxModifiers = 3;
    QMap<int, QVariantMap> m_chips;
};
