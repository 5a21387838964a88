#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class BaseDevice;

// What the overview's lists read of a device. The overview manager decides it
// on the GUI thread from the device's identity and profile; the device-data
// worker reads it in one go, in the order the lists are built.
struct OverviewReadPlan
{
    enum class Basics { None, Mouse, Keyboard };
    enum class Parameters { None, PollingRate, All };

    // Tells this read's answer from that of an earlier binding.
    int requestId = 0;
    Basics basics = Basics::None;
    // The basics read the receiver's version too.
    bool dongleVersion = false;
    // The profile's modes of the under-switch light and of the side light;
    // none when the device does not show that light.
    std::optional<QList<int>> underSwitchModes;
    std::optional<QList<int>> sideModes;
    // The DIY series' decorative and charging lights.
    bool diyLights = false;
    // The layout's keys, whose functions the remap list shows.
    QVariantList keyNumbers;
    bool dpi = false;
    Parameters parameters = Parameters::None;
    bool performanceMode = false;
    bool packetType = false;
    bool liftOff = false;

    // A base station's overview, which reads none of the above: its
    // version, then, unless it shows its basics alone, its light strip and
    // its screen or (where it may have one) its nameplate light.
    enum class StationVersion { None, Stand, Receiver };
    bool station = false;
    StationVersion stationVersion = StationVersion::None;
    bool stationLights = false;
    bool nameplate = false;
};
Q_DECLARE_METATYPE(OverviewReadPlan)

// The overview's one read of its device and its answer: "code" "1", the
// plan's "RequestID", and under "DataMap" what each device operation
// answered, under the operation's name ("getSleepTime"). A list whose read
// fails reads no further, as its builder stops there; the other lists still
// read.
namespace OverviewReads {

// Under this name the basics keep the configuration the device object was
// in as they were read (an int): the one the rows are read in.
inline constexpr char ConfigurationIn[] = "configurationIn";

QVariantMap gather(BaseDevice& device, const OverviewReadPlan& plan);
// The answer when the device could not be read at all: "code" "0" and "msg".
QVariantMap failed(const OverviewReadPlan& plan, const QString& message);
int requestId(const QVariantMap& answer);
// A request id no other overview read has: the overviews share the engine's
// answer signal.
int nextRequestId();

} // namespace OverviewReads
