#pragma once

#include "FactoryPairingFor54.h"

#include <QVector>

// The production-line test console of nRF54 mice and receivers. A station
// opens one unit with openDevice, then calls one operation at a time on its
// own thread; each sends its command and posts the outcome through the nRF54
// writer's postMsg: bootloader entries, MTP mode, the receiver's radio test
// modes, FCC and mouse test modes, EEPROM tests, erasing the receiver's
// pairing data, and the report rate and silent height in device memory.
// Every operation before openDevice posts a failure line and sends nothing.
class TAVIX_DEVICE_EXPORT DeviceTestModeFor54 : public FactoryPairingFor54
{
public:
    explicit DeviceTestModeFor54(QObject* parent = nullptr);
    ~DeviceTestModeFor54() override;

    // Catalogue rows of these chip types whose names carry the production
    // series text (case-sensitive), in ascending name order.
    QStringList extractChipModels(const QVector<int>& chipTypes) const;

    // Opens the one interface the map names; its "ConnectType" "wireless"
    // makes the FCC and mouse-test requests target the receiver's link.
    bool openDevice(QVariantMap params);

    void enterMouseBootload();
    void enterDongleBootload();
    void enterNXPBootload();
    void testEntryMTPMode();
    void writeWorkModeSingle();
    void writeWorkModeRF();
    void writeWorkModelLF();
    void writeWorkModelIF();
    void writeWorkModelHF();
    void writeWorkModelIntervalAdd();
    void writeWorkModelIntervalReduce();
    void writeWorkModelIntervalStop();
    void writeWorkModelOutputAdd5dbm();
    void writeWorkModelOutput();
    void writeWorkModelOutputReduce6dbm();
    void writeWorkModelOutputReduce12dbm();
    void writeWorkModelBreakTest();
    void writeWorkModel2Mbps();
    void writeWorkModel1Mbps();

    bool enterFCC();
    // d is not sent.
    void enterMouseTest(int a, int b, char c, int d);

    // second is not sent.
    void testReadCmdWithBootloadPid(unsigned char address, unsigned char second);
    void testReadCmd1();
    void testWriteCmdWithBootloadPid(unsigned char address, unsigned char b, unsigned char c, unsigned char d);
    void testWriteCmd1();
    void testWriteCmd2();

    // The receiver's pairing flags to FFFFFFFF and its addresses to the
    // erased pattern.
    void clearDongleRFAddr();

    void setSlight(int height);
    // step 0 is the lowest height.
    void setSlientValue(int step);
    // In millimetres; -1 when it could not be read.
    float getSilentValue();

    // index 0-7 of the rate codes 08 04 02 01 88 84 82 81; any other index
    // is refused and nothing written.
    void setReportValue(int index);
    // The next rate of the path the rate mode selects.
    void setReportValue_4k();
    // The USB rate in hertz after posting all three; 0 when unread.
    int getReportValue();

private:
    struct MemoryWord
    {
        bool read = false;
        unsigned char bytes[4] = {};
    };

    // False, after a line and with nothing sent, before openDevice.
    bool opened();
    // One of the one-command family, by its row in the table.
    void send(int command);
    // The exchange's reply status: true when the unit answered OK.
    bool exchange(const QByteArray& request, unsigned char* reply = nullptr);
    MemoryWord readWord(quint32 address);
    void postStart(const char* text);
    void postEnd(const char* text);
    unsigned char target() const;

    bool m_wireless = false;
};
