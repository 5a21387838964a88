#pragma once

#include "KbConfigRule.h"

// The keyboard's lighting mode lists and the charge, atmosphere and side
// lights.
namespace KbLightingRules {
KbConfigRules rules();

// A light mode's fields, "id" first; the same without "id"; a colour; the
// start and end colours of a gradient mode.
const KbFields& effectWithIdFields();
const KbFields& effectFields();
const KbFields& colourFields();
const KbFields& gradientFields();
} // namespace KbLightingRules
