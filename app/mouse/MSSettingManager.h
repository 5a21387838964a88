#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class BaseDevice;
class DeviceHandler;
class LanguageManager;
class MQuickView;
class PromptManager;

// The mouse settings page, with its firmware update.
class MSSettingManager : public QObject
{
    Q_OBJECT
public:
    MSSettingManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                     LanguageManager* language, QObject* parent = nullptr);

    Q_INVOKABLE void getRemoteFWVersion();

public slots:
    void onMsSetInfo(const QVariantMap& map);

signals:
    void emitGetMsSetInfoList();

private:
    const QPointer<MQuickView> m_view;
    const QPointer<DeviceHandler> m_handler;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QPointer<LanguageManager> m_language;
};
