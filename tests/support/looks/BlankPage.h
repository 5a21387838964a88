#pragma once

#include <QStringList>

class DrawnItems;
class QQuickItem;

// Whether the device page's module page on show gives the user something:
// a page that draws no text at all shows neither a panel (each has its
// title) nor a line saying why it has none, and reads as broken.
namespace BlankPage {

// One line for the module page shown below root when it draws no text.
QStringList check(const DrawnItems& drawn, QQuickItem* root);

} // namespace BlankPage
