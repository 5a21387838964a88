#include "SceneStill.h"
#include "TestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

constexpr int LimitMs = 1000;

const char* const SceneHead = "import QtQuick 2.15\nItem {\n    width: 200; height: 200\n    property bool armed: false\n";

} // namespace

// What the look tests wait for before they look: a scene that never stills
// is named item by item, and a change that comes after a short pause is
// waited out.
class TestSceneStill : public QObject
{
    Q_OBJECT

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> scene;

    // Shows the scene's items in a window; armed starts what they do. The
    // scene's type is named after its file.
    QQuickItem* show(const QByteArray& items, const QString& file = QStringLiteral("Scene.qml"))
    {
        QQmlComponent component(&engine);
        component.setData(SceneHead + items + "}\n", QUrl(QStringLiteral("qrc:/") + file));
        scene.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!scene) {
            qWarning() << component.errors();
            return nullptr;
        }
        window = std::make_unique<QQuickWindow>();
        window->resize(200, 200);
        scene->setParentItem(window->contentItem());
        window->show();
        return QTest::qWaitForWindowExposed(window.get()) ? scene.get() : nullptr;
    }

private slots:
    void cleanup()
    {
        scene.reset();
        window.reset();
    }

    void namesWhatNeverStills_data()
    {
        QTest::addColumn<QByteArray>("items");
        QTest::addColumn<QString>("named");
        QTest::newRow("fade") << QByteArray("Rectangle { id: pulse; width: 20; height: 20; color: \"red\"\n"
                                            "    SequentialAnimation on opacity { running: armed; loops: -1\n"
                                            "        NumberAnimation { to: 0.2; duration: 300 }\n"
                                            "        NumberAnimation { to: 1; duration: 300 } } }\n")
                              << "Rectangle id pulse in Scene.qml (faded)";
        QTest::newRow("slide, named by its objectName")
            << QByteArray("Rectangle { objectName: \"slider\"; width: 20; height: 20\n"
                          "    NumberAnimation on x { running: armed; loops: -1; from: 0; to: 100; duration: 500 } }\n")
            << "Rectangle \"slider\" in Scene.qml (moved)";
        QTest::newRow("picture") << QByteArray(
            "Image { id: picture; width: 20; height: 20; source: \"qrc:/Image/Function/Lighting/add_normal.svg\"\n"
            "    Timer { running: armed; repeat: true; interval: 30\n"
            "        onTriggered: picture.source = picture.source.toString().indexOf(\"hover\") < 0\n"
            "            ? \"qrc:/Image/Function/Lighting/add_hover.svg\"\n"
            "            : \"qrc:/Image/Function/Lighting/add_normal.svg\" } }\n")
                                 << "Image id picture in Scene.qml (changed picture)";
        QTest::newRow("colour of a text field")
            << QByteArray("TextInput { id: field; text: \"12\"\n"
                          "    SequentialAnimation on color { running: armed; loops: -1\n"
                          "        ColorAnimation { to: \"blue\"; duration: 300 }\n"
                          "        ColorAnimation { to: \"black\"; duration: 300 } } }\n")
            << "TextInput id field in Scene.qml (changed colour)";
        QTest::newRow("a list's row, by the list") << QByteArray(
            "ListView { id: rows; width: 100; height: 100; model: 3\n"
            "    delegate: Rectangle { width: 100; height: 20; color: \"grey\" }\n"
            "    NumberAnimation on contentY { running: armed; loops: -1; from: 0; to: 30; duration: 400 } }\n")
                                                   << "Item of ListView id rows in Scene.qml (moved)";
        QTest::newRow("text") << QByteArray(
            "Text { id: counter; property int n: 0; text: n\n"
            "    Timer { running: armed; repeat: true; interval: 40; onTriggered: counter.n++ } }\n")
                              << "Text id counter in Scene.qml (changed text)";
        QTest::newRow("border colour") << QByteArray(
            "Rectangle { id: framed; width: 20; height: 20; border.width: 2\n"
            "    SequentialAnimation on border.color { running: armed; loops: -1\n"
            "        ColorAnimation { to: \"blue\"; duration: 300 }\n"
            "        ColorAnimation { to: \"black\"; duration: 300 } } }\n")
                                       << "Rectangle id framed in Scene.qml (changed border or gradient)";
        QTest::newRow("gradient stop") << QByteArray(
            "Rectangle { id: shaded; width: 20; height: 20\n"
            "    gradient: Gradient { GradientStop { position: 0; color: \"white\" }\n"
            "        GradientStop { position: 1; color: \"black\"\n"
            "            SequentialAnimation on color { running: armed; loops: -1\n"
            "                ColorAnimation { to: \"blue\"; duration: 300 }\n"
            "                ColorAnimation { to: \"black\"; duration: 300 } } } } }\n")
                                       << "Rectangle id shaded in Scene.qml (changed border or gradient)";
        QTest::newRow("canvas paint") << QByteArray(
            "Canvas { id: gauge; width: 40; height: 40; property int level: 0\n"
            "    onLevelChanged: requestPaint()\n"
            "    onPaint: { var c = getContext(\"2d\"); c.fillStyle = \"white\"; c.fillRect(0, 0, 40, 40)\n"
            "        c.fillStyle = \"red\"; c.fillRect(0, 0, level % 40, 10) }\n"
            "    Timer { running: armed; repeat: true; interval: 40; onTriggered: gauge.level += 3 } }\n")
                                      << "CanvasItem id gauge in Scene.qml (painted anew)";
    }

    void namesWhatNeverStills()
    {
        QFETCH(QByteArray, items);
        QFETCH(QString, named);
        QQuickItem* shown = show(items);
        QVERIFY(shown);
        QVERIFY(stillMoving(window.get(), LimitMs).isEmpty());
        shown->setProperty("armed", true);
        QCOMPARE(stillMoving(window.get(), LimitMs), QStringList {named});
    }

    // Samples agree for a while before a change that comes after a pause:
    // still is only what stays so for longer than these.
    void waitsOutAChangeAfterAPause_data()
    {
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("55 ms") << 55;
        QTest::newRow("90 ms") << 90;
        QTest::newRow("150 ms") << 150;
    }

    void waitsOutAChangeAfterAPause()
    {
        QFETCH(int, pauseMs);
        QQuickItem* shown = show("Rectangle { id: late; objectName: \"late\"; width: 20; height: 20\n"
                                 "    Timer { running: armed; interval: "
                                 + QByteArray::number(pauseMs) + "; onTriggered: late.x = 100 } }\n");
        QVERIFY(shown);
        shown->setProperty("armed", true);
        QVERIFY(stillMoving(window.get(), LimitMs).isEmpty());
        QCOMPARE(shown->findChild<QQuickItem*>(QStringLiteral("late"))->x(), 100.0);
    }

    // Work the caller names as under way keeps the scene from stilling.
    void waitsForWorkUnderWay()
    {
        QVERIFY(show("Rectangle { width: 20; height: 20 }\n"));
        int polls = 0;
        const auto serving = [&polls] { return ++polls < 12 ? QStringLiteral("requests served") : QString(); };
        QVERIFY(stillMoving(window.get(), LimitMs, serving).isEmpty());
        QVERIFY(polls >= 12);
        const auto endless = [] { return QStringLiteral("requests served"); };
        QCOMPARE(stillMoving(window.get(), 300, endless), QStringList {QStringLiteral("requests served")});
    }

    // An item that makes what it holds in steps is waited for until whole,
    // however long it pauses between steps, and named while it says it is
    // not.
    void waitsForItemsBeingMade()
    {
        QQuickItem* shown =
            show("Item { id: holder; width: 100; height: 20; property int made: 0\n"
                 "    property int wanted: 3\n"
                 "    readonly property bool making: armed && made < wanted\n"
                 "    Repeater { model: holder.made; Rectangle { x: index * 20; width: 10; height: 10 } }\n"
                 "    Timer { running: armed && holder.made < 3; repeat: true; interval: 250\n"
                 "        onTriggered: holder.made++ } }\n");
        QVERIFY(shown);
        auto* holder = shown->childItems().value(0);
        shown->setProperty("armed", true);
        QVERIFY(stillMoving(window.get(), 3 * LimitMs).isEmpty());
        QCOMPARE(holder->property("made").toInt(), 3);
        QVERIFY(itemsBeingMade(window.get()).isEmpty());
        holder->setProperty("wanted", 4);
        const QStringList named {QStringLiteral("Item id holder in Scene.qml (making its items)")};
        QCOMPARE(itemsBeingMade(window.get()), named);
        QCOMPARE(stillMoving(window.get(), 300), named);
    }

    // The carousel's turns are the one motion held off while the scene is
    // watched; any other repeating change is named.
    void holdsTheCarouselTurns()
    {
        QQuickItem* shown = show("Rectangle { id: picture; objectName: \"picture\"; width: 20; height: 20 }\n"
                                 "Timer { objectName: \"turner\"; running: armed; repeat: true; interval: 120\n"
                                 "    onTriggered: picture.x = picture.x === 0 ? 50 : 0 }\n",
                                 QStringLiteral("AdCarousel.qml"));
        QVERIFY(shown);
        shown->setProperty("armed", true);
        QVERIFY(stillMoving(window.get(), LimitMs).isEmpty());
        QCOMPARE(shown->findChild<QQuickItem*>(QStringLiteral("picture"))->x(), 0.0);
    }
};

TAVIX_TEST_MAIN(TestSceneStill)
#include "tst_scenestill.moc"
