#pragma once

#include "mouse/UnbuiltMouse.h"

// Mice on a Telink chip, and the base of the NearLink BS21E and AI mice; the
// family is not built yet.
class TAVIX_DEVICE_EXPORT MouseForTelink : public UnbuiltMouse
{
    Q_OBJECT

public:
    using UnbuiltMouse::UnbuiltMouse;
};
