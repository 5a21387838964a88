#pragma once

#include "upgrade/FirmwareUpgrade.h"

#include <QByteArray>
#include <QVariantList>

#include <functional>
#include <memory>

// Upgrades a C-Media headset or its receiver from one FOT file over the
// chip's vendor HID interface. The chip drives the transfer: each reply or
// status notice starts the next command or block, so whole blocks go out from
// inside the reply handlers while the thread pumps the input reports.
//
// The connection, file and start operations also answer result maps
// ("code" "1" or "0" as text, "msg", "data"), so the class can be driven step
// by step as well as run as a thread.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeCmedia : public FirmwareUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeCmedia(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);
    ~FirmwareUpgradeCmedia() override;

    void setDeviceInfo(const QVariantMap& map, const QString& connectType);
    static QVariantMap defaultDeviceInfo();

    QVariantList findCandidateDevices();
    QVariantMap findAndOpenDevice();
    QVariantMap connectDevice();
    QVariantMap disconnectDevice();
    QVariantMap loadOtaFile(const QString& path);
    bool initFirmwareUpgrade() override;
    QVariantMap startUpgrade();
    bool prepareForUpgrade();
    void resetUpgradeState();
    bool pumpMessagesUntil(const std::function<bool()>& done, int timeoutMs, int intervalMs);
    bool fileTransfer() override;
    bool updateFirmware(unsigned short vid, unsigned short pid) override;
    bool updateFirmware(unsigned short vid, unsigned short pid, unsigned short secondPid) override;
    static QVariantMap makeResult(const QString& code, const QString& msg, const QVariantMap& data = {});

    // Command builders; the numbered ones take the next sequence number.
    QByteArray cmdOtaIdentification() const;
    QByteArray cmdGetAllInfo();
    QByteArray cmdGetInfoVersion();
    QByteArray cmdGetInfoUpdate(int version, const QByteArray& digestPrefix);
    QByteArray cmdStartSendHeader(int offset, int length);
    QByteArray cmdResendHeader(int offset, int length);
    QByteArray cmdSendDataHeader();
    QByteArray buildGuidEnablePayload() const;

    // Writers: true when every report went out.
    bool sendPacket(const QByteArray& report);
    bool sendControlPayload(const QByteArray& payload);
    bool sendOtaWrappedPayload(const QByteArray& command, bool continueBlock);
    bool sendOtaIdentification();
    bool getAllInfo();
    bool getOtaInfoVersion();
    bool getOtaInfoUpdate(int version);
    bool sendGuidEnableCommand();
    bool sendOtaStart();
    bool resendOtaStart();
    bool sendOtaData();
    bool runDataSend();

    // Readers and reply handlers.
    bool readAndHandleOneReport(int timeoutMs);
    bool handleIncomingReport(const QByteArray& frame);
    void processVersionFrame(const QByteArray& payload);
    void processOtaData(const QByteArray& payload);
    void processGuidInfoFrame(const QByteArray& payload);
    void processGuidReply(const QByteArray& payload);
    void processNotifyStatus(quint8 status);
    void processGetInfo(quint8 type, const QByteArray& record);
    void processGetInfoTlv(const QByteArray& data);
    void processInfo(quint8 type, const QByteArray& record);
    static QString versionDeviceType(quint8 type);
    // A read buffer as the 64-byte frame it carries; empty when it is none.
    static QByteArray normalizedFrame(const QByteArray& read);

    // Chunking of the current block.
    int totalLengthToBeSent();
    QByteArray startDataForCurrentBlock(int headerLength);
    QByteArray nextDataChunk(int headerLength);
    bool canSendNow() const;
    bool isBlockSendFinished() const;
    bool isAllDataSent() const;
    int progress() const;
    void initCommandState();

    // What the upgrader last failed on; empty while all is well.
    QString lastError() const { return m_lastError; }
    bool upgradeCompleted() const { return m_upgradeCompleted; }

protected:
    void run() override;

private:
    void log(const QString& text) const;
    void fail(const QString& text);
    bool sendLogged(const char* line, const QByteArray& command);
    bool sendBlock(const QByteArray& firstCommand);
    bool emitProgressIf(bool sent);
    bool wholeFileSent() const;
    void pauseAndTurnEvents(int ms);
    bool acceptParameters(qint32 start, qint32 block, qint32 packet);

    std::unique_ptr<UHid> hidDevice;
    QVariantMap mergedDeviceInfo;
    QString connectionType;
    QString openedPath;

    QByteArray otaFile;
    QByteArray fileDigestPrefix;
    qint32 deviceVersion = -1;
    qint32 blockSize = 4096;
    qint32 packetSize = 240;
    qint32 sentOffset = 0;
    qint32 blockStart = 0;
    quint8 sequence = 0;
    quint8 blockSequence = 0;
    bool transferAllowed = false;
    bool watchSilence = false;
    bool paused = false;
    bool resending = false;
    bool connected = false;
    bool fileLoaded = false;
    bool guidEnabled = false;
    bool m_upgradeCompleted = false;
    QString m_lastError;
};

// The bytes as upper-case hexadecimal pairs separated by single spaces.
TAVIX_DEVICE_EXPORT QString bytesToHex(const QByteArray& bytes);
