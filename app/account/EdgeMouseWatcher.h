#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class ScreenSource;

// Tells when the pointer is pushed against the left or right edge of the
// screen it is on while the hand also moves it up or down: enough hits in a
// row at the edge, a recent vertical move, and a cool-down between two
// triggers. Nothing in the program makes one yet.
class EdgeMouseWatcher : public QObject
{
    Q_OBJECT
public:
    enum Edge { NoEdge = 0, LeftEdge = 1, RightEdge = 2 };
    Q_ENUM(Edge)

    struct Parameters
    {
        int edgeMarginPx = 2;
        int requiredHits = 3;
        int cooldownMs = 1000;
        int verticalWindowMs = 500;
        int periodMs = 30;
    };

    // screens is not owned and must outlive the watcher.
    explicit EdgeMouseWatcher(ScreenSource* screens, const Parameters& parameters, QObject* parent = nullptr);
    explicit EdgeMouseWatcher(ScreenSource* screens, QObject* parent = nullptr);

    void start();
    void stop();
    // One look at the pointer at nowMs (milliseconds since the epoch).
    void tick(qint64 nowMs);

signals:
    void edgeTriggered(EdgeMouseWatcher::Edge edge);

private slots:
    void onTimeout();

private:
    Edge candidateEdge(const QRect& screen, int x, int dx) const;
    void forget(const QPoint& pointer, qint64 nowMs);

    ScreenSource* const m_screens;
    const Parameters m_parameters;
    QTimer m_timer;
    QPoint m_last;
    int m_lastDirection = 0;
    int m_hits = 0;
    Edge m_lastEdge = NoEdge;
    qint64 m_lastYChangeMs = 0;
    qint64 m_lastTriggerMs = 0;
};
