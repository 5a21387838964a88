#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class BaseDevice;
class MQuickView;
class PromptManager;

// The station screen page: pictures, play order, screen time and the home
// background of a station with a screen.
// A stand-in until the page is built: what it adds does nothing yet.
class SRDisplayManager : public QObject
{
    Q_OBJECT
public:
    SRDisplayManager(MQuickView* view, BaseDevice* device, PromptManager* prompt, const QString& deviceName,
                     QObject* parent = nullptr);

public slots:
    void onGetImageName(const QVariantMap& map);
    void onGetPlayOrderList(const QVariantMap& map);
    void onGetScreenTime(const QVariantMap& map);
    void onGetHomeBackground(const QVariantMap& map);

signals:
    void emitGetImageName();
    void emitGetPlayOrderList();
    void emitGetScreenTime();
    void emitGetHomeBackground();

private:
    const QPointer<MQuickView> m_view;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QString m_deviceName;
};
