#pragma once

#include "FixtureMutex.h"
#include "SimFirmware.h"
#include "SimHidBackend.h"

#include <QList>
#include <QString>

#include <memory>
#include <mutex>

// The USB receiver of a wireless model as the pairing threads meet it: a
// SimFirmware configuration on the model's receiver interface. It takes a
// new product id (command 1013, the Telink BA C0 report, or the id written
// at 4, 20 and 24 of its memory and a reset) and enumerates again under it
// at the next scan, as a receiver does once it has restarted; it enters
// pairing mode, reports the device paired at a set poll, and keeps the RF
// address written, in its memory where getDgRFAddress reads it.
//
//     SimHidBackend backend;
//     SimReceiver receiver(backend, "Rivel R1", 0);
//     receiver.pairAtPoll(3);
//
// The framing chip is the chip type the pairing thread frames its requests
// for: 0 for the threads whose map carries "ChipTypes" only.
class SimReceiver
{
public:
    static constexpr const char* DefaultPath = "/dev/hidraw-sim1";
    // The receiver's memory record that holds the RF address.
    static constexpr quint32 RfAddressRecord = 0x20;

    // The waits of a test that pairs: every pause of the pairing threads and
    // of the protocol 1 ms, the limits and counts as they are.
    static void shortenWaits();

    // productId 0: the model's receiver product id.
    SimReceiver(SimHidBackend& backend, const QString& model, int framingChip, quint16 productId = 0,
                const QString& path = QString::fromLatin1(DefaultPath));
    ~SimReceiver();

    // The poll (1-based) in pairing mode at which the device has paired;
    // 0: it never does.
    void pairAtPoll(int poll);
    // The next count requests for pairing mode are refused.
    void refusePairingMode(int count);
    // The address written gets the answer OK, but the receiver keeps this one.
    void keepRfAddress(quint32 address);
    // The Base receivers take the address after a gap byte (8F 00 address).
    void takeAddressAfterGap(bool gap);
    // What a paired pairing-state query answers in byte 1 after a pairing
    // mode asked for without a code (1 by default); a receiver answering
    // the Telink question gives the code of the device's kind.
    void answerPairedWith(unsigned char code);

    std::shared_ptr<SimDevice> device() const;
    // The ids it has enumerated under, the first it was plugged with first.
    QList<quint16> productIds() const;
    bool inPairingMode() const;
    int polls() const;
    quint32 rfAddress() const;
    // The product type byte of the last Telink product-id report.
    int productType() const;

private:
    SimReply mode(const QByteArray& request, const QByteArray& payload);
    SimReply pairingState(const QByteArray& request, const QByteArray& payload);
    SimReply currentMode();
    SimReply productId(const QByteArray& request, const QByteArray& payload);
    SimReply reset(const QByteArray& request);
    SimReply telinkProductId(const QByteArray& request);
    // One poll in pairing mode: true once the device has paired.
    bool poll();
    void restartUnder(quint16 productId);
    // At a scan: back from a restart, under the new id.
    void reappear();

    SimHidBackend& m_backend;
    mutable FixtureMutex m_lock;
    std::shared_ptr<SimDevice> m_device;
    QList<quint16> m_productIds;
    quint16 m_restartPid = 0;
    bool m_pairing = false;
    bool m_paired = false;
    // What a paired pairing-state query answers in byte 1: the code the
    // pairing mode was asked with (Telink kinds), else 1.
    unsigned char m_pairedCode = 1;
    unsigned char m_plainCode = 1;
    int m_pairAtPoll = 3;
    int m_polls = 0;
    int m_refusals = 0;
    bool m_addressAfterGap = false;
    bool m_keepsAddress = false;
    int m_productType = -1;

public:
    SimFirmware firmware;
};
