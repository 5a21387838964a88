// KBRemapManager: the key functions read from the keyboard, drawn on the
// on-screen keys.

#include "KBRemapManager.h"

#include "keyremap/KBServiceManager.h"
#include "keyremap/MacroManager.h"

#include <QHash>

#include <functional>

namespace {

constexpr int NextProfile = 0x27;
constexpr int PreviousProfile = 0x28;

// One record on one key, and the key-code table it is looked up in.
struct KeyShown
{
    QQuickItem* item;
    const QVariantMap& info;
    std::function<KeyCodeConfigInfo(int code, int type)> assigned;

    void set(const char* name, const QVariant& value) const { item->setProperty(name, value); }
    QString own(const char* name) const { return item->property(name).toString(); }
    // The entry of the function printed on the key cap.
    KeyCodeConfigInfo ownEntry() const
    {
        return assigned(item->property("keyCode").toInt(), item->property("type").toInt());
    }
    int code(const char* key = "KeyCode") const { return info.value(QLatin1String(key)).toInt(); }
    int codeIn(const char* key) const { return info.value(QLatin1String(key)).toMap().value("KeyCode").toInt(); }
    void show(const QString& state) const { set("state", state); }
    // An advanced key: its record kept on the key, its own name in the centre.
    void showAdvanced(const QString& mark) const
    {
        set("keyInfo", info);
        set("centerText", own("alias"));
        set("bottomText", mark);
        show(mark);
    }
};

void showKeyboardKey(const KeyShown& key)
{
    const QVariantList codes = key.info.value("KeyCodeList").toList();
    if (key.code("SKeyType") != 0 || codes.size() != 1)
        return;
    const int code = codes.first().toInt();
    if (code == key.item->property("keyCode").toInt()) {
        key.set("centerText", key.own("name"));
        key.show("default");
        return;
    }
    key.set("centerText", key.assigned(code, KeyTypes::Keyboard).alias);
    key.set("tglText", key.ownEntry().alias);
    key.show("remap");
}

void showMultimedia(const KeyShown& key)
{
    // Desktop and launchpad have no icon.
    static const QList<int> textOnly {0x29F, 0x2A0};
    const KeyCodeConfigInfo entry = key.assigned(key.code(), KeyTypes::Multimedia);
    key.set("tglText", key.ownEntry().alias);
    if (textOnly.contains(key.code())) {
        key.set("centerText", entry.name);
        key.show("remap");
        return;
    }
    key.set("url", entry.image);
    key.show("multimedia");
}

void showIcon(const KeyShown& key, const KeyCodeConfigInfo& entry)
{
    key.set("tglText", key.ownEntry().alias);
    key.set("url", entry.image);
    key.show("multimedia");
}

void showMouseButton(const KeyShown& key)
{
    const QVariantList buttons = key.info.value("MouseKeyList").toList();
    showIcon(key, buttons.isEmpty() ? KeyCodeConfigInfo() : key.assigned(buttons.first().toInt(), KeyTypes::Mouse));
}

void showMacro(const KeyShown& key)
{
    key.set("macroID", key.code("MacroID"));
    key.set("centerText", QStringLiteral("Macro"));
    key.show("macro");
}

QString profileIcon(int code, int index)
{
    static const QStringList profiles {"profile1", "profile2", "profile3", "profile4"};
    if (code == NextProfile)
        return QStringLiteral("nextProfile");
    if (code == PreviousProfile)
        return QStringLiteral("previousProfile");
    return profiles.value(index);
}

void showFunction(const KeyShown& key)
{
    const int code = key.code();
    if (code == KBRemapManager::SelectProfile || code == NextProfile || code == PreviousProfile) {
        const QString icon = profileIcon(code, key.code("Index"));
        if (!icon.isEmpty())
            key.set("url", icon);
        key.set("tglText", key.ownEntry().alias);
        key.show("multimedia");
        return;
    }
    const KeyCodeConfigInfo entry = key.assigned(code, KeyTypes::Function);
    if (!entry.image.isEmpty()) {
        key.set("url", entry.image);
        key.show("multimedia");
    } else {
        key.set("centerText", entry.name);
        key.show("remap");
    }
    key.set("tglText", key.ownEntry().alias);
}

void showModTap(const KeyShown& key)
{
    const KeyCodeConfigInfo click = key.assigned(key.codeIn("SingleClick"), KeyTypes::Keyboard);
    const KeyCodeConfigInfo hold = key.assigned(key.codeIn("LongPress"), KeyTypes::Keyboard);
    key.set("clickText", click.alias);
    key.set("clickUrl", click.image);
    key.set("longPressText", hold.alias);
    key.set("longPressUrl", hold.image);
    key.showAdvanced(QStringLiteral("MT"));
}

void showToggle(const KeyShown& key)
{
    const KeyCodeConfigInfo click = key.assigned(key.codeIn("SingleClick"), KeyTypes::Keyboard);
    key.set("tglText", click.alias);
    key.set("tglUrl", click.image);
    key.showAdvanced(QStringLiteral("TGL"));
}

void showDynamicKeystroke(const KeyShown& key)
{
    QStringList names;
    for (const QVariant& slot : key.info.value("KeyList").toList()) {
        const int code = slot.toMap().value("KeyCode").toInt();
        if (code != 0)
            names.append(key.assigned(code, KeyTypes::Keyboard).alias);
    }
    key.set("tglText", names.join('/'));
    key.showAdvanced(QStringLiteral("DKS"));
}

void showNothing(const KeyShown& key)
{
    key.set("centerText", QString());
    key.show("default");
}

using Show = void (*)(const KeyShown&);

Show showOf(int keyType)
{
    static const QHash<int, Show> shows {
        {KeyTypes::Keyboard, showKeyboardKey},
        {KeyTypes::Multimedia, showMultimedia},
        {KeyTypes::System, [](const KeyShown& key) { showIcon(key, key.assigned(key.code(), KeyTypes::System)); }},
        {KeyTypes::Mouse, showMouseButton},
        {8, showMacro},
        {KeyTypes::Function, showFunction},
        {10, showModTap},
        {11, showToggle},
        {12, showDynamicKeystroke},
    };
    return shows.value(keyType, showNothing);
}

} // namespace

void KBRemapManager::onKeyInfoList(const QVariantMap& retMap)
{
    if (retMap.value(QStringLiteral("code")).toInt() == 0) {
        toast(QStringLiteral("error"), tr("Failed to get key information"));
        setLoaded(true);
        return;
    }
    showKeyRows(retMap.value(QStringLiteral("DataList")).toList());
    if (m_chain.goesOn())
        emit emitGetMacroInfoList();
}

void KBRemapManager::showKeyRows(const QVariantList& rows)
{
    const KBServiceManager::ItemList items = m_service ? m_service->deviceKeyItemList() : KBServiceManager::ItemList();
    for (const QVariant& row : rows) {
        const QVariantMap record = row.toMap();
        // An answer for a layout that has changed since has no key to go on.
        QQuickItem* item = items.value(record.value(QStringLiteral("ID")).toInt());
        if (item)
            showKeyRecord(item, record.value(QStringLiteral("KeyType")).toInt(),
                          record.value(QStringLiteral("KeyInfo")).toMap());
    }
}

void KBRemapManager::showKeyRecord(QQuickItem* item, int keyType, const QVariantMap& info)
{
    item->setProperty("keyInfo", QVariantMap());
    item->setProperty("funcType", keyType);
    const KeyShown key {item, info, [this](int code, int type) {
                            MacroManager* macros = macroManager();
                            return macros ? macros->getkeyConfigInfoByKeyCodeAndType(code, type, 0)
                                          : KeyCodeConfigInfo();
                        }};
    switch (keyType) {
    case 13:
        key.set("centerText", key.own("alias"));
        key.set("bottomText", QStringLiteral("RS"));
        key.show(QStringLiteral("RS"));
        readRapidTrigger(item, info);
        return;
    case 14:
        key.set("centerText", key.own("alias"));
        key.set("bottomText", QStringLiteral("SOCD"));
        key.show(QStringLiteral("SOCD"));
        readSocd(item, info);
        return;
    default:
        showOf(keyType)(key);
    }
}

// The pair's settings as read: stored and reported, never sent back.
void KBRemapManager::readRapidTrigger(QQuickItem* item, const QVariantMap& info)
{
    const int height = info.value(QStringLiteral("TriggerValue")).toInt();
    update(m_rsQuickTriggerBtnOn, info.value(QStringLiteral("RapidTrigger")).toInt() != 0,
           &KBRemapManager::rsQuickTriggerBtnOnChanged);
    update(m_rsActuationHeight, height, &KBRemapManager::rsActuationHeightChanged);
    update(m_rsLevel, transformHeightToLevel(height), &KBRemapManager::rsLevelChanged);
    item->setProperty("tglTextRsocd", levelText(height));
    const QString alias = item->property("alias").toString();
    if (alias != QLatin1String("W") && alias != QLatin1String("A"))
        return;
    m_rsBtn1On = alias == QLatin1String("W");
    m_rsBtn2On = !m_rsBtn1On;
    emit rsBtn1OnChanged();
    emit rsBtn2OnChanged();
}

void KBRemapManager::readSocd(QQuickItem* item, const QVariantMap& info)
{
    const int height = info.value(QStringLiteral("TriggerValue")).toInt();
    update(m_socdMode, info.value(QStringLiteral("ModeType")).toInt(), &KBRemapManager::socdModeChanged);
    update(m_socdQuickTriggerBtnOn, info.value(QStringLiteral("RapidTrigger")).toInt() != 0,
           &KBRemapManager::socdQuickTriggerBtnOnChanged);
    update(m_simultaneousTriggerBtnOn, info.value(QStringLiteral("BottomTogetherTrigger")).toInt() != 0,
           &KBRemapManager::simultaneousTriggerBtnOnChanged);
    update(m_socdActuationHeight, height, &KBRemapManager::socdActuationHeightChanged);
    update(m_socdLevel, transformHeightToLevel(height), &KBRemapManager::socdLevelChanged);
    item->setProperty("tglTextRsocd", levelText(height));
    const int priority = info.value(QStringLiteral("PriorityTrigger")).toInt() != 0 ? 0 : 1;
    const QString alias = item->property("alias").toString();
    if (alias == QLatin1String("W")) {
        update(m_priorityTrigger1, priority, &KBRemapManager::priorityTrigger1Changed);
        m_socdBtn1On = true;
        emit socdBtn1OnChanged();
    } else if (alias == QLatin1String("A")) {
        update(m_priorityTrigger2, priority, &KBRemapManager::priorityTrigger2Changed);
        m_socdBtn2On = true;
        emit socdBtn2OnChanged();
    }
}
