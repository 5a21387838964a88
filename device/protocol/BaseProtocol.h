#pragma once

#include "MessageManager.h"
#include "ProtocolFraming.h"
#include "transport/Passage.h"

#include <QMap>
#include <QObject>
#include <QVariant>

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
    // Writes one request of at most 64 bytes.
    virtual bool set_input_report(unsigned char* buf, unsigned short len);
    // Reads the reply to the last request: true only when len bytes came.
    virtual bool get_input_report(unsigned char* buf, unsigned short len);
    // Takes the next report the device sends (2000 ms at most).
    virtual bool read_input_report(unsigned char* buf, unsigned short len);
    virtual int sendMessage(unsigned char* reply, unsigned short commandId);
    virtual int sendHeadPhoneData(unsigned char* buf, unsigned short len);
    virtual int sendMessage(unsigned char* reply, unsigned char* request, unsigned char len, bool copyReportId);
    // Writes without reading a reply: 1 when the write went out.
    virtual int sendMessageNoResponce(unsigned char* reply, unsigned char* request, unsigned char len,
                                      bool copyReportId);
    virtual int sendMessage(unsigned char* reply, unsigned char* request, unsigned char len, int delayMs,
                            bool copyReportId);
    // Bulk exchange: the reply frames fill the transport's 4096-byte buffer.
    virtual int sendAsynMessage(unsigned char* reply, unsigned char* request, unsigned char len, bool copyReportId);
    // NearLink frame exchange: 64 bytes of the answer frame go to reply.
    virtual int sendAsynMessageForNL(unsigned char* reply, unsigned char* payload, unsigned char len,
                                     bool copyReportId);
    virtual int sendBleMessage(unsigned char* reply, unsigned short commandId, unsigned char len);

    // Device memory: buf holds [count][address, 32-bit little-endian] and, for
    // a write, the data; len is 5 (plus the count for a write). The reply
    // replaces buf: status in byte 0, the data read from byte 4.
    virtual bool getDeviceMemory(unsigned char* buf, unsigned char len);
    virtual bool setDeviceMemory(unsigned char* buf, unsigned char len);

    void test();
    // For callers that judge an exchange themselves.
    void setFailNumber(bool failed);
    // The 16-bit sum of bytes 3 to len - 1, little-endian into bytes 1 and 2.
    void calculateAndFillChecksum(unsigned char* frame, int len);

    const ProtocolFraming& framing() const { return m_framing; }
    const CommandTable& commandTable() const { return m_commandTable; }

signals:
    void emitFailNumber(int num);

protected:
    // The template of a command, or null when the connection lacks it.
    const std::vector<unsigned char>* findTemplate(unsigned short commandId) const;
    // Template + the first len bytes of buf, exchanged with the reply into
    // buf; true when the device accepted. buf never keeps the request.
    bool bufferExchange(unsigned short commandId, unsigned char* buf, unsigned char len, const char* operation);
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
    int exchange(unsigned char* reply, unsigned char* request, int len, int delayMs, bool secondDelay,
                 bool copyReportId, bool statusExempt);
    void delay(int ms);
    bool canHandOff() const;
    void beginHandOff(Passage::ReplyKind kind);
    // Waits for the hand-off and ends it; copies the answer frame when asked.
    bool finishHandOff(int timeoutMs, unsigned char* answer);
};
