#pragma once

#include "QtLockedFile.h"

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One instance per user and identifier: the first instance holds a lock file
// and listens on a local socket; a later one finds the lock taken and sends
// the first one a text message.
class QtLocalPeer : public QObject
{
    Q_OBJECT
public:
    // The only message the program sends is short; anything longer is dropped.
    static constexpr int MaxMessageBytes = 4096;
    // A connected peer that stays silent this long is dropped.
    static int receiveTimeoutMs;

    QtLocalPeer(QObject* parent = nullptr, const QString& appId = QString());

    bool isClient();
    bool sendMessage(const QString& message, int timeout);
    QString applicationId() const { return m_id; }
    QString socketName() const { return m_socketName; }

    // "qtsingleapp-" + up to six letters of the identifier + "-" + its CRC-16
    // + "-" + the user id, all hexadecimal in lower case.
    static QString socketNameFor(const QString& appId);
    // The socket's path, the lock file's without its suffix: in the per-user
    // runtime folder, or in the temporary folder when it would not fit in a
    // socket address there.
    static QString socketPathFor(const QString& appId);

    static const char* ack;

signals:
    void messageReceived(const QString& message);

protected slots:
    void receiveConnection();

private:
    void readMessage(QLocalSocket* socket);
    void listen();

    QString m_id;
    QString m_socketName;
    QLocalServer* m_server;
    QtLP_Private::QtLockedFile m_lockFile;
    // Set when the lock file could not be opened and this instance went on
    // as the first one without it.
    bool m_withoutLock = false;
};
