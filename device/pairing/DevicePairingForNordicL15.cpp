#include "DevicePairingForNordicL15.h"

#include "PairingTiming.h"

#include "core/DeviceLog.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <QtEndian>

#include <cstring>

namespace {

// The receiver's mode that takes memory writes, and the three places of its
// product id.
constexpr unsigned char WriteMode = 0x85;
constexpr unsigned char WriteModeLength = 9;
constexpr quint32 ProductIdPlaces[] = {4, 20, 24};
// [count 4][address, 32-bit little-endian][product id, 32-bit little-endian]
constexpr unsigned char ProductIdCount = 4;
constexpr unsigned char ProductIdRecordLength = 9;

} // namespace

DevicePairingForNordicL15::DevicePairingForNordicL15(QString deviceName, QString connectType, QObject* parent)
    : DevicePairing(std::move(deviceName), std::move(connectType), parent)
{
    frameForChip();
}

bool DevicePairingForNordicL15::ChangePid(int pid)
{
    if (!m_protocol)
        return false;
    std::memset(m_replyBuffer, 0, sizeof m_replyBuffer);
    m_replyBuffer[0] = WriteMode;
    if (!m_protocol->setDgCurrentMode(m_replyBuffer, WriteModeLength))
        return false;
    for (const quint32 place : ProductIdPlaces) {
        std::memset(m_replyBuffer, 0, sizeof m_replyBuffer);
        m_replyBuffer[0] = ProductIdCount;
        qToLittleEndian(place, m_replyBuffer + 1);
        qToLittleEndian(quint32(pid), m_replyBuffer + 5);
        if (!m_protocol->setDgMemory(m_replyBuffer, ProductIdRecordLength))
            return false;
    }
    return m_protocol->resetDongle();
}

bool DevicePairingForNordicL15::enterPairingMode(Pass& pass)
{
    const PairingTiming timing = PairingTiming::current();
    if (!openReceiver(pass))
        return false;
    pass.resetCounts();
    pause(timing.settleMs);
    if (!m_protocol->setDgPaiMode()) {
        if (!refusedTooOften(pass))
            pause(timing.pollIntervalMs);
        return false;
    }
    pass.refusals = 0;
    m_accessAddress = generate_access_address();
    if (!m_protocol->updateDgRFAddress(m_accessAddress, false)) {
        releaseObjects();
        qCCritical(lcDevice) << "setDgPaiMode fail:" << m_accessAddress;
        fail(Failure::Refused);
        return false;
    }
    qCInfo(lcDevice) << "write rfAddress:" << m_accessAddress;
    pause(timing.settleMs);
    pass.phase = 1;
    return true;
}

// True once the receiver has left pairing mode.
bool DevicePairingForNordicL15::waitForDevice(Pass& pass)
{
    const PairingTiming timing = PairingTiming::current();
    if (!m_hid->openSingleDevice(m_devicePath)) {
        if (pass.openFailures >= timing.reopenLimit - 1) {
            qCCritical(lcDevice) << "openSingleDevice fail." << m_devicePath;
            fail(Failure::NotOpened);
        }
        ++pass.openFailures;
        pause(timing.pollIntervalMs);
        return false;
    }
    if (m_protocol->getDgCurrentMode() != 0) {
        ++pass.polls;
        pause(timing.pollIntervalMs);
        return false;
    }
    pass.phase = 2;
    return true;
}

void DevicePairingForNordicL15::confirmAddress(Pass& pass)
{
    // Failed reopenings while waiting count toward this open's limit.
    if (!openReceiver(pass))
        return;
    const quint32 address = getDgRFAddress();
    closeAndRelease();
    finish(address == m_accessAddress);
}

void DevicePairingForNordicL15::run()
{
    const PairingTiming timing = PairingTiming::current();
    Pass pass;
    while (m_running) {
        createObjects();
        if (passEndsAtPidChange([this] { return ChangePid(m_pid); }))
            continue;
        if (pass.phase == 0) {
            enterPairingMode(pass);
        } else if (pass.polls >= timing.pollLimit) {
            giveUp();
        } else if (pass.phase == 1) {
            waitForDevice(pass);
        } else {
            confirmAddress(pass);
        }
    }
    leavePairingAfterStop(pass);
    releaseObjects();
}
