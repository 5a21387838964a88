// KeyBoard: the lighting. The current mode, the trend records and the
// secondary lights of the current profile; the custom modes and their key
// colour tables, shared by all profiles.

#include "KeyBoard.h"

#include "MacroCodec.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"
#include "core/Utf8Record.h"

#include <iterator>

namespace {

// A light record: brightness, speed, colour type, a reserved byte, red,
// green, blue and another reserved byte, written as 0 and never reported.
constexpr int LightRecordSize = 8;
struct LightField
{
    const char* key;
    int position;
};
constexpr LightField LightFields[] = {{"Brightness", 0}, {"Speed", 1}, {"ColorType", 2}, {"R", 4}, {"G", 5}, {"B", 6}};

constexpr KeyBoard::Word CurLightModel {&KeyboardMemoryMap::curLightModel, true};
constexpr KeyBoard::Word TrendLight {&KeyboardMemoryMap::trendLight, true};
constexpr KeyBoard::Word TrendLightExtra {&KeyboardMemoryMap::trendLightExtra, true};
constexpr KeyBoard::Word KeyLock {&KeyboardMemoryMap::keyLock, true};
constexpr KeyBoard::Word OtherLight {&KeyboardMemoryMap::otherLight, true};
constexpr KeyBoard::Word ChargeLight {&KeyboardMemoryMap::chargeLight, true};
constexpr KeyBoard::Word AtmosphereLight {&KeyboardMemoryMap::atmosphereLight, true};
constexpr KeyBoard::Word SideLight {&KeyboardMemoryMap::sideLight, true};
constexpr KeyBoard::Word CustomLightInfo {&KeyboardMemoryMap::customLightInfo, false};
constexpr KeyBoard::Word CustomLight {&KeyboardMemoryMap::customLight, false};

// The current-mode block: the mode, then the global brightness and speed.
constexpr int ModeByte = 0;
constexpr int GlobalLightOffset = 1;
constexpr int BacklightByte = 3;
// The other-lights word.
constexpr int ChargeSwitchByte = 0;
constexpr int AtmosphereSwitchByte = 1;
constexpr int SideLightModeByte = 2;
constexpr int SideLightSwitchByte = 3;
constexpr int PatchReadCount = 4;

// Trend modes from id 100: the first ones in the trend area, read two
// records at a time, the rest in the extra area, read in one go.
constexpr int FirstTrendId = 100;
constexpr int TrendChunk = 2 * LightRecordSize;
constexpr int ExtraReadCount = 3 * LightRecordSize;
struct TrendLayout
{
    int areaModes;
    int extraModes;
};
constexpr TrendLayout StandardTrends {8, 3};
constexpr TrendLayout TwelveTrends {10, 2};

// Where a trend mode's record lies: its area and its index there.
struct TrendRecord
{
    quint32 KeyboardMemoryMap::*area;
    int index;
};

constexpr int SideLights = 4;
constexpr int SideLightChunk = 2 * LightRecordSize;

// A custom mode's header: a name, the type, the brightness, and the colours
// from byte 14. Type 1 keeps one colour in bytes 16-19 after two 0xFF bytes;
// the gradients 2 and 3 keep a start and an end colour in bytes 14-19.
constexpr int HeaderStride = 32;
constexpr int HeaderReadCount = 24;
constexpr int HeaderWriteCount = 20;
constexpr int NameSize = 12;
constexpr int TypeByte = 12;
constexpr int BrightnessByte = 13;
constexpr int ColourBytes = 14;
constexpr int SingleColourBytes = 16;
constexpr int SingleColour = 1;
constexpr int LastCustomType = 3;
// Reported for the colours a type does not keep.
constexpr int UnusedColour = 204;
const char* const SingleColourKeys[] = {"ColorType", "R", "G", "B"};
const char* const GradientKeys[] = {"StartR", "StartG", "StartB", "EndR", "EndG", "EndB"};

// A colour table: red, green, blue and a zero byte per key. It has room for
// 256 keys; 132 are read, six at a time.
constexpr int TableStride = 1024;
constexpr int ColourEntrySize = 4;
constexpr int TableKeys = 256;
constexpr int ReadKeys = 132;
constexpr int ColourChunk = 6 * ColourEntrySize;
const char* const ColourKeys[] = {"R", "G", "B"};

const char* const KeyColoursFailed = DeviceMessages::text(DeviceMessages::LightDetailsFailed);

int valueOf(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

bool refused(const char* operation, const char* what, const QVariant& value)
{
    qCDebug(lcDevice) << operation << "refuses" << what << value;
    return false;
}

QVariantMap listResult(const char* code, const char* message, const QVariantList& rows = QVariantList())
{
    return BaseDevice::getReturnResults(QLatin1String(code), QString::fromUtf8(message), rows);
}

QVariantMap lightFrom(const unsigned char* record)
{
    QVariantMap light;
    for (const LightField& field : LightFields)
        light.insert(QLatin1String(field.key), int(record[field.position]));
    return light;
}

QByteArray lightRecord(const QVariantMap& light)
{
    QByteArray record(LightRecordSize, '\0');
    for (const LightField& field : LightFields)
        record[field.position] = char(valueOf(light, field.key));
    return record;
}

// Rows of count records, ids counted from firstId.
QVariantList lightRows(const QByteArray& records, int count, int firstId)
{
    QVariantList rows;
    for (int i = 0; i < count; ++i) {
        QVariantMap row = lightFrom(reinterpret_cast<const unsigned char*>(records.constData()) + i * LightRecordSize);
        row.insert(QStringLiteral("ID"), firstId + i);
        rows.append(row);
    }
    return rows;
}

const TrendLayout& trendLayout(const QString& model)
{
    return KeyboardMemoryMap::hasTwelveLightModes(model) ? TwelveTrends : StandardTrends;
}

std::optional<TrendRecord> trendRecord(const TrendLayout& layout, int id)
{
    const int index = id - FirstTrendId;
    if (index >= 0 && index < layout.areaModes)
        return TrendRecord {&KeyboardMemoryMap::trendLight, index};
    if (index >= layout.areaModes && index < layout.areaModes + layout.extraModes)
        return TrendRecord {&KeyboardMemoryMap::trendLightExtra, index - layout.areaModes};
    return std::nullopt;
}

QVariantMap customRow(int slot, const QByteArray& header)
{
    const auto byte = [&header](int position) { return int(quint8(header.at(position))); };
    const int type = byte(TypeByte);
    QString name = MacroCodec::listedName(header.left(NameSize));
    if (name.isEmpty())
        name = QStringLiteral("LightModel") + QString::number(slot);
    QVariantMap row {{QStringLiteral("ID"), slot},
                     {QStringLiteral("Name"), name},
                     {QStringLiteral("Type"), type},
                     {QStringLiteral("Brightness"), byte(BrightnessByte)}};
    const bool single = type == SingleColour;
    for (int i = 0; i < int(std::size(SingleColourKeys)); ++i)
        row.insert(QLatin1String(SingleColourKeys[i]), single ? byte(SingleColourBytes + i) : UnusedColour);
    for (int i = 0; i < int(std::size(GradientKeys)); ++i)
        row.insert(QLatin1String(GradientKeys[i]), single ? UnusedColour : byte(ColourBytes + i));
    return row;
}

QByteArray customHeader(int slot, const QVariantMap& mode)
{
    QString name = mode.value(QStringLiteral("Name")).toString();
    if (name.isEmpty())
        name = QStringLiteral("MY Light") + QString::number(slot);
    QByteArray header = Utf8Record::fit(name, NameSize);
    const int type = valueOf(mode, "Type");
    header.append(char(type));
    header.append(char(valueOf(mode, "Brightness")));
    if (type == SingleColour) {
        header.append(2, char(0xFF));
        for (const char* key : SingleColourKeys)
            header.append(char(valueOf(mode, key)));
    } else {
        for (const char* key : GradientKeys)
            header.append(char(valueOf(mode, key)));
    }
    return header;
}

QByteArray colourEntry(const QVariantMap& colour)
{
    QByteArray entry(ColourEntrySize, '\0');
    for (int i = 0; i < int(std::size(ColourKeys)); ++i)
        entry[i] = char(valueOf(colour, ColourKeys[i]));
    return entry;
}

// A key number below limit, or -1.
int keyNumber(const QVariant& value, int limit)
{
    bool number = false;
    const int key = value.toInt(&number);
    return number && key >= 0 && key < limit ? key : -1;
}

} // namespace

QVariantMap KeyBoard::getCurLightModel()
{
    return readWord("getCurLightModel", CurLightModel, "获取当前灯效模式成功！",
                    DeviceMessages::text(DeviceMessages::CurrentLightFailed), byteAt("ModelID", ModeByte));
}

bool KeyBoard::changeCurLightModel(int mode)
{
    return writeWord("changeCurLightModel", CurLightModel, QByteArray(1, char(mode)), WordSize);
}

bool KeyBoard::updateGlobalLightModel(QVariantMap map)
{
    const DeviceLock lock(this);
    QByteArray global;
    global.append(char(valueOf(map, "Brightness")));
    global.append(char(valueOf(map, "Speed")));
    return reaches(CurLightModel)
        && writeMemory(m_addresses.curLightModel + GlobalLightOffset, global, LightRecordSize);
}

// The trend area two records at a time, then the extra records, the lock
// freed between reads.
QVariantMap KeyBoard::getTrendLightModelInfo()
{
    const TrendLayout& layout = trendLayout(modelName());
    const int areaSize = layout.areaModes * LightRecordSize;
    const std::optional<QByteArray> records = readChunks(chunksOf(TrendLight, 0, areaSize, TrendChunk)
                                                         + QVector<Chunk> {{TrendLightExtra, 0, ExtraReadCount}});
    if (!records) {
        logged(false, "getTrendLightModelInfo Fail! ");
        return listResult("0", DeviceMessages::text(DeviceMessages::DynamicLightsFailed));
    }
    return listResult("1", "获取动态灯效模式信息成功！",
                      lightRows(records->left(areaSize), layout.areaModes, FirstTrendId)
                          + lightRows(records->mid(areaSize), layout.extraModes, FirstTrendId + layout.areaModes));
}

// Saving a trend mode makes its brightness and speed the global ones.
bool KeyBoard::updateTrendLightModeInfo(QVariantMap map)
{
    const DeviceLock lock(this);
    const std::optional<TrendRecord> record = trendRecord(trendLayout(m_deviceName), valueOf(map, "ID"));
    if (!record)
        return refused("updateTrendLightModeInfo", "trend mode", map.value(QStringLiteral("ID")));
    if (!writeLightRecord("updateTrendLightModeInfo", Word {record->area, true}, record->index, map))
        return false;
    return logged(updateGlobalLightModel(map), "updateGlobalLightModel Fail! ");
}

// A header at a time, the lock freed between them.
QVariantMap KeyBoard::getCustomLightModelInfo()
{
    QVector<Chunk> headers;
    for (int slot = 0; slot < m_maxLightNum; ++slot)
        headers.append({CustomLightInfo, quint32(slot * HeaderStride), HeaderReadCount});
    const std::optional<QByteArray> read = readChunks(headers);
    if (!read)
        return listResult("0", DeviceMessages::text(DeviceMessages::CustomLightsFailed));
    QVariantList rows;
    for (int slot = 0; slot < headers.size(); ++slot) {
        const QByteArray header = read->mid(slot * HeaderReadCount, HeaderReadCount);
        const int type = quint8(header.at(TypeByte));
        if (type >= SingleColour && type <= LastCustomType)
            rows.append(customRow(slot, header));
    }
    return listResult("1", "获取自定义灯效模式信息成功！", rows);
}

bool KeyBoard::addCustomLightModeInfo(QVariantMap map)
{
    const DeviceLock lock(this);
    const int slot = valueOf(map, "ID");
    if (!isCustomSlot("addCustomLightModeInfo", slot))
        return false;
    return writeMemory(m_addresses.customLightInfo + quint32(slot * HeaderStride), customHeader(slot, map),
                       HeaderWriteCount);
}

bool KeyBoard::updateCustomLightModeInfo(QVariantMap map)
{
    return addCustomLightModeInfo(map);
}

// An element without "KeyID" colours the key of its position in the list.
bool KeyBoard::updateCustomLightModeConfigInfo(QVariantMap map)
{
    const DeviceLock lock(this);
    const int slot = valueOf(map, "ID");
    if (!isCustomSlot("updateCustomLightModeConfigInfo", slot))
        return false;
    const QVariantList elements = map.value(QStringLiteral("SolidInfoLIst")).toList();
    QVector<KeyColour> colours;
    for (int i = 0; i < elements.size(); ++i) {
        const QVariantMap element = elements.at(i).toMap();
        const QVariant keyId = element.value(QStringLiteral("KeyID"));
        const int key = keyId.isNull() ? i : keyNumber(keyId, TableKeys);
        if (key < 0)
            return refused("updateCustomLightModeConfigInfo", "key", keyId);
        colours.append({key, colourEntry(element)});
    }
    return writeKeyColours(slot, colours);
}

QVariantMap KeyBoard::getCustomLightModel(int slot)
{
    const QVariantList colours = isCustomSlot("getCustomLightModel", slot) ? readKeyColours(slot) : QVariantList();
    if (colours.isEmpty()) {
        logged(false, "getCustomLightModel Fail! ");
        return listResult("0", KeyColoursFailed);
    }
    for (const QVariant& colour : colours) {
        qCDebug(lcDevice) << "ID: " << slot;
        qCDebug(lcDevice) << "modelInfo: " << colour.toMap();
    }
    return listResult("1", "获取灯效模式详细信息失成功！", colours);
}

// A key listed twice is answered twice.
QVariantMap KeyBoard::getCustomLightModel(int slot, QVariantList keys)
{
    if (!isCustomSlot("getCustomLightModel", slot))
        return listResult("0", KeyColoursFailed);
    QVector<int> numbers;
    for (const QVariant& key : keys) {
        numbers.append(keyNumber(key, ReadKeys));
        if (numbers.last() < 0) {
            refused("getCustomLightModel", "key", key);
            return listResult("0", KeyColoursFailed);
        }
    }
    const QVariantList colours = readKeyColours(slot);
    if (colours.isEmpty())
        return listResult("0", KeyColoursFailed);
    QVariantList listed;
    for (int key : numbers)
        listed.append(colours.at(key));
    return listResult("1", "获取灯效模式详细信息成功！", listed);
}

bool KeyBoard::updateCustomLightMode(QVariantMap map)
{
    const DeviceLock lock(this);
    const int slot = valueOf(map, "ID");
    if (!isCustomSlot("updateCustomLightMode", slot))
        return false;
    const QByteArray entry = colourEntry(map);
    QVector<KeyColour> colours;
    for (const QVariant& keyId : map.value(QStringLiteral("KeyInfo")).toList()) {
        const int key = keyNumber(keyId, TableKeys);
        if (key < 0)
            return refused("updateCustomLightMode", "key", keyId);
        colours.append({key, entry});
    }
    return writeKeyColours(slot, colours);
}

// An empty name is written as such: the header read then lists the default.
bool KeyBoard::setCustomLighModeName(int slot, QString name)
{
    const DeviceLock lock(this);
    if (!isCustomSlot("setCustomLighModeName", slot))
        return false;
    return logged(writeMemory(m_addresses.customLightInfo + quint32(slot * HeaderStride),
                              Utf8Record::fit(name, NameSize), NameSize),
                  "setCustomLighModeName Fail! ");
}

bool KeyBoard::setBacklightSwitch(int state)
{
    return patchByte("setBacklight", KeyLock, PatchReadCount, BacklightByte, state);
}

QVariantMap KeyBoard::getBacklightSwitch()
{
    return readWord("getBacklight", KeyLock, "获取背光灯锁定状态成功！",
                    DeviceMessages::text(DeviceMessages::BacklightFailed), byteAt("State", BacklightByte));
}

QVariantMap KeyBoard::getOtherlightSwitch()
{
    return readWord("getOtherlightSwitch", OtherLight, "获取其它灯效开关信息成功！",
                    DeviceMessages::text(DeviceMessages::OtherLightsFailed), [](const unsigned char* data) {
                        return QVariantMap {{QStringLiteral("ChargeLight"), int(data[ChargeSwitchByte])},
                                            {QStringLiteral("AtmosphereLight"), int(data[AtmosphereSwitchByte])},
                                            {QStringLiteral("SideLight"), int(data[SideLightSwitchByte])}};
                    });
}

bool KeyBoard::setSidelightSwitch(int state)
{
    return patchByte("setSidelightSwitch", OtherLight, PatchReadCount, SideLightSwitchByte, state);
}

QVariantMap KeyBoard::getCurSideLightModel()
{
    return readWord("getCurSideLightModel", OtherLight, "获取侧边灯当前灯效模式成功！",
                    DeviceMessages::text(DeviceMessages::SideLightCurrentFailed), byteAt("ModelID", SideLightModeByte));
}

bool KeyBoard::changeCurSideLightModel(int mode)
{
    return patchByte("changeCurSideLightModel", OtherLight, PatchReadCount, SideLightModeByte, mode);
}

QVariantMap KeyBoard::getChargeLightModelInfo()
{
    return readWord("getChargeLightModelInfo", ChargeLight, "获取充电灯效模式信息成功！",
                    DeviceMessages::text(DeviceMessages::ChargeLightFailed), lightFrom);
}

bool KeyBoard::updateChargeLightModeInfo(QVariantMap map)
{
    return writeLightRecord("updateChargeLightModeInfo", ChargeLight, 0, map);
}

QVariantMap KeyBoard::getAtmosphereLightModelInfo()
{
    return readWord("getAtmosphereLightModelInfo", AtmosphereLight, "获取氛围灯效模式信息成功！",
                    DeviceMessages::text(DeviceMessages::AtmosphereLightFailed), lightFrom);
}

bool KeyBoard::updateAtmosphereLightModeInfo(QVariantMap map)
{
    return writeLightRecord("updateAtmosphereLightModeInfo", AtmosphereLight, 0, map);
}

QVariantMap KeyBoard::getSideLightModelInfo()
{
    const std::optional<QByteArray> records =
        readChunks(chunksOf(SideLight, 0, SideLights * LightRecordSize, SideLightChunk));
    if (!records) {
        logged(false, "getSideLightModelInfo Fail! ");
        return listResult("0", DeviceMessages::text(DeviceMessages::SideLightsFailed));
    }
    return listResult("1", "获取侧边灯效模式信息成功！", lightRows(*records, SideLights, 0));
}

bool KeyBoard::updateSideeLightModeInfo(QVariantMap map)
{
    const int id = valueOf(map, "ID");
    if (id < 0 || id >= SideLights)
        return refused("updateSideeLightModeInfo", "side light", map.value(QStringLiteral("ID")));
    return writeLightRecord("updateSideeLightModeInfo", SideLight, id, map);
}

bool KeyBoard::isCustomSlot(const char* operation, int slot) const
{
    return (slot >= 0 && slot < m_maxLightNum) || refused(operation, "custom mode", slot);
}

bool KeyBoard::writeLightRecord(const char* operation, const Word& word, int index, const QVariantMap& light)
{
    const DeviceLock lock(this);
    const bool written = reaches(word)
        && writeMemory(m_addresses.*word.address + quint32(index * LightRecordSize), lightRecord(light),
                       LightRecordSize);
    return logged(written, (QByteArray(operation) + " Fail! ").constData());
}

// Six keys at a time, the lock freed between reads.
QVariantList KeyBoard::readKeyColours(int slot)
{
    const QByteArray table =
        readChunks(chunksOf(CustomLight, quint32(slot * TableStride), ReadKeys * ColourEntrySize, ColourChunk))
            .value_or(QByteArray());
    QVariantList colours;
    for (int key = 0; key < table.size() / ColourEntrySize; ++key) {
        QVariantMap colour;
        for (int i = 0; i < int(std::size(ColourKeys)); ++i)
            colour.insert(QLatin1String(ColourKeys[i]), int(quint8(table.at(key * ColourEntrySize + i))));
        colours.append(colour);
    }
    return colours;
}

// The table is opened with an empty write at its start and closed with one
// just after; a failed key write leaves it unclosed.
bool KeyBoard::writeKeyColours(int slot, const QVector<KeyColour>& colours)
{
    const DeviceLock lock(this);
    const quint32 table = m_addresses.customLight + quint32(slot * TableStride);
    const char* const failure = nullptr;
    QVector<MemoryWrite> writes {{table, QByteArray(), 0, failure}};
    for (const KeyColour& colour : colours)
        writes.append({table + quint32(colour.first * ColourEntrySize), colour.second, ColourEntrySize, failure});
    writes.append({table + 1, QByteArray(), 0, failure});
    return writeInOrder(writes) == writes.size();
}
