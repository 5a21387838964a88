#include "MouseKeyLayout.h"

#include "devices/DeviceProfileFile.h"

#include <QJsonArray>
#include <QJsonObject>

namespace MouseKeyLayout {

namespace {

KeyModel::KeyInfo row(int id, const QJsonObject& entry, const KeyCodeTable& keyCodes)
{
    // A keyword the table lacks gives zero numbers and no texts.
    const KeyCodeConfigInfo function = keyCodes.value(entry.value(QStringLiteral("keywords")).toString());
    KeyModel::KeyInfo key;
    key.id = id;
    key.x = entry.value(QStringLiteral("x")).toInt();
    key.y = entry.value(QStringLiteral("y")).toInt();
    key.layoutID = entry.value(QStringLiteral("key")).toInt();
    key.type = function.type;
    key.stype = function.stype;
    key.code = function.code;
    key.name = function.alias;
    key.img = function.name;
    key.alignLeft = entry.value(QStringLiteral("alignLeft")).toBool();
    return key;
}

} // namespace

QVector<KeyModel::KeyInfo> rows(const QString& deviceName, const KeyCodeTable& keyCodes)
{
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    if (!profile)
        return {};
    const QJsonArray layout = profile->value(QStringLiteral("layout")).toArray();
    QVector<KeyModel::KeyInfo> keys;
    for (int id = 0; id < layout.size(); ++id) {
        if (layout.at(id).isObject())
            keys << row(id, layout.at(id).toObject(), keyCodes);
    }
    return keys;
}

} // namespace MouseKeyLayout
