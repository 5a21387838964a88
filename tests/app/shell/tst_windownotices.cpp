#include "TestMain.h"
#include "TestPaths.h"

#include "shell/ModalDialogs.h"
#include "shell/WindowNotices.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <memory>

// The notices the program shows are the main window's own: queued one at a
// time for the window, their follow-ups run as each closes; no source of the
// program opens a platform message box.
class tst_WindowNotices : public QObject
{
    Q_OBJECT

    WindowNotices& notices = WindowNotices::instance();

private slots:
    void cleanup() { notices.clear(); }

    // A notice asked for while another shows waits for it; each follow-up
    // runs once its own notice closed.
    void oneAtATime()
    {
        QSignalSpy shown(&notices, &WindowNotices::noticeShown);
        QStringList done;
        ModalDialogs::instance()->information("First", "one", nullptr, [&done] { done << "first"; });
        ModalDialogs::instance()->information("Second", "two", nullptr, [&done] { done << "second"; });
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0), (QVariantList {"First", "one", false}));
        QCOMPARE(done, QStringList());

        notices.closed();
        QCOMPARE(done, QStringList {"first"});
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(1), (QVariantList {"Second", "two", false}));
        notices.closed();
        QCOMPARE(done, (QStringList {"first", "second"}));
        QCOMPARE(notices.waiting(), 0);
        notices.closed();
        QCOMPARE(done.size(), 2);
    }

    // A question shows as one and hears how it was closed: confirmed, or
    // cancelled (a click beside it, or another notice taking its place).
    void questionHearsTheAnswer_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void questionHearsTheAnswer()
    {
        QFETCH(bool, confirmed);
        QSignalSpy shown(&notices, &WindowNotices::noticeShown);
        QList<bool> answers;
        ModalDialogs::instance()->question("Stop?", "text", nullptr, [&answers](bool yes) { answers << yes; });
        QCOMPARE(shown.at(0), (QVariantList {"Stop?", "text", true}));
        notices.closed(confirmed);
        QCOMPARE(answers, QList<bool> {confirmed});
    }

    // What asked for a notice and went away meanwhile gets no follow-up.
    void followUpNeedsItsAsker()
    {
        bool ran = false;
        auto asker = std::make_unique<QObject>();
        ModalDialogs::instance()->information("Gone", "text", asker.get(), [&ran] { ran = true; });
        asker.reset();
        notices.closed();
        QVERIFY(!ran);
    }

    // The program's sources open no platform message box, in C++ or QML.
    void noPlatformMessageBox()
    {
        const QRegularExpression platformBox(QStringLiteral("\\bQMessageBox\\b|\\bMessageDialog\\b"));
        int read = 0;
        QStringList opening;
        for (const char* folder : {"app", "device", "UI"}) {
            QDirIterator files(TestPaths::source(QLatin1String(folder)), {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
                ++read;
                if (platformBox.match(QString::fromUtf8(file.readAll())).hasMatch())
                    opening << file.fileName();
            }
        }
        QVERIFY(read > 100);
        QVERIFY2(opening.isEmpty(), qPrintable(opening.join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_WindowNotices)
#include "tst_windownotices.moc"
