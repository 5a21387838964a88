#include "TestMain.h"

#include "LogCapture.h"
#include "OpenedInternetMouse.h"
#include "OpenedMouse.h"
#include "OpenedTelink8373Mouse.h"
#include "SimTelinkMouse.h"

#include <functional>
#include <memory>

namespace {

// A mouse of one class, opened on its simulated mouse, and the rates it
// takes.
struct RateMouse
{
    virtual ~RateMouse() = default;
    virtual bool open() = 0;
    virtual Mouse& device() = 0;
    virtual SimFirmware& firmware() = 0;
    virtual quint32 rateWord() = 0;
    int rates = 7;
};

template<typename Opened>
struct RateMouseOf : RateMouse
{
    RateMouseOf(const QString& model, const QString& connectType, int rateCount)
        : opened(model, connectType)
    {
        rates = rateCount;
    }
    bool open() override { return opened.open(); }
    Mouse& device() override { return opened.device; }
    SimFirmware& firmware() override { return opened.firmware(); }
    quint32 rateWord() override { return opened.device.mouseAddresses().returnRate; }
    Opened opened;
};

using OpenedTelinkMouse = OpenedDevice<ProbeTelinkMouse, SimTelinkMouse>;
using MakeMouse = std::function<std::unique_ptr<RateMouse>()>;

template<typename Opened>
MakeMouse mouseOf(const char* model, const char* connectType, int rates = 7)
{
    return [=] { return std::make_unique<RateMouseOf<Opened>>(model, connectType, rates); };
}

// Every rate a read answers, the 8K switch aside.
QVariantList ratesRead(const QVariantMap& answer)
{
    QVariantMap rates = answer.value("DataMap").toMap();
    rates.remove("Wireless8KSwitch");
    return rates.values();
}

} // namespace

Q_DECLARE_METATYPE(MakeMouse)

// The report rate across the mouse classes: a rate code the class does not
// know is no rate, so whatever rate is chosen next is written.
class TestReportRates : public QObject
{
    Q_OBJECT

private slots:
    void unknownCodeThenEachRate_data()
    {
        QTest::addColumn<MakeMouse>("make");
        QTest::newRow("mouse base") << mouseOf<OpenedMouse>("Vantri V2", "wired");
        QTest::newRow("Telink") << mouseOf<OpenedTelinkMouse>("Pellix P1", "wired");
        QTest::newRow("TLSR8373") << mouseOf<OpenedTelink8373Mouse>("Pellix T1", "wired", 4);
        QTest::newRow("internet bar") << mouseOf<OpenedInternetMouse>("Ludex G8 Pro", "wired");
    }

    // Each rate after a read of an unknown code is written, and reads back
    // as chosen; a write the mouse refuses answers false.
    void unknownCodeThenEachRate()
    {
        QFETCH(MakeMouse, make);
        const std::unique_ptr<RateMouse> mouse = make();
        QVERIFY(mouse->open());
        Mouse& device = mouse->device();
        SimFirmware& firmware = mouse->firmware();
        const QByteArray unknown(4, char(0x77));
        for (int rate = 0; rate < mouse->rates; ++rate) {
            firmware.writeMemory(mouse->rateWord(), unknown);
            const QVariantMap read = device.getReturnRate();
            QCOMPARE(read.value("code").toString(), QString("1"));
            for (const QVariant& index : ratesRead(read))
                QCOMPARE(index.toInt(), -1);
            QVERIFY2(device.setReturnRate(0, rate), qPrintable(QString("rate %1").arg(rate)));
            QVERIFY(firmware.memoryRequests().last().startsWith("write"));
            QVERIFY(firmware.memory(mouse->rateWord(), 4) != unknown);
            for (const QVariant& index : ratesRead(device.getReturnRate()))
                QCOMPARE(index.toInt(), rate);
        }

        firmware.writeMemory(mouse->rateWord(), unknown);
        QCOMPARE(device.getReturnRate().value("code").toString(), QString("1"));
        LogCapture log(LogCapture::Quiet);
        firmware.refuseWrites();
        QVERIFY(!device.setReturnRate(0, 0));
        QCOMPARE(firmware.memory(mouse->rateWord(), 4), unknown);
    }
};

TAVIX_TEST_MAIN(TestReportRates)
#include "tst_reportrates.moc"
