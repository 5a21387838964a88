#pragma once

#include "FirmwareUpgrade.h"
#include "upgrade/SecureDfu.h"

#include <QByteArray>

class SerialPortManager;

// nRF52 devices (chip type 9), through the Secure DFU boot loader behind
// their serial port: the init packet as the command object, then the image
// in data objects, each checked by its CRC-32 before it is executed. The
// whole upgrade runs inside updateFirmware on the caller's thread, whose
// events keep turning while it waits; the thread itself does nothing.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeNordic52 : public FirmwareUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeNordic52(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);

    // True once the sequence ran, whatever it reported; false when it could
    // not start (no port, no package). secondPid is tried when no port has
    // the first.
    bool updateFirmware(unsigned short vid, unsigned short pid) override;
    bool updateFirmware(unsigned short vid, unsigned short pid, unsigned short secondPid) override;
    // The folder holds exactly two files: the image (suffix BIN) and the init
    // packet (suffix DAT), neither empty.
    bool readBinFile(const QString& folder);
    bool fileTransfer() override;

    // The standard CRC-32 of data continued from crc, the CRC of what came
    // before it; 0 starts afresh.
    static quint32 crc32(const QByteArray& data, quint32 crc = 0);
    static quint32 binascii_crc32(const QByteArray& data, quint32 crc = 0);
    // The generic bitwise CRC-16 over data[start, end).
    static quint16 crc16(const QByteArray& data, int start, int end, quint16 polynomial, quint16 initial, bool augment);
    // SLIP: the bytes escaped and closed by the end byte; and back, from one
    // such frame.
    static QByteArray slipChangeData(const QByteArray& data);
    static QByteArray dataChangeSlip(const QByteArray& frame);

protected:
    void run() override;

private slots:
    // Answers that come while no request waits.
    void serialReadData(QByteArray data);

private:
    bool upgrade(unsigned short vid, const QList<unsigned short>& pids);
    bool startFirmwareUpdate();
    bool sendInitPacket();
    bool sendFirmware();
    bool setPRN(quint16 value);
    bool getMtu();
    bool selectObject(quint8 type);
    bool createCommond(quint8 type, quint32 size);
    bool sendDatFileData();
    // Write frames of at most chunk bytes each.
    bool sendObject(const QByteArray& object, int chunk);
    int chunkSize() const;
    bool calculateChecksum();
    bool execute();

    // One request and its answer; false once the failure is reported.
    bool exchange(SecureDfu::Opcode opcode, const QByteArray& parameters = QByteArray(),
                  SecureDfu::Answer* answer = nullptr);
    bool write(const QByteArray& frame);
    bool fail(int code, const QString& message);
    void pause(int ms);

    QByteArray firmwareImage;
    QByteArray initPacket;
    // initPacket SLIP-encoded, for a single write frame.
    QByteArray initPacketSlip;
    SerialPortManager* serialPort;
    quint32 expectedCrc = 0;
    quint32 deviceCrc = 0;
    quint16 mtu = 0;
    quint16 commandObjectMaxSize = 0;
    quint16 dataObjectMaxSize = 0;
    quint8 objectType = SecureDfu::CommandObject;
    // What the port last raised while a frame went out.
    QString portError;
};
