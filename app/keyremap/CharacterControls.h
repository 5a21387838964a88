#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVariant>

#include <functional>

class MQuickView;

// The character controls of a remap page's panel, in panel order, each with
// where it sits at scale 1. The page owns the controls; one destroyed
// meanwhile (the QML scene went first) is skipped, never touched.
//
// A panel of a hundred controls is made in steps between passes of the event
// loop, so that opening the page never holds the window up; whoever reads
// the whole list has the rest made first.
class CharacterControls
{
public:
    // The work of one step: a few controls, enough to keep the window's
    // frames coming.
    static constexpr int StepMs = 4;

    struct Made
    {
        QQuickItem* item = nullptr;
        QRectF geometry;
    };
    // Makes the control at index of the layout; a null item leaves no
    // entry. A control's "index" is its position in the list.
    using Maker = std::function<Made(int index)>;

    // A control from source, owned by owner, or null when it cannot be made.
    static QQuickItem* create(MQuickView* view, const QString& source, QObject* owner);

    void append(QQuickItem* item, const QRectF& geometry);
    // Makes count controls with make, in panel order, from the next pass of
    // the event loop on, and calls done after the last; the making ends with
    // context or the next clear().
    void makeInSteps(int count, const Maker& make, QObject* context, const std::function<void()>& done);
    // Makes the controls still to be made now.
    void finish() const;
    // Sets each control's place and size, and those of the controls still
    // to be made: its geometry times scale.
    void place(double scale);
    // Detaches every control and deletes it on the next pass of the event
    // loop; the ones still to be made are not.
    void clear();
    // Clears the controls when host, the item showing them, goes with its
    // page, and then calls gone; context is the owner of this list.
    void followHost(QQuickItem* host, QObject* context, const std::function<void()>& gone = {});
    // Marks picked as the control being dragged, every other one not.
    void markDragged(const QQuickItem* picked) const;
    void setEach(const char* property, const QVariant& value) const;
    void setParentItem(QQuickItem* parent) const;
    // In panel order; a destroyed control reads as null.
    QList<QQuickItem*> items() const;

private:
    struct Control
    {
        QPointer<QQuickItem> item;
        QRectF geometry;
    };

    void step(QObject* context, int making);
    void makeNext() const;
    static void placeOne(const Control& control, double scale);

    // Made as they are asked for, also by a reader of the list.
    mutable QList<Control> m_controls;
    mutable int m_next = 0;
    int m_count = 0;
    Maker m_make;
    std::function<void()> m_done;
    // Tells a step of an earlier making that it has ended.
    int m_making = 0;
    double m_scale = 1.0;
    QMetaObject::Connection m_hostGone;
};
