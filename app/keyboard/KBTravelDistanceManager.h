#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class BaseDevice;
class KBServiceManager;
class PromptManager;

// The magnetic-switch travel page: trigger travel and rapid trigger per key,
// the demo mode, WASD anti-shake and the global rapid-trigger configuration.
class KBTravelDistanceManager : public QObject
{
    Q_OBJECT
public:
    KBTravelDistanceManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                            QObject* parent = nullptr);

public slots:
    void onTriggerInfoList(const QVariantMap& map);
    void onGetWasdShake(const QVariantMap& map);
    void onGetGlobalRTConfigID(const QVariantMap& map);
    void onSetGlobalRTConfigID();
    void onEmitRTChange(const QVariantMap& map);

signals:
    void emitGetTriggerInfoList(QVariantList keyList);
    void emitInDemoMode();
    void emitExitDemoMode();
    void emitSetWASDShake(int shake);
    void emitGetWasdShake();
    void emitGetGlobalRTConfigID();
    void emitSetGlobalRTConfigID(int id);
    // Rapid trigger was switched on with no key selected; the main window
    // asks the user to pick one first.
    void noDeviceKeyClicked();

private:
    const QPointer<KBServiceManager> m_service;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
};
