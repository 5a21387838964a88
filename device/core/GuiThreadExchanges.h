#pragma once

#include "core/TavixDeviceGlobal.h"

// The window never waits for a device: no exchange may run on the
// application's main thread. Each report sent to a device, or asked of it,
// is checked here; one made on the main thread goes to the recorder, when
// one is set (the test fixtures set one, and fail the test that made it).
namespace GuiThreadExchanges {

using Recorder = void (*)(const char* exchange);
// Null stops the recording.
TAVIX_DEVICE_EXPORT void setRecorder(Recorder recorder);
// Called with every exchange; exchange names what was exchanged.
TAVIX_DEVICE_EXPORT void check(const char* exchange);

} // namespace GuiThreadExchanges
