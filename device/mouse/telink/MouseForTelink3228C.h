#pragma once

#include "mouse/Mouse.h"

// The mouse on a Telink 3228C chip.
class TAVIX_DEVICE_EXPORT MouseForTelink3228C : public Mouse
{
    Q_OBJECT

public:
    using Mouse::Mouse;
};
