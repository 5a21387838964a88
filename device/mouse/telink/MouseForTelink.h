#pragma once

#include "mouse/Mouse.h"

// Mice on a Telink chip, and the base of the NearLink BS21E and AI mice.
class TAVIX_DEVICE_EXPORT MouseForTelink : public Mouse
{
    Q_OBJECT

public:
    using Mouse::Mouse;
};
