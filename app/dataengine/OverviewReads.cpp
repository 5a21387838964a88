#include "OverviewReads.h"

#include "core/BaseDevice.h"

#include <atomic>

namespace {

// A device answer failed when its "code" reads 0.
bool succeeded(const QVariantMap& result)
{
    return result.value(QStringLiteral("code")).toInt() != 0;
}

QVariantMap dataMap(const QVariantMap& result)
{
    return result.value(QStringLiteral("DataMap")).toMap();
}

const QString RequestIdKey = QStringLiteral("RequestID");
// The remap list shows the base layer alone.
constexpr int BaseLayer = 0;

// The answers gathered so far, each under its operation's name.
class Reads
{
public:
    explicit Reads(BaseDevice& device)
        : device(device)
    {
    }

    // Reads and keeps the answer; false when the read failed.
    bool read(const char* operation, QVariantMap (BaseDevice::*call)())
    {
        const QVariantMap result = (device.*call)();
        keep(operation, result);
        return succeeded(result);
    }
    void keep(const char* operation, const QVariant& answer) { answers.insert(QLatin1String(operation), answer); }
    // The mode a light's current-mode read gave.
    int modeOf(const char* operation) const
    {
        return dataMap(answers.value(QLatin1String(operation)).toMap()).value(QStringLiteral("ModelID")).toInt();
    }

    BaseDevice& device;
    QVariantMap answers;
};

// The key is the operation's own name: the builders take the answer and name
// a failed read by it.
#define READ(reads, operation) (reads).read(#operation, &BaseDevice::operation)

// The configuration the rows are read in: the one the device object is in,
// or, where the object does not know it (after a reset; chips that keep no
// record), the one the device answers it is in.
bool readConfigurationIn(Reads& reads)
{
    int in = reads.device.getCurConfigRecord();
    if (in < 0) {
        if (!READ(reads, getCurConfig))
            return false;
        in = dataMap(reads.answers.value(QStringLiteral("getCurConfig")).toMap())
                 .value(QStringLiteral("ConfigID"))
                 .toInt();
    }
    reads.keep(OverviewReads::ConfigurationIn, in);
    return true;
}

void readBasics(Reads& reads, const OverviewReadPlan& plan)
{
    if (plan.basics == OverviewReadPlan::Basics::None)
        return;
    if (!readConfigurationIn(reads) || !READ(reads, getConfigInfo) || !READ(reads, getFWVersion))
        return;
    // The receiver's version never fails the list.
    if (plan.dongleVersion)
        READ(reads, getDgFWVersion);
    if (plan.basics == OverviewReadPlan::Basics::Keyboard && READ(reads, getWinLock) && READ(reads, getSleepTime))
        READ(reads, getReturnRate);
}

void readLights(Reads& reads, const OverviewReadPlan& plan)
{
    if (plan.underSwitchModes && READ(reads, getCurLightModel)) {
        // A mode outside the profile is one of the keyboard's own.
        if (plan.underSwitchModes->contains(reads.modeOf("getCurLightModel")))
            READ(reads, getTrendLightModelInfo);
        else
            READ(reads, getCustomLightModelInfo);
    }
    if (plan.sideModes && READ(reads, getCurSideLightModel)
        && plan.sideModes->contains(reads.modeOf("getCurSideLightModel")))
        READ(reads, getSideLightModelInfo);
    if (plan.diyLights) {
        READ(reads, getAtmosphereLightModelInfo);
        READ(reads, getChargeLightModelInfo);
    }
}

void readParameters(Reads& reads, const OverviewReadPlan& plan)
{
    if (plan.parameters == OverviewReadPlan::Parameters::None || !READ(reads, getReturnRate)
        || plan.parameters == OverviewReadPlan::Parameters::PollingRate)
        return;
    reads.keep("getKeyScanRate", reads.device.getKeyScanRate());
    if (!READ(reads, getSleepTime))
        return;
    if (plan.performanceMode)
        reads.keep("getCurPerformanceModeName", reads.device.getCurPerformanceModeName());
    if (plan.packetType)
        reads.keep("getSendPackageType", reads.device.getSendPackageType());
    if (READ(reads, getRFStrengthenSwitch) && READ(reads, getParameterListInfo) && plan.liftOff)
        READ(reads, getSupportParameterInfo);
}

// The screen is read through its controller: a station without one has no
// screen rows.
void readScreen(Reads& reads, bool controller)
{
    if (!controller)
        return;
    reads.keep("getScreenLight", reads.device.getScreenLight());
    READ(reads, getImageName);
}

void readStation(Reads& reads, const OverviewReadPlan& plan)
{
    using Version = OverviewReadPlan::StationVersion;
    if (!plan.station)
        return;
    if (plan.stationVersion == Version::Stand)
        READ(reads, getBaseStandVersion);
    else if (plan.stationVersion == Version::Receiver)
        READ(reads, getDgFWVersion);
    const bool controller = reads.device.isBaseScreenNull();
    reads.keep("isBaseScreenNull", controller);
    if (controller)
        READ(reads, getScreenVersion);
    if (!plan.stationLights)
        return;
    READ(reads, getDgCurLightModel);
    reads.keep("getDgLightModelInfo", reads.device.getDgLightModelInfo(reads.modeOf("getDgCurLightModel")));
    // A station whose configuration is unknown, or that has a screen, shows
    // the screen.
    if (!READ(reads, getBaseStationConfig)
        || dataMap(reads.answers.value(QStringLiteral("getBaseStationConfig")).toMap())
               .value(QStringLiteral("isScreen"))
               .toBool()) {
        readScreen(reads, controller);
        return;
    }
    if (!plan.nameplate)
        return;
    READ(reads, getDgLogoCurLightModel);
    reads.keep("getDgLogoLightModelInfo", reads.device.getDgLogoLightModelInfo(reads.modeOf("getDgLogoCurLightModel")));
}

} // namespace

namespace OverviewReads {

QVariantMap gather(BaseDevice& device, const OverviewReadPlan& plan)
{
    Reads reads(device);
    readBasics(reads, plan);
    readLights(reads, plan);
    if (!plan.keyNumbers.isEmpty())
        reads.keep("getKeyInfoList", device.getKeyInfoList(plan.keyNumbers, BaseLayer));
    if (plan.dpi)
        READ(reads, getDPIListInfo);
    readParameters(reads, plan);
    readStation(reads, plan);
    return {{QStringLiteral("code"), QStringLiteral("1")},
            {RequestIdKey, plan.requestId},
            {QStringLiteral("DataMap"), reads.answers}};
}

QVariantMap failed(const OverviewReadPlan& plan, const QString& message)
{
    return {{QStringLiteral("code"), QStringLiteral("0")},
            {QStringLiteral("msg"), message},
            {RequestIdKey, plan.requestId}};
}

int requestId(const QVariantMap& answer)
{
    return answer.value(RequestIdKey).toInt();
}

int nextRequestId()
{
    static std::atomic<int> last {0};
    return ++last;
}

} // namespace OverviewReads
