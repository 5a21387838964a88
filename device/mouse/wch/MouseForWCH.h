#pragma once

#include "mouse/nordic/MouseForNordic54.h"

// Mice on a WCH chip: the nRF54 mouse in four compact configuration areas of
// 0x100 bytes from 0x600 on every connection, macro slots of 1 KB, and
// versions of four bytes.
class TAVIX_DEVICE_EXPORT MouseForWCH : public MouseForNordic54
{
    Q_OBJECT

public:
    MouseForWCH(QString name, QString connectType, QObject* parent = nullptr);

    // "V" and reply bytes 4, 3, 2 and 1: "V5.2.0.3".
    QVariantMap getFWVersion() override;
    QVariantMap getDgFWVersion() override;
};
