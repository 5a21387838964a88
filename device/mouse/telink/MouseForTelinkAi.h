#pragma once

#include "mouse/telink/MouseForTelink.h"

// The AI mouse.
class TAVIX_DEVICE_EXPORT MouseForTelinkAi : public MouseForTelink
{
    Q_OBJECT

public:
    using MouseForTelink::MouseForTelink;
};
