#include "TestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

// The advertisement pictures turn only while someone can see them.
class tst_AdCarousel : public QObject
{
    Q_OBJECT

private slots:
    void turnsOnlyWhileTheWindowShows()
    {
        QQuickView view;
        view.resize(200, 120);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick 2.15\n"
                          "import \"qrc:/Component\"\n"
                          "AdCarousel { width: 200; height: 120; active: true; pictures: [\"a.png\", \"b.png\"] }\n",
                          QUrl(QStringLiteral("qrc:/carousel.qml")));
        auto* carousel = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(carousel, qPrintable(component.errorString()));
        view.setContent({}, &component, carousel);
        const QObject* turner = carousel->findChild<QObject*>(QStringLiteral("turner"));
        QVERIFY(turner);
        QVERIFY(!turner->property("running").toBool());

        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(turner->property("running").toBool());
        view.showMinimized();
        QTRY_VERIFY(!turner->property("running").toBool());
        view.showNormal();
        QTRY_VERIFY(turner->property("running").toBool());
        view.hide();
        QTRY_VERIFY(!turner->property("running").toBool());
    }
};

TAVIX_TEST_MAIN(tst_AdCarousel)
#include "tst_adcarousel.moc"
