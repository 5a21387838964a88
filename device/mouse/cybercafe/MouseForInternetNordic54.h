#pragma once

#include "mouse/nordic/MouseForNordic54.h"

// Internet-cafe mice on a Nordic nRF54 chip.
class TAVIX_DEVICE_EXPORT MouseForInternetNordic54 : public MouseForNordic54
{
    Q_OBJECT

public:
    using MouseForNordic54::MouseForNordic54;
};
