#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QQuickWindow;

// Waits until nothing the window shows moves, fades or changes: every shown
// item's place, size, opacity, colour, picture, text, border, gradient and
// a canvas's paint agree over samples a few frames apart for a fifth of a
// second (a transition, an animation, a fade, a slide has ended, a picture
// has loaded, a late answer has shown), no tool tip waits out its delay, no
// shown item is still making the items it holds, and underWay, when given,
// names nothing still under way (an engine serving requests). Returns what
// still changed at limitMs, an item a line, named by its type, id or
// objectName and file; empty once still. What moves without end by design
// (a busy indicator) is not waited for; the home page's carousel does not
// turn meanwhile.
QStringList stillMoving(QQuickWindow* window, int limitMs, const std::function<QString()>& underWay = {});

// The same for a step that cannot go on while something moves: false, with
// a warning naming what still moved, when the scene did not still.
bool sceneStill(QQuickWindow* window, int limitMs);

// The shown items still making the items they hold, named as stillMoving
// names them: an item that makes them in steps over passes of the event
// loop says so with a "making" property until it is whole.
QStringList itemsBeingMade(QQuickWindow* window);
