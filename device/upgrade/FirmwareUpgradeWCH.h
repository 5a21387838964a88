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
