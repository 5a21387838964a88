#pragma once

// Coarse timers (Qt's default from 2 s on) end on round boundaries of the
// monotonic clock, up to 5% early. One started just past a whole second of
// that clock ends early by the time past it when it is coarse, and never when
// it is precise: a test of a pause at its real length starts it there.
//
//     SecondBoundary::waitJustPast();
//     device.firmwareUpgrade(folder, -1, {});   // arms the pause
namespace SecondBoundary {

// Returns once the monotonic clock is 40 to 80 ms past a whole second.
void waitJustPast();

} // namespace SecondBoundary
