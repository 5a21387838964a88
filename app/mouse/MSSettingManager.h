#pragma once

#include "writes/SettingWrites.h"
#include "shell/BuildConstants.h"
#include "shell/SettingsPageManager.h"
#include "shell/models/ProductColorModel.h"

#include <QPointer>
#include <QVariant>

// The mouse settings page: the firmware versions of the mouse and its
// receiver, the wireless sleep time, the low-battery warning, the product
// colour and the factory reset; the firmware update starts from here.
// Versions and settings arrive from the data engine; a change shows at once,
// is written where the device's requests run and, once it took, stored.
class MSSettingManager : public SettingsPageManager, public FirmwareUpdatePage
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY connectTypeChanged)
    Q_PROPERTY(int sleepTime READ sleepTime WRITE setSleepTime NOTIFY sleepTimeChanged)
    Q_PROPERTY(QString curFWVersion READ curFWVersion WRITE setCurFWVersion NOTIFY curFWVersionChanged)
    Q_PROPERTY(QString curTransFWVersion READ curTransparentVersion WRITE setCurTransparentVersion NOTIFY
                   curTransparentVersionChanged)
    Q_PROPERTY(QString curDongleVersion READ curDongleVersion WRITE setCurDongleVersion NOTIFY curDongleVersionChanged)
    Q_PROPERTY(QString curDongleTransVersion READ curDongleTransVersion WRITE setCurDongleTransVersion NOTIFY
                   curDongleTransVersionChanged)
    Q_PROPERTY(QString lastFWVersion READ lastFWVersion WRITE setLastFWVersion NOTIFY lastFWVersionChanged)
    Q_PROPERTY(
        QString lastDongleVersion READ lastDongleVersion WRITE setLastDongleVersion NOTIFY lastDongleVersionChanged)
    Q_PROPERTY(bool isWired READ isWired WRITE setIsWired NOTIFY isWiredChanged)
    // The versions above were answered since the page last asked for them.
    Q_PROPERTY(bool versionsRead READ versionsRead NOTIFY versionsReadChanged)
    Q_PROPERTY(ProductColorModel* productColorModel READ productColorModel NOTIFY productColorModelChanged)
    Q_PROPERTY(int lowBatteryWarn READ lowBatteryWarn WRITE setLowBatteryWarn NOTIFY lowBatteryWarnChanged)
    Q_PROPERTY(int prodColorType READ prodColorType WRITE setProdColorType NOTIFY prodColorTypeChanged)
    Q_PROPERTY(bool noVisibleYZ READ noVisibleYZ WRITE setNoVisibleYZ NOTIFY noVisibleYZChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(bool permission READ permission WRITE setPermission NOTIFY permissionChanged)
    // Whether the page offers the sleep time and the low-battery warning
    // for this mouse.
    Q_PROPERTY(bool offersSleepTime READ offersSleepTime NOTIFY offeredSettingsChanged)
    Q_PROPERTY(bool offersLowBatteryWarn READ offersLowBatteryWarn NOTIFY offeredSettingsChanged)
public:
    // productSeries is the edition the device page runs in.
    MSSettingManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                     LanguageManager* language, const QString& productSeries = ProductSeries,
                     QObject* parent = nullptr);

    QString deviceName() const override { return m_deviceName; }
    void setDeviceName(const QString& name);
    QString connectType() const override { return m_connectType; }
    void setConnectType(const QString& type);
    int sleepTime() const { return m_sleepTime; }
    void setSleepTime(int minutes);
    QString curFWVersion() const { return m_curFWVersion; }
    void setCurFWVersion(const QString& version);
    QString curTransparentVersion() const { return m_curTransFWVersion; }
    void setCurTransparentVersion(const QString& version);
    QString curDongleVersion() const { return m_curDongleVersion; }
    void setCurDongleVersion(const QString& version);
    QString curDongleTransVersion() const { return m_curDongleTransVersion; }
    bool versionsRead() const { return m_versionsRead; }
    void setCurDongleTransVersion(const QString& version);
    QString lastFWVersion() const { return m_lastFWVersion; }
    void setLastFWVersion(const QString& version) override;
    QString lastDongleVersion() const { return m_lastDongleVersion; }
    void setLastDongleVersion(const QString& version) override;
    bool isWired() const override { return m_isWired; }
    void setIsWired(bool wired);
    ProductColorModel* productColorModel() const;
    int lowBatteryWarn() const { return m_lowBatteryWarn; }
    void setLowBatteryWarn(int state);
    int prodColorType() const { return m_prodColorType; }
    bool noVisibleYZ() const { return m_noVisibleYZ; }
    void setNoVisibleYZ(bool visible);
    int chipType() const override { return m_chipType; }
    void setChipType(int chip);
    bool permission() const { return m_permission; }
    void setPermission(bool permission);
    bool offersSleepTime() const;
    bool offersLowBatteryWarn() const;

    // Reads the stored colour and asks the data engine for the versions and
    // settings; the page index is not used.
    Q_INVOKABLE void loadInfo(int pageIndex);
    // Each shows the value at once; a refusal toasts and puts back what the
    // mouse holds. False, with nothing shown, when there is no mouse.
    Q_INVOKABLE bool writeSleepTime(int value);
    // Asks the mouse for the sleep time it gives now; sleepTimeRead tells
    // it, -1 when it gives none (at once when there is no mouse).
    Q_INVOKABLE void readSleepTime();
    // Starts the factory reset, off the GUI thread; false without a mouse.
    // factoryResetFinished tells whether the mouse confirmed it.
    Q_INVOKABLE bool resetToDeviceDefaults();
    // Stores the 1-based colour for the model and shows it.
    Q_INVOKABLE void writeProdColorType(int newColorType);
    Q_INVOKABLE bool writeLowBatteryWarn(int value);
    // Shows the colour without storing it.
    Q_INVOKABLE void setProdColorType(int newColorType);
    // Whether the page offers the factory reset, in an edition, for the
    // chip and name the device page shows.
    Q_INVOKABLE bool offersFactoryReset(const QString& productSeries, int pageChipType,
                                        const QString& pageDeviceName) const;

    int oldDeviceType() const override { return m_oldDeviceType; }
    void setOldDeviceType(int type) { m_oldDeviceType = type; }
    // The receiver's folder on the firmware server.
    QString dongleName() const override { return m_dongleName; }
    QString deviceRealName() const override { return m_deviceRealName; }
    QString& storedVersion(Version which) override;

public slots:
    // The data engine's versions and settings: a setting the map lacks was
    // not read.
    void onMsSetInfo(const QVariantMap& retMap);
    // The versions the device page read before a forced upgrade.
    void onMsVersions(const QVariantMap& retMap);

signals:
    void factoryResetFinished(bool reset);
    void sleepTimeRead(int minutes);
    void sleepTimeChanged();
    void curFWVersionChanged();
    void curTransparentVersionChanged();
    void curDongleVersionChanged();
    void curDongleTransVersionChanged();
    void versionsReadChanged();
    void isWiredChanged();
    void lastFWVersionChanged();
    void lastDongleVersionChanged();
    void deviceNameChanged();
    void connectTypeChanged();
    void productColorModelChanged();
    void lowBatteryWarnChanged();
    void prodColorTypeChanged();
    void permissionChanged();
    void emitGetMsSetInfoList();
    void noVisibleYZChanged();
    void chipTypeChanged();
    void offeredSettingsChanged();

private:
    void setVersionsRead(bool read);
    void getDeviceInfo();
    void loadProductColorTypeConfig();
    void readProdColorType();
    void applyDeviceVersions(const QVariantMap& retMap);
    void applyNordicReceiverRule();
    void setVisibilityFlags();
    void toast(const QString& kind, const char* text);
    void finishReset(bool reset);
    enum Setting { SleepTime, LowBatteryWarn };
    struct SettingRow;
    bool write(Setting setting, int value);

    const QString m_productSeries;
    QPointer<ProductColorModel> m_productColorModel;

    QString m_deviceName;
    QString m_deviceRealName;
    QString m_connectType;
    bool m_isWired = false;
    int m_chipType = 0;
    int m_oldDeviceType = 0;
    QString m_dongleName;
    QString m_dongleChipId = QStringLiteral("15");
    QString m_curFWVersion;
    QString m_curTransFWVersion;
    QString m_curDongleVersion;
    QString m_curDongleTransVersion;
    bool m_versionsRead = false;
    QString m_lastFWVersion;
    QString m_lastDongleVersion;
    int m_sleepTime = 0;
    int m_lowBatteryWarn = 0;
    int m_prodColorType = 0;
    bool m_noVisibleYZ = false;
    bool m_permission = false;
    SettingWrites m_writes;
};
