#pragma once

#include "mouse/Mouse.h"

// The NearLink mouse.
class TAVIX_DEVICE_EXPORT MouseForNearLink : public Mouse
{
    Q_OBJECT

public:
    using Mouse::Mouse;
};
