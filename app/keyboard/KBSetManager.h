#pragma once

#include "shell/BuildConstants.h"
#include "writes/HeldValue.h"
#include "shell/SettingsPageManager.h"
#include "shell/models/ProductColorModel.h"

#include <QHash>
#include <QPointer>
#include <QVariant>

// The keyboard settings page: the firmware versions of the keyboard and its
// receiver, the wireless sleep time, the USB report rate, the product colour
// shown for the model, the hidden key settings (WASD swap, Win lock, 6-key
// rollover, key filter, travel measurement mode) and the factory reset.
// Versions, sleep time and rate arrive from the data engine; every change
// shows at once, is written on the device's worker, and is stored once the
// keyboard took it. The firmware update of the keyboard, its light
// controller and its receiver runs through the settings pages' shared flow.
class KBSetManager : public SettingsPageManager, public FirmwareUpdatePage
{
    Q_OBJECT
    Q_PROPERTY(int wasdSwitchState READ wasdSwitchState WRITE setWasdSwitchState NOTIFY wasdSwitchStateChanged)
    Q_PROPERTY(int winLockState READ winLockState WRITE setwinLockState NOTIFY winLockStateChanged)
    Q_PROPERTY(int fullKeyLockState READ fullKeyLockState WRITE setfullKeyLockState NOTIFY fullKeyLockStateChanged)
    Q_PROPERTY(int sleepTime READ sleepTime WRITE setSleepTime NOTIFY sleepTimeChanged)
    Q_PROPERTY(QString curFWVersion READ curFWVersion WRITE setCurFWVersion NOTIFY curFWVersionChanged)
    Q_PROPERTY(QString curTransFWVersion READ curTransparentVersion WRITE setCurTransparentVersion NOTIFY
                   curTransparentVersionChanged)
    Q_PROPERTY(QString curDongleVersion READ curDongleVersion WRITE setCurDongleVersion NOTIFY curDongleVersionChanged)
    Q_PROPERTY(QString curDongleTransVersion READ curDongleTransVersion WRITE setCurDongleTransVersion NOTIFY
                   curDongleTransVersionChanged)
    Q_PROPERTY(bool isWired READ isWired WRITE setIsWired NOTIFY isWiredChanged)
    // The newest firmware the server offers, once a check read it.
    Q_PROPERTY(QString lastFWVersion READ lastFWVersion WRITE setLastFWVersion NOTIFY lastFWVersionChanged)
    Q_PROPERTY(
        QString lastDongleVersion READ lastDongleVersion WRITE setLastDongleVersion NOTIFY lastDongleVersionChanged)
    Q_PROPERTY(int filterLevel READ filterLevel WRITE setFilterLevel NOTIFY filterLevelChanged)
    Q_PROPERTY(int evaluationMode READ evaluationMode WRITE setEvaluationMode NOTIFY evaluationModeChanged)
    Q_PROPERTY(int prodColorType READ prodColorType WRITE setProdColorType NOTIFY prodColorTypeChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    // 0-3 for 125, 250, 500 and 1000 Hz; -1 while unknown.
    Q_PROPERTY(int usbReport READ usbReport WRITE setUsbReport NOTIFY usbReportChanged)
    Q_PROPERTY(ProductColorModel* productColorModel READ productColorModel NOTIFY productColorModelChanged)
    // Whether the page offers the report rate and the sleep time for this
    // model.
    Q_PROPERTY(bool offersUsbReport READ offersUsbReport NOTIFY deviceNameChanged)
    Q_PROPERTY(bool offersSleepTime READ offersSleepTime NOTIFY deviceNameChanged)
public:
    // The filter level shown before any is set: the middle of 0-6.
    static constexpr int NeutralFilterLevel = 3;
    static constexpr int UnknownUsbReport = -1;

    // productSeries is the edition the device page runs in.
    KBSetManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                 LanguageManager* language, const QString& productSeries = ProductSeries, QObject* parent = nullptr);

    int wasdSwitchState() const { return m_wasdSwitchState; }
    void setWasdSwitchState(int state);
    int winLockState() const { return m_winLockState; }
    void setwinLockState(int state);
    int fullKeyLockState() const { return m_fullKeyLockState; }
    void setfullKeyLockState(int state);
    int sleepTime() const { return m_sleepTime; }
    void setSleepTime(int minutes);
    QString curFWVersion() const { return m_curFWVersion; }
    void setCurFWVersion(const QString& version);
    QString curTransparentVersion() const { return m_curTransFWVersion; }
    void setCurTransparentVersion(const QString& version);
    QString curDongleVersion() const { return m_curDongleVersion; }
    void setCurDongleVersion(const QString& version);
    QString curDongleTransVersion() const { return m_curDongleTransVersion; }
    void setCurDongleTransVersion(const QString& version);
    bool isWired() const override { return m_isWired; }
    void setIsWired(bool wired);
    int filterLevel() const { return m_filterLevel; }
    void setFilterLevel(int level);
    int evaluationMode() const { return m_evaluationMode; }
    void setEvaluationMode(int mode);
    int prodColorType() const { return m_prodColorType; }
    QString deviceName() const override { return m_deviceName; }
    void setDeviceName(const QString& name);
    int usbReport() const { return m_usbReport; }
    void setUsbReport(int index);
    ProductColorModel* productColorModel() const;
    bool offersUsbReport() const;
    bool offersSleepTime() const;
    QString lastFWVersion() const { return m_lastFWVersion; }
    void setLastFWVersion(const QString& version) override;
    QString lastDongleVersion() const { return m_lastDongleVersion; }
    void setLastDongleVersion(const QString& version) override;

    // What the update flow reads.
    QString deviceRealName() const override { return m_deviceName; }
    QString dongleName() const override { return m_dongleName; }
    QString& storedVersion(Version which) override;
    QString connectType() const override { return m_connectType; }
    int chipType() const override { return m_chipType; }
    int oldDeviceType() const override { return 0; }
    QString lightControllerPid() const override { return m_lightMCUPid; }
    qreal logScale() const override;

    // Reads the stored colour and asks the data engine for the versions and
    // settings; the page index is not used.
    Q_INVOKABLE void loadInfo(int pageIndex);
    // The writes show the value at once and run off the GUI thread: false
    // only without a keyboard. A refusal puts back the value the keyboard
    // holds.
    Q_INVOKABLE bool setWASDSwitch(int value);
    Q_INVOKABLE bool setWinLock(int value);
    Q_INVOKABLE bool setFullKeyLock(int value);
    // Also stored once the keyboard took it; a refusal shows an error toast,
    // as do those of the filter level, the measurement mode and the report
    // rate.
    Q_INVOKABLE bool writeSleepTime(int value);
    Q_INVOKABLE bool setFilterLvl(int value);
    Q_INVOKABLE bool setEvlMode(int value);
    // Starts the factory reset, off the GUI thread; false without a keyboard.
    // factoryResetFinished tells whether the keyboard confirmed it.
    Q_INVOKABLE bool resetToDeviceDefaults();
    // Stores the 1-based colour for the model and shows it.
    Q_INVOKABLE void writeProdColorType(int newColorType);
    // Also stored once the keyboard took it.
    Q_INVOKABLE bool setUsbRp(int value);
    // Shows the colour without storing it.
    Q_INVOKABLE void setProdColorType(int newColorType);

    void getDeviceInfo();
    void loadProductColorTypeConfig();
    // The profile's configuration type, 0 when it has none.
    int loadConfigType();
    void readProdColorType();

public slots:
    // The data engine's versions and settings: a setting the map lacks keeps
    // what is shown.
    void onKBSetInfo(const QVariantMap& retMap);

signals:
    void factoryResetFinished(bool reset);
    void emitGetKBSetInfoList();
    void wasdSwitchStateChanged();
    void winLockStateChanged();
    void fullKeyLockStateChanged();
    void sleepTimeChanged();
    void curFWVersionChanged();
    void curDongleVersionChanged();
    void isWiredChanged();
    void filterLevelChanged();
    void evaluationModeChanged();
    void prodColorTypeChanged();
    void deviceNameChanged();
    void usbReportChanged();
    void productColorModelChanged();
    void curTransparentVersionChanged();
    void curDongleTransVersionChanged();
    void lastFWVersionChanged();
    void lastDongleVersionChanged();

private:
    using Setter = void (KBSetManager::*)(int);
    // Writes one setting shown by the member shown, stored under storeKey
    // once written; a failure toast when one is given.
    template<typename Write>
    bool writeSetting(Write write, int value, int KBSetManager::*shown, Setter show, const char* failure = nullptr,
                      const QString& storeKey = QString());
    // Whether the device object is where the last write of the setting
    // shown by the member was asked.
    bool stillWhereAsked(int KBSetManager::*shown) const;
    void toast(const QString& kind, const char* text);
    void finishReset(bool reset);
    // The receiver's folder on the firmware server, for the chips that have
    // one.
    void applyReceiverFolder(int wirelessChip);

    const QString m_productSeries;
    QPointer<ProductColorModel> m_productColorModel;

    QString m_deviceName;
    QString m_connectType;
    int m_chipType = 0;
    QString m_dongleName;
    // The light controller's product id, in decimal.
    QString m_lightMCUPid;
    bool m_isWired = false;
    int m_wasdSwitchState = 0;
    int m_winLockState = 0;
    int m_fullKeyLockState = 0;
    int m_sleepTime = 0;
    int m_filterLevel = NeutralFilterLevel;
    int m_evaluationMode = 0;
    int m_prodColorType = 0;
    int m_usbReport = UnknownUsbReport;
    QString m_curFWVersion;
    QString m_curTransFWVersion;
    QString m_curDongleVersion;
    QString m_curDongleTransVersion;
    QString m_lastFWVersion;
    QString m_lastDongleVersion;
    // The writes on their way, by the member that shows the setting, and
    // the device object's entry count as the last of them was asked.
    QHash<const int*, HeldValue<int>> m_writes;
    QHash<const int*, quint64> m_askedAt;
};
