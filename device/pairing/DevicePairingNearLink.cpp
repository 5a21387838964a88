#include "DevicePairingNearLink.h"

#include "PairingTiming.h"

#include "core/DeviceLog.h"
#include "protocol/BaseProtocol.h"

DevicePairingNearLink::DevicePairingNearLink(QString deviceName, QString connectType, QObject* parent)
    : DevicePairing(std::move(deviceName), std::move(connectType), parent)
    , m_pairModeAttempts(PairingTiming::current().nearLinkPairModeAttempts)
{
    frameForChip();
}

void DevicePairingNearLink::run()
{
    const PairingTiming timing = PairingTiming::current();
    Pass pass;
    while (m_running) {
        createObjects();
        if (pass.phase == 0) {
            if (!openReceiver(pass))
                continue;
            pass.resetCounts();
            if (m_protocol->setDgPaiMode()) {
                pass.phase = 1;
                pause(timing.pollIntervalMs);
            } else if (m_pairModeAttempts-- <= 1) {
                closeAndRelease();
                qCCritical(lcDevice) << "setDgPaiMode fail:" << m_accessAddress;
                fail(Failure::Refused);
            }
            continue;
        }
        if (pass.polls >= timing.pollLimit) {
            giveUp();
            continue;
        }
        unsigned char reply[HidReport::Size] = {};
        if (m_protocol->getDgPaiState(reply) != 1) {
            closeAndRelease();
            fail(Failure::NotPaired);
        } else if (reply[1] == 1) {
            m_protocol->exitDgPaiState();
            closeAndRelease();
            finish(true);
        } else {
            ++pass.polls;
            pause(timing.pollIntervalMs);
        }
    }
    leavePairingAfterStop(pass);
    releaseObjects();
}
