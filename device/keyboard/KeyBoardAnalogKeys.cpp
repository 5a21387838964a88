// KeyBoard: the analog keys of magnetic-switch keyboards. The trigger records
// of the current profile's 132 key slots, the global rapid-trigger presets,
// and the WASD anti-shake values.

#include "KeyBoard.h"

#include "KeyboardTiming.h"
#include "TriggerRecord.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

#include <QMutexLocker>
#include <QThread>
#include <QVector>
#include <QtEndian>

#include <algorithm>

#include <climits>
#include <iterator>
#include <utility>

namespace {

constexpr KeyBoard::Word TriggerTable {&KeyboardMemoryMap::triggerInfo, true};
constexpr KeyBoard::Word GlobalRTBlock {&KeyboardMemoryMap::globalRTConfigID, true};
constexpr KeyBoard::Word Presets {&KeyboardMemoryMap::globalRTConfigInfo, true};
constexpr KeyBoard::Word WasdShake {&KeyboardMemoryMap::wasdShake, false};

constexpr int KeySlots = 132;
// The table is read three records at a time.
constexpr int RecordsPerRead = 3;
constexpr int TableReadSize = RecordsPerRead * TriggerRecord::Size;
constexpr int TableReads = KeySlots / RecordsPerRead;

// The global block: [selected id][preset flag][two bytes kept], then the presets.
constexpr int PresetCount = 3;
constexpr int BlockHeaderSize = KeyBoard::WordSize;
constexpr int BlockSize = BlockHeaderSize + PresetCount * TriggerRecord::Size;
constexpr int SelectedIdByte = 0;
constexpr int PresetFlagByte = 1;

// What the last three bytes of a record become: a travel edit and a preset
// fill them, the other cached editors clear them.
constexpr unsigned char TravelFill = 0xFF;
constexpr unsigned char ClearedFill = 0x00;

const char* const TriggerListRead = "获取触发参数信息成功！";
const char* const TriggerListFailed = DeviceMessages::text(DeviceMessages::TriggersFailed);
const char* const CacheState = "state";
const char* const CacheValid = "1";
const char* const CacheList = "DataList";
const char* const SlotKey = "ID";
const char* const PresetRecordKey = "KeyInfo";

// The four values in A, W, S, D order; 7 on each when on, 0 when off.
const char* const ShakeKeys[] = {"aShake", "wShake", "sShake", "dShake"};
constexpr int ShakeValueSize = 2;
constexpr int ShakeOn = 1;
constexpr quint16 ShakeOnValue = 7;
// The factory values that changeWASDShake replaces.
constexpr int FactoryShake[] = {10, 13, 10, 10};

bool failed(const char* operation)
{
    qCDebug(lcDevice).noquote() << QLatin1String(operation) + QLatin1String(" Fail! ") << false;
    return false;
}

bool refused(const char* operation)
{
    qCDebug(lcDevice) << operation << "refuses a value out of range";
    return false;
}

// An integer in 0 to count - 1.
bool indexIn(const QVariant& value, int count, int* index)
{
    bool isInteger = false;
    const int number = value.toInt(&isInteger);
    if (!isInteger || number < 0 || number >= count)
        return false;
    *index = number;
    return true;
}

QVariantMap failedTriggerList()
{
    failed("getTriggerInfoList");
    return KeyBoard::getReturnResults(QStringLiteral("0"), QString::fromUtf8(TriggerListFailed), QVariantList());
}

bool changeTravel(const QVariantMap& values, TriggerRecord& record)
{
    if (!TriggerRecord::take(values, TriggerRecord::TravelKey, TriggerRecord::MaxLength, &record.travel))
        return false;
    record.rapidTrigger = true;
    return true;
}

bool changeContinuous(const QVariantMap& values, TriggerRecord& record)
{
    int on = 0;
    if (!TriggerRecord::take(values, TriggerRecord::ContinuousKey, TriggerRecord::MaxSwitch, &on))
        return false;
    record.continuousRapidTrigger = on;
    return true;
}

bool changeSensitivity(const QVariantMap& values, TriggerRecord& record)
{
    int press = 0;
    int release = 0;
    if (!TriggerRecord::take(values, TriggerRecord::PressKey, TriggerRecord::MaxLength, &press)
        || !TriggerRecord::take(values, TriggerRecord::ReleaseKey, TriggerRecord::MaxLength, &release))
        return false;
    record.pressSensitivity = press;
    record.releaseSensitivity = release;
    record.continuousRapidTrigger = true;
    return true;
}

bool changeDeadZone(const QVariantMap& values, TriggerRecord& record)
{
    return TriggerRecord::take(values, TriggerRecord::DeadZoneKey, TriggerRecord::MaxDeadZone, &record.deadZone);
}

QVariantMap valueMap(const char* key, int value)
{
    return {{QLatin1String(key), value}};
}

QByteArray shakeBlock(int value)
{
    const quint16 each = value == ShakeOn ? ShakeOnValue : 0;
    QByteArray block(int(std::size(ShakeKeys)) * ShakeValueSize, '\0');
    for (int key = 0; key < int(std::size(ShakeKeys)); ++key)
        qToLittleEndian(each, block.data() + key * ShakeValueSize);
    return block;
}

} // namespace

// The cache stays as it is while the table is read, so that an edit meanwhile
// finds it; the read leaves none behind.
QVariantMap KeyBoard::getTriggerInfoList()
{
    const QVariantList table = readTriggerTable([this](const QVariantList&) { m_triggerInfoCache.clear(); });
    if (table.isEmpty())
        return triggerListFailure();
    return getReturnResults(QStringLiteral("1"), QString::fromUtf8(TriggerListRead), table);
}

// The records in the order asked, the same slot as often as asked; they
// become the trigger cache once the table is read, the old one serving the
// edits made meanwhile.
QVariantMap KeyBoard::getTriggerInfoList(QVariantList keySlots)
{
    QVector<int> wanted;
    for (const QVariant& value : keySlots) {
        int slot = 0;
        if (!indexIn(value, KeySlots, &slot))
            return triggerListFailure();
        wanted.append(slot);
    }
    QVariantList records;
    const auto cache = [this, &wanted, &records](const QVariantList& table) {
        for (int slot : qAsConst(wanted))
            records.append(table.at(slot));
        m_triggerInfoCache = {{QLatin1String(CacheState), QLatin1String(CacheValid)},
                              {QLatin1String(CacheList), records}};
    };
    if (readTriggerTable(cache).isEmpty())
        return triggerListFailure();
    return getReturnResults(QStringLiteral("1"), QString::fromUtf8(TriggerListRead), records);
}

// A refused or failed read leaves no cache.
QVariantMap KeyBoard::triggerListFailure()
{
    const DeviceLock lock(this);
    m_triggerInfoCache.clear();
    return failedTriggerList();
}

bool KeyBoard::setTriggerInfoList(QVariantList records)
{
    if (records.isEmpty() || records.size() > KeySlots)
        return false;
    QVector<TriggerRecord> parsed(records.size());
    for (int slot = 0; slot < records.size(); ++slot) {
        if (!TriggerRecord::fromMap(records.at(slot).toMap(), &parsed[slot]))
            return refused("setTriggerInfoList");
    }
    const DeviceLock lock(this);
    for (int slot = 0; slot < parsed.size(); ++slot) {
        if (!writeTriggerRecord(slot, parsed.at(slot)))
            return failed("setTriggerInfoList");
    }
    return true;
}

bool KeyBoard::setTriggerTravel(QHash<int, int> keys, int travel)
{
    return editCachedTriggers("setTriggerTravel", changeTravel, TravelFill, keys,
                              valueMap(TriggerRecord::TravelKey, travel));
}

bool KeyBoard::setTriggerTravelNoCache(QVariantList keys)
{
    return editStoredTriggers("setTriggerTravel", "getTriggerTravel", changeTravel, keys);
}

bool KeyBoard::setContRapidTrigger(QHash<int, int> keys, int on)
{
    return editCachedTriggers("setContRapidTrigger", changeContinuous, ClearedFill, keys,
                              valueMap(TriggerRecord::ContinuousKey, on));
}

bool KeyBoard::setContRapidTriggerNoCache(QVariantList keys)
{
    return editStoredTriggers("setContRapidTrigger", "getContRapidTrigger", changeContinuous, keys);
}

bool KeyBoard::setSensitivity(QHash<int, int> keys, int press, int release)
{
    QVariantMap values = valueMap(TriggerRecord::PressKey, press);
    values.insert(QLatin1String(TriggerRecord::ReleaseKey), release);
    return editCachedTriggers("setSensitivity", changeSensitivity, ClearedFill, keys, values);
}

bool KeyBoard::setSensitivityNoCache(QVariantList keys)
{
    return editStoredTriggers("setSensitivity", "getSensitivity", changeSensitivity, keys);
}

bool KeyBoard::setDeadZone(QHash<int, int> keys, int deadZone)
{
    return editCachedTriggers("setDeadZone", changeDeadZone, ClearedFill, keys,
                              valueMap(TriggerRecord::DeadZoneKey, deadZone));
}

bool KeyBoard::setDeadZoneNoCache(QVariantList keys)
{
    return editStoredTriggers("setDeadZone", "getDeadZone", changeDeadZone, keys);
}

// Three records a read, the lock freed between reads.
QVariantList KeyBoard::readTriggerTable(const std::function<void(const QVariantList&)>& finish)
{
    QVariantList records;
    const auto decode = [&records, &finish](const QByteArray& table) {
        for (int slot = 0; slot < KeySlots; ++slot)
            records.append(TriggerRecord::decode(reinterpret_cast<const unsigned char*>(table.constData())
                                                 + slot * TriggerRecord::Size)
                               .toMap());
        if (finish)
            finish(records);
    };
    if (!readChunks(chunksOf(TriggerTable, 0, TableReads * TableReadSize, TableReadSize), decode))
        return QVariantList();
    return records;
}

bool KeyBoard::readTriggerRecord(int slot, TriggerRecord* record)
{
    const DeviceLock lock(this);
    if (!reaches(TriggerTable)
        || !readMemory(m_addresses.triggerInfo + quint32(slot * TriggerRecord::Size), TriggerRecord::Size))
        return false;
    *record = TriggerRecord::decode(memoryData());
    return true;
}

bool KeyBoard::writeTriggerRecord(int slot, const TriggerRecord& record)
{
    const DeviceLock lock(this);
    return reaches(TriggerTable)
        && writeMemory(m_addresses.triggerInfo + quint32(slot * TriggerRecord::Size), record.encode());
}

// Every value, position and slot is checked before the first write. The
// cache takes each record as written, so it never holds a bit the keyboard
// does not.
bool KeyBoard::editCachedTriggers(const char* operation, TriggerChange change, unsigned char fill,
                                  const QHash<int, int>& keys, const QVariantMap& values)
{
    TriggerRecord probe;
    if (!change(values, probe))
        return refused(operation);
    const DeviceLock lock(this);
    if (m_triggerInfoCache.isEmpty())
        return false;
    if (m_triggerInfoCache.value(QLatin1String(CacheState)).toString() != QLatin1String(CacheValid)) {
        m_triggerInfoCache.clear();
        return false;
    }
    QVariantList cached = m_triggerInfoCache.value(QLatin1String(CacheList)).toList();
    for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
        if (key.key() < 0 || key.key() >= cached.size() || key.value() < 0 || key.value() >= KeySlots)
            return refused(operation);
    }
    for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
        // A record forgotten at a profile switch is the new profile's own.
        TriggerRecord record;
        const QVariant known = cached.at(key.key());
        if (known.isNull() ? !readTriggerRecord(key.value(), &record) : !TriggerRecord::fromMap(known.toMap(), &record))
            return failed(operation);
        change(values, record);
        record.reserved.fill(fill);
        if (!writeTriggerRecord(key.value(), record))
            return failed(operation);
        cached[key.key()] = record.toMap();
        m_triggerInfoCache.insert(QLatin1String(CacheList), cached);
    }
    return true;
}

void KeyBoard::forgetTriggerRecords()
{
    QVariantList cached = m_triggerInfoCache.value(QLatin1String(CacheList)).toList();
    if (cached.isEmpty())
        return;
    std::fill(cached.begin(), cached.end(), QVariant());
    m_triggerInfoCache.insert(QLatin1String(CacheList), cached);
}

bool KeyBoard::editStoredTriggers(const char* operation, const char* readOperation, TriggerChange change,
                                  const QVariantList& keys)
{
    if (keys.isEmpty())
        return false;
    QVector<std::pair<int, QVariantMap>> edits;
    for (const QVariant& key : keys) {
        const QVariantMap values = key.toMap();
        int slot = 0;
        TriggerRecord probe;
        if (!indexIn(values.value(QLatin1String(SlotKey)), KeySlots, &slot) || !change(values, probe))
            return refused(operation);
        edits.append({slot, values});
    }
    const DeviceLock lock(this);
    for (const auto& edit : qAsConst(edits)) {
        TriggerRecord record;
        if (!readTriggerRecord(edit.first, &record))
            return failed(readOperation);
        change(edit.second, record);
        if (!writeTriggerRecord(edit.first, record))
            return failed(operation);
    }
    return true;
}

QVariantMap KeyBoard::getGlobalRTConfigID()
{
    const DeviceLock lock(this);
    if (!reaches(GlobalRTBlock) || !readMemory(m_addresses.globalRTConfigID, BlockSize)) {
        qCDebug(lcDevice).noquote() << "[ERROR] KeyBoard::getGlobalRTConfigID()";
        return failure(DeviceMessages::text(DeviceMessages::GlobalRtConfigFailed));
    }
    const unsigned char* block = memoryData();
    QVariantList presets;
    for (int preset = 0; preset < PresetCount; ++preset)
        presets.append(TriggerRecord::decode(block + BlockHeaderSize + preset * TriggerRecord::Size).toMap());
    return getReturnResults(
        QStringLiteral("1"), QStringLiteral("获取全局RT配置ID成功！"),
        QVariantMap {{QStringLiteral("ID"), int(block[SelectedIdByte])}, {QStringLiteral("InfoList"), presets}});
}

// The id is one byte: a larger one would alias a smaller.
bool KeyBoard::setGlobalRTConfigID(int id)
{
    if (id < 0 || id > UCHAR_MAX)
        return refused("setGlobalRTConfigID");
    return patchWord("setGlobalRTConfigID", GlobalRTBlock, BlockHeaderSize, [id](QByteArray& header) {
        header[SelectedIdByte] = char(id);
        header[PresetFlagByte] = char(id < PresetCount);
    });
}

QVariantMap KeyBoard::getGlobalRTConfigInfo(int preset)
{
    const DeviceLock lock(this);
    if (preset < 0 || preset >= PresetCount || !reaches(Presets)
        || !readMemory(m_addresses.globalRTConfigInfo + quint32(preset * TriggerRecord::Size), TriggerRecord::Size)) {
        qCDebug(lcDevice).noquote() << "[ERROR]getGlobalRTConfigInfo()";
        return failure("获取键程及死区定义失败！");
    }
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取键程及死区定义成功！"),
                            TriggerRecord::decode(memoryData()).toMap());
}

// A preset is written whole, with rapid trigger on whatever the map says: a
// request without its record would leave a preset of travel 0.
bool KeyBoard::setGlobalRTConfigInfo(QVariantMap preset)
{
    int number = 0;
    const auto found = preset.constFind(QLatin1String(PresetRecordKey));
    if (!indexIn(preset.value(QLatin1String(SlotKey)), PresetCount, &number) || found == preset.cend())
        return refused("setGlobalRTConfigInfo");
    QVariantMap values = found->toMap();
    values.remove(QLatin1String(TriggerRecord::RapidTriggerKey));
    TriggerRecord record;
    if (!TriggerRecord::fromMap(values, &record))
        return refused("setGlobalRTConfigInfo");
    record.rapidTrigger = true;
    record.reserved.fill(TravelFill);

    const DeviceLock lock(this);
    if (!reaches(Presets)
        || !writeMemory(m_addresses.globalRTConfigInfo + quint32(number * TriggerRecord::Size), record.encode())) {
        qCDebug(lcDevice).noquote() << "[ERROR]setGlobalRTConfigInfo()";
        return false;
    }
    return true;
}

QVariantMap KeyBoard::getWASDShake()
{
    return readWord("getWASDShake", WasdShake, "获取WASD抖动值成功！", "获取WASD抖动值失败！",
                    [](const unsigned char* data) {
                        QVariantMap values;
                        for (int key = 0; key < int(std::size(ShakeKeys)); ++key)
                            values.insert(QLatin1String(ShakeKeys[key]),
                                          int(qFromLittleEndian<quint16>(data + key * ShakeValueSize)));
                        return values;
                    });
}

// Keyboards that left the factory with 10, 13, 10, 10 get the setting on;
// any other values are the user's and stay.
bool KeyBoard::changeWASDShake()
{
    const QVariantMap read = getWASDShake();
    if (read.value(QStringLiteral("code")).toString() != QLatin1String("1"))
        return false;
    const QVariantMap values = read.value(QStringLiteral("DataMap")).toMap();
    for (int key = 0; key < int(std::size(ShakeKeys)); ++key) {
        const QVariant value = values.value(QLatin1String(ShakeKeys[key]));
        if (!value.isValid() || value.toInt() != FactoryShake[key])
            return false;
    }
    qCDebug(lcDevice) << "setWASDShake:" << ShakeOn;
    return setWASDShake(ShakeOn);
}

// The second copy first, then, after the keyboard's pause, the copy it reads.
// The value counts as written only once that copy took it, so a failed write
// is tried again by the next call.
bool KeyBoard::setWASDShake(int value)
{
    const QMutexLocker sequence(&m_wasdShakeWrite);
    const QByteArray block = shakeBlock(value);
    {
        const DeviceLock lock(this);
        if (value == m_lastWasdShake)
            return true;
        qCDebug(lcDevice) << "setWASDShake:" << value;
        if (!writeMemory(m_addresses.wasdShakeCopy, block))
            failed("setWASDShake1");
    }
    pauseUnlessGone(KeyboardTiming::current().wasdShakeCopyMs);
    const DeviceLock lock(this);
    if (!writeMemory(m_addresses.wasdShake, block))
        return failed("setWASDShake2");
    m_lastWasdShake = value;
    return true;
}
