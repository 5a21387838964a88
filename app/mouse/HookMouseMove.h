#pragma once

#include <QObject>

// The system-wide pointer hook that would feed the edge watcher while the
// pointer is over other programs' windows. Linux offers an unprivileged
// program no such hook (Wayland has none at all), so installing it does
// nothing and no position is ever reported.
class HookMouseMove : public QObject
{
    Q_OBJECT
public:
    explicit HookMouseMove(QObject* parent = nullptr);

    void installHook();
    void unInstallHook();

signals:
    void mouseGlobalPosChanged(int x, int y);
};
