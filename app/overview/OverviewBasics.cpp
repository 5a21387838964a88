// The basic list: model, configuration, connection and firmware versions,
// and for keyboards the Win lock, the sleep time and the polling rate.

#include "OverviewManager.h"

#include "OverviewResults.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "shell/NameMapping.h"
#include "shell/models/OverviewModel.h"

using namespace OverviewResults;

namespace {

const QString Wireless = QStringLiteral("Wireless");
const QString Wired = QStringLiteral("Wired");
// A mouse shown through its station counts as wireless.
const QVector<int> StationDeviceTypes {5, 6};
// The chip whose versions come in two parts.
constexpr int SplitVersionChip = 6;

QString joinedVersion(const QVariantMap& version)
{
    return text(version, "Version") + QLatin1Char('-') + text(version, "VersionSec");
}

} // namespace

void OverviewManager::initBasicModel()
{
    if (!m_device || !m_basicModel || (m_deviceType != Mouse && m_deviceType != Keyboard))
        return;
    if (m_deviceType == Keyboard && !basicsShownForKeyboard())
        return;
    const std::optional<QString> configuration = configurationName();
    if (!configuration)
        return;
    if (m_deviceType == Mouse)
        addMouseBasics(*configuration, connectionText());
    else
        addKeyboardBasics(*configuration, connectionText());
}

bool OverviewManager::basicsShownForKeyboard() const
{
    return m_deviceName.contains(ModelData::diySeriesText()) || m_deviceName.contains(ModelData::diyLikeKeyboard());
}

std::optional<QString> OverviewManager::configurationName()
{
    const QVariantMap defaultConfig = m_device->getDefaultConfig();
    if (!succeeded(defaultConfig)) {
        fail("getDefaultConfig");
        return std::nullopt;
    }
    const int current = dataMap(defaultConfig).value(QStringLiteral("ID")).toInt();
    const QVariantMap configs = m_device->getConfigInfo();
    if (!succeeded(configs)) {
        fail("getConfigInfo");
        return std::nullopt;
    }
    QString name;
    for (const QVariant& row : configs.value(QStringLiteral("DataList")).toList()) {
        const QVariantMap config = row.toMap();
        if (config.value(QStringLiteral("ID")).toInt() == current)
            name = config.value(QStringLiteral("Name")).toString();
    }
    return name;
}

QString OverviewManager::connectionText() const
{
    return m_device->getDeviceInfo()
        .value(QStringLiteral("ConnectType"))
        .toString()
        .replace(QLatin1Char('w'), QLatin1Char('W'), Qt::CaseSensitive);
}

void OverviewManager::addMouseBasics(const QString& configuration, QString connection)
{
    if (StationDeviceTypes.contains(m_device->getDeviceInfo().value(QStringLiteral("OldDeviceType")).toInt()))
        connection = Wireless;
    const bool wireless = connection == Wireless;
    const bool splitVersion = m_chipType == SplitVersionChip;
    const QVariantMap firmware = m_device->getFWVersion();
    if (!succeeded(firmware)) {
        fail("getFWVersion");
        return;
    }
    const QVariantMap version = dataMap(firmware);
    QString mouseVersion = text(version, "Version");
    if (splitVersion)
        mouseVersion = wireless ? text(version, "VersionSec") : joinedVersion(version);
    QString dongleVersion;
    if (wireless) {
        // A receiver that does not answer only leaves its version empty.
        const QVariantMap dongle = dataMap(m_device->getDgFWVersion());
        dongleVersion = splitVersion ? joinedVersion(dongle) : text(dongle, "Version");
    }
    m_basicModel->append(tr("Model"), m_nameMapping->GetName(m_deviceName), {}, {});
    m_basicModel->append(tr("Configuration"), translated(configuration), {}, {});
    m_basicModel->append(tr("Connection type"), translated(connection), {}, {});
    m_basicModel->append(tr("Mouse firmware version"), mouseVersion, {}, {});
    if (wireless)
        m_basicModel->append(tr("Dongle firmware version"), dongleVersion, {}, {});
}

void OverviewManager::addKeyboardBasics(const QString& configuration, const QString& connection)
{
    const QVariantMap firmware = m_device->getFWVersion();
    if (!succeeded(firmware)) {
        fail("getFWVersion");
        return;
    }
    const QString dongleVersion = text(dataMap(m_device->getDgFWVersion()), "Version");
    const QVariantMap winLock = m_device->getWinLock();
    if (!succeeded(winLock)) {
        fail("getWinLock");
        return;
    }
    const QVariantMap sleepTime = m_device->getSleepTime();
    if (!succeeded(sleepTime)) {
        fail("getSleepTime");
        return;
    }
    const QVariantMap returnRate = m_device->getReturnRate();
    if (!succeeded(returnRate)) {
        fail("getReturnRate");
        return;
    }
    const char* rateKey = connection == Wired ? "WiredReturnRate" : "WirelessReturnRate";
    const bool locked = dataMap(winLock).value(QStringLiteral("State")).toInt() != 0;
    m_basicModel->append(tr("Model"), m_nameMapping->GetName(m_deviceName), {}, {});
    m_basicModel->append(tr("Configuration"), translated(configuration), {}, {});
    m_basicModel->append(tr("Connection type"), translated(connection), {}, {});
    m_basicModel->append(tr("Keyboard firmware version"), text(dataMap(firmware), "Version"), {}, {});
    m_basicModel->append(tr("Dongle firmware version"), dongleVersion, {}, {});
    m_basicModel->append(tr("Win lock"), locked ? tr("On") : tr("Off"), {}, {});
    m_basicModel->append(
        tr("Wireless sleep time"),
        QString::number(dataMap(sleepTime).value(QStringLiteral("SleepTime")).toInt()) + QStringLiteral("min"), {}, {});
    m_basicModel->append(tr("Polling rate"), reportRate(dataMap(returnRate).value(QLatin1String(rateKey)).toInt()), {},
                         {});
}
