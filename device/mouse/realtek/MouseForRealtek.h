#pragma once

#include "mouse/Mouse.h"

// Mice on a Realtek chip.
class TAVIX_DEVICE_EXPORT MouseForRealtek : public Mouse
{
    Q_OBJECT

public:
    using Mouse::Mouse;
};
