#include "StationOverviewManager.h"

#include "OverviewResults.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "shell/AssignIfChanged.h"
#include "shell/models/OverviewModel.h"

#include <QCoreApplication>

using namespace OverviewResults;

namespace {

// The stations whose version is read from the stand, and from the receiver.
const QVector<int> StandVersionChips {2};
const QVector<int> ReceiverVersionChips {6, 9, 11};
// The station type that has no charging light.
constexpr int ChargerlessType = 4;
const QString Separator = QStringLiteral(" - ");
const QString Percent = QStringLiteral("%");

} // namespace

StationOverviewManager::StationOverviewManager(QObject* parent)
    : QObject(parent)
    , m_basicModel(new OverviewModel(this))
    , m_lightStripModel(new OverviewModel(this))
    , m_nameplateLightModel(new OverviewModel(this))
    , m_screenModel(new OverviewModel(this))
{
    qRegisterMetaType<OverviewModel*>();
}

void StationOverviewManager::setDevice(BaseDevice* device)
{
    clearModel();
    m_device = device;
    if (!device) {
        setHasNameplate(false);
        return;
    }
    const QVariantMap config = device->getBaseStationConfig();
    initBasicModel();
    // Where the station's third column cannot be decided it shows none,
    // never the previous station's.
    if (ModelData::basicOnlyStations().contains(m_deviceName)) {
        setHasNameplate(false);
        return;
    }
    initLightStripModel();
    if (!succeeded(config)) {
        setHasNameplate(false);
        initScreenModel();
        return;
    }
    if (dataMap(config).value(QStringLiteral("isScreen")).toBool()) {
        setHasNameplate(false);
        initScreenModel();
        return;
    }
    setHasNameplate(!ModelData::plainStations().contains(m_deviceName));
    if (m_hasNameplate)
        initNameplateLightModel();
}

void StationOverviewManager::clearModel()
{
    for (OverviewModel* model : {m_basicModel, m_lightStripModel, m_nameplateLightModel, m_screenModel}) {
        if (model)
            model->clearAll();
    }
}

void StationOverviewManager::initBasicModel()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    const QString oldName = text(info, "OldName");
    setDeviceName(oldName.isEmpty() ? text(info, "DeviceName") : oldName);
    m_deviceType = number(info, "DeviceType");
    m_chipType = number(info, "ChipType");
    const QString connection = text(info, "ConnectType").replace(QLatin1Char('w'), QLatin1Char('W'), Qt::CaseSensitive);
    m_basicModel->append(tr("Model"), m_deviceName, {}, {});
    m_basicModel->append(tr("Connection type"), translated(connection), {}, {});
    m_basicModel->append(tr("Station firmware version"), firmwareText(), {}, {});
}

QString StationOverviewManager::firmwareText()
{
    QVariantMap version;
    if (StandVersionChips.contains(m_chipType))
        version = dataMap(m_device->getBaseStandVersion());
    else if (ReceiverVersionChips.contains(m_chipType))
        version = dataMap(m_device->getDgFWVersion());
    // True when the station has a screen controller, whatever the name says.
    const QString screen =
        m_device->isBaseScreenNull() ? text(dataMap(m_device->getScreenVersion()), "Version") : QString();
    QString firmware = text(version, "Version");
    for (const QString& part : {text(version, "VersionSec"), screen}) {
        if (!part.isEmpty())
            firmware += Separator + part;
    }
    return firmware;
}

void StationOverviewManager::appendLevels(OverviewModel* model, const LightEffectInfo& mode,
                                          const QVariantMap& settings)
{
    if (mode.hasSpeed)
        model->append(tr("Speed"), QString::number(number(settings, "Speed")) + Percent, {}, {});
    if (mode.hasBrightness)
        model->append(tr("Brightness"), QString::number(number(settings, "Brightness")) + Percent, {}, {});
}

void StationOverviewManager::initLightStripModel()
{
    if (!m_device)
        return;
    loadLightStripConfig();
    const QVariantMap current = dataMap(m_device->getDgCurLightModel());
    const int modelId = number(current, "ModelID");
    const LightEffectInfo mode = m_lightStripModes.value(modelId);
    const QVariantMap settings = dataMap(m_device->getDgLightModelInfo(modelId));
    m_lightStripModel->append(tr("Lighting"), number(current, "ONOFF") == 1 ? tr("ON") : tr("OFF"), {}, {});
    m_lightStripModel->append(tr("Lighting effect"), translated(mode.text), {}, {});
    if (m_deviceType != ChargerlessType)
        m_lightStripModel->append(tr("Charging status"),
                                  number(current, "Mode") != 0 ? tr("Atmosphere light") : tr("Charging light"), {}, {});
    appendLevels(m_lightStripModel, mode, settings);
}

void StationOverviewManager::initNameplateLightModel()
{
    if (!m_device)
        return;
    loadNameplateLightConfig();
    const int modelId = number(dataMap(m_device->getDgLogoCurLightModel()), "ModelID");
    const LightEffectInfo mode = m_nameplateLightModes.value(modelId);
    const QVariantMap settings = dataMap(m_device->getDgLogoLightModelInfo(modelId));
    m_nameplateLightModel->append(tr("Lighting effect"), translated(mode.text), {}, {});
    appendLevels(m_nameplateLightModel, mode, settings);
}

// The screen is read through its controller: a station without one shows
// no screen rows.
void StationOverviewManager::initScreenModel()
{
    if (!m_device || !m_device->isBaseScreenNull())
        return;
    const int brightness = m_device->getScreenLight();
    const int images = dataList(m_device->getImageName()).size();
    m_screenModel->append(tr("Screen brightness"), QString::number(brightness), {}, {});
    m_screenModel->append(tr("Number of images"), QString::number(images), {}, {});
}

void StationOverviewManager::loadLightStripConfig()
{
    m_lightStripModes = LightModeTable::load(m_deviceName, QStringLiteral("lightMode"));
}

void StationOverviewManager::loadNameplateLightConfig()
{
    m_nameplateLightModes = LightModeTable::load(m_deviceName, QStringLiteral("NameplateLightMode"));
}

QString StationOverviewManager::translated(const QString& source)
{
    return QCoreApplication::translate("StationOverviewManager", source.toUtf8().constData());
}

void StationOverviewManager::setDeviceName(const QString& name)
{
    assignAndNotify(m_deviceName, name, this, &StationOverviewManager::deviceNameChanged);
}

void StationOverviewManager::setHasNameplate(bool hasNameplate)
{
    assignAndNotify(m_hasNameplate, hasNameplate, this, &StationOverviewManager::hasNameplateChanged);
}

void StationOverviewManager::setBasicModel(OverviewModel* model)
{
    assignAndNotify(m_basicModel, model, this, &StationOverviewManager::basicModelChanged);
}

void StationOverviewManager::setLightStripModel(OverviewModel* model)
{
    assignAndNotify(m_lightStripModel, model, this, &StationOverviewManager::lightStripModelChanged);
}

void StationOverviewManager::setScreenModel(OverviewModel* model)
{
    assignAndNotify(m_screenModel, model, this, &StationOverviewManager::screenModelChanged);
}

void StationOverviewManager::setNameplateLightModel(OverviewModel* model)
{
    assignAndNotify(m_nameplateLightModel, model, this, &StationOverviewManager::nameplateLightModelChanged);
}
