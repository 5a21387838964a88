#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class BaseDevice;
class MQuickView;
class PromptManager;

// The headset audio page.
// A stand-in until the page is built: what it adds does nothing yet.
class HpAudioManager : public QObject
{
    Q_OBJECT
public:
    HpAudioManager(MQuickView* view, BaseDevice* device, PromptManager* prompt, const QString& deviceName,
                   QObject* parent = nullptr);

private:
    const QPointer<MQuickView> m_view;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QString m_deviceName;
};
