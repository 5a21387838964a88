#include "KeyboardFactoryImage.h"

#include "Bytes.h"
#include "DeviceCodeTables.h"
#include "SimFirmware.h"
#include "SimMouse.h"
#include "core/KeyboardMemoryMap.h"
#include "core/ModelData.h"
#include "core/Utf8Record.h"
#include "devices/DeviceProfileFile.h"
#include "keyboard/KeyRecordCodec.h"
#include "keyboard/TriggerRecord.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "protocol/CommandId.h"

#include <QJsonObject>

#include <algorithm>
#include <iterator>

namespace {

using Image = KeyboardFactoryImage;

constexpr int KeyboardType = 0;
constexpr int TriggerSlots = 132;
constexpr int NameLength = 16;

// The profile-selection record: a marker, the current and the default
// profile, and the count of built-in custom light modes.
constexpr int SelectionMarker = 0xA5;
const QByteArray EvaluationOff(4, char(0xFF));

// A light record: brightness, speed, colour type (0 the rainbow), a
// reserved byte, red, green, blue, a reserved byte.
QByteArray lightRecord(int colourType, int red, int green, int blue)
{
    return Bytes::of({Image::Brightness, Image::Speed, colourType, 0, red, green, blue, 0});
}

QByteArray lightRecords(int count, const QByteArray& record)
{
    return record.repeated(count);
}

// Trend modes from id 100: eight in the trend area and three further up,
// or ten and two on the twelve-mode keyboards.
struct TrendCounts
{
    int area;
    int extra;
};

TrendCounts trendCounts(const QString& name)
{
    return KeyboardMemoryMap::hasTwelveLightModes(name) ? TrendCounts {10, 2} : TrendCounts {8, 3};
}

// Four side lights, the first one current and on; the charge and
// atmosphere lights off.
constexpr int SideLights = 4;
const QByteArray OtherLights = Bytes::of({0, 0, 0, 1});

// The custom modes the keyboard ships with, each with a picture the page
// draws: a name of 12 bytes, type 1 (one colour), the brightness, two 0xFF
// bytes, the colour type and the colour.
const char* const BuiltInModes[] = {"LetterV", "BlueSky", "MOBA", "FPS", "CAR"};
static_assert(std::size(BuiltInModes) == Image::BuiltInLightModes, "one name per built-in mode");
constexpr int CustomHeaderStride = 32;
constexpr int CustomNameLength = 12;

QByteArray customHeader(const char* name)
{
    return Utf8Record::fit(QString::fromLatin1(name), CustomNameLength)
        + Bytes::of({1, Image::Brightness, 0xFF, 0xFF, 1, 0xFF, 0xFF, 0xFF});
}

// The key-lock group: Win lock off, every key reported at once, backlight on.
const QByteArray KeyLocks = Bytes::of({0, 0, 1, 1});
// 1000 Hz on both links.
const QByteArray ReportRate = Bytes::of({0x01, 0, 0x01, 0});

TriggerRecord keyTrigger()
{
    TriggerRecord record;
    record.travel = Image::Travel;
    record.pressSensitivity = Image::Sensitivity;
    record.releaseSensitivity = Image::Sensitivity;
    record.deadZone = Image::DeadZone;
    return record;
}

// The three presets, from gentle to quick; none in force (id 3), the keys
// keeping their own records.
QByteArray globalRapidTrigger()
{
    constexpr int PerKey = 3;
    const struct
    {
        int travel;
        int sensitivity;
    } presets[] = {{Image::Travel, Image::Sensitivity}, {120, 20}, {60, 10}};
    QByteArray block = Bytes::of({PerKey, 0, 0, 0});
    for (const auto& preset : presets) {
        TriggerRecord record;
        record.travel = preset.travel;
        record.pressSensitivity = preset.sensitivity;
        record.releaseSensitivity = preset.sensitivity;
        record.rapidTrigger = true;
        block += record.encode();
    }
    return block;
}

// The record of a key doing what its legend says, as the remap page writes
// it; none for a function a keyboard key cannot hold.
std::optional<QByteArray> ownFunction(const KeyRecordCodec& codec, const KeyCodeConfigInfo& function)
{
    if (function.type == 1) {
        return codec.encode(
            1, {{"SKeyType", 0}, {"KeyCodeList", QVariantList {function.code}}, {"ModifyKeyList", QVariantList()}});
    }
    return codec.encode(function.type, {{"KeyCode", function.code}});
}

// Every key's own function, in the table of a layer: record n is key n's.
QMap<quint32, QByteArray> keyRecords(const QString& model, const KeyRecordCodec& codec)
{
    const KeyCodeTable functions = KeyBoardDataHandler::loadKeyCodeConfig({{"country", "standard"}});
    QMap<quint32, QByteArray> records;
    for (const KeyButtonConfigInfo& key : KeyBoardDataHandler::loadKeyBoardConfig(model).keys) {
        if (const std::optional<QByteArray> record = ownFunction(codec, functions.value(key.keywords)))
            records.insert(quint32(key.key * KeyRecordCodec::RecordSize), *record);
    }
    return records;
}

// The knobs the model has: turned left the volume goes down, right up,
// pressed it mutes. Offsets as the memory map orders the rollers.
struct Knob
{
    const char* flag;
    int roller;
    int code;
};
constexpr Knob Knobs[] = {
    {"isSupportLeftKnob", 0, 0xEA},
    {"isSupportRightKnob", 1, 0xE9},
    {"isSupportClickKnob", 4, 0xE2},
};
constexpr int Multimedia = 2;

QMap<quint32, QByteArray> knobRecords(const QString& model, const KeyRecordCodec& codec)
{
    const QJsonObject support =
        DeviceProfileFile::load(model).value_or(QJsonObject()).value(QStringLiteral("isSupport")).toObject();
    const std::array<quint32, 5> offsets = KeyboardMemoryMap(model, 0).rollerKeyOffsets;
    QMap<quint32, QByteArray> records;
    for (const Knob& knob : Knobs) {
        if (!support.value(QLatin1String(knob.flag)).toBool())
            continue;
        const bool pushButton = knob.roller == int(offsets.size()) - 1;
        if (const auto record = codec.encodeRoller(Multimedia, pushButton, {{"KeyCode", knob.code}}))
            records.insert(offsets[std::size_t(knob.roller)], *record);
    }
    return records;
}

// What every profile holds, at its addresses: later writes win where the
// map lets two records share bytes, so the lights come before the trend
// records and the rapid-trigger presets last.
void writeProfile(SimFirmware& firmware, const KeyboardMemoryMap& map, const QString& name, int profile,
                  const QMap<quint32, QByteArray>& keys, const QMap<quint32, QByteArray>& knobs)
{
    const quint32 base = map.currentPages[0];
    firmware.writeMemory(map.triggerInfo, keyTrigger().encode().repeated(TriggerSlots));
    for (const quint32 table : map.keyTables) {
        for (auto key = keys.cbegin(); key != keys.cend(); ++key)
            firmware.writeMemory(table + key.key(), key.value());
    }
    for (auto knob = knobs.cbegin(); knob != knobs.cend(); ++knob)
        firmware.writeMemory(base + knob.key(), knob.value());
    firmware.writeMemory(map.sideLight, lightRecords(SideLights, lightRecord(1, 0x00, 0x80, 0xFF)));
    firmware.writeMemory(map.chargeLight, lightRecord(1, 0x00, 0xFF, 0x00));
    firmware.writeMemory(map.atmosphereLight, lightRecord(0, 0xFF, 0xFF, 0xFF));
    firmware.writeMemory(map.otherLight, OtherLights);
    const TrendCounts trends = trendCounts(name);
    firmware.writeMemory(map.trendLight, lightRecords(trends.area, lightRecord(0, 0xFF, 0xFF, 0xFF)));
    firmware.writeMemory(map.trendLightExtra, lightRecords(trends.extra, lightRecord(0, 0xFF, 0xFF, 0xFF)));
    firmware.writeMemory(map.keyLock, KeyLocks);
    firmware.writeMemory(map.curLightModel, Bytes::of({Image::CurrentLightMode, Image::Brightness, Image::Speed, 0}));
    firmware.writeMemory(map.wasdSwitch, Bytes::of({0}));
    firmware.writeMemory(map.returnRate, ReportRate);
    firmware.writeMemory(map.sleepTime, Bytes::of({Image::SleepMinutes, Image::PerformanceMode, 0, 0}));
    if (ModelData::rapidTriggerKeyboards().contains(name))
        firmware.writeMemory(map.globalRTConfigID, globalRapidTrigger());
    firmware.writeMemory(base + map.profileNameOffset,
                         profile == 1 ? Utf8Record::fit(Image::FirstProfileName, NameLength)
                                      : QByteArray(NameLength, char(0xFF)));
}

// Where each keyboard class reads its versions: the keyboard's word in
// memory (as a number, or as three numbers on Telink chips), or the
// version command; the receiver's through its command.
enum class VersionSource { Number, Numbers, Command };
struct VersionRow
{
    const char* deviceClass;
    VersionSource source;
};
constexpr VersionRow VersionRows[] = {
    {"KeyBoard", VersionSource::Number},
    {"KBForAI", VersionSource::Number},
    {"KBForTelink", VersionSource::Numbers},
    {"KBForWCH585", VersionSource::Command},
};

VersionSource versionSource(const QString& deviceClass)
{
    const auto row = std::find_if(std::begin(VersionRows), std::end(VersionRows), [&deviceClass](const VersionRow& r) {
        return deviceClass == QLatin1String(r.deviceClass);
    });
    return row == std::end(VersionRows) ? VersionSource::Number : row->source;
}

QByteArray versionReply(VersionSource source)
{
    return source == VersionSource::Numbers ? Image::TelinkVersion : Bytes::le32(Image::VersionNumber);
}

void answerVersions(SimFirmware& firmware, const QString& deviceClass, const QString& connectType)
{
    const VersionSource source = versionSource(deviceClass);
    const QByteArray reply = versionReply(source);
    if (source == VersionSource::Command)
        firmware.answerWith(CommandId::DeviceVersion, reply);
    if (connectType != QLatin1String("wired")) {
        firmware.answerWith(CommandId::ReceiverVersion, reply);
        return;
    }
    // On the cable no receiver stands between: the keyboard refuses the
    // receiver's version rather than echo the request.
    firmware.onCommand(CommandId::ReceiverVersion, [](const QByteArray& request, const QByteArray&) {
        return SimFirmware::answer(SimFirmware::StatusError, request);
    });
}

// Adding a configuration names its profile, as the keyboard does: the
// request carries the profile (0-based) and the name's record.
void answerAddProfile(SimFirmware& firmware, const QVector<quint32>& nameRecords)
{
    firmware.onCommand(CommandId::AddProfile,
                       [&firmware, nameRecords](const QByteArray& request, const QByteArray& payload) {
                           const int profile = payload.isEmpty() ? -1 : quint8(payload.at(0));
                           if (profile < 0 || profile >= nameRecords.size())
                               return SimFirmware::answer(SimFirmware::StatusError, request);
                           firmware.writeMemory(nameRecords.at(profile), payload.mid(1, NameLength));
                           return SimFirmware::answer(SimFirmware::StatusOk, request);
                       });
}

// Deleting a configuration erases its profile's name, so the keyboard lists
// it no more; its first profile stays.
void answerDeleteProfile(SimFirmware& firmware, const QVector<quint32>& nameRecords)
{
    firmware.onCommand(CommandId::DeleteProfile,
                       [&firmware, nameRecords](const QByteArray& request, const QByteArray& payload) {
                           const int profile = payload.isEmpty() ? -1 : quint8(payload.at(0));
                           if (profile < 0 || profile >= nameRecords.size())
                               return SimFirmware::answer(SimFirmware::StatusError, request);
                           if (profile > 0)
                               firmware.writeMemory(nameRecords.at(profile), QByteArray(NameLength, char(0xFF)));
                           return SimFirmware::answer(SimFirmware::StatusOk, request);
                       });
}

} // namespace

const QByteArray KeyboardFactoryImage::TelinkVersion = Bytes::of({1, 0, 2});
const QString KeyboardFactoryImage::FirstProfileName = QStringLiteral("Default");

bool KeyboardFactoryImage::isKeyboard(const QString& model)
{
    const ModelData::CatalogueEntry* entry = ModelData::findModel(model);
    return entry && entry->row[RowField::DeviceType] == KeyboardType && !entry->deviceClass.isNull();
}

namespace {

// What a model's keyboard holds in memory, and where it keeps each
// profile's name.
struct MemoryImage
{
    QHash<quint32, char> cells;
    QVector<quint32> nameRecords;
};

MemoryImage makeImage(const ModelData::CatalogueEntry& entry, const QString& model, const QString& connectType)
{
    SimFirmware image(std::make_shared<SimDevice>(SimIdentity()), SimFirmware::Config());
    const QString name = model.section(QLatin1Char('_'), 0, 0);
    const int chipType = entry.row[RowField::ChipType];
    const DeviceCodeTables tables;
    const KeyRecordCodec codec(tables.modifiers(), tables.mouseButtons());
    const QMap<quint32, QByteArray> keys = keyRecords(name, codec);
    const QMap<quint32, QByteArray> knobs = knobRecords(name, codec);
    KeyboardMemoryMap map(name, chipType);
    QVector<quint32> nameRecords;
    for (int profile = 1; profile <= KeyboardMemoryMap::ProfileCount; ++profile) {
        map.selectProfile(profile, name, chipType);
        writeProfile(image, map, name, profile, keys, knobs);
        nameRecords.append(map.currentPages[0] + map.profileNameOffset);
    }
    image.writeMemory(map.curConfig, Bytes::of({SelectionMarker, 0, 0, Image::BuiltInLightModes}));
    const quint16 pid = SimMouse::productId(model, connectType);
    image.writeMemory(map.productId, Bytes::of({pid & 0xFF, pid >> 8, 0, 0}));
    image.writeMemory(map.evaluationMode, EvaluationOff);
    for (int slot = 0; slot < Image::BuiltInLightModes; ++slot)
        image.writeMemory(map.customLightInfo + quint32(slot * CustomHeaderStride), customHeader(BuiltInModes[slot]));
    const VersionSource source = versionSource(entry.deviceClass);
    if (source != VersionSource::Command)
        image.writeMemory(map.fwVersion, versionReply(source).leftJustified(4, '\0'));
    return {image.memoryCells(), nameRecords};
}

// Laying an image out reads the model's files and writes its cells one by
// one, milliseconds a keyboard: each is made once and then shared.
MemoryImage memoryImage(const ModelData::CatalogueEntry& entry, const QString& model, const QString& connectType)
{
    static FixtureMutex lock;
    static QHash<QString, MemoryImage> images;
    const QString key = model + QLatin1Char('/') + connectType;
    const std::lock_guard<std::mutex> locker(lock);
    auto made = images.find(key);
    if (made == images.end())
        made = images.insert(key, makeImage(entry, model, connectType));
    return made.value();
}

} // namespace

void KeyboardFactoryImage::write(SimFirmware& firmware, const QString& model, const QString& connectType)
{
    const ModelData::CatalogueEntry* entry = ModelData::findModel(model);
    if (!entry)
        return;
    const MemoryImage image = memoryImage(*entry, model, connectType);
    firmware.writeCells(image.cells);
    answerAddProfile(firmware, image.nameRecords);
    answerDeleteProfile(firmware, image.nameRecords);
    answerVersions(firmware, entry->deviceClass, connectType);
    if (ModelData::lightControllerKeyboards().contains(model.section(QLatin1Char('_'), 0, 0)))
        firmware.answerWith(CommandId::LightControllerInfo,
                            Bytes::of({LightControllerVersion & 0xFF, LightControllerVersion >> 8,
                                       LightControllerPid & 0xFF, LightControllerPid >> 8}));
}
