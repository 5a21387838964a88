#include "TestMain.h"

#include "core/BaseDevice.h"
#include "upgrade/FirmwareUpgrade.h"

#include <QPointer>
#include <QTemporaryDir>

namespace {

// An upgrader that reports progress and then ends as told (errors as often
// as told, as some upgraders carry on after one), and waits for the device
// to stop it.
class ScriptedUpgrade : public FirmwareUpgrade
{
public:
    explicit ScriptedUpgrade(int errorCode, int errors = 1)
        : FirmwareUpgrade({}, QStringLiteral("wired"))
        , m_errorCode(errorCode)
        , m_errors(errors)
    {
    }

    void run() override
    {
        for (int percent : {10, 50, 100})
            emit emitSendUpdateProgress(percent);
        for (int i = 0; i < m_errors && m_errorCode; ++i)
            emit updateError(m_errorCode, QStringLiteral("Upgrade failed."));
        if (!m_errorCode)
            emit emitUpdateFinished();
        while (running)
            msleep(1);
    }

private:
    int m_errorCode;
    int m_errors;
};

// An upgrader that runs until it is stopped, reporting nothing.
class SilentUpgrade : public FirmwareUpgrade
{
public:
    SilentUpgrade()
        : FirmwareUpgrade({}, QStringLiteral("wired"))
    {
    }

    void run() override
    {
        while (running)
            msleep(1);
    }
};

// A device that hands upgraders over as the dispatch does, and counts the
// screen updates it ends.
class UpgradingDevice : public BaseDevice
{
public:
    UpgradingDevice()
        : BaseDevice(QStringLiteral("Caldo Hub H1"), QStringLiteral("wired"))
    {
    }

    QPointer<FirmwareUpgrade> start(FirmwareUpgrade* upgrader, bool screen = false)
    {
        m_screenUpgrade = screen;
        holdUpgrader(upgrader);
        startUpgrader();
        return upgrader;
    }
    bool holding() const { return m_upgradeWorker; }
    bool endScreenUpdate() override { return ++screenUpdatesEnded > 0; }

    int screenUpdatesEnded = 0;
};

} // namespace

// The device's side of a firmware upgrade: progress passed on, the end and
// errors taken from the upgrader that runs, the upgrader then released.
class TestUpgradeHandover : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data()
    {
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<bool>("screen");
        QTest::newRow("finished") << 0 << false;
        QTest::newRow("finished, screen") << 0 << true;
        QTest::newRow("error") << 7 << false;
    }

    void outcome()
    {
        QFETCH(int, errorCode);
        QFETCH(bool, screen);
        UpgradingDevice device;
        QSignalSpy progress(&device, &BaseDevice::emitSendUpdateProgress);
        QSignalSpy finished(&device, &BaseDevice::emitUpdateDfuFinished);
        QSignalSpy failed(&device, &BaseDevice::updateError);

        const QPointer<FirmwareUpgrade> upgrader = device.start(new ScriptedUpgrade(errorCode), screen);
        QTRY_COMPARE(finished.count() + failed.count(), 1);
        QCOMPARE(progress.count(), 3);
        QCOMPARE(progress.last().first().toInt(), 100);
        QCOMPARE(finished.count(), errorCode ? 0 : 1);
        if (errorCode)
            QCOMPARE(failed.first(), QVariantList({7, QStringLiteral("Upgrade failed.")}));
        QCOMPARE(device.screenUpdatesEnded, screen ? 1 : 0);
        QVERIFY(!device.holding());
        QTRY_VERIFY(!upgrader);

        // The next upgrade gets an upgrader of its own.
        device.start(new ScriptedUpgrade(0));
        QTRY_COMPARE(finished.count(), errorCode ? 1 : 2);
        QCOMPARE(device.screenUpdatesEnded, screen ? 1 : 0);
    }

    // Reports after the first are passed on; they end nothing, not even the
    // upgrader that runs by then.
    void laterReportsArePassedOn()
    {
        UpgradingDevice device;
        QSignalSpy failed(&device, &BaseDevice::updateError);
        QPointer<FirmwareUpgrade> next;
        connect(&device, &BaseDevice::updateError, this, [&] {
            if (!next)
                next = device.start(new SilentUpgrade);
        });
        device.start(new ScriptedUpgrade(5, 2));
        QTRY_COMPARE(failed.count(), 2);
        QVERIFY(device.holding());
        QVERIFY(next && next->isRunning());
    }

    void refusedFolders()
    {
        UpgradingDevice device;
        QCOMPARE(device.firmwareUpgrade(QStringLiteral("/no/such/folder"), -1, {}),
                 QVariantMap({{"code", 0}, {"msg", "File directory does not exist."}}));
        QTemporaryDir folder;
        for (const QVariantMap& answer :
             {device.firmwareUpgrade(folder.path(), 2, {}), device.firmwareUpgradeForScreen(folder.path(), {})})
            QCOMPARE(answer, QVariantMap({{"code", 0}, {"msg", "Firmware upgrade is not supported for this device."}}));
        QVERIFY(!device.holding());
    }
};

TAVIX_TEST_MAIN(TestUpgradeHandover)
#include "tst_upgradehandover.moc"
