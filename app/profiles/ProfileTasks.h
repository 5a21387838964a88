#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class BaseDevice;
class TaskInitializer;

// What the four profile task lists share: their rows, how a row becomes a
// task of the runner, and the reads and writes more than one list makes.
namespace ProfileTasks {

// The device a task acts on: the engine's current one when the task runs,
// null without one.
using DeviceSource = std::function<BaseDevice*()>;

using Read = std::function<QVariantMap(BaseDevice&)>;
// A getter whose result goes into the profile as it is.
Read getter(QVariantMap (BaseDevice::*get)());

struct ReadRow
{
    QString key;
    QString description;
    // Any one of them makes the task supported.
    QStringList flags;
    const char* log;
    Read read;
    // Only over a receiver ("wireless", spelled so).
    bool wirelessOnly = false;
};

using Write = std::function<bool(BaseDevice&, const QVariantMap& data)>;

struct WriteRow
{
    QString description;
    // The entries of the profile the task needs: all of them, or with
    // anyKey one.
    QStringList keys;
    QStringList flags;
    const char* log;
    Write write;
    bool anyKey = false;
};

// The firmware versions of device and receiver, first in both read lists.
QList<ReadRow> versionRows();
// The parts of a keyboard's and of a mouse's whole-profile read, in order;
// support is the mouse's support map.
QList<ReadRow> keyboardReadRows(const QString& deviceName);
QList<ReadRow> mouseReadRows(const QString& deviceName, const QVariantMap& support);
// Whether a device with this support map, on this connection, has the part.
bool offers(const ReadRow& row, const QVariantMap& support, const QString& connectType);

// Whether a device result says "code" "0".
bool failed(const QVariantMap& result);

// 1 for a request to write a local profile, 0 for one from the cloud.
int writeTypeOf(const QVariantMap& request);

// The device's support map ("DataMap" of its support query).
QVariantMap supportOf(BaseDevice& device);

// Appends one task per row, in row order; each support test and data test
// keeps its own copy of the maps.
void addReadTasks(TaskInitializer& runner, const QList<ReadRow>& rows, const QVariantMap& support,
                  const QString& connectType, const DeviceSource& device);
void addWriteTasks(TaskInitializer& runner, int writeType, const QList<WriteRow>& rows, const QVariantMap& support,
                   const QVariantMap& data, const DeviceSource& device);

// The device profile in the resources for deviceName (spaces as "-"); an
// empty object when it cannot be read or is not an object, error saying why.
QJsonObject deviceProfile(const QString& deviceName, QString* error = nullptr);

// The macro list, then every macro in full, each with the list's "Name". A
// failing read answers with its failure, an empty list with an empty map.
QVariantMap readMacros(BaseDevice& device);

// The value under key as a number, to set.
Write scalar(const QString& key, bool (BaseDevice::*set)(int));
// Every map of the list under key, in order, to set, up to the first refusal.
Write eachEntry(const QString& key, bool (BaseDevice::*set)(QVariantMap));

// Writes with set each key map the device can hold, up to the first refusal;
// the maps it cannot hold are logged, counted in skipped and left out.
bool writeKeys(BaseDevice& device, const QVariantList& keys, bool (BaseDevice::*set)(QVariantMap), int& skipped);

// write for every element of list (maps) in order, up to the first refusal.
// Between two records, and before each key of writeKeys, whoever waits for
// the device goes first: a report decoded then is what the next record sees.
bool writeEach(BaseDevice& device, const QVariant& list, const std::function<bool(const QVariantMap&)>& write);

} // namespace ProfileTasks
