#include "MainViewHarness.h"
#include "MappedFiles.h"
#include "TestMain.h"

#include "CheckingBuild.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "shell/ShadowPictureProvider.h"
#include "shell/ViewHandler.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSet>

#include <memory>

namespace {

// Where an item is, in the pixels of a grab of its window.
QRect pixelsOf(const QQuickItem* item, const QImage& grab)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const qreal ratio = grab.devicePixelRatio();
    return QRect((scene.topLeft() * ratio).toPoint(), (scene.size() * ratio).toSize()) & grab.rect();
}

// Drawn: nine pixels in ten of the area hold something (the grab shows what
// nothing was drawn on as black), in more than one colour (the texts and
// pictures on their background).
QString drawn(const QImage& grab, const QRect& area)
{
    if (area.isEmpty())
        return QStringLiteral("empty area");
    QSet<QRgb> colours;
    int blank = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = grab.pixel(x, y);
            blank += qGray(pixel) == 0;
            colours.insert(pixel);
        }
    }
    if (blank * 10 > area.width() * area.height())
        return QStringLiteral("%1 of %2 pixels blank").arg(blank).arg(area.width() * area.height());
    return colours.size() > 1 ? QString() : QStringLiteral("one colour only");
}

// What the window shows. (The offscreen platform keeps what a window
// flushed, but gives no picture to QQuickWindow::grabWindow.)
QImage grabOf(QWindow* window)
{
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The window as Qt Quick's software renderer draws it: the body, its pages
// and its effects show, where shader effects would draw nothing.
class tst_SoftwareDrawn : public QObject
{
    Q_OBJECT

    MainViewHarness harness;
    ViewHandler* view = nullptr;

    QImage grab() { return grabOf(view); }

private slots:
    void init()
    {
        view = harness.start();
        QVERIFY(harness.loadFrame());
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }

    void cleanup() { harness.reset(); }

    // The home page without a device.
    void homePage()
    {
        QTRY_VERIFY(harness.item(QStringLiteral("noDevice")) && harness.item(QStringLiteral("noDevice"))->isVisible());
        const QImage image = grab();
        const QString noDevice = drawn(image, pixelsOf(harness.item(QStringLiteral("noDevice")), image));
        QVERIFY2(noDevice.isEmpty(), qPrintable(noDevice));
        const QString body = drawn(image, pixelsOf(harness.item(QStringLiteral("body")), image));
        QVERIFY2(body.isEmpty(), qPrintable(body));
        // The window's shadow takes its software form: Qt's shader effects
        // are not even loaded.
        QVERIFY(!MappedFiles::any(QStringLiteral("qtgraphicaleffects")));
    }

    void devicePage()
    {
        DeviceManager* manager = view->deviceListManager()->deviceManager();
        manager->setDeviceType(1);
        manager->setDeviceName(QStringLiteral("Vantri V2"));
        manager->setChipType(2);
        manager->setConnectType(QStringLiteral("wired"));
        harness.item(QStringLiteral("switchView"))->setProperty("currentIndexID", 1);
        QTRY_VERIFY(harness.item(QStringLiteral("moduleBar")));
        // Past the page switch's fade, which a checking build draws slower.
        QTest::qWait(800 * kCheckingBuildSlowdown);
        const QImage image = grab();
        const QString bar = drawn(image, pixelsOf(harness.item(QStringLiteral("moduleBar")), image));
        QVERIFY2(bar.isEmpty(), qPrintable(bar));
    }

    // Each effect of the pages draws its source in software.
    void effects_data()
    {
        QTest::addColumn<QString>("effect");
        for (const char* name :
             {"DropShadowEffect", "GlowEffect", "FastBlurEffect", "DesaturateEffect", "OpacityMaskEffect"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void effects()
    {
        QFETCH(QString, effect);
        harness.reset();
        QQuickView scene;
        scene.engine()->addImageProvider(QLatin1String(ShadowPictureProvider::Scheme), new ShadowPictureProvider);
        scene.setColor(Qt::white);
        scene.setResizeMode(QQuickView::SizeRootObjectToView);
        scene.resize(100, 100);
        QQmlComponent component(scene.engine());
        component.setData(QStringLiteral("import QtQuick 2.15\n"
                                         "import \"qrc:/GraphicalEffects\"\n"
                                         "Item {\n"
                                         "    Rectangle { id: shape; x: 20; y: 20; width: 60; height: 60;"
                                         " color: \"#ff0000\"; visible: false }\n"
                                         "    %1 { anchors.fill: shape; source: shape; %2 }\n"
                                         "}\n")
                              .arg(effect,
                                   effect == QLatin1String("OpacityMaskEffect") ? QStringLiteral("maskSource: shape")
                                       : effect == QLatin1String("DropShadowEffect")
                                       ? QStringLiteral("color: \"#000000\"; radius: 4; verticalOffset: 3")
                                       : QString())
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/effects.qml")));
        scene.setContent({}, &component, component.create());
        QVERIFY2(scene.rootObject(), qPrintable(component.errorString()));
        scene.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene));
        QTRY_COMPARE(grabOf(&scene).pixelColor(50, 50), QColor(Qt::red));
        // The shadow's picture below the source, fading out.
        if (effect == QLatin1String("DropShadowEffect")) {
            const QImage image = grabOf(&scene);
            const int near = qGray(image.pixel(50, 82));
            const int far = qGray(image.pixel(50, 86));
            QVERIFY2(near < far && far < 255 && qGray(image.pixel(50, 95)) == 255,
                     qPrintable(QStringLiteral("%1 %2").arg(near).arg(far)));
        }
    }

    // Each effect's shader form, made as a graphics API would make it,
    // follows the effect's properties.
    void shadedForms_data()
    {
        QTest::addColumn<QString>("effect");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("DropShadow") << "DropShadow"
                                    << "verticalOffset" << QVariant(3.0);
        QTest::newRow("Glow") << "Glow"
                              << "spread" << QVariant(0.5);
        QTest::newRow("FastBlur") << "FastBlur"
                                  << "radius" << QVariant(8.0);
        QTest::newRow("Desaturate") << "Desaturate"
                                    << "desaturation" << QVariant(0.75);
        QTest::newRow("OpacityMask") << "OpacityMask"
                                     << "invert" << QVariant(true);
    }
    void shadedForms()
    {
        QFETCH(QString, effect);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick 2.15\n"
                                         "import \"qrc:/GraphicalEffects\"\n"
                                         "%1Effect { %2: %3 }\n")
                              .arg(effect, property, value.toString())
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/shaded.qml")));
        const std::unique_ptr<QObject> owner(component.create());
        QVERIFY2(owner, qPrintable(component.errorString()));
        const QUrl file = owner->property("shaded").toUrl();
        QCOMPARE(file, QUrl(QStringLiteral("qrc:/GraphicalEffects/Shaded/Shaded%1.qml").arg(effect)));
        QQmlComponent form(&engine, file);
        const std::unique_ptr<QObject> made(
            form.createWithInitialProperties({{"effect", QVariant::fromValue(owner.get())}}));
        QVERIFY2(made, qPrintable(form.errorString()));
        // The file's type derives from Qt's effect of the name.
        QVERIFY(QString::fromLatin1(made->metaObject()->superClass()->className()).startsWith(effect));
        QCOMPARE(made->property(qPrintable(property)), value);
        owner->setProperty("cached", true);
        QCOMPARE(made->property("cached"), QVariant(true));
    }
};

TAVIX_TEST_MAIN(tst_SoftwareDrawn)
#include "tst_softwaredrawn.moc"
