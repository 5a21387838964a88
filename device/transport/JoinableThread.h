#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QThread>

// A thread running an event loop whose end a ThreadSanitizer build can see.
// QThread::wait() orders memory through Qt's own lock, which the checker
// cannot follow in the distribution's Qt: the thread announces that its loop
// has ended and join() announces the join, so what our code did on the
// thread is seen to come before what the joining thread does next (such as
// deleting the objects that lived there). Elsewhere it is a plain QThread.
class TAVIX_DEVICE_EXPORT JoinableThread : public QThread
{
    Q_OBJECT

public:
    explicit JoinableThread(QObject* parent = nullptr);

    // Ends the event loop and waits for the thread to finish.
    void join();

protected:
    void run() override;
};
