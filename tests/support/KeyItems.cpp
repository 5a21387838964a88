#include "KeyItems.h"

#include "keyremap/KBServiceManager.h"

#include <QQuickItem>

QQuickItem* keyItemNamed(const KBServiceManager& service, const QString& keywords)
{
    for (const QPointer<QQuickItem>& item : service.deviceKeyItemList()) {
        if (item && item->property("keywords").toString() == keywords)
            return item;
    }
    return nullptr;
}
