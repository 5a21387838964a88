#pragma once

#include "core/DeviceCatalogue.h"

#include <QString>
#include <QVariantMap>

// Synthetic catalogue rows for the production-line writers, whose lists pick
// rows by chip type, device type and the production series text: one or two
// rows on each side of every test. Add a row here for a further list.
namespace FactoryCatalogueRows {

DeviceCatalogue rows();

// A unit's parameter map as a station fills it from the catalogue row of a
// model: the cable-attached device's ids, or the receiver's (under both the
// root's keys and the nRF54 writer's).
QVariantMap deviceParams(const QString& model);
QVariantMap receiverParams(const QString& model);

} // namespace FactoryCatalogueRows
