// KBRemapManager: what a click on a key, a character or a profile control
// does, and keys put back to their own function.

#include "KBRemapManager.h"

#include "core/BaseDevice.h"
#include "devices/InteractiveManager.h"
#include "keyremap/KBServiceManager.h"

#include <QDebug>

namespace {

// The keyboard's factory configuration, whose function keys stay.
constexpr int FactoryConfiguration = 0;
const QString Fn = QStringLiteral("Fn");

QString text(const QQuickItem* item, const char* name)
{
    return item->property(name).toString();
}

int number(const QQuickItem* item, const char* name)
{
    return item->property(name).toInt();
}

} // namespace

// The service is shared by every keyboard page: the page loaded last takes
// its clicks and hovers. The keys chosen stay: a load for the configuration
// shown or another one shows the same keys.
void KBRemapManager::connectKeyboardService()
{
    if (!m_service)
        return;
    connect(m_service, &KBServiceManager::clearSelectedKey, this, &KBRemapManager::onSelectionCleared,
            Qt::UniqueConnection);
    disconnect(m_service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
    disconnect(m_service, &KBServiceManager::deviceKeyHovered, nullptr, nullptr);
    connect(m_service, &KBServiceManager::deviceKeyClicked, this, &KBRemapManager::onDeviceKeyClicked);
    connect(m_service, &KBServiceManager::deviceKeyHovered, this, &KBRemapManager::onDeviceKeyHovered);
}

void KBRemapManager::onSelectionCleared()
{
    m_currentKeyItem = nullptr;
}

// Keys chosen on another page mean nothing here.
void KBRemapManager::onPageIndexChanged(int pageIndex)
{
    m_chain.onPageIndexChanged(pageIndex);
    if (pageIndex == InteractiveManager::KbRemap && m_service)
        m_service->clearSelectedDeviceKey();
}

void KBRemapManager::onDeviceKeyClicked(QQuickItem* item)
{
    if (!item || !m_service || refusesKey(item))
        return;
    if (m_displayed || m_dragActive) {
        dropOnKey(item);
        return;
    }
    openEditorOf(item);
    m_currentKeyItem = item->property("selected").toBool() ? nullptr : item;
    m_service->devKeyClicked(item);
}

// A key with an advanced function opens it in its editor, whichever tab is
// shown; the other editors are emptied first, as opening switches the tab.
void KBRemapManager::openEditorOf(QQuickItem* item)
{
    struct Editor
    {
        const char* state;
        void (KBRemapManager::*resetFirst)();
        void (KBRemapManager::*resetSecond)();
        void (KBRemapManager::*load)(const QVariantMap&);
    };
    static const Editor editors[] = {
        {"DKS", &KBRemapManager::resetMTModule, &KBRemapManager::resetTGLModule, &KBRemapManager::initDKSModule},
        {"MT", &KBRemapManager::resetDKSModule, &KBRemapManager::resetTGLModule, &KBRemapManager::initMTModule},
        {"TGL", &KBRemapManager::resetDKSModule, &KBRemapManager::resetMTModule, &KBRemapManager::initTGLModule},
    };
    const QString state = text(item, "state");
    for (const Editor& editor : editors) {
        if (state != QLatin1String(editor.state))
            continue;
        (this->*editor.resetFirst)();
        (this->*editor.resetSecond)();
        (this->*editor.load)(item->property("keyInfo").toMap());
        setEnabled(true);
        return;
    }
}

void KBRemapManager::onDeviceKeyHovered(QQuickItem* item)
{
    m_hoveredKeyItem = item;
}

// Says why a key may not be given a function, and refuses it.
bool KBRemapManager::refusesKey(QQuickItem* item) const
{
    const QString normal = QStringLiteral("normal");
    if (text(item, "name") == Fn) {
        toast(normal, tr("The Fn key cannot be modified"));
        return true;
    }
    // An unread configuration (-1) refuses nothing.
    if (number(item, "funcType") == KeyTypes::Function && !text(item, "url").contains(QLatin1String("profile")) && m_device
        && m_device->getCurConfigRecord() == FactoryConfiguration) {
        toast(normal, tr("The function keys in the factory configuration cannot be modified"));
        return true;
    }
    const QString state = text(item, "state");
    const QString alias = text(item, "alias");
    if (state == QLatin1String("RS")) {
        toast(normal, tr("Please disable the RS function for the ") + alias + tr(" key before remapping it.(RS)"));
        return true;
    }
    if (state == QLatin1String("SOCD")) {
        toast(normal,
              tr("Please disable the SOCD function for the ") + alias + tr(" key before remapping it.(SOCD)"));
        return true;
    }
    return false;
}

// A carried function dropped on a key; the advanced editors take theirs in
// their own panels. No key stays the write target after a drop.
void KBRemapManager::dropOnKey(QQuickItem* item)
{
    if (m_moduleID == Dks || m_moduleID == Mt || m_moduleID == Tgl)
        return;
    m_currentKeyItem = item;
    m_type = m_chosenFunction.value(QStringLiteral("type")).toInt();
    m_keyTypeInfoMap.insert(m_type, m_chosenFunction);
    setKeyInfo();
    m_currentKeyItem = nullptr;
}

int KBRemapManager::keysShowingFn() const
{
    int count = 0;
    for (const QPointer<QQuickItem>& key : m_service ? m_service->deviceKeyItemList() : KBServiceManager::ItemList()) {
        if (key && text(key, "centerText") == Fn)
            ++count;
    }
    return count;
}

void KBRemapManager::onCharacterControlClicked(const QVariant& control)
{
    QQuickItem* item = control.value<QQuickItem*>();
    if (!item)
        return;
    if (text(item, "name") == Fn && keysShowingFn() >= MaxFnKeys) {
        toast(QStringLiteral("normal"), tr("No more than 4 keys can be set as Fn keys."));
        return;
    }
    // The dynamic keystroke editor takes four characters.
    if (text(item, "state") == QLatin1String("DKS") && !item->property("selected").toBool()
        && m_count >= DksButtons)
        return;
    switch (m_moduleID) {
    case Common:
    case Macro:
        if (m_currentKeyItem)
            setNormalKey(item);
        else
            dragCharControl(item);
        return;
    case Dks:
    case Mt:
    case Tgl:
        dragCharControl(item);
        return;
    default:
        return;
    }
}

void KBRemapManager::setNormalKey(QQuickItem* item)
{
    m_chosenFunction = {{QStringLiteral("code"), number(item, "code")},
                        {QStringLiteral("type"), number(item, "type")},
                        {QStringLiteral("name"), text(item, "alias")},
                        {QStringLiteral("url"), text(item, "url")}};
    m_type = number(item, "type");
    m_keyTypeInfoMap.insert(m_type, m_chosenFunction);
    setKeyInfo();
}

void KBRemapManager::onProfileControlClicked(QQuickItem* item)
{
    if (!item)
        return;
    if (!m_currentKeyItem) {
        dragProfileControl(item);
        return;
    }
    m_keyTypeInfoMap.insert(KeyTypes::Function, {{QStringLiteral("type"), number(item, "type")},
                                              {QStringLiteral("code"), number(item, "code")},
                                              {QStringLiteral("profileIndex"), number(item, "profileIndex")},
                                              {QStringLiteral("url"), text(item, "url")}});
    m_type = KeyTypes::Function;
    setKeyInfo();
}

bool KBRemapManager::restoreKeyInfo()
{
    QQuickItem* hovered = m_hoveredKeyItem;
    if (!hovered)
        return false;
    return restoreKeys(text(hovered, "name"), hovered->property("ID"), true);
}

bool KBRemapManager::resetKey(const QString& name)
{
    return restoreKeys(name, QVariant(), false);
}

// A key with a name and, when id is valid, that id. A restore from the
// key's pop-up also shows the key's own function class at once.
bool KBRemapManager::restoreKeys(const QString& name, const QVariant& id, bool ownType)
{
    QQuickItem* target = nullptr;
    for (const QPointer<QQuickItem>& key : m_service ? m_service->deviceKeyItemList() : KBServiceManager::ItemList()) {
        if (!key || text(key, "name") != name || (id.isValid() && key->property("ID") != id))
            continue;
        if (ownType)
            key->setProperty("funcType", key->property("type"));
        target = key;
    }
    // Nothing to restore: no other key may get the write.
    if (!target)
        return false;
    return writeTo(target, KeyTypes::Keyboard, ownFunction(target, name));
}

QQuickItem* KBRemapManager::lastKeyNamed(const QString& name) const
{
    QQuickItem* found = nullptr;
    for (const QPointer<QQuickItem>& key : m_service ? m_service->deviceKeyItemList() : KBServiceManager::ItemList()) {
        if (key && text(key, "name") == name)
            found = key;
    }
    return found;
}

QVariantMap KBRemapManager::ownFunction(const QQuickItem* key, const QString& name)
{
    return {{QStringLiteral("code"), number(key, "keyCode")},
            {QStringLiteral("type"), number(key, "type")},
            {QStringLiteral("name"), name},
            {QStringLiteral("url"), QString()}};
}

KBRemapManager::KeyWrite KBRemapManager::ownFunctionWrite(QQuickItem* key, const QString& name)
{
    const QVariantMap pending = ownFunction(key, name);
    return keyWrite(key, KeyTypes::Keyboard, pending, keyRecord(KeyTypes::Keyboard, pending));
}

bool KBRemapManager::writeTo(QQuickItem* item, int keyType, const QVariantMap& pending)
{
    const QPointer<QQuickItem> current = m_currentKeyItem;
    m_currentKeyItem = item;
    m_keyTypeInfoMap.insert(keyType, pending);
    m_type = keyType;
    const bool written = setKeyInfo();
    m_currentKeyItem = current;
    return written;
}

QVariantList KBRemapManager::getKeyTypeAndCode(int index, int rollerType) const
{
    const QVariantList& pairs = rollerType == ClickRoller ? m_clickedPairs : m_rollerPairs;
    if (index < 0 || index >= pairs.size()) {
        qDebug() << "Index out of range:" << index;
        return {};
    }
    return pairs.at(index).toList();
}
