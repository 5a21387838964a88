#pragma once

#include "KbConfigRule.h"

// The keyboard's rapid-trigger presets, per-key travel settings and macros.
namespace KbTravelRules {
KbConfigRules rules();
}
