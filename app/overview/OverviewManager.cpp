#include "OverviewManager.h"

#include "OverviewResults.h"
#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceProfileTexts.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "keyremap/KeyFunctionTexts.h"
#include "mouse/MouseKeyLayout.h"
#include "shell/AssignIfChanged.h"
#include "shell/BuildConstants.h"
#include "shell/NameMapping.h"
#include "shell/models/OverviewModel.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// The lists' builders, in the order they run on the answer. Each decides
// from the device whether it adds rows; one that fails leaves the others.
using Builder = void (OverviewManager::*)();
const Builder Builders[] = {
    &OverviewManager::initBasicModel,
    &OverviewManager::initUnderSwitchLEDModel,
    &OverviewManager::initSideLightModel,
    &OverviewManager::initDecorativeLightModel,
    &OverviewManager::initChargingLightModel,
    &OverviewManager::initRemapModel,
    &OverviewManager::initDpiModel,
    &OverviewManager::initParameterModel,
    &OverviewManager::initSoftwareSettingsModel,
};

const QString Diy = QStringLiteral("DIY");
// The chip whose mice send the DIY function as a DPI function.
constexpr int DpiDiyChip = 7;

KeyCodeConfigInfo diyEntry(int chipType)
{
    KeyCodeConfigInfo entry;
    entry.keywords = entry.name = entry.alias = entry.tip = Diy;
    entry.type = chipType == DpiDiyChip ? 50 : 52;
    entry.code = chipType == DpiDiyChip ? 4 : 0;
    return entry;
}

} // namespace

OverviewManager::OverviewManager(MQuickView* view, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_basicModel(new OverviewModel(this))
    , m_underSwitchLightModel(new OverviewModel(this))
    , m_sideLightModel(new OverviewModel(this))
    , m_decorativeLightModel(new OverviewModel(this))
    , m_chargingLightModel(new OverviewModel(this))
    , m_remapModel(new OverviewModel(this))
    , m_oledSettingsModel(new OverviewModel(this))
    , m_dpiModel(new OverviewModel(this))
    , m_parameterModel(new OverviewModel(this))
    , m_softwareSettingsModel(new OverviewModel(this))
    , m_tableKeyCodes(KeyBoardDataHandler::loadKeyCodeConfig({{QStringLiteral("country"), QStringLiteral("standard")}}))
    , m_keyCodes(m_tableKeyCodes)
    , m_region(Region)
    , m_nameMapping(new NameMapping(m_region))
    , m_host(new HostPointerSettings(this))
{
    // The QML reads the lists through their properties.
    qRegisterMetaType<OverviewModel*>();
    connect(m_host, &HostPointerSettings::readFinished, this, &OverviewManager::onHostRead);
}

OverviewManager::~OverviewManager()
{
    delete m_nameMapping;
}

void OverviewManager::setDataEngine(ReadDataHandler* engine)
{
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (engine)
        connect(engine, &ReadDataHandler::emitOverviewInfoChanged, this, &OverviewManager::onReadAnswered);
}

void OverviewManager::setDevice(BaseDevice* device)
{
    clearModel();
    // Nothing of the previous device may label this one's keys.
    m_mouseKeys.clear();
    m_keyboardConfig = KeyboardConfigInfo();
    m_keyCodes = m_tableKeyCodes;
    m_underSwitchLightModes.clear();
    m_sideLightModes.clear();
    // What an earlier binding asked for is no longer awaited.
    m_requestId = OverviewReads::nextRequestId();
    if (!device) {
        setBusy(false);
        return;
    }
    m_info = device->getDeviceInfo();
    setDeviceName(m_info.value(QStringLiteral("DeviceName")).toString());
    m_deviceType = m_info.value(QStringLiteral("DeviceType")).toInt();
    setChipType(m_info.value(QStringLiteral("ChipType")).toInt());
    if (m_deviceType == Mouse) {
        loadMsConfig();
        m_host->read();
    } else if (m_deviceType == Keyboard)
        m_keyboardConfig = KeyBoardDataHandler::loadKeyBoardConfig(m_deviceName);
    setBusy(true);
    const OverviewReadPlan plan = readPlan();
    if (m_engine)
        m_engine->setReadOverviewInfo(device, plan);
    else
        onReadAnswered(OverviewReads::failed(plan, QStringLiteral("no data engine")));
}

OverviewReadPlan OverviewManager::readPlan()
{
    OverviewReadPlan plan;
    plan.requestId = m_requestId;
    plan.basics = basicsShown();
    plan.dongleVersion =
        plan.basics == OverviewReadPlan::Basics::Keyboard || basicsConnection() == QLatin1String("Wireless");
    planLights(plan);
    plan.keyNumbers = layoutKeyNumbers();
    plan.dpi = m_deviceType == Mouse;
    planParameters(plan);
    return plan;
}

void OverviewManager::onReadAnswered(const QVariantMap& answer)
{
    if (!m_busy || OverviewReads::requestId(answer) != m_requestId)
        return;
    if (!OverviewResults::succeeded(answer)) {
        qDebug().noquote() << "OverviewManager: the device was not read:" << OverviewResults::text(answer, "msg");
        setBusy(false);
        emit errorOccured();
        return;
    }
    m_answers = OverviewResults::dataMap(answer);
    for (const Builder builder : Builders)
        (this->*builder)();
    m_answers.clear();
    setBusy(false);
}

void OverviewManager::setBusy(bool busy)
{
    if (assignIfChanged(m_busy, busy))
        emit busyChanged();
}

QVariant OverviewManager::answer(const char* operation) const
{
    return m_answers.value(QLatin1String(operation));
}

void OverviewManager::clearModel()
{
    for (OverviewModel* model :
         {basicModel(), m_underSwitchLightModel, m_sideLightModel, m_decorativeLightModel, m_chargingLightModel,
          m_remapModel, m_oledSettingsModel, m_dpiModel, m_parameterModel, m_softwareSettingsModel}) {
        if (model)
            model->clearAll();
    }
}

void OverviewManager::loadMsConfig()
{
    m_keyCodes = mouseKeyCodes(m_tableKeyCodes, m_chipType);
    m_mouseKeys = MouseKeyLayout::rows(m_deviceName, m_keyCodes);
}

KeyCodeTable OverviewManager::mouseKeyCodes(const KeyCodeTable& table, int chipType)
{
    KeyCodeTable codes = table;
    if (!codes.contains(Diy))
        codes.insert(Diy, diyEntry(chipType));
    return codes;
}

KeyCodeConfigInfo OverviewManager::loadKeyConfig(int code, int type, int mCode, int stype) const
{
    // The table has pairs with the same numbers; the choice must not follow
    // the hash's order, which changes from run to run.
    const KeyCodeConfigInfo* found = nullptr;
    for (const KeyCodeConfigInfo& entry : m_keyCodes) {
        if (entry.code != code || entry.type != type || entry.mCode != mCode || entry.stype != stype)
            continue;
        const bool pictured = !entry.image.isEmpty();
        if (!found || (pictured && found->image.isEmpty())
            || (pictured == !found->image.isEmpty() && entry.keywords < found->keywords))
            found = &entry;
    }
    return found ? *found : KeyCodeConfigInfo();
}

// The overview's own texts, else those of the key-code table or the device
// profile that named what it shows.
QString OverviewManager::translated(const QString& source)
{
    const QString own = QCoreApplication::translate("OverviewManager", source.toUtf8().constData());
    if (own != source)
        return own;
    const QString function = KeyFunctionTexts::shown(source);
    return function != source ? function : DeviceProfileTexts::shown(source);
}

// Each list that fails tells it: one binding may tell several.
void OverviewManager::fail(const char* operation)
{
    qDebug().noquote() << QLatin1String(operation) + QStringLiteral(" error!");
    emit errorOccured();
}

OverviewModel* OverviewManager::basicModel() const
{
    return m_basicModel;
}

void OverviewManager::setbasicModel(OverviewModel* model)
{
    if (m_basicModel == model)
        return;
    m_basicModel = model;
    emit basicModelChanged();
}

void OverviewManager::setUnderSwitchLightModel(OverviewModel* model)
{
    assignAndNotify(m_underSwitchLightModel, model, this, &OverviewManager::underSwitchLightModelChanged);
}

void OverviewManager::setSideLightModel(OverviewModel* model)
{
    assignAndNotify(m_sideLightModel, model, this, &OverviewManager::sideLightModelChanged);
}

void OverviewManager::setDecorativeLightModel(OverviewModel* model)
{
    assignAndNotify(m_decorativeLightModel, model, this, &OverviewManager::decorativeLightModelChanged);
}

void OverviewManager::setChargingLightModel(OverviewModel* model)
{
    assignAndNotify(m_chargingLightModel, model, this, &OverviewManager::chargingLightModelChanged);
}

void OverviewManager::setRemapModel(OverviewModel* model)
{
    assignAndNotify(m_remapModel, model, this, &OverviewManager::remapModelChanged);
}

void OverviewManager::setOledSettingsModel(OverviewModel* model)
{
    assignAndNotify(m_oledSettingsModel, model, this, &OverviewManager::oledSettingsModelChanged);
}

void OverviewManager::setDpiModel(OverviewModel* model)
{
    assignAndNotify(m_dpiModel, model, this, &OverviewManager::dpiModelChanged);
}

void OverviewManager::setParameterModel(OverviewModel* model)
{
    assignAndNotify(m_parameterModel, model, this, &OverviewManager::parameterModelChanged);
}

void OverviewManager::setSoftwareSettingsModel(OverviewModel* model)
{
    assignAndNotify(m_softwareSettingsModel, model, this, &OverviewManager::softwareSettingsModelChanged);
}

void OverviewManager::setChipType(int chipType)
{
    if (assignIfChanged(m_chipType, chipType))
        emit chipTypeChanged();
}

void OverviewManager::setDeviceName(const QString& name)
{
    if (assignIfChanged(m_deviceName, name))
        emit deviceNameChanged();
}
