// KBRemapManager: one key's function written to the keyboard, kept in the
// device's configuration and drawn on the key.

#include "KBRemapManager.h"

#include "core/BaseDevice.h"
#include "core/ProfileParts.h"
#include "keyremap/MacroInfoModel.h"
#include "keyremap/MacroManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"

#include <QHash>

namespace {

constexpr int DksSlots = 4;

int number(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

QVariantMap entry(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toMap();
}

QVariantMap plainKey(int code)
{
    return {{"SKeyType", 0}, {"KeyCode", code}, {"ModifyKeyList", QVariantList()}};
}

QVariantMap keyboardKey(const QVariantMap& pending)
{
    return {
        {"SKeyType", 0}, {"KeyCodeList", QVariantList {number(pending, "code")}}, {"ModifyKeyList", QVariantList()}};
}

QVariantMap codedKey(const QVariantMap& pending)
{
    QVariantMap record {{"KeyCode", number(pending, "code")}};
    if (number(pending, "code") == KBRemapManager::SelectProfile)
        record.insert("Index", number(pending, "profileIndex"));
    return record;
}

QVariantMap mouseKey(const QVariantMap& pending)
{
    return {{"MouseKeyList", QVariantList {number(pending, "code")}},
            {"X", 0},
            {"Y", 0},
            {"VerticalRoller", 0},
            {"HorizontalRoller", 0}};
}

QVariantMap modTap(const QVariantMap& pending)
{
    return {{"TimeInterval", number(pending, "interval")},
            {"SingleClick", plainKey(number(entry(pending, "click"), "code"))},
            {"LongPress", plainKey(number(entry(pending, "longPress"), "code"))}};
}

QVariantMap toggle(const QVariantMap& pending)
{
    const QVariantMap click = plainKey(number(entry(pending, "click"), "code"));
    return {{"TimeInterval", number(pending, "interval")}, {"SingleClick", click}, {"LongPress", click}};
}

QVariantMap dynamicKeystroke(const QVariantMap& pending)
{
    QVariantList keys;
    for (int slot = 1; slot <= DksSlots; ++slot) {
        const QString name = QString::number(slot);
        if (!pending.contains(name))
            continue;
        const QVariantMap chosen = pending.value(name).toMap();
        QVariantMap key {{"KeyID", slot - 1}, {"KeyCode", number(chosen, "code")}};
        for (const QString& position : KBRemapManager::DksPositions) {
            QString field = position;
            field[0] = field.at(0).toUpper();
            key.insert(field, chosen.value(position).toInt());
        }
        keys.append(key);
    }
    return {{"PressOne", 20}, {"PressTwo", 330}, {"ReleaseOne", 330}, {"ReleaseTwo", 20}, {"KeyList", keys}};
}

// The partner and the key's own function of a rapid-trigger or SOCD key.
QVariantMap pairKey(const QVariantMap& pending)
{
    return {{"CorrelationKeyID", pending.value("correlationKeyID")},
            {"KeyType", pending.value("keyType")},
            {"KeyCode", pending.value("keyCode")}};
}

using Build = QVariantMap (*)(const QVariantMap&);

Build builderOf(int keyType)
{
    static const QHash<int, Build> builders {
        {1, keyboardKey}, {2, codedKey}, {3, codedKey}, {4, mouseKey},
        {9, codedKey},    {10, modTap},  {11, toggle},  {12, dynamicKeystroke},
    };
    return builders.value(keyType, nullptr);
}

// The key drawn anew after a write: the pending choice and the record sent.
struct KeyDrawn
{
    QQuickItem* item;
    QVariantMap pending;
    QVariantMap sent;

    void set(const char* name, const QVariant& value) const { item->setProperty(name, value); }
    QVariant own(const char* name) const { return item->property(name); }
    QVariant chosen(const char* key) const { return pending.value(QLatin1String(key)); }
    QVariant chosenIn(const char* slot, const char* key) const { return entry(pending, slot).value(key); }
    void showAdvanced(const QString& mark) const
    {
        set("centerText", own("alias"));
        set("keyInfo", sent);
        set("bottomText", mark);
        set("state", mark);
    }
};

void drawKeyboardKey(const KeyDrawn& key)
{
    const bool ownCode = number(key.pending, "code") == key.own("keyCode").toInt() && key.own("type").toInt() == 1;
    key.set("tglText", key.own("alias"));
    key.set("centerText", ownCode ? key.own("name") : key.chosen("name"));
    key.set("state", ownCode ? "default" : "remap");
}

void drawIcon(const KeyDrawn& key)
{
    key.set("tglText", key.own("alias"));
    key.set("url", key.chosen("url"));
    key.set("state", "multimedia");
}

void drawFunction(const KeyDrawn& key)
{
    if (!key.chosen("url").toString().isEmpty()) {
        drawIcon(key);
        return;
    }
    key.set("centerText", key.chosen("name"));
    key.set("tglText", key.own("alias"));
    key.set("state", "remap");
}

void drawModTap(const KeyDrawn& key)
{
    key.set("clickText", key.chosenIn("click", "name"));
    key.set("clickUrl", key.chosenIn("click", "url"));
    key.set("longPressText", key.chosenIn("longPress", "name"));
    key.set("longPressUrl", key.chosenIn("longPress", "url"));
    key.showAdvanced(QStringLiteral("MT"));
}

void drawToggle(const KeyDrawn& key)
{
    key.set("tglText", key.chosenIn("click", "name"));
    key.set("tglUrl", key.chosenIn("click", "url"));
    key.showAdvanced(QStringLiteral("TGL"));
}

void drawDynamicKeystroke(const KeyDrawn& key)
{
    QStringList names;
    for (int slot = 1; slot <= DksSlots; ++slot) {
        const QString name = QString::number(slot);
        if (key.pending.contains(name))
            names.append(key.pending.value(name).toMap().value("name").toString());
    }
    key.set("tglText", names.join('/'));
    key.showAdvanced(QStringLiteral("DKS"));
}

void drawMacro(const KeyDrawn& key, MacroManager* macros)
{
    const MacroInfoModel* list = macros ? macros->macroInfoModel() : nullptr;
    const MacroInfoModel::MacroInfo macro =
        list ? list->getMacroInfoAtIndex(number(key.pending, "currentIndex")) : MacroInfoModel::MacroInfo();
    key.set("macroID", QString::number(macro.id));
    key.set("tglText", macro.name);
    key.set("centerText", QStringLiteral("Macro"));
    key.set("state", "macro");
}

using Draw = void (*)(const KeyDrawn&);

Draw drawerOf(int keyType)
{
    static const QHash<int, Draw> drawers {
        {1, drawKeyboardKey}, {2, drawIcon},    {3, drawIcon},    {4, drawIcon},
        {9, drawFunction},    {10, drawModTap}, {11, drawToggle}, {12, drawDynamicKeystroke},
    };
    return drawers.value(keyType, nullptr);
}

// What a write of keys left on the keyboard: the requests it took, in
// order, and on a refusal the layer's records as the keyboard holds them.
struct KeysWritten
{
    bool written = false;
    QList<QVariantMap> taken;
    QVariantMap held;
};

// What a key shows that a write draws anew.
const char* const DrawnProperties[] = {"keyInfo",      "funcType",   "centerText", "tglText",     "state",
                                       "url",          "bottomText", "clickText",  "clickUrl",    "longPressText",
                                       "longPressUrl", "tglUrl",     "macroID",    "tglTextRsocd"};

QVariantMap drawnOf(const QQuickItem* key)
{
    QVariantMap drawn;
    for (const char* name : DrawnProperties)
        drawn.insert(QLatin1String(name), key->property(name));
    return drawn;
}

void redraw(QQuickItem* key, const QVariantMap& drawn)
{
    for (auto it = drawn.begin(); it != drawn.end(); ++it)
        key->setProperty(qPrintable(it.key()), it.value());
}

} // namespace

bool KBRemapManager::setKeyInfo()
{
    QQuickItem* key = m_currentKeyItem;
    if (!key) {
        toast(QStringLiteral("normal"),
              tr("Please select any key on the keyboard, then choose the macro function you want to map"));
        return false;
    }
    setDisplayed(false);
    setDragActive(false);
    if (lacksSlots(m_type, m_keyTypeInfoMap.value(m_type))) {
        toast(QStringLiteral("normal"), tr("Please choose a function for every slot first"));
        return false;
    }
    const int type = m_type;
    const QVariantMap pending = m_keyTypeInfoMap.value(type);
    if (type == KeyTypes::Macro && !m_macroEdited)
        return askMacroRecord(keyWrite(key, type, pending, {}));
    const QVariantMap record = keyRecord(type, pending);
    if (type == KeyTypes::Macro && record.isEmpty())
        return false;
    writeKeys({keyWrite(key, type, pending, record)});
    return true;
}

KBRemapManager::KeyWrite KBRemapManager::keyWrite(QQuickItem* key, int type, const QVariantMap& pending,
                                                  const QVariantMap& record) const
{
    QVariantMap request {{QStringLiteral("ID"), key->property("ID").toInt()},
                         {QStringLiteral("KeyID"), key->property("layoutKey").toInt()},
                         {QStringLiteral("LayoutID"), m_layerID},
                         {QStringLiteral("KeyType"), type}};
    if (!record.isEmpty())
        request.insert(QStringLiteral("KeyInfo"), record);
    return {key, request, type, pending, record};
}

// The macro's record is read where the device's requests run; the key is
// written once it came, unless the macro cannot be assigned (its manager
// toasts that).
bool KBRemapManager::askMacroRecord(KeyWrite write)
{
    MacroManager* macros = macroManager();
    if (!macros)
        return false;
    macros->getMacroMapAtIndex(number(write.pending, "currentIndex"), this,
                               [this, write](const QVariantMap& record) mutable {
                                   if (!write.key || record.isEmpty())
                                       return;
                                   write.record = record;
                                   write.request.insert(QStringLiteral("KeyInfo"), record);
                                   writeKeys({write});
                               });
    return true;
}

// The keys show their new functions at once, and are written in one job
// where the device's requests run. A refused write undoes what it took of
// the keys before (with undo) and shows the keys as the keyboard holds
// them; done hears whether all were written.
void KBRemapManager::writeKeys(const QVector<KeyWrite>& writes, const QList<QVariantMap>& undo,
                               std::function<void(bool)> done)
{
    QList<QVariantMap> requests;
    QList<QPair<QPointer<QQuickItem>, QVariantMap>> before;
    for (const KeyWrite& write : writes) {
        if (!write.key)
            continue;
        before.append({write.key, drawnOf(write.key)});
        redrawKey(write.key, write.type, write.pending, write.record);
        requests.append(write.request);
    }
    // The layer the keys were asked for, which the page may have left since.
    const int layer = requests.isEmpty() ? m_layerID : requests.first().value(QStringLiteral("LayoutID")).toInt();
    const auto answered = [this, before, layer, done](const KeysWritten& result) {
        if (ConfigManager* translator = PointerCenter::instance().getConfigManager()) {
            for (const QVariantMap& request : result.taken)
                translator->setDeviceContext(QStringLiteral("key"), request);
        }
        if (!result.written) {
            toast(QStringLiteral("error"), tr("Failed to set key"));
            for (const auto& [key, drawn] : before) {
                if (key)
                    redraw(key, drawn);
            }
            if (layer == m_layerID)
                showKeyRows(result.held.value(QStringLiteral("DataList")).toList());
        }
        if (done)
            done(result.written);
    };
    if (!m_device) {
        answered({});
        return;
    }
    m_device->askWrite(
        this,
        [requests, undo, keys = layerKeys(), layer](BaseDevice& device) {
            KeysWritten result;
            for (const QVariantMap& request : requests) {
                if (device.setKey(request)) {
                    result.taken.append(request);
                    continue;
                }
                for (int i = 0; i < undo.size() && !result.taken.isEmpty(); ++i) {
                    if (device.setKey(undo.at(i)))
                        result.taken.append(undo.at(i));
                }
                result.held = device.getKeyInfoList(keys, layer);
                return result;
            }
            result.written = true;
            return result;
        },
        answered, RequestEffect::change({ProfilePart::Key}));
}

bool KBRemapManager::lacksSlots(int keyType, const QVariantMap& pending) const
{
    const auto lacks = [&pending](const char* slot) { return entry(pending, slot).isEmpty(); };
    switch (keyType) {
    case KeyTypes::ModTap:
        return lacks("click") || lacks("longPress");
    case KeyTypes::Toggle:
        return lacks("click");
    default:
        return false;
    }
}

// Empty for a KeyType that carries no record, and for a macro that cannot
// be assigned.
QVariantMap KBRemapManager::keyRecord(int keyType, const QVariantMap& pending)
{
    if (Build build = builderOf(keyType))
        return build(pending);
    switch (keyType) {
    case 8: {
        // Keys rewritten after their macro's playback settings were saved
        // take the settings as the editor holds them; otherwise the record
        // is read from the device (askMacroRecord).
        MacroManager* macros = macroManager();
        m_macroEdited = false;
        return macros ? macros->getCurrentMacroMap(number(pending, "currentIndex")) : QVariantMap();
    }
    case 13: {
        QVariantMap record = pairKey(pending);
        record.insert("RapidTrigger", int(m_rsQuickTriggerBtnOn));
        record.insert("TriggerValue", m_rsActuationHeight);
        return record;
    }
    case 14: {
        QVariantMap record = pairKey(pending);
        record.insert("ModeType", m_socdMode);
        record.insert("RapidTrigger", int(m_socdQuickTriggerBtnOn));
        record.insert("BottomTogetherTrigger", int(m_simultaneousTriggerBtnOn));
        record.insert("PriorityTrigger", pending.value("priorityTrigger"));
        record.insert("TriggerValue", m_socdActuationHeight);
        return record;
    }
    default:
        return {};
    }
}

void KBRemapManager::redrawKey(QQuickItem* item, int type, const QVariantMap& pending, const QVariantMap& sent)
{
    const KeyDrawn key {item, pending, sent};
    key.set("keyInfo", QVariantMap());
    switch (type) {
    case 8:
        drawMacro(key, macroManager());
        return;
    case 13:
    case 14: {
        const QString mark = type == 13 ? QStringLiteral("RS") : QStringLiteral("SOCD");
        key.set("centerText", key.own("name"));
        key.set("bottomText", mark);
        key.set("state", mark);
        key.set("tglTextRsocd", levelText(number(sent, "TriggerValue")));
        return;
    }
    default:
        if (Draw draw = drawerOf(type))
            draw(key);
    }
}
