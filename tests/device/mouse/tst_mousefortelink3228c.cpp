#include "TestMain.h"

#include "OpenedModel.h"
#include "SignalLog.h"
#include "SimTelink3228CMouse.h"
#include "mouse/MouseTiming.h"
#include "mouse/telink/MouseForTelink3228C.h"
#include "protocol/CommandId.h"

#include <QElapsedTimer>

#include <memory>
#include <thread>

namespace {

const QString Model = QStringLiteral("Pellix C1");

using Answer = SimTelink3228CMouse::Answer;
using Opened3228C = OpenedDevice<MouseForTelink3228C, SimTelink3228CMouse>;

constexpr unsigned short WorkMode = CommandId::WorkModeInterrupt;
constexpr unsigned short Battery = CommandId::BatteryInterrupt;
constexpr unsigned short NormalMode = CommandId::NormalModeInterrupt;

// A shortened wait for the tests that do not measure it.
constexpr int ShortReplyMs = 100;

MouseTiming withReplyWait(int ms)
{
    MouseTiming timing;
    timing.interruptReplyMs = ms;
    return timing;
}

} // namespace

Q_DECLARE_METATYPE(SimTelink3228CMouse::Answer)

// The 3228C mouse: its battery read through three interrupt commands
// answered on the input stream while its listening loop runs, and the
// operations it lacks.
class TestMouseForTelink3228C : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Opened3228C> m_mouse;

    void plug()
    {
        m_mouse = std::make_unique<Opened3228C>(Model, QStringLiteral("wireless"));
        QVERIFY(m_mouse->open());
    }
    MouseForTelink3228C& device() { return m_mouse->device; }
    SimTelink3228CMouse& plugged() { return m_mouse->plugged; }
    QList<unsigned short> commands() { return m_mouse->firmware().commands(); }

private slots:
    void init() { MouseTiming::setForTest(withReplyWait(ShortReplyMs)); }
    void cleanup()
    {
        m_mouse.reset();
        MouseTiming::setForTest(MouseTiming {});
    }

    // The level is capped at 100; normal mode follows.
    void battery()
    {
        plug();
        plugged().setBattery(1, 120);
        SignalLog log;
        log.watch(static_cast<const BaseDevice*>(&device()), &BaseDevice::emitBattreyChange, "battery");
        log.watch(static_cast<const BaseDevice*>(&device()), &BaseDevice::emitCustomChange, "custom");
        QVERIFY(device().getElectricity());
        QCOMPARE(commands(), (QList<unsigned short> {WorkMode, Battery, NormalMode}));
        QTRY_COMPARE(log.names(), (QStringList {"battery", "custom"}));
        QCOMPARE(log.entries().at(0).arguments.at(0).toString(), QString("100"));
        QCOMPARE(log.entries().at(1).arguments.at(0).toMap(),
                 (QVariantMap {{"Electricity", "100"}, {"BatStatus", 1}, {"DeviceName", Model}}));
        // The battery request carries its parameter after the template.
        QCOMPARE(m_mouse->firmware().payloads(Battery).value(0).left(1), QByteArray(1, '\x06'));
    }

    // Whatever goes wrong with one command, the read goes on to normal mode;
    // it succeeds only with the battery's own answer.
    void failures_data()
    {
        QTest::addColumn<unsigned short>("command");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("read");
        QTest::newRow("work mode unanswered") << WorkMode << Answer::Never << true;
        QTest::newRow("work mode answered wrongly") << WorkMode << Answer::Wrong << true;
        // Its answer comes with the battery request: no answer to that one.
        QTest::newRow("work mode answered late") << WorkMode << Answer::Late << false;
        QTest::newRow("battery unanswered") << Battery << Answer::Never << false;
        QTest::newRow("battery answered wrongly") << Battery << Answer::Wrong << false;
        QTest::newRow("normal mode unanswered") << NormalMode << Answer::Never << true;
    }
    void failures()
    {
        QFETCH(unsigned short, command);
        QFETCH(Answer, answer);
        QFETCH(bool, read);
        plug();
        plugged().setAnswer(command, answer);
        SignalLog log;
        log.watch(static_cast<const BaseDevice*>(&device()), &BaseDevice::emitBattreyChange, "battery");
        QCOMPARE(device().getElectricity(), read);
        QCOMPARE(commands(), (QList<unsigned short> {WorkMode, Battery, NormalMode}));
        QTRY_COMPARE(log.names(), read ? QStringList {"battery"} : QStringList());
    }

    // At the real wait: no answer fails after about 500 ms.
    void unansweredWaits()
    {
        MouseTiming::setForTest(MouseTiming {});
        plug();
        plugged().setAnswer(Battery, Answer::Never);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!device().getElectricity());
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= MouseTiming::DefaultInterruptReplyMs, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 3 * MouseTiming::DefaultInterruptReplyMs, qPrintable(QString::number(elapsed)));
    }

    // The reply buffer still holds the last read's answer: it is not taken
    // for the next one.
    void oldReplyNotTaken()
    {
        plug();
        QVERIFY(device().getElectricity());
        plugged().setAnswer(Battery, Answer::Never);
        QVERIFY(!device().getElectricity());
    }

    // Unplugged while waiting: the wake-up brings no answer.
    void unpluggedMeanwhile()
    {
        plug();
        plugged().setAnswer(Battery, Answer::Never);
        MouseTiming::setForTest(withReplyWait(2000));
        std::thread unplug([device = plugged().device] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            device->unplug();
        });
        QElapsedTimer clock;
        clock.start();
        const bool read = device().getElectricity();
        unplug.join();
        QVERIFY(!read);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    // What it lacks answers "0" or false, with nothing sent.
    void lacking()
    {
        plug();
        const int sent = m_mouse->firmware().received().size();
        QVERIFY(!device().setKey({{"KeyID", 0}, {"KeyType", 2}}));
        QVERIFY(!device().setDPIListInfo({}));
        QVERIFY(!device().setCurDPIGear(1));
        QVERIFY(!device().resDefaultSet());
        QVERIFY(!device().setCurConfig(0));
        for (const QVariantMap& answer :
             {device().getKeyInfoList({0}, 0), device().getFWVersion(), device().getDPIListInfo(),
              device().getCurDPIGear(), device().getDPISupportInfo(), device().getKeySupportInfo(),
              device().getSupportParaInfo()})
            QCOMPARE(answer.value("code").toString(), QString("0"));
        QCOMPARE(m_mouse->firmware().received().size(), sent);
    }
};

TAVIX_TEST_MAIN(TestMouseForTelink3228C)
#include "tst_mousefortelink3228c.moc"
