#pragma once

#include "KbConfigRule.h"

// The keyboard's power, performance and lighting-state members.
namespace KbSystemRules {
KbConfigRules rules();
}
