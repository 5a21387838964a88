#pragma once

#include "mouse/Mouse.h"

// Mice on a Telink TLSR8373 chip.
class TAVIX_DEVICE_EXPORT MouseForTelink8373 : public Mouse
{
    Q_OBJECT

public:
    using Mouse::Mouse;
};
