// KBRemapManager: the mod-tap (MT) and toggle (TGL) editors, whose records
// the panels' Apply writes; and which editors a tab switch empties.

#include "KBRemapManager.h"

#include "keyremap/MacroManager.h"

namespace {

const QString Interval = QStringLiteral("interval");
const QString Click = QStringLiteral("click");
const QString LongPress = QStringLiteral("longPress");

int codeIn(const QVariantMap& keyInfo, const char* slot)
{
    return keyInfo.value(QLatin1String(slot)).toMap().value(QStringLiteral("KeyCode")).toInt();
}

} // namespace

void KBRemapManager::setMtInterval(int interval)
{
    updateInterval(m_mtInterval, interval, &KBRemapManager::mtIntervalChanged, KeyTypes::ModTap);
}

void KBRemapManager::setTglInterval(int interval)
{
    updateInterval(m_tglInterval, interval, &KBRemapManager::tglIntervalChanged, KeyTypes::Toggle);
}

void KBRemapManager::updateInterval(int& member, int interval, void (KBRemapManager::*changed)(), int keyType)
{
    if (interval == member)
        return;
    member = interval;
    emit(this->*changed)();
    m_keyTypeInfoMap[keyType].insert(Interval, interval);
}

void KBRemapManager::setClickBtnSelected(bool selected)
{
    update(m_clickBtnSelected, selected, &KBRemapManager::clickBtnSelectedChanged);
}

void KBRemapManager::setLongPressBtnSelected(bool selected)
{
    update(m_longPressBtnSelected, selected, &KBRemapManager::longPressBtnSelectedChanged);
}

// Both slots cleared, the click slot selected for the next character.
void KBRemapManager::resetMTModule()
{
    setModuleName(QStringLiteral("MT"));
    m_keyTypeInfoMap.insert(KeyTypes::ModTap, {{Interval, DefaultInterval}});
    setClickBtnSelected(false);
    setLongPressBtnSelected(true);
    emit characterControlClicked(QString());
    setClickBtnSelected(true);
    setLongPressBtnSelected(false);
    emit characterControlClicked(QString());
    setMtInterval(DefaultInterval);
    refreshEnabled();
}

void KBRemapManager::resetTGLModule()
{
    setModuleName(QStringLiteral("TGL"));
    m_keyTypeInfoMap.insert(KeyTypes::Toggle, {{Interval, DefaultInterval}});
    emit characterControlClicked(QString());
    setTglInterval(DefaultInterval);
    refreshEnabled();
}

QVariantMap KBRemapManager::deviceSlot(int code) const
{
    const MacroManager* macros = macroManager();
    const KeyCodeConfigInfo entry =
        macros ? macros->getkeyConfigInfoByKeyCodeAndType(code, KeyTypes::Keyboard, 0) : KeyCodeConfigInfo();
    return {{QStringLiteral("code"), code},
            {QStringLiteral("type"), entry.type},
            {QStringLiteral("name"), entry.alias},
            {QStringLiteral("url"), QString()}};
}

// Both slots shown in turn; the long-press slot stays selected.
void KBRemapManager::initMTModule(const QVariantMap& keyInfo)
{
    setModuleName(QStringLiteral("MT"));
    const QVariantMap click = deviceSlot(codeIn(keyInfo, "SingleClick"));
    const QVariantMap longPress = deviceSlot(codeIn(keyInfo, "LongPress"));
    setMtInterval(keyInfo.value(QStringLiteral("TimeInterval")).toInt());
    QVariantMap& record = m_keyTypeInfoMap[KeyTypes::ModTap];
    record.insert(Click, click);
    record.insert(LongPress, longPress);
    record.insert(Interval, m_mtInterval);
    setClickBtnSelected(true);
    emit characterControlClicked(click.value(QStringLiteral("name")).toString());
    setClickBtnSelected(false);
    setLongPressBtnSelected(true);
    emit characterControlClicked(longPress.value(QStringLiteral("name")).toString());
}

void KBRemapManager::initTGLModule(const QVariantMap& keyInfo)
{
    setModuleName(QStringLiteral("TGL"));
    const QVariantMap click = deviceSlot(codeIn(keyInfo, "SingleClick"));
    setTglInterval(keyInfo.value(QStringLiteral("TimeInterval")).toInt());
    QVariantMap& record = m_keyTypeInfoMap[KeyTypes::Toggle];
    record.insert(Click, click);
    record.insert(Interval, m_tglInterval);
    emit characterControlClicked(click.value(QStringLiteral("name")).toString());
}

// A slot shows a character's icon by its path, its text otherwise.
QString KBRemapManager::carriedText() const
{
    const QString url = m_chosenFunction.value(QStringLiteral("url")).toString();
    if (url.isEmpty())
        return m_chosenFunction.value(QStringLiteral("name")).toString();
    return QStringLiteral("qrc:/Image/Function/Remap/Characters/") + url + QStringLiteral("_day.svg");
}

void KBRemapManager::onMtControlClicked()
{
    if (!m_displayed)
        return;
    emit characterControlClicked(carriedText());
    // With no slot selected the character stays carried.
    const QString slot = m_clickBtnSelected ? Click : m_longPressBtnSelected ? LongPress : QString();
    if (!slot.isEmpty()) {
        m_keyTypeInfoMap[KeyTypes::ModTap].insert(slot, m_chosenFunction);
        setDisplayed(false);
    }
    const QVariantMap record = m_keyTypeInfoMap.value(KeyTypes::ModTap);
    if (!record.value(Click).toMap().isEmpty() && !record.value(LongPress).toMap().isEmpty())
        setEnabled(true);
}

void KBRemapManager::onTglControlClicked()
{
    if (!m_displayed)
        return;
    emit characterControlClicked(carriedText());
    m_keyTypeInfoMap[KeyTypes::Toggle].insert(Click, m_chosenFunction);
    setDisplayed(false);
    setEnabled(true);
}

// The editor of the selected key keeps what was read into it.
void KBRemapManager::resetSubmodules()
{
    const QString shown = m_currentKeyItem ? m_currentKeyItem->property("state").toString() : QString();
    if (shown != QLatin1String("MT"))
        resetMTModule();
    if (shown != QLatin1String("TGL"))
        resetTGLModule();
    if (shown != QLatin1String("DKS"))
        resetDKSModule();
}
