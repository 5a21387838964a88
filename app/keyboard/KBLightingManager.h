#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class BaseDevice;
class KBServiceManager;
class PromptManager;

// The keyboard lighting page: dynamic and fixed light modes, the current
// mode, the custom modes and the backlight and side-light switches.
class KBLightingManager : public QObject
{
    Q_OBJECT
public:
    KBLightingManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt, const QString& deviceName,
                      QObject* parent = nullptr);

public slots:
    void onDynamicLightList(const QVariantMap& map);
    void onFixedLightList(const QVariantMap& map);
    void onCurLightModel(const QVariantMap& map);
    void onGetBacklightSwitch(const QVariantMap& map);
    void onGetFixedCustomLightNum(int num);
    void setSideLight(int status);

signals:
    void emitGetDynamicLightList();
    void emitGetFixedLightList();
    void emitGetCurLightModel();
    void emitGetFixedCustomLightNum();
    void emitGetBacklightSwitch();

private:
    const QPointer<KBServiceManager> m_service;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QString m_deviceName;
};
