#pragma once

#include "FirmwareUpdatePage.h"
#include "core/TimingHolder.h"
#include "shell/http/UpdateManager.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class BaseDevice;
class DeviceHandler;
class DeviceTakeOver;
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
// From the first upgrade step to the end of the update, whatever ends it,
// the device is taken over: no profile run starts on it.
//
// The pages differ in options: a keyboard's light controller is offered by
// its own version field too and flashed first, by its chip's rules.
class FirmwareUpdateFlow : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        // Before an upgrade step, as a timer.
        static constexpr int DefaultStepPauseMs = 3000;
        // Before the main controller's step of a device with a light
        // controller, and after its light controller entered its loader.
        static constexpr int DefaultMasterPauseMs = 4000;
        static constexpr int DefaultLightLoaderPauseMs = 6000;

        int stepPauseMs = DefaultStepPauseMs;
        int masterPauseMs = DefaultMasterPauseMs;
        int lightLoaderPauseMs = DefaultLightLoaderPauseMs;

        static Timing current() { return TimingHolder<Timing>::current(); }
        static void setForTest(const Timing& timing) { TimingHolder<Timing>::set(timing); }
    };

    struct Options
    {
        // The device carries a separate light controller (the keyboards):
        // "lightControlVersion" offers its package as well, its step runs
        // before the main controller's, and both steps follow the chip the
        // device reports, the receiver's for a receiver update.
        bool lightControllerStep = false;
        // Versions count only as dotted numbers, a leading "V" dropped;
        // otherwise a part that is no number counts as 0 (the mice).
        bool strictVersions = false;
        // The keyboards' log lines: they log the application package
        // unpacked on the device's side and the transparent one on both; the
        // mice log neither the application's nor the receiver's transparent.
        bool keyboardLogLines = false;
    };

    FirmwareUpdateFlow(FirmwareUpdatePage* page, BaseDevice* device, DeviceHandler* handler, LanguageManager* language,
                       QObject* parent = nullptr);
    FirmwareUpdateFlow(FirmwareUpdatePage* page, BaseDevice* device, DeviceHandler* handler, LanguageManager* language,
                       const Options& options, QObject* parent = nullptr);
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
    // missing or non-numeric part (such as "V1" or "") counting as 0; an
    // empty version is neither newer nor older.
    static bool compareVersion(const QString& a, const QString& b);
    // Whether version a is newer than b, both dotted numbers after an
    // optional leading "V"; anything else is never newer, nor older.
    static bool isNewerVersion(const QString& a, const QString& b);
    // A light controller's 16-bit version as its dotted text: the high and
    // the low byte in hexadecimal, 258 giving "1.2".
    static QString toVersionFormat(quint16 version);
    // A light controller's version as that 16-bit value: the device gives
    // the number, a dotted text gives the two hexadecimal bytes; -1 for
    // anything else.
    static int lightControllerValue(const QString& version);

    // Whether a download or an upgrade step runs; a check waits for its end.
    bool busy() const;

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
    // What the download in flight is for.
    enum class Download { None, VersionFile, Package, DeviceLog, DongleLog };
    struct Request
    {
        Download kind = Download::None;
        const FirmwarePackage* package = nullptr;
        QString path;
    };

    const FirmwareSide& side() const;
    bool newer(const QString& a, const QString& b) const;
    // Empties the local file and downloads the server file into it; false
    // when nothing started: the server folder is no plain name, or the old
    // file cannot be removed and keepOld is false.
    bool fetch(const Request& request, const QString& serverFolder, const QString& fileName, bool keepOld);
    QString address(const QString& serverFolder, const QString& fileName) const;
    void requestVersionFile(bool dongle);
    void getRemoteFirmwareUpdateLog();
    void getRemoteDongleUpdateLog();
    void requestLog(Download log);

    void onDownloadFinished(const Request& request, bool ok);
    void onDownloadFirmwareUpdateLogFinished(const Request& request, bool ok);
    void onDownloadDongleUpdateLogFinished(const Request& request, bool ok);
    // The downloaded log's entries, formatted; none when it failed.
    QStringList logEntries(const Request& request, bool ok, qreal fontScale) const;

    void evaluateVersionFile(const QString& path);
    // Puts the newer packages of one version-file element in the map; false
    // when an element names a package that is no plain file name.
    bool collectPackages(const QJsonObject& element);
    bool offer(const FirmwarePackage& package, const QJsonObject& element, const QString& current);
    bool offerFile(const FirmwarePackage& package, const QString& fileName);
    // The light controller's package by "lightControlVersion"; false as
    // collectPackages.
    bool collectLightControl(const QJsonObject& element, const QString& latest);
    void prepareUpgradeSteps();
    void resetFolder(const QString& folder) const;
    void packageArrived(const Request& request);

    void firmwareUpgrade();
    // The device is the update's from its first step to its end.
    void holdDevice();
    // The update ended, whatever ended it: the device is handed back and
    // discovery goes on.
    void finish();
    // The next step: after ms, or at once for 0.
    void later(int ms, std::function<void()> step);
    void startStep(const QString& step);
    void firmwareUpgradeForMasterMCU();
    void firmwareUpgradeForTransparent();
    using Start = std::function<QVariantMap(BaseDevice& device)>;
    void startUpgrader(Start start);
    // The steps of a device with a light controller.
    void lightControllerUpgrade();
    void startLightControllerStep(const QString& step);
    // Pauses discovery and listens to the device for a step; false, after
    // the error, when no step can start.
    bool beginStep();
    // The device's answer to a step's start.
    void stepStarted(const QVariantMap& result);
    void connectDevice();
    void disconnectDevice();
    // Pauses or resumes discovery; resumes only what the flow paused.
    void setFinding(bool on);
    // An update that failed: nothing of it stays pending.
    void abandon();

    FirmwareUpdatePage* const m_page;
    const Options m_options;
    const QPointer<BaseDevice> m_device;
    const QPointer<DeviceHandler> m_handler;
    const QPointer<LanguageManager> m_language;
    UpdateManager m_updateManager;
    QTimer m_stepTimer;
    QString m_firmwareServer;

    Request m_request;
    // A log asked for while another download ran.
    Download m_pendingLog = Download::None;
    // The side the last version check was for.
    bool m_isDongleUpdate = false;
    // Package key to its file name in the server folder.
    QMap<QString, QString> m_downloadUrlMap;
    // Step name to extraction folder.
    QMap<QString, QString> m_upgradeSteps;
    std::function<void()> m_pendingStep;
    QString m_upgradeDir;
    bool m_discoveryPaused = false;
    std::unique_ptr<DeviceTakeOver> m_takeOver;
    int m_upgradeStepCount = 1;
    int m_upgradeStepIndex = 0;
};
