#pragma once

#include "mouse/Mouse.h"

// Mice on a Nordic nRF52 chip.
class TAVIX_DEVICE_EXPORT MouseForNordic52 : public Mouse
{
    Q_OBJECT

public:
    using Mouse::Mouse;
};
