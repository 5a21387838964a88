#include "ReadDataHandler.h"

#include "ReaderResults.h"

#include "core/BaseDevice.h"

using namespace ReaderResults;

// The readers of the station pages (lighting, screen, settings) and of the
// headset settings page.

namespace {

enum LightType { MainLight = 0, LogoLight = 1, OwnLight = 2 };

constexpr int BaseStandChipType = 2;
// Stations that answer their versions as a receiver does.
constexpr int ReceiverChipTypes[] = {6, 9, 11};

} // namespace

// The logo lighting shows the main lighting's mode and switch. A failed main
// read answers as the failure it is, not as a main lighting that is off.
void ReadDataHandler::readDgCurLightModel(int lightType)
{
    if (!m_servedDevice)
        return;
    BaseDevice& device = *m_servedDevice;
    QVariantMap result;
    switch (lightType) {
    case MainLight:
        result = device.getDgCurLightModel();
        break;
    case LogoLight: {
        const QVariantMap main = device.getDgCurLightModel();
        if (!succeeded(main)) {
            result = BaseDevice::getReturnResults(QStringLiteral("0"), main.value(QStringLiteral("msg")).toString(),
                                                  QVariantMap());
            break;
        }
        result = device.getDgLogoCurLightModel();
        QVariantMap logo = result.value(QStringLiteral("DataMap")).toMap();
        const QVariantMap mainData = dataOf(main);
        logo.insert(QStringLiteral("Mode"), mainData.value(QStringLiteral("Mode")).toInt());
        logo.insert(QStringLiteral("ONOFF"), mainData.value(QStringLiteral("ONOFF")).toInt());
        result.insert(QStringLiteral("DataMap"), logo);
        break;
    }
    case OwnLight:
        result = device.getLightModelInfo();
        break;
    }
    if (stillNewest(TaskType::DgCurLightModel))
        answerUnlessWritten(TaskType::DgCurLightModel, 0, &ReadDataHandler::emitGetDgCurLightModel, result);
}

void ReadDataHandler::readDgLightModelInfo(int id, int lightType)
{
    readIfNewest(
        TaskType::DgLightModelInfo,
        [id, lightType](BaseDevice& device) {
            if (lightType == MainLight)
                return device.getDgLightModelInfo(id);
            if (lightType == LogoLight)
                return device.getDgLogoLightModelInfo(id);
            return QVariantMap();
        },
        &ReadDataHandler::emitGetDgLightModelInfo);
}

void ReadDataHandler::readDgSingleLightModelInfo(int id)
{
    readIfNewest(
        TaskType::SingleDgLightModelInfo, [id](BaseDevice& device) { return device.getDgSingleLightModelInfo(id); },
        &ReadDataHandler::emitGetSingleDgLightModelInfo);
}

void ReadDataHandler::readImageName()
{
    readIfNewest(
        TaskType::ImageName, [](BaseDevice& device) { return device.getImageName(); },
        &ReadDataHandler::emitGetImageName);
}

void ReadDataHandler::readPlayOrderList()
{
    readIfNewest(
        TaskType::PlayOrderList, [](BaseDevice& device) { return device.getPlayOrder(); },
        &ReadDataHandler::emitGetPlayOrderList);
}

void ReadDataHandler::readScreenTimeList()
{
    readIfNewest(
        TaskType::ScreenTimeList, [](BaseDevice& device) { return device.getScreenCvtTime(); },
        &ReadDataHandler::emitGetScreenTimeList);
}

void ReadDataHandler::readScreenBackGround()
{
    readIfNewest(
        TaskType::ScreenBackground, [](BaseDevice& device) { return device.getHomeBackground(); },
        &ReadDataHandler::emitGetScreenBackGround);
}

void ReadDataHandler::getStSetInfo()
{
    if (!m_servedDevice)
        return;
    BaseDevice& device = *m_servedDevice;
    QVariantMap versions;
    if (m_served.chipType == BaseStandChipType)
        versions = dataOf(device.getBaseStandVersion());
    else if (std::find(std::begin(ReceiverChipTypes), std::end(ReceiverChipTypes), m_served.chipType)
             != std::end(ReceiverChipTypes))
        versions = dataOf(device.getDgFWVersion());
    QVariantMap summary;
    putStrings(summary, versions, {DeviceVersion, DeviceSecondVersion, DeviceChipId});
    putScreen(summary, device, true);
    answerUnlessWritten(TaskType::StSetInfo, 0, &ReadDataHandler::emitStSetInfoListChanged, summary);
}

// The receiver is asked before the headset itself.
void ReadDataHandler::getHpSetInfo()
{
    if (!m_servedDevice)
        return;
    BaseDevice& device = *m_servedDevice;
    QVariantMap summary;
    if (m_served.connectType == QLatin1String("wireless"))
        putStrings(summary, dataOf(device.getDgFWVersion()), {ReceiverVersion, ReceiverSecondVersion});
    putStrings(summary, dataOf(device.getFWVersion()), {DeviceVersion, DeviceSecondVersion, DeviceChipId});
    answerUnlessWritten(TaskType::HpSetInfo, 0, &ReadDataHandler::emitHpSetInfoListChanged, summary);
}
