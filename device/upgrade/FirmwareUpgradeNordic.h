#pragma once

#include "FirmwareUpgrade.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>

// Upgrades the nRF54 devices that take their image by feature reports
// (chip types 1 and 3: a SUIT envelope; 17: a plain image in 64-byte
// reports). The image is read and checked before any device traffic; it is
// then announced by length and CRC and streamed in frames cut at the
// device's block boundaries, and the device restarts. The first failed
// exchange ends the upgrade with one error.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeNordic : public FirmwareUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeNordic(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);
    ~FirmwareUpgradeNordic() override;

    // The image is read by run(), before the first frame.
    bool initFirmwareUpgrade() override;
    bool fileTransfer() override;

    // The CRC-32 the header carries: the standard one started from
    // 0xFFFFFFFE; 1 for no data.
    static quint32 Crc32(const QByteArray& data);

protected:
    void run() override;

private:
    enum class Answer { Required, Optional };

    bool readSuitFile(const QString& folder);
    bool locateAndOpen();
    bool writeCommondToBoot();
    bool writeSuitDataToDevice();
    bool writeCommondToResetDevice();
    bool sendData(int offset, int length);
    bool sendStatusPair();
    bool sendCmd(unsigned short frame, const QByteArray& payload = {}, Answer answer = Answer::Required);
    void fail(int code, const QString& message);

    const int chipType;
    // Bytes of every feature report; image bytes per data frame.
    const int reportLength;
    const int packetDataSize;
    const bool smallBlockPause;
    const unsigned short usage;
    const QStringList suffixes;

    QMutex hidMutex;
    QByteArray image;
    quint32 imageCrc = 0;
    quint16 deviceBlockSize = 0;
    QByteArray answerBuffer;
};
