#pragma once

#include "ConfigurationMoves.h"

// The keyboard pages that show a configuration's values, as rows of
// ConfigurationMoves: where each page shows a value, where the keyboard
// holds it in a profile, and the change a user makes there.
namespace KeyboardPageRows {

// The lighting page's tabs: the main lights, the side lights, the indicator.
const ConfigurationMoves::Pages& lightingPages();
// The pages of the keys: travel and remap.
const ConfigurationMoves::Pages& keyPages();
// Performance and settings.
const ConfigurationMoves::Pages& settingsPages();

} // namespace KeyboardPageRows
