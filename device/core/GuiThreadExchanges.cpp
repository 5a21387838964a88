#include "GuiThreadExchanges.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {

std::atomic<GuiThreadExchanges::Recorder> s_recorder {nullptr};

bool onMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

} // namespace

void GuiThreadExchanges::setRecorder(Recorder recorder)
{
    s_recorder = recorder;
}

void GuiThreadExchanges::check(const char* exchange)
{
    const Recorder recorder = s_recorder.load();
    if (recorder && onMainThread())
        recorder(exchange);
}
