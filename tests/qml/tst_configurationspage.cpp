#include "DrawnItems.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "MousePageWindow.h"
#include "PageFit.h"
#include "TestMain.h"
#include "TextContrast.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "settings/CloudProfileClient.h"
#include "settings/ConfigureManager.h"
#include "settings/ConfigureTiming.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/AppModel.h"
#include "shell/models/ConfigureModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSemaphore>

#include <memory>

namespace {

// Opening and the first reads share the machine with seven other tests in CI.
constexpr int OpenTimeoutMs = 15000;
// The name the mouse gives its first configuration as it leaves the factory.
const QString FactoryName = QStringLiteral("Factory Config");
const QVariantList UploadedLevels {400, 800, 1600};
const QVariantList ChangedLevels {1000, 2000, 3000};
// The smallest scale the software settings offer.
constexpr float SmallestScale = 0.8f;

QByteArray envelope(const QJsonValue& data)
{
    return QJsonDocument(QJsonObject {{"code", 0}, {"data", data}}).toJson();
}

} // namespace

// The configurations page in the main window over a simulated wired nRF54
// mouse, chosen in the device list: what it reads from the mouse and what it
// writes into the mouse's memory.
class tst_ConfigurationsPage : public QObject
{
    Q_OBJECT

    MousePageWindow window;
    LocalHttpServer cloud;
    QMutex storedLock;
    QByteArray stored;

    ConfigureManager* manager() const { return window.view()->deviceListManager()->configureManager(); }
    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }
    BaseDevice* mouse() const { return manager()->currentDevice(); }

    QQuickItem* cloudButton(const char* name) const
    {
        return MainViewHarness::visualChild(shown("configurationTile1"), name);
    }

    QVariantList mouseDpiLevels() const
    {
        const GuiExchangeCheck::TestOwnExchanges look;
        return mouse()->getDPIListInfo().value("DataMap").toMap().value("DPIListX").toList();
    }

    bool setMouseDpiLevels(const QVariantList& levels) const
    {
        const GuiExchangeCheck::TestOwnExchanges setUp;
        return mouse()->setDPIListInfo({{"DPIListX", levels}, {"DPIListY", levels}, {"CurDpiGear", 1}, {"Size", 3}});
    }

    // The upload service keeps the file it was sent; the list offers it.
    void serveCloud()
    {
        cloud.on("/v1/file/upload", [this](const LocalHttpServer::Request& request) {
            QMutexLocker locker(&storedLock);
            stored = request.body.mid(request.body.indexOf('{'),
                                      request.body.lastIndexOf('}') - request.body.indexOf('{') + 1);
            return LocalHttpServer::Response::json(200, envelope(QJsonObject {{"filePath", cloud.url("files/p1")}}));
        });
        cloud.on("/v1/driver/config3/save", LocalHttpServer::Response::json(200, envelope({})));
        cloud.on("/files/p1", [this](const LocalHttpServer::Request&) {
            QMutexLocker locker(&storedLock);
            return LocalHttpServer::Response::ok(stored, "application/json");
        });
        const QJsonObject row {{"id", 7},
                               {"filePath", cloud.url("files/p1")},
                               {"configType", "Oskel X1"},
                               {"name", FactoryName + "_upload.json"},
                               {"uploadTime", "2025-03-07T10:05:00.000"}};
        cloud.on("/v1/driver/config3/get", LocalHttpServer::Response::json(200, envelope(QJsonArray {row})));
    }

    // What the mouse holds, as the test reads it.
    int mouseCurrentConfiguration() const
    {
        const GuiExchangeCheck::TestOwnExchanges look;
        return mouse()->getCurConfig().value("DataMap").toMap().value("ConfigID").toInt();
    }
    QString mouseConfigName(int index) const
    {
        const GuiExchangeCheck::TestOwnExchanges look;
        return mouse()->getConfigName(index);
    }

    QString tileName(int row) const
    {
        QQuickItem* tile = shown(QStringLiteral("configurationTile%1").arg(row));
        QQuickItem* name = tile ? MainViewHarness::visualChild(tile, "configurationName") : nullptr;
        return name ? name->property("text").toString() : QString();
    }

    void openPage()
    {
        if (!shown("userConfigure"))
            window.click(shown("profileButton"));
        QTRY_VERIFY(shown("userConfigure"));
    }

    // Names the configuration in the open name dialog.
    void enterName(const QString& name)
    {
        QQuickItem* field = shown("nameField");
        QVERIFY(field);
        field->setProperty("text", name);
        window.click(shown("confirmButton"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(window.start(QStringLiteral("Oskel X1"), QStringLiteral("wired")));
        QTRY_VERIFY_WITH_TIMEOUT(manager()->currentDevice(), OpenTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(manager()->curConfigName(), FactoryName, OpenTimeoutMs);
    }

    void cleanupTestCase()
    {
        CloudProfileClient::setServerForTests({});
        window.stop();
    }

    void listsAddsRenamesAndSwitches()
    {
        LogCapture log;
        window.click(shown("profileButton"));
        QTRY_VERIFY(shown("userConfigure"));
        QCOMPARE(manager()->maxConfigNum(), 8);
        QVERIFY(shown("addConfigurationTile"));
        QCOMPARE(tileName(1), FactoryName);
        QCOMPARE(manager()->selectedIndex(), 1);

        // Add: the name dialog, then the new configuration on the mouse,
        // current and default.
        window.click(shown("addConfigurationTile"));
        enterName(QStringLiteral("Night"));
        QTRY_COMPARE_WITH_TIMEOUT(manager()->curConfigName(), QStringLiteral("Night"), OpenTimeoutMs);
        QCOMPARE(mouseConfigName(1), QStringLiteral("Night"));
        QCOMPARE(mouseCurrentConfiguration(), 1);
        QTRY_COMPARE(tileName(2), QStringLiteral("Night"));
        QCOMPARE(manager()->selectedIndex(), 2);

        // Rename the new one through its tile's button: the field starts
        // with its name, and the title bar goes from one name to the other.
        QStringList titles;
        const QMetaObject::Connection titled =
            connect(manager(), &ConfigureManager::curConfigNameChanged, this,
                    [this, &titles] { titles << shown("profileButton")->property("text").toString(); });
        window.click(MainViewHarness::visualChild(shown("configurationTile2"), "renameConfiguration"));
        QTRY_VERIFY(shown("nameField"));
        QCOMPARE(shown("nameField")->property("text").toString(), QStringLiteral("Night"));
        enterName(QStringLiteral("Day"));
        QTRY_COMPARE(tileName(2), QStringLiteral("Day"));
        QTRY_COMPARE(mouseConfigName(1), QStringLiteral("Day"));
        QTRY_COMPARE(shown("profileButton")->property("text").toString(), QStringLiteral("My profile: Day"));
        // Closed, the list and the current configuration are read again.
        window.click(shown("profileMask"), 0.02);
        QTRY_VERIFY(!shown("userConfigure"));
        QVERIFY(window.settle());
        disconnect(titled);
        QVERIFY2(!titles.contains(QStringLiteral("My profile")), qPrintable(titles.join(", ")));
        QCOMPARE(shown("profileButton")->property("text").toString(), QStringLiteral("My profile: Day"));
        window.click(shown("profileButton"));
        QTRY_VERIFY(shown("userConfigure"));

        // Switch back by a click on the first configuration.
        window.click(shown("configurationTile1"));
        QTRY_COMPARE(manager()->curConfigName(), FactoryName);
        QCOMPARE(mouseCurrentConfiguration(), 0);
        QCOMPARE(shown("profileButton")->property("text").toString(), QStringLiteral("My profile: Factory Config"));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // The mouse refuses the delete each time it is tried: a notice says so,
    // and the configuration stays in the list and on the mouse.
    void refusedDeleteSaysSoAndKeepsTheRow()
    {
        LogCapture log;
        QVERIFY(shown("userConfigure"));
        window.mouse().firmware.refuseWrites(ConfigureTiming::DeleteTries);
        window.click(MainViewHarness::visualChild(shown("configurationTile2"), "deleteConfiguration"));
        QTRY_VERIFY(shown("confirmation"));
        QCOMPARE(shown("confirmation")->property("titleText").toString(), QStringLiteral("Delete mouse configuration"));
        window.click(MainViewHarness::visualChild(shown("confirmation"), "confirmButton"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("notice"), OpenTimeoutMs);
        QCOMPARE(shown("notice")->property("titleText").toString(), QStringLiteral("Delete mouse configuration"));
        QCOMPARE(shown("notice")->property("titleText2").toString(),
                 QStringLiteral("The device did not delete this configuration, so it stays in the list."));
        QCOMPARE(manager()->configModel()->rowCount(), 3);
        QCOMPARE(tileName(2), QStringLiteral("Day"));
        QCOMPARE(mouseConfigName(1), QStringLiteral("Day"));

        window.click(MainViewHarness::visualChild(shown("notice"), "confirmButton"));
        QTRY_VERIFY(!shown("notice"));
        QVERIFY(shown("userConfigure"));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void deletesAfterConfirmation()
    {
        LogCapture log;
        QVERIFY(shown("userConfigure"));
        window.click(MainViewHarness::visualChild(shown("configurationTile2"), "deleteConfiguration"));
        QTRY_VERIFY(shown("confirmation"));
        window.click(MainViewHarness::visualChild(shown("confirmation"), "confirmButton"));
        QTRY_COMPARE(manager()->configModel()->rowCount(), 2);
        QVERIFY(mouseConfigName(1).isEmpty());

        // Closing binds the device list's device again.
        QQuickItem* mask = shown("profileMask");
        window.click(mask, 0.02);
        QTRY_VERIFY(!shown("userConfigure"));
        QVERIFY(manager()->currentDevice());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // Signed in, the selected configuration's cloud buttons send the whole
    // profile up and write it back into the mouse.
    void cloudRoundTripRestoresTheMouse()
    {
        LogCapture log;
        serveCloud();
        CloudProfileClient::setServerForTests(cloud.baseUrl());
        window.click(shown("profileButton"));
        QTRY_VERIFY(shown("userConfigure"));
        QVERIFY(!shown("applicationsRow")->isVisible());
        window.view()->setToken(QStringLiteral("tok"));
        window.view()->setLoginSuccess(true);
        QVERIFY(setMouseDpiLevels(UploadedLevels));
        // A fresh simulated mouse reads its lift-off height as unknown, which
        // it then refuses to take back.
        {
            const GuiExchangeCheck::TestOwnExchanges setUp;
            QVERIFY(mouse()->setSilentHeight(1));
        }
        // The profile starts with the firmware versions.
        window.mouse().setVersion(0, {1, 105, 0});
        window.mouse().setVersion(1, {1, 210, 0});

        QTRY_COMPARE_WITH_TIMEOUT(manager()->curConfigName(), FactoryName, OpenTimeoutMs);
        QCOMPARE(manager()->selectedIndex(), 1);
        QTRY_VERIFY(shown("configurationTile1") && cloudButton("uploadProfile")->isVisible());
        window.click(cloudButton("uploadProfile"));
        QTRY_VERIFY(shown("uploadConfigFrame"));
        QCOMPARE(shown("profileNameField")->property("text").toString(), FactoryName);
        window.click(shown("confirmUploadButton"));
        QTRY_COMPARE_WITH_TIMEOUT(cloud.requestCount("/v1/driver/config3/save"), 1, 20000);
        QTRY_VERIFY(!shown("progressDialog"));

        QVERIFY(setMouseDpiLevels(ChangedLevels));
        window.click(cloudButton("downloadProfile"));
        QTRY_VERIFY(shown("downloadConfigFrame"));
        QQuickItem* row = shown("cloudProfile0");
        QVERIFY(row);
        QCOMPARE(MainViewHarness::visualChild(row, "cloudProfileName")->property("text").toString(), FactoryName);
        window.click(shown("confirmDownloadButton"));
        QTRY_COMPARE_WITH_TIMEOUT(mouseDpiLevels(), UploadedLevels, 20000);
        QTRY_VERIFY(!shown("progressDialog"));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // The row is hidden as in the macOS build; shown, a configuration
    // dropped on an application binds to it.
    void gamesAndAppsRowBindsConfigurations()
    {
        LogCapture log;
        QQuickItem* page = shown("userConfigure");
        QVERIFY(page);
        manager()->addGameConfiguration("Racer", "/opt/racer", QString(), QString(), false);
        page->setProperty("applicationsShown", true);
        QTRY_VERIFY(shown("applicationTile0"));
        page->setProperty("configId", 0);
        page->setProperty("configName", FactoryName);
        page->setProperty("inButton", true);
        QMetaObject::invokeMethod(page, "bindToApplication", Q_ARG(QVariant, 0));
        QCOMPARE(manager()->appModel()->subConfigModelAtIndex(0)->rowCount(), 1);

        QVERIFY(MainViewHarness::visualChild(shown("applicationTile0"), "applicationDetails")->isVisible());
        QMetaObject::invokeMethod(shown("applicationTile0"), "details");
        QTRY_VERIFY(shown("appDetailsFrame"));
        QTRY_VERIFY(shown("appBinding0"));
        window.click(MainViewHarness::visualChild(shown("appBinding0"), "deleteAppBinding"));
        QTRY_VERIFY(!shown("appDetailsFrame"));
        QCOMPARE(manager()->appModel()->subConfigModelAtIndex(0)->rowCount(), 0);
        manager()->deleteGameAppConfigInfo(0);
        page->setProperty("applicationsShown", false);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // A pasted name longer than the 16 bytes the mouse keeps is cut between
    // two characters, in the field and on the mouse, and the field says so.
    void pastedLongNameIsCutToWhatTheMouseKeeps()
    {
        LogCapture log;
        openPage();
        window.click(shown("addConfigurationTile"));
        QQuickItem* field = shown("nameField");
        QVERIFY(field);
        QVERIFY(!window.visible("nameCutHint"));
        field->forceActiveFocus();
        const QString kept = QString::fromUtf8("ab\u591c\u95f4\u6a21\u5f0f");
        QGuiApplication::clipboard()->setText(kept + QString::fromUtf8("\u914d\u7f6e") + QString(200, 'x'));
        QMetaObject::invokeMethod(field, "paste");
        QCOMPARE(field->property("text").toString(), kept);
        QVERIFY(window.visible("nameCutHint"));
        QVERIFY(window.shoot(QStringLiteral("configuration-name-cut")));

        window.click(shown("confirmButton"));
        QTRY_COMPARE_WITH_TIMEOUT(manager()->curConfigName(), kept, OpenTimeoutMs);
        QTRY_COMPARE(tileName(2), kept);
        QCOMPARE(mouseConfigName(1), kept);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // A paste keeps what fits of it where it goes, between two characters;
    // one that would start the name with a blank is undone.
    void nameFieldKeepsWhatFits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << "Day" << 3 << " two"
                              << "Day two" << false;
        QTest::newRow("in the middle") << "Day" << 1 << "0123456789abcdef"
                                       << "D0123456789abcay" << true;
        QTest::newRow("four-byte characters") << "Night" << 5 << QString::fromUtf8("\U0001F600\U0001F600\U0001F600")
                                              << QString::fromUtf8("Night\U0001F600\U0001F600") << true;
        QTest::newRow("blank first") << "Day" << 0 << " "
                                     << "Day" << false;
    }

    void nameFieldKeepsWhatFits()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(bool, cut);
        openPage();
        window.click(shown("addConfigurationTile"));
        QQuickItem* field = shown("nameField");
        QVERIFY(field);
        QMetaObject::invokeMethod(shown("nameEntry"), "openWith", Q_ARG(QVariant, before));
        field->forceActiveFocus();
        field->setProperty("cursorPosition", cursor);
        QGuiApplication::clipboard()->setText(pasted);
        QMetaObject::invokeMethod(field, "paste");
        QCOMPARE(field->property("text").toString(), after);
        QCOMPARE(window.visible("nameCutHint"), cut);
        window.click(MainViewHarness::visualChild(shown("nameEntry"), "cancelButton"));
        QTRY_VERIFY(!window.visible("nameEntry"));
    }

    // The added configuration's tile before the mouse has answered: named,
    // marked as being added and offering no rename or delete, readable and
    // in its place in each theme, at the default size and the smallest.
    // Once the mouse answers it is current, and the mark goes.
    void addingTileReadsWell_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<float>("scale");
        for (const QString& theme : {ThemeManager::LightTheme, ThemeManager::DarkTheme}) {
            QTest::addRow("%s, default size", qPrintable(theme)) << theme << 1.0f;
            QTest::addRow("%s, smallest scale", qPrintable(theme)) << theme << SmallestScale;
        }
    }

    void addingTileReadsWell()
    {
        QFETCH(QString, theme);
        QFETCH(float, scale);
        LogCapture log;
        window.view()->themeManager()->setCurrentTheme(theme);
        window.zoom(scale);
        const auto restore = qScopeGuard([this] {
            window.view()->themeManager()->setCurrentTheme(ThemeManager::LightTheme);
            window.zoom(1.0f);
        });
        openPage();
        const int row = manager()->configModel()->rowCount();
        // The mouse's requests wait behind this one until it is let go.
        const auto gate = std::make_shared<QSemaphore>();
        mouse()->runRequest([gate] { gate->acquire(); }, RequestEffect::readDevice());
        const auto releaseOnFailure = qScopeGuard([gate] { gate->release(); });

        window.click(shown("addConfigurationTile"));
        enterName(QStringLiteral("Evening"));
        QTRY_COMPARE(tileName(row), QStringLiteral("Evening"));
        QTRY_VERIFY(!window.visible("nameEntry") && !window.visible("dialogMask"));
        QQuickItem* tile = shown(QStringLiteral("configurationTile%1").arg(row));
        const QPointer<QQuickItem> mark = MainViewHarness::visualChild(tile, "addingMark");
        QVERIFY(mark && mark->isVisible());
        QVERIFY(!MainViewHarness::visualChild(tile, "renameConfiguration")->isVisible());
        QVERIFY(window.shoot(QStringLiteral("configuration-adding-%1-%2")
                                 .arg(theme == ThemeManager::DarkTheme ? "dark" : "light")
                                 .arg(qRound(scale * 100))));
        const DrawnItems drawn(window.view());
        const QStringList unreadable = TextContrast::unreadable(drawn);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
        const QStringList misfits = PageFit::misfits(drawn, nullptr);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));

        gate->release();
        QTRY_COMPARE_WITH_TIMEOUT(manager()->curConfigName(), QStringLiteral("Evening"), OpenTimeoutMs);
        QTRY_VERIFY(!mark || !mark->isVisible());
        QCOMPARE(mouseConfigName(row - 1), QStringLiteral("Evening"));
        QVERIFY(manager()->deleteDeviceConfigInfo(row));
        QTRY_COMPARE(manager()->configModel()->rowCount(), row);
        QVERIFY(window.settle());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // The mouse unplugged while its configurations show: the page closes,
    // and the title bar names no configuration of it.
    void pageClosesWhenTheMouseGoes()
    {
        LogCapture log;
        openPage();
        window.mouse().device->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!shown("userConfigure"), OpenTimeoutMs);
        QVERIFY(!window.visible("profileMask"));
        QVERIFY(!window.visible("dialogMask"));
        QCOMPARE(manager()->currentDevice(), nullptr);
        QCOMPARE(shown("profileButton")->property("text").toString(), QStringLiteral("My profile"));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_ConfigurationsPage)
#include "tst_configurationspage.moc"
