#pragma once

#include "core/TavixDeviceGlobal.h"
#include "keyboard/MacroCodec.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

class Mouse;

// The macro operations of the mice that keep each macro as one image in a
// fixed slot of their memory and no names: a slot is in use while its image
// length is valid, and lists by its number. A mouse class of the family
// holds one and hands its four macro operations to it:
//
//     QVariantMap getMacroInfo() override { return m_macros.list(); }
//     bool setMacro(QVariantMap macro) override { return m_macros.store(macro); }
//     bool setMacroName(int, QString) override { return SingleBankMacros::rename(); }
//     bool deleteMacro(int id) override { return m_macros.remove(id); }
//
// Each operation holds the mouse's device lock for all of its exchanges.
class TAVIX_DEVICE_EXPORT SingleBankMacros
{
public:
    // What the chip families of the single-bank mice do differently.
    struct Family
    {
        const MacroCodec::Policy* images;
        // An image ends with the request of no bytes after it and is named
        // by the class, and storing and deleting end with the key-record
        // rewrite that makes the mouse take its macros in.
        bool closesImages;
        // The bytes a delete clears at the start of the slot.
        int clearedBytes;
        // Macros are listed over Bluetooth LE too.
        bool listsOverBle;
        // The mouse needs a short pause after each read of a macro.
        bool pacedReads;
    };
    // The nRF52, Realtek and internet-bar mice.
    static const Family Standard;
    static const Family Telink;
    static const Family NearLink21E;

    explicit SingleBankMacros(Mouse& mouse, const Family& family = Standard);
    // The chip classes of a family choose it in their constructors.
    void setFamily(const Family& family);

    QVariantMap list();
    // The macro as the mouse base reads one; slot 0 lies where the mouse
    // base keeps macro names, which this family has none of.
    QVariantMap read(int id);
    // Writes the image (with the family's ending), then waits, without the
    // device lock, while the mouse takes it in. A macro the family's images
    // cannot hold or an ID without a slot is refused before any exchange;
    // an image that could not be written whole is unlisted.
    bool store(const QVariantMap& macro);
    // Names are not kept: the macro lists as "Macro" and its number.
    static bool rename();
    bool remove(int id);

private:
    std::optional<quint32> slot(int id) const;
    // Rewrites the first key record as it is, which a family that closes
    // its images takes as the signal to reload its macros.
    bool refreshKeys();

    Mouse& m_mouse;
    const Family* m_family;
};
