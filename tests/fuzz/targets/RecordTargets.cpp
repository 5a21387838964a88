// The decoders of the records kept in device memory: key records, DPI
// records, macro images, trigger records and name fields. What a decoder
// reads is handed back to its encoder, as a page would write it again.

#include "FuzzTargets.h"

#include "core/CodeTable.h"
#include "core/NameField.h"
#include "keyboard/KeyRecordCodec.h"
#include "keyboard/MacroCodec.h"
#include "keyboard/TriggerRecord.h"
#include "mouse/MouseDpiRecord.h"
#include "mouse/MouseKeyRecord.h"

namespace {

const CodeTable& modifiers()
{
    static const CodeTable table {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7};
    return table;
}

const CodeTable& mouseButtons()
{
    static const CodeTable table {0xF0, 0xF1, 0xF2, 0xF3, 0xF4};
    return table;
}

const unsigned char* bytesOf(const QByteArray& record)
{
    return reinterpret_cast<const unsigned char*>(record.constData());
}

// A record of exactly size bytes: what the input has, then zeros.
QByteArray record(Fuzz::Input& input, int size)
{
    QByteArray bytes = input.take(size);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

} // namespace

namespace FuzzTargets {

// [layout][key id][4-byte record]
void mouseKeyRecord(const QByteArray& bytes)
{
    static const MouseKeyRecord::Layout* const Layouts[] = {
        &MouseKeyRecord::MouseBase, &MouseKeyRecord::Nordic54,    &MouseKeyRecord::NearLink,
        &MouseKeyRecord::Telink,    &MouseKeyRecord::NearLink21E, &MouseKeyRecord::TelinkAi,
    };
    Fuzz::Input input(bytes);
    const MouseKeyRecord::Layout& layout = *Layouts[input.byte() % std::size(Layouts)];
    const int keyId = input.byte() % std::max(layout.recordCount, 1);
    const QByteArray bytesRead = record(input, MouseKeyRecord::Size);
    const MouseKeyRecord codec(layout, modifiers(), mouseButtons());
    const MouseKeyRecord::Decoded decoded = codec.decode(bytesOf(bytesRead), keyId);
    codec.encode(decoded.keyType, decoded.keyInfo, keyId);
}

// [16-byte record], then a zoom payload
void keyboardKeyRecord(const QByteArray& bytes)
{
    Fuzz::Input input(bytes);
    const QByteArray bytesRead = record(input, KeyRecordCodec::RecordSize);
    const KeyRecordCodec codec(modifiers(), mouseButtons());
    const int type = quint8(bytesRead.at(0));
    // Key records need not read back as written (a lone modifier reads as a
    // key and a modifier, an erased wheel record as the wheel's function).
    const QVariantMap info = codec.decode(type, bytesOf(bytesRead) + 1);
    codec.encode(type, info);
    codec.encodeRoller(type, bytesRead.at(1) & 1, info);
    KeyRecordCodec::decodeZoom(bytesOf(record(input, KeyRecordCodec::PayloadSize)));
}

// [format][X record size][X record][Y record]; levels the records hold are
// written back as they were read.
void mouseDpiRecord(const QByteArray& bytes)
{
    static const MouseDpiRecord::Format* const Formats[] = {
        &MouseDpiRecord::MouseBase,   &MouseDpiRecord::NearLink,       &MouseDpiRecord::Telink,
        &MouseDpiRecord::NearLink21E, &MouseDpiRecord::NearLink21EBle,
    };
    Fuzz::Input input(bytes);
    const MouseDpiRecord::Format& format = *Formats[input.byte() % std::size(Formats)];
    const QByteArray x = input.piece();
    const QByteArray y = input.rest();
    const std::optional<QVariantMap> map = MouseDpiRecord::decode(x, y, format);
    if (!map)
        return;
    const QByteArray kept = x.mid(MouseDpiRecord::XRecordSize - MouseDpiRecord::KeptSize, MouseDpiRecord::KeptSize);
    if (const auto written = MouseDpiRecord::encode(*map, kept, format))
        Fuzz::check(MouseDpiRecord::decode(written->x, written->y, format) == map, "DPI records read back as written");
}

// [policy][macro record]
void macroImage(const QByteArray& bytes)
{
    static const MacroCodec::Policy* const Policies[] = {&MacroCodec::Standard, &MacroCodec::MouseSlot,
                                                         &MacroCodec::Telink, &MacroCodec::NearLink21E};
    Fuzz::Input input(bytes);
    const MacroCodec::Policy& policy = *Policies[input.byte() % std::size(Policies)];
    const QByteArray image = input.rest();
    MacroCodec::length(image);
    const QVariantMap macro = MacroCodec::decode(image, policy);
    MacroCodec::encode(macro, 512, policy);
    MacroCodec::listedName(image.left(MacroCodec::NameSize));
}

// [8-byte trigger record][16-byte name field]
void triggerAndName(const QByteArray& bytes)
{
    Fuzz::Input input(bytes);
    const TriggerRecord trigger = TriggerRecord::decode(bytesOf(record(input, TriggerRecord::Size)));
    TriggerRecord readBack;
    TriggerRecord::fromMap(trigger.toMap(), &readBack);
    NameField::encode(NameField::decode(input.rest()));
}

} // namespace FuzzTargets
