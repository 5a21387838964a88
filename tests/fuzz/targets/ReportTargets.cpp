// The decoding of the reports a device sends on its own, one target per
// device class: a fresh device object of one of the class's models gets the
// input's reports as its transport hands them over.

#include "FuzzTargets.h"

#include "core/BaseDevice.h"
#include "core/DeviceClassRegistry.h"
#include "core/DeviceFactory.h"
#include "core/ModelData.h"

#include <QCoreApplication>

#include <memory>

namespace {

const QString ConnectTypes[] = {QStringLiteral("wired"), QStringLiteral("wireless"), QStringLiteral("ble")};

// The models the factory makes this class for: catalogue rows and the names
// of its own rules.
QStringList modelsOf(const QString& deviceClass)
{
    QStringList models;
    for (const auto* group : {&ModelData::mainGroup(), &ModelData::cafeGroup()}) {
        for (const ModelData::CatalogueEntry& entry : *group) {
            if (entry.deviceClass == deviceClass)
                models.append(entry.name);
        }
    }
    for (const ModelData::FactoryRule& rule : ModelData::factoryRules()) {
        if (rule.deviceClass == deviceClass && !rule.byContainment)
            models.append(rule.names);
    }
    return models;
}

std::unique_ptr<BaseDevice> deviceOf(const QString& deviceClass, const QString& model, const QString& connectType)
{
    if (model.isEmpty()) {
        const DeviceClassRegistry::Constructor make = DeviceClassRegistry::find(deviceClass);
        return std::unique_ptr<BaseDevice>(make ? make(deviceClass, connectType) : nullptr);
    }
    return std::unique_ptr<BaseDevice>(DeviceFactory::getDevice(model, connectType));
}

} // namespace

namespace FuzzTargets {

// [model][connection] then reports, each [length][bytes]
void reports(const char* deviceClass, const QByteArray& bytes)
{
    static QHash<QString, QStringList> models;
    const QString key = QLatin1String(deviceClass);
    if (!models.contains(key))
        models.insert(key, modelsOf(key));
    const QStringList& names = models[key];

    Fuzz::Input input(bytes);
    const quint8 pick = input.byte();
    const QString model = names.isEmpty() ? QString() : names.at(pick % names.size());
    const std::unique_ptr<BaseDevice> device =
        deviceOf(key, model, ConnectTypes[input.byte() % std::size(ConnectTypes)]);
    if (!device)
        return;
    while (!input.atEnd())
        device->receiveReport(input.piece());
    // What a decoder left for later (a profile name read) runs too.
    QCoreApplication::processEvents();
}

} // namespace FuzzTargets
