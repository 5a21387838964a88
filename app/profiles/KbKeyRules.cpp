#include "KbKeyRules.h"

#include "KbKeyInfoSchema.h"

#include <QDebug>

namespace {

const QString KeyId = QStringLiteral("KeyID");
const QString KeyType = QStringLiteral("KeyType");
const QString LayoutId = QStringLiteral("LayoutID");
const QString KeyInfo = QStringLiteral("KeyInfo");
const QString Member = QStringLiteral("key");

// A layer group: its first member by name holds an array.
bool isLayerGroup(const QJsonObject& element)
{
    return !element.isEmpty() && element.constBegin().value().isArray();
}

bool isFlatEntry(const QJsonValue& element)
{
    return element.isObject() && !isLayerGroup(element.toObject()) && element.toObject().contains(KeyId);
}

// The flat entry of a key on a layer; a missing layer is layer 0.
int indexOfKey(const QJsonArray& entries, int keyId, int layout)
{
    for (int index = 0; index < entries.size(); ++index) {
        const QJsonObject entry = entries.at(index).toObject();
        if (isFlatEntry(entries.at(index)) && KbJson::toInt(entry.value(KeyId)) == keyId
            && KbJson::toInt(entry.value(LayoutId)) == layout)
            return index;
    }
    return -1;
}

// Kinds without parameters leave an entry's stored ones as they were.
QJsonValue storeKey(const QVariantMap& setting, const QJsonValue& stored)
{
    QJsonArray entries = stored.toArray();
    const int keyId = KbJson::settingInt(setting, KeyId);
    const int keyType = KbJson::settingInt(setting, KeyType);
    const int layout = KbJson::settingInt(setting, LayoutId);
    const int index = indexOfKey(entries, keyId, layout);
    QJsonObject entry = index >= 0 ? entries.at(index).toObject() : QJsonObject();
    entry.insert(KeyId, keyId);
    entry.insert(KeyType, keyType);
    entry.insert(LayoutId, layout);
    if (const std::optional<QJsonObject> keyInfo = KbKeyInfoSchema::store(keyType, setting.value(KeyInfo).toMap()))
        entry.insert(KeyInfo, *keyInfo);
    if (index >= 0)
        entries.replace(index, entry);
    else
        entries.append(entry);
    qDebug() << "keyObj: " << entry;
    return entries;
}

QVariantMap readEntry(const QJsonObject& entry)
{
    const int keyType = KbJson::toInt(entry.value(KeyType));
    return {{KeyId, KbJson::toInt(entry.value(KeyId))},
            {KeyType, keyType},
            {KeyInfo, KbKeyInfoSchema::read(keyType, entry.value(KeyInfo).toObject())}};
}

QVariantMap readFlatEntry(const QJsonObject& entry)
{
    QVariantMap map = readEntry(entry);
    map.insert(LayoutId, KbJson::toInt(entry.value(LayoutId)));
    return map;
}

// The flat entries a page reads back; layer groups belong to no one layer.
bool readKeys(const QJsonValue& stored, QVariantMap& out)
{
    if (!stored.isArray())
        return false;
    QVariantList keys;
    for (const QJsonValue& element : stored.toArray()) {
        if (isFlatEntry(element))
            keys.append(readFlatEntry(element.toObject()));
    }
    out.insert(Member, keys);
    return true;
}

// Entries without a key number are skipped: they would land on key 0.
QVariantMap convertLayerGroup(const QJsonObject& group)
{
    QVariantMap layers;
    for (auto layer = group.constBegin(); layer != group.constEnd(); ++layer) {
        QVariantList entries;
        for (const QJsonValue& entry : layer.value().toArray()) {
            if (entry.toObject().contains(KeyId))
                entries.append(readEntry(entry.toObject()));
            else
                qDebug() << "keyboard configuration: layer" << layer.key() << "holds no key entry" << entry;
        }
        layers.insert(layer.key(), entries);
    }
    return layers;
}

// An element that is neither would land on key 0 of layer 0.
bool convertKeys(const QJsonValue& stored, QVariantMap& out)
{
    if (!stored.isArray())
        return false;
    QVariantList keys;
    const QJsonArray elements = stored.toArray();
    for (int index = 0; index < elements.size(); ++index) {
        const QJsonObject element = elements.at(index).toObject();
        if (isLayerGroup(element)) {
            keys.append(convertLayerGroup(element));
        } else if (isFlatEntry(elements.at(index))) {
            keys.append(readFlatEntry(element));
            qDebug() << "LayoutID: " << keys.last().toMap().value(LayoutId).toInt();
        } else {
            qDebug() << "keyboard configuration: key element" << index << "is no key entry, skipped";
        }
    }
    out.insert(Member, keys);
    return true;
}

} // namespace

namespace KbKeyRules {

KbConfigRules rules()
{
    return {{Member, storeKey, readKeys, convertKeys, QJsonArray()}};
}

} // namespace KbKeyRules
