#pragma once

#include "FirmwareUpgrade.h"

#include <QByteArray>
#include <QMutex>

#include <atomic>

class QTimer;

// Upgrades devices on a Bolutek chip from one BIN file. On the application
// interface it sends the enter-update command (its headset flag inside) and
// polls the busy flag; on the boot interface the device shows after that, it
// streams the image in 63-byte pieces. It runs an event loop in its thread
// and advances by single-shot timer steps; every failure ends it with one
// error (a failed enter-update exchange with its own, then the refusal), and
// clearing running ends it at the next step.
class TAVIX_DEVICE_EXPORT FirmwareUpgradeForBolutek : public FirmwareUpgrade
{
    Q_OBJECT

public:
    FirmwareUpgradeForBolutek(QVariantMap deviceInfo, QString connectType, QObject* parent = nullptr);
    ~FirmwareUpgradeForBolutek() override;

    bool initFirmwareUpgrade() override;
    void setUpdateDeviceIsHeadPhone(bool headset) override;
    bool fileTransfer() override;

protected:
    void run() override;

private:
    using Step = void (FirmwareUpgradeForBolutek::*)();

    void doUpgradeStep();
    void doNextStepAfterEnterUpdate();
    void startFwTransfer();
    void sendNextFwChunk();
    void finishUpgrade();
    void handleTimerOut();

    void later(int ms, Step step);
    bool alive() const;
    // The one interface with this usage page; false for none or several.
    bool findOne(UHid& transport, unsigned short usagePage, QVariantMap* entry);
    bool readFwFile(const QString& folder);
    // 0 when the device accepted; otherwise the error code.
    int setDeviceEnterUpdate();
    bool sendDeviceDataNoResponce(const QByteArray& data);
    void report(int code);
    // Reports and ends the upgrade.
    void fail(int code);

    QMutex appMutex;
    QMutex bootMutex;
    QByteArray firmwareImage;
    // Made by run() in the upgrader's thread, where the steps run.
    QTimer* pollTimer = nullptr;
    QObject* stepContext = nullptr;
    QByteArray lastReport;
    bool deviceBusy = false;
    std::atomic<bool> isHeadphone {false};
    int fwOffset = 0;
    bool active = true;
    int appFindRetries = 0;
    int appOpenRetries = 0;
    int bootFindRetries = 0;
    int bootOpenRetries = 0;
};
