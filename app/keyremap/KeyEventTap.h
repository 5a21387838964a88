#pragma once

#include <QtGlobal>

#include <functional>

// The system facility beneath the key listener: it reports key, modifier and
// mouse-button events as a listen-only observer, never changing, delaying or
// swallowing them. Events carry the macOS event numbering, virtual key codes
// and modifier flags, so that recorded macros match the key-code table's
// "macx" codes on every system.
class KeyEventTap
{
public:
    enum EventType {
        LeftMouseDown = 1,
        LeftMouseUp = 2,
        RightMouseDown = 3,
        RightMouseUp = 4,
        KeyDown = 10,
        KeyUp = 11,
        FlagsChanged = 12,
        OtherMouseDown = 25,
        OtherMouseUp = 26,
    };

    struct Event
    {
        int type = 0;
        // The virtual key code of key and flags-changed events.
        qint64 keyCode = 0;
        // The modifier flags after the event.
        qint64 flags = 0;
        // The button of other-mouse events: 2 middle, 3 back, 4 forward.
        qint64 buttonNumber = 0;
    };

    using Callback = std::function<void(const Event&)>;

    virtual ~KeyEventTap() = default;

    // Starts reporting to callback, on the thread that calls this; false when
    // events cannot be observed, and nothing is reported then.
    virtual bool enable(const Callback& callback) = 0;
    virtual void disable() = 0;

    // The flags bit that is set while the modifier with this virtual key code
    // is down (for Caps Lock: while it is locked); 0 for other keys.
    static quint32 modifierMask(qint64 keyCode);
    // Every flags bit the modifier sets: its own and that of its kind.
    static quint32 modifierFlags(qint64 keyCode);

    // The tap every listener uses: the program's own windows unless a test
    // installed another one. Installing nullptr restores the windows. Not owned.
    static KeyEventTap* instance();
    static void install(KeyEventTap* tap);
};
