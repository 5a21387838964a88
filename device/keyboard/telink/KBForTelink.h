#pragma once

#include "keyboard/KeyBoard.h"

// Keyboards on a Telink chip.
class TAVIX_DEVICE_EXPORT KBForTelink : public KeyBoard
{
    Q_OBJECT

public:
    using KeyBoard::KeyBoard;
};
