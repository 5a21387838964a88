#pragma once

#include "mouse/telink/MouseForTelink.h"

// The AI mouse: the Telink mouse, its DPI block moved in 12-byte pieces on
// the wireless link too.
class TAVIX_DEVICE_EXPORT MouseForTelinkAi : public MouseForTelink
{
    Q_OBJECT

public:
    using MouseForTelink::MouseForTelink;

protected:
    DpiTransfers dpiTransfers() const override;
};
