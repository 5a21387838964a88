#pragma once

#include "keyboard/KeyBoard.h"

// A CH585 keyboard whose reports arrive under 0x07 and which reads its
// version through a memory request. No model is made with it yet: it is
// registered for the catalogue row that will name it.
//
// Its sensor has four chips in blocks 0x7000 apart from the memory map's
// chipRegisters: three of 32 channels, whose arrays lie at offsets of their
// own, and a fourth of 20 channels laid out as the keyboard's chips. The
// read-outs below cover those; the register operations, the writers,
// getSamplesMaxDelta and getU6NormalisedDelta stay the keyboard's.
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

    // One chip's array as "DataList": 32 values for chips 0-2, 20 for chip
    // 3, and an empty success, with nothing sent, for a chip above 3.
    QVariantMap getEffectiveMaxDelta(int chip) override;
    QVariantMap getDelta(int chip) override;
    QVariantMap getCounts(int chip) override;
    QVariantMap getLTA(int chip) override;
    QVariantMap getRawCounts(int chip) override;
    // Twenty bytes at the normalised-delta offset of the 20-channel chips in
    // block 0-3, whatever the block's kind.
    QVariantMap getWASDNormalisedDelta(int chip) override;
    // Chips 0-3 as "DataList" of {"ID", "Channel1"...}.
    QVariantMap getNormalisedDelta() override;
    QVariantMap getActivationThresholds() override;
    QVariantMap getReferenceHaltThresholds() override;
    QVariantMap getNegativeMovementThresholds() override;
    QVariantMap getPositiveMovementThresholds() override;
    QVariantMap getMovement() override;

private:
    SensorChip::ChannelArray blockArray(SensorChip::Readout readout, int chip) const;
    QVariantMap blockList(SensorChip::Readout readout, int chip);
    QVariantMap blockRows(SensorChip::Readout readout);
};
