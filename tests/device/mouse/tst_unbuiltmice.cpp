#include "TestMain.h"

#include "LogCapture.h"
#include "SimModel.h"
#include "core/DeviceFactory.h"
#include "core/ModelData.h"
#include "mouse/UnbuiltMouse.h"

#include <functional>
#include <memory>

namespace {

using Setter = std::function<bool(BaseDevice&)>;

// One setter of each kind the mouse pages call.
const QList<QPair<const char*, Setter>>& setters()
{
    static const QList<QPair<const char*, Setter>> list {
        {"sleep time", [](BaseDevice& d) { return d.setSleepTime(10); }},
        {"report rate", [](BaseDevice& d) { return d.setReturnRate(0, 2); }},
        {"DPI level", [](BaseDevice& d) { return d.setCurDPIGear(2); }},
        {"DPI list",
         [](BaseDevice& d) {
             return d.setDPIListInfo({{"DPIListX", QVariantList {400, 800}}, {"DPIListY", QVariantList {400, 800}}});
         }},
        {"configuration", [](BaseDevice& d) { return d.setCurConfig(1); }},
        {"configuration name", [](BaseDevice& d) { return d.setConfigName(1, "Mine"); }},
        {"silent height", [](BaseDevice& d) { return d.setSilentHeight(1); }},
        {"light mode", [](BaseDevice& d) { return d.changeCurLightModel(1); }},
        {"key", [](BaseDevice& d) { return d.setKey({{"ID", 1}, {"Type", 1}, {"Value", 4}}); }},
        {"macro", [](BaseDevice& d) { return d.setMacroName(1, "Macro"); }},
        {"factory reset", [](BaseDevice& d) { return d.resDefaultSet(); }},
        {"key calibration", [](BaseDevice& d) { return d.saveKeyCalib(); }},
    };
    return list;
}

} // namespace

Q_DECLARE_METATYPE(Setter)

// The catalogue models whose family is not built: opened on a simulated
// device, they write nothing, whatever is asked, and offer nothing.
class TestUnbuiltMice : public QObject
{
    Q_OBJECT

private slots:
    void writeNothing_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<Setter>("set");
        int models = 0;
        for (const auto* group : {&ModelData::mainGroup(), &ModelData::cafeGroup()}) {
            for (const ModelData::CatalogueEntry& entry : *group) {
                if (entry.deviceClass.isEmpty())
                    continue;
                std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(entry.name, QStringLiteral("wired")));
                if (!qobject_cast<UnbuiltMouse*>(device.get()))
                    continue;
                ++models;
                for (const auto& setter : setters())
                    QTest::addRow("%s, %s", qPrintable(entry.name), setter.first) << entry.name << setter.second;
            }
        }
        QVERIFY(models > 0);
    }

    void writeNothing()
    {
        QFETCH(QString, model);
        QFETCH(Setter, set);
        SimHidBackend backend;
        SimModel plugged(backend, model, QStringLiteral("wired"));
        std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(model, QStringLiteral("wired")));
        QVERIFY(openAndWait(*device, plugged.path()));
        LogCapture log(LogCapture::Quiet);
        const int before = plugged.firmware.received().size();
        QVERIFY(!set(*device));
        QCOMPARE(plugged.firmware.received().size(), before);
        QVERIFY(plugged.firmware.memoryRequests().filter("write").isEmpty());
    }

    void offerNothing()
    {
        std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(QStringLiteral("Pellix T5"), "wired"));
        QVERIFY(qobject_cast<UnbuiltMouse*>(device.get()));
        LogCapture log(LogCapture::Quiet);
        for (const QVariantMap& support : {device->getSupportParameterInfo(), device->getDPISupportInfo(),
                                           device->getBleDPISupportInfo(), device->getKeySupportInfo()}) {
            QCOMPARE(support.value("code").toString(), QString("0"));
            QVERIFY(support.value("DataMap").toMap().isEmpty());
        }
    }
};

TAVIX_TEST_MAIN(TestUnbuiltMice)
#include "tst_unbuiltmice.moc"
