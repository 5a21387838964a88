#include "CharacterControls.h"

#include "shell/MQuickView.h"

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

void CharacterControls::place(double scale) const
{
    for (const Control& control : m_controls) {
        if (!control.item)
            continue;
        const QRectF& at = control.geometry;
        control.item->setX(scale * at.x());
        control.item->setY(scale * at.y());
        control.item->setWidth(scale * at.width());
        control.item->setHeight(scale * at.height());
    }
}

void CharacterControls::clear()
{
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
    for (const Control& control : m_controls) {
        if (control.item)
            control.item->setProperty("dragged", control.item == picked);
    }
}

void CharacterControls::setEach(const char* property, const QVariant& value) const
{
    for (const Control& control : m_controls) {
        if (control.item)
            control.item->setProperty(property, value);
    }
}

void CharacterControls::setParentItem(QQuickItem* parent) const
{
    for (const Control& control : m_controls) {
        if (control.item)
            control.item->setParentItem(parent);
    }
}

QList<QQuickItem*> CharacterControls::items() const
{
    QList<QQuickItem*> items;
    for (const Control& control : m_controls)
        items.append(control.item.data());
    return items;
}
