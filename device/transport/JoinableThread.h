#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QThread>

// A thread running an event loop whose end a ThreadSanitizer build can see.
// QThread::wait() orders memory through Qt's own lock, which the checker
// cannot follow in the distribution's Qt: the thread announces that its loop
// has ended and join() announces the join, so what our code did on the
// thread is seen to come before what the joining thread does next (such as
// deleting the objects that lived there). As its loop ends it also marks
// its end, which every post to it through invokeOrdered() is seen to read:
// a post the thread did not run first, which Qt drops without a word, is
// reported. Elsewhere it is a plain QThread.
class TAVIX_DEVICE_EXPORT JoinableThread : public QThread
{
    Q_OBJECT

public:
    explicit JoinableThread(QObject* parent = nullptr);

    // Ends the event loop and waits for the thread to finish.
    void join();
    // What run() marks as the loop ends; never read or written, only
    // announced to the checker.
    void* endMark() { return &m_endMark; }

protected:
    void run() override;

private:
    char m_endMark = 0;
};
