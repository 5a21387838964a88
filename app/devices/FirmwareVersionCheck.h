#pragma once

#include "core/TimingHolder.h"
#include "shell/TimedSteps.h"
#include "shell/http/UpdateManager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class BaseDevice;
class DeviceInfo;
class ReadDataHandler;

// Tells whether newer firmware exists for the selected device and for the
// receiver or station it is connected through, and, in the internet-bar
// edition, whether the device must be upgraded before its page opens.
//
// The device page hands it the device of the selected row; the check reads
// the versions (through the data engine, or directly for internet-bar wired
// mice), fetches the device's and then the receiver's version file from the
// firmware server and publishes the outcome in four flags:
//
//     check.checkForUpdate(record.device, record.deviceName, record.deviceType);
//     ... firmwareUpdatedChanged / dongleUpdatedChanged follow ...
//     if (!check.isDeviceResponsive() && !check.retryGetDeviceVersion())
//         return; // communicationFailure() told the user
//
// It lives on the GUI thread. The pauses before the version reads run as
// timers, and the direct reads run where the device's requests run (the data
// engine's worker), so the window goes on meanwhile.
class FirmwareVersionCheck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool firmwareUpdated READ firmwareUpdated WRITE setFirmwareUpdated NOTIFY firmwareUpdatedChanged)
    Q_PROPERTY(bool dongleUpdated READ dongleUpdated WRITE setDongleUpdated NOTIFY dongleUpdatedChanged)
    Q_PROPERTY(bool isForceUpgrade READ isForceUpgrade WRITE setIsForceUpgrade NOTIFY isForceUpgradeChanged)
    Q_PROPERTY(
        bool isDeviceResponsive READ isDeviceResponsive WRITE setIsDeviceResponsive NOTIFY isDeviceResponsiveChanged)
public:
    // The waits of a check. Tests may shorten them through setForTest.
    struct Timing
    {
        // After the data engine was given the device: it settles first.
        static constexpr int DefaultEngineSettleMs = 200;
        // Before the direct version read of an internet-bar wired mouse.
        static constexpr int DefaultDirectReadMs = 300;

        int engineSettleMs = DefaultEngineSettleMs;
        int directReadMs = DefaultDirectReadMs;

        static Timing current() { return TimingHolder<Timing>::current(); }
        static void setForTest(const Timing& timing) { TimingHolder<Timing>::set(timing); }
    };

    // The device version below which an internet-bar device must be upgraded.
    static const QString ForcedUpgradeBelow;

    // The engine reads the versions; it may be null when the caller relays
    // emitGetFwVersion and the version map itself.
    explicit FirmwareVersionCheck(ReadDataHandler* engine, QObject* parent = nullptr);

    // Starts a check for the device of the selected row, forgetting the
    // outcome of the previous one; a version file still loading for an
    // earlier device is no longer evaluated. No device ends the check there.
    // The versions are asked for after a pause, from the event loop, and
    // after the device of the listed record, if given, is open.
    void checkForUpdate(BaseDevice* device, const QString& deviceName, int deviceType, DeviceInfo* record = nullptr);
    // What a check does before it looks at its device: for a selected row
    // that matches no device. A check still pausing stops there.
    void abandonCheck();
    // The device page's current device, chip type and device type: the
    // retry and the forced-upgrade rule judge what the page holds. Another
    // device abandons the check and forgets the versions read so far.
    void setDevice(BaseDevice* device);
    void setDeviceType(int type);
    void setChipType(int type);
    // True when the device has answered already. Otherwise reads the
    // versions again, directly and without waits, unless such a read is under
    // way, and answers false: deviceVersionRetried() follows when the device
    // answers, communicationFailure() when it does not.
    Q_INVOKABLE bool retryGetDeviceVersion();
    // Re-evaluates isForceUpgrade from the current device version.
    Q_INVOKABLE void requiresForcedUpgrade();
    // Forgets the current versions: the device went away.
    void resetDeviceFWVersion();

    // Whether version a is newer than b: dotted numbers compared part by
    // part, a missing part counting as 0. An empty or malformed version is
    // never newer, and nothing is newer than it.
    static bool compareVersions(const QString& a, const QString& b);
    // Judges the "Device" entries of a version file the server sent for the
    // device (or its receiver) against the versions read, setting the
    // flags; false when the selected device changed since the download
    // began, so the file no longer counts.
    bool judgeVersionFile(const QByteArray& file, bool forReceiver);

    // The edition the selected row belongs to; "Cybercafe" reads internet-bar
    // wired mice directly.
    void setProductSeries(const QString& productSeries);
    // The firmware server, ending with "/". Defaults to the build's address.
    void setFirmwareServer(const QString& baseUrl);

    bool firmwareUpdated() const { return m_firmwareUpdated; }
    void setFirmwareUpdated(bool updated);
    bool dongleUpdated() const { return m_dongleUpdated; }
    void setDongleUpdated(bool updated);
    bool isForceUpgrade() const { return m_isForceUpgrade; }
    void setIsForceUpgrade(const bool& force);
    bool isDeviceResponsive() const { return m_isDeviceResponsive; }
    void setIsDeviceResponsive(const bool& responsive);

    // What the check learned of the current device.
    BaseDevice* device() const;
    QString deviceName() const { return m_deviceName; }
    int deviceType() const { return m_deviceType; }
    int chipType() const { return m_chipType; }
    QString connectType() const { return m_connectType; }
    QString receiverFolder() const { return m_receiverFolder; }
    QString deviceVersion() const { return m_versions.device; }
    QString receiverVersion() const { return m_versions.receiver; }
    // The versions of the last direct read, for the mouse settings page.
    QVariantMap storedVersionMap() const { return m_storedVersionMap; }

public slots:
    // The versions the data engine read ("CurFWVersion", "CurDongleVersion", ...).
    void onGetFwVersion(QVariantMap retMap);
    void onDownloadRemoteFwVersionFinished(bool state);
    void onDownloadRemoteDongleVersionFinished(bool state);

signals:
    void firmwareUpdatedChanged();
    void dongleUpdatedChanged();
    void isForceUpgradeChanged();
    void isDeviceResponsiveChanged();
    void deviceTypeChanged();
    void chipTypeChanged();
    void connectTypeChanged();
    // Asks the data engine for the versions.
    void emitGetFwVersion();
    // A direct version read failed; the user should re-plug the device.
    void communicationFailure();
    // A retried version read found the device answering.
    void deviceVersionRetried();
    // A forced upgrade is due: the versions for the mouse settings page,
    // which starts the upgrade from them.
    void forcedUpgradeVersions(QVariantMap versions);

private:
    struct Versions
    {
        QString device;
        QString deviceSecond;
        QString receiver;
        QString receiverSecond;
        QString receiverChipId;
        QString screen;
        bool hasScreen = false;
    };
    enum class DownloadKind { None, Device, Receiver };
    // Which current values one walk over a version file compares with.
    struct FileVerdict;

    void setConnectType(const QString& type);
    bool readsDirectly() const;
    // After the engine settled: the versions from the engine, or read here.
    void askForVersions();
    void readVersionsDirectly();
    // The device's and, when wireless, the receiver's versions as a version
    // map; nothing when a read failed. The retry logs in words of its own.
    static std::optional<QVariantMap> readVersions(BaseDevice& device, bool forRetry);
    // Reads them where the device's requests run and hands them to take, for
    // this check only.
    void askVersions(bool forRetry, std::function<void(const std::optional<QVariantMap>&)> take);
    void takeRetriedVersions(const std::optional<QVariantMap>& versions);
    // The device's and the receiver's versions of a version map.
    void takeVersions(const QVariantMap& versions);
    void applyNordicReceiverRule(int wirelessChipType);
    void getRemoteFwVersion();
    void getRemoteDongleVersion();
    // Empties the local file and starts the download of serverFolder's
    // version file into it; false when nothing started.
    bool startDownload(const QString& serverFolder, const QString& localFolder);
    void receiverStep();
    QVariantMap deviceInfo() const;

    QPointer<ReadDataHandler> m_engine;
    UpdateManager m_updateManager;
    TimedSteps m_steps;
    QString m_productSeries;
    QString m_firmwareServer;

    QPointer<BaseDevice> m_device;
    // Counts the checks begun, so that a read's late answer knows its own.
    quint64 m_checkNumber = 0;
    bool m_retrying = false;
    QString m_deviceName;
    int m_deviceType = 0;
    int m_chipType = 0;
    QString m_connectType;
    int m_oldDeviceType = 0;
    QString m_oldName;
    QString m_receiverFolder;
    Versions m_versions;
    QVariantMap m_storedVersionMap;

    QString m_localVersionFile;
    DownloadKind m_downloadKind = DownloadKind::None;
    QString m_deviceNameAtDownload;
    QString m_receiverFolderAtDownload;

    bool m_firmwareUpdated = false;
    bool m_dongleUpdated = false;
    bool m_isForceUpgrade = false;
    bool m_isDeviceResponsive = false;
};
