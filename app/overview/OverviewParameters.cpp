// The mouse's DPI and parameter lists, and the program's own settings.

#include "OverviewManager.h"

#include "OverviewResults.h"
#include "core/ModelData.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/MQuickView.h"
#include "shell/ViewHandler.h"
#include "shell/models/OverviewModel.h"

#include <algorithm>

using namespace OverviewResults;

namespace {

// Chip types whose mice keep one polling rate for every connection.
const QVector<int> SingleRateChips {3, 4, 6, 9, 10, 11, 17};
// Chip types with performance modes, and with a choice of protocol.
const QVector<int> ModeChips {3, 4, 6, 9, 11, 17};
const QVector<int> ProtocolChips {3, 6, 11, 17};
const QVector<int> NoLiftOffChips {7, 10};
// The chip whose mice show only their polling rate.
constexpr int PollingOnlyChip = 13;
// The key-scan rate shown when the mouse cannot tell its own.
constexpr int DefaultKeyScanCode = 3;
constexpr int SleepNever = 255;
// The sleep times a mouse can be given, in minutes, 255 aside.
constexpr int SleepShortest = 2;
constexpr int SleepLongest = 120;
constexpr int PageScroll = 1;
const QString LowestLiftOff = QStringLiteral("0.7mm");
const QString Millimetres = QStringLiteral("mm");
const QString Milliseconds = QStringLiteral("ms");
const QString On = QStringLiteral("true");
const QString TurboProtocol = QStringLiteral(QT_TRANSLATE_NOOP("OverviewManager", "Efficient protocol turbo"));
const QString InitialProtocol = QStringLiteral(QT_TRANSLATE_NOOP("OverviewManager", "Initial protocol"));
// The performance modes as the mice name them, marked to be shown translated.
[[maybe_unused]] const char* const ModeNames[] = {
    QT_TRANSLATE_NOOP("OverviewManager", "Office"),     QT_TRANSLATE_NOOP("OverviewManager", "Balance"),
    QT_TRANSLATE_NOOP("OverviewManager", "Fire"),       QT_TRANSLATE_NOOP("OverviewManager", "Hyper core"),
    QT_TRANSLATE_NOOP("OverviewManager", "Gaming hyper core"), QT_TRANSLATE_NOOP("OverviewManager", "Fury gaming"),
};

QString switchText(bool on)
{
    return on ? OverviewManager::tr("On") : OverviewManager::tr("Off");
}

QString flagText(const QVariantMap& parameters, const char* key)
{
    return switchText(number(parameters, key) != 0);
}

QString delayText(const QVariantMap& parameters, const char* key)
{
    const QString delay = text(parameters, key);
    return delay.isEmpty() ? delay : delay + Milliseconds;
}

QString settingText(ConfigEngine* config, const char* key)
{
    return config ? config->context(QLatin1String(key), true).toVariant().toString() : QString();
}

} // namespace

void OverviewManager::initDpiModel()
{
    if (m_deviceType != Mouse)
        return;
    const QVariantMap gears = answered("getDPIListInfo");
    if (!succeeded(gears)) {
        fail("getDPIListInfo");
        return;
    }
    const QVariantMap dpi = dataMap(gears);
    const int size = number(dpi, "Size");
    const int gear = number(dpi, "CurDpiGear");
    const QVariantList xs = dpi.value(QStringLiteral("DPIListX")).toList();
    const QVariantList ys = dpi.value(QStringLiteral("DPIListY")).toList();
    // A device reporting more gears than values names no further gear.
    const int known = std::min({size, int(xs.size()), int(ys.size())});
    // A gear of no resolution (a configuration never written) names none.
    QString current = Unset;
    if (gear >= 1 && gear <= known && xs.at(gear - 1).toInt() > 0) {
        const int x = xs.at(gear - 1).toInt();
        const int y = ys.at(gear - 1).toInt();
        current = x == y ? QString::number(x)
                         : QString::number(x) + QStringLiteral("(x), ") + QString::number(y) + QStringLiteral("(y)");
    }
    m_dpiModel->append(tr("Number of gears"), QString::number(size), {}, {});
    m_dpiModel->append(tr("Current gear"), current, {}, {});
}

void OverviewManager::planParameters(OverviewReadPlan& plan) const
{
    if (m_deviceType != Mouse)
        return;
    plan.parameters = isOfficeMouse() || m_chipType == PollingOnlyChip ? OverviewReadPlan::Parameters::PollingRate
                                                                       : OverviewReadPlan::Parameters::All;
    plan.performanceMode = ModeChips.contains(m_chipType);
    plan.packetType = ProtocolChips.contains(m_chipType);
    plan.liftOff = !NoLiftOffChips.contains(m_chipType);
}

bool OverviewManager::isOfficeMouse() const
{
    return m_deviceName.contains(ModelData::officeSeriesPrefix());
}

void OverviewManager::initParameterModel()
{
    if (m_deviceType != Mouse)
        return;
    ParameterTexts texts;
    texts.pointer = QString::number(m_hostValues.speed);
    texts.roller = hostScrollText();
    const QVariantMap rates = answered("getReturnRate");
    if (!succeeded(rates)) {
        fail("getReturnRate");
        return;
    }
    texts.polling = pollingText(dataMap(rates));
    if (isOfficeMouse()) {
        appendParameters(texts, {&ParameterTexts::polling, &ParameterTexts::pointer, &ParameterTexts::roller});
        return;
    }
    if (m_chipType == PollingOnlyChip) {
        appendParameters(texts, {&ParameterTexts::polling});
        return;
    }
    if (takeParameters(texts))
        appendParameters(texts);
}

QString OverviewManager::pollingText(const QVariantMap& rates) const
{
    const char* key = "ReturnRate";
    if (!SingleRateChips.contains(m_chipType) || ModelData::dualRateMice().contains(m_deviceName))
        key = connectionText() == QLatin1String("Wired") ? "WiredReturnRate" : "WirelessReturnRate";
    const QString rate = reportRate(number(rates, key));
    return rate.isEmpty() ? Unset : rate;
}

bool OverviewManager::takeParameters(ParameterTexts& texts)
{
    const int keyScan = answer("getKeyScanRate").toInt();
    texts.keyScan = reportRate(keyScan).isEmpty() ? reportRate(DefaultKeyScanCode) : reportRate(keyScan);
    const QVariantMap sleep = answered("getSleepTime");
    if (!succeeded(sleep)) {
        fail("getSleepTime");
        return false;
    }
    texts.sleep = sleepText(number(dataMap(sleep), "SleepTime"));
    if (ModeChips.contains(m_chipType))
        texts.mode = translated(answer("getCurPerformanceModeName").toString());
    if (ProtocolChips.contains(m_chipType))
        texts.protocol = translated(answer("getSendPackageType").toInt() == 0 ? TurboProtocol : InitialProtocol);
    const QVariantMap rf = answered("getRFStrengthenSwitch");
    if (!succeeded(rf)) {
        fail("getRFStrengthenSwitch");
        return false;
    }
    texts.rf = number(dataMap(rf), "RFSwitchState") == 0 ? tr("Adaptive") : tr("Maximum RF");
    const QVariantMap listed = answered("getParameterListInfo");
    if (!succeeded(listed)) {
        fail("getParameterListInfo");
        return false;
    }
    const QVariantMap parameters = dataMap(listed);
    texts.motionSync = flagText(parameters, "MotionSync");
    texts.linear = flagText(parameters, "Linear");
    texts.ripple = flagText(parameters, "Ripple");
    texts.glass = flagText(parameters, "GlassOver");
    texts.pressDelay = delayText(parameters, "BtnPressDelay");
    texts.liftDelay = delayText(parameters, "BtnLiftDelay");
    texts.sensorAngle = QString::number(qint8(quint8(number(parameters, "SensorAngle") & 0xFF)));
    if (NoLiftOffChips.contains(m_chipType))
        return true;
    const std::optional<QString> liftOff = liftOffText(number(parameters, "SilentHeight"));
    if (!liftOff)
        return false;
    texts.liftOff = *liftOff;
    return true;
}

QString OverviewManager::sleepText(int minutes)
{
    if (minutes == SleepNever)
        return tr("Close");
    if (minutes < SleepShortest || minutes > SleepLongest)
        return Unset;
    return QString::number(minutes) + QStringLiteral("min");
}

std::optional<QString> OverviewManager::liftOffText(int level)
{
    const QVariantMap support = answered("getSupportParameterInfo");
    if (!succeeded(support)) {
        fail("getSupportParameterInfo");
        return std::nullopt;
    }
    if (level == 0 && ModelData::lowLiftOffMice().contains(m_deviceName))
        return LowestLiftOff;
    // A level the list does not hold shows as unset rather than as another's.
    const QVariantList heights = dataMap(support).value(QStringLiteral("silentHeightList")).toList();
    if (level < 0 || level >= heights.size())
        return Unset;
    // In tenths, as the parameter page shows them.
    return QString::number(heights.at(level).toDouble(), 'f', 1) + Millimetres;
}

void OverviewManager::appendParameters(const ParameterTexts& texts, const QVector<ParameterText>& only)
{
    // A chip without lift-off, or a level its list does not hold, keeps
    // the lift-off row, empty.
    enum class Shown { Always, ModeChips, ProtocolChips };
    struct Row
    {
        const char* label;
        ParameterText value;
        Shown shown;
    };
    static const Row rows[] = {
        {QT_TR_NOOP("Polling rate"), &ParameterTexts::polling, Shown::Always},
        {QT_TR_NOOP("Mode"), &ParameterTexts::mode, Shown::ModeChips},
        {QT_TR_NOOP("Communication\nprotocol"), &ParameterTexts::protocol, Shown::ProtocolChips},
        {QT_TR_NOOP("Key scan rate"), &ParameterTexts::keyScan, Shown::Always},
        {QT_TR_NOOP("RF strategy"), &ParameterTexts::rf, Shown::Always},
        {QT_TR_NOOP("Motion sync"), &ParameterTexts::motionSync, Shown::Always},
        {QT_TR_NOOP("Linear correction"), &ParameterTexts::linear, Shown::Always},
        {QT_TR_NOOP("Ripple correction"), &ParameterTexts::ripple, Shown::Always},
        {QT_TR_NOOP("Lift-off distance(mm)"), &ParameterTexts::liftOff, Shown::Always},
        {QT_TR_NOOP("Buttons press debounce delay"), &ParameterTexts::pressDelay, Shown::Always},
        {QT_TR_NOOP("Buttons lift debounce delay"), &ParameterTexts::liftDelay, Shown::Always},
        {QT_TR_NOOP("Glass track technology"), &ParameterTexts::glass, Shown::Always},
        {QT_TR_NOOP("Sensor angle"), &ParameterTexts::sensorAngle, Shown::Always},
        {QT_TR_NOOP("Pointer speed"), &ParameterTexts::pointer, Shown::Always},
        {QT_TR_NOOP("Roller speed"), &ParameterTexts::roller, Shown::Always},
        {QT_TR_NOOP("Sleep time"), &ParameterTexts::sleep, Shown::Always},
    };
    for (const Row& row : rows) {
        const bool shown = only.isEmpty()
            ? row.shown == Shown::Always || (row.shown == Shown::ModeChips && ModeChips.contains(m_chipType))
                || (row.shown == Shown::ProtocolChips && ProtocolChips.contains(m_chipType))
            : only.contains(row.value);
        if (shown)
            m_parameterModel->append(tr(row.label), texts.*row.value, {}, {});
    }
}

QString OverviewManager::hostScrollText() const
{
    if (m_hostValues.scrollType == PageScroll)
        return tr("Scroll one page");
    return tr("Scroll ") + QString::number(m_hostValues.scrollLines) + tr(" lines");
}

// The host answers after the rows were built: they follow its values.
void OverviewManager::onHostRead(const HostPointerSettings::Values& values)
{
    m_hostValues = values;
    m_parameterModel->setValueOf(tr("Pointer speed"), QString::number(values.speed));
    m_parameterModel->setValueOf(tr("Roller speed"), hostScrollText());
}

void OverviewManager::initSoftwareSettingsModel()
{
    ConfigEngine* config = m_view ? m_view->getConfig() : nullptr;
    QString windowMode = tr("Automatic");
    if (settingText(config, "IsUserControlSize") == QLatin1String("true")) {
        // No scale kept (none, or not a number): the one the window shows.
        double scale = config->context(QStringLiteral("UserScale"), true).toDouble();
        if (scale <= 0)
            scale = ViewHandler::scaleOf(m_view);
        windowMode = tr("Manual") + QLatin1Char(' ') + QString::number(scale * 100, 'g', 6);
    }
    m_softwareSettingsModel->append(tr("Current version"), AppVersion, {}, {});
    m_softwareSettingsModel->append(tr("Window mode"), windowMode, {}, {});
    // A switch the settings do not hold as "true" is off.
    m_softwareSettingsModel->append(tr("Automatic startup"), switchText(settingText(config, "StartUpAuto") == On), {},
                                    {});
    m_softwareSettingsModel->append(tr("Notification"), switchText(settingText(config, "PopWindow") == On), {}, {});
}
