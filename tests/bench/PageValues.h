#pragma once

#include <QColor>

class BenchWindow;

// Whether a device page shows the values read from its device: the page's
// manager has the data engine's answers, and the page's QML shows them in
// place of its placeholders. The manager is looked at first: it is cheap,
// and the QML follows it in the same turn of the event loop. What a device
// holds is read from the simulated device, the first of the window.
namespace PageValues {

// The lighting page: the keyboard's light modes listed, its current one
// marked in the grid.
bool keyboardLighting(const BenchWindow& window);
// Every key of the on-screen keyboard shows the colour the keyboard's table
// of custom mode slot holds for it; with a valid colour, that colour.
bool keysShowColourTable(const BenchWindow& window, int slot, const QColor& colour = QColor());
// The lighting page's side-light tab: the side-light modes listed, mode id
// marked.
bool keyboardSideLights(const BenchWindow& window, int id);
// The remap page: the layers of the system the keyboard is set to offered,
// the first one chosen, and every key showing the function it holds.
bool keyboardRemap(const BenchWindow& window);
// The DPI page: the mouse's levels listed, the DPI in use shown in large.
bool mouseDpi(const BenchWindow& window);
// The parameter page: the mouse's button delays, the press delay on the
// debounce slider.
bool mouseParameters(const BenchWindow& window);

} // namespace PageValues
