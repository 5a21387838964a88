#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "settings/ConfigSetManager.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/MQuickView.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

class TestConfigSetManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<MQuickView> view;
    std::unique_ptr<ConfigEngine> config;

    void startWith(const QJsonObject& stored, const QJsonObject& defaults)
    {
        view.reset();
        config.reset();
        env = std::make_unique<TestAppEnvironment>();
        env->writeDefaultConfig(defaults);
        if (!stored.isEmpty())
            env->writeConfig(QJsonDocument(stored).toJson());
        config = std::make_unique<ConfigEngine>();
        config->setAppInfo(appInfoConstants());
        view = std::make_unique<MQuickView>(20, 3);
        view->setConfig(config.get());
    }

    QJsonObject storedConfig() const { return QJsonDocument::fromJson(env->readConfig()).object(); }

private slots:
    void cleanup()
    {
        view.reset();
        config.reset();
        env.reset();
    }

    void missingSwitchesGetTheirDefaults()
    {
        startWith({{"StartUpAuto", "yes"}, {"PopWindow", "true"}}, {{"MinimizeOnClose", "false"}});
        ConfigSetManager settings(view.get(), nullptr);
        const QJsonObject expected = {{"StartUpAuto", "false"},     {"PopWindow", "true"},
                                      {"OrvelPopup", "true"},       {"WindowsPopup", "true"},
                                      {"MinimizeOnClose", "false"}, {"MinimizeOnStartUp", "false"}};
        QCOMPARE(storedConfig(), expected);
        QVERIFY(settings.popWindow());
        QVERIFY(!settings.minimizeOnClose());
        QVERIFY(!settings.startUpAuto());
    }

    void settersWriteOnlyChanges()
    {
        startWith({}, {});
        ConfigSetManager settings(view.get(), nullptr);
        QSignalSpy changed(&settings, &ConfigSetManager::minimizeOnCloseChanged);
        QSignalSpy stored(config.get(), &ConfigEngine::configChanged);

        const QByteArray before = env->readConfig();
        settings.setMinimizeOnClose(true);
        QCOMPARE(env->readConfig(), before);
        QCOMPARE(changed.count(), 0);

        QVERIFY(settings.setProperty("minimizeOnClose", false));
        QCOMPARE(storedConfig().value("MinimizeOnClose"), QJsonValue("false"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(stored.count(), 1);
        QCOMPARE(stored.at(0).at(0).toString(), QStringLiteral("MinimizeOnClose"));
        QVERIFY(!settings.minimizeOnClose());

        // Read from the file at every read: another writer is seen at once.
        config->setContext("MinimizeOnClose", "true");
        QVERIFY(settings.minimizeOnClose());
    }
};

TAVIX_TEST_MAIN(TestConfigSetManager)
#include "tst_configsetmanager.moc"
