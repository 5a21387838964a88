#pragma once

#include <QStringList>

class QQuickWindow;

// Waits until nothing the window shows moves or fades: every shown item's
// place, size, opacity, colour and picture agree over samples a few frames
// apart (a transition, an animation, a fade, a slide has ended, a picture
// has loaded), and no tool tip waits out its delay. Returns what still
// moved at limitMs, an item a line, named by its type, id or objectName and
// file; empty once still. What moves without end by design (a busy
// indicator) is not waited for.
QStringList stillMoving(QQuickWindow* window, int limitMs);

// The same for a step that cannot go on while something moves: false, with
// a warning naming what still moved, when the scene did not still.
bool sceneStill(QQuickWindow* window, int limitMs);
