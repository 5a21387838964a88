#include "TestMain.h"

#include "shell/ResourceFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>

// The program's typefaces, taken from its resources without a copy, under
// the family names pages know them by.
class tst_ResourceFont : public QObject
{
    Q_OBJECT

private slots:
    // The name is the one the font database gives for the font's own bytes.
    void familyOfEachFace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("regular") << QStringLiteral(":/Font/Inter-Regular.otf");
        QTest::newRow("display italic") << QStringLiteral(":/Font/InterDisplay-BlackItalic.otf");
    }

    void familyOfEachFace()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const int copy = QFontDatabase::addApplicationFontFromData(file.readAll());
        const QString expected = QFontDatabase::applicationFontFamilies(copy).value(0);
        QVERIFY(!expected.isEmpty());
        QFontDatabase::removeApplicationFont(copy);

        QCOMPARE(ResourceFont::family(path), expected);
        QCOMPARE(ResourceFont::family(path), expected);
    }

    // A missing resource or one that is no font leaves the name empty.
    void noFamilyForWhatIsNoFont_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << QStringLiteral(":/Font/None.otf");
        QTest::newRow("folder") << QStringLiteral(":/Font");
        QTest::newRow("not a font") << QStringLiteral(":/DeviceProfile/keycode.json");
    }

    void noFamilyForWhatIsNoFont()
    {
        QFETCH(QString, path);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable("Cannot load font: " + path));
        QCOMPARE(ResourceFont::family(path), QString());
    }

    // QML sets the source as a "qrc:" URL; the face is read only once its
    // name is asked for.
    void loadsFromQmlWhenNamed()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Tavix.Fonts 1.0\nResourceFont { source: \"qrc:/Font/Inter-Light.otf\" }", QUrl());
        QScopedPointer<QObject> font(component.create());
        QVERIFY2(font, qPrintable(component.errorString()));
        QVERIFY(!QFontDatabase().families().contains(QStringLiteral("Inter Light")));
        QCOMPARE(font->property("name").toString(), QStringLiteral("Inter Light"));
        QVERIFY(QFontDatabase().families().contains(QStringLiteral("Inter Light")));
    }
};

TAVIX_TEST_MAIN(tst_ResourceFont)
#include "tst_resourcefont.moc"
