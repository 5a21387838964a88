#include "KeyboardOwnFunctions.h"

#include "core/BaseDevice.h"
#include "keyremap/KeyBoardDataHandler.h"

bool storeOwnFunctions(BaseDevice& device, const QString& model, int layer)
{
    const KeyCodeTable codes = KeyBoardDataHandler::loadKeyCodeConfig({{"country", "standard"}});
    const QList<KeyButtonConfigInfo> keys = KeyBoardDataHandler::loadKeyBoardConfig(model).keys;
    for (int row = 0; row < keys.size(); ++row) {
        const KeyCodeConfigInfo own = codes.value(keys.at(row).keywords);
        const QVariantMap info = own.type == 1
            ? QVariantMap {{"SKeyType", 0}, {"KeyCodeList", QVariantList {own.code}}, {"ModifyKeyList", QVariantList()}}
            : QVariantMap {{"KeyCode", own.code}};
        if (!device.setKeyNotCache({{"ID", row},
                                    {"KeyID", keys.at(row).key},
                                    {"LayoutID", layer},
                                    {"KeyType", own.type},
                                    {"KeyInfo", info}}))
            return false;
    }
    return true;
}
