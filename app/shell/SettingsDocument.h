#pragma once

#include <QJsonDocument>
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>

// The contents of one settings file, shared by every store on that file: two
// parts of the program that write it work on one document, so neither drops
// the other's keys, and each hears the other's changes. Until the first
// write every read parses the file; from then on the document last written
// is authoritative.
class SettingsDocument : public QObject
{
    Q_OBJECT
public:
    // The one document of that file for as long as anyone holds it.
    static QSharedPointer<SettingsDocument> forFile(const QString& path);

    QString path() const { return m_path; }
    QJsonDocument document() const;
    // Inserts the key (Undefined removes it) and rewrites the whole file in
    // one step; changed(key) follows, also when the write failed, which the
    // result reports. A file that held no JSON object is kept aside first as
    // "<name>.bak".
    bool setValue(const QString& key, const QJsonValue& value);
    bool save(const QJsonDocument& document);

signals:
    void changed(const QString& key);

private:
    explicit SettingsDocument(const QString& path);

    QJsonDocument documentLocked() const;
    bool saveLocked(const QJsonDocument& document);
    void keepUnreadableFile() const;

    const QString m_path;
    mutable QMutex m_mutex;
    QJsonDocument m_written;
};
