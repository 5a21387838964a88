#pragma once

#include "FirmwareUpgrade.h"
#include "smp/McubootImage.h"
#include "smp/SmpAnswer.h"
#include "smp/SmpLineFraming.h"
#include "smp/smp_message.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>

#include <atomic>
#include <functional>
#include <optional>

class QEventLoop;
class QTimer;
class SerialPortManager;

// Upgrades an nRF54L15 device running MCUboot through its SMP image service:
// reads the image state, uploads the package file built for the slot that is
// not running, confirms it by its hash and resets the device into it. The
// SMP messages travel in serial console lines, over a USB serial port (the
// serial method, driven on the caller's thread inside updateFirmware) or
// through the device's HID tunnel (the HID method, on the upgrader's thread).
// One request is in flight at a time; unanswered, it is sent again three
// times. The run ends at its first end or error report.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeNordicL15 : public FirmwareUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeNordicL15(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);
    ~FirmwareUpgradeNordicL15() override;

    void setUpdateMethod(bool hid) override;
    // The serial method: looks for the bridge (then the device's own serial
    // interface) and runs the whole upgrade before it returns.
    bool updateFirmware(unsigned short vid, unsigned short pid) override;
    // The HID method: the thread sends the first request once this is called.
    void Test() override;
    bool fileTransfer() override { return false; }

    // Messages of this size or more are never sent.
    static constexpr int MaxMessageSize = 180;

protected:
    void run() override;

private:
    enum class Mode { Idle, Upload, ImageList, ImageSet, Reset };

    // The HID method's steps before the pump.
    bool openTunnel();
    bool findOne(const std::function<QList<QVariant>()>& list, int tries, int pauseMs);
    void pumpTunnel();
    void readCmd();
    bool sendCmd(const QByteArray& line);

    // Transport.
    int sendDataToSerialport(const smp_message& message, bool firstMessage);
    bool send(const smp_message& message);
    void serialReadData(const QByteArray& data);
    void messageReceived(const QByteArray& payload);
    bool matchesRequest(const smp_message& answer) const;
    void message_timeout();
    void armTimeout();

    // The sequence.
    void start_image_get();
    void start_image_set(const QByteArray& hash);
    void start_reset();
    void concludeAfterReset();
    void receive_ok(const smp_message& answer);
    void receive_error(const smp_message& answer, const smp_error_t& error);
    void update_img_state_table(const QList<image_state_t>& images);
    bool readBinFile(const QString& folder);
    bool startFirmwareUpdate();
    void fileUpload();
    void uploadAnswered(const QByteArray& body);
    void cleanup();

    void fail(int code, const QString& message);
    void failWithAnswer(const smp_error_t& error);
    void finish();
    void endRun();

    SerialPortManager* serialPort;
    SmpLineFraming framing;
    QTimer* responseTimer;
    // The local loop the serial method turns while its upgrade runs.
    QEventLoop* serialRun = nullptr;
    bool useHidTunnel = false;

    std::optional<smp_message> messageInFlight;
    bool firstMessage = false;
    quint8 sentVersion = 0;
    int retriesLeft = 0;
    quint8 nextSequence = 0;
    // The HID method's response time-out, checked by its pump.
    QElapsedTimer hidDeadline;

    QMutex readMutex;
    QMutex writeMutex;
    quint32 hidReportSequence = 0;
    QByteArray hidLineBuffer;
    std::atomic<bool> hidReadLoop {true};
    std::atomic<bool> firstRequestAsked {false};

    QByteArray imageData;
    QByteArray imageHash;
    McubootImage::image_endian_t imageEndian = McubootImage::Unknown;
    Mode mode = Mode::Idle;
    quint32 uploadOffset = 0;
    // Upload answers in a row that moved the offset nowhere.
    int stalledAnswers = 0;
    quint8 smpVersion = 1;
    int activeSlot = 0;
    std::optional<smp_error_t> imageSetError;
    bool reported = false;
};
