#pragma once

#include "KeyBoardRecords.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

class ItemIncubator;
class MQuickView;
class PromptManager;

// The on-screen picture of the open keyboard that every keyboard page shows:
// one pane with the keyboard's picture and one QML key item per key of the
// device layout. It keeps the key-code table and the key selection for the
// page managers and reports clicks, hovers and rubber-band gestures. Pages
// borrow the pane; the service owns it and the key items.
class KBServiceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    // Every key item of the layout is made; what pairs data with the keys
    // waits for it.
    Q_PROPERTY(bool keysReady READ keysReady NOTIFY keysReadyChanged)
public:
    // Pixels per key unit at scale 1.
    static constexpr int Unit = 45;
    static constexpr int ToastMs = 3000;
    static const QString PaneSource;
    static const QString KeySource;

    using ItemList = QList<QPointer<QQuickItem>>;

    KBServiceManager(MQuickView* view, PromptManager* promptManager, const QString& deviceName,
                     QObject* parent = nullptr);
    ~KBServiceManager() override;

    int width() const { return m_width; }
    void setWidth(int width);
    int height() const { return m_height; }
    void setHeight(int height);
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString& series);

    bool keysReady() const { return m_keysReady; }
    QPointer<QQuickItem> keyboardTopItem() const { return m_pane; }
    // 0: the keys take clicks and hovers; 1: the rubber band selects.
    void setKeyboardTopItemMode(int mode);
    // In ID order; an item that could not be created stays a null entry, so
    // an index is always the key's index in the layout. Empty until the
    // keys are ready.
    ItemList deviceKeyItemList() const { return m_keysReady ? m_keyItems : ItemList(); }
    KeyCodeTable keyCodeList() const { return m_keyCodes; }
    // In selection order.
    ItemList getDeviceKeyChosenItem() const { return m_chosenItems; }

    // Selects the item alone, or clears the selection when it was selected.
    void devKeyClicked(QQuickItem* item);
    void clearSelectedDeviceKey();
    // Chooses exactly keys (those still there), in their order.
    void chooseKeys(const ItemList& keys);

    // Makes the key items of layout in steps between frames; keysReady
    // follows.
    void createUIKBLayout(const KeyboardConfigInfo& layout);
    void clearUIKBLayout();
    // Deletes the pane and the key items now: the page they were made for
    // is gone.
    void releaseItems();
    void loadProductSeries();

    Q_INVOKABLE void selectAllKeys();
    Q_INVOKABLE void invertKeys();
    Q_INVOKABLE void selectWASD();
    Q_INVOKABLE void selectAToZ();

public slots:
    void slotDevKeyPress(const QVariant& item);
    void slotDevKeyHover(const QVariant& item);
    void slotMouseXYChanged(int x, int y);
    void slotTopItemDown(bool isDown);
    void onScaleFactorChanged(float scaleFactor);

signals:
    void deviceKeyClicked(QQuickItem* item);
    void deviceKeyHovered(QQuickItem* item);
    void clearSelectedKey(bool cleared);
    void widthChanged();
    void heightChanged();
    void productSeriesChanged();
    void keysReadyChanged();
    void currentMatrixChanged();
    void characterControlClicked(QQuickItem* item);
    void keyToggleEvent(int type, int code, int scanCode, int state, int flags);
    // After every change of the chosen keys, with them in selection order.
    void deviceKeySelectionChanged(QList<QPointer<QQuickItem>> selectedItems);

private:
    QQuickItem* createItem(const QString& source);
    void connectPane();
    void writePaneImage();
    void setUpKeyItem(QQuickItem* item, const KeyButtonConfigInfo& key, int id, QQuickItem* parent);
    void onKeyItemMade(QQuickItem* item, int id);
    void setKeysReady(bool ready);
    void placeKey(QQuickItem* item, const KeyButtonConfigInfo& key) const;
    void updateSize();
    void requestSelectionToast();
    template<typename Predicate>
    void selectWhere(Predicate chosen);
    void unchooseAll();

    const QPointer<MQuickView> m_view;
    const QPointer<PromptManager> m_promptManager;
    const QString m_deviceName;
    QPointer<QQuickItem> m_pane;
    ItemList m_keyItems;
    QPointer<ItemIncubator> m_keyMaker;
    bool m_keysReady = false;
    KeyCodeTable m_keyCodes;
    bool m_pointerPressed = false;
    ItemList m_sweptItems;
    ItemList m_chosenItems;
    int m_width = 0;
    int m_height = 0;
    float m_scale = 1.0f;
    KeyboardConfigInfo m_layout;
    QString m_productSeries;
};
