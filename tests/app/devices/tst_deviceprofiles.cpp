#include "TestMain.h"

#include "LogCapture.h"
#include "MainViewHarness.h"
#include "core/ModelData.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceProfileFile.h"
#include "shell/ViewHandler.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

const QString ParamsFailed = QStringLiteral("DeviceListManager::loadDeviceParams(): Failed.");
const QString ImageFailed = QStringLiteral("loadDeviceConfig(): Failed.");

QStringList catalogueModels()
{
    QStringList names;
    for (const auto* group : {&ModelData::mainGroup(), &ModelData::cafeGroup()}) {
        for (const ModelData::CatalogueEntry& entry : *group)
            names << entry.name;
    }
    return names;
}

bool isCafeModel(const QString& name)
{
    for (const ModelData::CatalogueEntry& entry : ModelData::cafeGroup()) {
        if (entry.name == name)
            return true;
    }
    return false;
}

} // namespace

// The device profiles in the resources and the device list's readers of them.
class tst_DeviceProfiles : public QObject
{
    Q_OBJECT

    MainViewHarness harness;
    DeviceListManager* list = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(harness.start());
        list = harness.view()->deviceListManager();
        QVERIFY(list);
    }

    // Each catalogue model has a profile in the shape the pages read, and
    // its pictures are there.
    void everyModelHasAProfile()
    {
        const QRegularExpression colour(QStringLiteral("^#([0-9A-F]{6}|[0-9A-F]{8})$"));
        for (const QString& name : catalogueModels()) {
            const std::optional<QJsonObject> profile = DeviceProfileFile::load(name);
            QVERIFY2(profile, qPrintable(name));
            QCOMPARE(profile->value("deviceName").toString(), name);
            const QString src = profile->value("image").toObject().value("src").toString();
            QVERIFY2(QFile::exists(":/Image/Device/" + src + ".png"), qPrintable(name));
            for (const QJsonValue& entry : profile->value("ProductColorType").toArray()) {
                const QJsonObject variant = entry.toObject();
                const int key = variant.value("key").toInt();
                QVERIFY2(key >= 1 && key <= 9, qPrintable(name));
                QVERIFY2(colour.match(variant.value("rectColor").toString()).hasMatch(), qPrintable(name));
                QVERIFY2(colour.match(variant.value("textColor").toString()).hasMatch(), qPrintable(name));
                QVERIFY2(QFile::exists(QStringLiteral(":/Image/Device/%1_%2.png").arg(src).arg(key)), qPrintable(name));
            }
            const QVariantMap params = list->loadDeviceParams(name);
            QCOMPARE(params.value("productSeries").toString(), isCafeModel(name) ? "Cybercafe" : "");
            if (isCafeModel(name))
                QVERIFY2(params.value("configType").toInt() >= 1 && params.value("configType").toInt() <= 3,
                         qPrintable(name));
        }
    }

    void params_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<bool>("logged");

        const auto params = [](const QString& series, int type) {
            return QVariantMap {{"productSeries", series}, {"configType", type}};
        };
        QTest::newRow("ordinary model") << "Astrel A1" << params("", 0) << false;
        QTest::newRow("cafe mouse") << "Ludex G1" << params("Cybercafe", 1) << false;
        QTest::newRow("byte-order mark") << "Test Bom Profile" << params("Cybercafe", 2) << false;
        QTest::newRow("hyphens kept") << "Test-Bom-Profile" << params("Cybercafe", 2) << false;
        QTest::newRow("no configType") << "Test Series Only" << params("Cybercafe", 0) << false;
        QTest::newRow("array top level") << "Test Array Profile" << QVariantMap() << true;
        QTest::newRow("broken JSON") << "Test Broken Profile" << QVariantMap() << true;
        QTest::newRow("no profile") << "Astrel Z9" << QVariantMap() << true;
        QTest::newRow("name that climbs") << "../Device/Ludex-K1" << QVariantMap() << true;
    }

    void params()
    {
        QFETCH(QString, name);
        QFETCH(QVariantMap, params);
        QFETCH(bool, logged);
        LogCapture log(LogCapture::Quiet);
        QCOMPARE(list->loadDeviceParams(name), params);
        QCOMPARE(log.texts(QtDebugMsg), logged ? QStringList {ParamsFailed} : QStringList());
    }

    void image_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("logged");
        QTest::newRow("keyboard") << "Korrin K87"
                                  << "Korrin-K87" << false;
        QTest::newRow("mouse of a family") << "Oskel X3 Pro_8K"
                                           << "Oskel-X" << false;
        QTest::newRow("no picture named") << "Test Series Only"
                                          << "" << false;
        QTest::newRow("no profile") << "Astrel Z9"
                                    << "Astrel Z9" << true;
        QTest::newRow("array top level") << "Test Array Profile"
                                         << "Test Array Profile" << true;
    }

    void image()
    {
        QFETCH(QString, name);
        QFETCH(QString, image);
        QFETCH(bool, logged);
        LogCapture log(LogCapture::Quiet);
        QCOMPARE(list->getDeviceImg(name), image);
        QCOMPARE(log.texts(QtDebugMsg), logged ? QStringList {ImageFailed} : QStringList());
    }

    // The selected row's profile sets the list's edition word and scheme; a
    // model without one reads as an ordinary model.
    void selectedRow()
    {
        DeviceModel* model = list->deviceModel();
        model->clear();
        for (const char* name : {"Ludex N1", "Astrel A1", "Test Array Profile"}) {
            DeviceDataInfo row;
            row.deviceName = QString::fromLatin1(name);
            row.deviceType = 1;
            model->append(row);
        }
        QSignalSpy series(list, &DeviceListManager::productSeriesChanged);
        QSignalSpy scheme(list, &DeviceListManager::configTypeChanged);

        list->setCurrentIndex(0);
        list->loadDeviceParams();
        QCOMPARE(list->productSeries(), QStringLiteral("Cybercafe"));
        QCOMPARE(list->configType(), 2);
        list->loadDeviceParams();
        QCOMPARE(series.count(), 1);
        QCOMPARE(scheme.count(), 1);

        list->setCurrentIndex(2);
        {
            LogCapture log(LogCapture::Quiet);
            list->loadDeviceParams();
            QCOMPARE(log.texts(QtDebugMsg),
                     QStringList({ParamsFailed, ":/DeviceProfile/Device/Test-Array-Profile.json"}));
        }
        QCOMPARE(list->productSeries(), QString());
        QCOMPARE(list->configType(), 0);

        list->setCurrentIndex(0);
        list->loadDeviceParams();
        for (int outside : {-1, 3}) {
            list->setCurrentIndex(outside);
            LogCapture log(LogCapture::Quiet);
            list->loadDeviceParams();
            QVERIFY(log.texts(QtDebugMsg).isEmpty());
            QCOMPARE(list->productSeries(), QStringLiteral("Cybercafe"));
        }
        model->clear();
    }
};

TAVIX_TEST_MAIN(tst_DeviceProfiles)
#include "tst_deviceprofiles.moc"
