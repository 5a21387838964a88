#pragma once

#include "KbJson.h"

#include <QJsonValue>

// How one member of the keyboard configuration document is stored from a
// setting map, read back into a result map and turned into write-task map
// entries. A conversion refuses a value of the wrong shape (null included):
// it returns false and adds nothing, so no task writes made-up zeros.
struct KbConfigRule
{
    // The member's new value from the setting map and the stored value.
    using Store = std::function<QJsonValue(const QVariantMap& setting, const QJsonValue& stored)>;
    using Convert = std::function<bool(const QJsonValue& stored, QVariantMap& out)>;

    QString member;
    Store store;     // empty: a setting of this name changes nothing
    Convert read;    // one member read back; empty: no result
    Convert convert; // into the write-task map; empty: no entry
    // What a read takes in place of a missing or refused member.
    QJsonValue readFallback;

    // Common shapes.
    static Store settingNumber(const QString& settingKey);
    static Store settingObject(const KbFields& fields);
    // The record of the stored array with the setting's id takes the fields;
    // the first field is the id.
    static Store mergedById(const KbFields& fields);
    static Convert wholeNumber(const QString& outKey);
    // An object's fields straight into the map.
    static Convert objectFields(const KbFields& fields);
    // An object's fields as one map under outKey.
    static Convert objectUnder(const QString& outKey, const KbFields& fields);
    // An array's object elements as a list under outKey.
    static Convert listUnder(const QString& outKey, const std::function<QVariantMap(const QJsonObject&)>& element);
};
using KbConfigRules = QVector<KbConfigRule>;
