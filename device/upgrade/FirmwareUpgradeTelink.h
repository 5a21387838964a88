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

protected:
    void run() override;

private:
    bool readConfigFile();
    bool loadParam();
    // The one BIN file of folder, its length stated at offset 24.
    bool readBinFile(const QString& folder);
    void setImage(const QByteArray& bytes, quint32 size);
    bool locateAndOpen();
    void ota_write();
    // False when the device reported a failed update.
    bool readFileData();
    QByteArray nextPayload();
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
