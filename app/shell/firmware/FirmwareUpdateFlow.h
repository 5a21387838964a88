#pragma once

#include "FirmwareUpdatePage.h"
#include "core/TimingHolder.h"
#include "shell/http/UpdateManager.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

class BaseDevice;
class DeviceHandler;
class LanguageManager;
// The flow's tables: the local files and versions of the device's and the
// receiver's side, and the packages a version file offers.
struct FirmwareSide;
struct FirmwarePackage;

// The online update of a device's or its receiver's firmware, shared by the
// settings pages: fetches the server's version file, offers what is newer,
// downloads and unpacks the packages (stack, app, transparent) and runs one
// or two upgrade steps through the device, with discovery paused.
//
//     flow.getRemoteFWVersion();      // lowFwVersionTip() when newer firmware exists
//     flow.downloadFWUpgradeFile();   // progressNum(0..100), or updateError()
//
// Every request the user makes gets an answer: one of the four tips, or
// updateError() once the update started. One download runs at a time; a
// request while one runs starts nothing. Everything runs on the GUI thread.
class FirmwareUpdateFlow : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        // Before an upgrade step, as a timer.
        static constexpr int DefaultStepPauseMs = 3000;

        int stepPauseMs = DefaultStepPauseMs;

        static Timing current() { return TimingHolder<Timing>::current(); }
        static void setForTest(const Timing& timing) { TimingHolder<Timing>::set(timing); }
    };

    FirmwareUpdateFlow(FirmwareUpdatePage* page, BaseDevice* device, DeviceHandler* handler, LanguageManager* language,
                       QObject* parent = nullptr);
    ~FirmwareUpdateFlow() override;

    // The firmware server, ending with "/"; the build's address by default.
    void setFirmwareServer(const QString& baseUrl) { m_firmwareServer = baseUrl; }

    void getRemoteFWVersion();
    void getRemoteDongleVersion();
    // Starts the download of the next package offered; the side is the one
    // the last check was for.
    void downloadFWUpgradeFile();
    void downloadDongleUpgradeFile();
    void openFirmwareUpdateLogPopup();
    void openDongleUpdateLogPopup();
    void noUpdatingPop();

    // Whether version a is newer than b: dotted parts compared as numbers, a
    // missing or non-numeric part (such as "V1" or "") counting as 0.
    static bool compareVersion(const QString& a, const QString& b);

signals:
    void lowFwVersionTip();
    void needWiredTip();
    void lastFwVersionTip();
    void noFwVersionTip();
    void progressNum(int num);
    void updateError();
    void firmwareUpdateLogCleared();
    void firmwareUpdateLogPopupOpened();
    void firmwareUpdateLogAppended(QString str);
    void dongleUpdateLogCleared();
    void dongleUpdateLogPopupOpened();
    void dongleUpdateLogAppended(QString str);

private slots:
    void onDownloadComplete(bool ok);
    void slotUpdateProgress(int progress);
    void slotUpdateDfuFinished();
    void slotUpdateDfuError(int code, QString message);

private:
    const FirmwareSide& side() const;
    // Empties the local file and downloads the server file into it; false
    // when nothing started: the server folder is no plain name, or the old
    // file cannot be removed and keepOld is false.
    bool fetch(const QString& serverFolder, const QString& fileName, const QString& localPath, bool keepOld);
    QString address(const QString& serverFolder, const QString& fileName) const;
    void requestVersionFile(bool dongle);
    void getRemoteFirmwareUpdateLog();
    void getRemoteDongleUpdateLog();
    void requestLog(int logType);

    void onDownloadFinished(bool ok);
    void onDownloadDongleFinished(bool ok);
    void onDownloadFirmwareUpdateLogFinished(bool ok);
    void onDownloadDongleUpdateLogFinished(bool ok);
    // The downloaded log's entries, formatted; none when it failed.
    QStringList logEntries(bool ok) const;

    void evaluateVersionFile();
    // Puts the newer packages of one version-file element in the map; false
    // when an element names a package that is no plain file name.
    bool collectPackages(const QJsonObject& element);
    bool offer(const FirmwarePackage& package, const QJsonObject& element, const QString& current);
    void prepareUpgradeSteps();
    void resetFolder(const QString& folder) const;
    void packageArrived();

    void firmwareUpgrade();
    void startStep(const QString& step);
    QVariantMap firmwareUpgradeForMasterMCU();
    QVariantMap firmwareUpgradeForTransparent();
    void connectDevice();
    void disconnectDevice();
    // Pauses or resumes discovery; resumes only what the flow paused.
    void setFinding(bool on);
    // An update that failed: nothing of it stays pending.
    void abandon();

    FirmwareUpdatePage* const m_page;
    const QPointer<BaseDevice> m_device;
    const QPointer<DeviceHandler> m_handler;
    const QPointer<LanguageManager> m_language;
    UpdateManager m_updateManager;
    QTimer m_stepTimer;
    QString m_firmwareServer;

    QString m_savePath;
    // 0 nothing, 1 version file, 2-4 the packages "stack", "app", "transparent".
    int m_downloadType = 0;
    bool m_downloading = false;
    bool m_isDongleUpdate = false;
    // -1 no log, 1 the device's, 2 the receiver's.
    int m_updateLogType = -1;
    // Package key to its file name in the server folder.
    QMap<QString, QString> m_downloadUrlMap;
    // Step name to extraction folder.
    QMap<QString, QString> m_upgradeSteps;
    QString m_pendingStep;
    QString m_upgradeDir;
    bool m_discoveryPaused = false;
    int m_upgradeStepCount = 1;
    int m_upgradeStepIndex = 0;
};
