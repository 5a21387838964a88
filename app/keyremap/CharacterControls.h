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
class CharacterControls
{
public:
    // A control from source, owned by owner, or null when it cannot be made.
    static QQuickItem* create(MQuickView* view, const QString& source, QObject* owner);

    void append(QQuickItem* item, const QRectF& geometry);
    // Sets each control's place and size: its geometry times scale.
    void place(double scale) const;
    // Detaches every control and deletes it on the next pass of the event
    // loop.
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
    int size() const { return m_controls.size(); }

private:
    struct Control
    {
        QPointer<QQuickItem> item;
        QRectF geometry;
    };

    QList<Control> m_controls;
    QMetaObject::Connection m_hostGone;
};
