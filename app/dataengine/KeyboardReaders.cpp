#include "ReadDataHandler.h"

#include "ReadEntry.h"
#include "ReaderResults.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"

#include <functional>

using namespace ReaderResults;

// The readers of the keyboard pages and those every device page shares.

namespace {

constexpr int StationDeviceType = 4;
constexpr int ReceiverDeviceType = 5;
constexpr int ReceiverOldDeviceTypes[] = {5, 6};
// The chip whose receiver and screen are asked before the device itself.
constexpr int ReceiverFirstChipType = 12;
// What a light controller reporting product id 0 has.
const QString DefaultLightControllerPid = QStringLiteral("23369");

// An integer setting, under its summary key, only when the read gave it.
void putReadInt(QVariantMap& summary, const QString& to, const QVariantMap& data, const QString& from)
{
    const auto value = data.constFind(from);
    if (value != data.constEnd())
        summary.insert(to, value->toInt());
}

} // namespace

// The page does not wait for these writes; a refusal by the device still
// reaches the user, on a signal of its own, so a profile write that waits
// meanwhile keeps its state. Without a device nothing was asked.
template<typename Write>
void ReadDataHandler::forwardWrite(Write write, const char* refusal)
{
    if (m_servedDevice && !write(*m_servedDevice))
        answer(&ReadDataHandler::forwardedWriteError, tr(refusal));
}

void ReadDataHandler::getKeyInfoList(const QVariantList& keyList, int layerId)
{
    readIfNewest(
        TaskType::KeyInfoList, [&](BaseDevice& device) { return device.getKeyInfoList(keyList, layerId); },
        &ReadDataHandler::emitKeyInfoListChanged, layerId);
}

void ReadDataHandler::getTriggerInfoList(const QVariantList& keyList)
{
    readIfNewest(
        TaskType::TriggerInfoList, [&](BaseDevice& device) { return device.getTriggerInfoList(keyList); },
        &ReadDataHandler::emitTriggerInfoListChanged);
}

void ReadDataHandler::getDynamicLightList()
{
    readIfNewest(
        TaskType::DynamicLightList,
        [](BaseDevice& device) { return ReadEntry::stamped(device, std::mem_fn(&BaseDevice::getTrendLightModelInfo)); },
        &ReadDataHandler::emitDynamicLightListChanged);
}

// Answered even when displaced: the lighting page waits for it before it
// asks for the rest.
void ReadDataHandler::getFixedLightList()
{
    if (m_servedDevice)
        answerUnlessWritten(TaskType::FixedLightList, 0, &ReadDataHandler::emitFixedLightListChanged,
                            ReadEntry::stamped(*m_servedDevice, std::mem_fn(&BaseDevice::getCustomLightModelInfo)));
}

void ReadDataHandler::getMacroInfoList()
{
    readIfNewest(
        TaskType::MacroInfoList, [](BaseDevice& device) { return device.getMacroInfo(); },
        &ReadDataHandler::emitMacroInfoListChanged);
}

void ReadDataHandler::getMacro(int macroId)
{
    readIfNewest(
        TaskType::Macro, [macroId](BaseDevice& device) { return device.getMacro(macroId); },
        &ReadDataHandler::emitMacroChanged);
}

// Progress counts the macros read; the first failure ends the read, and the
// list goes out only while it is still wanted.
void ReadDataHandler::readMacros(const QVariantList& macroIds, bool askedAgain)
{
    if (!m_servedDevice)
        return;
    const auto progress = [this, askedAgain](int percent) {
        if (!askedAgain)
            answer(&ReadDataHandler::readProgressChanged, percent, QString());
    };
    progress(0);
    QVariantList macros;
    for (const QVariant& id : macroIds) {
        const QVariantMap macro = m_servedDevice->getMacro(id.toInt());
        if (macro.value(QStringLiteral("code")).toString() == QLatin1String("0")) {
            answer(&ReadDataHandler::emitGetMacros, QVariantMap {{QStringLiteral("code"), 0}});
            answer(&ReadDataHandler::readDataError, tr("Failed to read macros"));
            return;
        }
        macros.append(macro);
        progress(macros.size() * 100 / macroIds.size());
    }
    progress(100);
    if (stillNewest(TaskType::Macros))
        answerUnlessWritten(TaskType::Macros, 0, &ReadDataHandler::emitGetMacros,
                            QVariantMap {{QStringLiteral("code"), 1}, {QStringLiteral("DataList"), macros}});
}

void ReadDataHandler::getPerformanceMode()
{
    readIfNewest(
        TaskType::PerformanceMode, [](BaseDevice& device) { return device.getPerformanceMode(); },
        &ReadDataHandler::emitPerformanceModeChanged);
}

void ReadDataHandler::getKBSetInfo()
{
    if (!m_servedDevice)
        return;
    BaseDevice& device = *m_servedDevice;
    QVariantMap summary;
    putStrings(summary, dataOf(device.getFWVersion()), {DeviceVersion, DeviceSecondVersion});
    if (ModelData::lightControllerKeyboards().contains(m_served.deviceName)) {
        const QVariantMap controller = dataOf(device.getLightMCUInfo());
        QString pid = controller.value(QStringLiteral("Pid")).toString();
        if (pid == QLatin1String("0"))
            pid = DefaultLightControllerPid;
        summary.insert(QStringLiteral("CurTransparentVersion"), controller.value(QStringLiteral("Version")).toString());
        summary.insert(QStringLiteral("LightMCUPid"), pid);
    }
    if (m_served.connectType == QLatin1String("wireless"))
        putStrings(summary, dataOf(device.getDgFWVersion()), {ReceiverVersion, ReceiverSecondVersion});
    if (m_served.deviceName.contains(ModelData::diySeriesText())
        || m_served.deviceName == ModelData::reportRateKeyboard()) {
        const QString key = m_served.connectType == QLatin1String("wired") ? QStringLiteral("WiredReturnRate")
                                                                           : QStringLiteral("WirelessReturnRate");
        putReadInt(summary, QStringLiteral("UsbReport"), dataOf(device.getReturnRate()), key);
    }
    // A setting that was not read is left out: the page keeps what it shows.
    putReadInt(summary, QStringLiteral("SleepTime"), dataOf(device.getSleepTime()), QStringLiteral("SleepTime"));
    answerUnlessWritten(TaskType::KBSetInfo, 0, &ReadDataHandler::emitKBSetInfoListChanged, summary);
}

void ReadDataHandler::setDemoMode()
{
    forwardWrite([](BaseDevice& device) { return device.inDemoMode(); },
                 QT_TR_NOOP("The device did not enter demo mode."));
}

void ReadDataHandler::setExitDemoModeFuc()
{
    forwardWrite([](BaseDevice& device) { return device.exitDemoMode(); },
                 QT_TR_NOOP("The device did not leave demo mode."));
}

// The device, its receiver and its screen; a chip that reaches the device
// through its receiver is asked in the other order.
void ReadDataHandler::getFwVersion()
{
    if (!m_servedDevice)
        return;
    BaseDevice& device = *m_servedDevice;
    QVariantMap versions;
    const auto devicePart = [&] {
        QVariantMap answer;
        if (m_served.deviceType == StationDeviceType)
            answer = device.getBaseStandVersion();
        else if (m_served.deviceType == ReceiverDeviceType)
            answer = device.getDgFWVersion();
        else
            answer = device.getFWVersion();
        putStrings(versions, dataOf(answer), {DeviceVersion, DeviceSecondVersion, DeviceChipId});
    };
    const auto receiverPart = [&] {
        const bool hasReceiver = m_served.connectType == QLatin1String("wireless")
            || std::find(std::begin(ReceiverOldDeviceTypes), std::end(ReceiverOldDeviceTypes), m_served.oldDeviceType)
                != std::end(ReceiverOldDeviceTypes);
        if (hasReceiver)
            putStrings(versions, dataOf(device.getDgFWVersion()),
                       {ReceiverVersion, ReceiverSecondVersion, ReceiverChipId});
    };
    const auto screenPart = [&] { putScreen(versions, device, false); };
    if (m_served.chipType == ReceiverFirstChipType) {
        receiverPart();
        screenPart();
        devicePart();
    } else {
        devicePart();
        receiverPart();
        screenPart();
    }
    answer(&ReadDataHandler::emitFwVersionChanged, versions);
}

void ReadDataHandler::setWASDShakeFuc(int shake)
{
    forwardWrite([shake](BaseDevice& device) { return device.setWASDShake(shake); },
                 QT_TR_NOOP("The device did not take the WASD shake setting."));
}

void ReadDataHandler::getWASDShake()
{
    readIfNewest(
        TaskType::WASDShake, [](BaseDevice& device) { return device.getWASDShake(); },
        &ReadDataHandler::emitWASDShakeChanged);
}

void ReadDataHandler::getConfigInfo()
{
    readIfNewest(
        TaskType::ConfigInfo, [](BaseDevice& device) { return device.getConfigInfo(); },
        &ReadDataHandler::emitConfigInfoChanged);
}

void ReadDataHandler::getRemapConfig()
{
    readIfNewest(
        TaskType::RemapConfig, [](BaseDevice& device) { return device.getConfigInfo(); },
        &ReadDataHandler::emitRemapConfigChanged);
}

void ReadDataHandler::getCurConfigInfo()
{
    if (m_servedDevice)
        answer(&ReadDataHandler::emitCurConfigInfoChanged, m_servedDevice->getCurConfig());
}

void ReadDataHandler::setCurConfigInfoFuc(int config)
{
    forwardWrite([config](BaseDevice& device) { return device.setCurConfig(config); },
                 QT_TR_NOOP("The device did not switch to the profile."));
}

void ReadDataHandler::getCurLightModel()
{
    readIfNewest(
        TaskType::CurLightModel, [](BaseDevice& device) { return device.getCurLightModel(); },
        &ReadDataHandler::emitCurLightModelChanged);
}

void ReadDataHandler::getFixedCustomLightNum()
{
    readIfNewest(
        TaskType::FixedCustomLightNum, [](BaseDevice& device) { return device.getFixedCustomLightNum(); },
        &ReadDataHandler::emitFixedCustomLightNum);
}

void ReadDataHandler::getCurDPIListInfo()
{
    readIfNewest(
        TaskType::CurDPIListInfo,
        [](BaseDevice& device) { return ReadEntry::stamped(device, std::mem_fn(&BaseDevice::getDPIListInfo)); },
        &ReadDataHandler::emitCurDPIListInfoChanged);
}
