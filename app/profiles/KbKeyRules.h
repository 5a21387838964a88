#pragma once

#include "KbConfigRule.h"

// The keyboard's key assignments. For now the member holds the last key
// setting as the remap page sent it, and gives no write-task entry; the
// per-layer key list replaces this rule.
namespace KbKeyRules {
KbConfigRules rules();
}
