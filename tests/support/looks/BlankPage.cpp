#include "BlankPage.h"

#include "DrawnItems.h"
#include "MainViewHarness.h"

#include <QQuickItem>

namespace {

// More entries than any module bar has.
constexpr int MostModules = 16;

bool showsText(const DrawnItems& drawn, const QQuickItem* page)
{
    for (const DrawnItems::Drawn& item : drawn.items()) {
        if (DrawnItems::isText(item.item) && item.opacity > 0 && !item.shown.isEmpty()
            && !item.item->property("text").toString().trimmed().isEmpty() && DrawnItems::within(item.item, page))
            return true;
    }
    return false;
}

} // namespace

namespace BlankPage {

QStringList check(const DrawnItems& drawn, QQuickItem* root)
{
    QStringList blank;
    for (int index = 0; index < MostModules; ++index) {
        const QQuickItem* page = MainViewHarness::visibleBelow(root, QStringLiteral("modulePage%1").arg(index));
        if (page && !showsText(drawn, page))
            blank.append(QStringLiteral("module page %1 shows neither a panel nor why it has none").arg(index));
    }
    return blank;
}

} // namespace BlankPage
