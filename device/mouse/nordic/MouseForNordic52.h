#pragma once

#include "mouse/FactoryConfigMouse.h"

// Mice on a Nordic nRF52 chip: the mouse base's memory map, one factory
// configuration and single-bank macros.
class TAVIX_DEVICE_EXPORT MouseForNordic52 : public FactoryConfigMouse
{
    Q_OBJECT

public:
    using FactoryConfigMouse::FactoryConfigMouse;

    // Major and minor in lower-case hexadecimal: "1.a".
    QVariantMap getFWVersion() override;
    // The factory configuration's name, whatever the index.
    QString getConfigName(int index) override;
};
