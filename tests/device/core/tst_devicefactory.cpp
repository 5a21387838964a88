#include "TestMain.h"

#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"

#include <memory>

// Model name to device class, by the factory's rules in their order.
class TestDeviceFactory : public QObject
{
    Q_OBJECT

private slots:
    void classByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        // The classes the chosen one must derive from.
        QTest::addColumn<QStringList>("bases");

        const QStringList mouse {"Mouse", "BaseDevice"};
        const QStringList nordic54 {"MouseForNordic54", "Mouse", "BaseDevice"};
        const QStringList telink {"MouseForTelink", "Mouse", "BaseDevice"};
        const QStringList keyboard {"KeyBoard", "BaseDevice"};

        QTest::newRow("Realtek mouse") << "Astrel R5"
                                       << "MouseForRealtek" << mouse;
        QTest::newRow("nRF52 mouse") << "Rivel R2 Pro"
                                     << "MouseForNordic52" << mouse;
        QTest::newRow("nRF54 mouse") << "Oskel X4 Pro"
                                     << "MouseForNordic54" << mouse;
        QTest::newRow("nRF54 mouse named with a suffix") << "Vantri V6_2K"
                                                         << "MouseForNordic54" << mouse;
        QTest::newRow("NearLink mouse") << "Nimbra NL1"
                                        << "MouseForNearLink" << mouse;
        QTest::newRow("Telink 3228C mouse") << "Pellix C1"
                                            << "MouseForTelink3228C" << mouse;
        QTest::newRow("Telink mouse") << "Pellix P6"
                                      << "MouseForTelink" << mouse;
        QTest::newRow("Telink 8373 mouse") << "Pellix T5 Pro"
                                           << "MouseForTelink8373" << mouse;
        QTest::newRow("NearLink BS21E mouse") << "Nimbra NL2"
                                              << "MouseForNearLink21E" << telink;
        QTest::newRow("AI mouse") << "Pellix AI1"
                                  << "MouseForTelinkAi" << telink;
        QTest::newRow("WCH placeholder") << "WCH Mouse"
                                         << "MouseForWCH" << nordic54;
        QTest::newRow("WCH mouse") << "Zendra W1"
                                   << "MouseForWCH" << nordic54;
        QTest::newRow("internet-cafe mouse") << "Ludex G8 Pro"
                                             << "MouseForInternet" << nordic54;
        QTest::newRow("internet-cafe nRF54 mouse") << "Ludex N8"
                                                   << "MouseForInternetNordic54" << nordic54;
        QTest::newRow("base station") << "Caldo Hub H1"
                                      << "BaseStation" << nordic54;
        QTest::newRow("internet-cafe station")
            << "Ludex Station S7"
            << "BaseStationForInternet" << QStringList {"BaseStation", "MouseForNordic54"};
        QTest::newRow("unsupported screen") << "Ludex Screen V1" << QString() << QStringList();
        QTest::newRow("unsupported screen outside the catalogue") << "Caldo Screen C1" << QString() << QStringList();
        QTest::newRow("DIY keyboard") << "K680diy 87"
                                      << "KBForTelink" << keyboard;
        QTest::newRow("DIY keyboard with any suffix") << "K680diy 87_ISO"
                                                      << "KBForTelink" << keyboard;
        QTest::newRow("DIY series inside a name") << "New K680diy"
                                                  << "KBForTelink" << keyboard;
        QTest::newRow("Telink keyboard, contained") << "Quenta Q98 Lite"
                                                    << "KBForTelink" << keyboard;
        QTest::newRow("CH585 keyboard") << "Morvi HE98"
                                        << "KBForWCH585" << keyboard;
        QTest::newRow("AI keyboard") << "AIKeyboard"
                                     << "KBForAI" << QStringList {"BaseDevice"};
        QTest::newRow("keyboard without a rule") << "Korrin K104"
                                                 << "KeyBoard" << QStringList {"BaseDevice"};
        QTest::newRow("mouse without a rule") << "Rivel R3"
                                              << "KeyBoard" << QStringList {"BaseDevice"};
        QTest::newRow("empty name") << QString() << "KeyBoard" << QStringList {"BaseDevice"};
        // Exact rules compare the whole name, letter case included.
        QTest::newRow("placeholder in lower case") << "wch mouse"
                                                   << "KeyBoard" << QStringList();
        QTest::newRow("exact name with a suffix") << "Astrel R5_Pro"
                                                  << "KeyBoard" << QStringList();
        QTest::newRow("AI keyboard with a suffix") << "AIKeyboard_2"
                                                   << "KeyBoard" << QStringList();
    }

    void classByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QStringList, bases);

        for (const QString connectType : {"wired", "wireless", "ble"}) {
            std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(name, connectType));
            if (className.isEmpty()) {
                QVERIFY(!device);
                continue;
            }
            QVERIFY(device);
            QCOMPARE(QString::fromLatin1(device->metaObject()->className()), className);
            for (const QString& base : bases)
                QVERIFY2(device->inherits(base.toLatin1().constData()), qPrintable(base));
            QVERIFY(!device->parent());
            QCOMPARE(device->getConnectType(), connectType);
            QCOMPARE(device->getDeviceInfo().value("DeviceRealName").toString(), name);
        }
    }

    // The AI keyboard and the mice are no keyboards.
    void noKeyboardOutsideTheKeyboardClasses()
    {
        for (const QString name : {"AIKeyboard", "Pellix P6", "Caldo Dock D2"}) {
            std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(name, "wired"));
            QVERIFY2(!device->inherits("KeyBoard"), qPrintable(name));
        }
    }
};

TAVIX_TEST_MAIN(TestDeviceFactory)
#include "tst_devicefactory.moc"
