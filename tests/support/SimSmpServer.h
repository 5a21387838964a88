#pragma once

#include "SimBootloader.h"
#include "SimDevice.h"

#include <QByteArray>
#include <QCborMap>
#include <QElapsedTimer>
#include <QList>

#include <functional>
#include <memory>
#include <mutex>

// The SMP image service of an nRF54L15 device running MCUboot: two slots,
// slot 0 running a confirmed image. It takes uploads into the other slot,
// answering each chunk with the next "off"; an image set with "confirm" marks
// the uploaded image, and the reset boots it. Reached through serial console
// lines, on a SimBootloader port or through the device's HID tunnel (feature
// reports id 0x09 acknowledged in byte 3, input reports id 0x0B).
//
//     SimSmpServer server;
//     SimBootloader port;
//     port.setHandler(server.lineHandler());
class SimSmpServer
{
public:
    struct Request
    {
        quint8 op = 0;
        quint8 version = 0;
        quint16 group = 0;
        quint8 command = 0;
        quint8 sequence = 0;
        QCborMap body;
        qint64 atMs = 0;
    };

    SimSmpServer();

    SimBootloader::Handler lineHandler();
    // The tunnel's interface: feature reports in, input reports out.
    void attachTunnel(const std::shared_ptr<SimDevice>& tunnel);

    int activeSlot() const;
    QByteArray slotImage(int slot) const;
    QList<Request> requests() const;
    // Every tunnel feature report taken, as sent.
    QList<QByteArray> tunnelReports() const;

    // Faults.
    void silence();
    void failUploads(int rc);
    void failImageSet(int rc);
    void reportTwoImages();
    // Upload answers carry no "off".
    void stallUploads();
    // Tunnel pieces are never acknowledged.
    void silenceTunnel();
    // Called (outside the server's lock) with the number of chunks taken.
    void onUploadChunk(std::function<void(int chunks)> hook);
    // Every fault cleared; the slots stay as they are.
    void heal();

    // An MCUboot image holding body, with hashCount SHA-256 entries in its
    // TLV area (the hash of header and body).
    static QByteArray image(const QByteArray& body, bool littleEndian, int hashCount = 1);
    // Base64 lines as the line framing's receiver takes them.
    static QList<QByteArray> frame(const QByteArray& message);

private:
    struct Slot
    {
        QByteArray image;
        QByteArray hash;
        bool pending = false;
    };

    QList<QByteArray> takeLine(const QByteArray& line);
    QByteArray answer(const QByteArray& message, int& chunks);
    QCborMap handle(const Request& request, int& chunks);
    QCborMap stateList() const;
    QCborMap upload(const QCborMap& body, int& chunks);
    QCborMap imageSet(const QCborMap& body);
    QByteArray tunnelFeature(const QByteArray& report, const std::weak_ptr<SimDevice>& tunnel);

    mutable std::mutex m_lock;
    Slot m_slots[2];
    int m_active = 0;
    QByteArray m_receiving;
    qint64 m_expectedLength = 0;
    int m_chunks = 0;
    QByteArray m_lineStream;
    QByteArray m_tunnelLine;
    QList<Request> m_requests;
    QList<QByteArray> m_tunnelReports;
    QElapsedTimer m_clock;
    std::function<void(int)> m_uploadHook;

    bool m_silent = false;
    int m_uploadRc = 0;
    int m_imageSetRc = 0;
    bool m_twoImages = false;
    bool m_stalled = false;
    bool m_tunnelSilent = false;
};
