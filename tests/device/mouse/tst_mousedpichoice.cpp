#include "TestMain.h"

#include "FamilyModel.h"
#include "RequestWorker.h"
#include "SimMouse.h"
#include "SimNearLinkMouse.h"
#include "SimNordic54Mouse.h"
#include "SimTelink8373Mouse.h"
#include "SimTelinkMouse.h"
#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"

#include <QSignalSpy>

#include <memory>

namespace {

QVariantMap levels(const QVariantList& values, int current)
{
    return {{"DPIListX", values}, {"DPIListY", values}, {"CurDpiGear", current}, {"Size", values.size()}};
}

// Where each family keeps its first configuration's level in use (0-based),
// on the link tested.
constexpr quint32 BaseLevel = SimMouse::DpiLevel;
constexpr quint32 Nordic54Level = SimNordic54Mouse::FirstArea + SimNordic54Mouse::DpiLevel;
constexpr quint32 NearLinkLevel = SimNearLinkMouse::FirstArea + SimNearLinkMouse::DpiLevel;
constexpr quint32 TelinkLevel = SimTelinkMouse::DpiBlock + SimTelinkMouse::LevelByte;
constexpr quint32 Telink8373Level = SimTelink8373Mouse::Blocks[0] + SimTelink8373Mouse::DpiBlock + 1;

} // namespace

// The level in use on each mouse family that writes its levels its own way,
// as it leaves the factory (five levels, the second in use): a level chosen
// is written whatever the object last knew of the level, so it reaches the
// mouse after a levels write that moved it and after the mouse's own button
// moved it.
class TestMouseDpiChoice : public QObject
{
    Q_OBJECT

private:
    struct Plugged
    {
        Plugged(const QString& model, const QString& connectType)
            : sim(plugFamilyModel(backend, model, connectType))
            , device(DeviceFactory::getDevice(model, connectType))
        {
        }

        SimHidBackend backend;
        std::unique_ptr<SimModel> sim;
        std::unique_ptr<BaseDevice> device;
        std::unique_ptr<RequestWorker> worker;
    };
    std::unique_ptr<Plugged> m_mouse;

    void plug(const QString& model, const QString& connectType)
    {
        m_mouse = std::make_unique<Plugged>(model, connectType);
        QVERIFY(m_mouse->device);
        m_mouse->worker = std::make_unique<RequestWorker>(*m_mouse->device);
        QVERIFY(openAndWait(*m_mouse->device, m_mouse->sim->path()));
    }
    BaseDevice& device() { return *m_mouse->device; }
    SimFirmware& firmware() { return m_mouse->sim->firmware; }
    int levelHeld(quint32 address) { return quint8(firmware().memory(address, 1).at(0)) + 1; }

    static void families()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<quint32>("levelByte");
        QTest::newRow("mouse base (nRF52)") << "Rivel R1"
                                            << "wired" << BaseLevel;
        QTest::newRow("nRF54") << "Oskel X1"
                               << "wired" << Nordic54Level;
        QTest::newRow("NearLink") << "Nimbra NL1"
                                  << "wired" << NearLinkLevel;
        QTest::newRow("Telink") << "Pellix P1"
                                << "wireless" << TelinkLevel;
        QTest::newRow("BS21E on its receiver") << "Nimbra NL2"
                                               << "wireless" << TelinkLevel;
        QTest::newRow("TLSR8373") << "Pellix T1"
                                  << "wireless" << Telink8373Level;
    }

private slots:
    void cleanup() { m_mouse.reset(); }

    // Level 4 in use, level 2 deleted: the levels write makes level 3 the
    // one in use (where its record carries it), and level 4, chosen again,
    // is written.
    void aLevelChosenAfterALevelsWriteIsWritten_data() { families(); }

    void aLevelChosenAfterALevelsWriteIsWritten()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(quint32, levelByte);
        plug(model, connectType);
        QVERIFY(device().setCurDPIGear(4));
        QCOMPARE(levelHeld(levelByte), 4);

        QVERIFY(device().setDPIListInfo(levels({400, 1600, 3200, 4000}, 3)));
        QVERIFY(device().setCurDPIGear(4));
        QCOMPARE(levelHeld(levelByte), 4);
        QVERIFY(device().setCurDPIGear(3));
        QCOMPARE(levelHeld(levelByte), 3);
    }

    // The mouse's DPI button moves it from level 2 to 3 and it reports so:
    // level 2, chosen again, is written, however the family keeps (or does
    // not keep) the level a report names.
    void aLevelChosenAfterTheMouseMovedItIsWritten_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<quint32>("levelByte");
        QTest::addColumn<QByteArray>("report");
        QTest::newRow("nRF54") << "Oskel X1"
                               << "wired" << Nordic54Level << SimNordic54Mouse::statusReport(0, 2, 50, 0, 0x01);
        QTest::newRow("NearLink") << "Nimbra NL1"
                                  << "wired" << NearLinkLevel << SimNearLinkMouse::statusReport(0, 2, 50, 0, 0x01);
        QTest::newRow("BS21E on its receiver")
            << "Nimbra NL2"
            << "wireless" << TelinkLevel << SimTelinkMouse::statusReport(2, 0, 0, 50, 0x01);
        QTest::newRow("TLSR8373") << "Pellix T1"
                                  << "wireless" << Telink8373Level
                                  << SimTelink8373Mouse::statusReport(0, 2, 50, 0, 0x01);
    }

    void aLevelChosenAfterTheMouseMovedItIsWritten()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(quint32, levelByte);
        QFETCH(QByteArray, report);
        plug(model, connectType);
        QCOMPARE(device().getCurDPIGear().value("DataMap").toMap().value("CurDpiGear").toInt(), 2);

        QSignalSpy status(&device(), &BaseDevice::emitCustomChange);
        firmware().writeMemory(levelByte, QByteArray(1, 2));
        m_mouse->sim->device->pushInputReport(report);
        QTRY_VERIFY(!status.isEmpty());
        QCOMPARE(status.last().at(0).toMap().value("DpiCurrentLevel").toInt(), 3);
        QVERIFY(device().setCurDPIGear(2));
        QCOMPARE(levelHeld(levelByte), 2);
    }
};

TAVIX_TEST_MAIN(TestMouseDpiChoice)
#include "tst_mousedpichoice.moc"
