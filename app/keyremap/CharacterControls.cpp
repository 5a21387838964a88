#include "CharacterControls.h"

#include "shell/MQuickView.h"

#include <QElapsedTimer>
#include <QTimer>

QQuickItem* CharacterControls::create(MQuickView* view, const QString& source, QObject* owner)
{
    QQuickItem* item = view ? view->createItem(source) : nullptr;
    // The controls go at the latest with their page.
    if (item)
        item->setParent(owner);
    return item;
}

void CharacterControls::append(QQuickItem* item, const QRectF& geometry)
{
    m_controls.append({item, geometry});
}

void CharacterControls::makeInSteps(int count, const Maker& make, QObject* context,
                                    const std::function<void()>& done)
{
    m_count = count;
    m_next = 0;
    m_make = make;
    m_done = done;
    const int making = ++m_making;
    QTimer::singleShot(0, context, [this, context, making] { step(context, making); });
}

void CharacterControls::step(QObject* context, int making)
{
    if (making != m_making || m_next >= m_count)
        return;
    QElapsedTimer clock;
    clock.start();
    while (m_next < m_count && clock.elapsed() < StepMs)
        makeNext();
    if (m_next < m_count)
        QTimer::singleShot(0, context, [this, context, making] { step(context, making); });
}

void CharacterControls::finish() const
{
    while (m_next < m_count)
        makeNext();
}

void CharacterControls::makeNext() const
{
    const Made made = m_make(m_next++);
    if (made.item) {
        made.item->setProperty("index", m_controls.size());
        m_controls.append({made.item, made.geometry});
        placeOne(m_controls.last(), m_scale);
    }
    if (m_next == m_count && m_done)
        m_done();
}

void CharacterControls::placeOne(const Control& control, double scale)
{
    if (!control.item)
        return;
    const QRectF& at = control.geometry;
    control.item->setX(scale * at.x());
    control.item->setY(scale * at.y());
    control.item->setWidth(scale * at.width());
    control.item->setHeight(scale * at.height());
}

void CharacterControls::place(double scale)
{
    m_scale = scale;
    for (const Control& control : qAsConst(m_controls))
        placeOne(control, scale);
}

void CharacterControls::clear()
{
    ++m_making;
    m_count = 0;
    m_next = 0;
    m_make = {};
    m_done = {};
    for (const Control& control : qAsConst(m_controls)) {
        if (!control.item)
            continue;
        control.item->setParentItem(nullptr);
        control.item->deleteLater();
    }
    m_controls.clear();
}

void CharacterControls::followHost(QQuickItem* host, QObject* context, const std::function<void()>& gone)
{
    QObject::disconnect(m_hostGone);
    if (!host)
        return;
    m_hostGone = QObject::connect(host, &QObject::destroyed, context, [this, gone] {
        clear();
        if (gone)
            gone();
    });
}

void CharacterControls::markDragged(const QQuickItem* picked) const
{
    for (const Control& control : qAsConst(m_controls)) {
        if (control.item)
            control.item->setProperty("dragged", control.item == picked);
    }
}

void CharacterControls::setEach(const char* property, const QVariant& value) const
{
    finish();
    for (const Control& control : qAsConst(m_controls)) {
        if (control.item)
            control.item->setProperty(property, value);
    }
}

void CharacterControls::setParentItem(QQuickItem* parent) const
{
    for (const Control& control : qAsConst(m_controls)) {
        if (control.item)
            control.item->setParentItem(parent);
    }
}

QList<QQuickItem*> CharacterControls::items() const
{
    finish();
    QList<QQuickItem*> items;
    for (const Control& control : qAsConst(m_controls))
        items.append(control.item.data());
    return items;
}
