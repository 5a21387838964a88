#pragma once

#include <QStringList>

class DrawnItems;
class QQuickItem;

// Whether what a window draws fits where it stands, as a user sees it: no
// text cut short, over another text or a drawing, crossed by the edge of
// a shape or a picture or reaching into a ring's line (a key's glow), nothing a view holds under its scroll bar, nothing
// running out of the window, out of the filled rectangle it is drawn on
// (its card, its button) or, cut sideways, out of a clipping panel, no
// text past the rounded shape holding it, no label broken inside a word
// where what holds it has room for the whole line, no text on a faint
// picture (a watermark), and nothing of a page under the device page's
// module bar.
class PageFit
{
public:
    // One line for each fault; moduleBar may be null.
    static QStringList misfits(const DrawnItems& drawn, const QQuickItem* moduleBar);
    // Where a view hides what it holds: one that scrolls up and down with
    // no scroll bar shown to say so, and a text placed where its view
    // cannot scroll to. One line for each.
    static QStringList hiddenByScrolling(QQuickItem* root);
    // A text cut short: ended in an ellipsis, or wider or taller than its
    // item.
    static bool cutShort(const QQuickItem* text);
};
