#pragma once

#include <QJsonObject>
#include <QVariantMap>

// What the mouse configuration document keeps in a button's "KeyInfo", by
// function type. A type without a row keeps every integer and integer-list
// member it carries (a power key's or profile key's "KeyCode" and "Index"),
// so a restore writes the same function again.
struct MsKeyInfoField
{
    const char* name;
    bool list; // an array of integers, else one integer
};

struct MsKeyInfoRow
{
    int keyType;
    MsKeyInfoField fields[2]; // unused slots have no name
};

namespace MsKeyInfoSchema {

// The row of keyType, or null for the types kept generically.
const MsKeyInfoRow* rowOf(int keyType);

// A setting's or read row's "KeyInfo" as the document stores it; missing
// fields of a row store 0 or an empty array. Empty when nothing is kept.
QJsonObject toDocument(int keyType, const QVariantMap& info);
// A stored "KeyInfo" back as a map: a row's fields count only as whole
// numbers (0 otherwise); kept members only when they are whole numbers or
// arrays of them.
QVariantMap fromDocument(int keyType, const QJsonObject& info);

} // namespace MsKeyInfoSchema
