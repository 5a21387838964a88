#pragma once

#include "KeyPositionGrid.h"

#include "core/TimingHolder.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <array>
#include <atomic>

// The animated lighting previews: wave, colourful rain, breathing and
// starlight, one frame after another on a thread of its own. The lighting
// page makes one and never starts it; a caller that does sets the key items
// and the mode, then the active flag. Frames are computed on the thread and
// painted on the GUI thread, where the key items live.
class DynamicLightingEffect : public QThread
{
    Q_OBJECT
public:
    enum Mode : int { Wave = 0, Colourful = 1, Breathing = 2, Starlight = 3 };

    // The pause after each kind of frame, and the idle one.
    struct Timing
    {
        int waveMs = 1000;
        int colourfulMs = 2000;
        int breathingMs = 100;
        int starlightMs = 500;
        int idleMs = 50;

        static Timing current() { return TimingHolder<Timing>::current(); }
        static void setForTest(const Timing& timing) { TimingHolder<Timing>::set(timing); }
    };

    // One frame: every key item in `fill` when it is valid, then each listed
    // item in its colour.
    struct Frame
    {
        QColor fill;
        QVector<QPair<int, QColor>> keys;
    };

    explicit DynamicLightingEffect(QObject* parent = nullptr);
    // Ends the loop, waking it from its pause, and waits for the thread.
    ~DynamicLightingEffect() override;

    // Loads the key positions of the device's layout; false when it has none.
    bool Init(const QString& deviceName);
    void setKeyItems(const QList<QPointer<QQuickItem>>& items);
    void setMode(int mode) { m_mode = mode; }
    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

    // One frame each; painted at once on the GUI thread, queued from another.
    void setKeyboardLightingWave();
    void setKeyboardLightingColorful();
    void setKeyboardLightingBreathing();
    void setKeyboardLightingStarlight();

    // The rain pattern of the last colourful frame, and its drops.
    int lastPattern() const { return m_lastPattern; }
    int raindropCount() const { return m_raindrops.size(); }

protected:
    void run() override;

private:
    struct Raindrop
    {
        int row;
        int column;
        int speed;
        int life;
        int limit;
        QColor colour;
    };

    void showFrame(const Frame& frame);
    void paint(const Frame& frame);
    // Sleeps, woken early when the loop is told to end.
    void pause(int ms);
    int keyCount() const;
    void addRaindrops(int pattern);
    void moveRaindrops(Frame& frame);
    int drawPattern();

    QVector<Raindrop> m_raindrops;
    QVector<int> m_starKeys;
    const std::array<QColor, KeyPositionGrid::Bands> m_palette;
    std::atomic<bool> m_running {true};
    std::atomic<bool> m_active {false};
    std::atomic<int> m_mode {-1};
    // Guards the key items and the grid, written on the GUI thread.
    mutable QMutex m_lock;
    QWaitCondition m_wake;
    QList<QPointer<QQuickItem>> m_keyItems;
    int m_step = 0;
    int m_lastPattern = -1;
    KeyPositionGrid m_grid;
    float m_phase = 0;
};
