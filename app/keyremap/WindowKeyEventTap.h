#pragma once

#include "KeyEventTap.h"

#include <QList>
#include <QObject>

class QKeyEvent;
class QMouseEvent;

// The key listener's tap on Linux, where no system-wide listen-only tap is
// open to a desktop program: it observes the keys and mouse buttons that
// reach the program's own windows, and reports them as macOS would, with
// macOS virtual key codes and modifier flags.
class WindowKeyEventTap : public QObject, public KeyEventTap
{
    Q_OBJECT
public:
    static WindowKeyEventTap* shared();

    bool enable(const Callback& callback) override;
    void disable() override;

    // The macOS virtual key code of a key, by its position where the
    // platform gives XKB scan codes, else by its Qt key; -1 when the key has
    // none.
    static int macKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, bool xkbScanCodes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowKeyEventTap() = default;

    void onKey(const QKeyEvent& event);
    void report(int code, bool pressed);
    void releaseHeldKeys();
    void onMouseButton(const QMouseEvent& event);
    qint64 heldFlags() const;

    Callback m_callback;
    // Keys and modifiers down, in press order.
    QList<int> m_heldKeys;
};
