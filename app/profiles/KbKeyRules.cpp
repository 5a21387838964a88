#include "KbKeyRules.h"

namespace KbKeyRules {

KbConfigRules rules()
{
    const KbConfigRule::Store store = [](const QVariantMap& setting, const QJsonValue&) {
        return QJsonValue(QJsonObject::fromVariantMap(setting));
    };
    const KbConfigRule::Convert read = [](const QJsonValue& stored, QVariantMap& out) {
        if (!stored.isObject())
            return false;
        out.insert(stored.toObject().toVariantMap());
        return true;
    };
    return {{QStringLiteral("key"), store, read, {}, QJsonObject()}};
}

} // namespace KbKeyRules
