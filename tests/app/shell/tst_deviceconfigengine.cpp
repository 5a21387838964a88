#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "shell/DeviceConfigEngine.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

class TestDeviceConfigEngine : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<DeviceConfigEngine> engine;

    QString deviceFile(const QString& device, const QString& config) const
    {
        return env->configurationsFolder() + '/' + device + '/' + config + ".json";
    }

private slots:
    void init()
    {
        env = std::make_unique<TestAppEnvironment>();
        engine = std::make_unique<DeviceConfigEngine>();
    }

    void cleanup()
    {
        engine.reset();
        env.reset();
    }

    void loadingCreatesEmptyConfiguration()
    {
        QVERIFY(engine->loadConfigForDevice("M1", "Default"));
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("M1", "Default")), QByteArray("{}"));
        QCOMPARE(engine->deviceConfigInfo().absoluteFilePath(), deviceFile("M1", "Default"));
        QVERIFY(engine->getDeviceConfig().isObject());
        QVERIFY(engine->getDeviceConfig().object().isEmpty());
        // A fresh file holds nothing to write back.
        QVERIFY(!engine->isFirstWrite());
    }

    void savedDocumentIsReadBack()
    {
        QVERIFY(engine->loadConfigForDevice("M1", "Default"));
        const QJsonDocument document(QJsonObject {{"Dpi", QJsonObject {{"Level", 3}}}});
        QVERIFY(engine->saveDeviceConfig(document));
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("M1", "Default")), document.toJson());
        QCOMPARE(engine->getDeviceConfig(), document);
        QCOMPARE(engine->getDeviceConfig(deviceFile("M1", "Default")), document);

        QVERIFY(engine->clearDeviceConfig());
        QCOMPARE(TestAppEnvironment::readFile(deviceFile("M1", "Default")), QByteArray("{}"));
    }

    void failedSaveIsReported()
    {
        QVERIFY(engine->loadConfigForDevice("M1", "Default"));
        // A file where the device's folder should be.
        const QString folder = env->configurationsFolder() + "/M1";
        QVERIFY(QDir(folder).removeRecursively());
        TestAppEnvironment::writeFile(folder, "blocker");

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("deviceConfig is not created"));
        QVERIFY(!engine->saveDeviceConfig(QJsonDocument(QJsonObject {{"Dpi", 1}})));
        QVERIFY(engine->getDeviceConfig().isNull());
        QCOMPARE(TestAppEnvironment::readFile(folder), QByteArray("blocker"));
    }

    void firstWriteIsKeptPerDeviceFile()
    {
        TestAppEnvironment::writeFile(deviceFile("M1", "Default"), "{\"Dpi\": 1}");
        TestAppEnvironment::writeFile(deviceFile("K2", "Game"), "{\"Light\": 2}");

        QVERIFY(engine->loadConfigForDevice("M1", "Default"));
        QVERIFY(engine->isFirstWrite());
        engine->setIsFirstWrite(false);
        QVERIFY(!engine->isFirstWrite());

        // The second device's stored profile still needs its write-back.
        QVERIFY(engine->loadConfigForDevice("K2", "Game"));
        QVERIFY(engine->isFirstWrite());

        QVERIFY(engine->loadConfigForDevice("M1", "Default"));
        QVERIFY(!engine->isFirstWrite());
        engine->setIsFirstWrite(true);
        QVERIFY(engine->isFirstWrite());
    }

    // Which files hold what once "Second" is renamed "Renamed": the renamed
    // configuration's bytes move whole; a configuration still listed under
    // either name keeps its own file; a file left by one no longer listed is
    // not inherited.
    void renameCarriesTheFile_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QByteArray>("renamed");
        QTest::addColumn<bool>("secondListed");
        QTest::addColumn<bool>("renamedListed");
        QTest::addColumn<QByteArray>("secondAfter");
        QTest::addColumn<QByteArray>("renamedAfter");
        const QByteArray none;
        const QByteArray own = "{\"sleepTime\": 91}";
        const QByteArray left = "{\"sleepTime\": 5}";
        QTest::newRow("moved") << own << none << false << false << none << own;
        QTest::newRow("moved over a file left behind") << own << left << false << false << none << own;
        QTest::newRow("nothing stored: the file left behind goes") << none << left << false << false << none << none;
        QTest::newRow("another still named so keeps its file") << own << none << true << false << own << own;
        QTest::newRow("the name is another's: its file stays") << own << left << false << true << none << left;
        QTest::newRow("unreadable bytes move as they are") << QByteArray("{broken") << none << false << false << none
                                                           << QByteArray("{broken");
    }

    void renameCarriesTheFile()
    {
        QFETCH(QByteArray, second);
        QFETCH(QByteArray, renamed);
        QFETCH(bool, secondListed);
        QFETCH(bool, renamedListed);
        QFETCH(QByteArray, secondAfter);
        QFETCH(QByteArray, renamedAfter);
        const auto place = [](const QString& path, const QByteArray& bytes) {
            if (!bytes.isNull())
                TestAppEnvironment::writeFile(path, bytes);
        };
        place(deviceFile("K1", "Second"), second);
        place(deviceFile("K1", "Renamed"), renamed);
        // The current file follows the rename.
        const QString current = second.isNull() ? "Office" : "Second";
        QVERIFY(engine->loadConfigForDevice("K1", current));

        QVERIFY(engine->renameDeviceConfig("K1", "Second", "Renamed", {secondListed, renamedListed}));
        const auto held = [this](const QString& name) {
            const QString path = deviceFile("K1", name);
            return QFile::exists(path) ? TestAppEnvironment::readFile(path) : QByteArray();
        };
        QCOMPARE(held("Second"), secondAfter);
        QCOMPARE(held("Renamed"), renamedAfter);
        QCOMPARE(engine->currentFilePath(), deviceFile("K1", second.isNull() ? "Office" : "Renamed"));
    }

    void renameRefusesNamesThatAreNoFiles()
    {
        TestAppEnvironment::writeFile(deviceFile("K1", "Second"), "{}");
        QVERIFY(!engine->renameDeviceConfig("K1", "Second", "../Escape", {}));
        QVERIFY(!engine->renameDeviceConfig("K1", "..", "Renamed", {}));
        QCOMPARE(TestAppEnvironment::filesBelow(env->configurationsFolder()), QStringList {"K1/Second.json"});
    }

    void cloudCopyGoesToTemp_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("named") << "Upload 1"
                               << "/temp/M1/Upload 1_upload.json";
        QTest::newRow("device name in place of an empty one") << ""
                                                              << "/temp/M1/M1_upload.json";
    }

    void cloudCopyGoesToTemp()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        const QJsonDocument document(QJsonObject {{"Dpi", 2}});
        QVERIFY(engine->saveCloudDriverConfig(document, "M1", fileName));
        QCOMPARE(engine->getCloudDriverConfigPath(), env->configLocation() + expected);
        QCOMPARE(TestAppEnvironment::readFile(env->configLocation() + expected), document.toJson());
    }

    void deletingConfigurations()
    {
        QVERIFY(engine->loadConfigForDevice("M1", "Default"));
        QVERIFY(engine->loadConfigForDevice("M1", "Game"));
        QVERIFY(engine->deleteDeviceConfig("M1", "Default", 0));
        QVERIFY(!QFileInfo::exists(deviceFile("M1", "Default")));

        // An empty path means the current file.
        QVERIFY(engine->deleteDeviceConfig(QString()));
        QVERIFY(!QFileInfo::exists(deviceFile("M1", "Game")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("deviceConfig is not exist"));
        QVERIFY(!engine->deleteDeviceConfig(QString()));

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("deleteConfig error"));
        QVERIFY(!engine->deleteDeviceConfig("M1", "", 0));
    }

    void nothingOutsideTheFoldersIsDeletedOrCreated()
    {
        QTemporaryDir outside;
        const QString stranger = outside.filePath("profile.json");
        TestAppEnvironment::writeFile(stranger, "{}");
        QVERIFY(!engine->deleteDeviceConfig(stranger));
        QVERIFY(!DeviceConfigEngine::checkDeviceConfig(outside.filePath("new.json")));
        QCOMPARE(TestAppEnvironment::filesBelow(outside.path()), QStringList {"profile.json"});
        // Reading an exported profile from anywhere is fine.
        QVERIFY(engine->getDeviceConfig(stranger).isObject());
    }

    // Only configs/<device>/<name>.json is a configuration to delete.
    void otherFilesAreNoConfigurations()
    {
        env->writeConfig("{}");
        QVERIFY(engine->saveCloudDriverConfig(QJsonDocument(QJsonObject()), "M1", "Game"));
        TestAppEnvironment::writeFile(env->configurationsFolder() + "/M1/notes.txt", "keep");
        TestAppEnvironment::writeFile(env->configurationsFolder() + "/M1/.json", "keep");
        const QStringList before = TestAppEnvironment::filesBelow(env->configLocation());

        const QStringList refused {
            env->configFilePath(), engine->getCloudDriverConfigPath(), env->configurationsFolder() + "/M1/notes.txt",
            env->configurationsFolder() + "/M1/.json", env->configurationsFolder() + "/M1/../config.json"};
        for (const QString& path : refused) {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not a device configuration file"));
            QVERIFY2(!engine->deleteDeviceConfig(path), qPrintable(path));
        }
        QCOMPARE(TestAppEnvironment::filesBelow(env->configLocation()), before);
    }

    void linksCannotEscape_data()
    {
        QTest::addColumn<QString>("link");   // below configs/
        QTest::addColumn<QString>("target"); // below the outside folder
        QTest::addColumn<QString>("current");
        // Clearing a real device folder removes a link in it, not its target.
        QTest::addColumn<bool>("clearable");
        QTest::newRow("linked file") << "M1/Link.json"
                                     << "profile.json"
                                     << "M1/Link.json" << true;
        QTest::newRow("linked device folder") << "Linked"
                                              << ""
                                              << "Linked/profile.json" << false;
    }

    // The path is judged where it really leads: such a configuration is
    // neither deleted, nor loaded, nor saved.
    void linksCannotEscape()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, current);
        QFETCH(bool, clearable);
        QTemporaryDir outside;
        TestAppEnvironment::writeFile(outside.filePath("profile.json"), "{}");
        const QString configs = env->configurationsFolder();
        QVERIFY(QDir().mkpath(configs + "/M1"));
        QVERIFY(QFile::link(outside.filePath(target), configs + "/" + link));

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not a device configuration file"));
        QVERIFY(!engine->deleteDeviceConfig(configs + "/" + current));
        const QString device = current.section('/', 0, 0);
        const QString name = current.section('/', 1).chopped(5);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not a file of a device folder"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Create User Config Error"));
        QVERIFY(!engine->loadConfigForDevice(device, name));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not a file of a device folder"));
        QVERIFY(!engine->saveDeviceConfig(QJsonDocument(QJsonObject {{"DPI", 1}})));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("deviceConfig is not exist"));
        QVERIFY(!engine->deleteDeviceConfig(QString()));
        if (clearable)
            QVERIFY(engine->loadConfigForDevice(device, "Default"));
        else
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Refused to clear"));
        QCOMPARE(engine->clearDirectory(), clearable);
        QCOMPARE(TestAppEnvironment::filesBelow(outside.path()), QStringList {"profile.json"});
        QCOMPARE(TestAppEnvironment::readFile(outside.filePath("profile.json")), QByteArray("{}"));
    }

    // A device folder that becomes a link after its file was loaded takes
    // no save.
    void folderLinkedAfterLoadingTakesNoSave()
    {
        QTemporaryDir outside;
        QVERIFY(engine->loadConfigForDevice("M1", "Game"));
        const QString folder = env->configurationsFolder() + "/M1";
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(outside.path(), folder));

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("not a file of a device folder"));
        QVERIFY(!engine->saveDeviceConfig(QJsonDocument(QJsonObject {{"DPI", 1}})));
        QVERIFY(TestAppEnvironment::filesBelow(outside.path()).isEmpty());
    }

    void clearDirectoryRemovesOneDeviceModel()
    {
        env->writeConfig("{}");
        QVERIFY(engine->loadConfigForDevice("K2", "Default"));
        QVERIFY(engine->loadConfigForDevice("M1", "Default"));
        QVERIFY(engine->loadConfigForDevice("M1", "Game"));

        QVERIFY(engine->clearDirectory());
        QCOMPARE(TestAppEnvironment::filesBelow(env->configurationsFolder()),
                 (QStringList {"K2/Default.json", "config.json"}));
        // Nothing left to remove is no failure.
        QVERIFY(engine->clearDirectory());
    }

    void clearDirectoryWithoutDeviceDeletesNothing()
    {
        env->writeConfig("{}");
        TestAppEnvironment::writeFile(deviceFile("M1", "Default"), "{}");
        const QStringList before = TestAppEnvironment::filesBelow(env->configLocation());

        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Refused to clear"));
        QVERIFY(!engine->clearDirectory());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Refused device configuration name"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Create User Config Error"));
        QVERIFY(!engine->loadConfigForDevice("", "Default"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Refused to clear"));
        QVERIFY(!engine->clearDirectory());
        QCOMPARE(TestAppEnvironment::filesBelow(env->configLocation()), before);
    }

    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty device") << ""
                                      << "Default";
        QTest::newRow("empty name") << "M1"
                                    << "";
        QTest::newRow("parent device") << ".."
                                       << "evil";
        QTest::newRow("climbing name") << "M1"
                                       << "../../evil";
        QTest::newRow("separator in device") << "M1/../.."
                                             << "evil";
        QTest::newRow("backslash") << "M1"
                                   << "..\\evil";
        QTest::newRow("control character") << "M1"
                                           << "a\nb";
    }

    void unsafeNamesAreRefused()
    {
        QFETCH(QString, device);
        QFETCH(QString, name);
        // What a climbing name would reach.
        TestAppEnvironment::writeFile(env->configLocation() + "/evil.json", "{\"keep\": true}");
        TestAppEnvironment::writeFile(env->configLocation() + "/evil_upload.json", "{\"keep\": true}");
        env->writeConfig("{}");
        const QStringList before = TestAppEnvironment::filesBelow(env->configLocation());
        const QJsonDocument document(QJsonObject {{"Dpi", 1}});

        QVERIFY(!engine->loadConfigForDevice(device, name));
        QVERIFY(engine->deviceConfigInfo().filePath().isEmpty());
        QVERIFY(!engine->saveDeviceConfig(document));
        QVERIFY(!engine->clearDeviceConfig());
        QVERIFY(!engine->isFirstWrite());
        QVERIFY(!engine->deleteDeviceConfig(device, name, 0));
        QVERIFY(!engine->deleteDeviceConfig(QString()));
        QVERIFY(!engine->clearDirectory());
        if (!name.isEmpty())
            QVERIFY(!engine->saveCloudDriverConfig(document, device, name));

        QCOMPARE(TestAppEnvironment::filesBelow(env->configLocation()), before);
        QCOMPARE(TestAppEnvironment::readFile(env->configLocation() + "/evil.json"), QByteArray("{\"keep\": true}"));
    }
};

TAVIX_TEST_MAIN(TestDeviceConfigEngine)
#include "tst_deviceconfigengine.moc"
