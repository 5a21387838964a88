#include "SimSmpServer.h"

#include "upgrade/Checksums.h"

#include <QCborArray>
#include <QCborValue>
#include <QCryptographicHash>

#include <algorithm>
#include <utility>

namespace {

constexpr quint16 OsGroup = 0;
constexpr quint16 ImageGroup = 1;
constexpr int HeaderSize = 32;
constexpr int Piece = 93;
constexpr int TunnelPayload = 63;

QByteArray acknowledgement(bool taken)
{
    QByteArray report(33, '\0');
    report[0] = 0x09;
    report[3] = taken ? 0x01 : 0x00;
    return report;
}

QByteArray bigEndian16(int value)
{
    return QByteArray(1, char((value >> 8) & 0xFF)) + char(value & 0xFF);
}

QByteArray field(quint32 value, int width, bool littleEndian)
{
    QByteArray bytes;
    for (int i = width - 1; i >= 0; --i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    if (littleEndian)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

quint32 readField(const QByteArray& data, int offset, int width, bool littleEndian)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | quint8(data.at(littleEndian ? offset + width - 1 - i : offset + i));
    return value;
}

// MCUboot's version of an image (major, minor, revision), comparable.
quint64 imageVersion(const QByteArray& image)
{
    if (image.size() < HeaderSize)
        return 0;
    const bool littleEndian = quint8(image.at(0)) != 0x96;
    return quint64(quint8(image.at(20))) << 24 | quint64(quint8(image.at(21))) << 16
        | readField(image, 22, 2, littleEndian);
}

// The hash MCUboot keeps for an image: SHA-256 over header and body.
QByteArray imageHash(const QByteArray& image)
{
    if (image.size() < HeaderSize)
        return {};
    const bool littleEndian = quint8(image.at(0)) != 0x96;
    const int covered = int(readField(image, 8, 2, littleEndian) + readField(image, 12, 4, littleEndian));
    return QCryptographicHash::hash(image.left(covered), QCryptographicHash::Sha256);
}

} // namespace

SimSmpServer::SimSmpServer()
{
    m_slots[0].image = image("running firmware", false);
    m_slots[0].hash = imageHash(m_slots[0].image);
    m_clock.start();
}

QByteArray SimSmpServer::image(const QByteArray& body, bool littleEndian, int hashCount, quint8 major)
{
    QByteArray header = littleEndian ? QByteArray::fromHex("3db8f396") : QByteArray::fromHex("96f3b83d");
    header += field(0, 4, littleEndian);
    header += field(HeaderSize, 2, littleEndian) + field(0, 2, littleEndian);
    header += field(quint32(body.size()), 4, littleEndian);
    header = header.leftJustified(HeaderSize, '\0');
    header[20] = char(major);
    const QByteArray hash = QCryptographicHash::hash(header + body, QCryptographicHash::Sha256);
    QByteArray entries;
    for (int i = 0; i < hashCount; ++i)
        entries += char(0x10) + QByteArray(1, '\0') + field(32, 2, littleEndian) + hash;
    return header + body + field(0x6907, 2, littleEndian) + field(quint32(4 + entries.size()), 2, littleEndian)
        + entries;
}

QList<QByteArray> SimSmpServer::frame(const QByteArray& message)
{
    const QByteArray stream = bigEndian16(message.size() + 2) + message
        + bigEndian16(Checksums::crc16Xmodem(reinterpret_cast<const unsigned char*>(message.constData()),
                                             size_t(message.size())));
    QList<QByteArray> lines;
    for (int at = 0; at < stream.size(); at += Piece) {
        const QByteArray marker = at == 0 ? QByteArray::fromHex("0609") : QByteArray::fromHex("0414");
        lines.append(marker + stream.mid(at, Piece).toBase64() + '\n');
    }
    return lines;
}

SimBootloader::Handler SimSmpServer::lineHandler()
{
    return [this](const QByteArray& line) {
        QList<SimBootloader::Chunk> chunks;
        for (const QByteArray& answer : takeLine(line))
            chunks.append({answer, 0});
        return chunks;
    };
}

void SimSmpServer::attachTunnel(const std::shared_ptr<SimDevice>& tunnel)
{
    const std::weak_ptr<SimDevice> weak = tunnel;
    tunnel->setFeatureHandler([this, weak](const QByteArray& report) { return tunnelFeature(report, weak); });
}

// Line bytes arrive in pieces; the acknowledgement is read back as the
// feature report of the same id.
QByteArray SimSmpServer::tunnelFeature(const QByteArray& report, const std::weak_ptr<SimDevice>& tunnel)
{
    QByteArray line;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_tunnelReports.append(report);
        if (m_tunnelSilent)
            return acknowledgement(false);
        const int length = report.size() > 1 ? quint8(report.at(1)) - 1 : 0;
        m_tunnelLine += report.mid(3, length);
        if (m_tunnelLine.endsWith('\n'))
            line = std::exchange(m_tunnelLine, QByteArray());
    }
    if (!line.isEmpty()) {
        const auto device = tunnel.lock();
        for (const QByteArray& answer : takeLine(line)) {
            for (int at = 0; device && at < answer.size(); at += TunnelPayload) {
                const QByteArray payload = answer.mid(at, TunnelPayload);
                device->pushInputReport((QByteArray(1, 0x0B) + char(payload.size()) + payload).leftJustified(65, '\0'));
            }
        }
    }
    return acknowledgement(true);
}

QList<QByteArray> SimSmpServer::takeLine(const QByteArray& line)
{
    QByteArray message;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        const QByteArray text = line.mid(2).trimmed();
        if (line.startsWith(QByteArray::fromHex("0609")))
            m_lineStream = QByteArray::fromBase64(text);
        else
            m_lineStream += QByteArray::fromBase64(text);
        if (m_lineStream.size() < 2)
            return {};
        const int length = int(readField(m_lineStream, 0, 2, false));
        if (m_lineStream.size() < 2 + length || length < 2)
            return {};
        message = m_lineStream.mid(2, length - 2);
        const QByteArray crc = m_lineStream.mid(length, 2);
        m_lineStream.clear();
        const quint16 computed
            = Checksums::crc16Xmodem(reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
        if (crc != bigEndian16(computed))
            return {};
    }
    int chunks = 0;
    const QByteArray reply = answer(message, chunks);
    std::function<void(int)> hook;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        hook = chunks ? m_uploadHook : nullptr;
    }
    if (hook)
        hook(chunks);
    return reply.isEmpty() ? QList<QByteArray>() : frame(reply);
}

QByteArray SimSmpServer::answer(const QByteArray& message, int& chunks)
{
    if (message.size() < 8)
        return {};
    Request request;
    request.op = quint8(message.at(0)) & 0x07;
    request.version = (quint8(message.at(0)) >> 3) & 0x03;
    request.group = quint16(readField(message, 4, 2, false));
    request.sequence = quint8(message.at(6));
    request.command = quint8(message.at(7));
    request.body = QCborValue::fromCbor(message.mid(8)).toMap();
    std::lock_guard<std::mutex> locker(m_lock);
    request.atMs = m_clock.elapsed();
    m_requests.append(request);
    if (m_silent)
        return {};
    const QByteArray body = handle(request, chunks).toCborValue().toCbor();
    QByteArray header(8, '\0');
    header[0] = char((request.op == 0 ? 1 : 3) | (request.version << 3));
    header.replace(2, 2, bigEndian16(body.size()));
    header.replace(4, 2, bigEndian16(request.group));
    header[6] = char(request.sequence + (m_skewed ? 1 : 0));
    header[7] = char(request.command);
    return header + body;
}

QCborMap SimSmpServer::handle(const Request& request, int& chunks)
{
    if (request.group == OsGroup && request.command == 5) {
        // The answer goes out before the chip restarts into a pending image.
        const int other = 1 - m_active;
        if (m_slots[other].pending) {
            m_slots[other].pending = false;
            m_active = other;
        }
        return {};
    }
    if (request.group != ImageGroup)
        return {{QStringLiteral("rc"), 8}};
    if (request.command == 1)
        return upload(request.body, chunks);
    if (request.command == 0 && request.op == 2)
        return imageSet(request.body);
    if (request.command == 0)
        return stateList();
    if (request.command == 5 && request.op == 2)
        return erase(request.body);
    if (request.command == 6 && request.op == 0)
        return slotInfo();
    return {{QStringLiteral("rc"), 8}};
}

QCborMap SimSmpServer::stateList() const
{
    QCborArray images;
    for (int slot = 0; slot < 2; ++slot) {
        if (m_slots[slot].image.isEmpty())
            continue;
        images.append(QCborMap {{QStringLiteral("image"), 0},
                                {QStringLiteral("slot"), slot},
                                {QStringLiteral("version"), QStringLiteral("1.0.%1").arg(slot)},
                                {QStringLiteral("hash"), m_slots[slot].hash},
                                {QStringLiteral("bootable"), true},
                                {QStringLiteral("pending"), m_slots[slot].pending},
                                {QStringLiteral("confirmed"), slot == m_active},
                                {QStringLiteral("active"), slot == m_active},
                                {QStringLiteral("permanent"), false}});
    }
    if (m_twoImages)
        images.append(QCborMap {{QStringLiteral("image"), 1}, {QStringLiteral("slot"), 0}, {QStringLiteral("active"), true}});
    return {{QStringLiteral("images"), images}, {QStringLiteral("splitStatus"), 0}};
}

QCborMap SimSmpServer::upload(const QCborMap& body, int& chunks)
{
    if (m_uploadRc)
        return {{QStringLiteral("rc"), m_uploadRc}};
    const qint64 offset = body.value(QStringLiteral("off")).toInteger(-1);
    const QByteArray data = body.value(QStringLiteral("data")).toByteArray();
    if (offset == 0) {
        if (const int rc = refusedUpload(body))
            return {{QStringLiteral("rc"), rc}};
        m_expectedLength = body.value(QStringLiteral("len")).toInteger();
        m_receiving.clear();
    }
    if (offset == m_receiving.size())
        m_receiving += data;
    chunks = ++m_chunks;
    if (m_receiving.size() == m_expectedLength && m_expectedLength > 0) {
        Slot& target = m_slots[1 - m_active];
        target.image = m_receiving;
        target.hash = imageHash(m_receiving);
        target.pending = false;
    }
    if (m_stalled)
        return {{QStringLiteral("rc"), 0}};
    return {{QStringLiteral("rc"), 0}, {QStringLiteral("off"), m_receiving.size()}};
}

// A device of one image takes no other; "upgrade" takes only a newer one.
int SimSmpServer::refusedUpload(const QCborMap& body) const
{
    if (body.value(QStringLiteral("image")).toInteger(0) != 0)
        return 3;
    const bool upgrade = body.value(QStringLiteral("upgrade")).toBool(false);
    const QByteArray first = body.value(QStringLiteral("data")).toByteArray();
    if (upgrade && imageVersion(first) <= imageVersion(m_slots[m_active].image))
        return 6;
    return 0;
}

// Without "slot" the second slot is meant; the running one stays.
QCborMap SimSmpServer::erase(const QCborMap& body)
{
    const qint64 slot = body.value(QStringLiteral("slot")).toInteger(1);
    if (slot != 0 && slot != 1)
        return {{QStringLiteral("rc"), 3}};
    if (slot == m_active)
        return {{QStringLiteral("rc"), 6}};
    m_slots[slot] = Slot();
    return {{QStringLiteral("rc"), 0}};
}

QCborMap SimSmpServer::slotInfo() const
{
    // Only the slot not running takes uploads, under the image's number.
    QCborArray slotList;
    for (int slot = 0; slot < 2; ++slot) {
        QCborMap entry {{QStringLiteral("slot"), slot}, {QStringLiteral("size"), SlotSize}};
        if (slot != m_active)
            entry.insert(QStringLiteral("upload_image_id"), 0);
        slotList.append(entry);
    }
    const QCborMap image {{QStringLiteral("image"), 0},
                          {QStringLiteral("slots"), slotList},
                          {QStringLiteral("max_image_size"), MaxImageSize}};
    return {{QStringLiteral("images"), QCborArray {image}}};
}

QCborMap SimSmpServer::imageSet(const QCborMap& body)
{
    if (m_imageSetRc)
        return {{QStringLiteral("rc"), m_imageSetRc}};
    const QByteArray hash = body.value(QStringLiteral("hash")).toByteArray();
    Slot& other = m_slots[1 - m_active];
    if (other.image.isEmpty() || other.hash != hash)
        return {{QStringLiteral("rc"), 5}};
    other.pending = true;
    return stateList();
}

int SimSmpServer::activeSlot() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_active;
}

void SimSmpServer::placeImage(int slot, const QByteArray& image)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_slots[slot & 1] = {image, imageHash(image), false};
}

QByteArray SimSmpServer::slotImage(int slot) const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_slots[slot & 1].image;
}

QList<SimSmpServer::Request> SimSmpServer::requests() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_requests;
}

qint64 SimSmpServer::elapsedMs() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_clock.elapsed();
}

void SimSmpServer::silence()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silent = true;
}

void SimSmpServer::failUploads(int rc)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_uploadRc = rc;
}

void SimSmpServer::failImageSet(int rc)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_imageSetRc = rc;
}

void SimSmpServer::reportTwoImages()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_twoImages = true;
}

void SimSmpServer::stallUploads()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_stalled = true;
}

void SimSmpServer::skewSequences()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_skewed = true;
}

void SimSmpServer::silenceTunnel()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_tunnelSilent = true;
}

void SimSmpServer::onUploadChunk(std::function<void(int)> hook)
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_uploadHook = std::move(hook);
}

QList<QByteArray> SimSmpServer::tunnelReports() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_tunnelReports;
}

void SimSmpServer::heal()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_silent = m_twoImages = m_stalled = m_skewed = m_tunnelSilent = false;
    m_uploadRc = m_imageSetRc = 0;
    m_uploadHook = nullptr;
}
