#include "SimReceiver.h"

#include "pairing/PairingTiming.h"
#include "protocol/CommandId.h"
#include "protocol/ProtocolTiming.h"

#include <QtEndian>

#include <utility>

namespace {

// After the receiver-mode and pairing-state templates.
constexpr unsigned char PairingMode = 0x81;
constexpr unsigned char QueryPairing = 0x01;
constexpr unsigned char LeavePairing = 0x80;
constexpr unsigned char LeaveTelinkPairing = 0x84;
constexpr unsigned char NewRfAddress = 0x8F;
// The mode a receiver in pairing mode reports; 0 is the normal mode.
constexpr unsigned char PairingModeValue = 0x81;
// Where the receiver keeps the product id it starts under.
constexpr quint32 ProductIdPlace = 4;
// The Telink product-id report, BA C0 lo hi 00 00 type, starts as the
// lighting update of chip-0 framing does; a receiver has no lighting.
constexpr unsigned char TelinkProductId[] = {0xBA, 0xC0};
constexpr int TelinkProductTypeByte = 6;

SimFirmware::Config receiverConfig(const QString& model, int framingChip)
{
    SimFirmware::Config config = SimFirmware::Config::forModel(model, QStringLiteral("wireless"));
    config.chipType = framingChip;
    return config;
}

// The queries that report in byte 1 of the answer.
SimReply reportIn(unsigned char value)
{
    QByteArray report = SimDevice::status(SimFirmware::StatusOk);
    report[1] = char(value);
    return SimReply {report, 0, {}};
}

SimIdentity receiverIdentity(const QString& model, quint16 productId, const QString& path)
{
    SimIdentity identity = SimIdentity::forModel(model, QStringLiteral("wireless"), path);
    if (productId)
        identity.productId = productId;
    return identity;
}

} // namespace

void SimReceiver::shortenWaits()
{
    PairingTiming pairing;
    pairing.settleMs = 1;
    pairing.openRetryMs = 1;
    pairing.pollIntervalMs = 1;
    pairing.telinkPassMs = 1;
    pairing.telinkSettleMs = 1;
    PairingTiming::setForTest(pairing);
    ProtocolTiming protocol;
    protocol.framingDelayPercent = 0;
    protocol.pairingPollIntervalMs = 1;
    ProtocolTiming::setForTest(protocol);
}

SimReceiver::SimReceiver(SimHidBackend& backend, const QString& model, int framingChip, quint16 productId,
                         const QString& path)
    : m_backend(backend)
    , m_device(backend.plug(receiverIdentity(model, productId, path)))
    , m_productIds {m_device->identity().productId}
    , firmware(m_device, receiverConfig(model, framingChip))
{
    using namespace CommandId;
    const auto on = [this](unsigned short id, SimReply (SimReceiver::*handler)(const QByteArray&, const QByteArray&)) {
        firmware.onCommand(id, [this, handler](const QByteArray& request, const QByteArray& payload) {
            return (this->*handler)(request, payload);
        });
    };
    on(ReceiverMode, &SimReceiver::mode);
    on(PairingState, &SimReceiver::pairingState);
    on(ReceiverProductId, &SimReceiver::productId);
    firmware.onCommand(CurrentMode, [this](const QByteArray&, const QByteArray&) { return currentMode(); });
    firmware.onCommand(ResetReceiver, [this](const QByteArray& request, const QByteArray&) { return reset(request); });
    firmware.onCommand(UpdateLightMode,
                       [this](const QByteArray& request, const QByteArray&) { return telinkProductId(request); });
    backend.onScan(this, [this] { reappear(); });
}

SimReceiver::~SimReceiver()
{
    m_backend.onScan(this, nullptr);
}

void SimReceiver::pairAtPoll(int poll)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_pairAtPoll = poll;
}

void SimReceiver::refusePairingMode(int count)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_refusals = count;
}

void SimReceiver::keepRfAddress(quint32 address)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(address, bytes.data());
    firmware.writeMemory(RfAddressRecord, bytes, SimFirmware::Memory::Receiver);
    std::lock_guard<std::mutex> locker(m_lock);
    m_keepsAddress = true;
}

void SimReceiver::answerPairedWith(unsigned char code)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_plainCode = code;
}

void SimReceiver::takeAddressAfterGap(bool gap)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_addressAfterGap = gap;
}

std::shared_ptr<SimDevice> SimReceiver::device() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_device;
}

QList<quint16> SimReceiver::productIds() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_productIds;
}

bool SimReceiver::inPairingMode() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_pairing;
}

int SimReceiver::polls() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_polls;
}

quint32 SimReceiver::rfAddress() const
{
    return qFromLittleEndian<quint32>(firmware.memory(RfAddressRecord, 4, SimFirmware::Memory::Receiver).constData());
}

int SimReceiver::productType() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_productType;
}

SimReply SimReceiver::mode(const QByteArray& request, const QByteArray& payload)
{
    if (quint8(payload[0]) != PairingMode)
        return SimFirmware::answer(SimFirmware::StatusOk, request);
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_refusals > 0) {
        --m_refusals;
        return SimFirmware::answer(SimFirmware::StatusError, request);
    }
    m_pairing = true;
    m_paired = false;
    m_polls = 0;
    // Telink pairing modes carry their kind's code, the office form the
    // device (1); the plain form nothing.
    m_pairedCode = quint8(payload[1]) ? quint8(payload[1]) : m_plainCode;
    return SimFirmware::answer(SimFirmware::StatusOk, request);
}

bool SimReceiver::poll()
{
    if (m_pairing && ++m_polls == m_pairAtPoll) {
        m_pairing = false;
        m_paired = true;
    }
    return m_paired;
}

SimReply SimReceiver::pairingState(const QByteArray& request, const QByteArray& payload)
{
    std::lock_guard<std::mutex> locker(m_lock);
    switch (quint8(payload[0])) {
    case QueryPairing: {
        const bool paired = poll();
        return reportIn(paired ? m_pairedCode : 0);
    }
    case LeavePairing:
    case LeaveTelinkPairing:
        m_pairing = false;
        break;
    case NewRfAddress:
        if (!m_keepsAddress) {
            const QByteArray address = payload.mid(m_addressAfterGap ? 2 : 1, 4);
            firmware.writeMemory(RfAddressRecord, address, SimFirmware::Memory::Receiver);
        }
        break;
    default:
        break;
    }
    return SimFirmware::answer(SimFirmware::StatusOk, request);
}

SimReply SimReceiver::currentMode()
{
    std::lock_guard<std::mutex> locker(m_lock);
    poll();
    return reportIn(m_pairing ? PairingModeValue : 0);
}

SimReply SimReceiver::productId(const QByteArray& request, const QByteArray& payload)
{
    restartUnder(qFromLittleEndian<quint16>(payload.constData()));
    return SimFirmware::answer(SimFirmware::StatusOk, request);
}

SimReply SimReceiver::reset(const QByteArray& request)
{
    const quint32 stored =
        qFromLittleEndian<quint32>(firmware.memory(ProductIdPlace, 4, SimFirmware::Memory::Receiver).constData());
    if (stored && stored != device()->identity().productId)
        restartUnder(quint16(stored));
    return SimFirmware::answer(SimFirmware::StatusOk, request);
}

SimReply SimReceiver::telinkProductId(const QByteArray& request)
{
    if (quint8(request[0]) != TelinkProductId[0] || quint8(request[1]) != TelinkProductId[1])
        return SimFirmware::answer(SimFirmware::StatusError, request);
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_productType = quint8(request[TelinkProductTypeByte]);
    }
    // Taken also when the id is the one it carries: it restarts all the same.
    restartUnder(qFromLittleEndian<quint16>(request.constData() + 2));
    // The report gets no answer.
    return SimReply {};
}

void SimReceiver::restartUnder(quint16 productId)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_restartPid = productId;
}

// The receiver's own lock is not held while the bus and the firmware take
// theirs: a request in flight holds those and then asks the receiver.
void SimReceiver::reappear()
{
    std::shared_ptr<SimDevice> old;
    SimIdentity identity;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (!m_restartPid)
            return;
        old = m_device;
        identity = old->identity();
        identity.productId = std::exchange(m_restartPid, 0);
    }
    old->unplug();
    std::shared_ptr<SimDevice> device = m_backend.plug(identity);
    firmware.moveTo(device);
    std::lock_guard<std::mutex> locker(m_lock);
    m_device = std::move(device);
    m_productIds.append(identity.productId);
    m_pairing = false;
    m_polls = 0;
}
