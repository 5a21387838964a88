#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class BaseDevice;
class MQuickView;
class PromptManager;

// The station lighting page: the light modes of a base station or headset.
// A stand-in until the page is built: what it adds does nothing yet.
class STLightingManager : public QObject
{
    Q_OBJECT
public:
    STLightingManager(MQuickView* view, BaseDevice* device, PromptManager* prompt, const QString& deviceName,
                      QObject* parent = nullptr);

public slots:
    void onGetDgCurLightModel(const QVariantMap& map);
    void onGetDgLightModelInfo(const QVariantMap& map);
    void onGetDgSingleLightModelInfo(const QVariantMap& map);

signals:
    void emitGetDgCurLightModel(int lightType);
    void emitGetDgLightModelInfo(int id, int lightType);
    void emitGetSingleDgLightModelInfo(int id);

private:
    const QPointer<MQuickView> m_view;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QString m_deviceName;
};
