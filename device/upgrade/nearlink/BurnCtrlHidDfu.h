#pragma once

#include "BIN_INFO.h"
#include "DfuImageLoader.h"
#include "core/TavixDeviceGlobal.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <memory>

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

    // What Connect(), StartBurn() and hidWriteData() give, beside the image
    // loader's results (DfuImageLoader::Result).
    enum Result : unsigned int {
        Done = 0,
        LoaderNotFound = 2,
        FileMissing = 51,
        NotBusy = 3215,
        CrcMismatch = 20018,
        NothingToBurn = 0xFFFFFFFB,
        // The running flag was cleared.
        Stopped = 0xFFFFFFFC,
        NoAnswer = 0xFFFFFFFD,
        WriteFailed = 0xFFFFFFFE,
        // The fifth failed open of the loader.
        OpenGaveUp = 0xFFFFFFFF,
    };

    static constexpr int ReportData = 1024;
    static constexpr int ProgressMaximum = 32767;
    // Consecutive CRC mismatches of one image before the run gives up.
    static constexpr int MaxCrcMismatches = 3;
    static constexpr int MaxOpenFailures = 4;

    BurnCtrlHidDfu(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);
    ~BurnCtrlHidDfu() override;

    void InitBurnCmdByArray(const QMap<int, BIN_INFO>& images);
    // Finds and opens the loader, then runs the list from its start: 0 when
    // the closing command ran, LoaderNotFound or OpenGaveUp when the loader
    // was not reached, otherwise the failing step's result.
    unsigned int Connect();
    // Whether one loader is listed right now.
    bool LoaderPresent();
    unsigned int StartBurn();
    unsigned int hidWriteData(const unsigned char* data, int length, bool last, unsigned short crc);
    unsigned int DfuloadDoDnloadHidDfu(const dfu_file& image);
    int GetCurrentCmdType() const;
    // Closes the loader.
    void cleanDevice();

    void SetAutoBurnFlag(bool autoBurn) { this->autoBurn = autoBurn; }
    void SetLoaderDfu(bool loaderDfu) { this->loaderDfu = loaderDfu; }
    bool IsBusy() const { return busy; }
    // The run ends between two reports once this flag is cleared.
    void SetRunningFlag(const std::atomic<bool>* running) { this->running = running; }

    // The frames as hexadecimal text, a line feed for a command without one.
    const QStringList& commands() const { return commandList; }
    QList<int> commandKinds() const { return commandTypes.values(); }
    unsigned short loaderProductId() const { return loaderPid; }

signals:
    void SignalSetProgressRange(int minimum, int maximum);
    void SignalSetProgressValue(int progress);
    void SignalBurnFileFinish();
    void SignalBurnProgress(QString progress);

private:
    QVariantList findLoader(int rounds);
    unsigned int openLoader(const QVariantList& loaders);
    unsigned int CommonAction2();
    unsigned int runCommand(int type);
    bool stopRequested() const;
    void SetProgressRange();
    void UpdateProgress(unsigned int sent, unsigned int sum);
    unsigned int imageBytes(bool withLoaders) const;
    void DfuProgressBar(const char* text, unsigned long long done, unsigned long long max);

    QVariantMap deviceInfo;
    unsigned short vid = 0;
    unsigned short loaderPid = 0;
    std::unique_ptr<UHid> hid;
    QString loaderPath;
    bool busy = false;
    QStringList commandList;
    QMap<int, int> commandTypes;
    QMap<int, QString> commandPaths;
    QMap<int, BIN_INFO> commandImages;
    int currentCommand = 0;
    int crcRetryCount = 0;
    int openFailCount = 0;
    int enumFailCount = 0;
    bool autoBurn = true;
    bool loaderDfu = false;
    unsigned int progressTotal = 0;
    const std::atomic<bool>* running = nullptr;
    DfuImageLoader loader;
    // The text bar's last step and second, so a line is drawn only on change.
    int barStep = -1;
    qint64 barSecond = -1;
};
