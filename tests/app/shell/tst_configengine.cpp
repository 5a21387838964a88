#include "FileSizeLimit.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/Engine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <memory>
#include <unistd.h>

class TestConfigEngine : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<ConfigEngine> store;

    void startStore()
    {
        store = std::make_unique<ConfigEngine>();
        store->setAppInfo(appInfoConstants());
    }

    QJsonObject storedObject() const { return QJsonDocument::fromJson(env->readConfig()).object(); }

private slots:
    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        env->writeDefaultConfig({{"StartUpAuto", "false"}, {"Flag", true}, {"Scale", 1.5}, {"Name", "x"}});
    }

    void cleanup()
    {
        store.reset();
        env.reset();
    }

    void firstRunCreatesEmptyObject()
    {
        startStore();
        QCOMPARE(env->readConfig(), QByteArray("{}"));
        QVERIFY(store->info().configFilePath.endsWith(QStringLiteral("/configs/config.json")));
    }

    void fallbackKeepsJsonType_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("boolean") << "Flag" << QJsonValue(true);
        QTest::newRow("number") << "Scale" << QJsonValue(1.5);
        QTest::newRow("string") << "Name" << QJsonValue("x");
    }

    void fallbackKeepsJsonType()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, expected);
        startStore();
        QSignalSpy changed(store.get(), &ConfigEngine::configChanged);

        QCOMPARE(store->context(key, true), expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), key);
        QCOMPARE(storedObject().value(key), expected);
    }

    void missingKeysWriteNothing()
    {
        env->writeConfig("{\n    \"Kept\": \"yes\"\n}\n");
        startStore();
        QSignalSpy changed(store.get(), &ConfigEngine::configChanged);
        const QByteArray before = env->readConfig();

        QVERIFY(store->context("Unknown", true).isUndefined());
        QVERIFY(store->context("Flag", false).isUndefined());
        QCOMPARE(store->context("Kept", false), QJsonValue("yes"));
        QCOMPARE(env->readConfig(), before);
        QCOMPARE(changed.count(), 0);
    }

    void unreadableConfigIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("syntax error") << QByteArray("{\"StartUpAuto\": ");
    }

    void unreadableConfigIsKeptAside()
    {
        QFETCH(QByteArray, content);
        env->writeConfig(content);
        startStore();

        QCOMPARE(store->context("Flag", true), QJsonValue(true));
        QCOMPARE(storedObject(), QJsonObject({{"Flag", true}}));
        QFile backup(env->configFilePath() + ".bak");
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), content);

        QVERIFY(store->setContext("SkinMode", QJsonValue("1")));
        QCOMPARE(storedObject().value("Flag"), QJsonValue(true));
    }

    void unreadableConfigWithoutDefaultReadsEmptyString()
    {
        env->writeConfig("[]");
        startStore();
        QCOMPARE(store->context("Unknown", true), QJsonValue(QString()));
        QCOMPARE(store->context("Flag", false), QJsonValue(QString()));
        QCOMPARE(env->readConfig(), QByteArray("[]"));
    }

    void writesRoundTripAndKeepOtherKeys()
    {
        startStore();
        QSignalSpy changed(store.get(), &ConfigEngine::configChanged);
        QVERIFY(store->setContext("SkinMode", QJsonValue("1")));
        QVERIFY(store->setContext("UserScale", QJsonValue(1.25)));
        QCOMPARE(changed.count(), 2);

        ConfigEngine second;
        second.setAppInfo(appInfoConstants());
        QCOMPARE(second.context("SkinMode"), QJsonValue("1"));
        QCOMPARE(second.context("UserScale"), QJsonValue(1.25));
    }

    // Two parts of the program, each with a store of its own on config.json,
    // writing in turn: no write drops a key of the other, and each hears
    // the other's writes.
    void storesOnOneFileShareIt()
    {
        startStore();
        ConfigEngine other;
        other.setAppInfo(appInfoConstants());
        QVERIFY(store->setContext("Language", QJsonValue("en_US")));
        QCOMPARE(other.context("Language"), QJsonValue("en_US"));
        QSignalSpy heard(store.get(), &ConfigEngine::configChanged);

        constexpr int Writes = 1000;
        for (int i = 0; i < Writes; ++i) {
            QVERIFY(store->setContext(QStringLiteral("a%1").arg(i), i));
            QVERIFY(other.setContext(QStringLiteral("b%1").arg(i), i));
        }
        const QJsonObject stored = storedObject();
        QCOMPARE(stored.size(), 2 * Writes + 1);
        for (int i = 0; i < Writes; ++i) {
            QCOMPARE(stored.value(QStringLiteral("a%1").arg(i)), QJsonValue(i));
            QCOMPARE(stored.value(QStringLiteral("b%1").arg(i)), QJsonValue(i));
        }
        QCOMPARE(heard.count(), 2 * Writes);
        QCOMPARE(heard.at(1).at(0).toString(), QStringLiteral("b0"));
    }

    void failedWriteIsReportedAndCached()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        startStore();
        const QString folder = QFileInfo(env->configFilePath()).absolutePath();
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QSignalSpy changed(store.get(), &ConfigEngine::configChanged);

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("config is not created"));
        QVERIFY(!store->setContext("SkinMode", QJsonValue("1")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store->context("SkinMode"), QJsonValue("1"));
        QCOMPARE(env->readConfig(), QByteArray("{}"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A full disk: the buffered tail fails at commit, and the file on disk
    // must stay the last whole one.
    void fullDiskKeepsTheFileWhole()
    {
        startStore();
        QVERIFY(store->setContext("SkinMode", QJsonValue("0")));
        const QByteArray before = env->readConfig();
        {
            FileSizeLimit limit(8);
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("config is not created"));
            QVERIFY(!store->setContext("SkinMode", QJsonValue("1")));
        }
        QCOMPARE(env->readConfig(), before);
        QCOMPARE(store->context("SkinMode"), QJsonValue("1"));
    }

    void uncreatableFolderKeepsWorkingFromCache()
    {
        // A file where the settings folder should be.
        env->writeConfig("");
        const QString folder = QFileInfo(env->configFilePath()).absolutePath();
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QTest::ignoreMessage(QtDebugMsg, "Create User Config Error.");
        startStore();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("config is not created"));
        QVERIFY(!store->setContext("SkinMode", QJsonValue("1")));
        QCOMPARE(store->context("SkinMode"), QJsonValue("1"));
        QFile::remove(folder);
    }

    void loadJsonConfig()
    {
        QJsonParseError error;
        error.error = QJsonParseError::UnterminatedArray;
        QVERIFY(Engine::loadJsonConfig("/nonexistent/file.json", &error).isNull());
        QCOMPARE(error.error, QJsonParseError::UnterminatedArray);

        env->writeConfig("{\"a\": ");
        QVERIFY(Engine::loadJsonConfig(env->configFilePath(), &error).isNull());
        QVERIFY(error.error != QJsonParseError::NoError);

        env->writeConfig("{\"a\": 1}");
        QCOMPARE(Engine::loadJsonConfig(env->configFilePath()).object().value("a"), QJsonValue(1));
    }

    void loadXmlConfig()
    {
        env->writeConfig("<root><item/></root>");
        QString message;
        QCOMPARE(Engine::loadXmlConfig(env->configFilePath(), &message).documentElement().tagName(), "root");
        env->writeConfig("<root>");
        QVERIFY(Engine::loadXmlConfig(env->configFilePath(), &message).isNull());
        QVERIFY(!message.isEmpty());
    }

    void shippedDefaultsHoldTheDocumentedTypes()
    {
        const QJsonDocument shipped =
            Engine::loadJsonConfig(TestPaths::source(QStringLiteral("resource/default/config.json")));
        QVERIFY(shipped.isObject());
        const QJsonObject defaults = shipped.object();
        for (const char* key : {"StartUpAuto", "PopWindow", "OrvelPopup", "WindowsPopup", "MinimizeOnClose",
                                "MinimizeOnStartUp", "HomepageAdDisplay", "IsUserControlSize"}) {
            const QString text = defaults.value(key).toString();
            QVERIFY2(text == "true" || text == "false", key);
        }
        QVERIFY(defaults.value("UserScale").isDouble());
        QVERIFY(defaults.value("SurroundPanner").isDouble());
        QVERIFY(defaults.value("SurroundDoNotRemindAgain").isBool());
        QVERIFY(defaults.value("SkinMode").isString());
        QVERIFY(defaults.value("TrayIconColor").isString());
    }
};

TAVIX_TEST_MAIN(TestConfigEngine)
#include "tst_configengine.moc"
