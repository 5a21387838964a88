#pragma once

#include <QVariantMap>

// The capability map of the CH585 keyboards, the same for every model; only
// the global rapid-trigger presets differ between the two classes.
namespace Ch585Capabilities {

QVariantMap offered(bool globalRTConfigID);

} // namespace Ch585Capabilities
