// Mouse: the key records, one per button and wheel direction.

#include "Mouse.h"

#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

namespace {

// Wired replies carry the key table in three reads, Bluetooth LE ones in
// five of 12.
constexpr int WiredKeyPiece = 20;

const QString KeyListFailed = DeviceMessages::message(DeviceMessages::KeyListFailed);

} // namespace

MouseKeyRecord Mouse::keyCodec() const
{
    return MouseKeyRecord(*m_keyLayout, m_modifierCodes, m_mouseButtonCodes);
}

bool Mouse::isKeyId(int keyId) const
{
    if (keyId >= 0 && keyId < m_keyLayout->recordCount)
        return true;
    qCDebug(lcDevice) << "No key record" << keyId;
    return false;
}

bool Mouse::setKey(QVariantMap map)
{
    const DeviceLock lock(this);
    const int keyId = map.value(QStringLiteral("KeyID")).toInt();
    const int keyType = map.value(QStringLiteral("KeyType")).toInt();
    const std::optional<quint32> address = keyRecordAddress(keyId, keyType);
    if (!address)
        return false;
    const MouseKeyRecord::Encoded encoded =
        keyCodec().encode(keyType, map.value(QStringLiteral("KeyInfo")).toMap(), keyId);
    switch (encoded.outcome) {
    case MouseKeyRecord::Outcome::MultiMacro:
        qCDebug(lcDevice).noquote() << "setKey MultMacro! Fail";
        return false;
    case MouseKeyRecord::Outcome::Unsupported:
        // Reporting success would have the page show a function the mouse
        // does not have.
        qCDebug(lcDevice) << "setKey: KeyType" << keyType << "is not supported";
        return false;
    case MouseKeyRecord::Outcome::Record:
        break;
    }
    if (writeMemory(*address, encoded.bytes))
        return true;
    logKeyWriteFailure(keyId, keyType);
    return false;
}

std::optional<quint32> Mouse::keyRecordAddress(int keyId, int) const
{
    if (!isKeyId(keyId))
        return std::nullopt;
    return m_mouseAddresses.keys[0] + quint32(MouseKeyRecord::Size * keyId);
}

void Mouse::logKeyWriteFailure(int, int) const
{
    logged(false, "setKey Fail! ");
}

bool Mouse::canHoldKey(QVariantMap map)
{
    const int keyId = map.value(QStringLiteral("KeyID")).toInt();
    if (!isKeyId(keyId))
        return false;
    const int keyType = map.value(QStringLiteral("KeyType")).toInt();
    return keyCodec().encode(keyType, map.value(QStringLiteral("KeyInfo")).toMap(), keyId).outcome
        == MouseKeyRecord::Outcome::Record;
}

QVariantMap Mouse::bufTOFunc(int& keyType, unsigned char* record, int keyId)
{
    const unsigned char bytes[MouseKeyRecord::Size] = {static_cast<unsigned char>(keyType), record[0], record[1],
                                                       record[2]};
    const MouseKeyRecord::Decoded decoded = keyCodec().decode(bytes, keyId);
    keyType = decoded.keyType;
    return decoded.keyInfo;
}

// An empty list asks the mouse nothing. The table is read a piece at a
// time, the lock freed between pieces.
QVariantMap Mouse::getKeyInfoList(QVariantList keyIds, int)
{
    if (keyIds.isEmpty())
        return keyInfoRows(QByteArray(), keyIds);
    QByteArray table;
    if (!readTable([this] { return m_mouseAddresses.keys[0]; }, m_keyLayout->recordCount * MouseKeyRecord::Size,
                   WiredKeyPiece, &table))
        return keyListFailure();
    return keyInfoRows(table, keyIds);
}

QVariantMap Mouse::keyListFailure()
{
    return getReturnResults(QStringLiteral("0"), KeyListFailed, QVariantList());
}

// A KeyID without a record in the table gets no row; the rows keep the
// positions of the keys asked for.
QVariantMap Mouse::keyInfoRows(QByteArray table, const QVariantList& keyIds,
                               const std::function<int(int keyId)>& recordOffset)
{
    QVariantList rows;
    for (int i = 0; i < keyIds.size(); ++i) {
        const int keyId = keyIds.at(i).toInt();
        const int offset = recordOffset ? recordOffset(keyId) : (isKeyId(keyId) ? MouseKeyRecord::Size * keyId : -1);
        if (offset < 0 || offset + MouseKeyRecord::Size > table.size())
            continue;
        auto* record = reinterpret_cast<unsigned char*>(table.data()) + offset;
        int keyType = record[0];
        const QVariantMap keyInfo = bufTOFunc(keyType, record + 1, keyId);
        rows.append(QVariantMap {{QStringLiteral("ID"), i},
                                 {QStringLiteral("KeyID"), keyId},
                                 {QStringLiteral("KeyType"), keyType},
                                 {QStringLiteral("KeyInfo"), keyInfo}});
    }
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取矩阵键值信息成功！"), rows);
}

QVariantMap Mouse::getKeySupportInfo()
{
    const QVariantMap limits {{QStringLiteral("MaxCodeNum"), m_keyLayout->maxCodes},
                              {QStringLiteral("MaxModifyNum"), m_keyLayout->maxModifiers},
                              {QStringLiteral("HideMouseFunc"), QVariantList()}};
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取按键支持信息成功！"), limits);
}
