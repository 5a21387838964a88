#include "StationOverviewManager.h"

#include "OverviewResults.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceProfileTexts.h"
#include "shell/AssignIfChanged.h"
#include "shell/models/OverviewModel.h"

#include <QCoreApplication>
#include <QDebug>

using namespace OverviewResults;

namespace {

// The stations whose version is read from the stand, and from the receiver.
const QVector<int> StandVersionChips {2};
const QVector<int> ReceiverVersionChips {6, 9, 11};
// The station type that has no charging light.
constexpr int ChargerlessType = 4;
const QString Separator = QStringLiteral(" - ");
const QString Percent = QStringLiteral("%");
// The connections, marked to be shown translated.
[[maybe_unused]] const char* const Connections[] = {QT_TRANSLATE_NOOP("StationOverviewManager", "Wired"),
                                                    QT_TRANSLATE_NOOP("StationOverviewManager", "Wireless")};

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

void StationOverviewManager::setDataEngine(ReadDataHandler* engine)
{
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (engine)
        connect(engine, &ReadDataHandler::emitOverviewInfoChanged, this, &StationOverviewManager::onReadAnswered);
}

void StationOverviewManager::setDevice(BaseDevice* device)
{
    clearModel();
    // What an earlier binding asked for is no longer awaited.
    m_requestId = OverviewReads::nextRequestId();
    if (!device) {
        m_info.clear();
        setHasNameplate(false);
        setBusy(false);
        return;
    }
    m_info = device->getDeviceInfo();
    const QString oldName = text(m_info, "OldName");
    setDeviceName(oldName.isEmpty() ? text(m_info, "DeviceName") : oldName);
    m_deviceType = number(m_info, "DeviceType");
    m_chipType = number(m_info, "ChipType");
    setBusy(true);
    const OverviewReadPlan plan = readPlan();
    if (m_engine)
        m_engine->setReadOverviewInfo(device, plan);
    else
        onReadAnswered(OverviewReads::failed(plan, QStringLiteral("no data engine")));
}

OverviewReadPlan StationOverviewManager::readPlan() const
{
    using Version = OverviewReadPlan::StationVersion;
    OverviewReadPlan plan;
    plan.requestId = m_requestId;
    plan.station = true;
    plan.stationVersion = StandVersionChips.contains(m_chipType) ? Version::Stand
        : ReceiverVersionChips.contains(m_chipType)              ? Version::Receiver
                                                                 : Version::None;
    plan.stationLights = !ModelData::basicOnlyStations().contains(m_deviceName);
    plan.nameplate = !ModelData::plainStations().contains(m_deviceName);
    return plan;
}

// Where the station's third column cannot be decided it shows none, never
// the previous station's.
void StationOverviewManager::onReadAnswered(const QVariantMap& answer)
{
    if (!m_busy || OverviewReads::requestId(answer) != m_requestId)
        return;
    if (!succeeded(answer)) {
        qDebug().noquote() << "StationOverviewManager: the station was not read:" << text(answer, "msg");
        setHasNameplate(false);
        setBusy(false);
        emit errorOccured();
        return;
    }
    m_answers = dataMap(answer);
    initBasicModel();
    const QVariantMap config = answered("getBaseStationConfig");
    if (ModelData::basicOnlyStations().contains(m_deviceName)) {
        setHasNameplate(false);
    } else if (!succeeded(config) || dataMap(config).value(QStringLiteral("isScreen")).toBool()) {
        initLightStripModel();
        setHasNameplate(false);
        initScreenModel();
    } else {
        initLightStripModel();
        setHasNameplate(!ModelData::plainStations().contains(m_deviceName));
        if (m_hasNameplate)
            initNameplateLightModel();
    }
    m_answers.clear();
    setBusy(false);
}

void StationOverviewManager::setBusy(bool busy)
{
    if (assignIfChanged(m_busy, busy))
        emit busyChanged();
}

QVariantMap StationOverviewManager::answered(const char* operation) const
{
    return m_answers.value(QLatin1String(operation)).toMap();
}

bool StationOverviewManager::hasScreenController() const
{
    return m_answers.value(QStringLiteral("isBaseScreenNull")).toBool();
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
    if (m_answers.isEmpty())
        return;
    const QString connection =
        text(m_info, "ConnectType").replace(QLatin1Char('w'), QLatin1Char('W'), Qt::CaseSensitive);
    m_basicModel->append(tr("Model"), m_deviceName, {}, {});
    m_basicModel->append(tr("Connection type"), translated(connection), {}, {});
    m_basicModel->append(tr("Station firmware version"), firmwareText(), {}, {});
}

QString StationOverviewManager::firmwareText()
{
    const QVariantMap version =
        dataMap(StandVersionChips.contains(m_chipType) ? answered("getBaseStandVersion") : answered("getDgFWVersion"));
    // Shown when the station has a screen controller, whatever the name says.
    const QString screen = hasScreenController() ? text(dataMap(answered("getScreenVersion")), "Version") : QString();
    QString firmware = text(version, "Version");
    for (const QString& part : {text(version, "VersionSec"), screen}) {
        if (!part.isEmpty())
            firmware += Separator + part;
    }
    return firmware.isEmpty() ? Unset : firmware;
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
    if (m_answers.isEmpty())
        return;
    loadLightStripConfig();
    const QVariantMap current = dataMap(answered("getDgCurLightModel"));
    const LightEffectInfo mode = m_lightStripModes.value(number(current, "ModelID"));
    const QVariantMap settings = dataMap(answered("getDgLightModelInfo"));
    m_lightStripModel->append(tr("Lighting"), number(current, "ONOFF") == 1 ? tr("ON") : tr("OFF"), {}, {});
    m_lightStripModel->append(tr("Lighting effect"), translated(mode.text), {}, {});
    if (m_deviceType != ChargerlessType)
        m_lightStripModel->append(tr("Charging status"),
                                  number(current, "Mode") != 0 ? tr("Atmosphere light") : tr("Charging light"), {}, {});
    appendLevels(m_lightStripModel, mode, settings);
}

void StationOverviewManager::initNameplateLightModel()
{
    if (m_answers.isEmpty())
        return;
    loadNameplateLightConfig();
    const LightEffectInfo mode =
        m_nameplateLightModes.value(number(dataMap(answered("getDgLogoCurLightModel")), "ModelID"));
    m_nameplateLightModel->append(tr("Lighting effect"), translated(mode.text), {}, {});
    appendLevels(m_nameplateLightModel, mode, dataMap(answered("getDgLogoLightModelInfo")));
}

void StationOverviewManager::initScreenModel()
{
    if (!hasScreenController())
        return;
    m_screenModel->append(tr("Screen brightness"),
                          QString::number(m_answers.value(QStringLiteral("getScreenLight")).toInt()), {}, {});
    m_screenModel->append(tr("Number of images"), QString::number(dataList(answered("getImageName")).size()), {}, {});
}

void StationOverviewManager::loadLightStripConfig()
{
    m_lightStripModes = LightModeTable::load(m_deviceName, QStringLiteral("lightMode"));
}

void StationOverviewManager::loadNameplateLightConfig()
{
    m_nameplateLightModes = LightModeTable::load(m_deviceName, QStringLiteral("NameplateLightMode"));
}

// The overview's own texts, else those of the device profile that named
// what it shows.
QString StationOverviewManager::translated(const QString& source)
{
    const QString own = QCoreApplication::translate("StationOverviewManager", source.toUtf8().constData());
    return own != source ? own : DeviceProfileTexts::shown(source);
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
