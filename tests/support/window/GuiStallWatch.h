#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A 5 ms timer on the thread it is made on (the GUI thread in a test) that
// keeps the longest gap between two of its ticks: how long that thread was
// kept from its events, as a window would freeze.
//
//     GuiStallWatch watch;
//     p.list->onLogStateChanged(1, true);
//     QTRY_COMPARE(...);
//     QVERIFY2(watch.longestMs() < 100, qPrintable(QString::number(watch.longestMs())));
class GuiStallWatch : public QObject
{
public:
    static constexpr int TickMs = 5;

    GuiStallWatch();

    qint64 longestMs() const { return m_longestMs; }
    // Forgets the gaps so far.
    void restart();

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
};
