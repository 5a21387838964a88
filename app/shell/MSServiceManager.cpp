#include "MSServiceManager.h"

#include "MQuickView.h"

MSServiceManager::MSServiceManager(MQuickView* view, const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_deviceName(deviceName)
{
}

// Out of line: reading the guarded pointer needs the view's whole class.
MQuickView* MSServiceManager::view() const
{
    return m_view;
}
