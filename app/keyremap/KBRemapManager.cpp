#include "KBRemapManager.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceProfileFile.h"
#include "devices/InteractiveManager.h"
#include "keyremap/KBServiceManager.h"
#include "keyremap/KeyFunctionTexts.h"
#include "keyremap/MacroManager.h"
#include "shell/AssignIfChanged.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"
#include "shell/ViewHandler.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QtMath>

namespace {

constexpr char Context[] = "KBRemapManager";
// The names keyboards give their own configurations, marked to be shown
// translated on the Profile tab.
[[maybe_unused]] const char* const DeviceConfigNames[] = {QT_TRANSLATE_NOOP("KBRemapManager", "Factory Config"),
                                                          QT_TRANSLATE_NOOP("KBRemapManager", "User Config")};
// The view's module name while the remap page is shown.
constexpr char RemapModuleName[] = "Remap";
constexpr int HighestSystemMode = 2;

// The layer a page load starts on, by system mode (0 Windows, 1 Mac, 2
// both); any other mode keeps the layer.
int layerForSystemMode(int mode, int current)
{
    static const int layers[] = {0, 2, 0};
    return mode >= 0 && mode <= HighestSystemMode ? layers[mode] : current;
}

struct ModuleRow
{
    const char* name;
    KBRemapManager::Module id;
    // What the character controls show in the module; none where the
    // module has no character panel.
    const char* characterState;
};

constexpr ModuleRow ModuleRows[] = {
    {"Common", KBRemapManager::Common, "default"},
    {"DKS", KBRemapManager::Dks, "DKS"},
    {"MT", KBRemapManager::Mt, "MT"},
    {"TGL", KBRemapManager::Tgl, "TGL"},
    {"RS", KBRemapManager::Rs, nullptr},
    {"SOCD", KBRemapManager::Socd, nullptr},
    {"Macro", KBRemapManager::Macro, "default"},
    {"Profile", KBRemapManager::Profile, nullptr},
};

const ModuleRow* moduleRow(int id)
{
    for (const ModuleRow& row : ModuleRows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

const ModuleRow* moduleRow(const QString& name)
{
    for (const ModuleRow& row : ModuleRows) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

int intValue(const QJsonObject& object, const char* key)
{
    return int(object.value(QLatin1String(key)).toDouble());
}

} // namespace

KBRemapManager::KBRemapManager(MQuickView* view, KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                               ReadDataHandler* engine, const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_service(service)
    , m_device(device)
    , m_prompt(prompt)
    , m_engine(engine)
    , m_macros(QStringLiteral("kb_macro_manager"), view, device, prompt, engine, this)
    , m_titles {QStringLiteral(QT_TR_NOOP("Basic")), QStringLiteral(QT_TR_NOOP("Extended"))}
    , m_deviceName(deviceName)
    , m_scaleFactor(ViewHandler::scaleOf(view))
{
    readDeviceProfile();
    setMtInterval(DefaultInterval);
    setTglInterval(DefaultInterval);
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &KBRemapManager::onEmitCustomChange);
    if (MacroManager* macros = macroManager()) {
        connect(macros, &MacroManager::macroNameChanged, this, &KBRemapManager::onMacroNameChanged);
        connect(macros, &MacroManager::macroChanged, this, &KBRemapManager::onMacroChanged);
    }
}

KBRemapManager::~KBRemapManager()
{
    clearCharactersPanel();
}

void KBRemapManager::readDeviceProfile()
{
    const QJsonObject profile = DeviceProfileFile::load(m_deviceName).value_or(QJsonObject());
    const QJsonObject support = profile.value(QLatin1String("isSupport")).toObject();
    const auto flag = [&support](const char* key) { return support.value(QLatin1String(key)).toBool(); };
    m_knobs = {flag("isSupportLeftKnob"), flag("isSupportRightKnob"), flag("isSupportForwordKnob"),
               flag("isSupportBackKnob"), flag("isSupportClickKnob")};
    const QJsonObject leftRight = profile.value(QLatin1String("lrRotateRec")).toObject();
    const QJsonObject forwardBack = profile.value(QLatin1String("fbRotateRec")).toObject();
    m_lRx = intValue(leftRight, "x");
    m_lRy = intValue(leftRight, "y");
    m_fBx = intValue(forwardBack, "x");
    m_fBy = intValue(forwardBack, "y");
}

void KBRemapManager::setDisplayed(bool displayed)
{
    if (assignIfChanged(m_displayed, displayed))
        emit displayedChanged();
}

void KBRemapManager::setLoaded(bool loaded)
{
    if (assignIfChanged(m_loaded, loaded))
        emit loadedChanged();
}

void KBRemapManager::setDragActive(bool active)
{
    if (assignIfChanged(m_dragActive, active))
        emit dragActiveChanged();
}

void KBRemapManager::setSubmoduleNameList(const QStringList& names)
{
    if (assignIfChanged(m_submoduleNameList, names))
        emit submoduleNameListChanged();
}

void KBRemapManager::setSystemMode(int mode)
{
    if (assignIfChanged(m_systemMode, mode))
        emit systemModeChanged();
}

void KBRemapManager::setProfileNameList(const QStringList& names)
{
    if (assignIfChanged(m_profileNameList, names))
        emit profileNameListChanged();
}

void KBRemapManager::toast(const QString& kind, const QString& text) const
{
    if (m_prompt)
        m_prompt->showPromptPopup(kind, text, ToastMs);
}

// The page's own texts, else the key-code table's.
QString KBRemapManager::translate(const QString& str) const
{
    const QString own = QCoreApplication::translate(Context, str.toUtf8().constData());
    return own != str ? own : KeyFunctionTexts::shown(str);
}

// The system mode (unless a report gave it) and the device's parameters are
// read where the device's requests run; the layer they give and its keys
// follow once they arrived, unless the user left the page meanwhile.
void KBRemapManager::loadInfo(int pageIndex, bool isCalledFromClass)
{
    if (!isCalledFromClass)
        m_chain.setModule(pageIndex);
    m_chain.start(m_device);
    initSOCD();
    setDisplayed(false);
    setLoaded(false);
    readDeviceInfo();
    setSubmoduleNameList(submodulesOn(m_layerID));
    connectKeyboardService();
    clearPairSwitches();
    setModuleName(QStringLiteral("Common"));
    const bool readsMode = !isCalledFromClass;
    const auto arrived = [this, readsMode](const QVariantMap& mode, const QVariantMap& parameters) {
        if (readsMode)
            showSystemMode(mode);
        // The keys of the layer are read once, below.
        changeLayer(layerForSystemMode(m_systemMode, m_layerID));
        showDeviceParameters(parameters);
        if (m_chain.goesOn())
            readKeys();
    };
    if (!m_device) {
        arrived({}, {});
        return;
    }
    m_device->askRequest(
        this,
        [readsMode](BaseDevice& device) {
            return std::make_pair(readsMode ? device.getSystemDisplayMode() : QVariantMap(),
                                  device.getSupportParaInfo());
        },
        [arrived](const std::pair<QVariantMap, QVariantMap>& read) { arrived(read.first, read.second); },
        RequestEffect::readDevice());
}

void KBRemapManager::readDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    m_deviceType = info.value(QStringLiteral("DeviceType")).toInt();
    m_deviceName = info.value(QStringLiteral("DeviceName")).toString();
    m_connectType = info.value(QStringLiteral("ConnectType")).toString();
    if (assignIfChanged(m_chipType, info.value(QStringLiteral("ChipType")).toInt()))
        emit chipTypeChanged();
}

// A failed read, or one without the mode, offers the Windows layers.
void KBRemapManager::showSystemMode(const QVariantMap& result)
{
    setSystemMode(result.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("SystemMode")).toInt());
}

QStringList KBRemapManager::submodulesOn(int layer) const
{
    return InteractiveManager::getRemapSubmoduleNames(m_deviceType, m_deviceName, m_connectType, m_chipType, layer,
                                                      m_view ? m_view->permission() : MQuickView::SignedOutPermission);
}

void KBRemapManager::showDeviceParameters(const QVariantMap& result)
{
    if (result.value(QStringLiteral("code")).toInt() == 0) {
        toast(QStringLiteral("error"), tr("Failed to get device parameters"));
        return;
    }
    const QVariantMap data = result.value(QStringLiteral("DataMap")).toMap();
    setPhysicalTravel(data.value(QStringLiteral("PhysicalTravel")).toInt());
    if (assignIfChanged(m_maxActuationHeight, data.value(QStringLiteral("MaxTriggerTravel")).toDouble()))
        emit maxActuationHeightChanged();
    if (assignIfChanged(m_minActuationHeight, data.value(QStringLiteral("MinTriggerTravel")).toDouble()))
        emit minActuationHeightChanged();
    const int configurations = data.value(QStringLiteral("MaxConfigNum")).toInt();
    m_maxConfigNum = configurations > 0 ? configurations : DefaultMaxConfigNum;
}

// The SOCD settings as a fresh page shows them; nothing is sent.
void KBRemapManager::initSOCD()
{
    m_socdBtn1On = false;
    m_socdBtn2On = false;
    m_priorityTrigger1 = 0;
    m_priorityTrigger2 = 0;
    if (assignIfChanged(m_socdMode, 1))
        emit socdModeChanged();
    m_socdActuationHeight = 49;
    m_socdLevel = transformHeightToLevel(m_socdActuationHeight);
    m_socdQuickTriggerBtnOn = false;
    m_simultaneousTriggerBtnOn = false;
}

// Assigned, not set: the pair setters would write to the keyboard.
void KBRemapManager::clearPairSwitches()
{
    m_rsBtn1On = false;
    m_rsBtn2On = false;
    m_socdBtn1On = false;
    m_socdBtn2On = false;
    emit rsBtn1OnChanged();
    emit rsBtn2OnChanged();
    emit socdBtn1OnChanged();
    emit socdBtn2OnChanged();
}

void KBRemapManager::getKeyInfoList()
{
    m_chain.start(m_device);
    readKeys();
}

void KBRemapManager::readKeys()
{
    if (m_service)
        emit emitGetKeyInfoList(layerKeys(), m_layerID);
}

// A key that could not be drawn keeps its place with slot 0.
QVariantList KBRemapManager::layerKeys() const
{
    QVariantList keys;
    for (const QPointer<QQuickItem>& item : m_service ? m_service->deviceKeyItemList() : KBServiceManager::ItemList())
        keys.append(item ? item->property("layoutKey").toInt() : 0);
    return keys;
}

void KBRemapManager::setLayerID(int layerID)
{
    if (changeLayer(layerID))
        getKeyInfoList();
}

bool KBRemapManager::changeLayer(int layerID)
{
    if (layerID == m_layerID || layerID < 0 || layerID >= LayerCount)
        return false;
    const QStringList names = submodulesOn(layerID);
    if (names != submodulesOn(m_layerID))
        setModuleName(QStringLiteral("Common"));
    m_layerID = layerID;
    emit layerIDChanged();
    setSubmoduleNameList(names);
    return true;
}

void KBRemapManager::setModuleName(const QString& newModuleIDName)
{
    if (newModuleIDName == m_moduleName)
        return;
    m_moduleName = newModuleIDName;
    // An unknown name keeps the id.
    if (const ModuleRow* row = moduleRow(newModuleIDName))
        setModuleID(row->id);
    emit moduleNameChanged();
}

void KBRemapManager::setModuleID(int id)
{
    if (id == m_moduleID)
        return;
    const ModuleRow* row = moduleRow(id);
    if (row && row->characterState) {
        const QString state = QLatin1String(row->characterState);
        // The advanced editors take their characters from the Basic panel.
        if (state != QLatin1String("default"))
            setCharactersPanelIndex(0);
        m_characterControls.setEach("state", state);
    }
    m_moduleID = id;
    refreshEnabled();
    emit moduleIDChanged();
}

void KBRemapManager::setEnabled(bool enabled)
{
    update(m_enabled, enabled, &KBRemapManager::enabledChanged);
}

// An editor's Apply writes its record only once the record is whole.
void KBRemapManager::refreshEnabled()
{
    const auto filled = [this](int keyType, const char* slot) {
        return !m_keyTypeInfoMap.value(keyType).value(QLatin1String(slot)).toMap().isEmpty();
    };
    switch (m_moduleID) {
    case Dks:
        setEnabled(!dksMap().isEmpty());
        return;
    case Mt:
        setEnabled(filled(KeyTypes::ModTap, "click") && filled(KeyTypes::ModTap, "longPress"));
        return;
    case Tgl:
        setEnabled(filled(KeyTypes::Toggle, "click"));
        return;
    default:
        return;
    }
}

void KBRemapManager::onConfigInfoList(const QVariantMap& retMap)
{
    m_configInfoMap = retMap;
    QStringList names;
    for (const QVariant& row : retMap.value(QStringLiteral("DataList")).toList()) {
        const QVariantMap profile = row.toMap();
        const int id = profile.value(QStringLiteral("ID")).toInt();
        // Rows out of order or beyond the keyboard's configurations have no
        // place of their own.
        if (id < names.size() || id >= m_maxConfigNum)
            continue;
        while (names.size() < id)
            names.append(QString());
        names.append(translate(profile.value(QStringLiteral("Name")).toString()));
    }
    while (names.size() < DefaultMaxConfigNum)
        names.append(QString());
    setProfileNameList(names);
    if (!m_knobs.any()) {
        setLoaded(true);
        return;
    }
    if (m_chain.goesOn())
        emit emitGetKeyRollerInfoList();
    extractRollerKeyList(QStringLiteral("roller"));
    extractRollerKeyList(QStringLiteral("clicked"));
}

void KBRemapManager::retranslateProfileNames()
{
    if (!m_configInfoMap.isEmpty())
        onConfigInfoList(m_configInfoMap);
}

void KBRemapManager::onEmitCustomChange(const QVariantMap& customData)
{
    if (!m_view || m_view->moduleName() != QLatin1String(RemapModuleName))
        return;
    // Battery, configuration and key reports come this way too and say
    // nothing about the system mode.
    const QVariant reported = customData.value(QStringLiteral("SystemMode"));
    if (!reported.isValid())
        return;
    int mode = reported.toInt();
    if (mode < 0 || mode > HighestSystemMode)
        mode = 0;
    if (mode == m_systemMode)
        return;
    m_systemMode = mode;
    emit systemModeChanged();
    loadInfo(0, true);
}

int KBRemapManager::transformHeightToLevel(int height) const
{
    if (m_physicalTravel <= 0)
        return 0;
    return qRound(height / m_physicalTravel * 255);
}

QString KBRemapManager::levelText(int height) const
{
    return QString::number(transformHeightToLevel(height)) + QStringLiteral("(≈")
        + QString::number(height / 100.0, 'f', 2) + QStringLiteral("mm)");
}
