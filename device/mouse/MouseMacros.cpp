// Mouse: the macros, a record per ID in a data area and a name per ID in the
// macro directory. Multi-macros have records of their own and share the
// directory.

#include "Mouse.h"

#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

namespace {

// Records travel in pieces of this size.
constexpr int MacroPiece = 24;
constexpr int LengthWordSize = 2;

const QString Failure = QStringLiteral("0");
const char* const MacroMissing = DeviceMessages::text(DeviceMessages::MacroMissing);
const char* const MacroUnread = DeviceMessages::text(DeviceMessages::MacroDetailsFailed);

bool overlaps(quint32 start, quint32 length, quint32 otherStart, quint32 otherLength)
{
    return start < otherStart + otherLength && otherStart < start + length;
}

} // namespace

// The base's directory lies at the start of the first record: that record
// would overwrite the names, so it is refused.
std::optional<quint32> Mouse::macroRecord(quint32 base, int id) const
{
    if (id < 0 || id >= m_maxMacroNum) {
        qCDebug(lcDevice) << "No macro" << id;
        return std::nullopt;
    }
    const quint32 record = base + quint32(id) * quint32(m_maxMacroBufLen);
    if (overlaps(record, quint32(m_maxMacroBufLen), m_addresses.macroInfo,
                 quint32(m_maxMacroNum * MacroCodec::NameSize))) {
        qCDebug(lcDevice) << "Macro" << id << "would lie over the macro directory";
        return std::nullopt;
    }
    return record;
}

quint32 Mouse::macroNameAddress(int id) const
{
    return m_addresses.macroInfo + quint32(id * MacroCodec::NameSize);
}

// A name entry at a time, the lock freed between them. A failed read
// answers the macros of the ids below it.
QVariantMap Mouse::getMacroInfo()
{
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
    if (!readList(m_maxMacroNum, ListScope::Device, readName)) {
        logged(false, "getMacroInfo Fail! ");
        return getReturnResults(Failure, DeviceMessages::message(DeviceMessages::MacroListFailed),
                                namedRows(names, unread));
    }
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取宏信息成功"), namedRows(names, m_maxMacroNum));
}

QVariantMap Mouse::readMacro(quint32 base, int id)
{
    const std::optional<quint32> address = macroRecord(base, id);
    if (!address)
        return failure(MacroMissing);
    return readMacroAt(*address, id, m_macroPolicy);
}

// The pauses keep the lock: they pace one read, which another exchange
// would tear.
QVariantMap Mouse::readMacroAt(quint32 address, int id, const MacroCodec::Policy& policy, int pauseMs)
{
    const DeviceLock lock(this);
    QByteArray record;
    if (!readRecord(address, MacroPiece, MacroPiece, &record, pauseMs)) {
        logged(false, "getMacro Fail! ");
        return failure(MacroUnread);
    }
    const int length = MacroCodec::length(record);
    if (length == 0 || length > m_maxMacroBufLen)
        return failure(MacroMissing);
    QByteArray rest;
    if (length > MacroPiece && !readRecord(address + MacroPiece, length - MacroPiece, MacroPiece, &rest, pauseMs)) {
        logged(false, "getMacro Fail! ");
        return failure(MacroUnread);
    }
    // Bytes past L are no part of the image, the play mode's word included.
    QVariantMap macro = MacroCodec::decode((record + rest).left(length), policy);
    macro.insert(QStringLiteral("ID"), id);
    return macro;
}

bool Mouse::storeMacro(quint32 base, const QVariantMap& macro)
{
    const std::optional<quint32> address = macroRecord(base, macro.value(QStringLiteral("ID")).toInt());
    if (!address)
        return false;
    const std::optional<QByteArray> record = MacroCodec::encode(macro, m_maxMacroBufLen, m_macroPolicy);
    if (!record)
        return false;
    return logged(writeMacroImage(*address, *record), "setMacro Fail! ");
}

bool Mouse::writeMacroImage(quint32 slot, const QByteArray& image, bool closes)
{
    const DeviceLock lock(this);
    if (writeRecord(slot, image, MacroPiece) && (!closes || writeMemory(slot + quint32(image.size()), QByteArray(), 0)))
        return true;
    if (!writeMemory(slot, QByteArray(LengthWordSize, '\0')))
        qCCritical(lcDevice) << "A half-written macro at" << Qt::hex << slot << "could not be unlisted";
    return false;
}

QVariantMap Mouse::getMacro(int id)
{
    return readMacro(m_mouseAddresses.macroData, id);
}

// The name is checked first: a record without one would list as no macro,
// and would have overwritten the slot's macro for nothing.
bool Mouse::setMacro(QVariantMap macro)
{
    const DeviceLock lock(this);
    const QString name = macro.value(QStringLiteral("Name")).toString();
    if (!isMacroName(name)) {
        qCDebug(lcDevice) << "setMacro: a macro needs a name";
        return false;
    }
    if (!storeMacro(m_mouseAddresses.macroData, macro))
        return false;
    return logged(setMacroName(macro.value(QStringLiteral("ID")).toInt(), name), "setMacroName Fail! ",
                  m_macroNameLogTail);
}

// A name of white space alone would unlist the macro.
bool Mouse::isMacroName(const QString& name)
{
    return !name.trimmed().isEmpty();
}

bool Mouse::setMacroName(int id, QString name)
{
    const DeviceLock lock(this);
    if (id < 0 || id >= m_maxMacroNum || !isMacroName(name))
        return false;
    return writeNameField(macroNameAddress(id), name, "setMacroName Fail! ", "setMacro Fail! ");
}

bool Mouse::deleteMacro(int id)
{
    const DeviceLock lock(this);
    const std::optional<quint32> address = macroRecord(m_mouseAddresses.macroData, id);
    if (!address)
        return false;
    return logged(writeRecord(*address, QByteArray(MacroPiece, '\0'), MacroPiece), "DeleteMacro Fail! ")
        && logged(writeMemory(*address + 1, QByteArray(), 0), "DeleteMacro Fail 2! ")
        && logged(writeMemory(macroNameAddress(id), QByteArray(MacroCodec::NameSize, '\0')), "DeleteMacroName Fail! ")
        && logged(writeMemory(macroNameAddress(id) + 1, QByteArray(), 0), "DeleteMacroName Fail 2! ");
}

QVariantMap Mouse::getMultMacroInfo()
{
    return getMacroInfo();
}

QVariantMap Mouse::getMultMacro(int id)
{
    return readMacro(m_mouseAddresses.multiMacroData, id);
}

bool Mouse::setMultMacro(QVariantMap macro)
{
    const DeviceLock lock(this);
    return storeMacro(m_mouseAddresses.multiMacroData, macro);
}

bool Mouse::setMultMacroName(int id, QString name)
{
    return setMacroName(id, name);
}

bool Mouse::deleteMultMacro(int id)
{
    const DeviceLock lock(this);
    const std::optional<quint32> address = macroRecord(m_mouseAddresses.multiMacroData, id);
    return address && logged(writeRecord(*address, QByteArray(MacroPiece, '\0'), MacroPiece), "DeleteMacro Fail! ");
}
