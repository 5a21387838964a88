#pragma once

#include "CommandRequest.h"
#include "MessageManager.h"
#include "ProtocolFraming.h"
#include "ReportSpan.h"
#include "transport/Passage.h"

#include <QMap>
#include <QObject>
#include <QVariant>

#include <functional>

class QMutex;
class QWaitCondition;

// Turns commands into HID reports of one connection, exchanges them through
// its transport and judges the replies. Every operation runs on the
// caller's thread; one caller at a time.
//
// Results: 1 a reply was read (the caller tests the status byte), 0 the
// exchange failed, -1 the connection has no template for the command.
// Six failed exchanges in a row emit emitFailNumber.
class TAVIX_DEVICE_EXPORT BaseProtocol : public QObject
{
    Q_OBJECT

public:
    // The hand-off objects are those the transport got; without them only
    // the exchanges that do not wait on the listening loop work.
    BaseProtocol(Passage* transport, QMap<QString, QVariant> info, QWaitCondition* condition, QMutex* mutex,
                 bool* replyAwaited, QObject* parent = nullptr);

    virtual void delayMicroseconds(int us);
    // Every report buffer of the exchanges is a whole report (ReportSpan), so
    // no length a caller or a device gives reaches past it.
    // Writes one request of at most 64 bytes.
    virtual bool set_input_report(ReportSpan buf, unsigned short len);
    // Reads the reply to the last request: true only when len bytes came.
    virtual bool get_input_report(ReportSpan buf, unsigned short len);
    // Takes the next report the device sends (2000 ms at most).
    virtual bool read_input_report(ReportSpan buf, unsigned short len);
    virtual int sendMessage(ReportSpan reply, unsigned short commandId);
    virtual int sendHeadPhoneData(ReportSpan buf, unsigned short len);
    virtual int sendMessage(ReportSpan reply, ReportSpan request, unsigned char len, bool copyReportId);
    // Writes without reading a reply: 1 when the write went out.
    virtual int sendMessageNoResponce(ReportSpan reply, ReportSpan request, unsigned char len, bool copyReportId);
    virtual int sendMessage(ReportSpan reply, ReportSpan request, unsigned char len, int delayMs, bool copyReportId);
    // Bulk exchange: the reply frames fill the transport's 4096-byte buffer.
    virtual int sendAsynMessage(ReportSpan reply, ReportSpan request, unsigned char len, bool copyReportId);
    // NearLink frame exchange: 64 bytes of the answer frame go to reply.
    virtual int sendAsynMessageForNL(ReportSpan reply, ReportSpan payload, unsigned char len, bool copyReportId);
    virtual int sendBleMessage(ReportSpan reply, unsigned short commandId, unsigned char len);

    // Receiver commands. Every report buffer is a whole report (ReportSpan).
    // Results: bool true when the receiver accepted
    // (status 1); the getters that read into the caller's 65-byte buffer are
    // true (or 1) once a reply was read and leave its status in byte 0 to the
    // caller; int results are -1 when the connection lacks the command. The
    // interrupt commands (_Interrupt) only say that the frame went out: the
    // answer comes later, as an unsolicited report.
    // Buffer commands take the caller's buffer: its first length bytes follow
    // the template, and the reply replaces them.
    virtual bool setDgNormalMode();
    virtual bool setDgPaiMode();
    virtual bool setDgPaiMode_Interrupt();
    // kind 1, 0 or another value: the pairing kind, with pid in the fields it uses.
    virtual bool setTelinkDgPaiMode(unsigned char kind, int pid);
    virtual bool setTelinkYZPairMode(unsigned int address, int deviceId);
    // Polls until the receiver reports the pairing kind asked for.
    virtual bool getDgTelinkPaiMode(unsigned char kind);
    virtual bool setTelinkYZSwitchPairDongle(unsigned int address, const int& first, int second, int index);
    // buffer holds the 32-byte matrix record from byte 3 on; the reply replaces it.
    virtual bool setMouseDgMatrixInfo(ReportSpan buffer);
    virtual bool getMouseDgMatrixInfo(ReportSpan reply);
    virtual bool cleanMouseDgMatrixInfo(unsigned char unused);
    virtual bool setDgTestMode();
    virtual bool setDgMTPMode();
    virtual bool setDgPCBATestMode();
    virtual bool setWorkMode_Interrupt();
    virtual bool setNormalMode_Interrupt();
    virtual int getDgPaiState(ReportSpan reply);
    // which 0, 1 or 2; any other value clears the whole state.
    virtual bool clearDgPaiState(unsigned char which);
    // Both reset the receiver once it accepted the exit.
    virtual bool exitDgPaiState();
    virtual bool exitTelinkDgPaiState();
    virtual bool updateDgRFAddress(unsigned int address, bool withGap);
    virtual bool updateDgCh585RFAddress(unsigned int address, bool unused);
    // data: 64 bytes, written and answered on the input stream into the same buffer.
    virtual bool writeHeadPhoneData(ReportSpan data);
    virtual bool setDgCurrentMode(ReportSpan buffer, unsigned char length);
    // Reply byte 1, or 0xFF when the receiver did not accept.
    virtual unsigned char getDgCurrentMode();
    virtual bool resetDongle();
    virtual bool resDgDefaultSet();
    virtual int getDgFWVersion(ReportSpan reply);
    virtual int getDgMultiFWVersion(ReportSpan buffer, unsigned char length);
    // Puts the receiver into pairing mode, then sends the product id; 0 when
    // pairing mode was refused.
    virtual int setDonglePid(unsigned short pid, ReportSpan reply, unsigned short value);
    virtual int setDonglePid_Interrupt(unsigned short pid);
    virtual int setMousePid_Interrupt(unsigned short pid);
    virtual bool getDgRFAddress(ReportSpan reply);
    // Receiver memory, laid out as the device memory (getDeviceMemory).
    virtual bool getDgMemory(ReportSpan buffer, unsigned char length);
    virtual bool setDgMemory(ReportSpan buffer, unsigned char length);
    virtual bool getDgCurLightModel(ReportSpan reply);
    virtual bool changeDgCurLightModel(ReportSpan buffer, unsigned char length);
    virtual bool getDgLogoCurLightModel(ReportSpan reply);
    virtual bool changeDgLogoCurLightModel(ReportSpan buffer, unsigned char length);
    virtual bool getDgLightModelInfo(ReportSpan buffer, unsigned char length);
    virtual bool getDgLogoLightModelInfo(ReportSpan buffer, unsigned char length);
    virtual bool getDgSingleLightModelInfo(ReportSpan buffer, unsigned char length);
    virtual bool updateDgLightModeInfo(ReportSpan buffer, unsigned char length);
    virtual bool updateDgLogoLightModeInfo(ReportSpan buffer, unsigned char length);
    virtual bool setDgChargeLightModeInfo(ReportSpan buffer, unsigned char length);
    virtual bool setDgLightModeOnOffInfo(ReportSpan buffer, unsigned char length);
    virtual bool updateSingleDgLightModeInfo(ReportSpan buffer, unsigned char length);
    virtual bool transLCDData(ReportSpan buffer, unsigned char length);
    virtual bool setLightTest();
    // Reads count bytes of device memory at a 16-bit address; data from reply byte 4.
    virtual bool devicePairID(ReportSpan reply, unsigned char count, unsigned short address);
    virtual bool getDgID(ReportSpan reply);
    virtual bool getDgNode(ReportSpan reply);
    virtual bool getDgGateway(ReportSpan reply);
    virtual bool getDgChannel(ReportSpan reply);
    virtual bool setDgChannel(unsigned char channel);
    virtual bool getDgChannelNordic54(ReportSpan reply);
    virtual bool setDgChannelNordic54(ReportSpan buffer, unsigned char length);
    // level 0-9 is sent as its level code, larger values as they are.
    virtual bool set433MHzTestMode(unsigned char mode, unsigned char level);
    virtual bool inDgWorkModeTest();
    virtual bool setWorkModeSingle();
    virtual bool setWorkModeRF();
    virtual bool setWorkModeLF();
    virtual bool setWorkModeIF();
    virtual bool setWorkModeHF();
    virtual bool inWorkMode(unsigned char mode);
    virtual bool inWorkMode(ReportSpan buffer, unsigned char length);

    // Device commands. Results as for the receiver commands; the template
    // queries (one-argument reply getters returning int) leave the status in
    // reply byte 0 to the caller.
    virtual int getFWVersion(ReportSpan reply);
    virtual int getFWVersion(ReportSpan buf, unsigned char len);
    virtual int getBaseStationVersion(ReportSpan buf, unsigned char len);
    virtual int getBaseStationConfig(ReportSpan buf, unsigned char len);
    virtual int getMultiFWVersion(ReportSpan buf, unsigned char len);
    // Device memory: buf holds [count][address, 32-bit little-endian] and, for
    // a write, the data; len is 5 (plus the count for a write). The reply
    // replaces buf: status in byte 0, the data read from byte 4.
    virtual bool getDeviceMemory(ReportSpan buf, unsigned char len);
    virtual bool setDeviceMemory(ReportSpan buf, unsigned char len);
    virtual bool getDeviceLightInfo(ReportSpan buf);
    // Written without a reply: true when the write went out.
    virtual bool setDeviceLightInfo(ReportSpan buf, unsigned char len);
    // The radio module's memory, laid out as the device memory.
    virtual bool getRfRAM(ReportSpan buf, unsigned char len);
    virtual bool setRfRAM(ReportSpan buf, unsigned char len);
    virtual int getElectricity(ReportSpan reply);
    // The device answers later, with an unsolicited report; buf is cleared.
    virtual int getElectricity_Interrupt(ReportSpan buf, unsigned char len);
    virtual bool resetDevice();
    virtual bool resDefaultSet();
    virtual bool restoreAdminSettings();
    virtual bool resDefaultSet_Interrupt();
    virtual bool resStationDefaultSet();
    virtual int getLightMCUInfo(ReportSpan reply);
    virtual bool inLightMCU();
    virtual bool inAdminConfigMode();
    virtual bool exitAdminConfigMode();
    virtual bool inCalibration(unsigned char mode);
    virtual bool exitCalibration();
    // Waits longer around the request than other commands (ProtocolTiming).
    virtual bool inMaxDeltaCalib();
    virtual bool saveMaxDeltaCalib(ReportSpan buf, unsigned char len);
    virtual bool inAtiCalib(ReportSpan buf, unsigned char len);
    virtual bool saveAtiCalib(ReportSpan buf, unsigned char len);
    virtual bool keyRelease(ReportSpan buf, unsigned char len);
    virtual bool keyPressed(ReportSpan buf, unsigned char len);
    virtual bool saveKeyCalib(ReportSpan buf, unsigned char len);
    virtual int getKeyLevel(ReportSpan reply);
    virtual bool inDemoMode();
    virtual bool exitDemoMode();
    virtual bool inTestMode(ReportSpan buf, unsigned char len);
    // Colour 3 is confirmed with status 3, every other colour with status 1.
    virtual bool setLightColor(unsigned char color);
    // The device leaves for its boot loader: true once the request went out.
    virtual bool entryBootLoad();
    virtual bool inFirmwareUpgrade(int value);
    // index 0-255; others are refused.
    virtual bool deleteConfig(int index);
    virtual bool addConfig(ReportSpan buf, unsigned char len);
    virtual bool deleteCustomLighMode(int index);
    // Bluetooth LE only: the reply (21 bytes) holds the serial number.
    virtual bool getAIDeviceSNData(ReportSpan reply);

    void test();
    // For callers that judge an exchange themselves.
    void setFailNumber(bool failed);
    // The 16-bit sum of bytes 3 to len - 1, little-endian into bytes 1 and 2.
    void calculateAndFillChecksum(unsigned char* frame, int len);
    // Reads the receiver's RF test record (4 bytes at 0) into reply.
    bool testGetRF(ReportSpan reply);

    const ProtocolFraming& framing() const { return m_framing; }
    const CommandTable& commandTable() const { return m_commandTable; }

signals:
    void emitFailNumber(int num);

protected:
    static constexpr int ConnectionDelay = -1;
    // The chip type whose commands go out as checked frames without a reply.
    static constexpr int InterruptModeChip = 18;

    // The template of a command, or null when the connection lacks it.
    const std::vector<unsigned char>* findTemplate(unsigned short commandId) const;
    // A request headed by the command's template (or its first keep bytes).
    CommandRequest request(unsigned short commandId, const char* operation, int keep = 0) const;
    // True when the request may go out; says why not otherwise.
    bool ready(const CommandRequest& request) const;
    // A memory read of count bytes comes back whole: the data starts at
    // reply byte 4.
    bool readFits(unsigned char count, const char* operation) const;

    // The shapes every command takes. Nothing is sent unless the connection
    // has the command and the request fits one report.
    //
    // Synchronous exchange with the reply into reply (65 bytes, cleared
    // first): 1 a reply was read, 0 the exchange failed or the request was
    // refused, -1 the connection lacks the command.
    int send(CommandRequest request, ReportSpan reply, int delayMs = ConnectionDelay);
    // The same with a reply buffer of its own: true when the reply carries
    // this status.
    bool acknowledged(const CommandRequest& request, unsigned char status = HidReport::StatusOk);
    // Template + the first len bytes of buf, the reply into buf: 1 accepted,
    // 0 not, -1 lacking. buf never keeps the request.
    int bufferExchange(unsigned short commandId, ReportSpan buf, unsigned char len, const char* operation);
    // A buffer exchange in the memory layout, refused unless readFits.
    bool memoryRead(unsigned short commandId, ReportSpan buf, unsigned char len, const char* operation);
    // Writes the whole 64-byte frame and reads nothing: 1 written, 0 not,
    // -1 lacking. On the interrupt-mode chip the checksum fills bytes 1-2.
    int writeInterrupt(CommandRequest request, bool checksum);
    // Sends the request until a reply matches, at most pairingPolls times:
    // false at the first failed exchange or when no reply matched.
    bool poll(const CommandRequest& request, const std::function<bool(const unsigned char* reply)>& matches);
    // The product-id record of the interrupt-mode receivers, without checksum.
    int writeProductId(unsigned short commandId, unsigned short pid, const char* operation);
    void countFailure();

    Passage* m_transport;
    QWaitCondition* m_condition;
    QMutex* m_mutex;
    bool* m_replyAwaited;
    QMap<QString, QVariant> m_deviceInfo;
    QString m_connectType;
    int m_deviceType;
    int m_chipType;
    CommandTable m_commandTable;
    ProtocolFraming m_framing;
    int m_failNumber = 0;

private:
    int exchange(ReportSpan reply, ReportSpan request, int len, int delayMs, bool secondDelay, bool copyReportId,
                 bool statusExempt);
    void delay(int ms);
    bool canHandOff() const;
    void beginHandOff(Passage::ReplyKind kind);
    // Waits for the hand-off and ends it; copies the answer frame when asked.
    bool finishHandOff(int timeoutMs, unsigned char* answer);
    // The exchanges that take their reply from the input stream: armed before
    // the request goes out when a listening loop reads the device.
    bool armInputReply(Passage::ReplyMatch match);
    bool takeInputReply(int quietMs, int overallMs, ReportSpan reply, int len);
    bool readBleReply(ReportSpan reply, unsigned char len, unsigned char firstByte);
};
