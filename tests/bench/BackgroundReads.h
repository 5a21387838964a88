#pragma once

class BenchWindow;
class StallProbe;

// Long reads the data engine's worker makes of the device it serves, started
// as the program starts them and caught under way: each returns once the
// device has answered the read's first exchanges; false when it did not
// start.
namespace BackgroundReads {

// The whole profile, as the configurations page reads it for an upload.
bool profile(BenchWindow& window, int device, StallProbe& probe);
// The macro list, as a remap page reads it.
bool macroList(BenchWindow& window, int device, StallProbe& probe);

} // namespace BackgroundReads
