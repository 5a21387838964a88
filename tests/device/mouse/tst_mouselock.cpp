#include "TestMain.h"

#include "Bytes.h"
#include "ProbeMouse.h"
#include "SimMouse.h"
#include "mouse/MouseTiming.h"
#include "protocol/CommandId.h"

#include <atomic>
#include <thread>

namespace {

const QString Model = QStringLiteral("Vantri V2");
const QStringList Names {"Factory Config", "Game", "Work", "Travel"};
constexpr int Configurations = 4;

// What a request may be, whole: the configuration word read or written, a
// name field read or written, or the request that ends a name field.
QString malformed(const SimFirmware::Received& request, int templateLength)
{
    const QByteArray body = request.bytes.mid(templateLength);
    const int count = quint8(body.at(0));
    const quint32 address = qFromLittleEndian<quint32>(body.constData() + 1);
    const QByteArray data = body.mid(5, count);
    const bool write = request.commandId == CommandId::WriteDeviceMemory;
    const auto isName = [](quint32 at) {
        for (int i = 0; i < Configurations; ++i) {
            if (at == SimMouse::configName(i))
                return true;
        }
        return false;
    };
    bool whole = false;
    if (address == SimMouse::ConfigWord)
        whole = write ? count == 4 && quint8(data[0]) < Configurations && data.endsWith(Bytes::of({0, 0}))
                      : count == 4 || count == 8;
    else if (isName(address))
        whole = count == 16 && (!write || Names.contains(QString::fromUtf8(data.left(data.indexOf('\0')))));
    else if (isName(address - 1))
        whole = write && count == 0;
    return whole ? QString() : QString::fromLatin1(body.left(24).toHex(' '));
}

} // namespace

// One mouse object used by two threads at once, as the GUI thread and the
// device-data thread use it: their exchanges never interleave.
class TestMouseLock : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { MouseTiming::setForTest(MouseTiming {}); }

    void concurrentSettingsAndReads()
    {
        SimHidBackend backend;
        SimMouse plugged(backend, Model, QStringLiteral("wired"));
        for (int i = 1; i < Configurations; ++i)
            plugged.firmware.writeMemory(SimMouse::configName(i), Names[i].toUtf8());
        ProbeMouse mouse(Model, QStringLiteral("wired"));
        mouse.setConfigurationCount(Configurations);
        QVERIFY(openAndWait(mouse, plugged.path()));
        MouseTiming::setForTest(MouseTiming {200});

        std::atomic<bool> resetting {false};
        std::atomic<int> readsWhileResetting {0};
        std::atomic<bool> stop {false};
        QStringList wrong;
        std::thread reader([&] {
            for (int round = 0; !stop; ++round) {
                const int index = round % Configurations;
                const QString name = mouse.getConfigName(index);
                if (name != Names[index])
                    wrong.append(name);
                const QVariantMap current = mouse.getCurConfig();
                if (current.value("code") != "1")
                    wrong.append(QStringLiteral("current configuration unread"));
                if (mouse.getConfigInfo().value("DataList").toList().size() != Configurations)
                    wrong.append(QStringLiteral("list incomplete"));
                readsWhileResetting += resetting;
            }
        });

        int failed = 0;
        for (int round = 0; round < 60; ++round) {
            const int index = round % Configurations;
            failed += !mouse.setCurConfig(index);
            failed += !mouse.setOnlyDefaultConfig(Configurations - 1 - index);
            failed += !mouse.setConfigName(index, Names[index]);
        }
        resetting = true;
        failed += !mouse.resDefaultSet();
        resetting = false;
        stop = true;
        reader.join();

        QCOMPARE(failed, 0);
        QCOMPARE(wrong, QStringList());
        // The reset's wait holds nobody up.
        QVERIFY(readsWhileResetting > 0);
        QStringList malformedRequests;
        for (const SimFirmware::Received& request : plugged.firmware.received()) {
            if (request.commandId == CommandId::FactoryReset)
                continue;
            const QString fault = malformed(request, mouse.commandTemplate(request.commandId).size());
            if (!fault.isEmpty())
                malformedRequests.append(fault);
        }
        QCOMPARE(malformedRequests, QStringList());
    }
};

TAVIX_TEST_MAIN(TestMouseLock)
#include "tst_mouselock.moc"
