#include "LocalHttpServer.h"
#include "TestMain.h"

#include "shell/http/UpdateManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using Response = LocalHttpServer::Response;

class TestUpdateManager : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer server;
    QTemporaryDir folder;
    const QByteArray firmware = QByteArray(1024, 'f');

    // Progress and finish in the order they came, finish as -1 (false) or -2 (true).
    struct Recorder
    {
        QList<int> events;
        explicit Recorder(UpdateManager& manager)
        {
            QObject::connect(&manager, &UpdateManager::downloadProgress, [this](int p) { events << p; });
            QObject::connect(&manager, &UpdateManager::downloadFinished, [this](bool ok) { events << (ok ? -2 : -1); });
        }
        int finishes() const { return events.count(-1) + events.count(-2); }
        QByteArray text() const
        {
            QByteArrayList numbers;
            for (int event : events)
                numbers << QByteArray::number(event);
            return numbers.join(' ');
        }
    };

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // Qt reports no progress in a request's first 20 ms, hence the delays;
        // the pause between halves outlasts a busy machine's scheduling gaps,
        // so the client reads them apart.
        server.on("/half", Response::ok(firmware).paced(512, 250).delayed(100));
        server.on("/almost", Response::ok(firmware).paced(1023, 250).delayed(100));
        server.on("/unsized", Response::ok(firmware).chunked(256, 60).delayed(100));
        server.on("/unsized-closing", Response::ok(firmware).withoutLength().paced(256, 60).delayed(100));
        server.on("/moved", Response::redirect(302, server.url("/half").toUtf8()));
        server.on("/missing", Response::status(404));
    }

    void progressThenOneFinish_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("seen");
        QTest::newRow("half way is 50") << "/half" << 50;
        QTest::newRow("1023 of 1024 is 99") << "/almost" << 99;
        QTest::newRow("after a redirect") << "/moved" << 50;
        QTest::newRow("chunked, size unknown") << "/unsized" << 0;
        QTest::newRow("no length, size unknown") << "/unsized-closing" << 0;
    }

    void progressThenOneFinish()
    {
        QFETCH(QString, path);
        QFETCH(int, seen);
        UpdateManager manager;
        Recorder recorder(manager);
        const QString target = folder.filePath("fw.bin");

        manager.downloadUpdate(server.url(path), target);

        QTRY_COMPARE(recorder.finishes(), 1);
        QTest::qWait(50);
        const QList<int> events = recorder.events;
        QCOMPARE(events.last(), -2);
        QCOMPARE(events.count(-2), 1);
        QCOMPARE(events.at(events.size() - 2), 100);
        QVERIFY2(events.contains(seen), recorder.text());
        const QList<int> progress = events.mid(0, events.size() - 1);
        for (int i = 0; i < progress.size(); ++i) {
            QVERIFY2(progress.at(i) >= 0 && progress.at(i) <= 100, recorder.text());
            QVERIFY(i == 0 || progress.at(i) >= progress.at(i - 1));
        }
        QCOMPARE(readFile(target), firmware);
    }

    void failedDownloadKeepsTheOldFile()
    {
        const QString target = folder.filePath("version.json");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("{\"version\":\"1.0\"}");
        old.close();
        UpdateManager manager;
        Recorder recorder(manager);

        manager.downloadUpdate(server.url("/missing"), target);

        QTRY_COMPARE(recorder.finishes(), 1);
        QTest::qWait(50);
        QVERIFY2(recorder.events.last() == -1, recorder.text());
        QCOMPARE(readFile(target), QByteArray("{\"version\":\"1.0\"}"));
    }

    void nextDownloadFromTheFinish()
    {
        UpdateManager manager;
        QList<bool> finishes;
        connect(&manager, &UpdateManager::downloadFinished, this, [&](bool ok) {
            finishes << ok;
            if (finishes.size() == 1)
                manager.downloadUpdate(server.url("/half"), folder.filePath("package.zip"));
        });
        manager.downloadUpdate(server.url("/unsized"), folder.filePath("version.json"));
        QTRY_COMPARE(finishes.size(), 2);
        QTest::qWait(200);
        QCOMPARE(finishes, (QList<bool> {true, true}));
        QCOMPARE(readFile(folder.filePath("package.zip")), firmware);
    }
};

TAVIX_TEST_MAIN(TestUpdateManager)
#include "tst_updatemanager.moc"
