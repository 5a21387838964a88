#include "LogCapture.h"
#include "TestMain.h"
#include "WindowWalk.h"

// Every module and tab of the device page walked on simulated devices of
// each kind, a value changed on each as a user changes it, with no device
// exchange made on the GUI thread and no QML warning.
class tst_WindowWalk : public QObject
{
    Q_OBJECT

    WindowWalk walk;

private slots:
    void walksTheWindow_data()
    {
        WindowWalk::addRows(
            {"Korrin K104", "Morvi HE75", "Morvi HE87", "Oskel X1", "Astrel A1", "Nimbra NL1", "Caldo Dock D1"});
    }
    void walksTheWindow() { walk.runRow(); }

    void cleanupTestCase()
    {
        LogCapture log;
        walk.stop();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_WindowWalk)
#include "tst_windowwalk.moc"
