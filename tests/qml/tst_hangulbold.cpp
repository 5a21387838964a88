#include "DrawnItems.h"
#include "TestMain.h"

#include "shell/LanguageManager.h"
#include "shell/ResourceFont.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <memory>

namespace {

const QString Korean = QStringLiteral("연결된 장치가 없습니다");

// Dark pixels of the item's area in a grab of its window.
int inkOf(const QQuickItem* item, const QImage& grab)
{
    const QRect area = DrawnItems::sceneRect(item).toAlignedRect() & grab.rect();
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(grab.pixel(x, y)) < 128;
    }
    return ink;
}

} // namespace

// Korean texts in the pages' bold and medium faces draw bold: the
// program's faces have no Hangul, and the packaged Hangul face they fall
// back on has a bold (Nanum Gothic has no medium weight).
class tst_HangulBold : public QObject
{
    Q_OBJECT

private slots:
    void heavierKoreanDrawsBolder_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("bold") << QStringLiteral(":/Font/Inter-Bold.otf");
        QTest::newRow("medium, as the light-mode tiles name their modes") << QStringLiteral(":/Font/Inter-Medium.otf");
    }

    void heavierKoreanDrawsBolder()
    {
        QFETCH(QString, face);
        LanguageManager::registerFacesOf(QStringLiteral("ko_KR"));
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("korean"), Korean);
        engine.rootContext()->setContextProperty(QStringLiteral("regularFace"),
                                                 ResourceFont::family(QStringLiteral(":/Font/Inter-Regular.otf")));
        engine.rootContext()->setContextProperty(QStringLiteral("heavierFace"), ResourceFont::family(face));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick 2.15
            import QtQuick.Window 2.15
            Window {
                width: 400; height: 100; visible: true; color: "white"
                Text { objectName: "regular"; y: 10; text: korean; font.family: regularFace; font.pixelSize: 24 }
                Text { objectName: "heavier"; y: 50; text: korean; font.family: heavierFace; font.pixelSize: 24 }
            })",
                          QUrl());
        const std::unique_ptr<QObject> made(component.create());
        auto* window = qobject_cast<QQuickWindow*>(made.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        const QImage grab = window->screen()->grabWindow(window->winId()).toImage();
        const int regular = inkOf(window->findChild<QQuickItem*>(QStringLiteral("regular")), grab);
        const int heavier = inkOf(window->findChild<QQuickItem*>(QStringLiteral("heavier")), grab);
        QVERIFY(regular > 0);
        QVERIFY2(heavier * 100 > regular * 125,
                 qPrintable(QStringLiteral("heavier %1, regular %2").arg(heavier).arg(regular)));
    }
};

TAVIX_TEST_MAIN(tst_HangulBold)
#include "tst_hangulbold.moc"
