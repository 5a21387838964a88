#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "TextContrast.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtMath>

#include <cmath>
#include <memory>

namespace {

// The lighting page manager as the colour panel sees it on the side-light
// tab: the current colour, and the colours the panel offers recorded.
const QByteArray StubManager = R"(
import QtQuick 2.15
QtObject {
    property int configType: 0
    property int type: 3
    property int gradientType: 0
    property string lightModeName: "Breathing"
    property string latestColor: "#FFFFFF"
    property bool hasChangeableColor: true
    property int index: 0
    property int countOfNonDeletableElements: 0
    property string startColor: "#FF0000"
    property string endColor: "#0000FF"
    property bool endColorSet: false
    property bool endColorDefined: false
    property var offered: []

    function setLatestColor(colour) {
        latestColor = colour
        offered = offered.concat([colour])
    }
    function setColorType(type) {}
    function setMonochromeColor(colour) {}
    function saveSideLightMode() { return true }
    function saveLightMode() { return true }
}
)";

// How the page makes the panel: its manager given as it is made or once
// it is made, or made by an asynchronous loader, as the window makes a page.
enum class Making { ManagerAsMade, ManagerLater, InSteps };

// Makes what is asked in a frame's slice.
class FrameIncubation : public QQmlIncubationController
{
public:
    void frame() { incubateFor(16); }
};

} // namespace

Q_DECLARE_METATYPE(Making)

// The colour panel offscreen over a stand-in manager: its palette and hue
// bar show the current colour, whoever set it.
class TestColourPanel : public QObject
{
    Q_OBJECT

    TestAppEnvironment env;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> manager;
    std::unique_ptr<QQuickItem> panel;

    QObject* make(QQmlComponent& component, Making making)
    {
        QObject* made = component.beginCreate(engine->rootContext());
        if (made && making != Making::ManagerLater)
            made->setProperty("manager", QVariant::fromValue(manager.get()));
        component.completeCreate();
        if (made && making == Making::ManagerLater)
            made->setProperty("manager", QVariant::fromValue(manager.get()));
        return made && making == Making::InSteps ? madeInSteps(made) : made;
    }

    // The page's loader makes the panel between frames: the panel is
    // complete before its repeated fields are made.
    QObject* madeInSteps(QObject* loader)
    {
        FrameIncubation frames;
        engine->setIncubationController(&frames);
        loader->setProperty("active", true);
        while (frames.incubatingObjectCount() > 0)
            frames.frame();
        engine->setIncubationController(nullptr);
        return loader;
    }

    bool open(const QString& colour, Making making = Making::ManagerAsMade)
    {
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent stub(engine.get());
        stub.setData(StubManager, QUrl(QStringLiteral("qrc:/StubManager.qml")));
        manager.reset(stub.create());
        if (!manager)
            return false;
        manager->setProperty("latestColor", colour);
        const QByteArray source = making == Making::InSteps
            ? "import QtQuick 2.15\nimport \"qrc:/KeyBoard/Lighting\"\n"
              "Loader { id: page; property var manager: null; active: false; asynchronous: true\n"
              "sourceComponent: Component { CustomRGBPanel { panelMode: \"side\"; manager: page.manager } } }"
            : "import \"qrc:/KeyBoard/Lighting\"\nCustomRGBPanel { panelMode: \"side\" }";
        QQmlComponent component(engine.get());
        component.setData(source, QUrl(QStringLiteral("qrc:/KeyBoard/Lighting/ColourPanelTest.qml")));
        QObject* made = make(component, making);
        if (!made) {
            qInfo() << component.errorString();
            return false;
        }
        panel.reset(qobject_cast<QQuickItem*>(made));
        window = std::make_unique<QQuickWindow>();
        window->resize(800, 300);
        panel->setParentItem(window->contentItem());
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    QQuickItem* item(const QString& name) const { return MainViewHarness::visualChild(panel.get(), name); }

    QStringList channels() const
    {
        QStringList shown;
        for (const char* channel : {"channelR", "channelG", "channelB"})
            shown.append(item(QLatin1String(channel))->property("text").toString());
        return shown;
    }
    qreal hsv(const char* name) const { return panel->property(name).toReal(); }

    // The hue, saturation and brightness the palette and hue bar draw.
    void compareShown(qreal hue, qreal saturation, qreal brightness)
    {
        QCOMPARE(qRound(hsv("hue") * 360), qRound(hue * 360));
        QCOMPARE(qRound(hsv("saturation") * 100), qRound(saturation * 100));
        QCOMPARE(qRound(hsv("brightness") * 100), qRound(brightness * 100));
        QQuickItem* palette = item("colourPalette");
        const QColor pure = palette->property("color").value<QColor>().toHsv();
        QCOMPARE(qRound(qMax(0.0, pure.hsvHueF()) * 360) % 360, qRound(hue * 360));
        QCOMPARE(pure.hsvSaturationF(), 1.0);
        QCOMPARE(pure.valueF(), 1.0);
        QQuickItem* mark = item("paletteHandle");
        const QPointF centre(mark->x() + mark->width() / 2, mark->y() + mark->height() / 2);
        QCOMPARE(qRound(centre.x()), qRound(saturation * palette->width()));
        QCOMPARE(qRound(centre.y()), qRound((1 - brightness) * palette->height()));
        QQuickItem* hueMark = item("hueHandle");
        QCOMPARE(qRound(hueMark->x() + hueMark->width() / 2), qRound(hue * item("hueBar")->width()));
    }

    // The window's picture: the offscreen platform gives grabWindow() none
    // under the software renderer, the screen has what the window flushed.
    QImage picture() const
    {
        const QImage grabbed = window->grabWindow();
        return grabbed.isNull() ? window->screen()->grabWindow(window->winId()).toImage() : grabbed;
    }

    // The directions, in degrees, in which the handle's outer ring does not
    // stand out from what lies just beyond it.
    QStringList lostDirections() const
    {
        QQuickItem* handle = item("paletteHandle");
        const QImage shot = picture();
        const QPointF centre = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
        const qreal edge = handle->width() / 2;
        // Its outline, inside which the palette shows.
        const qreal ring = 4;
        const auto colourAt = [&shot, centre](qreal radius, qreal angle) {
            return shot.pixelColor(QPointF(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle))
                                       .toPoint());
        };
        QStringList lost;
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const qreal angle = qDegreesToRadians(qreal(degrees));
            const QColor beyond = colourAt(edge + 4, angle);
            qreal best = 1;
            // A pixel's width for where the edge's smoothing falls.
            for (qreal radius = edge - ring; radius <= edge + 1; radius += 0.5)
                best = qMax(best, TextContrast::ratio(colourAt(radius, angle), beyond));
            if (best < 2)
                lost.append(QString::number(degrees));
        }
        return lost;
    }

    void press(QQuickItem* target, QPointF at)
    {
        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, target->mapToScene(at).toPoint());
    }

private slots:
    void cleanup()
    {
        panel.reset();
        window.reset();
        manager.reset();
        engine.reset();
    }

    // The colour the panel opens on, and one set later (keys painted
    // yellow, a preset, a read of the keyboard).
    void followsTheCurrentColour_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<qreal>("hue");
        QTest::addColumn<qreal>("saturation");
        QTest::addColumn<qreal>("brightness");
        QTest::newRow("side lights blue") << "#0080FF" << 210.0 / 360 << 1.0 << 1.0;
        QTest::newRow("yellow") << "#FFFF00" << 60.0 / 360 << 1.0 << 1.0;
        QTest::newRow("dark teal") << "#336666" << 180.0 / 360 << 0.5 << 0.4;
        QTest::newRow("magenta") << "#ff00ff" << 300.0 / 360 << 1.0 << 1.0;
    }

    void followsTheCurrentColour()
    {
        QFETCH(QString, colour);
        QFETCH(qreal, hue);
        QFETCH(qreal, saturation);
        QFETCH(qreal, brightness);
        LogCapture log;
        QVERIFY(open(colour));
        compareShown(hue, saturation, brightness);
        manager->setProperty("latestColor", QStringLiteral("#FF0000"));
        compareShown(0, 1, 1);
        manager->setProperty("latestColor", colour);
        compareShown(hue, saturation, brightness);
        QCOMPARE(manager->property("offered").toStringList(), QStringList());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // The fields show the manager's colour however the panel was made (the
    // page's manager may come once the colour is read), "Rainbow" as none.
    // Typed into empty fields, one channel would send the others as 0.
    void fieldsShowTheColour_data()
    {
        QTest::addColumn<Making>("making");
        QTest::newRow("manager given as the panel is made") << Making::ManagerAsMade;
        QTest::newRow("manager given to the made panel") << Making::ManagerLater;
        QTest::newRow("made in steps") << Making::InSteps;
    }

    void fieldsShowTheColour()
    {
        QFETCH(Making, making);
        QVERIFY(open(QStringLiteral("#0A80FF"), making));
        QCOMPARE(channels(), (QStringList {"10", "128", "255"}));
        manager->setProperty("latestColor", QStringLiteral("Rainbow"));
        QCOMPARE(channels(), (QStringList {"", "", ""}));
        manager->setProperty("latestColor", QStringLiteral("#0A80FF"));
        QCOMPARE(channels(), (QStringList {"10", "128", "255"}));
    }

    // The handle reads whole wherever the colour puts it: on a corner or an
    // edge of the palette most of it stands on the (white) card around it.
    void handleReadsWhole_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::newRow("preset orange, top right") << "#FF4D05";
        QTest::newRow("white, top left") << "#FFFFFF";
        QTest::newRow("black, bottom") << "#000000";
        QTest::newRow("blue, top right") << "#0000FF";
        QTest::newRow("dark teal, inside") << "#336666";
    }

    void handleReadsWhole()
    {
        QFETCH(QString, colour);
        // On the window's white, the light theme's card, inside its margin.
        QVERIFY(open(colour));
        panel->setPosition(QPointF(20, 20));
        QTRY_VERIFY(!picture().isNull());
        const QStringList lost = lostDirections();
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lost towards %1 degrees").arg(lost.join(", "))));
    }

    // A grey has no hue of its own: the palette keeps the one it shows.
    void greyKeepsTheHue()
    {
        QVERIFY(open(QStringLiteral("#0080FF")));
        manager->setProperty("latestColor", QStringLiteral("#808080"));
        compareShown(210.0 / 360, 0, 128.0 / 255);
    }

    // A drag down to black offers black, and the palette stays on its hue,
    // so the drag back up returns to the colour.
    void dragThroughBlackKeepsTheHue()
    {
        QVERIFY(open(QStringLiteral("#0080FF")));
        QQuickItem* palette = item("colourPalette");
        const auto at = [palette](qreal x, qreal y) { return palette->mapToScene(QPointF(x, y)).toPoint(); };
        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, at(palette->width() / 2, 10));
        QTest::mouseMove(window.get(), at(palette->width() / 2, palette->height() + 20));
        QCOMPARE(manager->property("latestColor").toString(), QStringLiteral("#000000"));
        QCOMPARE(qRound(hsv("hue") * 360), 210);
        QTest::mouseMove(window.get(), at(palette->width() + 20, -20));
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, at(palette->width() + 20, -20));
        QCOMPARE(manager->property("latestColor").toString(), QStringLiteral("#0080FF"));
        compareShown(210.0 / 360, 1, 1);
    }
};

TAVIX_TEST_MAIN(TestColourPanel)
#include "tst_colourpanel.moc"
