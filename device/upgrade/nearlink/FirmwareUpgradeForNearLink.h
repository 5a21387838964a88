#pragma once

#include "BIN_INFO.h"
#include "NearLinkDefine.h"
#include "upgrade/FirmwareUpgrade.h"

#include <QMap>

class BurnCtrlHidDfu;

// The upgrader of NearLink devices (chip types 4 and 10). It reads the one
// package of the image folder and builds the burner's list before anything
// reaches the device; in its thread it sends the device to its HID-DFU
// loader (upgrade mode, or a restart for chip type 10) and lets the burner
// burn the images. A device already in its loader is burned as it is, so a
// failed run can be repeated.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeForNearLink : public FirmwareUpgrade
{
    Q_OBJECT

public:
    static constexpr int MaxImages = 4096;

    FirmwareUpgradeForNearLink(QMap<QString, QVariant> deviceInfo, QString connectType, QObject* parent = nullptr);
    ~FirmwareUpgradeForNearLink() override;

    bool initFirmwareUpgrade() override;
    bool fileTransfer() override;
    void run() override;

    void AnalyseBinFile(QString path);
    bool UpdateList();
    bool UpdateList(QCArray<BIN_INFO, BIN_INFO&>& array);
    void UpdateCmd();
    void UpdateModelData();
    void GetBinInforArray(QMap<int, BIN_INFO>& list, int count);
    void cleanDevice();

    BurnCtrlHidDfu* burnerForTest() const { return burner; }

public slots:
    void SlotSetProgressRange(int minimum, int maximum);
    void SlotSetProgressValue(unsigned int value);
    void SlotBurnFileFinish();

private:
    enum class Reach { Loader, NotReached };

    // Whether the package is known good and the burner has images to burn.
    bool readyToBurn() const;
    Reach sendToLoader(bool& accepted);
    void burn(bool accepted);
    void report(int code, const char* message);
    // The error a burner result names; an unlisted one is a system error.
    void reportBurnFailure(unsigned int result);
    void dropDevice();

    int usage = 0;
    int chipType = 0;
    QString connectType;
    QString packagePath;
    QMap<int, BIN_INFO> images;
    QMap<int, bool> burnFlags;
    bool packageUsable = false;
    bool encrypted = false;
    ENCRYPT_BUFFER encBuffer;
    int progressSpan = 0;
    BurnCtrlHidDfu* burner = nullptr;
};
