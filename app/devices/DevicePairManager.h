#pragma once

#include "PairingThreadFactory.h"
#include "core/TimingHolder.h"
#include "shell/TimedSteps.h"
#include "shell/models/DeviceModel.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

class BaseDevice;
class DeviceHandler;
class DeviceTakeOver;
class ReadDataHandler;
class DevicePairing;

// The receiver pairing page ("pairmanager"). The user picks a cabled device,
// plugs in the receiver it is to be paired with and unplugs the device; the
// manager follows these steps through the discovery's list changes and, once
// exactly one suitable receiver is present and the device is gone, starts
// the library's pairing thread for the receiver's chip. While it runs,
// discovery is paused; its result resumes discovery and the list filter.
//
// Office mice whose receivers keep several devices (the multi-device flow)
// take one more step: the user chooses the device id the mouse takes.
class DevicePairManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pairState READ pairState WRITE setPairState NOTIFY pairStateChanged)
    Q_PROPERTY(bool pairingResult READ pairingResult NOTIFY pairingResultChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(DeviceModel* deviceModel READ deviceModel NOTIFY deviceModelChanged)
    Q_PROPERTY(QVariantList deviceIdList READ deviceIdList WRITE setDeviceIdList NOTIFY deviceIdListChanged)
    Q_PROPERTY(int deviceId READ deviceId WRITE setDeviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(bool firstPair READ firstPair WRITE setFirstPair NOTIFY firstPairChanged)
    // What the popups and the device-id chooser show for the chosen device.
    Q_PROPERTY(bool fnFourPairing READ fnFourPairing NOTIFY deviceNameChanged)
    Q_PROPERTY(int deviceIdLimit READ deviceIdLimit NOTIFY deviceNameChanged)

public:
    // Steps of the flows.
    enum PairState {
        Idle = 0,
        WaitingForReceiver = 1,
        // Plain flow: waiting for the device to be unplugged. Multi-device
        // flow: waiting for a device id.
        ReceiverFound = 2,
        // Plain flow: pairing. Multi-device flow: waiting for the unplug.
        PlainPairing = 3,
        MultiDevicePairing = 4,
    };
    Q_ENUM(PairState)

    struct Timing
    {
        // After a result, before discovery resumes: the receiver comes back
        // under its new product id first.
        static constexpr int DefaultResumeDelayMs = 500;

        int resumeDelayMs = DefaultResumeDelayMs;

        static Timing current() { return TimingHolder<Timing>::current(); }
        static void setForTest(const Timing& timing) { TimingHolder<Timing>::set(timing); }
    };

    // Called with each pairing thread, configured, right before it starts.
    using ThreadObserver = std::function<void(const DevicePairing&)>;

    explicit DevicePairManager(DeviceHandler* deviceHandler, QObject* parent = nullptr);
    // Stops a running pairing thread and waits for it.
    ~DevicePairManager() override;

    void setThreadObserver(ThreadObserver observer) { m_threadObserver = std::move(observer); }
    // The engine a pairing takes its devices over from; none: they are
    // taken at once.
    void setEngine(ReadDataHandler* engine);

    // Follows the discovery and lists the devices that can be paired.
    Q_INVOKABLE void init();
    // Starts the flow for a row of deviceModel; the device's receiver slots
    // are read off the GUI thread, and the flow goes on once they are.
    Q_INVOKABLE void devicePairing(QVariantMap map);
    // Starts the pairing thread, once per consent (firstPair), in the last
    // step of a flow; id is the chosen device id of the multi-device flow.
    Q_INVOKABLE void startPairing(int id);
    // The user gave the pairing up (closed the settings, changed their tab):
    // one that waits for its devices never starts and holds nothing, and the
    // page returns to rest. A pairing thread that runs ends on its own.
    Q_INVOKABLE void cancelPairing();
    // At the program's end: a running pairing thread is stopped and waited
    // for until deadline, a pairing waiting for its devices never starts,
    // and the devices are handed back.
    void stopPairing(QDeadlineTimer deadline);
    // The program's end, once the event loop that deletes them has ended:
    // waits for the pairing threads let go at a stop to end, until deadline,
    // and deletes those that did. A thread let go talks to the receiver
    // through the HID backend and logs through the message handler when its
    // exchange returns, and both go with the process.
    static void joinReleasedThreads(QDeadlineTimer deadline);
    Q_INVOKABLE void setIsFilterDevices(bool on);
    Q_INVOKABLE void setCurrentPath(QString path) { m_currentPath = std::move(path); }

    int pairState() const { return m_pairState; }
    // Stores and announces every step, also the current one, so the page
    // restarts a step it is asked to show again.
    Q_INVOKABLE void setPairState(int state);
    bool pairingResult() const { return m_pairingResult; }
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);
    int chipType() const { return m_chipType; }
    void setChipType(int type);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);
    DeviceModel* deviceModel() const { return m_deviceModel; }
    QVariantList deviceIdList() const { return m_deviceIdList; }
    void setDeviceIdList(const QVariantList& list);
    int deviceId() const { return m_deviceId; }
    Q_INVOKABLE void setDeviceId(int id);
    bool firstPair() const { return m_firstPair; }
    void setFirstPair(bool on);
    bool fnFourPairing() const;
    // 0 when every device id is offered.
    int deviceIdLimit() const;

public slots:
    void slotDeviceListChanged();
    void slotPairingStateChanged(bool state);

signals:
    void pairStateChanged();
    void pairingResultChanged();
    // More than one suitable receiver is plugged in.
    void pairManyDongle();
    // Exactly one.
    void pairOneDongle();
    void deviceModelChanged();
    void deviceNameChanged();
    void deviceTypeChanged();
    // True when a pairing thread starts, false when it has ended.
    void sigPairStatus(bool status);
    void chipTypeChanged();
    void deviceIdListChanged();
    void deviceIdChanged();
    void firstPairChanged();

private:
    enum class Flow { Plain, MultiDevice };

    QList<ListedDevice> listed() const;
    void awaitReceiver(const QVariantList& idSlots);
    Flow flow() const;
    void followPlainFlow();
    void followMultiDeviceFlow();
    // The receivers the chosen device can be paired with; stationNeedsMouse
    // admits a cabled station only when the chosen device is a mouse.
    int receiverCount(Flow flow, bool stationNeedsMouse = false) const;
    QStringList cabledNames(bool pairableTypesOnly) const;
    // Moves on when exactly one receiver is present.
    void expectOneReceiver(int count);
    // Back to waiting for a receiver.
    void restart(int count);
    // Takes the devices over, then runs the thread (runThread).
    void startThread(const ListedDevice& receiver, int id);
    void runThread(const ListedDevice& receiver, int id);
    // A thread that has not ended by deadline is left to end on its own.
    void stopThread(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // Hands the devices the pairing took back.
    void handBack();
    enum class ThreadEnded { No, Yes };
    // Publishes the result and returns the page and discovery to rest.
    void finish(bool result, ThreadEnded threadEnded);

    const QPointer<DeviceHandler> m_deviceHandler;
    const QPointer<DeviceModel> m_deviceModel;
    QString m_pairDeviceName;
    // Counts the devices chosen, so that a late read of an earlier choice's
    // slots is not taken.
    quint64 m_choice = 0;
    int m_pairChipType = -1;
    QString m_dongleName;
    std::unique_ptr<DevicePairing> m_pairingThread;
    QPointer<ReadDataHandler> m_engine;
    // The receiver and the wireless devices, from the user's choice to the
    // result or until the pairing is given up.
    std::unique_ptr<DeviceTakeOver> m_takeOver;
    ThreadObserver m_threadObserver;
    QString m_currentPath;
    int m_pairState = Idle;
    bool m_pairingResult = false;
    QString m_deviceName;
    int m_deviceType = -1;
    int m_chipType = -1;
    QVariantList m_deviceIdList;
    int m_deviceId = 0;
    bool m_firstPair = false;
    // The pause before discovery resumes.
    TimedSteps m_resume;
};
