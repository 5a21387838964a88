#pragma once

#include "mouse/Mouse.h"

// Mice on a Nordic nRF54 chip, and the base of the WCH, internet-cafe and
// base-station classes.
class TAVIX_DEVICE_EXPORT MouseForNordic54 : public Mouse
{
    Q_OBJECT

public:
    using Mouse::Mouse;
};
