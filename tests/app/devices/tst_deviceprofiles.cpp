#include "TestMain.h"

#include "FakeDevice.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestPaths.h"
#include "core/ModelData.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceProfileFile.h"
#include "devices/InteractiveManager.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "shell/ViewHandler.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>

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

// What a page reads from the profile, each check naming what it misses.
using Check = QStringList (*)(const QString& model, const QJsonObject& profile);

bool isKnownKey(const QJsonValue& entry)
{
    static const KeyCodeTable codes = KeyBoardDataHandler::loadKeyCodeConfig({{"country", "standard"}});
    const QJsonObject key = entry.toObject();
    return key.value("key").isDouble() && codes.contains(key.value("keywords").toString());
}

// The on-screen keyboard: rows of keys, each with its number and a legend of
// the key-code table.
QStringList keyboardKeys(const QString&, const QJsonObject& profile)
{
    const QJsonArray rows = profile.value("layout").toArray();
    bool whole = !rows.isEmpty();
    for (const QJsonValue& row : rows) {
        const QJsonArray keys = row.toArray();
        whole = whole && !keys.isEmpty() && std::all_of(keys.begin(), keys.end(), isKnownKey);
    }
    return whole ? QStringList() : QStringList {"layout"};
}

// The mouse picture's buttons, each with its key record and function.
QStringList mouseButtons(const QString&, const QJsonObject& profile)
{
    const QJsonArray buttons = profile.value("layout").toArray();
    const bool whole = !buttons.isEmpty() && std::all_of(buttons.begin(), buttons.end(), isKnownKey);
    return whole ? QStringList() : QStringList {"layout"};
}

QStringList modes(const QJsonObject& profile, const char* key)
{
    const QJsonArray entries = profile.value(key).toArray();
    const bool whole = !entries.isEmpty() && std::all_of(entries.begin(), entries.end(), [](const QJsonValue& entry) {
        return entry.toObject().value("index").isDouble() && !entry.toObject().value("text").toString().isEmpty();
    });
    return whole ? QStringList() : QStringList {key};
}

QStringList lightModes(const QString&, const QJsonObject& profile)
{
    return modes(profile, "lightMode");
}

QStringList sideLightModes(const QString& model, const QJsonObject& profile)
{
    const bool offered = InteractiveManager::getLightSubmoduleNames(0, model).contains("SideLights");
    return offered ? modes(profile, "sidelightMode") : QStringList();
}

// The layers the key-list read of a configuration covers.
QStringList keyLayers(const QString&, const QJsonObject& profile)
{
    static const QStringList layers {"Win Default", "Win Fn", "Mac Default", "Mac Fn"};
    const QJsonArray names = profile.value("keyboardLayoutHierarchy").toArray();
    const bool whole = !names.isEmpty() && std::all_of(names.begin(), names.end(), [](const QJsonValue& name) {
        return layers.contains(name.toString());
    });
    return whole ? QStringList() : QStringList {"keyboardLayoutHierarchy"};
}

// A knob the model has is drawn at its marker.
QStringList knobMarkers(const QString&, const QJsonObject& profile)
{
    const QJsonObject support = profile.value("isSupport").toObject();
    if (std::none_of(support.begin(), support.end(), [](const QJsonValue& flag) { return flag.toBool(); }))
        return {};
    QStringList missing;
    for (const char* marker : {"lrRotateRec", "fbRotateRec"}) {
        const QJsonObject at = profile.value(marker).toObject();
        if (!at.value("x").isDouble() || !at.value("y").isDouble())
            missing << marker;
    }
    return missing;
}

QStringList wallpapers(const QString&, const QJsonObject& profile)
{
    return profile.value("paramWallpaper").toArray().isEmpty() ? QStringList {"paramWallpaper"} : QStringList();
}

QStringList soundEffects(const QString&, const QJsonObject& profile)
{
    return profile.value("SoundEffects").toObject().isEmpty() ? QStringList {"SoundEffects"} : QStringList();
}

using M = InteractiveManager;
const QHash<int, QVector<Check>> PageData {
    {M::KbLighting, {keyboardKeys, lightModes, sideLightModes}},
    {M::KbRemap, {keyboardKeys, keyLayers, knobMarkers}},
    {M::KbTravel, {keyboardKeys}},
    {M::MsDpi, {mouseButtons}},
    {M::MsRemap, {mouseButtons}},
    {M::ScreenLights, {lightModes}},
    {M::ScreenPlayShow, {wallpapers}},
    {M::HpAudio, {soundEffects}},
    {M::HpSoundEffects, {soundEffects}},
};

// Every module the model's bar may offer: on each of its connections, in
// either edition, to an administrator, with a screen where it has one.
QVector<int> offeredModules(const ModelData::CatalogueEntry& entry)
{
    FakeDevice device(entry.name);
    device.setInfo({{"IsScreen", true}});
    const struct
    {
        const char* name;
        std::size_t pid;
    } connections[] = {{"wired", RowField::Pid}, {"wireless", RowField::WirelessPid}, {"ble", RowField::BlePid}};
    QVector<int> modules;
    for (const auto& connection : connections) {
        if (entry.row[connection.pid] == 0)
            continue;
        for (const char* edition : {"", "Cybercafe"}) {
            modules +=
                InteractiveManager::getMenuConfig(entry.row[RowField::DeviceType], entry.name,
                                                  entry.row[RowField::ChipType], connection.name, &device, 1, edition);
        }
    }
    return modules;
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

    // Each shipped profile holds what the page of every module its model is
    // offered reads: a Lighting module lists its modes, a Remap module its
    // keys and layers, and so on.
    void everyOfferedModuleHasItsData_data()
    {
        QTest::addColumn<QString>("file");
        const QDir folder(TestPaths::source("resource/DeviceProfile/Device"));
        for (const QString& file : folder.entryList({"*.json"}, QDir::Files))
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    void everyOfferedModuleHasItsData()
    {
        QFETCH(QString, file);
        const std::optional<QJsonObject> profile = DeviceProfileFile::loadObject(file);
        QVERIFY(profile);
        const QString model = profile->value("deviceName").toString();
        const ModelData::CatalogueEntry* entry = ModelData::findModel(model);
        QVERIFY2(entry, qPrintable(model));
        QStringList missing;
        for (int module : offeredModules(*entry)) {
            for (Check check : PageData.value(module)) {
                for (const QString& key : check(model, *profile)) {
                    if (!missing.contains(key))
                        missing << key;
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(model + ": no " + missing.join(", ")));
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
