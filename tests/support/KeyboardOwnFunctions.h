#pragma once

#include <QString>

class BaseDevice;

// What a keyboard holds from the factory: each key of a layer does what its
// cap says (its entry of the key-code table), written through the device
// object as the pages would. False when a write was refused.
bool storeOwnFunctions(BaseDevice& device, const QString& model, int layer);
