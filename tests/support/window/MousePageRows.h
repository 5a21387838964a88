#pragma once

#include "ConfigurationMoves.h"

// The mouse pages that show a configuration's values, as rows of
// ConfigurationMoves: where each page shows a value, where the mouse holds it
// in a configuration, and the change a user makes there.
namespace MousePageRows {

// The pages of the pointer: DPI, performance, parameters.
const ConfigurationMoves::Pages& pointerPages();
// Settings and the buttons' remap.
const ConfigurationMoves::Pages& settingsAndRemapPages();

} // namespace MousePageRows
