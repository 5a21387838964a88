// KeyBoard: the macros in the keyboard's macro area, each a record in a slot
// of its own and a name record beside the others.

#include "KeyBoard.h"

#include "MacroCodec.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

#include <algorithm>

namespace {

// Records travel in chunks of this size.
constexpr int ChunkSize = 24;

const char* const MacroMissing = DeviceMessages::text(DeviceMessages::MacroMissing);
const char* const MacroUnread = DeviceMessages::text(DeviceMessages::MacroDetailsFailed);
const char* const StoreFailure = "setMacro Fail! ";

bool isBlank(const QString& name)
{
    return name.trimmed().isEmpty();
}

} // namespace

// A name record at a time, the lock freed between them. A failed read
// answers the macros of the ids below it.
QVariantMap KeyBoard::getMacroInfo()
{
    {
        const DeviceLock lock(this);
        if (m_useReadCache && m_useMacroCache && !m_macroInfoCache.isEmpty()) {
            if (m_macroInfoCache.value(QStringLiteral("state")).toString() == QLatin1String("1"))
                return getReturnResults(QStringLiteral("1"), QStringLiteral("获取宏信息成功!"),
                                        m_macroInfoCache.value(QStringLiteral("DataList")).toList());
            m_macroInfoCache.clear();
        }
    }
    QVector<QString> names(m_maxMacroNum);
    int unread = m_maxMacroNum;
    const auto readName = [this, &names, &unread](int id) {
        if (!readMemory(macroNameAddress(id), MacroCodec::NameSize)) {
            unread = id;
            return false;
        }
        names[id] =
            MacroCodec::listedName(QByteArray(reinterpret_cast<const char*>(memoryData()), MacroCodec::NameSize));
        return true;
    };
    QVariantList macros;
    const auto cache = [this, &names, &macros] {
        macros = namedRows(names, names.size());
        m_macroInfoCache = {{QStringLiteral("state"), QStringLiteral("1")}, {QStringLiteral("DataList"), macros}};
    };
    if (!readList(m_maxMacroNum, ListScope::Device, readName, cache)) {
        logged(false, "getMacroInfo Fail! ");
        return getReturnResults(QStringLiteral("0"), DeviceMessages::message(DeviceMessages::MacroListFailed),
                                namedRows(names, unread));
    }
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取宏信息成功"), macros);
}

QVariantMap KeyBoard::getMacro(int id)
{
    const DeviceLock lock(this);
    if (!isMacroId("getMacro", id))
        return failure(MacroMissing);
    const quint32 slot = macroSlot(id);
    QByteArray record;
    int length = ChunkSize;
    for (int offset = 0; offset < length; offset += ChunkSize) {
        const int count = std::min(ChunkSize, length - offset);
        if (!readMemory(slot + quint32(offset), count)) {
            logged(false, "getMacro Fail! ");
            return failure(MacroUnread);
        }
        record.append(reinterpret_cast<const char*>(memoryData()), count);
        if (offset == 0) {
            length = MacroCodec::length(record);
            if (length == 0 || length > m_maxMacroBufLen)
                return failure(MacroMissing);
        }
    }
    QVariantMap macro = MacroCodec::decode(record);
    macro.insert(QStringLiteral("ID"), id);
    return macro;
}

// Checked whole before the first write: an id, a name and a record that fit.
bool KeyBoard::setMacro(QVariantMap macro)
{
    const DeviceLock lock(this);
    const int id = macro.value(QStringLiteral("ID")).toInt();
    const QString name = macro.value(QStringLiteral("Name")).toString();
    if (!isMacroId("setMacro", id))
        return false;
    if (isBlank(name)) {
        qCDebug(lcDevice) << "setMacro: a macro needs a name";
        return false;
    }
    const std::optional<QByteArray> record = MacroCodec::encode(macro, m_maxMacroBufLen);
    if (!record || !storeMacro(macroSlot(id), *record))
        return false;
    if (!setMacroName(id, name)) {
        qCDebug(lcDevice).noquote() << "setMacroName Fail! ";
        return false;
    }
    return true;
}

// A slot written in part would read as a macro made of two: it is cleared
// as a delete clears it. One refused from the start keeps what it held.
bool KeyBoard::storeMacro(quint32 slot, const QByteArray& record)
{
    QVector<MemoryWrite> writes;
    for (int offset = 0; offset < record.size(); offset += ChunkSize) {
        const QByteArray chunk = record.mid(offset, ChunkSize);
        writes.append({slot + quint32(offset), chunk, chunk.size(), StoreFailure});
    }
    writes.append({slot + quint32(record.size()), QByteArray(), 0, StoreFailure});
    const int written = writeInOrder(writes);
    if (written == writes.size())
        return true;
    if (written > 0)
        writeInOrder(slotClearing(slot));
    return false;
}

bool KeyBoard::setMacroName(int id, QString name)
{
    const DeviceLock lock(this);
    if (!isMacroId("setMacroName", id))
        return false;
    m_macroInfoCache.clear();
    if (isBlank(name))
        return false;
    const quint32 address = macroNameAddress(id);
    const QVector<MemoryWrite> writes {
        {address, MacroCodec::nameRecord(name), MacroCodec::NameSize, "setMacroName Fail! "},
        {address + 1, QByteArray(), 0, StoreFailure},
    };
    return writeInOrder(writes) == writes.size();
}

// The slot's length word cleared reads as no macro; the rest of the slot is
// left as it was.
bool KeyBoard::deleteMacro(int id)
{
    const DeviceLock lock(this);
    if (!isMacroId("deleteMacro", id))
        return false;
    m_macroInfoCache.clear();
    const quint32 slot = macroSlot(id);
    const quint32 name = macroNameAddress(id);
    const QVector<MemoryWrite> writes = slotClearing(slot)
        + QVector<MemoryWrite> {
            {name, QByteArray(MacroCodec::NameSize, '\0'), MacroCodec::NameSize, "DeleteMacroName Fail! "},
            {name + 1, QByteArray(), 0, "DeleteMacroName Fail 2! "},
        };
    return writeInOrder(writes) == writes.size();
}

bool KeyBoard::isMacroId(const char* operation, int id) const
{
    if (id >= 0 && id < m_maxMacroNum)
        return true;
    qCDebug(lcDevice) << operation << "refuses macro" << id;
    return false;
}

QVector<KeyBoard::MemoryWrite> KeyBoard::slotClearing(quint32 slot)
{
    return {{slot, QByteArray(ChunkSize, '\0'), ChunkSize, "DeleteMacro Fail! "},
            {slot + 1, QByteArray(), 0, "DeleteMacro Fail 2! "}};
}

quint32 KeyBoard::macroSlot(int id) const
{
    return m_addresses.macro + quint32(id * m_maxMacroBufLen);
}

quint32 KeyBoard::macroNameAddress(int id) const
{
    return m_addresses.macroInfo + quint32(id * MacroCodec::NameSize);
}

int KeyBoard::writeInOrder(const QVector<MemoryWrite>& writes)
{
    for (int done = 0; done < writes.size(); ++done) {
        const MemoryWrite& write = writes.at(done);
        if (!writeMemory(write.address, write.data, write.count)) {
            if (write.failure)
                logged(false, write.failure);
            return done;
        }
    }
    return int(writes.size());
}
