// KBRemapManager: the rapid-trigger (RS) and SOCD pairs W-S and A-D, written
// to their two keys when switched on, put back to the keys' own functions
// when switched off, and written again when a setting changes.

#include "KBRemapManager.h"

#include "keyremap/KBServiceManager.h"
#include "shell/AssignIfChanged.h"

namespace {

struct PairKeys
{
    const char* first;
    const char* second;
};

const PairKeys& pairKeys(bool firstPair)
{
    static const PairKeys ws {"W", "S"};
    static const PairKeys ad {"A", "D"};
    return firstPair ? ws : ad;
}

// One key of a pair as the on-screen keyboard has it.
struct PairKey
{
    QPointer<QQuickItem> item;
    int layoutKey = -1;

    QVariantMap record(int partner) const
    {
        return {{QStringLiteral("keyType"), item->property("type").toInt()},
                {QStringLiteral("keyCode"), item->property("keyCode").toInt()},
                {QStringLiteral("correlationKeyID"), partner}};
    }
};

// The priority of each key of an SOCD pair: 0 gives it to the first key,
// 1 to the second, any other value to neither.
int priorityOf(int choice, bool firstKey)
{
    if (choice != 0 && choice != 1)
        return 0;
    return (choice == 0) == firstKey ? 1 : 0;
}

} // namespace

struct KBRemapManager::PairSwitch
{
    bool KBRemapManager::*flag;
    void (KBRemapManager::*changed)();
    // The other binding of the same keys, which an RS or SOCD write ends.
    bool KBRemapManager::*other;
    void (KBRemapManager::*otherChanged)();
    int keyType;
    bool firstPair;
};

void KBRemapManager::setRsBtn1On(bool on)
{
    static const PairSwitch pair {&KBRemapManager::m_rsBtn1On, &KBRemapManager::rsBtn1OnChanged,
                                  &KBRemapManager::m_socdBtn1On, &KBRemapManager::socdBtn1OnChanged,
                                  KeyTypes::RapidTrigger, true};
    switchPair(pair, on);
}

void KBRemapManager::setRsBtn2On(bool on)
{
    static const PairSwitch pair {&KBRemapManager::m_rsBtn2On, &KBRemapManager::rsBtn2OnChanged,
                                  &KBRemapManager::m_socdBtn2On, &KBRemapManager::socdBtn2OnChanged,
                                  KeyTypes::RapidTrigger, false};
    switchPair(pair, on);
}

void KBRemapManager::setSocdBtn1On(bool on)
{
    static const PairSwitch pair {&KBRemapManager::m_socdBtn1On, &KBRemapManager::socdBtn1OnChanged,
                                  &KBRemapManager::m_rsBtn1On, &KBRemapManager::rsBtn1OnChanged,
                                  KeyTypes::Socd, true};
    switchPair(pair, on);
}

void KBRemapManager::setSocdBtn2On(bool on)
{
    static const PairSwitch pair {&KBRemapManager::m_socdBtn2On, &KBRemapManager::socdBtn2OnChanged,
                                  &KBRemapManager::m_rsBtn2On, &KBRemapManager::rsBtn2OnChanged,
                                  KeyTypes::Socd, false};
    switchPair(pair, on);
}

// The switch shows the change at once and is told its value in every case,
// so that it snaps back after a refused write. Switched off while the other
// binding holds the keys, the keys stay as they are.
void KBRemapManager::switchPair(const PairSwitch& pair, bool on)
{
    if (on == this->*pair.flag)
        return;
    const auto show = [this, &pair](bool value) {
        this->*pair.flag = value;
        emit(this->*pair.changed)();
    };
    show(on);
    if (on) {
        const bool asked = writePair(pair.keyType, pair.firstPair, [this, &pair, show](bool written) {
            if (!written) {
                show(false);
                return;
            }
            this->*pair.other = false;
            emit(this->*pair.otherChanged)();
        });
        if (!asked)
            show(false);
        return;
    }
    if (this->*pair.other)
        return;
    const PairKeys& letters = pairKeys(pair.firstPair);
    QQuickItem* first = lastKeyNamed(QLatin1String(letters.first));
    QQuickItem* second = lastKeyNamed(QLatin1String(letters.second));
    if (!first || !second) {
        show(true);
        return;
    }
    writeKeys({ownFunctionWrite(first, QLatin1String(letters.first)),
               ownFunctionWrite(second, QLatin1String(letters.second))},
              {}, [show](bool reset) {
                  if (!reset)
                      show(true);
              });
}

bool KBRemapManager::setRS(bool ifSetWOrSKey)
{
    return writePair(KeyTypes::RapidTrigger, ifSetWOrSKey);
}

bool KBRemapManager::setSOCD(bool ifSetWOrSKey)
{
    return writePair(KeyTypes::Socd, ifSetWOrSKey);
}

// Both keys or neither: a pair is written only when both keys exist, and a
// first key whose partner was refused gets its own function back.
bool KBRemapManager::writePair(int keyType, bool firstPair, std::function<void(bool)> done)
{
    const QPointer<QQuickItem> kept = m_currentKeyItem;
    const PairKeys& letters = pairKeys(firstPair);
    PairKey first;
    PairKey second;
    for (const QPointer<QQuickItem>& item : m_service ? m_service->deviceKeyItemList() : KBServiceManager::ItemList()) {
        if (!item)
            continue;
        const QString alias = item->property("alias").toString();
        // A later match replaces an earlier one.
        if (alias == QLatin1String(letters.first))
            first = {item, item->property("layoutKey").toInt()};
        else if (alias == QLatin1String(letters.second))
            second = {item, item->property("layoutKey").toInt()};
    }
    if (!first.item || !second.item) {
        toast(QStringLiteral("error"), tr("Failed to set key"));
        return false;
    }
    setDisplayed(false);
    setDragActive(false);
    const auto write = [&](const PairKey& key, const PairKey& partner, bool firstKey) {
        QVariantMap record = key.record(partner.layoutKey);
        if (keyType == KeyTypes::Socd) {
            const int choice = firstPair ? m_priorityTrigger1 : m_priorityTrigger2;
            record.insert(QStringLiteral("priorityTrigger"), priorityOf(choice, firstKey));
        }
        m_keyTypeInfoMap.insert(keyType, record);
        m_type = keyType;
        return keyWrite(key.item, keyType, record, keyRecord(keyType, record));
    };
    const KeyWrite firstWrite = write(first, second, true);
    const KeyWrite secondWrite = write(second, first, false);
    const QVariantMap undo = ownFunctionWrite(first.item, first.item->property("name").toString()).request;
    const QString keptName = kept ? kept->property("name").toString() : QString();
    const bool keptInPair = keptName == QLatin1String(letters.first) || keptName == QLatin1String(letters.second);
    if (kept && keptInPair)
        kept->setProperty("selected", false);
    m_currentKeyItem = keptInPair ? nullptr : kept.data();
    writeKeys({firstWrite, secondWrite}, {undo}, std::move(done));
    return true;
}

void KBRemapManager::resendRapidTrigger()
{
    if (m_rsBtn1On)
        setRS(true);
    if (m_rsBtn2On)
        setRS(false);
}

void KBRemapManager::resendSocd()
{
    if (m_socdBtn1On)
        setSOCD(true);
    if (m_socdBtn2On)
        setSOCD(false);
}

void KBRemapManager::setRsQuickTriggerBtnOn(bool on)
{
    updateAndResend(m_rsQuickTriggerBtnOn, on, &KBRemapManager::rsQuickTriggerBtnOnChanged, &KBRemapManager::resendRapidTrigger);
}

void KBRemapManager::setRsActuationHeight(int height)
{
    updateAndResend(m_rsActuationHeight, height, &KBRemapManager::rsActuationHeightChanged, &KBRemapManager::resendRapidTrigger);
}

void KBRemapManager::setRsLevel(int level)
{
    update(m_rsLevel, level, &KBRemapManager::rsLevelChanged);
}

void KBRemapManager::setSocdQuickTriggerBtnOn(bool on)
{
    updateAndResend(m_socdQuickTriggerBtnOn, on, &KBRemapManager::socdQuickTriggerBtnOnChanged, &KBRemapManager::resendSocd);
}

void KBRemapManager::setSimultaneousTriggerBtnOn(bool on)
{
    updateAndResend(m_simultaneousTriggerBtnOn, on, &KBRemapManager::simultaneousTriggerBtnOnChanged, &KBRemapManager::resendSocd);
}

void KBRemapManager::setSocdActuationHeight(int height)
{
    updateAndResend(m_socdActuationHeight, height, &KBRemapManager::socdActuationHeightChanged, &KBRemapManager::resendSocd);
}

void KBRemapManager::setSocdLevel(int level)
{
    update(m_socdLevel, level, &KBRemapManager::socdLevelChanged);
}

void KBRemapManager::setSocdMode(int mode)
{
    updateAndResend(m_socdMode, mode, &KBRemapManager::socdModeChanged, &KBRemapManager::resendSocd);
}

void KBRemapManager::setPriorityTrigger1(int priority)
{
    if (assignIfChanged(m_priorityTrigger1, priority)) {
        emit priorityTrigger1Changed();
        if (m_socdBtn1On)
            setSOCD(true);
    }
}

void KBRemapManager::setPriorityTrigger2(int priority)
{
    if (assignIfChanged(m_priorityTrigger2, priority)) {
        emit priorityTrigger2Changed();
        if (m_socdBtn2On)
            setSOCD(false);
    }
}

void KBRemapManager::setPhysicalTravel(int travel)
{
    if (travel > 0 && assignIfChanged(m_physicalTravel, double(travel)))
        emit physicalTravelChanged();
}
