#include "SettingsPageManager.h"

#include "core/BaseDevice.h"
#include "devices/DeviceHandler.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigEngine.h"
#include "shell/Engine.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"
#include "shell/firmware/FirmwareUpdateFlow.h"
#include "shell/models/ProductColorModel.h"

#include <QDebug>
#include <QJsonArray>

namespace {

// The colour a model is shown in until the user picks one.
constexpr int FirstProductColor = 1;
const char* const SettingsUnread = QT_TRANSLATE_NOOP("ShownValues", "Failed to read this profile's settings");

QString prodColorKey(const QString& deviceName)
{
    return deviceName + QStringLiteral("_prodColorType");
}

} // namespace

SettingsPageManager::SettingsPageManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device,
                                         PromptManager* prompt, LanguageManager* language, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_handler(handler)
    , m_device(device)
    , m_prompt(prompt)
    , m_language(language)
{
}

void SettingsPageManager::holdUpdateFlow(FirmwareUpdatePage* page, const FirmwareUpdateFlow::Options& options)
{
    m_updateFlow = new FirmwareUpdateFlow(page, m_device, m_handler, m_language, options, this);
    using Flow = FirmwareUpdateFlow;
    connect(m_updateFlow, &Flow::firmwareUpdateLogCleared, this, &SettingsPageManager::firmwareUpdateLogCleared);
    connect(m_updateFlow, &Flow::firmwareUpdateLogPopupOpened, this,
            &SettingsPageManager::firmwareUpdateLogPopupOpened);
    connect(m_updateFlow, &Flow::firmwareUpdateLogAppended, this, &SettingsPageManager::firmwareUpdateLogAppended);
    connect(m_updateFlow, &Flow::dongleUpdateLogCleared, this, &SettingsPageManager::dongleUpdateLogCleared);
    connect(m_updateFlow, &Flow::dongleUpdateLogPopupOpened, this, &SettingsPageManager::dongleUpdateLogPopupOpened);
    connect(m_updateFlow, &Flow::dongleUpdateLogAppended, this, &SettingsPageManager::dongleUpdateLogAppended);
    connect(m_updateFlow, &Flow::lowFwVersionTip, this, &SettingsPageManager::lowFwVersionTip);
    connect(m_updateFlow, &Flow::needWiredTip, this, &SettingsPageManager::needWiredTip);
    connect(m_updateFlow, &Flow::lastFwVersionTip, this, &SettingsPageManager::lastFwVersionTip);
    connect(m_updateFlow, &Flow::noFwVersionTip, this, &SettingsPageManager::noFwVersionTip);
    connect(m_updateFlow, &Flow::updateError, this, &SettingsPageManager::updateError);
    connect(m_updateFlow, &Flow::progressNum, this, &SettingsPageManager::progressNum);
}

void SettingsPageManager::getRemoteFWVersion()
{
    if (m_updateFlow)
        m_updateFlow->getRemoteFWVersion();
}

void SettingsPageManager::getRemoteDongleVersion()
{
    if (m_updateFlow)
        m_updateFlow->getRemoteDongleVersion();
}

void SettingsPageManager::downloadFWUpgradeFile()
{
    if (m_updateFlow)
        m_updateFlow->downloadFWUpgradeFile();
}

void SettingsPageManager::downloadDongleUpgradeFile()
{
    if (m_updateFlow)
        m_updateFlow->downloadDongleUpgradeFile();
}

void SettingsPageManager::openFirmwareUpdateLogPopup()
{
    if (m_updateFlow)
        m_updateFlow->openFirmwareUpdateLogPopup();
}

void SettingsPageManager::openDongleUpdateLogPopup()
{
    if (m_updateFlow)
        m_updateFlow->openDongleUpdateLogPopup();
}

void SettingsPageManager::noUpdatingPop()
{
    if (m_updateFlow)
        m_updateFlow->noUpdatingPop();
}

bool SettingsPageManager::readDeviceProfile(const QString& deviceName, QJsonObject& profile)
{
    const QString path = QStringLiteral(":/DeviceProfile/Device/")
        + QString(deviceName).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".json");
    QJsonParseError error {};
    const QJsonDocument document = Engine::loadJsonConfig(path, &error);
    if (document.isNull() || error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    profile = document.object();
    return true;
}

bool SettingsPageManager::loadProductColors(ProductColorModel* model, const QString& deviceName) const
{
    QJsonObject profile;
    if (!readDeviceProfile(deviceName, profile)) {
        qDebug().noquote() << metaObject()->className() + QStringLiteral("::loadProductColorTypeConfig(): Failed.");
        return false;
    }
    if (!model)
        return false;
    const QJsonArray colors = profile.value(QStringLiteral("ProductColorType")).toArray();
    QVector<ProductColorModel::ProductColorInfo> records;
    records.reserve(colors.size());
    for (const QJsonValue& value : colors) {
        const QJsonObject color = value.toObject();
        records.append({color.value(QStringLiteral("key")).toInt(), color.value(QStringLiteral("name")).toString(),
                        color.value(QStringLiteral("rectColor")).toString(),
                        color.value(QStringLiteral("textColor")).toString()});
    }
    model->setProductColorInfoList(records);
    return true;
}

int SettingsPageManager::storedProdColorType(const QString& deviceName) const
{
    ConfigEngine* config = m_view ? m_view->getConfig() : nullptr;
    if (!config)
        return 0;
    const int stored = config->context(prodColorKey(deviceName), true).toInt();
    return stored > 0 ? stored : FirstProductColor;
}

void SettingsPageManager::storeProdColorType(const QString& deviceName, int colorType) const
{
    if (ConfigEngine* config = m_view ? m_view->getConfig() : nullptr)
        config->setContext(prodColorKey(deviceName), colorType);
}

void SettingsPageManager::configurationShown()
{
    if (!m_device || m_device->entryCount() == m_valuesEntry)
        return;
    setShowsValues(false, nullptr);
}

void SettingsPageManager::configurationValuesRead(const QVariantMap& answer, const std::vector<ReadSetting>& settings)
{
    QStringList shown;
    for (const ReadSetting& setting : settings) {
        if (answer.contains(setting.key))
            setting.show(answer.value(setting.key).toInt());
        if (setting.offered)
            shown << setting.key;
    }
    if (!m_device)
        return;
    const quint64 entry = m_device->entryCount();
    if (entry != m_valuesEntry) {
        m_valuesEntry = entry;
        m_valuesRead.clear();
    }
    bool allRead = true;
    for (const QString& key : shown) {
        if (answer.contains(key))
            m_valuesRead.insert(key);
        allRead = allRead && m_valuesRead.contains(key);
    }
    setShowsValues(allRead, allRead ? nullptr : SettingsUnread);
}

void SettingsPageManager::setShowsValues(bool shows, const char* note)
{
    assignAndNotify(m_showsValues, shows, this, &SettingsPageManager::showsValuesChanged);
    assignAndNotify(m_hiddenValuesNote, QString::fromUtf8(note), this, &SettingsPageManager::hiddenValuesNoteChanged);
}
