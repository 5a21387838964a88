#include "KeyItems.h"

#include "CheckingBuild.h"
#include "keyremap/KBServiceManager.h"

#include <QQuickItem>
#include <QTest>

namespace {

// Made in steps between frames, which a checking build draws slower.
constexpr int KeysMadeMs = 5000 * kCheckingBuildSlowdown;

} // namespace

QQuickItem* keyItemNamed(const KBServiceManager& service, const QString& keywords)
{
    for (const QPointer<QQuickItem>& item : service.deviceKeyItemList()) {
        if (item && item->property("keywords").toString() == keywords)
            return item;
    }
    return nullptr;
}

bool keysMade(const KBServiceManager& service)
{
    return QTest::qWaitFor([&service] { return service.keysReady(); }, KeysMadeMs);
}
