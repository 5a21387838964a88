#pragma once

#include "mouse/telink/MouseForTelink.h"

// The AI mouse: the Telink mouse with AI functions on its keys, its DPI
// block moved in 12-byte pieces on the wireless link too.
class TAVIX_DEVICE_EXPORT MouseForTelinkAi : public MouseForTelink
{
    Q_OBJECT

public:
    MouseForTelinkAi(QString name, QString connectType, QObject* parent = nullptr);

protected:
    DpiTransfers dpiTransfers() const override;
};
