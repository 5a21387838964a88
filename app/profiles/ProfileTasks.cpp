#include "ProfileTasks.h"

#include "dataengine/ReadDataHandler.h"
#include "dataengine/TaskInitializer.h"
#include "dataengine/TaskType.h"
#include "shell/Engine.h"

#include "core/BaseDevice.h"

#include <QDebug>
#include <QJsonDocument>

#include <algorithm>

namespace ProfileTasks {

namespace {

const QString Code = QStringLiteral("code");
const QString Failure = QStringLiteral("0");
const QString Wireless = QStringLiteral("wireless");

QVariantMap noDevice()
{
    return BaseDevice::getReturnResults(Failure, QStringLiteral("No device is connected."), QVariantMap());
}

std::function<bool()> supportTest(const QStringList& flags, const QVariantMap& support)
{
    return [flags, support] {
        return std::any_of(flags.cbegin(), flags.cend(),
                           [&support](const QString& flag) { return ReadDataHandler::isSupported(flag, support); });
    };
}

std::function<bool()> dataTest(const QStringList& keys, bool anyKey, const QVariantMap& data)
{
    return [keys, anyKey, data] {
        const auto present = [&data](const QString& key) { return ReadDataHandler::containsKey(key, data); };
        return anyKey ? std::any_of(keys.cbegin(), keys.cend(), present)
                      : std::all_of(keys.cbegin(), keys.cend(), present);
    };
}

// Whether the row is read over this connection.
bool onConnection(const ReadRow& row, const QString& connectType)
{
    return !row.wirelessOnly || connectType == Wireless;
}

} // namespace

Read getter(QVariantMap (BaseDevice::*get)())
{
    return [get](BaseDevice& device) { return (device.*get)(); };
}

QList<ReadRow> versionRows()
{
    return {
        {"CurFWVersion",
         "固件版本",
         {"supCurFwVersion"},
         "Reading firmware version...",
         getter(&BaseDevice::getFWVersion)},
        {"CurDongleVersion",
         "接收器固件版本",
         {"supCurDongleFwVersion"},
         "Reading dongle firmware verion...",
         getter(&BaseDevice::getDgFWVersion),
         true},
    };
}

bool failed(const QVariantMap& result)
{
    return result.value(Code).toString() == Failure;
}

int writeTypeOf(const QVariantMap& request)
{
    return TaskType::of(request) == TaskType::WriteLocalConfig ? 1 : 0;
}

QVariantMap supportOf(BaseDevice& device)
{
    return device.getSupportParameterInfo().value(QStringLiteral("DataMap")).toMap();
}

bool offers(const ReadRow& row, const QVariantMap& support, const QString& connectType)
{
    return onConnection(row, connectType) && supportTest(row.flags, support)();
}

void addReadTasks(TaskInitializer& runner, const QList<ReadRow>& rows, const QVariantMap& support,
                  const QString& connectType, const DeviceSource& device)
{
    for (const ReadRow& row : rows) {
        if (!onConnection(row, connectType))
            continue;
        runner.addReadTask(row.key, row.description, supportTest(row.flags, support), [row, device] {
            qDebug().noquote() << row.log;
            BaseDevice* current = device();
            return current ? row.read(*current) : noDevice();
        });
    }
}

void addWriteTasks(TaskInitializer& runner, int writeType, const QList<WriteRow>& rows, const QVariantMap& support,
                   const QVariantMap& data, const DeviceSource& device)
{
    for (const WriteRow& row : rows) {
        runner.addWriteTask(writeType, row.description, dataTest(row.keys, row.anyKey, data),
                            supportTest(row.flags, support), [row, data, device] {
                                qDebug().noquote() << row.log;
                                BaseDevice* current = device();
                                return current && row.write(*current, data);
                            });
    }
}

QJsonObject deviceProfile(const QString& deviceName, QString* error)
{
    QString name = deviceName;
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString path = QStringLiteral(":/DeviceProfile/Device/") + name + QStringLiteral(".json");
    QJsonParseError parseError {};
    parseError.error = QJsonParseError::NoError;
    const QJsonDocument document = Engine::loadJsonConfig(path, &parseError);
    if (!document.isNull() && parseError.error == QJsonParseError::NoError && document.isObject())
        return document.object();
    if (error)
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                              : QStringLiteral("no device profile ") + path;
    return QJsonObject();
}

// A macro that does not read fails the read: a profile without it would pass
// for a whole one.
QVariantMap readMacros(BaseDevice& device)
{
    const QVariantMap info = device.getMacroInfo();
    if (failed(info)) {
        qDebug() << "getMacroInfo error";
        return info;
    }
    const QVariantList entries = info.value(QStringLiteral("DataList")).toList();
    if (entries.isEmpty())
        return QVariantMap();
    QVariantList macros;
    for (const QVariant& entry : entries) {
        const QVariantMap listed = entry.toMap();
        QVariantMap macro = device.getMacro(listed.value(QStringLiteral("ID")).toInt());
        if (failed(macro)) {
            qDebug() << "getMacro error" << listed.value(QStringLiteral("ID"));
            return macro;
        }
        macro.insert(QStringLiteral("Name"), listed.value(QStringLiteral("Name")));
        macros.append(macro);
    }
    return QVariantMap {{QStringLiteral("DataList"), macros}};
}

Write scalar(const QString& key, bool (BaseDevice::*set)(int))
{
    return [key, set](BaseDevice& device, const QVariantMap& data) { return (device.*set)(data.value(key).toInt()); };
}

Write eachEntry(const QString& key, bool (BaseDevice::*set)(QVariantMap))
{
    return [key, set](BaseDevice& device, const QVariantMap& data) {
        return writeEach(device, data.value(key),
                         [&device, set](const QVariantMap& entry) { return (device.*set)(entry); });
    };
}

bool writeKeys(BaseDevice& device, const QVariantList& keys, bool (BaseDevice::*set)(QVariantMap), int& skipped)
{
    for (const QVariant& entry : keys) {
        device.letWaitersIn();
        const QVariantMap key = entry.toMap();
        if (!device.canHoldKey(key)) {
            qDebug() << "Skipping a key assignment the device cannot hold:" << key;
            ++skipped;
            continue;
        }
        if (!(device.*set)(key))
            return false;
    }
    return true;
}

bool writeEach(BaseDevice& device, const QVariant& list, const std::function<bool(const QVariantMap&)>& write)
{
    const QVariantList entries = list.toList();
    return std::all_of(entries.cbegin(), entries.cend(), [&device, &write](const QVariant& entry) {
        device.letWaitersIn();
        return write(entry.toMap());
    });
}

} // namespace ProfileTasks
