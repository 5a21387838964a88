#include "KeyItems.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"

#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

namespace {

KeyboardConfigInfo layoutOf(const QList<KeyButtonConfigInfo>& keys, double width, double height)
{
    KeyboardConfigInfo layout;
    layout.keys = keys;
    for (const KeyButtonConfigInfo& key : keys)
        layout.keyIndices.append(key.key);
    layout.width = width;
    layout.height = height;
    return layout;
}

} // namespace

// What a key's pop-ups read of the remap page's manager.
class RemapPageStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool displayed MEMBER displayed NOTIFY changed)
    Q_PROPERTY(int layerID MEMBER layerID NOTIFY changed)
    Q_PROPERTY(int x MEMBER x)
    Q_PROPERTY(int y MEMBER y)
public:
    bool displayed = false;
    int layerID = 0;
    int x = 0;
    int y = 0;
    int restores = 0;

    Q_INVOKABLE bool restoreKeyInfo()
    {
        ++restores;
        return true;
    }

signals:
    void changed();
};

// The on-screen keyboard built from synthetic profiles, in the main view's
// QML engine on the offscreen platform.
class TestKBServiceManager : public QObject
{
    Q_OBJECT

private:
    MainViewHarness harness;
    ViewHandler* view = nullptr;

    std::unique_ptr<KBServiceManager> service(const QString& deviceName, float scale = 1.0f)
    {
        // Chosen by hand, so the offscreen screen's size does not cap it.
        view->setIsUserControlScale(true);
        view->setUserScale(scale);
        view->setScale(scale);
        auto kb = std::make_unique<KBServiceManager>(view, view->promptManager(), deviceName);
        if (!keysMade(*kb))
            qWarning() << "The keys of" << deviceName << "were not made in time.";
        return kb;
    }

    static QStringList chosen(const KBServiceManager& kb)
    {
        QStringList names;
        for (const QPointer<QQuickItem>& item : kb.getDeviceKeyChosenItem())
            names.append(item ? item->property("keywords").toString() : QStringLiteral("<gone>"));
        return names;
    }

    static QStringList selected(const KBServiceManager& kb)
    {
        QStringList names;
        for (const QPointer<QQuickItem>& item : kb.deviceKeyItemList()) {
            if (item && item->property("selected").toBool())
                names.append(item->property("keywords").toString());
        }
        return names;
    }

    static QPoint centreOf(QQuickItem* item) { return QPoint(int(item->x() + item->width() / 2), int(item->y() + 4)); }

    // Drags across the key area as the pane's mouse area reports it.
    static void sweep(KBServiceManager& kb, const QList<QPoint>& points)
    {
        kb.slotTopItemDown(true);
        for (const QPoint& p : points)
            kb.slotMouseXYChanged(p.x(), p.y());
        kb.slotTopItemDown(false);
    }

private slots:
    void initTestCase()
    {
        view = harness.start();
        QVERIFY(view);
    }

    void buildsThePaneAndKeysFromTheProfile()
    {
        auto kb = service("Quenta Q75");
        QQuickItem* pane = kb->keyboardTopItem();
        QVERIFY(pane);
        QCOMPARE(pane->property("img").toString(), QStringLiteral("Quenta-Q75"));
        QCOMPARE(pane->property("keysWidth").toInt(), 720);
        QCOMPARE(pane->property("keysHeight").toInt(), 270);
        QCOMPARE(pane->property("engine").value<QObject*>(), kb.get());
        QCOMPARE(kb->width(), 753);
        QCOMPARE(kb->height(), 320);
        QCOMPARE(kb->keyCodeList().size(), 212);

        const KBServiceManager::ItemList items = kb->deviceKeyItemList();
        QCOMPARE(items.size(), 84);
        QQuickItem* keysParent = pane->property("keysParent").value<QQuickItem*>();
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->property("ID").toInt(), i);
            QCOMPARE(items.at(i)->parentItem(), keysParent);
        }
        QQuickItem* two = keyItemNamed(*kb, "@_2");
        QCOMPARE(two->property("keyCode").toInt(), 0x1F);
        QCOMPARE(two->property("name").toString(), QStringLiteral("@\n2"));
        QCOMPARE(two->property("alias").toString(), QStringLiteral("2"));
        QCOMPARE(two->property("type").toInt(), 1);
        QCOMPARE(two->property("layoutKey").toInt(), 23);
        QCOMPARE(two->property("selected").toBool(), false);
        for (const char* text : {"centerText", "rightTopText", "rightBottomText"})
            QCOMPARE(two->property(text).toString(), QStringLiteral("2"));
        QCOMPARE(two->x(), 90.0);
        QCOMPARE(two->y(), 45.0);
        QCOMPARE(QSizeF(two->width(), two->height()), QSizeF(45, 45));
        QCOMPARE(kb->productSeries(), QString());

        // The keyboard's picture in the light theme.
        QObject* picture = pane->findChild<QObject*>("picture");
        QCOMPARE(picture->property("source").toUrl(), QUrl("qrc:/Image/BackImage/Quenta-Q75_0.png"));
        QTRY_COMPARE(picture->property("status").toInt(), 1);
    }

    void keysUnknownToTheTableAreBlank()
    {
        auto kb = service("Quenta Q75");
        kb->clearUIKBLayout();
        kb->createUIKBLayout(layoutOf({{"NoSuchKey", 7, 0, 0, 1, 1}, {"", 8, 1, 0, 1, 1}}, 2, 1));
        QVERIFY(keysMade(*kb));
        for (const QPointer<QQuickItem>& item : kb->deviceKeyItemList()) {
            QCOMPARE(item->property("keywords").toString(), QString());
            QCOMPARE(item->property("centerText").toString(), QString());
            QCOMPARE(item->property("keyCode").toInt(), 0);
            QCOMPARE(item->property("type").toInt(), 0);
        }
        QCOMPARE(kb->deviceKeyItemList().at(1)->property("layoutKey").toInt(), 8);
    }

    void rescalesKeysAndSize()
    {
        auto kb = service("Quenta Q75");
        kb->clearUIKBLayout();
        kb->createUIKBLayout(layoutOf({{"Q", 1, 0, 0, 1, 1}, {"Ctrl_L", 2, 2, 1, 1.25, 1}}, 16, 6));
        QVERIFY(keysMade(*kb));
        QSignalSpy widthSpy(kb.get(), &KBServiceManager::widthChanged);
        QSignalSpy heightSpy(kb.get(), &KBServiceManager::heightChanged);

        kb->onScaleFactorChanged(1.5f);
        QQuickItem* key = kb->deviceKeyItemList().at(1);
        QCOMPARE(QPointF(key->x(), key->y()), QPointF(135, 67.5));
        QCOMPARE(QSizeF(key->width(), key->height()), QSizeF(84.375, 67.5));
        QCOMPARE(kb->width(), 25 + 24 + 1080);
        QCOMPARE(kb->height(), 36 + 39 + 405);
        QCOMPARE(widthSpy.count(), 1);
        QCOMPARE(heightSpy.count(), 1);

        // The same scale again moves nothing and says nothing.
        kb->onScaleFactorChanged(1.5f);
        QCOMPARE(key->x(), 135.0);
        QCOMPARE(widthSpy.count(), 1);
        QCOMPARE(heightSpy.count(), 1);
    }

    void productSeriesFromTheProfile() { QCOMPARE(service("Ludex K1")->productSeries(), QStringLiteral("Cybercafe")); }

    void unusableProfilesGiveAnEmptyKeyboard_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::newRow("no profile") << "Nobody K0";
        QTest::newRow("name that climbs") << "../Device/Ludex-K1";
    }

    void unusableProfilesGiveAnEmptyKeyboard()
    {
        QFETCH(QString, deviceName);
        LogCapture log;
        auto kb = service(deviceName);
        QVERIFY(kb->deviceKeyItemList().isEmpty());
        QCOMPARE(kb->width(), 0);
        QCOMPARE(kb->height(), 0);
        QCOMPARE(kb->productSeries(), QString());
        QVERIFY(log.texts(QtDebugMsg).contains("KBServiceManager::loadProductSeries(): Failed."));
        QVERIFY(kb->keyboardTopItem());
        QCOMPARE(kb->keyboardTopItem()->property("img").toString(), QString());
    }

    void singleKeyToggle()
    {
        auto kb = service("Quenta Q75");
        QSignalSpy toasts(view->promptManager(), &PromptManager::displayPromptPopup);
        QQuickItem* w = keyItemNamed(*kb, "W");
        QQuickItem* a = keyItemNamed(*kb, "A");

        kb->devKeyClicked(w);
        kb->devKeyClicked(a);
        QCOMPARE(selected(*kb), QStringList {"A"});
        QCOMPARE(chosen(*kb), QStringList {"A"});
        QCOMPARE(toasts.count(), 2);
        QCOMPARE(toasts.last(), (QVariantList {"tip", "Right-click to deselect"}));

        kb->devKeyClicked(a);
        QVERIFY(selected(*kb).isEmpty());
        QVERIFY(chosen(*kb).isEmpty());
        QCOMPARE(toasts.count(), 2);
    }

    void selectAllAndInvert()
    {
        auto kb = service("Quenta Q75");
        kb->devKeyClicked(keyItemNamed(*kb, "Esc"));
        kb->invertKeys();
        QCOMPARE(selected(*kb).size(), 83);
        QVERIFY(!selected(*kb).contains("Esc"));
        kb->invertKeys();
        QCOMPARE(selected(*kb), QStringList {"Esc"});
        QCOMPARE(chosen(*kb), QStringList {"Esc"});

        QSignalSpy toasts(view->promptManager(), &PromptManager::displayPromptPopup);
        kb->selectAllKeys();
        QCOMPARE(chosen(*kb).size(), 84);
        QCOMPARE(selected(*kb).size(), 84);
        QCOMPARE(toasts.count(), 84);
    }

    void selectByLetters()
    {
        auto kb = service("Quenta Q75");
        kb->selectAToZ();
        QCOMPARE(chosen(*kb).size(), 26);
        kb->clearUIKBLayout();
        kb->createUIKBLayout(layoutOf({{"Q", 1, 0, 0, 1, 1},
                                       {"A", 2, 1, 0, 1, 1},
                                       {"S", 3, 2, 0, 1, 1},
                                       {"D", 4, 3, 0, 1, 1},
                                       {"Esc", 5, 4, 0, 1, 1}},
                                      5, 1));
        QVERIFY(keysMade(*kb));
        kb->devKeyClicked(kb->deviceKeyItemList().first());
        kb->selectWASD();
        QCOMPARE(selected(*kb), (QStringList {"A", "S", "D"}));
        QCOMPARE(chosen(*kb), (QStringList {"A", "S", "D"}));
    }

    void clearAlwaysAnnounces()
    {
        auto kb = service("Quenta Q75");
        QSignalSpy cleared(kb.get(), &KBServiceManager::clearSelectedKey);
        kb->clearSelectedDeviceKey();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(cleared.first().first().toBool(), true);
        kb->selectWASD();
        kb->clearSelectedDeviceKey();
        QVERIFY(selected(*kb).isEmpty());
        QCOMPARE(cleared.count(), 2);
    }

    void rubberBandSelectsInCrossingOrder()
    {
        auto kb = service("Quenta Q75");
        kb->setKeyboardTopItemMode(1);
        QCOMPARE(kb->keyboardTopItem()->property("displayMode").toInt(), 1);
        kb->devKeyClicked(keyItemNamed(*kb, "Esc"));
        QSignalSpy clicked(kb.get(), &KBServiceManager::deviceKeyClicked);
        const QPoint q = centreOf(keyItemNamed(*kb, "Q"));
        const QPoint w = centreOf(keyItemNamed(*kb, "W"));
        const QPoint e = centreOf(keyItemNamed(*kb, "E"));

        // There and back in one press toggles each key once.
        sweep(*kb, {e, w, q, w, e});
        QCOMPARE(chosen(*kb), (QStringList {"Esc", "E", "W", "Q"}));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.last().first().value<QQuickItem*>(), keyItemNamed(*kb, "Q"));

        // A second press over them takes them out again.
        sweep(*kb, {q, w, e});
        QCOMPARE(chosen(*kb), QStringList {"Esc"});
        QCOMPARE(selected(*kb), QStringList {"Esc"});
    }

    void rubberBandEdgesAndSingleKeys()
    {
        auto kb = service("Quenta Q75");
        QSignalSpy clicked(kb.get(), &KBServiceManager::deviceKeyClicked);
        QSignalSpy cleared(kb.get(), &KBServiceManager::clearSelectedKey);
        QQuickItem* one = keyItemNamed(*kb, "!_1");
        QCOMPARE(keyItemNamed(*kb, "@_2")->x(), one->x() + one->width());
        const QPoint edge(int(one->x() + one->width()), int(one->y() + 10));
        QQuickItem* q = keyItemNamed(*kb, "Q");

        sweep(*kb, {edge});
        QVERIFY(selected(*kb).isEmpty());
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(clicked.count(), 0);

        // One key in, then the same key out.
        sweep(*kb, {centreOf(q)});
        QCOMPARE(chosen(*kb), QStringList {"Q"});
        QCOMPARE(clicked.count(), 1);
        sweep(*kb, {});
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(chosen(*kb), QStringList {"Q"});
        sweep(*kb, {centreOf(q)});
        QVERIFY(chosen(*kb).isEmpty());
        QCOMPARE(cleared.count(), 2);

        // Moves without a press are ignored.
        kb->slotMouseXYChanged(centreOf(q).x(), centreOf(q).y());
        QVERIFY(selected(*kb).isEmpty());
    }

    void destroyedKeysAreSkipped()
    {
        auto kb = service("Quenta Q75");
        kb->selectWASD();
        QQuickItem* a = keyItemNamed(*kb, "A");
        const int idOfA = a->property("ID").toInt();
        delete a;

        QCOMPARE(chosen(*kb), (QStringList {"W", "<gone>", "S", "D"}));
        kb->invertKeys();
        QCOMPARE(selected(*kb).size(), 80);
        kb->selectAllKeys();
        QCOMPARE(chosen(*kb).size(), 83);
        sweep(*kb, {centreOf(keyItemNamed(*kb, "S"))});
        kb->clearSelectedDeviceKey();
        QVERIFY(selected(*kb).isEmpty());

        const KBServiceManager::ItemList items = kb->deviceKeyItemList();
        QVERIFY(items.at(idOfA).isNull());
        QCOMPARE(items.at(idOfA + 1)->property("ID").toInt(), idOfA + 1);
        kb->onScaleFactorChanged(1.5f);
        QCOMPARE(items.at(idOfA + 1)->height(), 67.5);
    }

    void popups_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("centerText");
        QTest::addColumn<QString>("rightBottomText");
        QTest::addColumn<int>("funcType");
        QTest::addColumn<int>("layer");
        QTest::addColumn<bool>("panelOpen");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("text");

        const QStringList one = {"oneElementPopup"};
        QTest::newRow("remapped key") << "remap"
                                      << "B"
                                      << "B" << 1 << 0 << false << one << "Original Key:A";
        QTest::newRow("toggle key") << "TGL"
                                    << "B"
                                    << "" << 11 << 2 << false << one << "Click:A";
        QTest::newRow("dynamic keystroke") << "DKS"
                                           << "B"
                                           << "" << 12 << 0 << false << one << "Key:A";
        QTest::newRow("macro") << "macro"
                               << "M1"
                               << "M1" << 8 << 0 << false << one << "A";
        QTest::newRow("editing panel open") << "remap"
                                            << "B"
                                            << "B" << 1 << 0 << true << QStringList() << "";
        QTest::newRow("the Fn key") << "remap"
                                    << "Fn"
                                    << "Fn" << 9 << 0 << false << QStringList() << "";
        QTest::newRow("rapid trigger key") << "remap"
                                           << "RT"
                                           << "RT" << 9 << 0 << false << QStringList() << "";
        QTest::newRow("keyboard function on a Fn layer") << "remap"
                                                         << "LED"
                                                         << "LED" << 9 << 1 << false << QStringList() << "";
        QTest::newRow("Fn given to a key on a Fn layer") << "remap"
                                                         << "Fn"
                                                         << "" << 9 << 3 << false << one << "Original Key:A";
        QTest::newRow("key on a Fn layer") << "remap"
                                           << "B"
                                           << "B" << 1 << 1 << false << one << "Original Key:A";
        QTest::newRow("mod-tap") << "MT"
                                 << "B"
                                 << "" << 10 << 0 << false << QStringList {"twoElementPopup"} << "";
        QTest::newRow("rapid-trigger pair") << "RS"
                                            << "W"
                                            << "" << 13 << 0 << false << QStringList {"rsocdPopup"} << "";
        QTest::newRow("lighting") << "lighting"
                                  << "B"
                                  << "B" << 1 << 0 << false << QStringList() << "";
    }

    void popups()
    {
        QFETCH(QString, state);
        QFETCH(int, layer);
        QFETCH(bool, panelOpen);
        RemapPageStandIn page;
        page.layerID = layer;
        page.displayed = panelOpen;
        view->rootContext()->setContextProperty("kb_remap_manager", &page);
        auto kb = service("Quenta Q75");
        kb->keyboardTopItem()->setParentItem(view->contentItem());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));

        QQuickItem* key = keyItemNamed(*kb, "A");
        // The pointer left on the key by the row before comes to it only
        // once the key has its function, as a user's pointer would.
        QTest::mouseMove(view, QPoint(1, 1));
        QTRY_VERIFY(!key->property("hovered").toBool());
        key->setState(state);
        QFETCH(QString, centerText);
        QFETCH(QString, rightBottomText);
        QFETCH(int, funcType);
        key->setProperty("centerText", centerText);
        key->setProperty("rightBottomText", rightBottomText);
        key->setProperty("funcType", funcType);
        key->setProperty("tglText", "A");
        QTest::mouseMove(view, key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint());
        QTRY_VERIFY(key->property("hovered").toBool());

        QStringList shown;
        // A popup exists only while it shows.
        for (const char* name : {"oneElementPopup", "twoElementPopup", "rsocdPopup"}) {
            const QObject* popup = key->findChild<QObject*>(name);
            if (popup && popup->property("visible").toBool())
                shown.append(name);
        }
        QTEST(shown, "shown");
        QFETCH(QString, text);
        if (!text.isEmpty()) {
            QVariant result;
            QVERIFY(QMetaObject::invokeMethod(key, "oneElementText", Q_RETURN_ARG(QVariant, result)));
            QCOMPARE(result.toString(), text);
        }
        view->hide();
        view->rootContext()->setContextProperty("kb_remap_manager", nullptr);
    }

    void pointerOnThePane()
    {
        auto kb = service("Quenta Q75");
        QQuickItem* pane = kb->keyboardTopItem();
        pane->setParentItem(view->contentItem());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QQuickItem* q = keyItemNamed(*kb, "Q");
        QQuickItem* e = keyItemNamed(*kb, "E");
        const auto inWindow = [](QQuickItem* item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };

        // Mode 0: the key takes the click itself.
        QSignalSpy clicked(kb.get(), &KBServiceManager::deviceKeyClicked);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, inWindow(q));
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(clicked.last().first().value<QQuickItem*>(), q);
        QVERIFY(selected(*kb).isEmpty());

        // Mode 1: a drag from Q to E selects the three keys.
        kb->setKeyboardTopItemMode(1);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, inWindow(q));
        const QPoint from = inWindow(q);
        const QPoint to = inWindow(e);
        for (int x = from.x(); x <= to.x(); x += 5)
            QTest::mouseMove(view, QPoint(x, from.y()));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
        QCOMPARE(chosen(*kb), (QStringList {"Q", "W", "E"}));
        QCOMPARE(clicked.last().first().value<QQuickItem*>(), e);
        view->hide();
    }
};

TAVIX_TEST_MAIN(TestKBServiceManager)
#include "tst_kbservicemanager.moc"
