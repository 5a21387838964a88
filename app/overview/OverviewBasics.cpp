// The basic list: model, configuration, connection and firmware versions,
// and for keyboards the Win lock, the sleep time and the polling rate.

#include "OverviewManager.h"

#include "OverviewResults.h"
#include "core/ModelData.h"
#include "shell/NameMapping.h"
#include "shell/models/OverviewModel.h"

using namespace OverviewResults;

namespace {

// The connections, shown translated.
const QString Wireless = QStringLiteral(QT_TRANSLATE_NOOP("OverviewManager", "Wireless"));
const QString Wired = QStringLiteral(QT_TRANSLATE_NOOP("OverviewManager", "Wired"));
// The names devices give their own configurations, marked to be shown
// translated.
[[maybe_unused]] const char* const DeviceConfigNames[] = {QT_TRANSLATE_NOOP("OverviewManager", "Factory Config"),
                                                          QT_TRANSLATE_NOOP("OverviewManager", "User Config")};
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
    const OverviewReadPlan::Basics basics = basicsShown();
    if (!m_basicModel || basics == OverviewReadPlan::Basics::None)
        return;
    const std::optional<QString> configuration = configurationName();
    if (!configuration)
        return;
    if (basics == OverviewReadPlan::Basics::Mouse)
        addMouseBasics(*configuration, basicsConnection());
    else
        addKeyboardBasics(*configuration, basicsConnection());
}

OverviewReadPlan::Basics OverviewManager::basicsShown() const
{
    if (m_deviceType == Mouse)
        return OverviewReadPlan::Basics::Mouse;
    if (m_deviceType == Keyboard && basicsShownForKeyboard())
        return OverviewReadPlan::Basics::Keyboard;
    return OverviewReadPlan::Basics::None;
}

bool OverviewManager::basicsShownForKeyboard() const
{
    return m_deviceName.contains(ModelData::diySeriesText()) || m_deviceName.contains(ModelData::diyLikeKeyboard());
}

std::optional<QString> OverviewManager::configurationName()
{
    // Named after where the rows were read, not after the default, which
    // the device's own button does not move.
    const QVariant in = answer(OverviewReads::ConfigurationIn);
    if (!in.isValid()) {
        fail("getCurConfig");
        return std::nullopt;
    }
    const int current = in.toInt();
    const QVariantMap configs = answered("getConfigInfo");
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
    return m_info.value(QStringLiteral("ConnectType"))
        .toString()
        .replace(QLatin1Char('w'), QLatin1Char('W'), Qt::CaseSensitive);
}

QString OverviewManager::basicsConnection() const
{
    if (m_deviceType == Mouse && StationDeviceTypes.contains(m_info.value(QStringLiteral("OldDeviceType")).toInt()))
        return Wireless;
    return connectionText();
}

void OverviewManager::addMouseBasics(const QString& configuration, const QString& connection)
{
    const bool wireless = connection == Wireless;
    const bool splitVersion = m_chipType == SplitVersionChip;
    const QVariantMap firmware = answered("getFWVersion");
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
        const QVariantMap dongle = dataMap(answered("getDgFWVersion"));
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
    const QVariantMap firmware = answered("getFWVersion");
    if (!succeeded(firmware)) {
        fail("getFWVersion");
        return;
    }
    const QString dongleVersion = text(dataMap(answered("getDgFWVersion")), "Version");
    const QVariantMap winLock = answered("getWinLock");
    if (!succeeded(winLock)) {
        fail("getWinLock");
        return;
    }
    const QVariantMap sleepTime = answered("getSleepTime");
    if (!succeeded(sleepTime)) {
        fail("getSleepTime");
        return;
    }
    const QVariantMap returnRate = answered("getReturnRate");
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
