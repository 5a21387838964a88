#include "TestMain.h"
#include "TestPaths.h"

#include "shell/ResourceFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QRegularExpression>

// The program's typefaces, taken from its resources without a copy, under
// the family names pages know them by.
class tst_ResourceFont : public QObject
{
    Q_OBJECT

private slots:
    // Inter has no Hangul: the language list's "한국어" and every Korean
    // translation find their syllables in the packaged Hangul faces, regular
    // and bold, whatever faces the desktop has.
    void hangulHasItsFace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("regular") << QStringLiteral(":/Font/TavixHangul-Regular.ttf");
        QTest::newRow("bold") << QStringLiteral(":/Font/TavixHangul-Bold.ttf");
    }

    void hangulHasItsFace()
    {
        QFETCH(QString, path);
        const QRawFont hangul(path, 14);
        QVERIFY(hangul.isValid());
        QFile korean(TestPaths::source(QStringLiteral("resource/translations/TavixDriver_ko_KR.ts")));
        QVERIFY(korean.open(QIODevice::ReadOnly));
        const QRegularExpression translation(QStringLiteral("<translation[^>]*>([^<]*)</translation>"));
        QString texts = QStringLiteral("한국어");
        for (auto match = translation.globalMatch(QString::fromUtf8(korean.readAll())); match.hasNext();)
            texts += match.next().captured(1);
        QString missing;
        for (const QChar c : qAsConst(texts)) {
            const bool hangulLetter = (c >= QChar(0x1100) && c <= QChar(0x11FF))
                || (c >= QChar(0x3130) && c <= QChar(0x318F)) || (c >= QChar(0xAC00) && c <= QChar(0xD7A3));
            if (hangulLetter && !hangul.supportsCharacter(c) && !missing.contains(c))
                missing += c;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // Each Hangul face is named for what it is: the bold a family of its
    // own, as the program's faces are, its subfamily "Bold".
    void hangulFacesAreNamed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("subfamily");
        QTest::newRow("regular") << QStringLiteral(":/Font/TavixHangul-Regular.ttf") << "Tavix Hangul"
                                 << "Regular";
        QTest::newRow("bold") << QStringLiteral(":/Font/TavixHangul-Bold.ttf") << "Tavix Hangul Bold"
                              << "Bold";
    }

    void hangulFacesAreNamed()
    {
        QFETCH(QString, path);
        QFETCH(QString, family);
        QFETCH(QString, subfamily);
        const QRawFont face(path, 14);
        QVERIFY(face.isValid());
        QCOMPARE(face.familyName(), family);
        QCOMPARE(face.styleName(), subfamily);
    }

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
