#pragma once

#include "BIN_INFO.h"
#include "BurnFrame.h"
#include "DfuImageLoader.h"
#include "core/TavixDeviceGlobal.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <memory>

class BaseProtocol;
class UHid;

// Burns the images of a NearLink package into a device whose HID-DFU loader
// runs. The list holds one command per image, loaders first, and a closing
// command; Connect() finds and opens the loader and runs the list: each
// image's frame, then its bytes in 1024-byte reports that the loader
// answers one by one, the last answer carrying its CRC-16 of the image.
// Progress goes from 0 to 32767.
class TAVIX_DEVICE_EXPORT BurnCtrlHidDfu : public QObject
{
    Q_OBJECT

public:
    enum BurnCmdType { ImageCommand = 0, ClosingCommand = 2, LoaderPlaceholder = 3, PastTheList = 5 };

    // What the image frames erase.
    enum EraseMode {
        // Each image's own area, rounded up to whole erase units.
        EraseImageAreas = 0,
        // The whole flash with the first frame that erases, nothing after.
        EraseAllFirst = 1,
        // Nothing.
        EraseNothing = 2,
    };

    // What Connect(), StartBurn() and hidWriteData() give, beside the image
    // loader's results (DfuImageLoader::Result).
    enum Result : unsigned int {
        Done = 0,
        LoaderNotFound = 2,
        FileMissing = 51,
        NotBusy = 3215,
        CrcMismatch = 20018,
        // SetIsCancel stopped the run.
        Cancelled = 0xFFFFFFFA,
        NothingToBurn = 0xFFFFFFFB,
        // The running flag was cleared.
        Stopped = 0xFFFFFFFC,
        // A report not written or not answered in time; transferFault()
        // tells which.
        TransferFailed = 0xFFFFFFFF,
        // The fifth failed open of the loader.
        OpenGaveUp = 0xFFFFFFFF,
    };

    // What the run's failed report exchange lacked.
    enum class TransferFault { None, NotWritten, NotAnswered };

    // The package file of the running image, as SetFileInfo recorded it.
    struct FileInfo
    {
        QString path;
        QString name;
        qint64 size = 0;
        QString sizeText;
    };

    static constexpr int ReportData = 1024;
    static constexpr int ProgressMaximum = 32767;
    // Consecutive CRC mismatches of one image before the run gives up.
    static constexpr int MaxCrcMismatches = 3;
    static constexpr int MaxOpenFailures = 4;

    BurnCtrlHidDfu(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);
    ~BurnCtrlHidDfu() override;

    void InitBurnCmdByArray(const QMap<int, BIN_INFO>& images);
    // Adds an image's command, its frame by type; eraseDone tells whether a
    // frame of this list already erased everything.
    void AddCmdByInfo(BIN_INFO image, bool& eraseDone, QMap<int, BIN_INFO>& list);
    // A loader's placeholder: no frame (text is a line feed), the image at index.
    void LoaderSendPayload(QString& text, QMap<int, BIN_INFO>& list, const BIN_INFO& image, int index);
    void OnlyEraseAllSendPayload(QString& text);
    // The frames, as hexadecimal text.
    QString HandleImageOTP(const BIN_INFO& image) const;
    QString HandleImageVer(const BIN_INFO& image) const;
    QString HandleImageFactory(const BIN_INFO& image, bool& eraseDone) const;
    QString HandleImageKVNV(const BIN_INFO& image, bool& eraseDone) const;
    QString HandleImageOthers(const BIN_INFO& image, bool& eraseDone) const;

    // Finds and opens the loader, then runs the list from its start: 0 when
    // the closing command ran, LoaderNotFound or OpenGaveUp when the loader
    // was not reached, otherwise the failing step's result.
    unsigned int Connect();
    // Whether one loader is listed right now.
    bool LoaderPresent();
    // Runs the list from currentCommand to its closing command or first failure.
    unsigned int CommonAction2();
    // Runs the command at currentCommand; true while the run goes on.
    bool CommonAction2Sub(unsigned int& result);
    // After the closing command: the next command, the end, and the reset.
    void CommonAction2SubAdd();
    void ResetUIAndFSM();
    int GetCurrentCmdType() const;
    unsigned int StartBurn();
    unsigned int hidWriteData(const unsigned char* data, int length, bool last, unsigned short crc);
    unsigned int DfuloadDoDnloadHidDfu(const dfu_file& image);
    // Closes the loader.
    void cleanDevice();

    void SetProgressRange();
    void SetProgressRange(int minimum, int maximum);
    void SetProgressValue(unsigned int value);
    void UpdateProgressSlider(unsigned int value);
    void UpdateProgress(unsigned int sent, unsigned int sum);
    void DfuProgressBar(const char* text, unsigned long long done, unsigned long long max);

    void SetFileInfo(QString path);
    const FileInfo& currentFile() const { return fileInfo; }
    void SetFilePath(int index, QString path);
    QString GetCurrentFilePath() const;

    // A cancelled burn stops before the next frame or chunk.
    void SetIsCancel(bool cancel) { cancelled = cancel; }
    bool IsCancel() const { return cancelled; }
    void SetAutoBurnFlag(bool autoBurn) { this->autoBurn = autoBurn; }
    void SetLoaderDfu(bool loaderDfu) { this->loaderDfu = loaderDfu; }
    void SetEraseMode(int eraseMode) { this->eraseMode = eraseMode; }
    // Only loaders and one erase-all frame are listed.
    void SetEraseOnly(bool eraseOnly) { this->eraseOnly = eraseOnly; }
    // Modes 1 and 2 close the list with the closing frame, which restarts
    // the chip; any other closes it without a frame, the loader staying.
    void SetEndMode(int endMode) { this->endMode = endMode; }
    bool IsBusy() const { return busy; }
    // Of the last Connect(); None unless it ended with TransferFailed.
    TransferFault transferFault() const { return lastTransferFault; }
    // The run ends between two reports once this flag is cleared.
    void SetRunningFlag(const std::atomic<bool>* running) { this->running = running; }

    // The frames as hexadecimal text, a line feed for a command without one.
    const QStringList& commands() const { return commandList; }
    QList<int> commandKinds() const { return commandTypes.values(); }
    unsigned short loaderProductId() const { return loaderPid; }
    // The protocol object over the loader's transport, while it is open; the
    // loader speaks only in frames, so nothing goes through it.
    BaseProtocol* loaderProtocol() const { return protocol.get(); }

signals:
    void SignalSetProgressRange(int minimum, int maximum);
    void SignalSetProgressValue(int progress);
    void SignalBurnFileFinish();
    void SignalBurnProgress(QString progress);

private:
    QVariantList findLoader(int rounds);
    unsigned int openLoader(const QVariantList& loaders);
    unsigned int writeFrame(const QString& text);
    unsigned int transferFailed(TransferFault fault);
    unsigned int runImage();
    unsigned int stopReason() const;
    BurnFrame::Placement placementOf(const BIN_INFO& image, bool& eraseDone) const;
    unsigned int imageBytes(bool withLoaders) const;

    QVariantMap deviceInfo;
    unsigned short vid = 0;
    unsigned short loaderPid = 0;
    std::unique_ptr<UHid> hid;
    // Declared after hid: it goes first.
    std::unique_ptr<BaseProtocol> protocol;
    QString loaderPath;
    bool busy = false;
    QStringList commandList;
    QMap<int, int> commandTypes;
    QMap<int, QString> commandPaths;
    QMap<int, BIN_INFO> commandImages;
    int currentCommand = 0;
    int crcRetryCount = 0;
    int openFailCount = 0;
    TransferFault lastTransferFault = TransferFault::None;
    int enumFailCount = 0;
    bool autoBurn = true;
    bool loaderDfu = false;
    int eraseMode = EraseImageAreas;
    bool eraseOnly = false;
    int endMode = 2;
    // Counts as a USB chip, so loader images count in the progress.
    int chipKind = 14;
    unsigned int progressTotal = 0;
    std::atomic<bool> cancelled {false};
    const std::atomic<bool>* running = nullptr;
    FileInfo fileInfo;
    DfuImageLoader loader;
    // The text bar's last step and second, so a line is drawn only on change.
    int barStep = -1;
    qint64 barSecond = -1;
};
