#include "WindowKeyEventTap.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// One key: its Qt key (and whether it is a keypad key), its Linux input
// code (0 for rows that name a shifted symbol of another key), and its macOS
// virtual key code.
struct KeyRow
{
    int qtKey;
    bool keypad;
    int linuxCode;
    int macCode;
};

constexpr KeyRow KeyRows[] = {
    {Qt::Key_A, false, 30, 0x00},
    {Qt::Key_S, false, 31, 0x01},
    {Qt::Key_D, false, 32, 0x02},
    {Qt::Key_F, false, 33, 0x03},
    {Qt::Key_H, false, 35, 0x04},
    {Qt::Key_G, false, 34, 0x05},
    {Qt::Key_Z, false, 44, 0x06},
    {Qt::Key_X, false, 45, 0x07},
    {Qt::Key_C, false, 46, 0x08},
    {Qt::Key_V, false, 47, 0x09},
    {Qt::Key_B, false, 48, 0x0B},
    {Qt::Key_Q, false, 16, 0x0C},
    {Qt::Key_W, false, 17, 0x0D},
    {Qt::Key_E, false, 18, 0x0E},
    {Qt::Key_R, false, 19, 0x0F},
    {Qt::Key_Y, false, 21, 0x10},
    {Qt::Key_T, false, 20, 0x11},
    {Qt::Key_1, false, 2, 0x12},
    {Qt::Key_2, false, 3, 0x13},
    {Qt::Key_3, false, 4, 0x14},
    {Qt::Key_4, false, 5, 0x15},
    {Qt::Key_6, false, 7, 0x16},
    {Qt::Key_5, false, 6, 0x17},
    {Qt::Key_Equal, false, 13, 0x18},
    {Qt::Key_9, false, 10, 0x19},
    {Qt::Key_7, false, 8, 0x1A},
    {Qt::Key_Minus, false, 12, 0x1B},
    {Qt::Key_8, false, 9, 0x1C},
    {Qt::Key_0, false, 11, 0x1D},
    {Qt::Key_BracketRight, false, 27, 0x1E},
    {Qt::Key_O, false, 24, 0x1F},
    {Qt::Key_U, false, 22, 0x20},
    {Qt::Key_BracketLeft, false, 26, 0x21},
    {Qt::Key_I, false, 23, 0x22},
    {Qt::Key_P, false, 25, 0x23},
    {Qt::Key_Return, false, 28, 0x24},
    {Qt::Key_L, false, 38, 0x25},
    {Qt::Key_J, false, 36, 0x26},
    {Qt::Key_Apostrophe, false, 40, 0x27},
    {Qt::Key_K, false, 37, 0x28},
    {Qt::Key_Semicolon, false, 39, 0x29},
    {Qt::Key_Backslash, false, 43, 0x2A},
    {Qt::Key_Comma, false, 51, 0x2B},
    {Qt::Key_Slash, false, 53, 0x2C},
    {Qt::Key_N, false, 49, 0x2D},
    {Qt::Key_M, false, 50, 0x2E},
    {Qt::Key_Period, false, 52, 0x2F},
    {Qt::Key_Tab, false, 15, 0x30},
    {Qt::Key_Backtab, false, 0, 0x30},
    {Qt::Key_Space, false, 57, 0x31},
    {Qt::Key_QuoteLeft, false, 41, 0x32},
    {Qt::Key_Backspace, false, 14, 0x33},
    {Qt::Key_Escape, false, 1, 0x35},
    {Qt::Key_Super_R, false, 126, 0x36},
    {Qt::Key_Meta, false, 125, 0x37},
    {Qt::Key_Super_L, false, 0, 0x37},
    {Qt::Key_Shift, false, 42, 0x38},
    {Qt::Key_CapsLock, false, 58, 0x39},
    {Qt::Key_Alt, false, 56, 0x3A},
    {Qt::Key_Control, false, 29, 0x3B},
    {Qt::Key_Shift, false, 54, 0x3C},
    {Qt::Key_AltGr, false, 100, 0x3D},
    {Qt::Key_Control, false, 97, 0x3E},
    {Qt::Key_Period, true, 83, 0x41},
    {Qt::Key_Comma, true, 0, 0x41},
    {Qt::Key_Asterisk, true, 55, 0x43},
    {Qt::Key_Plus, true, 78, 0x45},
    {Qt::Key_NumLock, false, 69, 0x47},
    {Qt::Key_VolumeUp, false, 115, 0x48},
    {Qt::Key_VolumeDown, false, 114, 0x49},
    {Qt::Key_VolumeMute, false, 113, 0x4A},
    {Qt::Key_Slash, true, 98, 0x4B},
    {Qt::Key_Enter, true, 96, 0x4C},
    {Qt::Key_Enter, false, 0, 0x4C},
    {Qt::Key_Minus, true, 74, 0x4E},
    {Qt::Key_Equal, true, 117, 0x51},
    {Qt::Key_0, true, 82, 0x52},
    {Qt::Key_1, true, 79, 0x53},
    {Qt::Key_2, true, 80, 0x54},
    {Qt::Key_3, true, 81, 0x55},
    {Qt::Key_4, true, 75, 0x56},
    {Qt::Key_5, true, 76, 0x57},
    {Qt::Key_6, true, 77, 0x58},
    {Qt::Key_7, true, 71, 0x59},
    {Qt::Key_8, true, 72, 0x5B},
    {Qt::Key_9, true, 73, 0x5C},
    {Qt::Key_yen, false, 124, 0x5D},
    {0, false, 89, 0x5E}, // the Japanese ro key
    {Qt::Key_F5, false, 63, 0x60},
    {Qt::Key_F6, false, 64, 0x61},
    {Qt::Key_F7, false, 65, 0x62},
    {Qt::Key_F3, false, 61, 0x63},
    {Qt::Key_F8, false, 66, 0x64},
    {Qt::Key_F9, false, 67, 0x65},
    {Qt::Key_Hangul_Hanja, false, 123, 0x66},
    {Qt::Key_F11, false, 87, 0x67},
    {Qt::Key_Hangul, false, 122, 0x68},
    {Qt::Key_Print, false, 99, 0x69},
    {Qt::Key_ScrollLock, false, 70, 0x6B},
    {Qt::Key_F10, false, 68, 0x6D},
    {Qt::Key_Menu, false, 127, 0x6E},
    {Qt::Key_F12, false, 88, 0x6F},
    {Qt::Key_Pause, false, 119, 0x71},
    {Qt::Key_Insert, false, 110, 0x72},
    {Qt::Key_Home, false, 102, 0x73},
    {Qt::Key_PageUp, false, 104, 0x74},
    {Qt::Key_Delete, false, 111, 0x75},
    {Qt::Key_F4, false, 62, 0x76},
    {Qt::Key_End, false, 107, 0x77},
    {Qt::Key_F2, false, 60, 0x78},
    {Qt::Key_PageDown, false, 109, 0x79},
    {Qt::Key_F1, false, 59, 0x7A},
    {Qt::Key_Left, false, 105, 0x7B},
    {Qt::Key_Right, false, 106, 0x7C},
    {Qt::Key_Down, false, 108, 0x7D},
    {Qt::Key_Up, false, 103, 0x7E},
    {Qt::Key_Less, false, 86, 0x0A},
    // What Qt reports for the shifted symbols of the keys above.
    {Qt::Key_Exclam, false, 0, 0x12},
    {Qt::Key_At, false, 0, 0x13},
    {Qt::Key_NumberSign, false, 0, 0x14},
    {Qt::Key_Dollar, false, 0, 0x15},
    {Qt::Key_Percent, false, 0, 0x17},
    {Qt::Key_AsciiCircum, false, 0, 0x16},
    {Qt::Key_Ampersand, false, 0, 0x1A},
    {Qt::Key_Asterisk, false, 0, 0x1C},
    {Qt::Key_ParenLeft, false, 0, 0x19},
    {Qt::Key_ParenRight, false, 0, 0x1D},
    {Qt::Key_Underscore, false, 0, 0x1B},
    {Qt::Key_Plus, false, 0, 0x18},
    {Qt::Key_BraceLeft, false, 0, 0x21},
    {Qt::Key_BraceRight, false, 0, 0x1E},
    {Qt::Key_Bar, false, 0, 0x2A},
    {Qt::Key_Colon, false, 0, 0x29},
    {Qt::Key_QuoteDbl, false, 0, 0x27},
    {Qt::Key_AsciiTilde, false, 0, 0x32},
    {Qt::Key_Greater, false, 0, 0x2F},
    {Qt::Key_Question, false, 0, 0x2C},
};

// XKB numbers keys by their Linux input code plus 8.
constexpr quint32 XkbCodeOffset = 8;

int macCodeByLinuxCode(int linuxCode)
{
    for (const KeyRow& row : KeyRows) {
        if (row.linuxCode != 0 && row.linuxCode == linuxCode)
            return row.macCode;
    }
    return -1;
}

int macCodeByQtKey(int qtKey, bool keypad)
{
    for (const KeyRow& row : KeyRows) {
        if (row.qtKey == qtKey && row.keypad == keypad)
            return row.macCode;
    }
    return -1;
}

bool platformGivesXkbCodes()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// Qt numbers buttons as bits from the left button up; macOS counts them
// from 0, and reports the left and right buttons with events of their own.
KeyEventTap::Event mouseButtonEvent(Qt::MouseButton button, bool pressed)
{
    KeyEventTap::Event event;
    event.buttonNumber = qCountTrailingZeroBits(quint32(button));
    if (button == Qt::LeftButton)
        event.type = pressed ? KeyEventTap::LeftMouseDown : KeyEventTap::LeftMouseUp;
    else if (button == Qt::RightButton)
        event.type = pressed ? KeyEventTap::RightMouseDown : KeyEventTap::RightMouseUp;
    else
        event.type = pressed ? KeyEventTap::OtherMouseDown : KeyEventTap::OtherMouseUp;
    return event;
}

} // namespace

WindowKeyEventTap* WindowKeyEventTap::shared()
{
    // Lives as long as the program: a listener may stop after main returns.
    static WindowKeyEventTap* const tap = new WindowKeyEventTap;
    return tap;
}

bool WindowKeyEventTap::enable(const Callback& callback)
{
    if (!QGuiApplication::instance())
        return false;
    m_callback = callback;
    m_heldKeys.clear();
    QGuiApplication::instance()->installEventFilter(this);
    return true;
}

void WindowKeyEventTap::disable()
{
    if (QGuiApplication::instance())
        QGuiApplication::instance()->removeEventFilter(this);
    m_callback = nullptr;
    m_heldKeys.clear();
}

int WindowKeyEventTap::macKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, bool xkbScanCodes)
{
    if (xkbScanCodes && nativeScanCode > XkbCodeOffset) {
        const int byPosition = macCodeByLinuxCode(int(nativeScanCode - XkbCodeOffset));
        if (byPosition >= 0)
            return byPosition;
    }
    return macCodeByQtKey(qtKey, modifiers.testFlag(Qt::KeypadModifier));
}

bool WindowKeyEventTap::eventFilter(QObject* watched, QEvent* event)
{
    // A window hands its input on to its items; each event counts once.
    if (!m_callback || !watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        onKey(*static_cast<QKeyEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        onMouseButton(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::FocusOut:
        releaseHeldKeys();
        break;
    default:
        break;
    }
    return false;
}

void WindowKeyEventTap::onKey(const QKeyEvent& keyEvent)
{
    const bool pressed = keyEvent.type() == QEvent::KeyPress;
    // Auto-repeat arrives as further presses, as on macOS; the releases some
    // platforms put between them are not real.
    if (keyEvent.isAutoRepeat() && !pressed)
        return;
    const int code =
        macKeyCode(keyEvent.key(), keyEvent.modifiers(), keyEvent.nativeScanCode(), platformGivesXkbCodes());
    if (code >= 0)
        report(code, pressed);
}

void WindowKeyEventTap::report(int code, bool pressed)
{
    const bool modifier = modifierMask(code) != 0;
    if (pressed) {
        // A modifier held on shows no change.
        if (modifier && m_heldKeys.contains(code))
            return;
        if (!m_heldKeys.contains(code))
            m_heldKeys.append(code);
    } else {
        m_heldKeys.removeOne(code);
    }
    Event event;
    event.type = modifier ? FlagsChanged : (pressed ? KeyDown : KeyUp);
    event.keyCode = code;
    event.flags = heldFlags();
    m_callback(event);
}

// Keys let go while another window has the focus never reach this one: they
// count as released when the focus goes, so no key stays down.
void WindowKeyEventTap::releaseHeldKeys()
{
    while (!m_heldKeys.isEmpty())
        report(m_heldKeys.last(), false);
}

void WindowKeyEventTap::onMouseButton(const QMouseEvent& mouseEvent)
{
    Event event = mouseButtonEvent(mouseEvent.button(), mouseEvent.type() == QEvent::MouseButtonPress);
    event.flags = heldFlags();
    m_callback(event);
}

qint64 WindowKeyEventTap::heldFlags() const
{
    qint64 flags = 0;
    for (const int code : m_heldKeys)
        flags |= modifierFlags(code);
    return flags;
}
