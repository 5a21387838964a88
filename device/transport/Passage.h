#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>

#include <array>
#include <atomic>

class QMutex;
class QWaitCondition;

// The HID report of the device protocol: byte 0 the report id, bytes 1-64
// the data. In a reply byte 0 is the status.
namespace HidReport {

constexpr int Size = 65;
constexpr int RingSlots = 32;
constexpr int BulkBufferSize = 4096;
constexpr int BulkPayloadOffset = 4;

constexpr unsigned char StatusOk = 1;
constexpr unsigned char StatusBusy = 2;

constexpr unsigned char BulkFrameId = 0xBD;   // BD FF n - payload...
constexpr unsigned char FrameAnswerId = 0xBC; // BC FF 01 ...: answer to a frame exchange
constexpr unsigned char DirectReplyId = 0x04; // handed to any waiting frame exchange
constexpr unsigned char FrameMarker = 0xFF;

// Which input report is the reply to an exchange: the one with this value at
// this offset; any report when no value is given.
struct ReplyMatch
{
    int offset = 0;
    int value = -1;
};

} // namespace HidReport

// The transport through which everything in the library reaches a device.
// The base versions of the operations do nothing; UHid implements them
// over USB HID.
//
// Reply hand-off. A requester that waits for a reply the listening loop
// collects (a bulk transfer, a frame exchange, copy-all mode) calls
// armReply() before it sends, then awaitReply() and disarmReply(), each with
// the shared mutex held. The loop routes reports to it only while the reply is
// pending, and when the loop ends (unplug, close, read error) a pending
// reply fails: a woken requester never mistakes an old reply for its own.
class TAVIX_DEVICE_EXPORT Passage : public QObject
{
    Q_OBJECT

public:
    enum class ReplyKind {
        Frame, // the first frame answer (or any report in copy-all mode) goes to getBuf()
        Bulk,  // bulk frames fill m_asynDataBuf until m_nAsynLen bytes arrived
        Input, // the next report of the input stream that matches goes to getBuf()
    };
    using ReplyMatch = HidReport::ReplyMatch;

    explicit Passage(QObject* parent = nullptr);

    // Requester side of the hand-off; all three with the shared mutex held.
    // Arming prepares the transport for the reply (an empty bulk buffer
    // expecting 4096 bytes) and sets the shared reply-awaited flag.
    void armReply(ReplyKind kind, bool* replyAwaited, ReplyMatch match = ReplyMatch());
    // True when the loop delivered the reply; false on time-out, or when the
    // loop ended. Releases the mutex while waiting.
    bool awaitReply(QWaitCondition* condition, QMutex* mutex, int timeoutMs);
    void disarmReply(bool* replyAwaited);
    // With the shared mutex held: true while a listening loop reads the
    // device. It is then the only reader of the input stream, and every
    // exchange takes its reply through the hand-off.
    bool isListening() const { return m_listening; }
    // Bytes of the reply in getBuf() that came from the device.
    int replyLength() const { return m_replyLength; }
    // Reports the loop has routed since it started; a waiter sees the device
    // is still talking.
    quint64 reportsRouted() const { return m_reportsRouted; }
    // Asks the listening loop to take, without its pause, every report the
    // device has queued by now, and then to tell emitInputTaken(ask): what
    // it numbered until then was sent before this call. False when no loop
    // reads the device (nothing is told).
    virtual bool askQueuedInput(quint64 ask)
    {
        Q_UNUSED(ask)
        return false;
    }

public slots:
    // Writes one output report: 0 or more on success, negative on failure.
    virtual int writeDevice(unsigned char* data, unsigned short len);
    // Take one report from the device's input stream (2000, 10, 50 ms): 1 or 0.
    virtual int readDeviceData(unsigned char* data, unsigned short len);
    virtual int readDeviceDataFast(unsigned char* data, unsigned short len);
    virtual int readDeviceDataBolutek(unsigned char* data, unsigned short len);
    // Opens by path in the transport's thread; the outcome arrives by signal.
    virtual void openDevice(QString path, QString reportPath);
    virtual bool open(const QString& address, const QString& name);
    virtual void listenDevice();
    // Requests the input report whose id is in data[0], retrying while busy.
    virtual int readDevice(unsigned char* data, unsigned short len);
    // True where each read is one whole message of its own length (a
    // Bluetooth LE notification), not a report of the size asked for.
    virtual bool readsWholeMessages() const { return false; }
    virtual unsigned char* getBuf();
    virtual bool readTimeout(unsigned char* data, unsigned short len);
    virtual void initasynDataBuf();
    virtual bool openSingleDevice(QString path);
    virtual void openDeviceMac(int vid, int pid, QString serial);
    virtual void openReportDeviceMac(int vid, int pid, QString serial, QString reportSerial);
    virtual QList<QVariant> getDeviceList(unsigned short vid, unsigned short pid, unsigned short usage,
                                          unsigned short usagePage);

signals:
    // An unsolicited input report, as a copy of the bytes read (at most 65).
    void emitRecvCmd(QByteArray report);
    // On the loop's thread, after the reports queued when askQueuedInput(ask)
    // was called have gone out through emitRecvCmd.
    void emitInputTaken(quint64 ask);
    void emitOpenSucceed();
    void emitOpenFail();
    void emitDisconnect(QString m_sPath);
    void batteryValueChanged(int Value);

public:
    // Shared with the protocol object and the device object. The run and
    // copy-all flags are read by the loop without a lock; the rest is
    // guarded by the shared mutex.
    std::atomic<bool> m_bRun {true};
    std::atomic<bool> m_bCopyAll {false};
    bool m_bAsynWait = false;
    int m_nAsynLen = 0;
    int m_nAsynRecvLen = 0;
    unsigned char m_asynDataBuf[HidReport::BulkBufferSize] = {};

protected:
    // Loop side of the hand-off, with the shared mutex held.
    bool replyPending() const { return m_replyState == ReplyState::Pending; }
    ReplyKind replyKind() const { return m_replyKind; }
    // The report is what an armed input reply waits for.
    bool awaitsInput(const unsigned char* report) const;
    void deliverReply(QWaitCondition* condition);
    // Copies the report's bytes (at most a report) into the reply buffer and
    // delivers it.
    void deliverReport(const unsigned char* report, int length, QWaitCondition* condition);
    void countRouted() { ++m_reportsRouted; }
    // An open for a device object: its loop starts next, so exchanges that
    // begin meanwhile already take their replies through the hand-off.
    void expectListening() { m_listening = true; }
    void startListening();
    void stopListening(QWaitCondition* condition);

    // Keeps a copy of the report's length bytes (at most a whole report) in
    // the next ring slot and returns it.
    QByteArray putIntoRing(const unsigned char* report, int length);

    unsigned char m_inputBuf[HidReport::Size] = {};
    unsigned char m_replyBuf[HidReport::Size] = {};
    std::array<QByteArray, HidReport::RingSlots> m_recvRing;
    int m_ringIndex = -1;

private:
    enum class ReplyState { Idle, Pending, Delivered, Failed };

    ReplyState m_replyState = ReplyState::Idle;
    ReplyKind m_replyKind = ReplyKind::Frame;
    ReplyMatch m_replyMatch;
    int m_replyLength = 0;
    bool m_bLinkLost = false;
    bool m_listening = false;
    quint64 m_reportsRouted = 0;
};
