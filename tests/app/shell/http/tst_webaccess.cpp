#include "HeldNameLookup.h"
#include "LocalHttpServer.h"
#include "MappedFiles.h"
#include "TestMain.h"

#include "shell/http/HttpServerSyncHandler.h"
#include "shell/http/WebAccess.h"

#include <QDir>
#include <QHostInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using Response = LocalHttpServer::Response;

// A client's network access lives only while it has a request: a network
// access manager keeps Qt's configuration polling and a thread of its own.
class TestWebAccess : public QObject
{
    Q_OBJECT

    LocalHttpServer server;

public:
    enum class GivenUp { Aborted, Deleted, Stalled };
    Q_ENUM(GivenUp)

private:
    static constexpr int StallLimitMs = 200;

    // Qt names each manager's thread "QNetworkAccessManager thread" (cut to
    // 15 characters by the system).
    static int threadsNamed(const QString& name)
    {
        int count = 0;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
            if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed().startsWith(name))
                ++count;
        }
        return count;
    }

private slots:
    void initTestCase()
    {
        server.on("/ok", Response::ok("hello"));
        server.on("/late", Response::ok("late").delayed(300));
        server.on("/silent", Response::silence());
    }

    // First of all, while nothing in this process has loaded the TLS
    // libraries: offline, an https request ends as Qt ends it and loads
    // neither them nor a network access manager.
    void unresolvedNameLoadsNothing()
    {
        QVERIFY(!MappedFiles::any(QStringLiteral("libssl")));
        WebAccess access;
        QNetworkReply* reply = access.post(QNetworkRequest(QUrl(QStringLiteral("https://nothing.invalid/api"))), "{}");
        QSignalSpy errors(reply, &QNetworkReply::errorOccurred);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        connect(reply, &QNetworkReply::finished, this, [&errors] { QCOMPARE(errors.size(), 1); });
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(reply->error(), QNetworkReply::HostNotFoundError);
        QCOMPARE(reply->errorString(), QStringLiteral("Host nothing.invalid not found"));
        QCOMPARE(reply->readAll(), QByteArray());
        QVERIFY(!access.isOpen());
        QVERIFY(!MappedFiles::any(QStringLiteral("libssl")));
        delete reply;
    }

    // A request given up before its name resolves is never sent, ends once
    // and leaves nothing behind (the checking build looks): while its name
    // is looked up, or with Qt's answer already posted, which an abort cannot
    // recall. A lookup that outlasts the request's stall limit ends the
    // request as a stalled transfer ends.
    void givenUpBeforeTheNameResolves_data()
    {
        QTest::addColumn<GivenUp>("how");
        QTest::addColumn<bool>("answerPosted");
        QTest::newRow("aborted while looked up") << GivenUp::Aborted << false;
        QTest::newRow("aborted with the answer posted") << GivenUp::Aborted << true;
        QTest::newRow("deleted while looked up") << GivenUp::Deleted << false;
        QTest::newRow("deleted with the answer posted") << GivenUp::Deleted << true;
        QTest::newRow("lookup past the stall limit") << GivenUp::Stalled << false;
    }

    void givenUpBeforeTheNameResolves()
    {
        QFETCH(GivenUp, how);
        QFETCH(bool, answerPosted);
        server.clearRequests();
        HeldNameLookup held;
        QUrl url(server.url("/ok"));
        // Qt answers a name it has resolved before at once.
        if (answerPosted)
            QVERIFY(!QHostInfo::fromName(url.host()).addresses().isEmpty());
        else
            url.setHost(held.name());
        QNetworkRequest request(url);
        request.setTransferTimeout(StallLimitMs);
        WebAccess access;
        QPointer<QNetworkReply> reply = access.get(request);
        QSignalSpy finished(reply.data(), &QNetworkReply::finished);
        switch (how) {
        case GivenUp::Aborted:
            reply->abort();
            QCOMPARE(finished.size(), 1);
            reply->abort();
            break;
        case GivenUp::Deleted:
            delete reply;
            break;
        case GivenUp::Stalled:
            QTRY_COMPARE(finished.size(), 1);
            break;
        }
        held.release();
        QTest::qWait(2 * StallLimitMs);
        QCOMPARE(finished.size(), how == GivenUp::Deleted ? 0 : 1);
        if (reply)
            QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QCOMPARE(server.requestCount(), 0);
        QVERIFY(!access.isOpen());
        delete reply;
    }

    void managerLivesWithItsReplies()
    {
        int setUps = 0;
        WebAccess access([&setUps](WebAccessManager*) { ++setUps; });
        QVERIFY(!access.isOpen());
        QCOMPARE(setUps, 0);

        QNetworkReply* fast = access.get(QNetworkRequest(QUrl(server.url("/ok"))));
        QNetworkReply* slow = access.get(QNetworkRequest(QUrl(server.url("/late"))));
        QTRY_VERIFY(access.isOpen());
        QCOMPARE(setUps, 1);
        QPointer<WebAccessManager> first = access.findChild<WebAccessManager*>();
        QTRY_VERIFY(fast->isFinished());
        delete fast;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(first && access.isOpen(), "a reply still runs");

        QTRY_VERIFY(slow->isFinished());
        QCOMPARE(slow->readAll(), QByteArray("late"));
        slow->deleteLater();
        QTRY_VERIFY(!first);
        QVERIFY(!access.isOpen());
        QCOMPARE(threadsNamed(QStringLiteral("QNetworkAccessM")), 0);

        // The next request gets a manager of its own, set up again.
        QNetworkReply* again = access.get(QNetworkRequest(QUrl(server.url("/ok"))));
        QTRY_VERIFY(again->isFinished());
        QCOMPARE(setUps, 2);
        QCOMPARE(again->readAll(), QByteArray("hello"));
        again->deleteLater();
        QTRY_VERIFY(!access.isOpen());
    }

    // An owner that goes while a reply runs takes the manager and the reply
    // along; the reply's end no longer counts on a manager being destroyed.
    void ownerGoesWithAReplyRunning()
    {
        server.clearRequests();
        auto access = std::make_unique<WebAccess>();
        QPointer<QNetworkReply> reply = access->get(QNetworkRequest(QUrl(server.url("/silent"))));
        QVERIFY(server.waitForRequests(1));
        QSignalSpy gone(access->findChild<WebAccessManager*>(), &WebAccessManager::lastReplyGone);
        access.reset();
        QVERIFY(!reply);
        QVERIFY(gone.isEmpty());
    }

    // A refused address counts as a reply as well.
    void refusedReplyLetsGo()
    {
        WebAccess access;
        QNetworkReply* reply = access.get(QNetworkRequest(QUrl(QStringLiteral("file:///etc/hostname"))));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::ProtocolUnknownError);
        reply->deleteLater();
        QTRY_VERIFY(!access.isOpen());
    }

    // A client kept for later requests holds no manager between them.
    void clientAtRestHoldsNone()
    {
        HttpServerSyncHandler client;
        bool answered = false;
        client.get(
            QNetworkRequest(QUrl(server.url("/ok"))),
            [&answered](const HttpHeaders&, const QByteArray& body) { answered = body == "hello"; },
            [](const HttpHeaders&, QNetworkReply::NetworkError, const QByteArray&) {}, 5000);
        QTRY_VERIFY(answered);
        QTRY_COMPARE(threadsNamed(QStringLiteral("QNetworkAccessM")), 0);
    }
};

TAVIX_TEST_MAIN(TestWebAccess)
#include "tst_webaccess.moc"
