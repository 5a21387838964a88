#pragma once

#include "KbConfigRule.h"

// The keyboard's rapid-trigger presets, per-key travel settings and macros.
namespace KbTravelRules {
KbConfigRules rules();

// The six fields of a key's trigger record.
const KbFields& triggerFields();
// One macro's fields from a page's setting or a device's read of it.
void writeMacro(QJsonObject& record, const QVariantMap& macro);
} // namespace KbTravelRules
