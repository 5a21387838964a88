#include "HomeListTiming.h"

#include <QThread>

#include <atomic>

namespace HomeListTiming {
namespace {

std::atomic<bool> waitsOn {true};

} // namespace

void wait(int ms)
{
    if (waitsOn)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void setWaitsForTests(bool on)
{
    waitsOn = on;
}

} // namespace HomeListTiming
