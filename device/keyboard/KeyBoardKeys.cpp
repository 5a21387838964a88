// KeyBoard: the key records of the current profile's four layers and its
// roller positions, read, decoded, encoded and written.

#include "KeyBoard.h"

#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

#include <iterator>

namespace {

constexpr int RecordSize = KeyRecordCodec::RecordSize;
constexpr int Layers = std::tuple_size<decltype(KeyboardMemoryMap::keyTables)>::value;
// A layer's key table is one page of records.
constexpr int KeysPerLayer = KeyboardMemoryMap::PageSize / RecordSize;

// Fn is written to every layer, so that it works whichever layer is on.
constexpr int FunctionType = 9;
constexpr int FnCode = 1;
const char* const FnFailures[Layers] = {"setKey Fail Layout 1 FN! ", "setKey Fail Layout 2 FN! ",
                                        "setKey Fail Layout 3 FN!", "setKey Fail Layout 4 FN!"};

struct FailureText
{
    int keyType;
    const char* text;
};
constexpr FailureText FailureTexts[] = {
    {12, "setKey DKS Fail! "},
    {13, "setKey RS Fail! "},
    {14, "setKey SOCD Fail! "},
};
constexpr const char* KeyFailure = "setKey Fail! ";

// The roller positions, "RollerType" 1-5 in order; the last is the push
// button. Their offsets in the profile block are the memory map's.
const char* const RollerNames[] = {"LeftRoller", "RightRoller", "ForwardRoller", "BackRoller", "ClickRoller"};
constexpr int RollerCount = int(std::size(RollerNames));
constexpr int PushButtonRoller = RollerCount;
constexpr int ClicksType = 5;
static_assert(RollerCount == std::tuple_size<decltype(KeyboardMemoryMap::rollerKeyOffsets)>::value,
              "one offset per roller position");

const char* const KeyListRead = "获取矩阵键值信息成功！";
const char* const KeyListCached = "获取矩阵键值信息成功!";
const char* const KeyListFailed = DeviceMessages::text(DeviceMessages::KeyListFailed);

int valueOf(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

bool isIndex(int value, int count)
{
    return value >= 0 && value < count;
}

bool refused(const char* operation, const char* what, const QVariant& value)
{
    qCDebug(lcDevice) << operation << "refuses" << what << value;
    return false;
}

const char* failureText(int keyType)
{
    for (const FailureText& entry : FailureTexts) {
        if (entry.keyType == keyType)
            return entry.text;
    }
    return KeyFailure;
}

// Key ids that are whole numbers in one layer's table.
bool areKeyIds(const QVariantList& keyIds)
{
    for (const QVariant& keyId : keyIds) {
        bool number = false;
        if (!isIndex(keyId.toInt(&number), KeysPerLayer) || !number)
            return refused("getKeyInfoList", "key", keyId);
    }
    return true;
}

QVariantMap keyListFailure()
{
    return BaseDevice::getReturnResults(QStringLiteral("0"), QString::fromUtf8(KeyListFailed), QVariantList());
}

} // namespace

struct KeyBoard::KeyWrite
{
    int layer;
    int keyId;
    int keyType;
    QVariantMap keyInfo;
    QByteArray record;
    bool everyLayer;
};

QVariantMap KeyBoard::bufTOFunc(int keyType, const unsigned char* payload)
{
    return m_keyRecords.decode(keyType, payload);
}

// A key record at a time, the lock freed between them. The cache takes the
// rows as the keyboard holds them once the last is read; until then it
// serves the key writes made meanwhile. A failed read leaves none.
QVariantMap KeyBoard::getKeyInfoList(QVariantList keyIds, int layerID)
{
    {
        const DeviceLock lock(this);
        if (!isIndex(layerID, Layers)) {
            refused("getKeyInfoList", "layer", layerID);
            return keyListFailure();
        }
        if (!areKeyIds(keyIds))
            return keyListFailure();
        m_keyIdList = keyIds;
        QVariantMap& cache = m_keyInfoCache[layerID];
        if (m_useReadCache && m_useKeyCache && cache.value(QStringLiteral("state")).toString() == QLatin1String("1"))
            return getReturnResults(QStringLiteral("1"), QString::fromUtf8(KeyListCached),
                                    cache.value(QStringLiteral("DataList")).toList());
        if (!knowsProfile()) {
            cache.clear();
            return keyListFailure();
        }
    }
    QVariantList rows;
    for (int row = 0; row < keyIds.size(); ++row)
        rows.append(QVariant());
    const auto readKey = [this, &keyIds, &rows, layerID](int row) {
        const int keyId = keyIds.at(row).toInt();
        if (!readMemory(m_addresses.keyTables[layerID] + quint32(RecordSize * keyId), RecordSize)) {
            logged(false, "getKeyInfoList Fail! ");
            return false;
        }
        const unsigned char* record = memoryData();
        rows[row] = QVariantMap {{QStringLiteral("ID"), row},
                                 {QStringLiteral("KeyID"), keyId},
                                 {QStringLiteral("KeyType"), int(record[0])},
                                 {QStringLiteral("KeyInfo"), bufTOFunc(record[0], record + 1)}};
        return true;
    };
    const auto cache = [this, &rows, layerID] {
        m_keyInfoCache[layerID] = {{QStringLiteral("state"), QStringLiteral("1")}, {QStringLiteral("DataList"), rows}};
    };
    if (!readList(int(keyIds.size()), ListScope::Profile, readKey, cache)) {
        const DeviceLock lock(this);
        m_keyInfoCache[layerID].clear();
        return keyListFailure();
    }
    return getReturnResults(QStringLiteral("1"), QString::fromUtf8(KeyListRead), rows);
}

bool KeyBoard::setKeyNotCache(QVariantMap request)
{
    const DeviceLock lock(this);
    const std::optional<KeyWrite> write = keyWrite(request);
    return write && writeKey(*write);
}

bool KeyBoard::canHoldKey(QVariantMap request)
{
    return keyWrite(request).has_value();
}

// The cached row takes the caller's map as given, and only the layer named
// is updated, also for Fn.
bool KeyBoard::setKey(QVariantMap request)
{
    const DeviceLock lock(this);
    const std::optional<KeyWrite> write = keyWrite(request);
    if (!write)
        return false;
    const int row = valueOf(request, "ID");
    QVariantMap& cache = m_keyInfoCache[write->layer];
    if (cache.isEmpty()) {
        if (!isIndex(row, m_keyIdList.size()))
            return refused("setKey", "row", row);
        if (getKeyInfoList(m_keyIdList, write->layer).value(QStringLiteral("code")).toInt() == 0)
            return false;
    } else if (cache.value(QStringLiteral("state")).toString() != QLatin1String("1")) {
        cache.clear();
        return false;
    }
    QVariantList rows = cache.value(QStringLiteral("DataList")).toList();
    if (!isIndex(row, rows.size()))
        return refused("setKey", "row", row);
    if (!writeKey(*write))
        return false;
    QVariantMap entry = rows.at(row).toMap();
    entry.insert(QStringLiteral("KeyType"), write->keyType);
    entry.insert(QStringLiteral("KeyInfo"), write->keyInfo);
    rows[row] = entry;
    cache.insert(QStringLiteral("DataList"), rows);
    return true;
}

std::optional<KeyBoard::KeyWrite> KeyBoard::keyWrite(const QVariantMap& request) const
{
    KeyWrite write {valueOf(request, "LayoutID"),
                    valueOf(request, "KeyID"),
                    valueOf(request, "KeyType"),
                    request.value(QStringLiteral("KeyInfo")).toMap(),
                    {},
                    false};
    if (!isIndex(write.layer, Layers)) {
        refused("setKey", "layer", write.layer);
        return std::nullopt;
    }
    if (!isIndex(write.keyId, KeysPerLayer)) {
        refused("setKey", "key", write.keyId);
        return std::nullopt;
    }
    const std::optional<QByteArray> record = m_keyRecords.encode(write.keyType, write.keyInfo);
    if (!record)
        return std::nullopt;
    write.record = *record;
    write.everyLayer = write.keyType == FunctionType && quint8(write.record.at(1)) == FnCode;
    return write;
}

bool KeyBoard::writeKey(const KeyWrite& write)
{
    if (!knowsProfile())
        return logged(false, failureText(write.keyType));
    const quint32 offset = quint32(RecordSize * write.keyId);
    if (!write.everyLayer)
        return logged(writeMemory(m_addresses.keyTables[write.layer] + offset, write.record),
                      failureText(write.keyType));
    for (int layer = 0; layer < Layers; ++layer) {
        if (!writeMemory(m_addresses.keyTables[layer] + offset, write.record))
            return logged(false, FnFailures[layer]);
    }
    return true;
}

// A roller record at a time, the lock freed between them. A record not
// read leaves its row out.
QVariantMap KeyBoard::getRollerKeyInfoList()
{
    QVector<QVariantMap> rollers(RollerCount);
    const auto readRoller = [this, &rollers](int roller) {
        const QString name = QLatin1String(RollerNames[roller]);
        rollers[roller].clear();
        if (!knowsProfile()
            || !readMemory(m_addresses.currentPages[0] + m_addresses.rollerKeyOffsets[roller], RecordSize)) {
            qCDebug(lcDevice).noquote() << "getRollerInfo Fail!" << name;
            return true;
        }
        m_keyRollerType = true;
        const unsigned char* record = memoryData();
        rollers[roller] = {{QStringLiteral("KeyType"), int(record[0])},
                           {QStringLiteral("KeyName"), name},
                           {QStringLiteral("KeyInfo"), rollerInfo(record)},
                           {QStringLiteral("keyRollerType"), m_keyRollerType}};
        return true;
    };
    readList(RollerCount, ListScope::Profile, readRoller);
    QVariantList rows;
    for (const QVariantMap& roller : qAsConst(rollers)) {
        if (!roller.isEmpty())
            rows.append(roller);
    }
    if (rows.isEmpty())
        return keyListFailure();
    return getReturnResults(QStringLiteral("1"), QString::fromUtf8(KeyListRead), rows);
}

QVariantMap KeyBoard::rollerInfo(const unsigned char* record)
{
    if (record[0] == KeyRecordCodec::ZoomType)
        return KeyRecordCodec::decodeZoom(record + 1);
    return bufTOFunc(record[0], record + 1);
}

bool KeyBoard::setRollerKey(QVariantMap request)
{
    const DeviceLock lock(this);
    const int keyType = valueOf(request, "KeyType");
    const int rollerType = valueOf(request, "RollerType");
    const QVariantMap keyInfo = request.value(QStringLiteral("KeyInfo")).toMap();
    if (!isIndex(rollerType - 1, RollerCount))
        return refused("setRollerKey", "roller", rollerType);
    const std::optional<QByteArray> record =
        m_keyRecords.encodeRoller(keyType, rollerType == PushButtonRoller, keyInfo);
    if (!record)
        return false;
    if (keyType == ClicksType && valueOf(keyInfo, "SKeyType") == 1) {
        qCDebug(lcDevice).noquote() << "点击" << valueOf(keyInfo, "ClickCount") << valueOf(keyInfo, "PressTime")
                                    << valueOf(keyInfo, "RelaseTime");
    }
    const quint32 address = m_addresses.currentPages[0] + m_addresses.rollerKeyOffsets[rollerType - 1];
    return logged(knowsProfile() && writeMemory(address, *record),
                  keyType == ClicksType ? KeyFailure : "setRollerKey Fail! ");
}
