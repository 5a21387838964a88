#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class BaseDevice;
class PromptManager;

// The mouse sensor-parameter page.
// A stand-in until the page is built: what it adds does nothing yet.
class MsParameterManager : public QObject
{
    Q_OBJECT
public:
    MsParameterManager(BaseDevice* device, PromptManager* prompt, QObject* parent = nullptr);

public slots:
    void onMsParameterInfo(const QVariantMap& map);
    void slot_CustomChange(const QVariantMap& map);

signals:
    void emitGetMsParameterInfoList();

private:
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
};
