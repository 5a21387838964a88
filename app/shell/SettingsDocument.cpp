#include "SettingsDocument.h"

#include "CommitSaveFile.h"
#include "Engine.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonObject>
#include <QSaveFile>
#include <QWeakPointer>

namespace {

const QString kBackupSuffix = QStringLiteral(".bak");

QMutex s_registryMutex;
QHash<QString, QWeakPointer<SettingsDocument>> s_registry;

} // namespace

SettingsDocument::SettingsDocument(const QString& path)
    : m_path(path)
{
}

QSharedPointer<SettingsDocument> SettingsDocument::forFile(const QString& path)
{
    const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QMutexLocker locker(&s_registryMutex);
    QSharedPointer<SettingsDocument> document = s_registry.value(key).toStrongRef();
    if (!document) {
        document.reset(new SettingsDocument(path));
        s_registry.insert(key, document);
    }
    return document;
}

QJsonDocument SettingsDocument::document() const
{
    const QMutexLocker locker(&m_mutex);
    return documentLocked();
}

QJsonDocument SettingsDocument::documentLocked() const
{
    return m_written.isNull() ? Engine::loadJsonConfig(m_path) : m_written;
}

bool SettingsDocument::setValue(const QString& key, const QJsonValue& value)
{
    bool saved = false;
    {
        const QMutexLocker locker(&m_mutex);
        const QJsonDocument current = documentLocked();
        if (!current.isObject())
            keepUnreadableFile();
        QJsonObject object = current.object();
        object.insert(key, value);
        saved = saveLocked(QJsonDocument(object));
    }
    emit changed(key);
    return saved;
}

bool SettingsDocument::save(const QJsonDocument& document)
{
    const QMutexLocker locker(&m_mutex);
    return saveLocked(document);
}

bool SettingsDocument::saveLocked(const QJsonDocument& document)
{
    m_written = document;
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly) && file.write(document.toJson()) >= 0 && commitSaveFile(file))
        return true;
    qCritical() << "config is not created:" << m_path << file.errorString();
    return false;
}

// A file that holds something other than a JSON object is about to be
// replaced; keep its bytes so that no setting is silently lost.
void SettingsDocument::keepUnreadableFile() const
{
    const QFileInfo fileInfo(m_path);
    if (!fileInfo.isFile() || fileInfo.size() == 0)
        return;
    const QString backup = m_path + kBackupSuffix;
    QFile::remove(backup);
    if (!QFile::copy(m_path, backup))
        qCritical() << "Could not keep the unreadable settings file as" << backup;
}
