#pragma once

#include "HidImageUpgrade.h"

// The upgrader of WCH CH585 devices, on the device's own upgrade interface
// with framed 64-byte commands that every one is answered. Single bank: the
// dispatch has sent the device into its boot loader, which is identified by
// the product id, erased and programmed. Double bank: the running device
// takes the image into its second bank after a start command with its tag.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeWCH585 : public HidImageUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeWCH585(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);

    // Reads and checks the image (a BIN file, or a HEX file of contiguous
    // records); false when there is none to send.
    bool initFirmwareUpgrade() override;
    // True (single bank) when the product id of the connection is one of
    // the single-bank devices.
    bool judgmentWCHUpdateType() override;

    // A command frame: the command, the parameter count, the parameters and
    // their additive checksum.
    static QByteArray frame(quint8 command, const QByteArray& parameters);
    // What the device checks before it takes a double-bank image.
    static const QByteArray StartTag;

protected:
    void run() override;

private:
    bool send(quint8 type, const QByteArray& parameters);
    bool erase();
    bool sendChunks(quint8 type, int progressOffset);
    bool endDeviceUpdate();

    bool m_singleBank = false;
    // Flash address of the image in units of 16 bytes.
    quint32 m_startBlock = 0x3000;
};
