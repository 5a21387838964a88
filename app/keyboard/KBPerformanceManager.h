#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class BaseDevice;
class KBServiceManager;
class PromptManager;

// The keyboard performance page: the performance mode of the open keyboard.
// A stand-in until the page is built: what it adds does nothing yet.
class KBPerformanceManager : public QObject
{
    Q_OBJECT
public:
    KBPerformanceManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                         QObject* parent = nullptr);

public slots:
    void onGetPerformanceMode(const QVariantMap& map);
    void onEmitCustomChange(const QVariantMap& map);

signals:
    void emitGetPerformanceMode();

private:
    const QPointer<KBServiceManager> m_service;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
};
