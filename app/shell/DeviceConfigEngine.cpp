#include "DeviceConfigEngine.h"

#include "BuildConstants.h"
#include "CommitSaveFile.h"
#include "Engine.h"
#include "SafeName.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QString kJsonSuffix = QStringLiteral(".json");
const QString kUploadSuffix = QStringLiteral("_upload.json");
const QByteArray kEmptyDocument = QByteArrayLiteral("{}");
const QString kUnreadableSuffix = QStringLiteral(".bad");

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

DeviceConfigEngine& DeviceConfigEngine::instance()
{
    static DeviceConfigEngine engine;
    return engine;
}

DeviceConfigEngine::DeviceConfigEngine(QObject* parent)
    : ConfigEngine(parent)
{
}

QString DeviceConfigEngine::configurationsFolder()
{
    return configBasePath() + QLatin1Char('/') + AppVer3ConfigPath;
}

QString DeviceConfigEngine::tempFolder()
{
    return configBasePath() + QStringLiteral("/temp");
}

QString DeviceConfigEngine::configurationFilePath(const QString& deviceName, const QString& configName)
{
    if (!isSafePathName(deviceName) || !isSafePathName(configName)) {
        qCritical() << "Refused device configuration name:" << deviceName << configName;
        return QString();
    }
    return configurationsFolder() + QLatin1Char('/') + deviceName + QLatin1Char('/') + configName + kJsonSuffix;
}

// <root>/<device>/<file> of the configurations or the temp folder, judged
// where the path really leads: neither the device folder nor the file may
// be a link to elsewhere. The file may be missing.
bool DeviceConfigEngine::isManagedPath(const QString& path)
{
    for (const QString& root : {configurationsFolder(), tempFolder()}) {
        if (isInsideFolder(path, root))
            return isFileOfDeviceFolder(path, root, Presence::MayBeMissing);
    }
    return false;
}

bool DeviceConfigEngine::loadConfigForDevice(const QString& deviceName, const QString& configName)
{
    m_info->deviceConfigFilePath = configurationFilePath(deviceName, configName);
    if (checkDeviceConfig()) {
        if (!unreadableBytes(m_info->deviceConfigFilePath).isEmpty())
            m_unreadableFiles.insert(m_info->deviceConfigFilePath);
        return true;
    }
    // No current file: later saves fail instead of landing elsewhere.
    m_info->deviceConfigFilePath.clear();
    qCritical() << "Create User Config Error.";
    return false;
}

DeviceConfigEngine::FileState DeviceConfigEngine::ensureDeviceFile(const QString& path)
{
    if (!isManagedPath(path)) {
        qCritical() << "deviceConfig is not created: not a file of a device folder:" << path;
        return FileState::Failed;
    }
    const QFileInfo fileInfo(path);
    if (fileInfo.isFile())
        return FileState::Present;
    const QDir folder(fileInfo.absolutePath());
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        return FileState::Failed;
    if (fileInfo.exists())
        return FileState::Present;
    return createEmptyFile(path);
}

// An empty file holds nothing to lose, so it is made in place, without the
// wait for the disk that a save takes, and never over a file made meanwhile.
DeviceConfigEngine::FileState DeviceConfigEngine::createEmptyFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (file.write(kEmptyDocument) == kEmptyDocument.size() && file.flush())
            return FileState::Created;
        file.remove();
    } else if (QFileInfo(path).isFile()) {
        return FileState::Present;
    }
    qCritical() << "deviceConfig is not created" << path << file.errorString();
    return FileState::Failed;
}

bool DeviceConfigEngine::checkDeviceConfig()
{
    const QString path = m_info->deviceConfigFilePath;
    const FileState state = ensureDeviceFile(path);
    // A fresh, empty file holds nothing to write back into the device.
    if (state == FileState::Created)
        m_settledFiles.insert(path);
    return state != FileState::Failed;
}

bool DeviceConfigEngine::checkDeviceConfig(const QString& path)
{
    return ensureDeviceFile(path) != FileState::Failed;
}

void DeviceConfigEngine::setIsFirstWrite(bool isFirst)
{
    const QString path = m_info->deviceConfigFilePath;
    if (isFirst)
        m_settledFiles.remove(path);
    else if (!path.isEmpty())
        m_settledFiles.insert(path);
}

bool DeviceConfigEngine::isFirstWrite() const
{
    const QString path = m_info->deviceConfigFilePath;
    return !path.isEmpty() && !m_settledFiles.contains(path);
}

bool DeviceConfigEngine::writeFile(const QString& path, const QByteArray& bytes, const char* failure)
{
    // Checked again at every write: a folder may have become a link since.
    if (!isManagedPath(path)) {
        qCritical() << failure << path << "is not a file of a device folder";
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && commitSaveFile(file))
        return true;
    qCritical() << failure << path << file.errorString();
    return false;
}

// Bytes that are there but give no document object: read as {}, and the
// next save would lose them. Empty when the file holds none such.
QByteArray DeviceConfigEngine::unreadableBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    return bytes.trimmed().isEmpty() || QJsonDocument::fromJson(bytes).isObject() ? QByteArray() : bytes;
}

bool DeviceConfigEngine::keepUnreadableCopy(const QString& path)
{
    if (!m_unreadableFiles.contains(path))
        return true;
    const QByteArray bytes = unreadableBytes(path);
    if (!bytes.isEmpty() && !writeFile(path + kUnreadableSuffix, bytes, "Unreadable deviceConfig is not kept"))
        return false;
    m_unreadableFiles.remove(path);
    return true;
}

bool DeviceConfigEngine::saveDeviceConfig(const QJsonDocument& document)
{
    m_info->deviceConfigDocument = document;
    // Never overwrite bytes that could not be kept.
    if (!keepUnreadableCopy(m_info->deviceConfigFilePath))
        return false;
    return writeFile(m_info->deviceConfigFilePath, document.toJson(), "deviceConfig is not created");
}

QJsonDocument DeviceConfigEngine::getDeviceConfig() const
{
    return Engine::loadJsonConfig(m_info->deviceConfigFilePath);
}

QJsonDocument DeviceConfigEngine::getDeviceConfig(const QString& path) const
{
    return Engine::loadJsonConfig(path);
}

bool DeviceConfigEngine::saveCloudDriverConfig(const QJsonDocument& document, const QString& deviceName,
                                               const QString& fileName)
{
    const QString baseName = fileName.isEmpty() ? deviceName : fileName;
    if (!isSafePathName(deviceName) || !isSafePathName(baseName)) {
        qCritical() << "Create Device Temp Config Error. Refused name:" << deviceName << fileName;
        return false;
    }
    m_info->cloudDriverConfigPath =
        tempFolder() + QLatin1Char('/') + deviceName + QLatin1Char('/') + baseName + kUploadSuffix;
    if (!checkDeviceConfig(m_info->cloudDriverConfigPath)) {
        qCritical() << "Create Device Temp Config Error.";
        return false;
    }
    return writeFile(m_info->cloudDriverConfigPath, document.toJson(), "deviceConfig is not created");
}

QString DeviceConfigEngine::getCloudDriverConfigPath() const
{
    return m_info->cloudDriverConfigPath;
}

bool DeviceConfigEngine::deleteDeviceConfig(const QString& path)
{
    const QString target = path.isEmpty() ? m_info->deviceConfigFilePath : path;
    if (!QFileInfo::exists(target)) {
        qCritical() << "deviceConfig is not exist" << target;
        return false;
    }
    if (!isConfigurationFile(target)) {
        qCritical() << "delete deviceConfig error: not a device configuration file:" << target;
        return false;
    }
    QFile file(target);
    if (file.remove())
        return true;
    qCritical() << "delete deviceConfig error" << target << file.errorString();
    return false;
}

bool DeviceConfigEngine::deleteDeviceConfig(const QString& deviceName, const QString& configName, int)
{
    if (deviceName.isEmpty() || configName.isEmpty()) {
        qCritical() << "deleteConfig error";
        return false;
    }
    const QString path = configurationFilePath(deviceName, configName);
    return !path.isEmpty() && deleteDeviceConfig(path);
}

bool DeviceConfigEngine::renameDeviceConfig(const QString& deviceName, const QString& from, const QString& to,
                                            RenameSharing sharing)
{
    const QString source = configurationFilePath(deviceName, from);
    const QString target = configurationFilePath(deviceName, to);
    if (source.isEmpty() || target.isEmpty())
        return false;
    if (source == target)
        return true;
    if (!sharing.toListed && !carryFile(source, target))
        return false;
    if (!sharing.fromListed && QFileInfo::exists(source) && !deleteDeviceConfig(source))
        return false;
    if (m_info->deviceConfigFilePath == source)
        m_info->deviceConfigFilePath = target;
    return true;
}

bool DeviceConfigEngine::carryFile(const QString& source, const QString& target)
{
    if (!QFileInfo::exists(source))
        return !QFileInfo::exists(target) || deleteDeviceConfig(target);
    QFile file(source);
    if (!isConfigurationFile(source) || !file.open(QIODevice::ReadOnly)) {
        qCritical() << "Renamed deviceConfig is not carried:" << source << file.errorString();
        return false;
    }
    if (!writeFile(target, file.readAll(), "Renamed deviceConfig is not written"))
        return false;
    // The bytes are the source's, and so is what is known of them.
    const auto carry = [&source, &target](QSet<QString>& files) {
        if (files.contains(source))
            files.insert(target);
        else
            files.remove(target);
    };
    carry(m_settledFiles);
    carry(m_unreadableFiles);
    return true;
}

bool DeviceConfigEngine::clearDirectory()
{
    // Only ever the folder of one device model, directly below the
    // configurations folder, which also holds config.json.
    const QString folder = QFileInfo(m_info->deviceConfigFilePath).absolutePath();
    if (m_info->deviceConfigFilePath.isEmpty() || !isDeviceFolder(folder, configurationsFolder())) {
        qCritical() << "Refused to clear a folder that is not a device's configuration folder:"
                    << m_info->deviceConfigFilePath;
        return false;
    }
    qDebug() << "dirFromPath:" << folder;
    QDir dir(folder);
    return !dir.exists() || dir.removeRecursively();
}

// <root>/<device>, or a missing folder of that form. Judged where the path
// really leads, so a device folder that is a link to elsewhere is refused.
bool DeviceConfigEngine::isDeviceFolder(const QString& folder, const QString& root)
{
    const QFileInfo info(cleanAbsolute(folder));
    if (!isSafePathName(info.fileName()) || cleanAbsolute(info.absolutePath()) != cleanAbsolute(root))
        return false;
    if (!info.exists() && !info.isSymLink())
        return true;
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    return !realRoot.isEmpty() && info.canonicalFilePath() == realRoot + QLatin1Char('/') + info.fileName();
}

// A file directly in a device folder of root, and no link that leads out of
// it; a missing file passes unless it must exist.
bool DeviceConfigEngine::isFileOfDeviceFolder(const QString& path, const QString& root, Presence presence)
{
    const QFileInfo info(cleanAbsolute(path));
    if (!isDeviceFolder(info.absolutePath(), root))
        return false;
    if (presence == Presence::MayBeMissing && !info.exists() && !info.isSymLink())
        return true;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return !folder.isEmpty() && info.isFile() && info.canonicalFilePath() == folder + QLatin1Char('/') + info.fileName();
}

// configs/<device>/<name>.json and nothing else: not config.json, not an
// upload copy, and no link that leads out of its device folder.
bool DeviceConfigEngine::isConfigurationFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.size() > kJsonSuffix.size() && name.endsWith(kJsonSuffix)
        && isFileOfDeviceFolder(path, configurationsFolder(), Presence::Required);
}

QFileInfo DeviceConfigEngine::deviceConfigInfo() const
{
    return QFileInfo(m_info->deviceConfigFilePath);
}

void DeviceConfigEngine::resetForTest()
{
    DeviceConfigEngine& engine = instance();
    engine.m_info->deviceConfigFilePath.clear();
    engine.m_info->cloudDriverConfigPath.clear();
    engine.m_info->deviceConfigDocument = QJsonDocument();
    engine.m_settledFiles.clear();
    engine.m_unreadableFiles.clear();
}

bool DeviceConfigEngine::clearDeviceConfig()
{
    return writeFile(m_info->deviceConfigFilePath, kEmptyDocument, "Failed to open deviceConfigFile");
}
