#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class BaseDevice;
class MQuickView;

// The headset surround page.
// A stand-in until the page is built: what it adds does nothing yet.
class HpSurroundManager : public QObject
{
    Q_OBJECT
public:
    HpSurroundManager(MQuickView* view, BaseDevice* device, const QString& deviceName, QObject* parent = nullptr);

private:
    const QPointer<MQuickView> m_view;
    const QPointer<BaseDevice> m_device;
    const QString m_deviceName;
};
