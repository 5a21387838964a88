#include "StoredKeyAssignment.h"

#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"

QVariantMap storedKeyAssignment(int keyId, int layout)
{
    ConfigManager* translator = PointerCenter::instance().getConfigManager();
    const QVariantList keys =
        translator ? translator->deviceContext(QStringLiteral("key")).value("key").toList() : QVariantList();
    for (const QVariant& key : keys) {
        const QVariantMap entry = key.toMap();
        if (entry.value(QStringLiteral("KeyID")).toInt() == keyId
            && entry.value(QStringLiteral("LayoutID")).toInt() == layout)
            return entry;
    }
    return {};
}
