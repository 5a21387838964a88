#include "TestMain.h"

#include "shell/ShadowPictureProvider.h"

#include <QImage>

// The shadow pictures the software renderer draws in place of a drop-shadow
// effect.
class tst_ShadowPictureProvider : public QObject
{
    Q_OBJECT

private slots:
    // A nine-patch: the blurred corners around one pixel of full shadow,
    // fading to nothing at the picture's edges.
    void pictureFadesFromTheShapeOutwards()
    {
        const QImage picture = ShadowPictureProvider::picture(QStringLiteral("20/5/0/80102030"));
        QCOMPARE(picture.size(), QSize(51, 51));
        const QColor centre = picture.pixelColor(25, 25);
        QCOMPARE(centre.alpha(), 0x80);
        // Stored premultiplied, the colour comes back within a step.
        QVERIFY(qAbs(centre.red() - 0x10) <= 1 && qAbs(centre.green() - 0x20) <= 1 && qAbs(centre.blue() - 0x30) <= 1);
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        // Along an edge the shadow rises from the border to the shape.
        const int outside = picture.pixelColor(1, 25).alpha();
        const int atEdge = picture.pixelColor(5, 25).alpha();
        const int inside = picture.pixelColor(15, 25).alpha();
        QVERIFY2(0 < outside && outside < atEdge && atEdge < inside && inside == 0x80,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(outside).arg(atEdge).arg(inside)));
        // The corner is round: its diagonal is fainter than an edge.
        QVERIFY(picture.pixelColor(8, 8).alpha() < picture.pixelColor(8, 25).alpha());

        // A spread strengthens the edge.
        const QImage spread = ShadowPictureProvider::picture(QStringLiteral("20/5/0.5/80102030"));
        QVERIFY(spread.pixelColor(5, 25).alpha() > atEdge);
        // An opaque colour given as rrggbb.
        QCOMPARE(ShadowPictureProvider::picture(QStringLiteral("0/0/0/ffffff")).pixelColor(0, 0), QColor(Qt::white));
    }

    void unreadableIdsGiveNoPicture_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("too few parts") << QStringLiteral("20/5/0");
        QTest::newRow("too many parts") << QStringLiteral("20/5/0/000000/1");
        QTest::newRow("not a number") << QStringLiteral("x/5/0/000000");
        QTest::newRow("negative radius") << QStringLiteral("-1/5/0/000000");
        QTest::newRow("negative blur") << QStringLiteral("1/-5/0/000000");
        QTest::newRow("not a colour") << QStringLiteral("1/5/0/zz");
    }
    void unreadableIdsGiveNoPicture()
    {
        QFETCH(QString, id);
        QVERIFY(ShadowPictureProvider::picture(id).isNull());
        ShadowPictureProvider provider;
        QSize size(-1, -1);
        QVERIFY(provider.requestImage(id, &size, {}).isNull());
    }

    // However large the id's figures, the picture stays small.
    void largeFiguresAreCut()
    {
        const QImage picture = ShadowPictureProvider::picture(QStringLiteral("100000/100000/7/ff000000"));
        const int side = 2 * (ShadowPictureProvider::MaxCornerRadius + ShadowPictureProvider::MaxBlur) + 1;
        QCOMPARE(picture.size(), QSize(side, side));
    }
};

TAVIX_TEST_MAIN(tst_ShadowPictureProvider)
#include "tst_shadowpictureprovider.moc"
