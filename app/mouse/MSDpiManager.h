#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class BaseDevice;
class PromptManager;

// The mouse DPI page: the DPI levels, the current level and the DPI keys.
class MSDpiManager : public QObject
{
    Q_OBJECT
public:
    MSDpiManager(BaseDevice* device, PromptManager* prompt, const QString& deviceName, const QString& connectType,
                 QObject* parent = nullptr);

public slots:
    void slot_curDPIInfoListChanged(const QVariantMap& map);
    void slot_DPIKeyInfoListChanged(const QVariantMap& map);
    void slot_DPICurLevelInfoChanged(const QVariantMap& map);
    void slot_CustomChange(const QVariantMap& map);

signals:
    void sigGetDPIInfoChanged();
    void sigGetDPIKeyInfoList(QVariantList keyList, int layerId);
    void sigGetDPICurLevelInfo();

private:
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QString m_deviceName;
    const QString m_connectType;
};
