#pragma once

class QQuickWindow;

// Waits until nothing the window shows moves or fades: every shown item's
// place, size, opacity and colour agree over samples a few frames apart (a
// transition, an animation, a fade, a slide has ended), and no tool tip
// waits out its delay. False when something still moved at limitMs (a
// page's own endless motion), which is then left running.
bool sceneStill(QQuickWindow* window, int limitMs);
