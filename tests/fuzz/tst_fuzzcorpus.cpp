#include "TestMain.h"
#include "TestPaths.h"

#include "DeviceTestAccess.h"
#include "FuzzTargets.h"
#include "OpenedModel.h"
#include "SimModel.h"

#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"
#include "core/ModelData.h"

#include <QDir>
#include <QElapsedTimer>

using Read = void (*)(BaseDevice&);
Q_DECLARE_METATYPE(Read)

namespace {

const QString Corpus = TestPaths::source(QStringLiteral("tests/fuzz/corpus"));
const QString Regressions = TestPaths::source(QStringLiteral("tests/fuzz/regressions"));

// The first catalogue model of the device class.
QString modelOf(const QString& deviceClass)
{
    for (const ModelData::CatalogueEntry& entry : ModelData::mainGroup()) {
        if (entry.deviceClass == deviceClass)
            return entry.name;
    }
    return QString();
}

// One model of each device class the catalogue names.
QStringList modelOfEachClass()
{
    QStringList models;
    QSet<QString> classes;
    for (const auto* group : {&ModelData::mainGroup(), &ModelData::cafeGroup()}) {
        for (const ModelData::CatalogueEntry& entry : *group) {
            if (!entry.deviceClass.isEmpty() && !classes.contains(entry.deviceClass)) {
                classes.insert(entry.deviceClass);
                models.append(entry.name);
            }
        }
    }
    return models;
}

// Reads whose answers a device class may keep: a read that answered from
// what an earlier input left would ask the firmware less.
void readWhatIsKept(BaseDevice& d)
{
    d.getCurConfig();
    d.getReturnRate();
    d.getDPIListInfo();
    d.getCurDPIGear();
    d.getKeyInfoList({0, 1, 2, 3}, 0);
    d.getMacroInfo();
    d.getTriggerInfoList({0, 1, 2, 3});
    d.getCurLightModel();
    d.getWASDShake();
}

QStringList filesOf(const QString& folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

} // namespace

// The fuzz targets' seed corpus and every input a fuzzer ever found fault
// with, replayed through the same entries in the normal build: an input that
// crashes or reads past a buffer again fails here.
class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        int argc = 0;
        Fuzz::setUp(argc, nullptr);
    }

    void cleanupTestCase() { Fuzz::closeOpened(); }

    void replay_data()
    {
        QTest::addColumn<QString>("target");
        for (const Fuzz::Target& target : Fuzz::targets())
            QTest::newRow(target.name) << QString::fromLatin1(target.name);
    }

    void replay()
    {
        QFETCH(QString, target);
        const Fuzz::Target* entry = Fuzz::find(target);
        QVERIFY(entry);
        const QStringList seeds = filesOf(Corpus + QLatin1Char('/') + target);
        QVERIFY2(!seeds.isEmpty(), "every target has a seed corpus");
        for (const QString& path : seeds + filesOf(Regressions + QLatin1Char('/') + target)) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            entry->run(file.readAll());
        }
    }

    // A kept-open device starts each input as opened: a read after an input
    // that switched the configuration (and wrote the switch to the memory)
    // asks what it asks first thing, as the same input alone would; so do
    // the reads of every device class after an input that read and set what
    // the class keeps.
    void eachInputStartsFromTheOpenedDevice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Read>("read");
        // Whether the model's switch is one the firmware keeps in its memory.
        QTest::addColumn<bool>("switchStored");
        QTest::newRow("keyboard") << modelOf(QStringLiteral("KeyBoard"))
                                  << Read([](BaseDevice& d) { d.getCurLightModel(); }) << true;
        QTest::newRow("mouse") << modelOf(QStringLiteral("MouseForNordic54"))
                               << Read([](BaseDevice& d) { d.getDPIListInfo(); }) << true;
        for (const QString& model : modelOfEachClass())
            QTest::newRow(qPrintable(QStringLiteral("reads of ") + model)) << model << Read(readWhatIsKept) << false;
    }

    void eachInputStartsFromTheOpenedDevice()
    {
        QFETCH(QString, model);
        QFETCH(Read, read);
        QFETCH(bool, switchStored);
        Fuzz::OpenedModel* opened = Fuzz::OpenedModel::get(model, QStringLiteral("wired"), DeviceFactory::getDevice);
        QVERIFY(opened);
        SimFirmware& firmware = opened->firmware();
        const auto input = [opened](const std::function<void(BaseDevice&)>& operation) {
            opened->begin();
            operation(opened->device());
            opened->settle();
        };

        input(read);
        const QStringList alone = firmware.memoryRequests();
        const QHash<quint32, char> memory = firmware.memoryCells();
        input([&read](BaseDevice& d) {
            read(d);
            d.setCurConfig(1);
            read(d);
        });
        QVERIFY(!switchStored || firmware.memoryCells() != memory);
        input(read);
        QCOMPARE(firmware.memoryRequests(), alone);
        QCOMPARE(firmware.memoryCells(), memory);
    }

    // No input starts with the reply bytes an earlier one left in the
    // request and reply buffer.
    void eachInputStartsWithAnEmptyBuffer()
    {
        Fuzz::OpenedModel* opened = Fuzz::OpenedModel::get(modelOf(QStringLiteral("MouseForNordic54")),
                                                           QStringLiteral("wired"), DeviceFactory::getDevice);
        QVERIFY(opened);
        opened->begin();
        opened->device().getDPIListInfo();
        opened->settle();
        const QByteArray left = DeviceTestAccess::replyBuffer(opened->device());
        QVERIFY(left.count('\0') < left.size());
        opened->begin();
        QCOMPARE(DeviceTestAccess::replyBuffer(opened->device()), QByteArray(left.size(), '\0'));
    }

    // A folder without a target would be replayed by nothing.
    void everyFolderHasItsTarget()
    {
        for (const QString& root : {Corpus, Regressions}) {
            for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                QVERIFY2(Fuzz::find(name), qPrintable(root + QLatin1Char('/') + name));
        }
    }
};

TAVIX_TEST_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
