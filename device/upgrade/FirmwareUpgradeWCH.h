#pragma once

#include "HidImageUpgrade.h"

// The upgrader of WCH CH58x devices: the running device is sent into its boot
// loader, a HID device of its own, which takes the image through 512-byte
// erase, write, verify and end commands. A device found already in its
// loader is upgraded from there.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeWCH : public HidImageUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeWCH(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);

    // The offset field holds 16 bits.
    static constexpr int MaxImageSize = 0x10000;

    // A command report: 0x00, the command, the length, the offset (16 bits,
    // little-endian), the data, then zeros to 512 bytes.
    static QByteArray command(quint8 command, quint8 length, quint16 offset, const QByteArray& data = {});

    // The exchanges with the open interface. Each reports its failure (2025
    // for a write, 2026 for a missing answer), stops the upgrade and returns
    // false. sendDeviceData sends a 512-byte report and reads its answer into
    // replyBuffer; sendDeviceDataNoResponce sends it without reading;
    // sendDeviceBootloaderDataNoResponce sends the first 32 bytes of the
    // command to the running device.
    bool sendDeviceData(const QByteArray& command);
    bool sendDeviceDataNoResponce(const QByteArray& command);
    bool sendDeviceBootloaderDataNoResponce(const QByteArray& command);

    // The loader's commands: the sequence's erase, write and verify in
    // 32-byte chunks (progress 0-50 and 50-100) and end; end of write,
    // which states the image length, and finish, which leaves the loader
    // without taking the image.
    bool eraseDeviceFlash();
    bool writeDeviceFlashData();
    bool checkDeviceFlashData();
    bool endDeviceUpdate();
    bool endWriteDeviceFlashData(unsigned length);
    bool finishFirmwareUpdate();
    // Asks the running device into its loader with the command of its
    // connection; false, sending nothing, on a connection that has none.
    bool setDeviceBootLoader();

protected:
    void run() override;

private:
    bool readBinFile();
    QList<QVariant> loaders();
    // The open boot loader, reached from the running device or found
    // waiting; false when it could not be.
    bool reachLoader();
    QVariantMap locateLoader();
    QVariantMap sendToLoader(const QVariantMap& device);
    bool sendChunks(quint8 type, int progressOffset);
};
