#include "FakeGsettings.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "shell/HostPointerSettings.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

using Setting = HostPointerSettings::Setting;

} // namespace

// The host's pointer speed and scroll settings: the desktop's speed through
// gsettings where it answers, kept values elsewhere, and commands that never
// hold the GUI thread.
class tst_HostPointerSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<FakeGsettings> gsettings;

    void useFakeGsettings(int setExitCode = 0)
    {
        gsettings.reset();
        gsettings = std::make_unique<FakeGsettings>(setExitCode);
    }

    static HostPointerSettings::Values readFrom(HostPointerSettings& host)
    {
        QSignalSpy read(&host, &HostPointerSettings::readFinished);
        host.read();
        if (!read.wait(5000))
            return {-1, -1, -1};
        return read.at(0).at(0).value<HostPointerSettings::Values>();
    }

    static bool writeTo(HostPointerSettings& host, Setting setting, int value)
    {
        QSignalSpy written(&host, &HostPointerSettings::written);
        host.write(setting, value);
        return written.wait(5000) && written.at(0).at(2).toBool();
    }

private slots:
    void init() { env = std::make_unique<TestAppEnvironment>(); }

    void cleanup()
    {
        gsettings.reset();
        HostPointerSettings::setCommand(QString(), {});
        HostPointerSettings::Timing::setForTest({});
        env.reset();
    }

    // The page's 1 to 20 spread evenly over the desktop's -1 to 1; every
    // step comes back as itself, and what lies outside is bounded.
    void speedMapping_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<double>("desktop");

        QTest::newRow("slowest") << 1 << -1.0;
        QTest::newRow("3") << 3 << -1.0 + 4.0 / 19;
        QTest::newRow("fastest") << 20 << 1.0;
        QTest::newRow("below") << -4 << -1.0;
        QTest::newRow("above") << 250 << 1.0;
    }

    void speedMapping()
    {
        QFETCH(int, speed);
        QFETCH(double, desktop);
        QVERIFY(qFuzzyCompare(HostPointerSettings::toDesktopSpeed(speed), desktop));
        for (int step = HostPointerSettings::MinSpeed; step <= HostPointerSettings::MaxSpeed; ++step)
            QCOMPARE(HostPointerSettings::fromDesktopSpeed(HostPointerSettings::toDesktopSpeed(step)), step);
        QCOMPARE(HostPointerSettings::fromDesktopSpeed(0.0), 11);
        QCOMPARE(HostPointerSettings::fromDesktopSpeed(-7.5), 1);
        QCOMPARE(HostPointerSettings::fromDesktopSpeed(3.0), 20);
    }

    // Speed 3 goes to the desktop as -0.789474 (%g) and reads back as 3.
    void desktopSpeedWrittenAndReadBack()
    {
        useFakeGsettings();
        HostPointerSettings host;
        QCOMPARE(readFrom(host).speed, 11);
        QVERIFY(host.desktopSpeed());
        QVERIFY(writeTo(host, Setting::Speed, 3));
        QCOMPARE(gsettings->asked().last(), QStringLiteral("set org.gnome.desktop.peripherals.mouse speed -0.789474"));
        QCOMPARE(readFrom(host).speed, 3);
        QCOMPARE(gsettings->asked().first(), QStringLiteral("get org.gnome.desktop.peripherals.mouse speed"));
    }

    void refusedDesktopWriteFails()
    {
        useFakeGsettings(1);
        HostPointerSettings host;
        readFrom(host);
        QVERIFY(!writeTo(host, Setting::Speed, 3));
        QCOMPARE(readFrom(host).speed, 11);
    }

    // Without a desktop speed, and for the scroll settings always, the
    // values are kept by the program and survive it.
    void keptValuesWithoutADesktop()
    {
        FakeGsettings::absent();
        {
            HostPointerSettings host;
            const HostPointerSettings::Values first = readFrom(host);
            QCOMPARE(first.speed, HostPointerSettings::DefaultSpeed);
            QCOMPARE(first.scrollLines, HostPointerSettings::DefaultScrollLines);
            QCOMPARE(first.scrollType, 0);
            QVERIFY(!host.desktopSpeed());
            QVERIFY(writeTo(host, Setting::Speed, 7));
            QVERIFY(writeTo(host, Setting::ScrollLines, 4));
            QVERIFY(writeTo(host, Setting::ScrollType, 1));
        }
        HostPointerSettings again;
        const HostPointerSettings::Values kept = readFrom(again);
        QCOMPARE(kept.speed, 7);
        QCOMPARE(kept.scrollLines, 4);
        QCOMPARE(kept.scrollType, 1);
    }

    // A gsettings that never answers is killed at the read's time-out (the
    // real one) while the GUI thread goes on; the kept values answer.
    void hangingReadTimesOutWithoutHoldingTheGuiThread()
    {
        FakeGsettings::hang();
        HostPointerSettings host;
        QSignalSpy read(&host, &HostPointerSettings::readFinished);
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
        tick.start(100);
        QElapsedTimer clock;
        clock.start();
        host.read();
        QVERIFY(clock.elapsed() < 500);
        QVERIFY(read.wait(HostPointerSettings::Timing::DefaultReadMs + 2000));
        // A coarse timer may fire up to 5 % early.
        QVERIFY(clock.elapsed() >= HostPointerSettings::Timing::DefaultReadMs * 95 / 100 - 50);
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        QCOMPARE(read.at(0).at(0).value<HostPointerSettings::Values>().speed, HostPointerSettings::DefaultSpeed);
    }

    // A write that hangs fails at its time-out; the next command runs.
    void hangingWriteFailsAtItsTimeOut()
    {
        useFakeGsettings();
        HostPointerSettings host;
        readFrom(host);
        HostPointerSettings::Timing::setForTest({HostPointerSettings::Timing::DefaultReadMs, 300});
        FakeGsettings::hang();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!writeTo(host, Setting::Speed, 5));
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(clock.elapsed() < 3000);
        useFakeGsettings();
        QVERIFY(writeTo(host, Setting::Speed, 5));
        QCOMPARE(readFrom(host).speed, 5);
    }
};

TAVIX_TEST_MAIN(tst_HostPointerSettings)
#include "tst_hostpointersettings.moc"
