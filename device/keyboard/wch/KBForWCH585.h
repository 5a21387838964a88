#pragma once

#include "keyboard/KeyBoard.h"

// Magnetic-switch keyboards on a WCH CH585 chip. Their receiver reports a
// second version and its chip id, and over a cable so does the keyboard;
// status and calibration reports arrive under 0x0C.
class TAVIX_DEVICE_EXPORT KBForWCH585 : public KeyBoard
{
    Q_OBJECT

public:
    // The side light at the CH585 offsets until the first profile read.
    KBForWCH585(QString name, QString connectType, QObject* parent = nullptr);

    // "Version", "VersionSec" and "ChipID"; a failed second read keeps the
    // first version with code "0".
    QVariantMap getDgFWVersion() override;
    // "Version", and over a cable "VersionSec".
    QVariantMap getFWVersion() override;
    QVariantMap getSupportParameterInfo() override;
    void RecvSlot(unsigned char* report) override;

private:
    // The buffer of the second version request (selector 1).
    void askSecondVersion();
    // Its result map, with the first version in data whatever the outcome;
    // addSecond adds what the reply holds.
    using SecondVersion = std::function<void(QVariantMap& data)>;
    QVariantMap judgeSecondVersion(int result, QVariantMap data, const char* succeeded, const SecondVersion& addSecond);
};
