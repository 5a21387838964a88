#pragma once

#include "FirmwareUpgrade.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>

#include <functional>

// The base of the upgraders that stream an image to a HID loader with
// exchanges of their own (WCH, CH585, screen controller). They read and check
// the image before any device command, look for exactly one interface a fixed
// number of times, stop at the first failure with its code, end quietly
// once running is cleared, and close what they opened on every exit.
class TAVIX_DEVICE_EXPORT HidImageUpgrade : public FirmwareUpgrade
{
    Q_OBJECT

public:
    ~HidImageUpgrade() override;

    bool initFirmwareUpgrade() override;
    bool fileTransfer() override;

protected:
    // What a failed write and a missing answer report.
    struct ExchangeErrors
    {
        int writeCode;
        const char* writeMessage;
        int readCode;
        const char* readMessage;
    };

    HidImageUpgrade(QVariantMap deviceInfo, QString connectType, ExchangeErrors errors, QObject* parent);

    // The report filled with zeros up to size bytes.
    static QByteArray padded(QByteArray report, int size);

    // The one file of the "binPath" folder with one of these upper-case
    // suffixes, read whole; empty when there is none or it cannot be read.
    QByteArray readImageFile(const QStringList& suffixes, QString* suffix = nullptr) const;
    // Reports 1001 "File error!" and stops when image is empty.
    bool hasImage();

    // Waits, in short steps while running; false once stopped.
    bool pause(int ms);
    // Lists up to looks times, pauseMs apart, until exactly one interface
    // answers; an empty map when none did (reported as 1002 with logLine in
    // the log) or the upgrade was stopped.
    QVariantMap findOne(const std::function<QList<QVariant>()>& list, int looks, int pauseMs, const char* logLine);
    // The transport, made on first use.
    UHid* transport();
    // Opens the interface at path; 2004 "Open WCH Device FAil!" when it
    // cannot be opened.
    bool open(const QString& path);
    // Writes the report; with a reply size, waits 2 ms and reads the answer
    // into replyBuffer. Reports the failure and stops.
    bool exchange(const QByteArray& report, int replySize = 0);
    // Reports the error once and stops.
    void fail(int code, const QString& message);
    // Whether an error was reported.
    bool failed() const { return m_failed; }
    void progress(qint64 done, qint64 total, double scale = 1.0, int offset = 0);
    // Hands the image to send in chunks of chunkSize, reporting the progress
    // scaled by scale from progressOffset after each; false at the first
    // chunk that send refuses.
    bool sendInChunks(int chunkSize, double scale, int progressOffset,
                      const std::function<bool(int offset, const QByteArray& chunk)>& send);
    // Closes and drops the transport and the protocol.
    void cleanDevice();
    // The upgrade is done: the transport closed, then the end reported.
    void finish();

    QByteArray image;
    QByteArray replyBuffer;

private:
    const ExchangeErrors m_errors;
    QMutex m_hidMutex;
    bool m_failed = false;
};
