#include "KBServiceManager.h"

#include "KeyBoardDataHandler.h"
#include "devices/DeviceProfileFile.h"

#include "shell/AssignIfChanged.h"
#include "shell/ItemIncubator.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

#include <QDebug>
#include <QSet>

const QString KBServiceManager::PaneSource = QStringLiteral("qrc:/KeyBoard/Pane/KBTopPane.qml");
const QString KBServiceManager::KeySource = QStringLiteral("qrc:/Controls/KeyboardKeyControl.qml");

namespace {

bool isSelected(const QQuickItem* item)
{
    return item->property("selected").toBool();
}

void setSelected(QQuickItem* item, bool selected)
{
    item->setProperty("selected", selected);
}

} // namespace

KBServiceManager::KBServiceManager(MQuickView* view, PromptManager* promptManager, const QString& deviceName,
                                   QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_promptManager(promptManager)
    , m_deviceName(deviceName)
    , m_scale(ViewHandler::scaleOf(view))
{
    m_keyCodes = KeyBoardDataHandler::loadKeyCodeConfig({{QStringLiteral("country"), QStringLiteral("standard")}});
    m_pane = createItem(PaneSource);
    connectPane();
    m_layout = KeyBoardDataHandler::loadKeyBoardConfig(m_deviceName);
    writePaneImage();
    createUIKBLayout(m_layout);
    loadProductSeries();
}

KBServiceManager::~KBServiceManager()
{
    clearUIKBLayout();
    delete m_pane.data();
}

void KBServiceManager::releaseItems()
{
    clearUIKBLayout();
    delete m_pane.data();
    setKeysReady(false);
}

void KBServiceManager::setWidth(int width)
{
    if (assignIfChanged(m_width, width))
        emit widthChanged();
}

void KBServiceManager::setHeight(int height)
{
    if (assignIfChanged(m_height, height))
        emit heightChanged();
}

void KBServiceManager::setProductSeries(const QString& series)
{
    if (assignIfChanged(m_productSeries, series))
        emit productSeriesChanged();
}

QQuickItem* KBServiceManager::createItem(const QString& source)
{
    return m_view ? m_view->createItem(source) : nullptr;
}

void KBServiceManager::connectPane()
{
    if (!m_pane)
        return;
    m_pane->setProperty("engine", QVariant::fromValue<QObject*>(this));
    connect(m_pane, SIGNAL(mouseXYChanged(int, int)), this, SLOT(slotMouseXYChanged(int, int)));
    connect(m_pane, SIGNAL(topItemDown(bool)), this, SLOT(slotTopItemDown(bool)));
}

void KBServiceManager::writePaneImage()
{
    if (!m_pane)
        return;
    const QVariantMap& image = m_layout.image;
    m_pane->setProperty("img", image.value(QStringLiteral("src")).toString());
    m_pane->setProperty("leftPadding", image.value(QStringLiteral("left")).toInt());
    m_pane->setProperty("rightPadding", image.value(QStringLiteral("right")).toInt());
    m_pane->setProperty("topPadding", image.value(QStringLiteral("top")).toInt());
    m_pane->setProperty("bottomPadding", image.value(QStringLiteral("bottom")).toInt());
}

void KBServiceManager::setKeyboardTopItemMode(int mode)
{
    if (m_pane)
        m_pane->setProperty("displayMode", mode);
}

void KBServiceManager::createUIKBLayout(const KeyboardConfigInfo& layout)
{
    clearUIKBLayout();
    setKeysReady(false);
    if (m_pane) {
        m_pane->setProperty("keysWidth", qRound(Unit * layout.width));
        m_pane->setProperty("keysHeight", qRound(Unit * layout.height));
    }
    updateSize();
    // Rescaling pairs items and keys by index, so it works from this layout.
    m_layout = layout;
    m_keyItems = ItemList();
    for (int id = 0; id < layout.keys.size(); ++id)
        m_keyItems.append(nullptr);
    m_keyMaker = new ItemIncubator(m_view, KeySource, this);
    connect(m_keyMaker, &ItemIncubator::made, this, &KBServiceManager::onKeyItemMade);
    connect(m_keyMaker, &ItemIncubator::finished, this, [this] { setKeysReady(true); });
    QQuickItem* parent = m_pane ? m_pane->property("keysParent").value<QQuickItem*>() : nullptr;
    m_keyMaker->make(layout.keys.size(), [this, parent](QQuickItem* item, int id) {
        setUpKeyItem(item, m_layout.keys.at(id), id, parent);
    });
}

void KBServiceManager::setKeysReady(bool ready)
{
    if (assignIfChanged(m_keysReady, ready))
        emit keysReadyChanged();
}

void KBServiceManager::onKeyItemMade(QQuickItem* item, int id)
{
    if (item) {
        connect(item, SIGNAL(m_clicked(QVariant)), this, SLOT(slotDevKeyPress(QVariant)));
        connect(item, SIGNAL(m_hovered(QVariant)), this, SLOT(slotDevKeyHover(QVariant)));
        // The scale may have changed while the key was made.
        placeKey(item, m_layout.keys.at(id));
    }
    m_keyItems[id] = item;
}

void KBServiceManager::setUpKeyItem(QQuickItem* item, const KeyButtonConfigInfo& key, int id, QQuickItem* parent)
{
    item->setParentItem(parent);
    const KeyCodeConfigInfo entry = m_keyCodes.value(key.keywords);
    item->setProperty("keywords", entry.keywords);
    item->setProperty("keyCode", entry.code);
    item->setProperty("name", entry.name);
    item->setProperty("alias", entry.alias);
    item->setProperty("type", entry.type);
    item->setProperty("ID", id);
    item->setProperty("layoutKey", key.key);
    item->setProperty("selected", false);
    for (const char* text : {"centerText", "rightTopText", "rightBottomText"})
        item->setProperty(text, entry.alias);
    placeKey(item, key);
}

void KBServiceManager::placeKey(QQuickItem* item, const KeyButtonConfigInfo& key) const
{
    const double scale = m_scale;
    item->setX(scale * (Unit * key.x));
    item->setY(scale * (Unit * key.y));
    item->setWidth(scale * (Unit * key.w));
    item->setHeight(scale * (Unit * key.h));
}

void KBServiceManager::updateSize()
{
    if (!m_pane) {
        setWidth(0);
        setHeight(0);
        return;
    }
    const auto scaled = [this](const char* property) { return int(m_pane->property(property).toInt() * m_scale); };
    setWidth(scaled("leftPadding") + scaled("rightPadding") + scaled("keysWidth"));
    setHeight(scaled("topPadding") + scaled("bottomPadding") + scaled("keysHeight"));
}

void KBServiceManager::clearUIKBLayout()
{
    delete m_keyMaker.data();
    for (const QPointer<QQuickItem>& item : qAsConst(m_keyItems))
        delete item.data();
    m_keyItems.clear();
}

void KBServiceManager::onScaleFactorChanged(float scaleFactor)
{
    if (scaleFactor == m_scale)
        return;
    m_scale = scaleFactor;
    const int count = qMin(m_layout.keys.size(), m_keyItems.size());
    for (int i = 0; i < count; ++i) {
        if (m_keyItems.at(i))
            placeKey(m_keyItems.at(i), m_layout.keys.at(i));
    }
    updateSize();
}

void KBServiceManager::loadProductSeries()
{
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(m_deviceName);
    if (!profile) {
        qDebug() << "KBServiceManager::loadProductSeries(): Failed.";
        return;
    }
    setProductSeries(profile->value(QStringLiteral("productSeries")).toString());
}

void KBServiceManager::requestSelectionToast()
{
    if (m_promptManager)
        m_promptManager->showPromptPopup(QStringLiteral("tip"), tr("Right-click to deselect"), ToastMs);
}

void KBServiceManager::slotDevKeyPress(const QVariant& item)
{
    emit deviceKeyClicked(item.value<QQuickItem*>());
}

void KBServiceManager::slotDevKeyHover(const QVariant& item)
{
    emit deviceKeyHovered(item.value<QQuickItem*>());
}

void KBServiceManager::devKeyClicked(QQuickItem* item)
{
    m_chosenItems.clear();
    for (const QPointer<QQuickItem>& key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        const bool mark = key == item ? !isSelected(key) : false;
        setSelected(key, mark);
        if (mark) {
            m_chosenItems.append(key);
            requestSelectionToast();
        }
    }
    emit deviceKeySelectionChanged(m_chosenItems);
}

void KBServiceManager::selectAllKeys()
{
    m_chosenItems.clear();
    for (const QPointer<QQuickItem>& key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        setSelected(key, true);
        m_chosenItems.append(key);
        requestSelectionToast();
    }
    emit deviceKeySelectionChanged(m_chosenItems);
}

void KBServiceManager::invertKeys()
{
    ItemList inverted;
    for (const QPointer<QQuickItem>& key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        const bool chosen = m_chosenItems.contains(key);
        setSelected(key, !chosen);
        if (!chosen)
            inverted.append(key);
    }
    m_chosenItems = inverted;
    emit deviceKeySelectionChanged(m_chosenItems);
}

template<typename Predicate>
void KBServiceManager::selectWhere(Predicate chosen)
{
    m_chosenItems.clear();
    for (const QPointer<QQuickItem>& key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        const bool mark = chosen(key->property("keywords").toString());
        setSelected(key, mark);
        if (mark)
            m_chosenItems.append(key);
        requestSelectionToast();
    }
    emit deviceKeySelectionChanged(m_chosenItems);
}

void KBServiceManager::selectWASD()
{
    static const QSet<QString> Keys = {QStringLiteral("W"), QStringLiteral("A"), QStringLiteral("S"),
                                       QStringLiteral("D")};
    selectWhere([](const QString& keywords) { return Keys.contains(keywords); });
}

void KBServiceManager::selectAToZ()
{
    selectWhere([](const QString& keywords) {
        return keywords.size() == 1 && keywords.at(0) >= QLatin1Char('A') && keywords.at(0) <= QLatin1Char('Z');
    });
}

void KBServiceManager::unchooseAll()
{
    for (const QPointer<QQuickItem>& key : qAsConst(m_chosenItems)) {
        if (key)
            setSelected(key, false);
    }
    m_chosenItems.clear();
}

void KBServiceManager::clearSelectedDeviceKey()
{
    unchooseAll();
    emit clearSelectedKey(true);
    emit deviceKeySelectionChanged(m_chosenItems);
}

void KBServiceManager::chooseKeys(const ItemList& keys)
{
    unchooseAll();
    for (const QPointer<QQuickItem>& key : keys) {
        if (!key || !m_keyItems.contains(key))
            continue;
        setSelected(key, true);
        m_chosenItems.append(key);
    }
    emit deviceKeySelectionChanged(m_chosenItems);
}

void KBServiceManager::slotMouseXYChanged(int x, int y)
{
    if (!m_pointerPressed)
        return;
    for (const QPointer<QQuickItem>& key : qAsConst(m_keyItems)) {
        if (!key)
            continue;
        const bool hit = key->x() < x && x < key->x() + key->width() && key->y() < y && y < key->y() + key->height();
        if (!hit)
            continue;
        // Once per press, however often the pointer comes back.
        if (m_sweptItems.contains(key))
            return;
        setSelected(key, !isSelected(key));
        m_sweptItems.append(key);
    }
}

void KBServiceManager::slotTopItemDown(bool isDown)
{
    m_pointerPressed = isDown;
    if (isDown)
        return;
    m_sweptItems.removeAll(nullptr);
    if (m_sweptItems.size() == 1) {
        const QPointer<QQuickItem> key = m_sweptItems.takeFirst();
        if (isSelected(key))
            m_sweptItems.append(key);
        else
            m_chosenItems.removeAll(key);
    }
    for (const QPointer<QQuickItem>& key : qAsConst(m_sweptItems)) {
        if (m_chosenItems.contains(key)) {
            if (!isSelected(key))
                m_chosenItems.removeAll(key);
        } else {
            m_chosenItems.append(key);
            requestSelectionToast();
        }
    }
    m_chosenItems.removeAll(nullptr);
    if (!m_chosenItems.isEmpty())
        emit deviceKeyClicked(m_chosenItems.last());
    m_sweptItems.clear();
    if (m_chosenItems.isEmpty())
        clearSelectedDeviceKey();
    else
        emit deviceKeySelectionChanged(m_chosenItems);
}
