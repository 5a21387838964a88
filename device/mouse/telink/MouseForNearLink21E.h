#pragma once

#include "mouse/telink/MouseForTelink.h"

// The mouse on a NearLink BS21E chip.
class TAVIX_DEVICE_EXPORT MouseForNearLink21E : public MouseForTelink
{
    Q_OBJECT

public:
    using MouseForTelink::MouseForTelink;
};
