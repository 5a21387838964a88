#pragma once

#include "core/DeviceCatalogue.h"
#include "core/TavixDeviceGlobal.h"
#include "transport/Passage.h"

#include <QString>
#include <QThread>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

class BaseProtocol;
class UHid;

// Pairs one wireless device with its USB receiver on a thread of its own and
// reports the outcome once, by sigPairing. The creator sets m_currentPid
// (and, to keep the receiver's product id, m_pid) before start(), and clears
// m_running to stop the thread: the run then ends within one pass, without a
// signal. Each chip family's receiver has a subclass.
//
// The base sequence changes the receiver's product id when it differs from
// the one the catalogue gives for the device, switches the receiver into
// pairing mode, writes a fresh random access address and polls until the
// receiver leaves pairing mode (the device has paired) or the poll limit is
// reached.
class TAVIX_DEVICE_EXPORT DevicePairing : public QThread
{
    Q_OBJECT

public:
    // Takes the receiver's ids for the model from the catalogue; a model the
    // catalogue does not hold gets zeros.
    DevicePairing(QString deviceName, QString connectType, QObject* parent = nullptr);
    ~DevicePairing() override;

    // The device id a mouse takes in a receiver that keeps several devices.
    virtual void setDeviceID_YZ(int id);

    // Receiver helpers; they need the transport and protocol of a run.
    // Sets the receiver's product id (word 0x3003): true once it accepted.
    bool ChangePid(int pid);
    // The RF address the receiver holds, read from its memory; 0 when the
    // read fails.
    quint32 getDgRFAddress();
    // The RF address in the device memory behind the receiver; 0 on failure.
    quint32 getRFAddress();
    int GetDeviceICType() const { return m_chipType; }

    // A random access address that passes is_valid_access_address, with
    // bits 0 and 1 clear.
    static quint32 generate_access_address();
    static bool is_valid_access_address(quint32 address);

    const QString& deviceName() const { return m_deviceName; }
    const QString& connectType() const { return m_connectType; }
    const QVariantMap& deviceInfo() const { return m_deviceInfo; }
    quint32 accessAddress() const { return m_accessAddress; }

    // The sequence runs while this holds.
    std::atomic<bool> m_running {true};
    // The product id under which the receiver enumerates now.
    int m_currentPid = 0;
    // The product id the receiver must carry for this device; when it
    // differs from m_currentPid the receiver is changed first.
    int m_pid = 0;

signals:
    // Declared for the exported interface; no sequence emits it.
    void sigChangePidFail();
    // Emitted at most once per run, from the pairing thread; never after a stop.
    void sigPairing(bool success);

protected:
    // Why a run failed, for the families that announce it in words.
    enum class Failure {
        NoReceiver, // not exactly one receiver, or it would not open, while changing the id
        Missing,    // not exactly one receiver too often
        NotOpened,  // the receiver would not open too often
        Refused,    // the receiver refused pairing mode or the address
        PidRefused, // the receiver refused its new product id
        NotPaired,  // no device paired in time
    };
    // The counts of one run.
    struct Pass
    {
        int phase = 0; // 0 entering pairing mode, 1 waiting, 2 confirming
        int misses = 0;
        int openFailures = 0;
        int polls = 0;
        int refusals = 0;
        void resetCounts() { misses = openFailures = 0; }
    };
    enum class Change { Changed, Refused, Failed };

    void run() override;

    // Makes the transport and the protocol object when missing: true when
    // the protocol object is new.
    bool createObjects();
    void releaseObjects();
    void closeAndRelease();
    // Sleeps, waking early when the run is stopped: false then.
    bool pause(int ms) const;
    // Ends the run with its outcome: the signal goes out unless the creator
    // stopped the run first.
    // True when the signal went out.
    bool finish(bool paired);
    void fail(Failure why);
    // Families that report their steps in words add the failure's line.
    virtual void announceFailure(Failure why);
    // Adds "ChipType", so the protocol frames for the device's chip.
    void frameForChip();
    // The production tools' way in: the model ("DeviceRealName"), the
    // receiver's present ("WirelessPid") and target ("tarPid") product ids.
    void takeParameters(const QVariantMap& params);

    // Finds the one receiver under pid on the interface, or nothing.
    QString findReceiver(int pid);
    // Changes the receiver's product id with change, on the receiver found
    // under m_currentPid. Changed: the objects are released and
    // m_currentPid is m_pid. Failed: the run has ended.
    Change changeProductId(const std::function<bool()>& change);
    // The change at the top of a pass, while the ids differ: true when the
    // pass ends there (changed, or the run ended).
    bool passEndsAtPidChange(const std::function<bool()>& change);
    // Finds and opens the receiver under m_pid, counting misses and failed
    // opens toward their limits: false ends the pass, after its pause.
    bool openReceiver(Pass& pass);
    // Tells the receiver to leave pairing mode and releases the objects.
    void leavePairing(bool telink = false);
    // No device paired within the poll limit: the receiver is told to leave
    // pairing mode and the run fails.
    void giveUp();
    // A stop while the receiver waits for the device: it is told to leave.
    void leavePairingAfterStop(const Pass& pass, bool telink = false);
    // A refused pairing mode: true once the limit is reached and the run ended.
    bool refusedTooOften(Pass& pass);

    void logIds(const char* head, const char* pidName, int pid) const;

    std::unique_ptr<UHid> m_hid;
    std::unique_ptr<BaseProtocol> m_protocol;
    unsigned char m_replyBuffer[HidReport::Size] = {};

    QString m_deviceName;
    const QString m_connectType;
    int m_vid = 0;
    int m_iface = 0;
    int m_usage = 0;
    int m_chipType = 0;
    int m_deviceType = 0;
    int m_deviceId = 0;
    quint32 m_accessAddress = 0;
    QString m_devicePath;
    QVariantMap m_deviceInfo;

private:
    void fillDeviceInfo(bool withConnectType);
    // Takes the ids of the model's catalogue row (zeros for an unknown
    // model), and returns the row.
    DeviceRow takeRow();

    // Set once the run has its outcome, signalled or not.
    bool m_ended = false;
};
