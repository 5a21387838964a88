#pragma once

#include "HidImageUpgrade.h"

// The upgrader of a base station's screen controller: the image goes to the
// station's vendor interface as text-framed records of up to 256 bytes, one
// per 512-byte report, each answered. No boot loader, erase or closing
// command.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeScreen : public HidImageUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeScreen(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);

    static constexpr int RecordSize = 256;
    // The report of one record: 00 55 10 3A, the length n + 2 (16 bits,
    // little-endian), 0x12, the n bytes, the additive checksum of the
    // length, command and data, CR LF, then zeros to 512 bytes.
    static QByteArray record(const QByteArray& data);

protected:
    void run() override;

private:
    bool sendBinFileData();
};
