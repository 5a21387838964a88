#pragma once

#include "mouse/UnbuiltMouse.h"

// Mice on a Telink TLSR8373 chip.
class TAVIX_DEVICE_EXPORT MouseForTelink8373 : public UnbuiltMouse
{
    Q_OBJECT

public:
    using UnbuiltMouse::UnbuiltMouse;
};
