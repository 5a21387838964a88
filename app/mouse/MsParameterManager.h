#pragma once

#include "shell/HostPointerSettings.h"
#include "writes/SettingWrites.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

class BaseDevice;
class RequestEffect;
class PromptManager;

// The mouse parameter page: the sensor parameters (motion sync, linear and
// ripple correction, glass tracking, sensor angle, lift-off distance), the
// button debounce delays, the report rate with its wireless 8 kHz switch and
// the DC switch, and the host's pointer speed and scroll settings. The
// parameter list arrives from the data engine, the other reads where the
// device's requests run; a change shows at once, is written there and, once
// it took, stored (SettingWrites). Host settings go through
// HostPointerSettings and follow its answers.
class MsParameterManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool wired READ wired WRITE setWired NOTIFY wiredChanged)
    Q_PROPERTY(int motionSync READ motionSync WRITE setMotionSync NOTIFY motionSyncChanged)
    Q_PROPERTY(int linearCorrection READ linearCorrection WRITE setLinearCorrection NOTIFY linearCorrectionChanged)
    Q_PROPERTY(int rippleCorrection READ rippleCorrection WRITE setRippleCorrection NOTIFY rippleCorrectionChanged)
    Q_PROPERTY(int glassOver READ glassOver WRITE setGlassOver NOTIFY glassOverChanged)
    Q_PROPERTY(int sensorAngle READ sensorAngle WRITE setSensorAngle NOTIFY sensorAngleChanged)
    Q_PROPERTY(int silentHeight READ silentHeight WRITE setSilentHeight NOTIFY silentHeightChanged)
    Q_PROPERTY(int returnRate READ returnRate WRITE setReturnRate NOTIFY returnRateChanged)
    Q_PROPERTY(int buttonPressDelay READ buttonPressDelay WRITE setBtnPressDelay NOTIFY buttonPressDelayChanged)
    Q_PROPERTY(int btnLiftDelay READ btnLiftDelay WRITE setBtnLiftDelay NOTIFY btnLiftDelayChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(bool wireless8kSwitch READ wireless8kSwitch WRITE setWireless8kSwitch NOTIFY wireless8kSwitchChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)
    Q_PROPERTY(bool dcSwitchState READ dcSwitchState WRITE setDcSwitchState NOTIFY dcSwitchStateChanged)
    Q_PROPERTY(int wheelScrollLine READ wheelScrollLine WRITE setWheelScrollLine NOTIFY wheelScrollLineChanged)
    Q_PROPERTY(int mouseSpeed READ mouseSpeed WRITE setMouseSpeed NOTIFY mouseSpeedChanged)
    Q_PROPERTY(int wheelScrollType READ wheelScrollType WRITE setWheelScrollType NOTIFY wheelScrollTypeChanged)
    Q_PROPERTY(
        QVariantList silentHeightList READ silentHeightList WRITE setSilentHeightList NOTIFY silentHeightListChanged)
    Q_PROPERTY(bool supGlassOver READ supGlassOver WRITE setSupGlassOver NOTIFY supGlassOverChanged)
public:
    // The bounds of the host values a page may ask for.
    static constexpr int MinScrollLines = 0;
    static constexpr int MaxScrollLines = 100;

    MsParameterManager(BaseDevice* device, PromptManager* prompt, QObject* parent = nullptr);
    ~MsParameterManager() override;

    bool wired() const { return m_wired; }
    void setWired(bool wired);
    int motionSync() const { return m_motionSync; }
    int linearCorrection() const { return m_linearCorrection; }
    int rippleCorrection() const { return m_rippleCorrection; }
    int glassOver() const { return m_glassOver; }
    int sensorAngle() const { return m_sensorAngle; }
    int silentHeight() const { return m_silentHeight; }
    int returnRate() const { return m_returnRate; }
    int buttonPressDelay() const { return m_buttonPressDelay; }
    int btnLiftDelay() const { return m_btnLiftDelay; }
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString& series);
    bool wireless8kSwitch() const { return m_wireless8kSwitch != 0; }
    int chipType() const { return m_chipType; }
    void setChipType(int chip);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);
    bool dcSwitchState() const { return m_dcSwitchState; }
    int wheelScrollLine() const { return m_wheelScrollLine; }
    int mouseSpeed() const { return m_mouseSpeed; }
    int wheelScrollType() const { return m_wheelScrollType; }
    QVariantList silentHeightList() const { return m_silentHeightList; }
    void setSilentHeightList(const QVariantList& heights);
    bool supGlassOver() const { return m_supGlassOver; }
    void setSupGlassOver(bool supported);

    // Reads the device information and the product series, asks for the
    // capabilities and the host values, and the data engine for the
    // parameter list; the page index is not used.
    Q_INVOKABLE void loadInfo(int pageIndex);
    // Asks for the parameter list; it shows when the answer comes.
    Q_INVOKABLE void getParameterListInfo();
    // Sets the lift-off height that the list holds as this number.
    Q_INVOKABLE void wirteSlientHeight(double value);
    // With flag, the value shows and goes to the mouse and, once it took, is
    // stored; without it only the property follows (a value read from the
    // mouse).
    Q_INVOKABLE void setMotionSync(int value, bool flag = true);
    Q_INVOKABLE void setLinearCorrection(int value, bool flag = true);
    Q_INVOKABLE void setRippleCorrection(int value, bool flag = true);
    Q_INVOKABLE void setGlassOver(int value, bool flag = true);
    Q_INVOKABLE void setSensorAngle(int value, bool flag = true);
    Q_INVOKABLE void setSilentHeight(int value, bool flag = true);
    Q_INVOKABLE void setReturnRate(int value, bool flag = true);
    // Asks for the report rate; it shows when the answer comes.
    Q_INVOKABLE void getReturnRate();
    Q_INVOKABLE void setBtnPressDelay(int value, bool flag = true);
    Q_INVOKABLE void setBtnLiftDelay(int value, bool flag = true);
    Q_INVOKABLE void setWireless8kSwitch(int value, bool flag = true);
    // Host values: with flag they are written to the host and the property
    // follows once the host took them; out-of-range values are bounded
    // first. A refused write keeps the property and shows an error.
    Q_INVOKABLE void setMouseSpeed(int value, bool flag = true);
    Q_INVOKABLE void setWheelScrollType(int Type, bool flag = true);
    Q_INVOKABLE void setWheelScrollLine(int value, bool flag = true);
    Q_INVOKABLE void setDcSwitchState(bool newDcSwitchState);
    // Configuration values the page's groups depend on.
    Q_INVOKABLE bool isOfficeModel(const QString& name) const;
    Q_INVOKABLE bool hasThreeLiftOffChoices(const QString& name) const;
    Q_INVOKABLE bool hasOtherGlassSensor(const QString& name) const;

    // Asks for the capabilities: glass tracking and the lift-off heights.
    void getSupportParameterInfo();
    void getDeviceInfo();
    void loadProductSeries();
    // Asks the host for the pointer speed and scroll value; the properties
    // follow when it answers.
    void getSysParameterInfo();

public slots:
    void onMsParameterInfo(const QVariantMap& map);
    void slot_CustomChange(const QVariantMap& customData);

signals:
    void emitGetMsParameterInfoList();
    void motionSyncChanged();
    void linearCorrectionChanged();
    void rippleCorrectionChanged();
    void glassOverChanged();
    void sensorAngleChanged();
    void silentHeightChanged();
    void wiredChanged();
    void returnRateChanged();
    void buttonPressDelayChanged();
    void btnLiftDelayChanged();
    void wheelScrollLineChanged();
    void mouseSpeedChanged();
    void wheelScrollTypeChanged();
    void silentHeightListChanged();
    void supGlassOverChanged();
    void productSeriesChanged();
    void wireless8kSwitchChanged();
    void chipTypeChanged();
    void deviceNameChanged();
    void dcSwitchStateChanged();

private:
    enum class Parameter {
        MotionSync,
        Linear,
        Ripple,
        GlassOver,
        SensorAngle,
        SilentHeight,
        PressDelay,
        LiftDelay,
        Wireless8k
    };
    struct ParameterRow;
    static const ParameterRow& row(Parameter parameter);

    // Settings whose writes keep their own order, after the parameters.
    enum Setting { ReturnRate = int(Parameter::Wireless8k) + 1, DcSwitch };

    // Writes one parameter as the setters do; taken follows once the mouse
    // took it.
    void setParameter(Parameter parameter, int value, bool flag, std::function<void()> taken = {});
    void write(SettingWrites::Change change);
    // Asks the device for a read; apply gets the answer, here.
    void read(QVariantMap (BaseDevice::*read)(), const RequestEffect& effect,
              std::function<void(const QVariantMap&)> apply);
    void assign(int& member, int value, void (MsParameterManager::*changed)());
    void applyParameterList(const QVariantMap& map);
    void onHostRead(const HostPointerSettings::Values& values);
    void onHostWritten(HostPointerSettings::Setting setting, int value, bool ok);
    void writeHost(HostPointerSettings::Setting setting, int value, bool flag);
    void toast(const char* text);

    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    HostPointerSettings* const m_host;

    bool m_wired = false;
    int m_motionSync = 0;
    int m_linearCorrection = 0;
    int m_rippleCorrection = 0;
    int m_glassOver = 0;
    int m_sensorAngle = 0;
    int m_silentHeight = -1;
    int m_returnRate = 0;
    int m_buttonPressDelay = 2;
    int m_btnLiftDelay = 8;
    QString m_productSeries;
    int m_wireless8kSwitch = 0;
    int m_chipType = 0;
    QString m_deviceName;
    bool m_dcSwitchState = false;
    int m_wheelScrollLine = 1;
    int m_mouseSpeed = HostPointerSettings::DefaultSpeed;
    int m_wheelScrollType = 0;
    QVariantList m_silentHeightList;
    bool m_supGlassOver = false;
    SettingWrites m_writes;
};
