#pragma once

#include "KbConfigRule.h"

// The keyboard's power, performance and lighting-state members.
namespace KbSystemRules {
KbConfigRules rules();

// The three members of the report-rate object and of the other lights' switches.
const KbFields& returnRateFields();
const KbFields& otherLightFields();
} // namespace KbSystemRules
