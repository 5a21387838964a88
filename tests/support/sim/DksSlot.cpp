#include "DksSlot.h"

#include "keyremap/KBRemapManager.h"

QVariantMap dksSlot(int id, int code, std::initializer_list<const char*> flags)
{
    QVariantMap key {{"KeyID", id}, {"KeyCode", code}};
    for (const QString& position : KBRemapManager::DksPositions) {
        QString field = position;
        field[0] = field.at(0).toUpper();
        key.insert(field, 0);
    }
    for (const char* flag : flags)
        key.insert(flag, 1);
    return key;
}
