// MouseForTelink: the receivers the mouse is paired with, by device id.

#include "MouseForTelink.h"

#include "core/DeviceLog.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr quint32 RfBuffer = 0x34;
constexpr int RfPiece = 24;
constexpr int WordSize = 4;
constexpr quint32 DeviceIdByte = 0x23;
constexpr int DeviceIdReadLength = 24;

// A link byte: id a in bits 0-2, id b in bits 3-5, bit 7 set when a comes
// right before b, clear when b comes right before a. 0x00 and 0xFF link
// nothing.
constexpr int DeviceIds = 8;
constexpr unsigned IdMask = 0x07;
constexpr int SecondIdShift = 3;
constexpr unsigned AFirst = 0x80;
constexpr unsigned char NoLink = 0x00;
constexpr unsigned char ErasedLink = 0xFF;
// The matrix: reply bytes 1-8 as read; request byte 3 + i written with the
// link of ids i and i + 1.
constexpr int FirstReadLink = 1;
constexpr int FirstWrittenLink = 3;

bool isDeviceId(int id)
{
    return id >= 0 && id < DeviceIds;
}

} // namespace

QVector<unsigned int> MouseForTelink::getDeviceRFBuffer(int length)
{
    if (length <= 0)
        return {};
    const DeviceLock lock(this);
    // Whole words are read, so none takes bytes the mouse did not send.
    QByteArray bytes;
    if (!readRecord(RfBuffer, (length + WordSize - 1) / WordSize * WordSize, RfPiece, &bytes)) {
        logged(false, "getDeviceRFBuffer Fail! ");
        return {};
    }
    qCDebug(lcDevice) << bytes.toHex('-');
    QVector<unsigned int> words;
    for (int at = 0; at < length; at += WordSize)
        words.append(qFromLittleEndian<quint32>(bytes.constData() + at));
    qCDebug(lcDevice).noquote() << "读取的rf数组  " << words;
    return words;
}

QVector<int> MouseForTelink::getDeviceArray()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    const bool read = m_protocol && m_protocol->getMouseDgMatrixInfo(m_dataBuf) && m_dataBuf[0] == HidReport::StatusOk;
    if (!read) {
        qCDebug(lcDevice).noquote() << "getDeviceArray Fail! " << int(read);
        return {};
    }
    QVector<unsigned int> links;
    for (int at = FirstReadLink; at < FirstReadLink + DeviceIds; ++at) {
        if (m_dataBuf[at] != NoLink && m_dataBuf[at] != ErasedLink)
            links.append(m_dataBuf[at]);
    }
    QVector<int> ids;
    transDataToArray(ids, links);
    return ids;
}

// The links come from the mouse: they may make a cycle or several chains.
// Each walk ends after eight ids; a cycle starts at the first link's id.
void MouseForTelink::transDataToArray(QVector<int>& out, QVector<unsigned int> links)
{
    out.clear();
    if (links.isEmpty())
        return;
    std::array<int, DeviceIds> next {};
    std::array<int, DeviceIds> previous {};
    std::iota(next.begin(), next.end(), 0);
    std::iota(previous.begin(), previous.end(), 0);
    for (unsigned int link : links) {
        const int a = int(link & IdMask);
        const int b = int((link >> SecondIdShift) & IdMask);
        qCDebug(lcDevice).noquote() << "当前ID " << a;
        qCDebug(lcDevice).noquote() << "nextID " << b;
        if (a == b)
            continue;
        const int first = link & AFirst ? a : b;
        const int second = link & AFirst ? b : a;
        next[first] = second;
        previous[second] = first;
    }
    const int start = int(links.first() & IdMask);
    int head = start;
    for (int steps = 0; steps < DeviceIds && previous[head] != head; ++steps) {
        head = previous[head];
        if (head == start)
            break;
    }
    std::array<bool, DeviceIds> visited {};
    for (int id = head; !visited[id]; id = next[id]) {
        visited[id] = true;
        out.append(id);
    }
}

void MouseForTelink::transArrayToData(int a, int b, uchar* out)
{
    *out = a == b ? 0 : uchar(AFirst | (unsigned(b) & IdMask) << SecondIdShift | (unsigned(a) & IdMask));
}

bool MouseForTelink::setDeviceArray(QVector<int>& ids)
{
    if (ids.size() > DeviceIds || !std::all_of(ids.cbegin(), ids.cend(), isDeviceId)) {
        qCDebug(lcDevice) << "setDeviceArray: not a list of device ids" << ids;
        return false;
    }
    const DeviceLock lock(this);
    const ReportSpan request = m_dataBuf.clear();
    for (int i = 0; i + 1 < ids.size(); ++i)
        transArrayToData(ids.at(i), ids.at(i + 1), request.data() + FirstWrittenLink + i);
    const bool written = m_protocol && m_protocol->setMouseDgMatrixInfo(request);
    if (!written)
        qCDebug(lcDevice).noquote() << "setDeviceArray Fail! " << int(written);
    return written;
}

int MouseForTelink::getDeviceID()
{
    const DeviceLock lock(this);
    if (!readMemory(DeviceIdByte, DeviceIdReadLength)) {
        logged(false, "getDeviceID Fail! ");
        return -1;
    }
    return memoryData()[0];
}

bool MouseForTelink::changeDeviceIndex(const int& index)
{
    if (!isDeviceId(index)) {
        qCDebug(lcDevice) << "changeDeviceIndex: no device id" << index;
        return false;
    }
    const bool switched = forward(&BaseProtocol::setTelinkYZSwitchPairDongle, 0u, 0, 0, index);
    if (!switched)
        qCDebug(lcDevice).noquote() << "changeDeviceIndex Fail! " << int(switched);
    return switched;
}
