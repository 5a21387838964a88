#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class BaseDevice;

// The sound-effect carousel of a headset, filled from its device profile.
// A stand-in until the page is built: what it adds does nothing yet.
class HpSoundEffectsManager : public QObject
{
    Q_OBJECT
public:
    HpSoundEffectsManager(BaseDevice* device, const QString& deviceName, QObject* parent = nullptr);

private:
    const QPointer<BaseDevice> m_device;
    const QString m_deviceName;
};
