#include "FamilyModel.h"

#include "SimInternetMouse.h"
#include "SimMouse.h"
#include "SimNearLinkMouse.h"
#include "SimNordic54Mouse.h"
#include "SimTelink3228CMouse.h"
#include "SimTelink8373Mouse.h"
#include "SimTelinkMouse.h"
#include "SimWchMouse.h"
#include "core/ModelData.h"

#include <QHash>

#include <functional>

namespace {

using Plug = std::function<std::unique_ptr<SimModel>(SimHidBackend&, const QString&, const QString&, const QString&)>;

template<typename Fixture>
Plug plug()
{
    return [](SimHidBackend& backend, const QString& model, const QString& connectType, const QString& path) {
        return std::make_unique<Fixture>(backend, model, connectType, path);
    };
}

// By the device class the catalogue names.
const QHash<QString, Plug>& families()
{
    static const QHash<QString, Plug> table {
        {QStringLiteral("MouseForNordic54"), plug<SimNordic54Mouse>()},
        {QStringLiteral("MouseForInternetNordic54"), plug<SimNordic54Mouse>()},
        {QStringLiteral("MouseForWCH"), plug<SimWchMouse>()},
        {QStringLiteral("MouseForInternet"), plug<SimInternetMouse>()},
        {QStringLiteral("MouseForNearLink"), plug<SimNearLinkMouse>()},
        {QStringLiteral("MouseForTelink"), plug<SimTelinkMouse>()},
        {QStringLiteral("MouseForNearLink21E"), plug<SimTelinkMouse>()},
        {QStringLiteral("MouseForTelinkAi"), plug<SimTelinkMouse>()},
        {QStringLiteral("MouseForTelink8373"), plug<SimTelink8373Mouse>()},
        {QStringLiteral("MouseForTelink3228C"), plug<SimTelink3228CMouse>()},
        {QStringLiteral("MouseForRealtek"), plug<SimMouse>()},
        {QStringLiteral("MouseForNordic52"), plug<SimMouse>()},
        // The stations keep the nRF54 mouse's memory map.
        {QStringLiteral("BaseStation"), plug<SimNordic54Mouse>()},
        {QStringLiteral("BaseStationForInternet"), plug<SimNordic54Mouse>()},
    };
    return table;
}

} // namespace

std::unique_ptr<SimModel> plugFamilyModel(SimHidBackend& backend, const QString& model, const QString& connectType,
                                          const QString& path)
{
    const ModelData::CatalogueEntry* entry = ModelData::findModel(model);
    const Plug family = entry ? families().value(entry->deviceClass) : Plug();
    return family ? family(backend, model, connectType, path)
                  : std::make_unique<SimModel>(backend, model, connectType, path);
}
