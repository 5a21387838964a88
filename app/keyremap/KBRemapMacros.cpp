// KBRemapManager: the macros of the Macro panel given to keys, and the keys
// that hold a macro kept in step with it.

#include "KBRemapManager.h"

#include "keyremap/KBServiceManager.h"
#include "keyremap/MacroManager.h"

#include <QHash>

namespace {


QVariantMap macroChoice(int type, int row)
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("currentIndex"), row}};
}

} // namespace

QList<QPointer<QQuickItem>> KBRemapManager::macroKeys() const
{
    QList<QPointer<QQuickItem>> keys;
    for (const QPointer<QQuickItem>& key : m_service ? m_service->deviceKeyItemList() : KBServiceManager::ItemList()) {
        if (key && key->property("state").toString() == QLatin1String("macro"))
            keys.append(key);
    }
    return keys;
}

void KBRemapManager::onMacroInfoList(const QVariantMap& retMap)
{
    // A failed read has no list: every macro key loses its name.
    const QVariantList list = retMap.value(QStringLiteral("DataList")).toList();
    QHash<int, QString> names;
    for (const QVariant& entry : list) {
        const QVariantMap macro = entry.toMap();
        names.insert(macro.value(QStringLiteral("ID")).toInt(), macro.value(QStringLiteral("Name")).toString());
    }
    for (const QPointer<QQuickItem>& key : macroKeys())
        key->setProperty("tglText", names.value(key->property("macroID").toInt()));
    if (MacroManager* macros = macroManager())
        macros->getMacroInfo(list);
    if (m_chain.goesOn())
        emit emitGetConfigInfoList();
}

void KBRemapManager::onMacroNameChanged(int id, const QString& name)
{
    for (const QPointer<QQuickItem>& key : macroKeys()) {
        if (key->property("macroID").toInt() == id)
            key->setProperty("tglText", name);
    }
}

// A key's macro record carries the playback settings: every key bound to
// the macro is written again, the current key staying current.
void KBRemapManager::onMacroChanged(int index, int id)
{
    for (const QPointer<QQuickItem>& key : macroKeys()) {
        if (!key || key->property("macroID").toInt() != id)
            continue;
        m_macroEdited = true;
        writeTo(key, KeyTypes::Macro, macroChoice(KeyTypes::Macro, index));
    }
}

void KBRemapManager::onMacroControlClicked(QQuickItem* item)
{
    if (!item)
        return;
    m_keyTypeInfoMap.insert(KeyTypes::Macro,
                            macroChoice(item->property("type").toInt(), item->property("macroIndex").toInt()));
    m_type = KeyTypes::Macro;
    setKeyInfo();
}

// The macro tiles are not dragged on this page; this only keeps the choice
// and where it was picked up.
void KBRemapManager::dragMacroControl(QQuickItem* item)
{
    if (!item)
        return;
    m_chosenFunction = macroChoice(item->property("type").toInt(), item->property("macroIndex").toInt());
    setPointer(&KBRemapManager::m_x1, &KBRemapManager::m_y1, &KBRemapManager::x1Changed, &KBRemapManager::y1Changed);
}
