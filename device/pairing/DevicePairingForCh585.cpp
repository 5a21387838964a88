#include "DevicePairingForCh585.h"

#include "PairingTiming.h"

#include "core/DeviceLog.h"
#include "protocol/BaseProtocol.h"

DevicePairingForCh585::DevicePairingForCh585(QString deviceName, QString connectType, QObject* parent)
    : DevicePairing(std::move(deviceName), std::move(connectType), parent)
{
    frameForChip();
}

bool DevicePairingForCh585::enterPairingMode(Pass& pass)
{
    if (!openReceiver(pass))
        return false;
    pass.resetCounts();
    if (!m_protocol->setDgPaiMode()) {
        qCCritical(lcDevice) << "setDgPaiMode fail!";
        closeAndRelease();
        fail(Failure::Refused);
        return false;
    }
    m_accessAddress = generate_access_address();
    if (!pause(PairingTiming::current().settleMs))
        return false;
    if (!m_protocol->updateDgCh585RFAddress(m_accessAddress, true)) {
        qCCritical(lcDevice) << "updateDgCh585RFAddress fail!";
        closeAndRelease();
        fail(Failure::Refused);
        return false;
    }
    pass.phase = 1;
    pass.misses = 0;
    return true;
}

// The query polls the receiver for a while itself; a stop ends it early.
void DevicePairingForCh585::askOnce()
{
    if (!pause(PairingTiming::current().pollIntervalMs))
        return;
    const bool paired = m_protocol->getDgTelinkPaiMode(quint8(m_deviceType));
    if (!m_running)
        return;
    if (paired) {
        qCInfo(lcDevice) << "Pairing success!";
        m_protocol->exitTelinkDgPaiState();
    } else {
        qCCritical(lcDevice) << "getDgTelinkPaiMode fail!";
    }
    closeAndRelease();
    finish(paired);
}

void DevicePairingForCh585::run()
{
    Pass pass;
    while (m_running) {
        createObjects();
        if (passEndsAtPidChange([this] { return ChangePid(m_pid); }))
            continue;
        if (enterPairingMode(pass))
            askOnce();
    }
    leavePairingAfterStop(pass, true);
    releaseObjects();
}
