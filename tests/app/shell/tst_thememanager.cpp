#include "TestMain.h"

#include "shell/SystemAppearance.h"
#include "shell/ThemeManager.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>

namespace {

// A probe that prints what gsettings would, and ends with the exit code.
void answerWith(const QString& printed, int exitCode = 0)
{
    SystemAppearance::setProbeCommand(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$0\"; exit $1"), printed, QString::number(exitCode)});
}

} // namespace

class TestThemeManager : public QObject
{
    Q_OBJECT

private:
    QStringList events;

    void record(ThemeManager& manager)
    {
        events.clear();
        connect(&manager, &ThemeManager::currentThemeChanged, this, [this] { events << "currentThemeChanged"; });
        connect(&manager, &ThemeManager::themeChanged, this,
                [this](const QString& theme) { events << "themeChanged " + theme; });
        connect(&manager, &ThemeManager::themeFlagChanged, this, [this] { events << "themeFlagChanged"; });
    }

private slots:
    void cleanup()
    {
        SystemAppearance::setProbeCommand(QString(), {});
        QGuiApplication::setPalette(QPalette());
    }

    void setCurrentTheme_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("flag");

        QTest::newRow("light again") << "LightTheme.qml"
                                     << "LightTheme.qml"
                                     << QStringList {"currentThemeChanged", "themeChanged LightTheme.qml"} << 0;
        QTest::newRow("to dark") << "LightTheme.qml"
                                 << "DarkTheme.qml"
                                 << QStringList {"currentThemeChanged", "themeChanged DarkTheme.qml",
                                                 "themeFlagChanged"}
                                 << 1;
        QTest::newRow("to light") << "DarkTheme.qml"
                                  << "LightTheme.qml"
                                  << QStringList {"currentThemeChanged", "themeChanged LightTheme.qml",
                                                  "themeFlagChanged"}
                                  << 0;
        QTest::newRow("unknown name keeps the flag")
            << "DarkTheme.qml"
            << "Sepia.qml" << QStringList {"currentThemeChanged", "themeChanged Sepia.qml"} << 1;
    }

    void setCurrentTheme()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        QFETCH(int, flag);

        ThemeManager manager;
        manager.setCurrentTheme(from);
        record(manager);
        QVERIFY(QMetaObject::invokeMethod(&manager, "setCurrentTheme", Q_ARG(QString, to)));
        QCOMPARE(events, expected);
        QCOMPARE(manager.currentTheme(), to);
        QCOMPARE(manager.property("themeFlag").toInt(), flag);
    }

    void startsLight()
    {
        ThemeManager manager;
        QCOMPARE(manager.currentTheme(), QStringLiteral("LightTheme.qml"));
        QCOMPARE(manager.themeFlag(), 0);
        record(manager);
        manager.setThemeFlag(0);
        manager.setThemeFlag(1);
        QCOMPARE(events, QStringList {"themeFlagChanged"});
    }

    void themeForSkinMode_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("theme");

        QTest::newRow("light mode") << "'prefer-dark'" << 0 << 0 << "LightTheme.qml";
        QTest::newRow("dark mode") << "'default'" << 0 << 1 << "DarkTheme.qml";
        QTest::newRow("other mode") << "'prefer-dark'" << 0 << 5 << "LightTheme.qml";
        QTest::newRow("system dark") << "'prefer-dark'\n" << 0 << 2 << "DarkTheme.qml";
        QTest::newRow("system dark, loosely written") << "  'Prefer-Dark'  \n" << 0 << 2 << "DarkTheme.qml";
        QTest::newRow("system default") << "'default'\n" << 0 << 2 << "LightTheme.qml";
        QTest::newRow("system prefers light") << "'prefer-light'\n" << 0 << 2 << "LightTheme.qml";
        QTest::newRow("nothing printed") << "" << 0 << 2 << "LightTheme.qml";
        // No such key: the light palette of the offscreen platform decides.
        QTest::newRow("probe fails") << "'prefer-dark'" << 1 << 2 << "LightTheme.qml";
    }

    void themeForSkinMode()
    {
        QFETCH(QString, printed);
        QFETCH(int, exitCode);
        QFETCH(int, mode);
        QFETCH(QString, theme);

        answerWith(printed, exitCode);
        ThemeManager manager;
        QCOMPARE(manager.getThemeName(mode), theme);
    }

    // Without gsettings the palette decides.
    void paletteWhenNoProbe()
    {
        SystemAppearance::setProbeCommand(QStringLiteral("/nonexistent/gsettings"), {});
        QVERIFY(!ThemeManager::isDarkMode());

        QPalette dark;
        dark.setColor(QPalette::Window, QColor("#1E2024"));
        dark.setColor(QPalette::WindowText, QColor("#E8EAED"));
        QGuiApplication::setPalette(dark);
        SystemAppearance::setProbeCommand(QStringLiteral("/nonexistent/gsettings"), {});
        ThemeManager manager;
        QCOMPARE(manager.getThemeName(2), QStringLiteral("DarkTheme.qml"));
    }

    // The command runs once; choosing the system theme asks again.
    void answerIsKept()
    {
        QTemporaryDir dir;
        const QString runs = dir.filePath("runs");
        SystemAppearance::setProbeCommand(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("echo run >> \"$0\"; printf \"'prefer-dark'\""), runs});
        auto runCount = [&] {
            QFile file(runs);
            return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
        };

        ThemeManager manager;
        QVERIFY(ThemeManager::isDarkMode());
        QCOMPARE(manager.getThemeName(2), QStringLiteral("DarkTheme.qml"));
        QCOMPARE(manager.getMACSystemTheme(), QStringLiteral("DarkTheme.qml"));
        QCOMPARE(runCount(), 1);

        record(manager);
        QVERIFY(QMetaObject::invokeMethod(&manager, "detectMacSystemTheme"));
        QCOMPARE(runCount(), 2);
        QCOMPARE(manager.currentTheme(), QStringLiteral("DarkTheme.qml"));
        QCOMPARE(manager.themeFlag(), 1);
        QCOMPARE(events, (QStringList {"currentThemeChanged", "themeChanged DarkTheme.qml", "themeFlagChanged"}));
    }

    // A probe that never answers costs the GUI thread its time-out, then the
    // palette decides.
    void hangingProbeTimesOut()
    {
        SystemAppearance::setProbeCommand(QStringLiteral("sleep"), {QStringLiteral("30")});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!ThemeManager::isDarkMode());
        QVERIFY2(clock.elapsed() < SystemAppearance::ProbeTimeoutMs + 1000,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(clock.elapsed() >= SystemAppearance::ProbeTimeoutMs - 50);
    }
};

TAVIX_TEST_MAIN(TestThemeManager)
#include "tst_thememanager.moc"
