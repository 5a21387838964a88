#include "KBLightingManager.h"

#include "DynamicLightingEffect.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "devices/DeviceProfileFile.h"
#include "devices/InteractiveManager.h"
#include "keyremap/KBServiceManager.h"
#include "shell/PromptManager.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <utility>

namespace {

// What entering a lighting tab reads; the other tabs read nothing.
struct TabEntry
{
    const char* name;
    void (KBLightingManager::*enter)();
    // Keys chosen for per-key colours mean nothing on this tab.
    bool clearsSelection;
};

// Models whose under-switch and side-light tabs carry other captions.
// The caption of each tab, and the one the models listed in ModelData give
// it: words, as no translation file may cover the tab's name.
struct TabCaption
{
    const char* name;
    const char* caption;
    const char* ownCaption;
};
constexpr TabCaption TabCaptions[] = {
    {"UnderShaft", QT_TRANSLATE_NOOP("KBLightingManager", "Key lighting"),
     QT_TRANSLATE_NOOP("KBLightingManager", "Keyboard lighting")},
    {"SideLights", QT_TRANSLATE_NOOP("KBLightingManager", "Side lights"),
     QT_TRANSLATE_NOOP("KBLightingManager", "Status lighting")},
    {"RgbIndicator", QT_TRANSLATE_NOOP("KBLightingManager", "Indicator light"),
     QT_TRANSLATE_NOOP("KBLightingManager", "Indicator light")},
};

// An element without "index" is skipped; absent flags are false.
QMap<int, KBLightingManager::DynamicLightModeConfig> modeConfigs(const QJsonArray& elements)
{
    QMap<int, KBLightingManager::DynamicLightModeConfig> configs;
    for (const QJsonValue& element : elements) {
        const QJsonObject entry = element.toObject();
        if (!element.isObject() || !entry.contains(QLatin1String("index")))
            continue;
        const auto flag = [&entry](const char* key) { return entry.value(QLatin1String(key)).toBool(); };
        KBLightingManager::DynamicLightModeConfig config;
        config.index = entry.value(QLatin1String("index")).toInt();
        config.text = entry.value(QLatin1String("text")).toString();
        config.hasSpeed = flag("hasSpeed");
        config.hasBrightness = flag("hasBrightness");
        config.hasChangeableColor = flag("hasChangeableColor");
        configs.insert(config.index, config);
    }
    return configs;
}

} // namespace

KBLightingManager::KBLightingManager(KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                                     const QString& deviceName, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_device(device)
    , m_prompt(prompt)
    , m_lightModeModel(new LightModeModel)
    , m_sideLightModeModel(new LightModeModel)
    , m_lightingEffect(std::make_unique<DynamicLightingEffect>())
    , m_deviceName(deviceName)
{
    loadDeviceConfig();
    m_lightingEffect->Init(m_deviceName);
    if (device)
        connect(device, &BaseDevice::emitStatusLightSwitch, this, &KBLightingManager::setSideLight,
                Qt::UniqueConnection);
}

KBLightingManager::~KBLightingManager()
{
    delete m_lightModeModel;
    delete m_sideLightModeModel;
    if (m_device)
        disconnect(m_device, &BaseDevice::emitStatusLightSwitch, this, &KBLightingManager::setSideLight);
}

void KBLightingManager::loadDeviceConfig()
{
    m_dynamicLightModeConfigs.clear();
    m_dynamicSideLightModeConfigs.clear();
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(m_deviceName);
    if (!profile) {
        qDebug() << "KBLightingManager::loadLightModeConfig(): Failed.";
        return;
    }
    m_configType = profile->value(QLatin1String("configType")).toInt();
    m_dynamicLightModeConfigs = modeConfigs(profile->value(QLatin1String("lightMode")).toArray());
    m_dynamicSideLightModeConfigs = modeConfigs(profile->value(QLatin1String("sidelightMode")).toArray());
    m_profileKeys = DeviceProfileFile::keyIds(*profile);
}

void KBLightingManager::toast(const QString& kind, const QString& text) const
{
    if (m_prompt)
        m_prompt->showPromptPopup(kind, text, ToastMs);
}

QList<QPointer<QQuickItem>> KBLightingManager::keyItems() const
{
    return m_service ? m_service->deviceKeyItemList() : QList<QPointer<QQuickItem>>();
}

void KBLightingManager::clearSelection()
{
    if (m_service)
        m_service->clearSelectedDeviceKey();
}

// Keys chosen are cleared where the page changes tab or mode, not here: a
// load again for the mode shown keeps them.
void KBLightingManager::loadInfo(int pageIndex)
{
    m_chain.setModule(pageIndex);
    if (m_isFirmUpgrade) {
        setIsFirmUpgrade(false);
        return;
    }
    m_keyPalette = {};
    readDeviceInfo();
    // One set of reads per load: entering the main tab, now or right after,
    // takes them; those begun before the device moved are another
    // configuration's.
    if (m_readAhead == ReadAhead::None || !m_chain.current(m_device))
        startPageReads();
    change(m_loaded, false, &KBLightingManager::loadedChanged);
    setSubmoduleNameList(InteractiveManager::getLightSubmoduleNames(m_deviceType, m_deviceName));
    connectKeyboardService();
    if (m_moduleName == QLatin1String("UnderShaft") && m_readAhead != ReadAhead::None)
        showMainModes();
}

void KBLightingManager::pageReadsEnded()
{
    change(m_loaded, true, &KBLightingManager::loadedChanged);
    setShowsValues(true);
}

void KBLightingManager::readAhead(int module)
{
    if (module != InteractiveManager::KbLighting || m_readAhead != ReadAhead::None || m_isFirmUpgrade)
        return;
    m_chain.setModule(module);
    startPageReads();
}

void KBLightingManager::startPageReads()
{
    m_readAhead = ReadAhead::Running;
    initDynamicLightMode();
}

void KBLightingManager::showMainModes()
{
    const ReadAhead reads = std::exchange(m_readAhead, ReadAhead::None);
    if (reads == ReadAhead::None || !m_chain.current(m_device)) {
        initDynamicLightMode();
    } else if (reads == ReadAhead::Answered) {
        setCurrentLightMode(m_index, false);
        pageReadsEnded();
    }
}

// A read ahead that the page did not take is let go with the page. Keys
// chosen on another page mean nothing here.
void KBLightingManager::onPageIndexChanged(int pageIndex)
{
    m_chain.onPageIndexChanged(pageIndex);
    if (pageIndex != InteractiveManager::KbLighting) {
        m_readAhead = ReadAhead::None;
        m_tableAhead = {};
    } else {
        clearSelection();
    }
    readAhead(pageIndex);
}

void KBLightingManager::readDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    m_deviceType = info.value(QStringLiteral("DeviceType")).toInt();
    change(m_deviceName, info.value(QStringLiteral("DeviceName")).toString(), &KBLightingManager::deviceNameChanged);
}

// The page shown last takes the on-screen keyboard's clicks.
void KBLightingManager::connectKeyboardService()
{
    if (!m_service)
        return;
    disconnect(m_service, &KBServiceManager::deviceKeyClicked, nullptr, nullptr);
    connect(m_service, &KBServiceManager::deviceKeyClicked, this, &KBLightingManager::onDeviceKeyClicked);
}

void KBLightingManager::onDeviceKeyClicked(QQuickItem*)
{
}

void KBLightingManager::setKeyboardTopItem(int pageIndex, QQuickItem* parent)
{
    if (!m_service)
        return;
    m_service->setKeyboardTopItemMode(1);
    if (QQuickItem* pane = m_service->keyboardTopItem()) {
        pane->setParentItem(parent);
        pane->setProperty("pageIndex", pageIndex);
    }
    m_layoutKeyList.clear();
    for (const QPointer<QQuickItem>& item : m_service->deviceKeyItemList()) {
        if (!item) {
            // Keeps entry i on key item i.
            m_layoutKeyList.append(-1);
            continue;
        }
        item->setState(QStringLiteral("lighting"));
        item->setProperty("centerText", item->property("rightBottomText").toString());
        m_layoutKeyList.append(item->property("layoutKey").toInt());
    }
}

void KBLightingManager::setModuleName(const QString& name)
{
    static const TabEntry Tabs[] = {
        {"UnderShaft", &KBLightingManager::showMainModes, false},
        {"SideLights", &KBLightingManager::initSideDynamicLightMode, true},
        {"RgbIndicator", &KBLightingManager::initAtmosphereDynamicLightMode, true},
    };
    if (name == m_moduleName)
        return;
    if (m_moduleName == QLatin1String("UnderShaft"))
        m_keyPalette = {m_id, m_latestColor};
    m_moduleName = name;
    for (const TabEntry& tab : Tabs) {
        if (name != QLatin1String(tab.name))
            continue;
        if (tab.clearsSelection)
            clearSelection();
        (this->*tab.enter)();
    }
    emit moduleNameChanged();
}

bool KBLightingManager::hasBacklightToggle() const
{
    return m_deviceName.contains(ModelData::diySeriesText());
}

QString KBLightingManager::tabCaption(const QString& name) const
{
    const bool ownCaptions =
        std::any_of(ModelData::lightingCaptionKeyboards().cbegin(), ModelData::lightingCaptionKeyboards().cend(),
                    [this](const QString& model) { return m_deviceName.contains(model); });
    for (const TabCaption& entry : TabCaptions) {
        if (name == QLatin1String(entry.name))
            return QLatin1String(ownCaptions ? entry.ownCaption : entry.caption);
    }
    return name;
}

// Setters ------------------------------------------------------------------

void KBLightingManager::setType(int type)
{
    assign(m_type, type, &KBLightingManager::typeChanged);
}

void KBLightingManager::setSubmoduleNameList(const QStringList& names)
{
    change(m_submoduleNameList, names, &KBLightingManager::submoduleNameListChanged);
}

void KBLightingManager::setHasSpeed(bool value)
{
    assign(m_hasSpeed, value, &KBLightingManager::hasSpeedChanged);
}

void KBLightingManager::setHasBrightness(bool value)
{
    assign(m_hasBrightness, value, &KBLightingManager::hasBrightnessChanged);
}

void KBLightingManager::setHasChangeableColor(bool value)
{
    assign(m_hasChangeableColor, value, &KBLightingManager::hasChangeableColorChanged);
}

void KBLightingManager::setBrightness(int value)
{
    assign(m_brightness, value, &KBLightingManager::brightnessChanged);
}

void KBLightingManager::setSpeed(int value)
{
    assign(m_speed, value, &KBLightingManager::speedChanged);
}

void KBLightingManager::setColorType(int value)
{
    assign(m_colorType, value, &KBLightingManager::colorTypeChanged);
}

void KBLightingManager::setMonochromeColor(const QString& value)
{
    assign(m_monochromeColor, value, &KBLightingManager::monochromeColorChanged);
}

void KBLightingManager::setGradientType(int value)
{
    assign(m_gradientType, value, &KBLightingManager::gradientTypeChanged);
}

void KBLightingManager::setEndColorDefined(bool value)
{
    assign(m_endColorDefined, value, &KBLightingManager::endColorDefinedChanged);
}

void KBLightingManager::setStartColor(const QString& value)
{
    assign(m_startColor, value, &KBLightingManager::startColorChanged);
}

void KBLightingManager::setEndColor(const QString& value)
{
    assign(m_endColor, value, &KBLightingManager::endColorChanged);
}

void KBLightingManager::setLatestColor(const QString& value)
{
    assign(m_latestColor, value, &KBLightingManager::latestColorChanged);
}

void KBLightingManager::setIndex(int value)
{
    change(m_index, value, &KBLightingManager::indexChanged);
}

void KBLightingManager::setCountOfNonDeletableElements(int value)
{
    change(m_countOfNonDeletableElements, value, &KBLightingManager::countOfNonDeletableElementsChanged);
}

void KBLightingManager::setEndColorSet(bool value)
{
    change(m_endColorSet, value, &KBLightingManager::endColorSetChanged);
}

void KBLightingManager::setChargeLight(int value)
{
    change(m_chargeLight, value, &KBLightingManager::chargeLightChanged);
}

void KBLightingManager::setAtmosphereLight(int value)
{
    change(m_atmosphereLight, value, &KBLightingManager::atmosphereLightChanged);
}

void KBLightingManager::setSideLight(int value)
{
    change(m_sideLight, value, &KBLightingManager::sideLightChanged);
}

void KBLightingManager::setIsFirmUpgrade(bool value)
{
    change(m_isFirmUpgrade, value, &KBLightingManager::isFirmUpgradeChanged);
}

void KBLightingManager::setBacklightSwitch(bool value)
{
    change(m_backlightSwitch, value, &KBLightingManager::backlightSwitchChanged);
}

void KBLightingManager::setConfigType(int value)
{
    change(m_configType, value, &KBLightingManager::configTypeChanged);
}

void KBLightingManager::setShowsValues(bool value)
{
    change(m_showsValues, value, &KBLightingManager::showsValuesChanged);
    if (!value)
        change(m_hiddenValuesNote, tr("Reading this profile's lighting"), &KBLightingManager::hiddenValuesNoteChanged);
}

void KBLightingManager::setLightModeName(const QString& value)
{
    change(m_lightModeName, value, &KBLightingManager::lightModeNameChanged);
}
