#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "dataengine/ReadDataHandler.h"
#include "profiles/KbConfigManager.h"
#include "profiles/MsConfigManager.h"
#include "shell/PointerCenter.h"

#include <QPointer>
#include <QSignalSpy>

class TestPointerCenter : public QObject
{
    Q_OBJECT

private:
    TestAppEnvironment env;
    ReadDataHandler engine;

    static PointerCenter& center() { return PointerCenter::instance(); }

    // True when the translator's three links to the engine are in place;
    // checking takes them down.
    bool takeDownLinks(ConfigManager* translator)
    {
        const bool request = QObject::disconnect(translator, &ConfigManager::requestDeviceData, &engine,
                                                 &ReadDataHandler::getDeviceData);
        const bool results = QObject::disconnect(&engine, &ReadDataHandler::emitReadDeviceData, translator,
                                                 &ConfigManager::onDeviceData);
        const bool write =
            QObject::disconnect(translator, &ConfigManager::writeDeviceData, &engine, &ReadDataHandler::setWriteTask);
        return request && results && write;
    }

private slots:
    // Runs first: nothing has been registered in this process yet.
    void noneAtFirst()
    {
        QVERIFY(!center().getConfigManager());
        QVERIFY(!center().getLoginManager());
        QVERIFY(!center().getPromptManager());
        QVERIFY(!center().getKBServiceManager());
        QVERIFY(!center().getKBLightingManager());
    }

    void translatorPerDeviceType_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("className");
        QTest::newRow("keyboard") << 0 << KbConfigManager::staticMetaObject.className();
        QTest::newRow("mouse") << 1 << MsConfigManager::staticMetaObject.className();
    }

    void translatorPerDeviceType()
    {
        QFETCH(int, deviceType);
        QFETCH(QString, className);
        center().initConfigManager(deviceType, "D1", 5, &engine);
        ConfigManager* translator = center().getConfigManager();
        QVERIFY(translator);
        QCOMPARE(translator->metaObject()->className(), className);
        QCOMPARE(translator->deviceName(), QString("D1"));
        QCOMPARE(translator->chipType(), 5);
        QCOMPARE(translator->parent(), &center());
        QVERIFY(takeDownLinks(translator));
    }

    void replacingReleasesTheOldTranslator()
    {
        center().initConfigManager(1, "M1", 0, &engine);
        QPointer<ConfigManager> first = center().getConfigManager();
        QSignalSpy firstSaved(first.data(), &ConfigManager::cloudConfigSaved);

        center().initConfigManager(1, "M2", 0, &engine);
        ConfigManager* second = center().getConfigManager();
        QVERIFY(second != first);
        QSignalSpy secondSaved(second, &ConfigManager::cloudConfigSaved);
        // Still usable by whoever holds it during this call.
        QVERIFY(first);

        emit engine.emitReadDeviceData({{"Dpi", 1}}, "upload");
        QCOMPARE(firstSaved.count(), 0);
        QCOMPARE(secondSaved.count(), 1);
        QVERIFY(!takeDownLinks(first));
        QTRY_VERIFY(first.isNull());
        QVERIFY(takeDownLinks(second));
    }

    void otherDeviceTypesLeaveNone()
    {
        center().initConfigManager(0, "K1", 0, &engine);
        QPointer<ConfigManager> keyboard = center().getConfigManager();

        center().initConfigManager(2, "H1", 0, &engine);
        QVERIFY(!center().getConfigManager());
        QVERIFY(keyboard);
        QVERIFY(!takeDownLinks(keyboard));
        QTRY_VERIFY(keyboard.isNull());
    }
};

TAVIX_TEST_MAIN(TestPointerCenter)
#include "tst_pointercenter.moc"
