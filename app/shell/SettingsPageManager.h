#pragma once

#include <QObject>
#include <QPointer>

class BaseDevice;
class DeviceHandler;
class LanguageManager;
class MQuickView;
class PromptManager;

// What the settings page of every device kind stands on: the view, the
// discovery thread, the device, toasts and the language, which the firmware
// update flow of those pages shares.
class SettingsPageManager : public QObject
{
    Q_OBJECT
public:
    SettingsPageManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                        LanguageManager* language, QObject* parent = nullptr);

protected:
    const QPointer<MQuickView> m_view;
    const QPointer<DeviceHandler> m_handler;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QPointer<LanguageManager> m_language;
};
