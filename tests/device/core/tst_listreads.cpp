#include "TestMain.h"

#include "Bytes.h"
#include "SimModel.h"
#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"
#include "keyboard/KeyboardTiming.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

const QString Keyboard = QStringLiteral("Korrin K104");
const QString Mouse = QStringLiteral("Vantri V2");
const QString Wired = QStringLiteral("wired");

using Read = std::function<QVariantMap(BaseDevice&)>;
using Write = std::function<bool(BaseDevice&)>;

// What a list read is at before the page's writes go out: its first records
// read, most of it still to come.
constexpr int RecordsReadFirst = 5;

QVariantList keyIds(int count)
{
    QVariantList ids;
    for (int id = 0; id < count; ++id)
        ids.append(id);
    return ids;
}

constexpr int ListedKeys = 60;
const QVariantMap SystemSleep {{"KeyCode", 0x82}};

QVariantMap keyRequest(int keyId)
{
    return {{"ID", keyId}, {"LayoutID", 0}, {"KeyID", keyId}, {"KeyType", 3}, {"KeyInfo", SystemSleep}};
}

QVariantMap keyRow(int keyId)
{
    return {{"ID", keyId}, {"KeyID", keyId}, {"KeyType", 3}, {"KeyInfo", SystemSleep}};
}

QVariantMap macroRow(int id, const QString& name)
{
    return {{"ID", id}, {"Name", name}};
}

// A model plugged in, a keyboard on its first profile, and its device
// object.
struct Opened
{
    explicit Opened(const QString& model)
        : plugged(backend, model, Wired)
        , device(DeviceFactory::getDevice(model, Wired))
    {
        if (model == Keyboard)
            plugged.firmware.seedKeyboardProfiles(0, {});
    }
    bool open() { return openAndWait(*device, plugged.path()); }

    SimHidBackend backend;
    SimModel plugged;
    std::unique_ptr<BaseDevice> device;
};

// Runs read on a thread of its own, as the device-data worker does, and
// comes back once it has read its first records.
class ListReader
{
public:
    ListReader(Opened& opened, const Read& read)
        : m_opened(opened)
    {
        const int before = written();
        m_thread = std::thread([this, read] {
            m_answer = read(*m_opened.device);
            m_done = true;
        });
        while (written() < before + RecordsReadFirst)
            QThread::usleep(200);
    }
    ~ListReader()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    int written() const { return m_opened.plugged.device->writes().size(); }
    bool done() const { return m_done; }
    QVariantMap answer()
    {
        m_thread.join();
        return m_answer;
    }

private:
    Opened& m_opened;
    std::thread m_thread;
    std::atomic<bool> m_done {false};
    QVariantMap m_answer;
};

} // namespace

Q_DECLARE_METATYPE(Read)
Q_DECLARE_METATYPE(Write)

// List reads free the device lock between their records: a page's setter
// waits one record at most, and the list answers what the device holds once
// it ends.
class TestListReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KeyboardTiming::setWaitsForTest(false); }

    void writesGoOutBetweenRecords_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Read>("read");
        QTest::addColumn<Write>("pageSetter");
        QTest::addColumn<Write>("setEarlyRecord");
        QTest::addColumn<Write>("setLateRecord");
        QTest::addColumn<QVariantList>("rowsWritten");

        const Write lightingMode = [](BaseDevice& device) { return device.changeCurLightModel(3); };
        const Write macroNamed = [](BaseDevice& device) { return device.setMacroName(1, "Early"); };
        const auto lateMacroNamed = [](int id) {
            return Write([id](BaseDevice& device) { return device.setMacroName(id, "Late"); });
        };
        const Read macros = [](BaseDevice& device) { return device.getMacroInfo(); };
        QTest::newRow("keyboard macro list") << Keyboard << macros << lightingMode << macroNamed << lateMacroNamed(40)
                                             << QVariantList {macroRow(1, "Early"), macroRow(40, "Late")};
        QTest::newRow("mouse macro list")
            << Mouse << macros << Write([](BaseDevice& device) { return device.setCurDPIGear(4); }) << macroNamed
            << lateMacroNamed(11) << QVariantList {macroRow(1, "Early"), macroRow(11, "Late")};
        QTest::newRow("keyboard key list")
            << Keyboard << Read([](BaseDevice& device) { return device.getKeyInfoList(keyIds(ListedKeys), 0); })
            << lightingMode << Write([](BaseDevice& device) { return device.setKeyNotCache(keyRequest(1)); })
            << Write([](BaseDevice& device) { return device.setKeyNotCache(keyRequest(ListedKeys - 2)); })
            << QVariantList {keyRow(1), keyRow(ListedKeys - 2)};
    }

    // The setter's exchanges follow the record being read, not the list; a
    // record written after the list read it, and one written before it
    // got there, are both answered as written.
    void writesGoOutBetweenRecords()
    {
        QFETCH(QString, model);
        QFETCH(Read, read);
        QFETCH(Write, pageSetter);
        QFETCH(Write, setEarlyRecord);
        QFETCH(Write, setLateRecord);
        QFETCH(QVariantList, rowsWritten);
        Opened opened(model);
        QVERIFY(opened.open());
        opened.plugged.useRealTimings();
        const Qt::HANDLE gui = QThread::currentThreadId();

        ListReader reader(opened, read);
        const int before = reader.written();
        QVERIFY(pageSetter(*opened.device));
        const bool listStillRunning = !reader.done();
        QVERIFY(setEarlyRecord(*opened.device));
        QVERIFY(setLateRecord(*opened.device));
        const QVariantMap answer = reader.answer();

        QVERIFY(listStillRunning);
        const QList<Qt::HANDLE> threads = opened.plugged.device->writeThreads();
        const int setterFirst = int(threads.indexOf(gui, before));
        QVERIFY(setterFirst >= before);
        // The record being read when the setter came goes first, and on a
        // busy machine one or two the list began before the setter asked for
        // the lock; not the rest of the list. Counted in records, not in
        // time, which a loaded machine stretches unevenly.
        QVERIFY2(setterFirst - before <= 3, qPrintable(QString::number(setterFirst - before)));
        QCOMPARE(answer.value("code").toString(), QStringLiteral("1"));
        const QVariantList rows = answer.value("DataList").toList();
        for (const QVariant& row : rowsWritten)
            QVERIFY2(rows.contains(row), qPrintable(row.toMap().value("ID").toString()));
    }

    // A profile switch between two records of a profile's list makes it the
    // list of the profile switched to, whole.
    void aProfileSwitchReadsTheListAnew()
    {
        Opened opened(Keyboard);
        for (int key = 0; key < ListedKeys; ++key) {
            opened.plugged.firmware.writeMemory(SimFirmware::keyboardKeyTable(0, 0) + 16 * quint32(key),
                                                Bytes::of({3, 0x81}));
            opened.plugged.firmware.writeMemory(SimFirmware::keyboardKeyTable(1, 0) + 16 * quint32(key),
                                                Bytes::of({3, 0x82}));
        }
        QVERIFY(opened.open());
        const QVariantMap firstProfile = opened.device->getKeyInfoList(keyIds(ListedKeys), 0);
        opened.plugged.useRealTimings();

        ListReader reader(opened, [](BaseDevice& device) { return device.getKeyInfoList(keyIds(ListedKeys), 0); });
        QVERIFY(opened.device->setCurConfig(1));
        const QVariantMap answer = reader.answer();

        QCOMPARE(answer.value("code").toString(), QStringLiteral("1"));
        QVERIFY(answer != firstProfile);
        QCOMPARE(answer, opened.device->getKeyInfoList(keyIds(ListedKeys), 0));
    }
};

TAVIX_TEST_MAIN(TestListReads)
#include "tst_listreads.moc"
