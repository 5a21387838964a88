#include "DeviceListManager.h"

#include "DeviceProfileFile.h"
#include "shell/AssignIfChanged.h"
#include "shell/BuildConstants.h"
#include "shell/LanguageManager.h"
#include "shell/MQuickView.h"
#include "shell/PromptManager.h"

#include <QJsonObject>
#include <QQmlContext>

namespace {

const QString ProductSeriesKey = QStringLiteral("productSeries");
const QString ConfigTypeKey = QStringLiteral("configType");

} // namespace

DeviceListManager::DeviceListManager(MQuickView* view, PromptManager* promptManager, LanguageManager* languageManager,
                                     QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_promptManager(promptManager)
    , m_languageManager(languageManager)
    , m_deviceModel(new DeviceModel)
{
    m_deviceHandler = new DeviceHandler(ProductSeries == QLatin1String("Cybercafe") ? 2 : 1);
    m_deviceHandler->start();
    m_configureManager = new ConfigureManager(view, promptManager);
    m_deviceManager = new DeviceManager(view, m_deviceHandler, nullptr, promptManager, languageManager);
    connect(this, &DeviceListManager::scaleFactorChanged, m_deviceManager, &DeviceManager::scaleFactorChanged);
    connect(m_deviceManager, &DeviceManager::emitFailNumber, this, &DeviceListManager::deviceDisconnection);
    m_pairManager = new DevicePairManager(m_deviceHandler, this);
    publish();
}

DeviceListManager::~DeviceListManager()
{
    delete m_deviceModel;
    delete m_deviceManager;
    delete m_configureManager;
    // Last: the pages above may still use the listed device objects.
    delete m_deviceHandler;
}

void DeviceListManager::publish()
{
    if (!m_view)
        return;
    QQmlContext* context = m_view->rootContext();
    context->setContextProperty(QStringLiteral("device_manager_HL"), m_deviceManager);
    context->setContextProperty(QStringLiteral("configure_Manager"), m_configureManager);
    context->setContextProperty(QStringLiteral("pairmanager"), m_pairManager);
}

void DeviceListManager::setCurrentIndex(int index)
{
    if (assignIfChanged(m_currentIndex, index))
        emit currentIndexChanged();
}

void DeviceListManager::setProductSeries(const QString& series)
{
    if (assignIfChanged(m_productSeries, series))
        emit productSeriesChanged();
}

void DeviceListManager::setConfigType(int type)
{
    if (assignIfChanged(m_configType, type))
        emit configTypeChanged();
}

QVariantMap DeviceListManager::loadDeviceParams(const QString& deviceName) const
{
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    if (!profile) {
        qDebug() << "DeviceListManager::loadDeviceParams(): Failed.";
        return {};
    }
    return {{ProductSeriesKey, profile->value(ProductSeriesKey).toString()},
            {ConfigTypeKey, profile->value(ConfigTypeKey).toInt()}};
}

void DeviceListManager::loadDeviceParams()
{
    if (!m_deviceModel || m_currentIndex < 0 || m_currentIndex >= m_deviceModel->rowCount())
        return;
    const QString deviceName = m_deviceModel->dataList().at(m_currentIndex).deviceName;
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    if (!profile) {
        qDebug() << "DeviceListManager::loadDeviceParams(): Failed.";
        qDebug().noquote() << DeviceProfileFile::path(deviceName);
    }
    const QJsonObject values = profile.value_or(QJsonObject());
    setProductSeries(values.value(ProductSeriesKey).toString());
    setConfigType(values.value(ConfigTypeKey).toInt());
}

QString DeviceListManager::getDeviceImg(const QString& deviceName) const
{
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    if (!profile) {
        qDebug() << "loadDeviceConfig(): Failed.";
        return deviceName;
    }
    return profile->value(QStringLiteral("image")).toObject().value(QStringLiteral("src")).toString();
}
