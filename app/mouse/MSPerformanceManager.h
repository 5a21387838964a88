#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class BaseDevice;
class PromptManager;

// The mouse performance page: report rate, sensor and power settings.
class MSPerformanceManager : public QObject
{
    Q_OBJECT
public:
    MSPerformanceManager(BaseDevice* device, PromptManager* prompt, QObject* parent = nullptr);

public slots:
    void onMsPerformanceInfo(const QVariantMap& map);
    void slot_CustomChange(const QVariantMap& map);

signals:
    void emitGetMsPerformanceInfoList();

private:
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
};
