#pragma once

#include "KeyEventTap.h"

#include <QList>
#include <QObject>

// The one process-wide receiver of the key tap. It turns each raw event into
// an event record of five integers and emits it on keyEvent:
//   keys and modifiers: (1, virtual key code, code & 0x7F, 1 pressed / 0 released, 0)
//   mouse buttons:      (2, Qt::MouseButton value, 0, 1 pressed / 0 released, 0)
// Repeats of a held key are dropped, so a recorder sees one press per press.
class KbtestHook : public QObject
{
    Q_OBJECT
public:
    // Created on first use, never destroyed.
    static KbtestHook* instance();

    // Installs the tap; without one (the tap refused) nothing is observed.
    void installHook();
    void unInstallHook();
    bool isInstalled() const { return m_tap != nullptr; }

    // Decodes one event of the tap.
    void eventCallback(const KeyEventTap::Event& event);

signals:
    void keyEvent(int type, int code, int scanCode, int state, int flags);
    // Declared for listeners of buttons alone; buttons travel on keyEvent.
    void mouseEvent(int type, Qt::MouseButton button, int scanCode, int state, int flags);

private:
    KbtestHook() = default;

    void onKey(qint64 keyCode, bool pressed);
    void onFlagsChanged(qint64 keyCode, qint64 flags);
    void onMouseButton(const KeyEventTap::Event& event);
    void emitKey(qint64 keyCode, int state);
    // What a start and a stop both reset: nothing seen before counts after.
    void forgetState();

    KeyEventTap* m_tap = nullptr;
    // Keys held down as the tap saw them, in press order.
    QList<qint64> m_heldKeys;
    // The flags of the last flags-changed event.
    qint32 m_lastFlags = 0;
};
