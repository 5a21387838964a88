#pragma once

#include "keyboard/KeyBoard.h"

// Keyboards on a Telink chip: the DIY series and the system-mode keyboards.
// The keyboard's operations, with the system display mode, two roller keys
// and the version records elsewhere, the light colour sent as a work mode,
// and status reports of their own.
class TAVIX_DEVICE_EXPORT KBForTelink : public KeyBoard
{
    Q_OBJECT

public:
    KBForTelink(QString name, QString connectType, QObject* parent = nullptr);

    // Read from the device by the system-mode keyboards only; 0 for the others.
    QVariantMap getSystemDisplayMode() override;
    // "V1.2.3" from three version bytes.
    QVariantMap getDgFWVersion() override;
    QVariantMap getFWVersion() override;
    QVariantMap getSupportParameterInfo() override;
    bool setLightColor(unsigned char color) override;
    // Status and AI-key reports under 0xBD; the system-mode keyboards send
    // the packed status.
    void RecvSlot(unsigned char* report) override;

private:
    bool isSystemModeModel() const;
    void decodePlainStatus(const QByteArray& report);
    void decodeTelinkAiKey(const QByteArray& report);
};
