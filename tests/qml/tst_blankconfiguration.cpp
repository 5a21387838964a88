#include "LogCapture.h"
#include "MainViewHarness.h"
#include "MousePageWindow.h"
#include "TestMain.h"
#include "ToastLog.h"

#include "shell/ViewHandler.h"

#include <QQuickItem>

namespace {

constexpr int DpiModule = 20;
constexpr int RemapModule = 21;
constexpr int PerformanceModule = 22;
constexpr int ShownMs = 5000;
const QString Unset = QStringLiteral("\u2013");

} // namespace

// The pages of a mouse whose current configuration reads as blank memory,
// as one no one ever wrote does: each shows what is unset as unset (a dash,
// no level, no rate marked) and raises no error, for nothing failed.
class tst_BlankConfiguration : public QObject
{
    Q_OBJECT

    MousePageWindow window;

    QQuickItem* shown(const QString& objectName) const
    {
        return MainViewHarness::visibleBelow(window.view()->rootObject(), objectName);
    }

    void verifyDpiUnset() const
    {
        // The dash shows as well while the levels are read: they are in once
        // the add cell shows.
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("addLevelCell")), ShownMs);
        QQuickItem* dpi = shown(QStringLiteral("currentDpi"));
        QVERIFY(dpi);
        QTRY_COMPARE_WITH_TIMEOUT(dpi->property("text").toString(), Unset, ShownMs);
        QVERIFY(!shown(QStringLiteral("levelCell1")));
    }

    void verifyButtonsUnset() const
    {
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("keyButton0")), ShownMs);
        const auto labels = [this] {
            QStringList texts;
            for (int i = 0; QQuickItem* button = shown(QStringLiteral("keyButton%1").arg(i)); ++i) {
                const QQuickItem* label = MainViewHarness::visualChild(button, QStringLiteral("keyLabel"));
                texts << (label ? label->property("text").toString() : QString());
            }
            return texts;
        };
        QTRY_VERIFY_WITH_TIMEOUT(labels().contains(Unset), ShownMs);
        QVERIFY2(!labels().contains(QString()), qPrintable(labels().join(", ")));
    }

    void verifyNoRateMarked() const
    {
        // What the page reads as it opens has come in.
        QVERIFY(window.settle());
        QVERIFY(shown(QStringLiteral("pollingRateOption0")));
        for (int i = 0; i < 7; ++i) {
            const QQuickItem* rate = shown(QStringLiteral("pollingRateOption%1").arg(i));
            QVERIFY(!rate || !rate->property("selected").toBool());
        }
    }

private slots:
    // The configuration the mouse is in holds zeros but for its name.
    void initTestCase()
    {
        QVERIFY(window.start(QStringLiteral("Oskel X1"), QStringLiteral("wired"), [this] {
            window.mouse().firmware.writeMemory(window.mouse().area(0),
                                                QByteArray(int(SimNordic54Mouse::ConfigName), '\0'));
        }));
        window.zoom(1.0f);
    }

    void cleanupTestCase() { window.stop(); }

    void showsUnsetValuesWithoutAnError_data()
    {
        QTest::addColumn<int>("module");
        QTest::newRow("DPI") << DpiModule;
        QTest::newRow("remap") << RemapModule;
        QTest::newRow("performance") << PerformanceModule;
    }

    void showsUnsetValuesWithoutAnError()
    {
        QFETCH(int, module);
        LogCapture log;
        ToastLog toasts(window.view()->promptManager());
        QVERIFY(window.openPage(module));
        if (module == DpiModule)
            verifyDpiUnset();
        else if (module == RemapModule)
            verifyButtonsUnset();
        else
            verifyNoRateMarked();
        // The page faded in, for its picture.
        QVERIFY(window.settle());
        QVERIFY(window.shoot(QStringLiteral("blank-configuration-") + QTest::currentDataTag()));
        QVERIFY2(toasts.isEmpty(), qPrintable(toasts.shown().join('\n')));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_BlankConfiguration)
#include "tst_blankconfiguration.moc"
