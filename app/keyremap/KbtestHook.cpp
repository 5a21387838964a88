#include "KbtestHook.h"

#include <QDebug>

namespace {

enum RecordType { KeyRecord = 1, MouseRecord = 2 };

constexpr int ScanCodeMask = 0x7F;

// The Qt buttons of the macOS button numbers of other-mouse events.
struct OtherButton
{
    qint64 number;
    Qt::MouseButton button;
};

constexpr OtherButton OtherButtons[] = {
    {2, Qt::MiddleButton},
    {3, Qt::BackButton},
    {4, Qt::ForwardButton},
};

Qt::MouseButton otherButton(qint64 number)
{
    for (const OtherButton& entry : OtherButtons) {
        if (entry.number == number)
            return entry.button;
    }
    return Qt::NoButton;
}

} // namespace

KbtestHook* KbtestHook::instance()
{
    static KbtestHook* const hook = new KbtestHook;
    return hook;
}

void KbtestHook::installHook()
{
    if (m_tap)
        m_tap->disable();
    m_tap = KeyEventTap::instance();
    if (!m_tap->enable([this](const KeyEventTap::Event& event) { eventCallback(event); })) {
        qCritical() << "Key listener: key events cannot be observed, recording sees no keys.";
        m_tap = nullptr;
    }
    forgetState();
}

void KbtestHook::unInstallHook()
{
    forgetState();
    if (m_tap)
        m_tap->disable();
    m_tap = nullptr;
}

void KbtestHook::forgetState()
{
    m_lastFlags = 0;
    m_heldKeys.clear();
}

void KbtestHook::eventCallback(const KeyEventTap::Event& event)
{
    switch (event.type) {
    case KeyEventTap::KeyDown:
    case KeyEventTap::KeyUp:
        onKey(event.keyCode, event.type == KeyEventTap::KeyDown);
        break;
    case KeyEventTap::FlagsChanged:
        onFlagsChanged(event.keyCode, event.flags);
        break;
    default:
        onMouseButton(event);
        break;
    }
}

void KbtestHook::onKey(qint64 keyCode, bool pressed)
{
    if (pressed) {
        if (m_heldKeys.contains(keyCode))
            return;
        m_heldKeys.append(keyCode);
    } else {
        // A key pressed before listening began is still reported released.
        m_heldKeys.removeOne(keyCode);
    }
    emitKey(keyCode, pressed ? 1 : 0);
}

void KbtestHook::onFlagsChanged(qint64 keyCode, qint64 flags)
{
    // A modifier's own bit tells whether it went down or up, whatever else
    // was held when listening began; other keys fall back on whether the
    // flags rose.
    const auto current = qint32(flags);
    const quint32 ownMask = KeyEventTap::modifierMask(keyCode);
    const bool pressed = ownMask != 0 ? (quint32(current) & ownMask) != 0 : m_lastFlags < current;
    m_lastFlags = current;
    emitKey(keyCode, pressed ? 1 : 0);
}

void KbtestHook::onMouseButton(const KeyEventTap::Event& event)
{
    Qt::MouseButton button = Qt::NoButton;
    bool pressed = false;
    switch (event.type) {
    case KeyEventTap::LeftMouseDown:
    case KeyEventTap::LeftMouseUp:
        button = Qt::LeftButton;
        pressed = event.type == KeyEventTap::LeftMouseDown;
        break;
    case KeyEventTap::RightMouseDown:
    case KeyEventTap::RightMouseUp:
        button = Qt::RightButton;
        pressed = event.type == KeyEventTap::RightMouseDown;
        break;
    case KeyEventTap::OtherMouseDown:
    case KeyEventTap::OtherMouseUp:
        button = otherButton(event.buttonNumber);
        pressed = event.type == KeyEventTap::OtherMouseDown;
        break;
    default:
        break;
    }
    if (button != Qt::NoButton)
        emit keyEvent(MouseRecord, int(button), 0, pressed ? 1 : 0, 0);
}

void KbtestHook::emitKey(qint64 keyCode, int state)
{
    emit keyEvent(KeyRecord, int(keyCode), int(keyCode & ScanCodeMask), state, 0);
}
