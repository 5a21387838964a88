#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class BaseDevice;
class DeviceHandler;
class LanguageManager;
class MQuickView;
class PromptManager;

// The keyboard settings page, with its firmware update.
class KBSetManager : public QObject
{
    Q_OBJECT
public:
    KBSetManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                 LanguageManager* language, QObject* parent = nullptr);

public slots:
    void onKBSetInfo(const QVariantMap& map);

signals:
    void emitGetKBSetInfoList();

private:
    const QPointer<MQuickView> m_view;
    const QPointer<DeviceHandler> m_handler;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QPointer<LanguageManager> m_language;
};
