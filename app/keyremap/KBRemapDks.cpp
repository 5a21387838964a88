// KBRemapManager: the dynamic keystroke (DKS) editor. Its edit map holds up
// to four characters in the slots "1" to "4", each with a press and a
// release flag for each of the four travel positions; the round button of a
// position shows the characters pressed there, released where its slider
// rests.

#include "KBRemapManager.h"

#include "keyremap/MacroManager.h"

#include <optional>

namespace {

const QString Counted = QStringLiteral("counted");
const QString Keywords = QStringLiteral("keywords");
const QString Name = QStringLiteral("name");
constexpr int Texts = 4;

QString slotName(int slot)
{
    return QString::number(slot);
}

// The flags of one character record; positions 1-4.
struct Flags
{
    QVariantMap& record;

    static const QString& key(int position, bool release)
    {
        return KBRemapManager::DksPositions.at((position - 1) * 2 + (release ? 1 : 0));
    }
    bool p(int position) const { return record.value(key(position, false)).toInt() == 1; }
    bool r(int position) const { return record.value(key(position, true)).toInt() == 1; }
    void setP(int position, bool on) { record.insert(key(position, false), int(on)); }
    void setR(int position, bool on) { record.insert(key(position, true), int(on)); }
    bool pressedNowhere() const { return !p(1) && !p(2) && !p(3) && !p(4); }

    // Where the characters pressed at position are released, as the flags
    // of one read character tell; none when they do not.
    std::optional<int> releaseOf(int position) const
    {
        if (r(position))
            return position;
        for (int later = position + 1; later <= KBRemapManager::DksButtons; ++later) {
            if (p(later) || r(later))
                return later;
        }
        return position == KBRemapManager::DksButtons ? std::optional<int>(position) : std::nullopt;
    }

    // The release of a character pressed at position placed at release. A
    // later position where the character is pressed again and not released
    // stays so: the release there would end the second press.
    void placeRelease(int position, int release)
    {
        if (release == 1) {
            setR(1, true);
            return;
        }
        if (position < release && p(release) && !r(release))
            return;
        setR(release, true);
    }

    void takeBackRelease(int position, int release)
    {
        if (release == 1) {
            setR(1, false);
            return;
        }
        setR(release, position < release && p(release) && r(release));
    }

    // The releases left over when the press at position was removed.
    void cleanUpAfterRemoval(int position)
    {
        switch (position) {
        case 1:
            if (r(1))
                setR(1, false);
            if (!p(2) && r(2))
                setR(2, false);
            else if (!p(2) && !p(3) && r(3))
                setR(3, false);
            else if (!p(2) && !p(3) && !p(4) && r(4))
                setR(4, false);
            return;
        case 2:
            if (r(2) && (!p(1) || r(1)))
                setR(2, false);
            if (!p(3) && r(3))
                setR(3, false);
            else if (!p(3) && !p(4) && r(4))
                setR(4, false);
            if (p(1) && !r(1))
                setR(2, true);
            return;
        case 3:
            if (r(3) && ((p(2) && r(2)) || (p(1) && (r(1) || r(2))) || (!p(1) && !p(2))))
                setR(3, false);
            if (!p(4) && r(4))
                setR(4, false);
            if (p(2) && !r(2))
                setR(3, true);
            return;
        case 4:
            if (r(4)
                && ((p(3) && r(3)) || (p(2) && (r(2) || r(3))) || (p(1) && (r(1) || r(2) || r(3)))
                    || (!p(1) && !p(2) && !p(3))))
                setR(4, false);
            if (p(3) && !r(3))
                setR(4, true);
            return;
        default:
            return;
        }
    }
};

QStringList textsOf(const QQuickItem* button)
{
    QStringList texts;
    for (int i = 1; i <= Texts; ++i)
        texts.append(button->property(qPrintable(QStringLiteral("text%1").arg(i))).toString());
    return texts;
}

void setTexts(QQuickItem* button, const QStringList& texts)
{
    for (int i = 1; i <= Texts; ++i)
        button->setProperty(qPrintable(QStringLiteral("text%1").arg(i)), texts.value(i - 1));
}

int positionOf(const QQuickItem* button)
{
    return button->property("position").toInt();
}

bool isPosition(int position)
{
    return position >= 1 && position <= KBRemapManager::DksButtons;
}

// The first slot holding a character of that name; 0 for none.
int slotNamed(const QVariantMap& map, const QString& name)
{
    for (int slot = 1; slot <= KBRemapManager::DksButtons; ++slot) {
        if (map.contains(slotName(slot)) && map.value(slotName(slot)).toMap().value(Name).toString() == name)
            return slot;
    }
    return 0;
}

} // namespace

bool KBRemapManager::roundBtnActivated(int position) const
{
    return isPosition(position) && m_roundBtnActivated[position - 1];
}

void KBRemapManager::setRoundBtnActivated(int position, bool activated)
{
    static void (KBRemapManager::*const changed[])() = {
        &KBRemapManager::roundBtn1ActivatedChanged, &KBRemapManager::roundBtn2ActivatedChanged,
        &KBRemapManager::roundBtn3ActivatedChanged, &KBRemapManager::roundBtn4ActivatedChanged};
    if (isPosition(position))
        update(m_roundBtnActivated[position - 1], activated, changed[position - 1]);
}

int KBRemapManager::releasePosition(int position) const
{
    return isPosition(position) ? m_releasePosition[position - 1] : 0;
}

// The characters pressed at a position are released there or later.
void KBRemapManager::setReleasePosition(int position, int releasePosition)
{
    static void (KBRemapManager::*const changed[])() = {
        &KBRemapManager::releasePosition1Changed, &KBRemapManager::releasePosition2Changed,
        &KBRemapManager::releasePosition3Changed, &KBRemapManager::releasePosition4Changed};
    if (isPosition(position) && releasePosition >= position && releasePosition <= DksButtons)
        update(m_releasePosition[position - 1], releasePosition, changed[position - 1]);
}

// The count follows the slots counted as they came in: it never falls for
// a character that never raised it.
void KBRemapManager::setDksMap(const QVariantMap& map)
{
    m_keyTypeInfoMap.insert(KeyTypes::DynamicKeystroke, map);
    int counted = 0;
    for (const QVariant& record : map)
        counted += record.toMap().value(Counted).toBool() ? 1 : 0;
    update(m_count, counted, &KBRemapManager::countChanged);
}

// Found by keywords: a panel rebuilt since keeps no index valid.
QQuickItem* KBRemapManager::characterItem(const QString& keywords) const
{
    if (keywords.isEmpty())
        return nullptr;
    for (QQuickItem* item : m_characterControls.items()) {
        if (item && item->property("keywords").toString() == keywords)
            return item;
    }
    return nullptr;
}

void KBRemapManager::markCharacter(const QVariantMap& record, bool selected) const
{
    if (QQuickItem* item = characterItem(record.value(Keywords).toString()))
        item->setProperty("selected", selected);
}

void KBRemapManager::resetDKSModule()
{
    for (const QVariant& record : dksMap())
        markCharacter(record.toMap(), false);
    setDksMap({});
    for (int position = 1; position <= DksButtons; ++position) {
        setReleasePosition(position, position);
        setRoundBtnActivated(position, false);
    }
}

void KBRemapManager::initDKSModule(const QVariantMap& keyInfo)
{
    setModuleName(QStringLiteral("DKS"));
    resetDKSModule();
    std::array<QStringList, DksButtons> texts;
    texts.fill(QStringList {QString(), QString(), QString(), QString()});
    std::array<std::optional<int>, DksButtons> releases;
    QVariantMap map;
    const QVariantList keys = keyInfo.value(QStringLiteral("KeyList")).toList();
    for (int slot = 1; slot <= DksButtons && slot <= keys.size(); ++slot) {
        const QVariantMap key = keys.at(slot - 1).toMap();
        const int code = key.value(QStringLiteral("KeyCode")).toInt();
        if (code == 0)
            continue;
        const MacroManager* macros = macroManager();
        const KeyCodeConfigInfo entry =
            macros ? macros->getkeyConfigInfoByKeyCodeAndType(code, KeyTypes::Keyboard, 0) : KeyCodeConfigInfo();
        QVariantMap record {{QStringLiteral("code"), code},
                            {QStringLiteral("type"), int(KeyTypes::Keyboard)},
                            {Name, entry.alias},
                            {Keywords, entry.keywords}};
        for (const QString& position : DksPositions) {
            QString field = position;
            field[0] = field.at(0).toUpper();
            record.insert(position, key.value(field).toInt());
        }
        if (QQuickItem* item = characterItem(entry.keywords)) {
            record.insert(QStringLiteral("charControlIndex"), item->property("index"));
            record.insert(Counted, true);
            item->setProperty("selected", true);
        }
        const Flags flags {record};
        for (int position = 1; position <= DksButtons; ++position) {
            if (!flags.p(position))
                continue;
            setRoundBtnActivated(position, true);
            QStringList& shown = texts[position - 1];
            const int free = shown.indexOf(QString());
            if (free >= 0)
                shown[free] = entry.alias;
            if (const std::optional<int> release = flags.releaseOf(position))
                releases[position - 1] = release;
        }
        map.insert(slotName(slot), record);
    }
    for (int position = 1; position <= DksButtons; ++position) {
        const QStringList& shown = texts[position - 1];
        if (releases[position - 1])
            emit resetSlider(position, *releases[position - 1], shown[0], shown[1], shown[2], shown[3]);
    }
    setDksMap(map);
    setEnabled(!map.isEmpty());
}

void KBRemapManager::onRoundBtnClicked(QQuickItem* roundButton)
{
    if (!m_displayed || !roundButton)
        return;
    setDisplayed(false);
    if (appendCharacter(roundButton))
        setRoundBtnActivated(positionOf(roundButton), true);
    setEnabled(!dksMap().isEmpty());
}

// Refused: a character already on the button, one without a name, and a
// fifth character.
bool KBRemapManager::appendCharacter(QQuickItem* roundButton)
{
    const QString name = m_chosenFunction.value(Name).toString();
    QStringList texts = textsOf(roundButton);
    const int position = positionOf(roundButton);
    if (name.isEmpty() || texts.contains(name) || !isPosition(position))
        return false;
    QVariantMap map = dksMap();
    int slot = slotNamed(map, name);
    if (slot == 0) {
        if (map.size() >= DksButtons)
            return false;
        slot = 1;
        while (map.contains(slotName(slot)))
            ++slot;
        QVariantMap record = m_chosenFunction;
        record.insert(Counted, true);
        markCharacter(record, true);
        map.insert(slotName(slot), record);
    }
    QVariantMap record = map.value(slotName(slot)).toMap();
    Flags flags {record};
    flags.setP(position, true);
    flags.setR(position, false);
    flags.placeRelease(position, releasePosition(position));
    map.insert(slotName(slot), record);
    setDksMap(map);
    const int free = texts.indexOf(QString());
    if (free >= 0) {
        texts[free] = name;
        setTexts(roundButton, texts);
    }
    return true;
}

void KBRemapManager::dragSlider(QQuickItem* roundButton, int releasePosition)
{
    if (!roundButton)
        return;
    const int position = positionOf(roundButton);
    if (!isPosition(position) || releasePosition < position || releasePosition > DksButtons)
        return;
    QStringList texts = textsOf(roundButton);
    texts.removeAll(QString());
    const int oldRelease = this->releasePosition(position);
    QVariantMap map = dksMap();
    for (auto it = map.begin(); it != map.end(); ++it) {
        QVariantMap record = it.value().toMap();
        if (!texts.contains(record.value(Name).toString()))
            continue;
        Flags flags {record};
        flags.takeBackRelease(position, oldRelease);
        flags.placeRelease(position, releasePosition);
        it.value() = record;
    }
    setDksMap(map);
    setReleasePosition(position, releasePosition);
}

void KBRemapManager::removeCharacter(QQuickItem* roundButton, int index)
{
    if (!roundButton || index < 0 || index >= Texts)
        return;
    QStringList texts = textsOf(roundButton);
    const QString name = texts.at(index);
    const int position = positionOf(roundButton);
    if (name.isEmpty() || !isPosition(position))
        return;
    QVariantMap map = dksMap();
    if (const int slot = slotNamed(map, name)) {
        QVariantMap record = map.value(slotName(slot)).toMap();
        Flags flags {record};
        flags.setP(position, false);
        if (flags.pressedNowhere()) {
            markCharacter(record, false);
            map.remove(slotName(slot));
        } else {
            flags.cleanUpAfterRemoval(position);
            map.insert(slotName(slot), record);
        }
    }
    setDksMap(map);
    setEnabled(!map.isEmpty());
    texts.removeAt(index);
    texts.append(QString());
    setTexts(roundButton, texts);
    if (texts.join(QString()).isEmpty()) {
        setRoundBtnActivated(position, false);
        setReleasePosition(position, position);
    }
}
