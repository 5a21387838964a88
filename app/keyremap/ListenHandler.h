#pragma once

#include <QObject>

// What the macro recorder listens through: every handler relays the records
// of the process-wide hook (KbtestHook) as keyToggleEvent, and starting or
// stopping any handler installs or removes the one tap.
class ListenHandler : public QObject
{
    Q_OBJECT
public:
    explicit ListenHandler(QObject* parent = nullptr);
    ~ListenHandler() override;

    void startListener();
    void stopListener();

    // A process-wide mark kept for the pages; it does not affect listening.
    bool enableLock() const;
    void setEnableLock(bool enabled);

signals:
    void keyToggleEvent(int type, int code, int scanCode, int state, int flags);
};
