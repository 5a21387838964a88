#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class BaseDevice;
class DeviceHandler;
class LanguageManager;
class MQuickView;
class PromptManager;

// The headset settings page, with its firmware update.
class HpSettingsManager : public QObject
{
    Q_OBJECT
public:
    HpSettingsManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, LanguageManager* language,
                      PromptManager* prompt, QObject* parent = nullptr);

public slots:
    void onHpSetInfo(const QVariantMap& map);

signals:
    void emitGetHpSetInfoList();

private:
    const QPointer<MQuickView> m_view;
    const QPointer<DeviceHandler> m_handler;
    const QPointer<BaseDevice> m_device;
    const QPointer<LanguageManager> m_language;
    const QPointer<PromptManager> m_prompt;
};
