#include "DeviceFactory.h"

#include "core/BaseDevice.h"
#include "core/DeviceClassRegistry.h"
#include "core/DeviceLog.h"
#include "core/ModelData.h"

#include <algorithm>

namespace {

// What a name neither the catalogue nor a rule knows gets.
constexpr char FallbackClass[] = "KeyBoard";

bool holds(const ModelData::FactoryRule& rule, const QString& name)
{
    if (!rule.byContainment)
        return rule.names.contains(name);
    return std::any_of(rule.names.cbegin(), rule.names.cend(),
                       [&name](const QString& text) { return name.contains(text); });
}

// The key of the class made for a name; null for no object.
QString classFor(const QString& name)
{
    if (const ModelData::CatalogueEntry* entry = ModelData::findModel(name))
        return entry->deviceClass;
    for (const ModelData::FactoryRule& rule : ModelData::factoryRules()) {
        if (holds(rule, name))
            return rule.deviceClass;
    }
    return QString::fromLatin1(FallbackClass);
}

} // namespace

DeviceFactory::DeviceFactory(QObject* parent)
    : QObject(parent)
{
}

BaseDevice* DeviceFactory::getDevice(QString name, QString connectType)
{
    const QString key = classFor(name);
    if (key.isNull())
        return nullptr;
    const DeviceClassRegistry::Constructor construct = DeviceClassRegistry::find(key);
    if (!construct) {
        qCCritical(lcDevice) << "No device class is registered as" << key << "for" << name;
        return nullptr;
    }
    return construct(name, connectType);
}
