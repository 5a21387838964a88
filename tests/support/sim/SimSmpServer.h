#pragma once

#include "FixtureMutex.h"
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
// answering each chunk with the next "off"; an upload asking for an
// "upgrade" must carry a newer version than the running image, and one for
// an "image" other than 0 is refused. An image set with "confirm" marks the
// uploaded image, and the reset boots it. It erases the slot not running and
// tells the slots' sizes. Reached through serial console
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

    // Both slots hold this much; the largest image leaves MCUboot's trailer.
    static constexpr int SlotSize = 0x64000;
    static constexpr int MaxImageSize = SlotSize - 0x1000;

    int activeSlot() const;
    // An image in a slot, as if uploaded earlier.
    void placeImage(int slot, const QByteArray& image);
    QByteArray slotImage(int slot) const;
    QList<Request> requests() const;
    // The clock the requests' atMs read.
    qint64 elapsedMs() const;
    // Every tunnel feature report taken, as sent.
    QList<QByteArray> tunnelReports() const;

    // Faults.
    void silence();
    void failUploads(int rc);
    void failImageSet(int rc);
    void reportTwoImages();
    // Upload answers carry no "off".
    void stallUploads();
    // Answers carry the sequence after the request's, as a stale answer would.
    void skewSequences();
    // Tunnel pieces are never acknowledged.
    void silenceTunnel();
    // Called (outside the server's lock) with the number of chunks taken.
    void onUploadChunk(std::function<void(int chunks)> hook);
    // Every fault cleared; the slots stay as they are.
    void heal();

    // An MCUboot image holding body, with hashCount SHA-256 entries in its
    // TLV area (the hash of header and body), of version major.0.0.
    static QByteArray image(const QByteArray& body, bool littleEndian, int hashCount = 1, quint8 major = 0);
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
    QCborMap erase(const QCborMap& body);
    QCborMap slotInfo() const;
    // What a first upload chunk asks for and the server refuses, or 0.
    int refusedUpload(const QCborMap& body) const;
    QByteArray tunnelFeature(const QByteArray& report, const std::weak_ptr<SimDevice>& tunnel);

    mutable FixtureMutex m_lock;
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
    bool m_skewed = false;
    bool m_tunnelSilent = false;
};
