// KBRemapManager: the character panel under the keyboard, and functions
// picked up from it or from the profile controls to be carried to a key.

#include "KBRemapManager.h"

#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "shell/MQuickView.h"

#include <QCursor>

namespace {

const QString CommonFile = QStringLiteral("kb_common.json");
// Pixels per layout unit at scale 1: the Basic panel, and the others.
constexpr int BasicUnit = 32;
constexpr int OtherUnit = 40;
constexpr int BasicPanel = 0;

QString text(const QQuickItem* item, const char* name)
{
    return item->property(name).toString();
}

int number(const QQuickItem* item, const char* name)
{
    return item->property(name).toInt();
}

} // namespace

const QString KBRemapManager::CharacterSource = QStringLiteral("qrc:/Controls/KbCharControl.qml");
const QStringList KBRemapManager::DksPositions {
    QStringLiteral("positionOnePress"),   QStringLiteral("positionOneRelease"),
    QStringLiteral("positionTwoPress"),   QStringLiteral("positionTwoRelease"),
    QStringLiteral("positionThreePress"), QStringLiteral("positionThreeRelease"),
    QStringLiteral("positionFourPress"),  QStringLiteral("positionFourRelease"),
};

void KBRemapManager::setKeyboardTopItem(int pageIndex, QQuickItem* parent)
{
    if (!m_service)
        return;
    m_service->setKeyboardTopItemMode(0);
    if (QQuickItem* pane = m_service->keyboardTopItem()) {
        pane->setParentItem(parent);
        pane->setProperty("pageIndex", pageIndex);
    }
    for (const QPointer<QQuickItem>& item : m_service->deviceKeyItemList()) {
        if (item)
            item->setState(QStringLiteral("default"));
    }
}

// The panel made before its host was ready moves in.
void KBRemapManager::setCharacterControlsParentItem(QQuickItem* item)
{
    if (!item)
        return;
    m_characterControlsParentItem = item;
    m_characterControls.setParentItem(item);
    // The next page's host gets a panel of its own.
    m_characterControls.followHost(item, this, [this] {
        m_charactersPanelIndex = -1;
        emit charactersPanelIndexChanged();
    });
}

void KBRemapManager::setCharactersPanelIndex(int characterPanelIndex)
{
    if (characterPanelIndex == m_charactersPanelIndex)
        return;
    m_charactersPanelIndex = characterPanelIndex;
    clearCharactersPanel();
    // An index without a title shows an empty panel.
    const QString panel = m_titles.value(characterPanelIndex).toLower();
    createCharacterControls(KeyBoardDataHandler::loadDefultKeyBoardConfig(panel, CommonFile));
    emit charactersPanelIndexChanged();
}

void KBRemapManager::clearCharactersPanel()
{
    m_characterControls.clear();
    setCharactersMaking(false);
}

void KBRemapManager::createCharacterControls(const KeyboardLayoutInfo& layout)
{
    const KeyCodeTable table = m_service ? m_service->keyCodeList() : KeyCodeTable();
    const int unit = m_charactersPanelIndex == BasicPanel ? BasicUnit : OtherUnit;
    const QString style = m_charactersPanelIndex == BasicPanel ? QStringLiteral("basic") : QStringLiteral("multimedia");
    const QList<KeyButtonConfigInfo> buttons = layout.keys;
    m_characterControls.place(m_scaleFactor);
    m_characterControls.makeInSteps(
        buttons.size(),
        [this, table, unit, style, buttons](int index) -> CharacterControls::Made {
            QQuickItem* item = CharacterControls::create(m_view, CharacterSource, this);
            if (!item)
                return {};
            const KeyButtonConfigInfo& button = buttons.at(index);
            connect(item, SIGNAL(m_clicked(QVariant)), this, SLOT(onCharacterControlClicked(QVariant)));
            // A function the table lacks still gets its place, with no texts.
            const KeyCodeConfigInfo entry = table.value(button.keywords);
            item->setProperty("keywords", entry.keywords);
            item->setProperty("name", entry.name);
            item->setProperty("alias", entry.alias);
            item->setProperty("url", entry.image);
            item->setProperty("code", entry.code);
            item->setProperty("type", entry.type);
            item->setProperty("stype", entry.stype);
            item->setProperty("tip", entry.tip);
            item->setProperty("style", style);
            item->setParentItem(m_characterControlsParentItem);
            return {item, QRectF(unit * button.x, unit * button.y, unit * button.w, unit * button.h)};
        },
        this, [this] { setCharactersMaking(false); });
    setCharactersMaking(!buttons.isEmpty());
}

void KBRemapManager::setCharactersMaking(bool making)
{
    update(m_charactersMaking, making, &KBRemapManager::charactersMakingChanged);
}

// A rescale moves and sizes the controls; it never makes or removes one.
void KBRemapManager::onScaleFactorChanged(float scaleFactor)
{
    if (scaleFactor == m_scaleFactor)
        return;
    m_scaleFactor = scaleFactor;
    m_characterControls.place(m_scaleFactor);
}

void KBRemapManager::setDisplayText(const QString& text)
{
    update(m_displayText, text, &KBRemapManager::displayTextChanged);
}

void KBRemapManager::setDisplayImage(const QString& image)
{
    update(m_displayImage, image, &KBRemapManager::displayImageChanged);
}

void KBRemapManager::setPointer(int KBRemapManager::*x, int KBRemapManager::*y, void (KBRemapManager::*xChanged)(),
                                void (KBRemapManager::*yChanged)())
{
    const QPoint at = QCursor::pos();
    update(this->*x, at.x(), xChanged);
    update(this->*y, at.y(), yChanged);
}

void KBRemapManager::dragCharControl(QQuickItem* item)
{
    if (!item)
        return;
    const QString alias = text(item, "alias");
    const QString url = text(item, "url");
    m_chosenFunction = {{QStringLiteral("code"), number(item, "code")},
                        {QStringLiteral("type"), number(item, "type")},
                        {QStringLiteral("charControlIndex"), number(item, "index")},
                        {QStringLiteral("name"), alias},
                        {QStringLiteral("url"), url}};
    // The dynamic keystroke editor fills in where the key acts.
    if (m_moduleID == Dks) {
        for (const QString& position : DksPositions)
            m_chosenFunction.insert(position, 0);
        m_chosenFunction.insert(QStringLiteral("keywords"), text(item, "keywords"));
    }
    setDisplayed(true);
    setDisplayText(alias);
    setDisplayImage(url);
    m_characterControls.markDragged(item);
    setPointer(&KBRemapManager::m_x, &KBRemapManager::m_y, &KBRemapManager::xChanged, &KBRemapManager::yChanged);
    toast(QStringLiteral("tip"), tr("Right-click to deselect"));
}

void KBRemapManager::dragProfileControl(QQuickItem* item)
{
    if (!item)
        return;
    const int code = number(item, "code");
    m_chosenFunction = {{QStringLiteral("code"), code}, {QStringLiteral("type"), number(item, "type")}};
    if (code == SelectProfile)
        m_chosenFunction.insert(QStringLiteral("profileIndex"), number(item, "profileIndex"));
    m_chosenFunction.insert(QStringLiteral("url"), text(item, "url"));
    setDisplayed(true);
    setDisplayImage(text(item, "url"));
    setPointer(&KBRemapManager::m_x, &KBRemapManager::m_y, &KBRemapManager::xChanged, &KBRemapManager::yChanged);
    toast(QStringLiteral("tip"), tr("Right-click to deselect"));
}

void KBRemapManager::dragDuplicateRect()
{
    setPointer(&KBRemapManager::m_x2, &KBRemapManager::m_y2, &KBRemapManager::x2Changed, &KBRemapManager::y2Changed);
}
