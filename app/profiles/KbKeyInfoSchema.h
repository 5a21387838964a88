#pragma once

#include <QJsonObject>
#include <QVariantMap>
#include <QVector>

#include <optional>

// What a keyboard key assignment keeps in its "KeyInfo", per assignment kind
// ("KeyType" 1-14): one table for the remap page's settings, the profile
// capture of a device's key rows, and the readers that turn either back into
// the maps the keyboard's key write encodes. Kinds 0 and those outside 1-14
// carry none.

enum class KbKeyValue {
    Number,
    NumberList,
    Action, // an MT or TGL action record
    Slots,  // the DKS slot records
};

// When a member is stored. Readers give every member, 0 or empty when
// missing, but for an action's modifiers, which belong to combinations only.
enum class KbKeyWhen {
    Always,
    Given,       // the source holds a non-null value
    Repeating,   // the source has buttons and a click count
    Combination, // an action of sub-type 1
    PlainCode,   // an action of sub-type 0-4
};

struct KbKeyInfoMember
{
    const char* stored; // name in the document
    const char* map;    // name in the setting, read-result and write-task maps
    KbKeyValue value;
    KbKeyWhen when;
};

struct KbKeyInfoRow
{
    int keyType;
    QVector<KbKeyInfoMember> members;
};

namespace KbKeyInfoSchema {

const QVector<KbKeyInfoRow>& rows();

// The stored "KeyInfo" of a setting's or a device row's "KeyInfo"; none for a
// kind without parameters.
std::optional<QJsonObject> store(int keyType, const QVariantMap& keyInfo);
// The "KeyInfo" map of a stored one; empty for a kind without parameters. A
// key record holds four DKS slots numbered 0-3: other slots are dropped.
QVariantMap read(int keyType, const QJsonObject& keyInfo);

} // namespace KbKeyInfoSchema
