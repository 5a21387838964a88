#include "TestMain.h"

#include "shell/BuildConstants.h"
#include "shell/http/WebAccessManager.h"

#include <QUrl>

class TestBuildConstants : public QObject
{
    Q_OBJECT

private slots:
    void serverAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("software updates") << AppUpdateFilePath;
        QTest::newRow("firmware") << FirmwareUpdateFilePath;
        QTest::newRow("cloud profiles") << CloudDriverUrl;
        QTest::newRow("further server") << IGMUrl;
        QTest::newRow("account") << LoginUrl;
        QTest::newRow("files") << UploadDownloadUrl;
        QTest::newRow("assistant") << AISortwareUrl;
    }

    // Accounts, profiles and firmware travel encrypted; callers append their
    // request paths.
    void serverAddresses()
    {
        QFETCH(QString, address);
        const QUrl url(address);
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QVERIFY(WebAccessManager::isWebAddress(url));
        QVERIFY(address.endsWith('/'));
    }
};

TAVIX_TEST_MAIN(TestBuildConstants)
#include "tst_buildconstants.moc"
