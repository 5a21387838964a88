#pragma once

#include "keyboard/KeyBoard.h"

// A CH585 keyboard whose reports arrive under 0x07 and which reads its
// version through a memory request. No model is made with it yet: it is
// registered for the catalogue row that will name it.
class TAVIX_DEVICE_EXPORT KBForWCHUFX900 : public KeyBoard
{
    Q_OBJECT

public:
    using KeyBoard::KeyBoard;

    // "V1.2.3" from three version bytes.
    QVariantMap getDgFWVersion() override;
    // "V4.3.2.1" from the bytes of the version record, last first.
    QVariantMap getFWVersion() override;
    QVariantMap getSupportParameterInfo() override;
    bool setLightColor(unsigned char color) override;
    void RecvSlot(unsigned char* report) override;
};
