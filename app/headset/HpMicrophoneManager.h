#pragma once

#include <QObject>
#include <QPointer>

class BaseDevice;

// The headset microphone page.
class HpMicrophoneManager : public QObject
{
    Q_OBJECT
public:
    HpMicrophoneManager(BaseDevice* device, QObject* parent = nullptr);

private:
    const QPointer<BaseDevice> m_device;
};
