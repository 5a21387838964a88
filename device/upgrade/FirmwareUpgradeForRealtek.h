#pragma once

#include "FirmwareUpgrade.h"
#include "upgrade/Cfu.h"

#include <QMutex>
#include <QWaitCondition>

class QIODevice;

#include <optional>

class JoinableThread;

// Realtek devices (chip type 0), through Component Firmware Update on the
// device's CFU interface. A package has an "app" part and may have a
// "stack" part, sent first; the device restarts after the stack, and the
// next pass finds it again for the app. The answers come on the input
// stream, which a transport of the upgrader's own listens to in cfuThread
// and hands over to the waiting exchange.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeForRealtek : public FirmwareUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeForRealtek(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);
    ~FirmwareUpgradeForRealtek() override;

    // Opens the path in cfuThread, which then listens to it; replaces what
    // was open. The outcome comes as emitOpenDeviceSucceed or
    // emitOpenDeviceFail, before this returns.
    bool openDevice(QString path, QString reportPath);
    // The same for the interface with these ids and serial number.
    bool openDeviceBySerial(int vid, int pid, QString serial);
    // Ends the listening and cfuThread and releases the transport.
    virtual bool closeDevice();
    // The current part: its offer, then its records; false on any failure.
    bool fileTransfer() override;

    // The next payload record into content's length, address and data: from
    // the current part's payload, or from a stream. False at the end of the
    // payload, at a record of length 0, and at a record that is longer than
    // 52 bytes or runs past the end, which is logged.
    bool ProcessSrecBin(Cfu::ContentData& content);
    bool ProcessSrecBin(QIODevice& stream, Cfu::ContentData& content);

signals:
    void emitOpenDevice(QString path, QString reportPath);
    void emitOpenDeviceMac(int vid, int pid, QString serial);
    void emitlistenDevice();
    // From cfuThread: the transport opened (and listens), could not open, or
    // its listening ended (a close, or the device gone).
    void emitOpenDeviceSucceed();
    void emitOpenDeviceFail();
    void emitDisconnect(QString m_sPath);
    // The CFU interface carries no battery report: never emitted.
    void emitBattreyChange(QString battrey);

protected:
    void run() override;

private slots:
    virtual void deviceOpenSucceedSlot();

private:
    enum class Outcome { Answered, WriteFailed, TimedOut, NoAnswer };
    // What a failed exchange logs and reports.
    struct ExchangeErrors
    {
        const char* writeFailed;
        int timeoutCode;
        const char* timeout;
        int missingCode;
        const char* missing;
    };
    struct Failures
    {
        int enumerations = 0;
        int opens = 0;
    };

    // Every part's files are there and well formed: checked before the
    // device hears anything.
    bool packageIsUsable() const;
    // A new cfuThread with the transport moved into it, its open outcome
    // and end relayed.
    void startTransportThread();
    void pass(Failures& failures);
    void ensureTransport();
    void transferApp();
    void transferStack();
    void selectPart(const QString& part);
    bool sendOffer();
    bool sendRecords();
    void reportProgress(int record, int count);
    // The status of the command's answer; none once the failure is reported.
    std::optional<int> statusOf(const QByteArray& command, int (*status)(const QByteArray&),
                                const ExchangeErrors& errors);
    Outcome exchange(const QByteArray& command, QByteArray* answer);
    void report(int code, const QString& message);
    // Sleeps while the device lets the upgrade run; false once it ended it.
    bool rest(int ms);

    QWaitCondition replyCondition;
    QMutex replyMutex;
    bool awaitingReply = false;
    QString offerPath;
    QString payloadPath;
    int stackDone = 0;
    UHid* cfuHid = nullptr;
    BaseProtocol* cfuProtocol = nullptr;
    JoinableThread* cfuThread = nullptr;
    QByteArray offerData;
    QByteArray payloadData;
    quint32 parseOffset = 0;
    // Records in payloadData, counted when it was read.
    int recordCount = 0;
};
