#pragma once

#include "KbConfigRule.h"

// The keyboard's lighting mode lists and the charge, atmosphere and side
// lights.
namespace KbLightingRules {
KbConfigRules rules();
}
