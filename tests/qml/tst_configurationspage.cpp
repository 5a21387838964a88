#include "LogCapture.h"
#include "MousePageWindow.h"
#include "TestMain.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "settings/ConfigureManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/ConfigureModel.h"

#include <QQuickItem>

namespace {

constexpr int OpenTimeoutMs = 5000;
// The name the mouse gives its first configuration as it leaves the factory.
const QString FactoryName = QStringLiteral("Factory Config");

} // namespace

// The configurations page in the main window over a simulated wired nRF54
// mouse, chosen in the device list: what it reads from the mouse and what it
// writes into the mouse's memory.
class tst_ConfigurationsPage : public QObject
{
    Q_OBJECT

    MousePageWindow window;

    ConfigureManager* manager() const { return window.view()->deviceListManager()->configureManager(); }
    QQuickItem* shown(const QString& objectName) const { return window.shown(objectName); }
    BaseDevice* mouse() const { return manager()->currentDevice(); }

    int mouseCurrentConfiguration() const
    {
        return mouse()->getCurConfig().value("DataMap").toMap().value("ConfigID").toInt();
    }

    QString tileName(int row) const
    {
        QQuickItem* tile = shown(QStringLiteral("configurationTile%1").arg(row));
        QQuickItem* name = tile ? MainViewHarness::visualChild(tile, "configurationName") : nullptr;
        return name ? name->property("text").toString() : QString();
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

    void cleanupTestCase() { window.stop(); }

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
        QCOMPARE(mouse()->getConfigName(1), QStringLiteral("Night"));
        QCOMPARE(mouseCurrentConfiguration(), 1);
        QTRY_COMPARE(tileName(2), QStringLiteral("Night"));
        QCOMPARE(manager()->selectedIndex(), 2);

        // Rename the new one through its tile's button.
        window.click(MainViewHarness::visualChild(shown("configurationTile2"), "renameConfiguration"));
        enterName(QStringLiteral("Day"));
        QTRY_COMPARE(tileName(2), QStringLiteral("Day"));
        QCOMPARE(mouse()->getConfigName(1), QStringLiteral("Day"));

        // Switch back by a click on the first configuration.
        window.click(shown("configurationTile1"));
        QCOMPARE(manager()->curConfigName(), FactoryName);
        QCOMPARE(mouseCurrentConfiguration(), 0);
        QCOMPARE(shown("profileButton")->property("text").toString(), QStringLiteral("My profile: Factory Config"));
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
        QVERIFY(mouse()->getConfigName(1).isEmpty());

        // Closing binds the device list's device again.
        QQuickItem* mask = shown("profileMask");
        window.click(mask, 0.02);
        QTRY_VERIFY(!shown("userConfigure"));
        QVERIFY(manager()->currentDevice());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_ConfigurationsPage)
#include "tst_configurationspage.moc"
