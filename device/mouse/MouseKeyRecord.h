#pragma once

#include "core/CodeTable.h"
#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QVariantMap>

// The 4-byte record that says what a mouse button (or a wheel direction)
// does, and the "KeyInfo" map the pages speak for it: byte 0 the kind, byte 1
// 0, bytes 2-3 its operands. Modifier and button lists travel as bit masks
// through the device's code tables.
class TAVIX_DEVICE_EXPORT MouseKeyRecord
{
public:
    static constexpr int Size = 4;

    enum class Outcome {
        Record,    // bytes holds the record to write
        Unwritten, // a type the mouse keeps no record for: nothing to write
        Refused,   // a type the record cannot hold
    };
    struct Encoded
    {
        Outcome outcome;
        QByteArray bytes;
    };
    struct Decoded
    {
        int keyType;
        QVariantMap keyInfo;
    };

    // The tables are the device's and must outlive the codec.
    MouseKeyRecord(const CodeTable& modifiers, const CodeTable& mouseButtons);

    Encoded encode(int keyType, const QVariantMap& keyInfo) const;
    // record points at the 4 bytes; keyId tells the wheel directions apart.
    Decoded decode(const unsigned char* record, int keyId) const;

private:
    static unsigned char maskOf(const CodeTable& table, const QVariant& codes);
    const CodeTable& m_modifiers;
    const CodeTable& m_mouseButtons;
};
