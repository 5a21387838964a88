#pragma once

#include "mouse/nordic/MouseForNordic54.h"

// Base stations: the receiver of a mouse with lighting and, on some, a
// screen.
class TAVIX_DEVICE_EXPORT BaseStation : public MouseForNordic54
{
    Q_OBJECT

public:
    using MouseForNordic54::MouseForNordic54;
};
