#include "SecondBoundary.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr qint64 FromMs = 40;
constexpr qint64 ToMs = 80;

} // namespace

void SecondBoundary::waitJustPast()
{
    for (;;) {
        QElapsedTimer now;
        now.start();
        const qint64 past = now.msecsSinceReference() % 1000;
        if (past >= FromMs && past < ToMs)
            return;
        QThread::msleep(ulong(past < FromMs ? FromMs - past : 1000 - past + FromMs));
    }
}
