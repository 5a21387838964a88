#pragma once

class BenchWindow;

// Whether a device page shows the values read from its device: the page's
// manager has the data engine's answers, and the page's QML shows them in
// place of its placeholders. The manager is looked at first: it is cheap,
// and the QML follows it in the same turn of the event loop.
namespace PageValues {

// The lighting page: the keyboard's light modes listed, its current one
// marked in the grid.
bool keyboardLighting(const BenchWindow& window);
// The DPI page: the mouse's levels listed, the DPI in use shown in large.
bool mouseDpi(const BenchWindow& window);

} // namespace PageValues
