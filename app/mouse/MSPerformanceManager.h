#pragma once

#include "writes/SettingWrites.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class BaseDevice;
class RequestEffect;
class PromptManager;

// The mouse performance page: the report rate, the sensor mode of each rate,
// the RF strategy, the key-scan rate, the protocol type and the battery life
// they give. Reads arrive from the data engine; a change shows at once, is
// written where the device's requests run and, once it took, stored in the
// device's configuration (SettingWrites). Values read from the device are
// only shown, never written back.
class MSPerformanceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool wired READ wired WRITE setWired NOTIFY wiredChanged)
    Q_PROPERTY(int returnRate READ returnRate WRITE setReturnRate NOTIFY returnRateChanged)
    Q_PROPERTY(int modeID READ modeID WRITE setModeID NOTIFY modeIDChanged)
    Q_PROPERTY(QVector<int> modeList READ modeList WRITE setModeList NOTIFY modeListChanged)
    Q_PROPERTY(int rfStrengthSwitch READ rfStrengthSwitch WRITE setRfStrengthSwitch NOTIFY rfStrengthSwitchChanged)
    Q_PROPERTY(QString batteryLife READ batteryLife WRITE setBatteryLife NOTIFY batteryLifeChanged)
    Q_PROPERTY(bool hideRFStrength READ hideRFStrength WRITE setHideRFStrength NOTIFY hideRFStrengthChanged)
    Q_PROPERTY(QStringList sensorModeList READ sensorModeList WRITE setSensorModeList NOTIFY sensorModeListChanged)
    Q_PROPERTY(int keyScanRate READ keyScanRate WRITE setKeyScanRate NOTIFY keyScanRateChanged)
    Q_PROPERTY(int sendPackageType READ sendPackageType WRITE setSendPackageType NOTIFY sendPackageTypeChanged)
    Q_PROPERTY(
        bool visiblePackageType READ visiblePackageType WRITE setVisiblePackageType NOTIFY visiblePackageTypeChanged)
    // False while the page's read is on its way: the page says it reads.
    Q_PROPERTY(bool valuesRead READ valuesRead NOTIFY valuesReadChanged)
public:
    // productSeries is the edition the device page runs in.
    MSPerformanceManager(BaseDevice* device, PromptManager* prompt, const QString& productSeries,
                         QObject* parent = nullptr);

    bool wired() const { return m_wired; }
    int returnRate() const { return m_returnRate; }
    int modeID() const { return m_modeID; }
    int rfStrengthSwitch() const { return m_rfStrengthSwitch; }
    QString batteryLife() const { return m_batteryLife; }
    bool hideRFStrength() const { return m_hideRFStrength; }
    QStringList sensorModeList() const { return m_sensorModeList; }
    int keyScanRate() const { return m_keyScanRate; }
    int sendPackageType() const { return m_sendPackageType; }
    bool visiblePackageType() const { return m_visiblePackageType; }
    bool valuesRead() const { return m_valuesRead; }

    // Refreshes the device's identity, then asks the data engine for the
    // page's values; the page index is not used.
    Q_INVOKABLE void loadInfo(int pageIndex);
    // With flag, shows the report-rate index, writes it to the device and
    // stores it once taken; without, only shows it.
    Q_INVOKABLE void setReturnRate(int value, bool flag = true);
    // Pull reads: each applies what the device answers, when it answers,
    // without writing it back.
    Q_INVOKABLE void getReturnRate();
    Q_INVOKABLE void getSensorMode();
    // Gives report-rate index id the sensor mode modeID on the device, and
    // shows it as the mode; false without a device.
    Q_INVOKABLE bool setSensorMode(int id, int modeID);
    Q_INVOKABLE void getRFStrengthenSwitch();
    Q_INVOKABLE void setRfStrengthSwitch(int value, bool flag = true);
    // Only the shown mode; the device learns it through setSensorMode.
    Q_INVOKABLE void setModeID(int newMode);
    // The sensor mode of each report-rate index; QML reads it as the property.
    QVector<int> modeList() const { return m_modeList; }
    Q_INVOKABLE void setSendPackageType(int newSendPackageType, bool flag = true);

    void getDeviceInfo();
    // Whether version a is newer than b; a "V" in either is ignored.
    static bool compareVersion(const QString& a, const QString& b);
    // Writes the key-scan-rate index to the device.
    void setKeyScanRate(int rate);

    void setWired(bool wired);
    void setHideRFStrength(const bool& hide);
    void setBatteryLife(QString batteryLife);
    void setModeList(const QVector<int>& modeList);
    void setSensorModeList(const QStringList& sensorModeList);
    void setVisiblePackageType(bool visible);

public slots:
    void onMsPerformanceInfo(QVariantMap retMap);
    // The mouse changed its report rate itself: the page follows.
    void slot_CustomChange(QVariantMap customData);

signals:
    void emitGetMsPerformanceInfoList();
    void returnRateChanged();
    void wiredChanged();
    void modeIDChanged();
    void modeListChanged();
    void rfStrengthSwitchChanged();
    void batteryLifeChanged();
    void hideRFStrengthChanged();
    void sensorModeListChanged();
    void keyScanRateChanged();
    void sendPackageTypeChanged();
    void visiblePackageTypeChanged();
    void valuesReadChanged();

private:
    // Keeps the connection type, chip type and name of the device.
    void readIdentity();
    void setValuesRead(bool read);
    // What an empty battery-life text does to the shown one.
    enum class EmptyText { Clears, Ignored };
    void updateBatteryLife(int rate, int mode, int rfSwitch, int scanRate, int packageType, EmptyText empty);
    // Shows the key-scan rate read from the device.
    void showKeyScanRate(int rate);
    void showSensorMode(int id, int modeID);
    void showModeWithoutRate();
    // Asks the device for a read; apply gets the answer, here.
    void read(QVariantMap (BaseDevice::*read)(), const RequestEffect& effect,
              std::function<void(const QVariantMap&)> apply);
    // Settings whose writes keep their own order; each report-rate index
    // has its sensor-mode setting, SensorModes + index.
    enum Setting { ReturnRate, RfStrength, KeyScanRate, PackageType, SensorModes };
    // Writes a change (SettingWrites); a write asked makes the reads
    // requested before it stale.
    bool write(SettingWrites::Change change);
    void toast(const char* text);
    static void store(const QString& key, const QVariantMap& map);
    bool packageTypeOffered(const QString& receiverVersion) const;

    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QString m_productSeries;
    // A write was asked after the last read request went out.
    bool m_wroteSinceRequest = false;

    int m_returnRate = -1;
    bool m_wired = false;
    int m_modeID = 0;
    // The mode shown while no rate was known.
    int m_modeWithoutRate = 0;
    QVector<int> m_modeList;
    // Whether a read gave the modes; a rate reported before waits for them.
    bool m_modesRead = false;
    int m_rateWithoutModes = -1;
    int m_rfStrengthSwitch = 0;
    QString m_batteryLife;
    bool m_hideRFStrength = false;
    QString m_connectType;
    int m_chipType = 0;
    QString m_deviceName;
    QStringList m_sensorModeList;
    int m_keyScanRate = -1;
    int m_sendPackageType = -1;
    bool m_visiblePackageType = false;
    bool m_valuesRead = false;
    SettingWrites m_writes;
};
