#pragma once

#include <QObject>

// The receiver pairing page ("pairmanager"): the step the page is at and
// the device being paired.
class DevicePairManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pairState READ pairState WRITE setPairState NOTIFY pairStateChanged)
    Q_PROPERTY(int deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(int chipType READ chipType WRITE setChipType NOTIFY chipTypeChanged)
public:
    explicit DevicePairManager(QObject* parent = nullptr);

    // Prepares the page when the software settings open.
    Q_INVOKABLE void init() { }

    int pairState() const { return m_pairState; }
    // Stores and announces every step, also the current one, so the page
    // restarts a step it is asked to show again.
    Q_INVOKABLE void setPairState(int state);
    int deviceType() const { return m_deviceType; }
    void setDeviceType(int type);
    int chipType() const { return m_chipType; }
    void setChipType(int type);

signals:
    void pairStateChanged();
    void deviceTypeChanged();
    void chipTypeChanged();
    // A pairing thread reported its result.
    void pairingResultChanged();

private:
    int m_pairState = 0;
    int m_deviceType = -1;
    int m_chipType = -1;
};
