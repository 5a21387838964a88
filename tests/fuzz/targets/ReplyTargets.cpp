// The replies of the device protocol: a device object opened on a simulated
// device, whose next answers (status, memory data, busy polls, reports on the
// input stream, bulk and NearLink frames) come from the input, runs one read
// operation; the firmware model answers whatever the input leaves unanswered.

#include "FuzzTargets.h"

#include "OpenedModel.h"
#include "ProbeDevice.h"

#include "core/DeviceFactory.h"
#include "core/ModelData.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// One model of each device class whose key passes the filter.
QStringList modelsOf(const std::function<bool(const QString& deviceClass)>& filter)
{
    QStringList list;
    QSet<QString> classes;
    for (const auto* group : {&ModelData::mainGroup(), &ModelData::cafeGroup()}) {
        for (const ModelData::CatalogueEntry& entry : *group) {
            if (!entry.deviceClass.isEmpty() && filter(entry.deviceClass) && !classes.contains(entry.deviceClass)) {
                classes.insert(entry.deviceClass);
                list.append(entry.name);
            }
        }
    }
    return list;
}

const QStringList& models()
{
    static const QStringList names = modelsOf([](const QString&) { return true; });
    return names;
}

const QStringList& keyboards()
{
    static const QStringList names =
        modelsOf([](const QString& deviceClass) { return deviceClass.startsWith(QLatin1String("K")); });
    return names;
}

const QStringList& mice()
{
    static const QStringList names =
        modelsOf([](const QString& deviceClass) { return deviceClass.startsWith(QLatin1String("Mouse")); });
    return names;
}

const QString ConnectTypes[] = {QStringLiteral("wired"), QStringLiteral("wireless")};

BaseDevice* makeProbe(QString model, QString connectType)
{
    return new ProbeDevice(model, connectType);
}

// The answers of the input, each [kind][length][bytes]: kind bit 0 sends the
// bytes on the input stream after the answer before, bit 1 has the device
// answer busy twice first.
void queueAnswers(SimDevice& device, Fuzz::Input& input)
{
    std::optional<SimReply> pending;
    while (!input.atEnd()) {
        const quint8 kind = input.byte();
        const QByteArray bytes = input.piece();
        if (kind & 1) {
            if (!pending)
                pending = SimReply {SimDevice::status(1), 0, {}};
            pending->inputReports.append(bytes);
            continue;
        }
        if (pending)
            device.queueReply(*pending);
        pending = SimReply {bytes, kind & 2 ? 2 : 0, {}};
    }
    if (pending)
        device.queueReply(*pending);
}

// An operation with a byte of the input for its index or chip.
using Operation = std::function<void(BaseDevice&, int)>;

QVariantList keyIds(int count)
{
    QVariantList ids;
    for (int id = 0; id < count; ++id)
        ids.append(id);
    return ids;
}

const std::vector<Operation>& operations()
{
    static const std::vector<Operation> list {
        [](BaseDevice& d, int) { d.getFWVersion(); },
        [](BaseDevice& d, int) { d.getElectricity(); },
        [](BaseDevice& d, int) { d.getCurConfig(); },
        [](BaseDevice& d, int) { d.getDefaultConfig(); },
        [](BaseDevice& d, int) { d.getConfigInfo(); },
        [](BaseDevice& d, int) { d.getSupportParaInfo(); },
        [](BaseDevice& d, int) { d.getSN(); },
        [](BaseDevice& d, int) { d.getDevicePid(); },
        [](BaseDevice& d, int) { d.getDgFWVersion(); },
        [](BaseDevice& d, int) { d.getDgPaiState(); },
        [](BaseDevice& d, int) { d.getDevicePairlistID(); },
        [](BaseDevice& d, int) { d.getDgRFAddress(); },
        [](BaseDevice& d, int) { d.getSleepTime(); },
        [](BaseDevice& d, int) { d.getPerformanceMode(); },
        [](BaseDevice& d, int) { d.getReturnRate(); },
        [](BaseDevice& d, int) { d.getDPIListInfo(); },
        [](BaseDevice& d, int) { d.getCurDPIGear(); },
        [](BaseDevice& d, int) { d.getKeyInfoList(keyIds(16), 0); },
        [](BaseDevice& d, int) { d.getRollerKeyInfoList(); },
        [](BaseDevice& d, int) { d.getMacroInfo(); },
        [](BaseDevice& d, int) { d.getMacro(0); },
        [](BaseDevice& d, int) { d.getMultMacroInfo(); },
        [](BaseDevice& d, int) { d.getCurLightModel(); },
        [](BaseDevice& d, int) { d.getLightModelInfo(); },
        [](BaseDevice& d, int) { d.getCustomLightModel(0); },
        [](BaseDevice& d, int) { d.getTriggerInfoList(keyIds(8)); },
        [](BaseDevice& d, int) { d.getGlobalRTConfigInfo(0); },
        [](BaseDevice& d, int) { d.getSensorModeInfo(); },
        [](BaseDevice& d, int) { d.getParameterListInfo(); },
        [](BaseDevice& d, int) { d.getChannelInfo(0); },
        [](BaseDevice& d, int) { d.getBaseStationConfig(); },
        [](BaseDevice& d, int) { d.getScreenVersion(); },
        [](BaseDevice& d, int) { d.getEqValues(); },
        [](BaseDevice& d, int) { d.getSystemDisplayMode(); },
    };
    return list;
}

// [model][connection][operation][index, when indexed] then answers: one of
// the operations on one of the models.
void runOperation(const QByteArray& bytes, const QStringList& models, const std::vector<Operation>& operations,
                  bool indexed = true)
{
    Fuzz::Input input(bytes);
    const QString model = models.at(input.byte() % models.size());
    const QString connectType = ConnectTypes[input.byte() % std::size(ConnectTypes)];
    const Operation& operation = operations.at(input.byte() % operations.size());
    const int index = indexed ? input.byte() : 0;

    Fuzz::OpenedModel* opened = Fuzz::OpenedModel::get(model, connectType, DeviceFactory::getDevice);
    if (!opened)
        return;
    opened->begin();
    queueAnswers(opened->plugged(), input);
    operation(opened->device(), index);
    // Reports the input sent on the stream reach the decoders, too.
    opened->settle();
}

// The readers of the analog-key sensor, for every chip the index names.
const std::vector<Operation>& sensorOperations()
{
    static const std::vector<Operation> list {
        [](BaseDevice& d, int) { d.getWASDShake(); },
        [](BaseDevice& d, int chip) { d.getChipControlInfo(chip); },
        [](BaseDevice& d, int chip) { d.getChipConfigInfo(chip); },
        [](BaseDevice& d, int chip) { d.getSamplingInterval(chip); },
        [](BaseDevice& d, int chip) { d.getChannelInfo(chip); },
        [](BaseDevice& d, int chip) { d.getSystemStatus(chip); },
        [](BaseDevice& d, int chip) { d.getEffectiveMaxDelta(chip); },
        [](BaseDevice& d, int chip) { d.getReferenceHaltThresh(chip); },
        [](BaseDevice& d, int chip) { d.getSamplesMaxDelta(chip); },
        [](BaseDevice& d, int chip) { d.getDelta(chip); },
        [](BaseDevice& d, int) { d.getNormalisedDelta(); },
        [](BaseDevice& d, int) { d.getU6NormalisedDelta(); },
        [](BaseDevice& d, int chip) { d.getWASDNormalisedDelta(chip); },
        [](BaseDevice& d, int) { d.getActivationThresholds(); },
        [](BaseDevice& d, int) { d.getReferenceHaltThresholds(); },
        [](BaseDevice& d, int) { d.getNegativeMovementThresholds(); },
        [](BaseDevice& d, int) { d.getPositiveMovementThresholds(); },
        [](BaseDevice& d, int chip) { d.getCounts(chip); },
        [](BaseDevice& d, int chip) { d.getLTA(chip); },
        [](BaseDevice& d, int chip) { d.getRawCounts(chip); },
        [](BaseDevice& d, int) { d.getMovement(); },
    };
    return list;
}

} // namespace

namespace FuzzTargets {

void deviceReplies(const QByteArray& bytes)
{
    runOperation(bytes, models(), operations(), false);
}

void sensorDiagnostics(const QByteArray& bytes)
{
    runOperation(bytes, keyboards(), sensorOperations());
}

void customLightKeys(const QByteArray& bytes)
{
    static const std::vector<Operation> list {
        [](BaseDevice& d, int slot) { d.getCustomLightModel(slot, keyIds(slot % 128)); },
        [](BaseDevice& d, int) { d.getCustomLightModelInfo(); },
    };
    runOperation(bytes, keyboards(), list);
}

void dpiKeyList(const QByteArray& bytes)
{
    static const std::vector<Operation> list {
        [](BaseDevice& d, int layer) { d.getDPIKeyInfoList(keyIds(16), layer % 4); },
    };
    runOperation(bytes, mice(), list);
}

void multiMacros(const QByteArray& bytes)
{
    static const std::vector<Operation> list {
        [](BaseDevice& d, int) { d.getMultMacroInfo(); },
        [](BaseDevice& d, int index) { d.getMultMacro(index); },
    };
    runOperation(bytes, mice(), list);
}

// The pairing matrix's link bytes, the RF buffer of the length the index
// gives, and the device id.
void deviceMatrix(const QByteArray& bytes)
{
    static const std::vector<Operation> list {
        [](BaseDevice& d, int) { d.getDeviceArray(); },
        [](BaseDevice& d, int length) { d.getDeviceRFBuffer(length); },
        [](BaseDevice& d, int) { d.getDeviceID(); },
    };
    runOperation(bytes, mice(), list);
}

void keyLevel(const QByteArray& bytes)
{
    static const std::vector<Operation> list {[](BaseDevice& d, int) { d.getKeyLevel(); }};
    runOperation(bytes, mice(), list);
}

// [connection and kind][request length][request] then answers: a bulk
// transfer (bit 1 clear) or a NearLink frame exchange, as the transport's
// listening loop collects them. One exchange an input, as one left short
// waits out its reply time.
void frameReplies(const QByteArray& bytes)
{
    Fuzz::Input input(bytes);
    const quint8 choice = input.byte();
    const QString connectType = ConnectTypes[choice % std::size(ConnectTypes)];
    const QByteArray piece = input.piece();
    unsigned char frame[HidReport::Size] = {};
    std::copy_n(piece.constData(), std::min<int>(piece.size(), 64), frame);
    const QString model = models().constFirst();

    Fuzz::OpenedModel* opened = Fuzz::OpenedModel::get(model, connectType, makeProbe);
    if (!opened)
        return;
    opened->begin();
    queueAnswers(opened->plugged(), input);
    BaseProtocol* protocol = static_cast<ProbeDevice&>(opened->device()).protocol();
    unsigned char reply[HidReport::Size] = {};
    if (choice & 2)
        protocol->sendAsynMessageForNL(reply, frame, frame[0] % 61, false);
    else
        protocol->sendAsynMessage(reply, frame, 64, false);
    opened->settle();
}

} // namespace FuzzTargets
