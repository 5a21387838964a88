#pragma once

#include "mouse/UnbuiltMouse.h"

// The mouse on a Telink 3228C chip.
class TAVIX_DEVICE_EXPORT MouseForTelink3228C : public UnbuiltMouse
{
    Q_OBJECT

public:
    using UnbuiltMouse::UnbuiltMouse;
};
