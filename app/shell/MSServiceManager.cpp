#include "MSServiceManager.h"

#include "MQuickView.h"

MSServiceManager::MSServiceManager(MQuickView* view, const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_deviceName(deviceName)
{
}
