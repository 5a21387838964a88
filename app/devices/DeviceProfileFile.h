#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantList>

#include <optional>

// The device profiles compiled into the program: one JSON object per model.
namespace DeviceProfileFile {

// ":/DeviceProfile/Device"
QString folder();

// The profile's resource path: the model name with every space turned into
// "-", plus ".json". Empty for a name that may not become part of a path.
QString path(const QString& deviceName);

// A JSON file's top-level object; nothing for a missing file, bad JSON or a
// top level that is not an object.
std::optional<QJsonObject> loadObject(const QString& filePath);

// The profile's top-level object; nothing for a refused name, a missing
// file, bad JSON or a top level that is not an object.
std::optional<QJsonObject> load(const QString& deviceName);

// The key ids of a keyboard profile's rows of keys, in document order.
QVariantList keyIds(const QJsonObject& profile);

} // namespace DeviceProfileFile
