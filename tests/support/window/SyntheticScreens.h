#pragma once

#include "mouse/ScreenSource.h"

// A screen layout and pointer position a test sets, where the offscreen
// platform offers one screen and no pointer.
class SyntheticScreens : public ScreenSource
{
    Q_OBJECT
public:
    enum Notice { Announce, Silently };

    explicit SyntheticScreens(const QVector<ScreenInfo>& screens = {}, QObject* parent = nullptr);

    // Two 1920 × 1080 screens, the primary "left" at the origin and
    // "right" beside it, lowered by offsetY.
    static QVector<ScreenInfo> sideBySide(int offsetY = 0);

    QVector<ScreenInfo> screens() const override { return m_screens; }
    QPoint pointerPos() const override { return m_pointer; }

    // Announce tells the watchers, as the window system does.
    void setScreens(const QVector<ScreenInfo>& screens, Notice notice = Announce);
    void setPointer(const QPoint& pointer) { m_pointer = pointer; }

private:
    QVector<ScreenInfo> m_screens;
    QPoint m_pointer;
};
