#pragma once

#include "FixtureMutex.h"
#include "SimNordic54Mouse.h"

// An internet-bar mouse plugged in, with its receiver: the nRF54 mouse's
// memory and versions, the receiver's radio channel at receiver memory 0x70,
// which the receiver takes only in MTP mode (mode command 0x85; 0x80 returns
// it to normal) and which a test can have it refuse, and the status reports
// of the receiver (0xBB) and of the nRF54 variant (07 B0). A reset (AC A7)
// returns the receiver to normal mode, as its restart does.
struct SimInternetMouse : SimNordic54Mouse
{
    static constexpr quint32 ChannelAddress = 0x70;
    static constexpr unsigned char NormalMode = 0x80;
    static constexpr unsigned char MtpMode = 0x85;
    // The production line's records: the mouse's paired-receiver record
    // (three 4-byte copies, the first counting the receivers it knows) and
    // its device ID, the receiver's serial number.
    static constexpr quint32 PairedReceiverRecord = 0x4C;
    static constexpr quint32 DeviceIdAddress = 0x78;
    static constexpr quint32 SerialNumberAddress = 0x5C;
    // The test console's words: report-rate codes (1K, 4K, USB), the
    // silent-height step and, in byte 1 of 0x008, the rate mode.
    static constexpr quint32 ReportRateWord = 0x880;
    static constexpr quint32 SilentHeightWord = 0x884;
    static constexpr quint32 RateModeWord = 0x008;

    SimInternetMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                     const QString& path = QStringLiteral("/dev/hidraw-sim0"));

    int channel() const;
    void setChannel(int channel);
    // The mode the receiver is in.
    unsigned char receiverMode() const;
    // From now on the receiver refuses channel writes, or takes them again.
    void refuseChannelWrites(bool refuse);

    // The record copies as the mouse holds them, 12 bytes.
    QByteArray pairedReceivers() const;
    void setPairedReceivers(const QByteArray& record);
    quint32 deviceId() const;
    quint32 serialNumber() const;

    // From now on the unit answers the test console's raw requests (the
    // bootloader, radio test, FCC and mouse-test commands) with OK; its EEPROM
    // tests are receiver-memory requests. The console's words start at
    // 1000 Hz, 2000 Hz and 8000 Hz, silent-height step 1 and rate mode 0.
    void useTestConsole();

    // The receiver's report of the mouse paired to it.
    static QByteArray receiverStatus(int code, int dpiLevel, int levelCount, int batteryStatus, int battery,
                                     quint16 mousePid);
    // The nRF54 variant's status report.
    static QByteArray nordic54Status(int configuration, int dpiLevel, int battery, int batteryStatus,
                                     unsigned char rateCode, quint16 mousePid);

private:
    struct Receiver
    {
        mutable FixtureMutex lock;
        unsigned char mode = NormalMode;
        bool refuseChannel = false;
    };
    std::shared_ptr<Receiver> m_receiver = std::make_shared<Receiver>();
};
