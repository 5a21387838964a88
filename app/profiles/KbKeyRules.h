#pragma once

#include "KbConfigRule.h"

// The keyboard's key assignments under "key": flat entries, one per key and
// layer, as the remap page stores them, and layer groups {"<layer name>":
// [entries]} as a profile capture writes them.
namespace KbKeyRules {
KbConfigRules rules();
}
