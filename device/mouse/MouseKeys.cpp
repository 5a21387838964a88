// Mouse: the key records, one per button and wheel direction.

#include "Mouse.h"

#include "MouseKeyRecord.h"
#include "core/DeviceLog.h"

namespace {

// Wired replies carry the key table in three reads, Bluetooth LE ones in
// five of 12.
constexpr int WiredKeyPiece = 20;

} // namespace

bool Mouse::isKeyId(int keyId) const
{
    if (keyId >= 0 && keyId < KeyRecordCount)
        return true;
    qCDebug(lcDevice) << "No key record" << keyId;
    return false;
}

bool Mouse::setKey(QVariantMap map)
{
    const DeviceLock lock(this);
    const int keyId = map.value(QStringLiteral("KeyID")).toInt();
    const int keyType = map.value(QStringLiteral("KeyType")).toInt();
    if (!isKeyId(keyId))
        return false;
    const MouseKeyRecord codec(m_modifierCodes, m_mouseButtonCodes);
    const MouseKeyRecord::Encoded encoded = codec.encode(keyType, map.value(QStringLiteral("KeyInfo")).toMap());
    switch (encoded.outcome) {
    case MouseKeyRecord::Outcome::Refused:
        qCDebug(lcDevice).noquote() << "setKey MultMacro! Fail";
        return false;
    case MouseKeyRecord::Outcome::Unwritten:
        // Profiles may carry such types back; they keep the button as it is.
        qCDebug(lcDevice) << "setKey: KeyType" << keyType << "has no record, nothing written";
        return true;
    case MouseKeyRecord::Outcome::Record:
        break;
    }
    const quint32 address = m_mouseAddresses.keys[0] + quint32(MouseKeyRecord::Size * keyId);
    return logged(writeMemory(address, encoded.bytes), "setKey Fail! ");
}

QVariantMap Mouse::bufTOFunc(int& keyType, unsigned char* record, int keyId)
{
    const unsigned char bytes[MouseKeyRecord::Size] = {static_cast<unsigned char>(keyType), record[0], record[1],
                                                       record[2]};
    const MouseKeyRecord::Decoded decoded = MouseKeyRecord(m_modifierCodes, m_mouseButtonCodes).decode(bytes, keyId);
    keyType = decoded.keyType;
    return decoded.keyInfo;
}

QVariantMap Mouse::getKeyInfoList(QVariantList keyIds, int)
{
    const DeviceLock lock(this);
    const QString failed = QStringLiteral("获取矩阵键值信息失败！");
    for (const QVariant& keyId : keyIds) {
        if (!isKeyId(keyId.toInt()))
            return getReturnResults(QStringLiteral("0"), failed, QVariantList());
    }
    QByteArray table;
    if (!readRecord(m_mouseAddresses.keys[0], KeyRecordCount * MouseKeyRecord::Size, WiredKeyPiece, &table))
        return getReturnResults(QStringLiteral("0"), failed, QVariantList());
    QVariantList rows;
    for (int i = 0; i < keyIds.size(); ++i) {
        const int keyId = keyIds.at(i).toInt();
        auto* record = reinterpret_cast<unsigned char*>(table.data()) + MouseKeyRecord::Size * keyId;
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
    const QVariantMap limits {{QStringLiteral("MaxCodeNum"), 1},
                              {QStringLiteral("MaxModifyNum"), 1},
                              {QStringLiteral("HideMouseFunc"), QVariantList()}};
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取按键支持信息成功！"), limits);
}
