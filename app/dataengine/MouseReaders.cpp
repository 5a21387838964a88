#include "ReadDataHandler.h"

#include "ReaderResults.h"

#include "core/BaseDevice.h"

#include <QDebug>

using namespace ReaderResults;

// The readers of the mouse pages, the keyboard reads the travel, lighting and
// remap pages add, and the receiver's cross-device information.

namespace {

// A receiver's RF buffer is read until it holds this many values.
constexpr int RfBufferLength = 32;
constexpr int RfBufferMinimum = 8;
constexpr int RfBufferReads = 5;
// Reads of the receiver's RF address while it answers 0.
constexpr int RfAddressReads = 6;

bool readsOne(const QVariantMap& result)
{
    return result.value(QStringLiteral("code")).toString() == QLatin1String("1");
}

} // namespace

void ReadDataHandler::getMsSetInfo()
{
    if (!m_servedDevice)
        return;
    BaseDevice& device = *m_servedDevice;
    QVariantMap summary;
    putStrings(summary, dataOf(device.getFWVersion()), {DeviceVersion, DeviceSecondVersion, DeviceChipId});
    if (m_served.connectType == QLatin1String("wireless"))
        putStrings(summary, dataOf(device.getDgFWVersion()), {ReceiverVersion, ReceiverSecondVersion, ReceiverChipId});
    // A setting the mouse did not give is left out, so the page keeps the
    // one it shows rather than showing 0.
    const QVariantMap sleepTime = device.getSleepTime();
    if (readsOne(sleepTime))
        summary.insert(QStringLiteral("SleepTime"), dataOf(sleepTime).value(QStringLiteral("SleepTime")).toInt());
    const QVariantMap lowPower = device.getLowPowerSwitch();
    if (readsOne(lowPower))
        summary.insert(QStringLiteral("SwitchState"), dataOf(lowPower).value(QStringLiteral("SwitchState")).toInt());
    answerUnlessWritten(TaskType::MsSetInfo, 0, &ReadDataHandler::emitMsSetInfoListChanged, summary);
}

// Without the report rate the rest of the page has nothing to show: the
// summary ends there.
void ReadDataHandler::getMsPerformanceInfo()
{
    if (!m_servedDevice)
        return;
    BaseDevice& device = *m_servedDevice;
    QVariantMap summary;
    summary.insert(QStringLiteral("VersionSec"),
                   dataOf(device.getDgFWVersion()).value(QStringLiteral("VersionSec")).toString());
    summary.insert(QStringLiteral("connectType"),
                   device.getDeviceInfo().value(QStringLiteral("ConnectType")).toString());
    const QVariantMap rate = device.getReturnRate();
    // A rate read but unknown (-1, a configuration never written) is unset,
    // not a failed read.
    summary.insert(QStringLiteral("returnRateRead"), readsOne(rate));
    if (!readsOne(rate)) {
        summary.insert(QStringLiteral("returnRate"), -1);
        summary.insert(QStringLiteral("rateVariantList"), QVariantList());
        summary.insert(QStringLiteral("rfStrength"), false);
    } else {
        summary.insert(QStringLiteral("returnRate"),
                       rate.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("ReturnRate")).toInt());
        const QVariantMap modes = device.getSensorModeInfo();
        if (readsOne(modes))
            summary.insert(QStringLiteral("rateVariantList"), modes.value(QStringLiteral("DataList")).toList());
        const QVariantMap strengthen = device.getRFStrengthenSwitch();
        summary.insert(
            QStringLiteral("rfStrength"),
            readsOne(strengthen)
                ? strengthen.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("RFSwitchState")).toInt()
                : 0);
        summary.insert(QStringLiteral("keyScanRate"), device.getKeyScanRate());
        summary.insert(QStringLiteral("SendPackageType"), device.getSendPackageType());
    }
    if (stillNewest(TaskType::MsPerformanceInfo))
        answerUnlessWritten(TaskType::MsPerformanceInfo, 0, &ReadDataHandler::emitMsPerformanceChanged, summary);
}

void ReadDataHandler::getReadMsParameterInfo()
{
    readIfNewest(
        TaskType::MsParameterInfo, [](BaseDevice& device) { return device.getParameterListInfo(); },
        &ReadDataHandler::emitMsParameterChanged);
}

void ReadDataHandler::getCurDPILevelInfo()
{
    readIfNewest(
        TaskType::CurDPILevelInfo, [](BaseDevice& device) { return device.getCurDPIGear(); },
        &ReadDataHandler::emitCurDPILevelInfoChanged);
}

void ReadDataHandler::getDPIKeyInfoList(const QVariantList& keyList, int layerId)
{
    readIfNewest(
        TaskType::DPIKeyInfoList, [&](BaseDevice& device) { return device.getDPIKeyInfoList(keyList, layerId); },
        &ReadDataHandler::emitDPIKeyInfoListChanged, layerId);
}

void ReadDataHandler::readGlobalRTConfigID()
{
    readIfNewest(
        TaskType::GetGlobalRTConfigID, [](BaseDevice& device) { return device.getGlobalRTConfigID(); },
        &ReadDataHandler::emitGetGlobalRTConfigID);
}

// The signal says the write was attempted; the page reads the id back.
void ReadDataHandler::writeGlobalRTConfigID(int id)
{
    if (!m_servedDevice)
        return;
    const bool written = m_servedDevice->setGlobalRTConfigID(id);
    qDebug() << "ReadDataHandler::writeGlobalRTConfigID" << id << written;
    if (stillNewest(TaskType::SetGlobalRTConfigID))
        answer(&ReadDataHandler::emitSetGlobalRTConfigID);
}

void ReadDataHandler::readBacklightSwitch()
{
    readIfNewest(
        TaskType::BacklightSwitch, [](BaseDevice& device) { return device.getBacklightSwitch(); },
        &ReadDataHandler::emitGetBacklightSwitch);
}

void ReadDataHandler::getReadRollerKeyInfoList()
{
    readIfNewest(
        TaskType::RollerKeyInfoList, [](BaseDevice& device) { return device.getRollerKeyInfoList(); },
        &ReadDataHandler::emitRollerKeyInfoListChanged);
}

// The receiver answers its buffer and address late after a switch of the
// connected device, so both are read again at once while they are short or 0.
void ReadDataHandler::getMsCrossInfo()
{
    QVariantMap info;
    if (m_servedDevice) {
        BaseDevice& device = *m_servedDevice;
        QVector<unsigned int> buffer;
        for (int read = 0; read < RfBufferReads && buffer.size() < RfBufferMinimum; ++read)
            buffer = device.getDeviceRFBuffer(RfBufferLength);
        QVariantList rfBuffer;
        for (unsigned int value : qAsConst(buffer))
            rfBuffer.append(value);
        QVariantList deviceArray;
        for (int value : device.getDeviceArray())
            deviceArray.append(value);
        info.insert(QStringLiteral("rfBuffer"), rfBuffer);
        info.insert(QStringLiteral("deviceArray"), deviceArray);
        info.insert(QStringLiteral("currentID"), device.getDeviceID());
        unsigned int address = 0;
        for (int read = 0; read < RfAddressReads && address == 0; ++read)
            address = device.getDgRFAddress();
        info.insert(QStringLiteral("dgRF"), address);
    }
    if (stillNewest(TaskType::MsCrossInfo))
        answerUnlessWritten(TaskType::MsCrossInfo, 0, &ReadDataHandler::emitGetMsCrossInfoChanged, info);
}
