// MouseForNearLink: the key records and the macro names, read through
// NearLink frames.

#include "MouseForNearLink.h"
#include "core/DeviceMessages.h"

#include <QtEndian>

#include <algorithm>

namespace {

// The answer frame: the status in byte 2, the data from byte 4.
constexpr int FrameStatusByte = 2;
constexpr int FrameDataOffset = 4;
constexpr int FrameSize = 64;
constexpr unsigned char FrameAccepted = 1;
constexpr int ReadRequestSize = 5;
// Three names to a frame.
constexpr int NameFrameBytes = 3 * MacroCodec::NameSize;

} // namespace

bool MouseForNearLink::readFrame(quint32 address, int count, QByteArray* data)
{
    const DeviceLock lock(this);
    if (!m_protocol || count <= 0 || count > FrameSize - FrameDataOffset)
        return false;
    unsigned char request[HidReport::Size] = {static_cast<unsigned char>(count)};
    qToLittleEndian(address, request + 1);
    noteListRead(address, count);
    unsigned char reply[HidReport::Size] = {};
    if (m_protocol->sendAsynMessageForNL(reply, request, ReadRequestSize, false) != 1
        || reply[FrameStatusByte] != FrameAccepted)
        return false;
    *data = QByteArray(reinterpret_cast<const char*>(reply + FrameDataOffset), count);
    return true;
}

QVariantMap MouseForNearLink::getKeyInfoList(QVariantList keyIds, int)
{
    const DeviceLock lock(this);
    QByteArray table;
    if (!readFrame(m_mouseAddresses.keys[0], m_keyLayout->recordCount * MouseKeyRecord::Size, &table))
        return keyListFailure();
    return keyInfoRows(table, keyIds);
}

// A frame of names at a time, the lock freed between frames.
QVariantMap MouseForNearLink::getMacroInfo()
{
    const int size = m_maxMacroNum * MacroCodec::NameSize;
    QByteArray names(size, '\0');
    const auto readNames = [this, &names, size](int frame) {
        const int offset = frame * NameFrameBytes;
        QByteArray read;
        if (!readFrame(m_addresses.macroInfo + quint32(offset), NameFrameBytes, &read))
            return false;
        const int kept = std::min(NameFrameBytes, size - offset);
        names.replace(offset, kept, read.left(kept));
        return true;
    };
    if (!readList((size + NameFrameBytes - 1) / NameFrameBytes, ListScope::Device, readNames))
        return getReturnResults(QStringLiteral("0"), DeviceMessages::message(DeviceMessages::MacroListFailed),
                                QVariantList());
    QVector<QString> listed(m_maxMacroNum);
    for (int id = 0; id < m_maxMacroNum; ++id)
        listed[id] = MacroCodec::listedName(names.mid(id * MacroCodec::NameSize, MacroCodec::NameSize));
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取宏信息成功"), namedRows(listed, m_maxMacroNum));
}
