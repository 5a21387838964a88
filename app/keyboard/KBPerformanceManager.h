#pragma once

#include "writes/HeldValue.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class BaseDevice;
class KBServiceManager;
class PromptManager;

// The keyboard performance page: one of three performance modes, and the
// keyboard's automatic switch into the fastest one while it is wired or
// charging. The mode is read through the data engine; each change shows at
// once, is written on the device's worker and is stored once the keyboard
// took it; a refusal puts back what the keyboard holds.
class KBPerformanceManager : public QObject
{
    Q_OBJECT
    // 1 Hyper Core, 2 Fire, 3 Standard.
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    // The mode and the automatic Hyper Core held are those of the
    // configuration the device object is in: read or written there.
    Q_PROPERTY(bool modeKnown READ modeKnown NOTIFY modeKnownChanged FINAL)
    // As a settings page (ShownValues.qml): whether the page shows what it
    // reads (the cards and the automatic Hyper Core), only once the mode was
    // read where the device object is; while it does not, the failed read's
    // word in English, marked in the ShownValues context, or empty while the
    // mode is being read.
    Q_PROPERTY(bool showsValues READ showsValues NOTIFY showsValuesChanged FINAL)
    Q_PROPERTY(QString hiddenValuesNote READ hiddenValuesNote NOTIFY hiddenValuesNoteChanged FINAL)
    Q_PROPERTY(bool autoSupernucleus READ autoSupernucleus WRITE setAutoSupernucleus NOTIFY autoSupernucleusChanged
                   FINAL)
    Q_PROPERTY(bool autoTopSpeed READ autoTopSpeed WRITE setAutoTopSpeed NOTIFY autoTopSpeedChanged FINAL)
    Q_PROPERTY(bool wired READ wired WRITE setWired NOTIFY wiredChanged FINAL)
    // The keyboard reports external power.
    Q_PROPERTY(bool charged READ charged WRITE setCharged NOTIFY chargedChanged FINAL)
public:
    static constexpr int HyperCore = 1;
    static constexpr int Fire = 2;
    static constexpr int Standard = 3;

    KBPerformanceManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                         QObject* parent = nullptr);

    int mode() const { return m_mode; }
    void setMode(int mode);
    bool autoSupernucleus() const { return m_autoSupernucleus; }
    void setAutoSupernucleus(bool on);
    bool autoTopSpeed() const { return m_autoTopSpeed; }
    void setAutoTopSpeed(bool on);
    bool wired() const { return m_wired; }
    void setWired(bool wired);
    bool charged() const { return m_charged; }
    void setCharged(bool charged);
    bool modeKnown() const { return m_modeKnown; }
    bool showsValues() const { return m_showsValues; }
    QString hiddenValuesNote() const { return m_hiddenValuesNote; }

    // Refreshes the connection and asks for the mode; the page index is not
    // used.
    Q_INVOKABLE void loadInfo(int pageIndex);
    // The window names the configuration the device object is in: a mode
    // held from another one is unknown, and what the page reads hidden,
    // until its own is read.
    Q_INVOKABLE void configurationShown();
    // A page mode; others are ignored.
    Q_INVOKABLE void setPerformanceMode(int mode);
    // 1 on, 0 off; a value already shown is not written again.
    Q_INVOKABLE void writeAutoSupernucleus(int value);
    Q_INVOKABLE void writeAutoTopSpeed(int value);

    void getDeviceInfo();
    void getPerformaceMode();

public slots:
    void onGetPerformanceMode(const QVariantMap& map);
    void onEmitCustomChange(const QVariantMap& customData);

signals:
    void emitGetPerformanceMode();
    void modeChanged();
    void autoSupernucleusChanged();
    void autoTopSpeedChanged();
    void wiredChanged();
    void chargedChanged();
    void modeKnownChanged();
    void showsValuesChanged();
    void hiddenValuesNoteChanged();

private:
    template<typename T>
    void write(HeldValue<T>& writes, const T& shown, const T& value, void (KBPerformanceManager::*show)(T),
               std::function<bool(BaseDevice&)> request, std::function<void(bool)> answered);
    void toast(const char* text);
    // The mode held was read or written where the device object is.
    void modeHeldHere();
    void setModeKnown(bool known);
    // The read answered where the device object is: read (note null), or
    // refused, its word (note) shown unless the page shows what an earlier
    // read there gave.
    void valuesAnswered(const char* note);
    void setShowsValues(bool shows, const char* note);

    const QPointer<KBServiceManager> m_service;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    int m_mode = Standard;
    bool m_autoSupernucleus = false;
    bool m_autoTopSpeed = false;
    bool m_wired = false;
    bool m_charged = false;
    // The device object's entry count where the mode held was read or
    // written; 0: none.
    quint64 m_modeEntry = 0;
    bool m_modeKnown = false;
    // The device object's entry count where the page's read was last
    // answered; 0: none.
    quint64 m_valuesEntry = 0;
    bool m_showsValues = false;
    QString m_hiddenValuesNote;
    HeldValue<int> m_modeWrites;
    HeldValue<bool> m_autoSupernucleusWrites;
    HeldValue<bool> m_autoTopSpeedWrites;
};
