#pragma once

#include <QObject>
#include <QPointer>

class BaseDevice;

// The headset microphone page.
// A stand-in until the page is built: what it adds does nothing yet.
class HpMicrophoneManager : public QObject
{
    Q_OBJECT
public:
    HpMicrophoneManager(BaseDevice* device, QObject* parent = nullptr);

private:
    const QPointer<BaseDevice> m_device;
};
