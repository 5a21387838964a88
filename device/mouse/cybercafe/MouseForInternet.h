#pragma once

#include "mouse/nordic/MouseForNordic54.h"

// Internet-cafe mice.
class TAVIX_DEVICE_EXPORT MouseForInternet : public MouseForNordic54
{
    Q_OBJECT

public:
    using MouseForNordic54::MouseForNordic54;
};
