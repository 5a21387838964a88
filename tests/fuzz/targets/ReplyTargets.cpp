// The replies of the device protocol: a fresh device object opens on a
// simulated device whose next answers (status, memory data, busy polls,
// reports on the input stream, bulk and NearLink frames) come from the
// input, and runs one read operation; the firmware model answers whatever
// the input leaves unanswered.

#include "FuzzTargets.h"

#include "ProbeDevice.h"
#include "SimModel.h"

#include "core/DeviceFactory.h"
#include "core/ModelData.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace {

// One model of each device class.
const QStringList& models()
{
    static const QStringList names = [] {
        QStringList list;
        QSet<QString> classes;
        for (const auto* group : {&ModelData::mainGroup(), &ModelData::cafeGroup()}) {
            for (const ModelData::CatalogueEntry& entry : *group) {
                if (!entry.deviceClass.isEmpty() && !classes.contains(entry.deviceClass)) {
                    classes.insert(entry.deviceClass);
                    list.append(entry.name);
                }
            }
        }
        return list;
    }();
    return names;
}

const QString ConnectTypes[] = {QStringLiteral("wired"), QStringLiteral("wireless")};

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

using Operation = std::function<void(BaseDevice&)>;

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
        [](BaseDevice& d) { d.getFWVersion(); },
        [](BaseDevice& d) { d.getElectricity(); },
        [](BaseDevice& d) { d.getCurConfig(); },
        [](BaseDevice& d) { d.getDefaultConfig(); },
        [](BaseDevice& d) { d.getConfigInfo(); },
        [](BaseDevice& d) { d.getSupportParaInfo(); },
        [](BaseDevice& d) { d.getSN(); },
        [](BaseDevice& d) { d.getDevicePid(); },
        [](BaseDevice& d) { d.getDgFWVersion(); },
        [](BaseDevice& d) { d.getDgPaiState(); },
        [](BaseDevice& d) { d.getDevicePairlistID(); },
        [](BaseDevice& d) { d.getDgRFAddress(); },
        [](BaseDevice& d) { d.getSleepTime(); },
        [](BaseDevice& d) { d.getPerformanceMode(); },
        [](BaseDevice& d) { d.getReturnRate(); },
        [](BaseDevice& d) { d.getDPIListInfo(); },
        [](BaseDevice& d) { d.getCurDPIGear(); },
        [](BaseDevice& d) { d.getKeyInfoList(keyIds(16), 0); },
        [](BaseDevice& d) { d.getRollerKeyInfoList(); },
        [](BaseDevice& d) { d.getMacroInfo(); },
        [](BaseDevice& d) { d.getMacro(0); },
        [](BaseDevice& d) { d.getMultMacroInfo(); },
        [](BaseDevice& d) { d.getCurLightModel(); },
        [](BaseDevice& d) { d.getLightModelInfo(); },
        [](BaseDevice& d) { d.getCustomLightModel(0); },
        [](BaseDevice& d) { d.getTriggerInfoList(keyIds(8)); },
        [](BaseDevice& d) { d.getGlobalRTConfigInfo(0); },
        [](BaseDevice& d) { d.getSensorModeInfo(); },
        [](BaseDevice& d) { d.getParameterListInfo(); },
        [](BaseDevice& d) { d.getChannelInfo(0); },
        [](BaseDevice& d) { d.getBaseStationConfig(); },
        [](BaseDevice& d) { d.getScreenVersion(); },
        [](BaseDevice& d) { d.getEqValues(); },
        [](BaseDevice& d) { d.getSystemDisplayMode(); },
    };
    return list;
}

} // namespace

namespace FuzzTargets {

// [model][connection][operation] then answers
void deviceReplies(const QByteArray& bytes)
{
    Fuzz::Input input(bytes);
    const QString model = models().at(input.byte() % models().size());
    const QString connectType = ConnectTypes[input.byte() % std::size(ConnectTypes)];
    const Operation& operation = operations().at(input.byte() % operations().size());

    SimHidBackend backend;
    SimModel plugged(backend, model, connectType);
    queueAnswers(*plugged.device, input);
    const std::unique_ptr<BaseDevice> device(DeviceFactory::getDevice(model, connectType));
    if (!device)
        return;
    if (Fuzz::open(*device, plugged.path()))
        operation(*device);
    // Reports the input sent on the stream reach the decoders, too.
    QCoreApplication::processEvents();
    device->closeDevice();
}

// [connection][request length][request] then answers: a bulk transfer and a
// NearLink frame exchange, as the transport's listening loop collects them.
void frameReplies(const QByteArray& bytes)
{
    Fuzz::Input input(bytes);
    const QString connectType = ConnectTypes[input.byte() % std::size(ConnectTypes)];
    QByteArray request = input.piece();
    request.resize(64);
    const QString model = models().constFirst();

    SimHidBackend backend;
    SimModel plugged(backend, model, connectType);
    queueAnswers(*plugged.device, input);
    ProbeDevice device(model, connectType);
    if (!Fuzz::open(device, plugged.path()))
        return;
    unsigned char reply[HidReport::Size] = {};
    auto* frame = reinterpret_cast<unsigned char*>(request.data());
    device.protocol()->sendAsynMessage(reply, frame, 64, false);
    device.protocol()->sendAsynMessageForNL(reply, frame, quint8(request.at(0)) % 61, false);
    device.closeDevice();
}

} // namespace FuzzTargets
