#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"

#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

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
        return std::make_unique<KBServiceManager>(view, view->promptManager(), deviceName);
    }

    static QQuickItem* keyNamed(const KBServiceManager& kb, const QString& keywords)
    {
        for (const QPointer<QQuickItem>& item : kb.deviceKeyItemList()) {
            if (item && item->property("keywords").toString() == keywords)
                return item;
        }
        return nullptr;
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
        QQuickItem* two = keyNamed(*kb, "@_2");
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
    }

    void keysUnknownToTheTableAreBlank()
    {
        auto kb = service("Quenta Q75");
        kb->clearUIKBLayout();
        kb->createUIKBLayout(layoutOf({{"NoSuchKey", 7, 0, 0, 1, 1}, {"", 8, 1, 0, 1, 1}}, 2, 1));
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

    void productSeriesFromTheProfile()
    {
        QCOMPARE(service("Ludex K1")->productSeries(), QStringLiteral("Cybercafe"));
    }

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
        QQuickItem* w = keyNamed(*kb, "W");
        QQuickItem* a = keyNamed(*kb, "A");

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
        kb->devKeyClicked(keyNamed(*kb, "Esc"));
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
        kb->devKeyClicked(keyNamed(*kb, "Esc"));
        QSignalSpy clicked(kb.get(), &KBServiceManager::deviceKeyClicked);
        const QPoint q = centreOf(keyNamed(*kb, "Q"));
        const QPoint w = centreOf(keyNamed(*kb, "W"));
        const QPoint e = centreOf(keyNamed(*kb, "E"));

        // There and back in one press toggles each key once.
        sweep(*kb, {e, w, q, w, e});
        QCOMPARE(chosen(*kb), (QStringList {"Esc", "E", "W", "Q"}));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.last().first().value<QQuickItem*>(), keyNamed(*kb, "Q"));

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
        QQuickItem* one = keyNamed(*kb, "!_1");
        QCOMPARE(keyNamed(*kb, "@_2")->x(), one->x() + one->width());
        const QPoint edge(int(one->x() + one->width()), int(one->y() + 10));
        QQuickItem* q = keyNamed(*kb, "Q");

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
        QQuickItem* a = keyNamed(*kb, "A");
        const int idOfA = a->property("ID").toInt();
        delete a;

        QCOMPARE(chosen(*kb), (QStringList {"W", "<gone>", "S", "D"}));
        kb->invertKeys();
        QCOMPARE(selected(*kb).size(), 80);
        kb->selectAllKeys();
        QCOMPARE(chosen(*kb).size(), 83);
        sweep(*kb, {centreOf(keyNamed(*kb, "S"))});
        kb->clearSelectedDeviceKey();
        QVERIFY(selected(*kb).isEmpty());

        const KBServiceManager::ItemList items = kb->deviceKeyItemList();
        QVERIFY(items.at(idOfA).isNull());
        QCOMPARE(items.at(idOfA + 1)->property("ID").toInt(), idOfA + 1);
        kb->onScaleFactorChanged(1.5f);
        QCOMPARE(items.at(idOfA + 1)->height(), 67.5);
    }

    void pointerOnThePane()
    {
        auto kb = service("Quenta Q75");
        QQuickItem* pane = kb->keyboardTopItem();
        pane->setParentItem(view->contentItem());
        view->resize(900, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QQuickItem* q = keyNamed(*kb, "Q");
        QQuickItem* e = keyNamed(*kb, "E");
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
