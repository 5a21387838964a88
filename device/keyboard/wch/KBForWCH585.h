#pragma once

#include "keyboard/KeyBoard.h"

// Magnetic-switch keyboards on a WCH CH585 chip.
class TAVIX_DEVICE_EXPORT KBForWCH585 : public KeyBoard
{
    Q_OBJECT

public:
    using KeyBoard::KeyBoard;
};
