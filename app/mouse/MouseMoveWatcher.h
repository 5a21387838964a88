#pragma once

#include "core/TimingHolder.h"

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QVector>

class HookMouseMove;
class ScreenSource;

// Watches the pointer at the outer left and right edges of the virtual
// desktop (the union of all screens). Held against an edge for enough pointer
// events, it asks for the pointer to be handed to the device on that side,
// and announces the edge strip an overlay shows meanwhile.
class MouseMoveWatcher : public QObject
{
    Q_OBJECT
public:
    enum Direction { None = -1, Top = 0, Bottom = 1, Left = 2, Right = 3 };
    Q_ENUM(Direction)

    // One screen: right and bottom lie one past the last pixel; geometry
    // holds the inclusive corners.
    struct Desktopdata
    {
        int width = 0;
        int height = 0;
        qint16 left = 0;
        qint16 top = 0;
        qint16 right = 0;
        qint16 bottom = 0;
        QRect geometry;
        QString name;
        bool primary = false;
        // At least two screens and this one is not the primary.
        bool secondary = false;
        bool internal = false;
        bool external = false;
    };
    using Desktopdatas = QVector<Desktopdata>;

    struct Timing
    {
        // After a hand-over, before the edge state is dropped.
        static constexpr int DefaultResetMs = 200;
        // After resetDesktopDatas, before the screens are read again.
        static constexpr int DefaultRescanMs = 1000;

        int resetMs = DefaultResetMs;
        int rescanMs = DefaultRescanMs;

        static Timing current() { return TimingHolder<Timing>::current(); }
        static void setForTest(const Timing& timing) { TimingHolder<Timing>::set(timing); }
    };

    // Without a source, the application's screens and pointer are watched;
    // a given source must outlive the watcher.
    explicit MouseMoveWatcher(QObject* parent = nullptr, ScreenSource* screens = nullptr);
    ~MouseMoveWatcher() override;

    void startHook();
    // Drops the edge state (the strip is hidden after the reset time) and
    // removes the hook.
    void stopHook();
    // A true flag means a device already sits on that side: its edge is not
    // watched.
    void setInLeftAndRight(bool inLeft, bool inRight);
    // Reads the screens again after the rescan time.
    void resetDesktopDatas();
    Desktopdatas getDesktopDatas() const { return m_desktops; }
    void windowsState(short x, short y, int screenIndex, Direction direction);

    static bool pointInAnyMonitorRect(const Desktopdatas& screens, int x, int y);
    // The first screen containing the point, or -1.
    static int screenIndexContaining(int x, int y, const Desktopdatas& screens);
    static bool isGlobalLeftEdge(int x, int y, int screenIndex, const Desktopdatas& screens);
    static bool isGlobalRightEdge(int x, int y, int screenIndex, const Desktopdatas& screens);

public slots:
    // The arguments are not used: the pointer's position is read anew.
    void slot_mouseMove(short x, short y);

signals:
    void sig_setDeviceID(Direction index, int x, int y);
    void sig_dialogState(bool state, short x, short y, int width, int height);
    void sig_mouseMove(short x, short y);

private:
    void getDeskTopValue();
    void announceStrip(Direction direction, const QRect& screen);
    void dropEdgeState();

    ScreenSource* m_screens;
    HookMouseMove* m_hook;
    Desktopdatas m_desktops;
    // One byte per pointer event while the pointer stays in one edge band.
    QByteArray m_samples;
    Direction m_lastDirection = None;
    bool m_inLeft = true;
    bool m_inRight = true;
    QTimer m_resetTimer;
    QTimer m_rescanTimer;
};
