#pragma once

#include "shell/models/CloudProfileModel.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

// The requests behind the cloud profiles: the file-upload service that
// stores a profile file, and the cloud-profile API that lists, saves,
// renames and deletes the entries naming those files. Each call blocks in a
// local event loop for at most the account request time-out and carries the
// account's bearer token. An answer counts only when it arrived and is a JSON
// envelope whose "code" is 0.
class CloudProfileClient
{
public:
    struct Reply
    {
        // The server answered in time without an HTTP error.
        bool answered = false;
        // ... and the envelope says success ("code" 0).
        bool ok = false;
        QVariant data;
        // What the server sent, for the log.
        QByteArray body;
    };

    explicit CloudProfileClient(QString token);

    // The stored file's address ("data" "filePath") on success.
    Reply upload(const QByteArray& profileFile) const;
    Reply save(const QString& filePath, const QString& deviceName, const QString& name) const;
    // "data" is the array of rows.
    Reply list(const QString& deviceName) const;
    Reply remove(int id) const;
    Reply rename(int id, const QString& name) const;
    // The profile document at a list row's address; null unless the address
    // is allowed, answered, and holds a JSON object.
    QJsonDocument download(const QString& address) const;

    // A server's answer as the calls above report it.
    static Reply readReply(bool answered, const QByteArray& body);
    // The rows of a list answer's "data": the stored name without its
    // "_upload.json", the upload time as a local date.
    static QVector<ModelRows::CloudProfile> profilesOf(const QVariant& data);

    // Only http(s) addresses on the hosts of the two cloud services.
    static bool isAllowedDownload(const QUrl& url);

    // The base addresses: the build constants unless a test pointed both
    // services at one server of its own (empty restores them).
    static void setServerForTests(const QString& baseUrl);
    static QString fileUploadBase();
    static QString profileApiBase();

private:
    Reply send(const QString& path, const QVariantMap& body, bool post) const;

    QString m_token;
};
