#pragma once

#include "core/RequestEffect.h"

// What each of the engine's own requests does to the device, by its task
// type: the effect the run rules of ReadDataHandler go by.
namespace TaskEffects {

RequestEffect of(int taskType);

} // namespace TaskEffects
