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

    // Every exchange is answered, and the answer's status (byte 2) checked:
    // a failure reports 2025 (write), 2026 (no answer) or 2027 (status 0xFF),
    // stops the upgrade and returns false. sendDeviceData sends a frame in a
    // 64-byte report; sendDeviceDataNoResponce sends 65 bytes as given, the
    // report id first.
    bool sendDeviceData(const QByteArray& command);
    bool sendDeviceDataNoResponce(const QByteArray& report);

    // The framed commands: update check (single bank), start (double bank),
    // select image, erase with the single-bank or the double-bank reading
    // of the select answer, write and verify in 48-byte chunks (progress
    // 0-50 and 50-100), end (2006 unless its status is 0). Erasing needs an
    // image.
    bool deviceUpdateCheck();
    bool startDeviceUpdate();
    bool updateFirmwareIndex(unsigned char index);
    bool eraseDeviceFlashNew();
    bool eraseDeviceFlash();
    bool writeDeviceFlashData();
    bool checkDeviceFlashData();
    bool endDeviceUpdate();
    // The double bank up to the end: start, select image 1, erase, write,
    // verify. updateDeviceBySingle is the double-bank erase alone.
    bool updateDeviceByDouble();
    bool updateDeviceBySingle();

    // The unframed 65-byte commands: erase from startBlock; write in
    // 62-byte chunks that the device places one after the other, closed by
    // a write of length 0; end of write, which states the image length;
    // verify in 56-byte chunks at startBlock plus their offset; reset; end.
    bool eraseDeviceFlashSingle();
    bool writeDeviceFlashDataSingle();
    bool endWriteDeviceFlashData(unsigned length);
    bool checkDeviceFlashDataSingle();
    bool resetDevice();
    bool endDeviceUpdateSingle();

    // Flash address of the image in units of 16 bytes, from the last erase.
    quint32 startBlock() const { return m_startBlock; }

protected:
    void run() override;

private:
    bool exchangeChecked(const QByteArray& report);
    // The erase fields of the select answer: a divisor of 0, or a first
    // block or an image end past the 16-bit block address, is refused.
    bool erase(quint32 start, quint32 dividend, quint32 divisor);
    bool sendChunks(quint8 type, int progressOffset);

    bool m_singleBank = false;
    quint32 m_startBlock = 0x3000;
};
