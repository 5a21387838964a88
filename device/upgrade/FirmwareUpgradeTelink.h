#pragma once

#include "FirmwareUpgrade.h"

#include <QByteArray>

// Upgrades Telink devices through the OTA command set carried in 64-byte
// output reports (id 0x05) on their vendor interface: start, 16-byte
// packets each with its index and CRC-16/MODBUS, end, and the device's
// result. initFirmwareUpgrade loads the image; run sends it.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeTelink : public FirmwareUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeTelink(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);
    ~FirmwareUpgradeTelink() override;

    // Reads "code_2M.bin" and "param_128K.bin" from "configPath"/lib/bin,
    // then the one BIN image of "binPath". False, with no image kept, when
    // any of them is missing or malformed: run then reports it.
    bool initFirmwareUpgrade() override;
    bool fileTransfer() override;

    // The largest image the device takes.
    static constexpr quint32 MaxImageSize = 0x200000;
    static quint16 crc16(const unsigned char* data, int length);

    // Builds and sends the next report of the transfer (start, packets,
    // end) and reads the answer into inReport: ota_write in OTA reports of
    // three packets, ota_write_bootload in boot-loader reports of one
    // (07 09, the payload length, the payload from byte 14).
    void ota_write();
    void ota_write_bootload();
    // False when the device reported a failed update.
    bool readFileData();
    // One 64-byte report written and its answer read into inReport, each
    // after exchangeDelayMs; false when either failed.
    bool sendCmd(const QByteArray& report);

    // The pause before every write and every read, for devices that need
    // time between reports; set before the start.
    int exchangeDelayMs = 0;

protected:
    void run() override;
    // One exchange of the transfer: ota_write; a device that takes one
    // packet a report overrides it with ota_write_bootload.
    virtual void writeNext();

private:
    bool readConfigFile();
    bool loadParam();
    // The one BIN file of folder, its length stated at offset 24.
    bool readBinFile(const QString& folder);
    void setImage(const QByteArray& bytes, quint32 size);
    bool locateAndOpen();
    QByteArray nextPayload(int packetsPerReport);
    // Sends the next payload in a report of head, its length and padding
    // at payloadAt.
    void writePayload(const QByteArray& head, int payloadAt, int packetsPerReport);
    void fail(int code, const QString& message);

    QByteArray codeImage;
    QByteArray paramData;
    quint32 imageSize = 0;
    // The image followed by 16 bytes of 0xFF, which complete its last packet.
    QByteArray imageBuffer;
    quint8 otaState = 0;
    quint16 packetIndex = 0;
    int lastProgress = 0;
    bool sendError = false;
    QByteArray inReport;
};
