#pragma once

#include "mouse/nordic/MouseForNordic54.h"

// Mice on a WCH chip.
class TAVIX_DEVICE_EXPORT MouseForWCH : public MouseForNordic54
{
    Q_OBJECT

public:
    using MouseForNordic54::MouseForNordic54;
};
