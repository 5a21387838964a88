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
#include <mutex>
#include <optional>

class QCborMap;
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
    // interface) and runs the whole upgrade before it returns. Always false:
    // the outcome comes by the signals.
    bool updateFirmware(unsigned short vid, unsigned short pid) override;
    // The HID method: the thread sends the first request once this is called.
    void Test() override;
    bool fileTransfer() override { return false; }

    // Operations of their own, outside the upgrade's sequence. With the
    // serial method each runs on the caller's thread on a port it opens and
    // closes (as updateFirmware does, without its pause) and returns once
    // answered: true unless it reported an error, false at once while a run
    // holds the port. With the HID method each is handed to the upgrader's
    // thread, which takes it while it pumps the tunnel with no request in
    // flight; false when another waits there.
    //
    // Confirms the image this upgrader uploaded last, then resets into it.
    bool deviceSetImage();
    // A forced reset; the device boots what its loader picks.
    bool deviceResetToUsb();
    // Empties a slot; the device refuses the running one.
    bool deviceEraseSlot(quint32 slot);
    // Reads the slots' sizes into slotInfoTable().
    bool deviceReadSlotInfo();
    QList<slot_info_t> slotInfoTable() const;
    // The first upload chunk then names the image ("image", when not 0) and
    // asks the device to take only a newer version ("upgrade").
    void setUploadTarget(quint8 image, bool upgrade);
    // Ends the tunnel's pump (waiting for the thread when called from
    // another) and releases the HID handles and protocols.
    void cleanDevice();

    // The largest SMP message the line framing carries within a serial MTU;
    // 0 for an MTU too small for any.
    static int max_message_data_size(int mtu);
    // The serial console's MTU, which bounds every message sent.
    static constexpr int SerialMtu = 256;

protected:
    void run() override;

private:
    // What the last request was for.
    enum class Mode { Idle, Upload, ImageList, ImageSet, Erase, SlotInfo, Reset };
    // A request that opens an exchange: the sequence's first, or an
    // operation of its own.
    enum class Step { None, ImageList, ImageSet, Reset, Erase, SlotInfo };

    // The HID method's steps before the pump.
    bool openTunnel();
    bool findOne(const std::function<QList<QVariant>()>& list, int tries, int pauseMs);
    void pumpTunnel();
    bool perform(Step step);
    bool runSerial(Step step, int pauseMs);
    void startStep(Step step);
    // An operation of its own answered: the serial run it opened ends.
    void stepDone();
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
    int sendRequest(quint8 op, quint16 group, quint8 command, Mode next, const QCborMap& entries);
    void start_image_get();
    void start_image_set(const QByteArray& hash);
    void start_reset();
    void start_image_erase(quint32 slot);
    void start_image_slot_info();
    void concludeAfterReset();
    void receive_ok(const smp_message& answer);
    void receive_error(const smp_message& answer, const smp_error_t& error);
    void update_img_state_table(const QList<image_state_t>& images);
    bool readBinFile(const QString& folder);
    bool startFirmwareUpdate(quint8 image, bool upgrade);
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
    // The step asked of the HID method's thread, and the slot to erase.
    std::atomic<Step> askedStep {Step::None};
    std::atomic<quint32> askedSlot {0};
    // The ids updateFirmware was given, for the operations of their own.
    unsigned short bridgeVid;
    unsigned short bridgePid;

    QByteArray imageData;
    QByteArray imageHash;
    McubootImage::image_endian_t imageEndian = McubootImage::Unknown;
    Mode mode = Mode::Idle;
    quint32 uploadOffset = 0;
    quint8 uploadImage = 0;
    bool uploadUpgrade = false;
    quint8 targetImage = 0;
    bool targetUpgrade = false;
    // Upload answers in a row that moved the offset nowhere.
    int stalledAnswers = 0;
    quint8 smpVersion = 1;
    int activeSlot = 0;
    std::optional<smp_error_t> imageSetError;
    // A standard mutex, so that the thread checker sees the hand-over.
    mutable std::mutex slotInfoMutex;
    QList<slot_info_t> slotInfo;
    bool reported = false;
    bool reportedError = false;
};
