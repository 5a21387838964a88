#include "QtLocalPeer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

const char* QtLocalPeer::ack = "ack";
int QtLocalPeer::receiveTimeoutMs = 2000;

namespace {

const char* kExpectedLength = "tavixExpectedLength";
const char* kDone = "tavixDone";

// A socket address holds the path and its terminating zero.
bool fitsSocketAddress(const QString& path)
{
    return size_t(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path);
}

// Only a process of the same user may talk to the first instance.
bool peerIsSameUser(QLocalSocket* socket)
{
#ifdef SO_PEERCRED
    struct ucred credentials;
    socklen_t size = sizeof(credentials);
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
#else
    Q_UNUSED(socket)
    return true;
#endif
}

} // namespace

QtLocalPeer::QtLocalPeer(QObject* parent, const QString& appId)
    : QObject(parent)
    , m_id(appId.isEmpty() ? QCoreApplication::applicationFilePath() : appId)
    , m_socketName(socketPathFor(appId))
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_lockFile.setFileName(m_socketName + QStringLiteral("-lockfile"));
    m_lockFile.open(QIODevice::ReadWrite);
}

QString QtLocalPeer::socketNameFor(const QString& appId)
{
    QString id = appId;
    QString prefix = id;
    if (id.isEmpty()) {
        id = QCoreApplication::applicationFilePath();
        prefix = id.section(QLatin1Char('/'), -1);
    }
    prefix.remove(QRegularExpression(QStringLiteral("[^a-zA-Z]")));
    prefix.truncate(6);

    const QByteArray idBytes = id.toUtf8();
    const quint16 checksum = qChecksum(idBytes.constData(), uint(idBytes.size()));
    return QStringLiteral("qtsingleapp-") + prefix + QLatin1Char('-') + QString::number(checksum, 16) + QLatin1Char('-')
        + QString::number(::getuid(), 16);
}

QString QtLocalPeer::socketPathFor(const QString& appId)
{
    const QString name = QLatin1Char('/') + socketNameFor(appId);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && fitsSocketAddress(runtime + name))
        return runtime + name;
    return QDir(QDir::tempPath()).absolutePath() + name;
}

// A lock file that cannot be opened (a folder in its place, no rights) must
// not keep the program from starting: it goes on as the first instance.
bool QtLocalPeer::isClient()
{
    if (m_lockFile.isLocked() || m_withoutLock)
        return false;
    if (!m_lockFile.isOpen()) {
        qCritical("QtLocalPeer: cannot open the lock file %s (%s); starting as the first instance",
                  qPrintable(m_lockFile.fileName()), qPrintable(m_lockFile.errorString()));
        m_withoutLock = true;
    } else if (!m_lockFile.lock(QtLP_Private::QtLockedFile::WriteLock, false)) {
        return true;
    }
    listen();
    return false;
}

void QtLocalPeer::listen()
{
    // Qt would refuse it with a stale error of the system's.
    if (!fitsSocketAddress(m_socketName)) {
        qCritical("QtSingleCoreApplication: listen on local socket failed, socket path too long: %s",
                  qPrintable(m_socketName));
        return;
    }
    bool listening = m_server->listen(m_socketName);
    if (!listening && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // A socket file left behind by an instance that ended abnormally.
        QFile::remove(m_socketName);
        listening = m_server->listen(m_socketName);
    }
    if (!listening)
        qCritical("QtSingleCoreApplication: listen on local socket failed, %s", qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection, Qt::UniqueConnection);
}

bool QtLocalPeer::sendMessage(const QString& message, int timeout)
{
    if (!isClient())
        return false;

    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
        socket.connectToServer(m_socketName);
        connected = socket.waitForConnected(timeout / 2);
        if (!connected && attempt == 0)
            QThread::msleep(250);
    }
    if (!connected)
        return false;

    const QByteArray body = message.toUtf8();
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    frame.append(body);
    socket.write(frame);
    if (!socket.waitForBytesWritten(timeout))
        return false;
    const int ackSize = int(qstrlen(ack));
    while (socket.bytesAvailable() < ackSize) {
        if (!socket.waitForReadyRead(timeout))
            return false;
    }
    return socket.read(ackSize) == QByteArray(ack);
}

void QtLocalPeer::receiveConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsSameUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Read as bytes arrive instead of blocking the GUI thread; a peer that
        // stays silent is dropped after the time-out.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(receiveTimeoutMs, socket, [socket] {
            if (!socket->property(kDone).toBool()) {
                socket->abort();
                socket->deleteLater();
            }
        });
        readMessage(socket);
    }
}

void QtLocalPeer::readMessage(QLocalSocket* socket)
{
    if (socket->property(kDone).toBool())
        return;
    if (!socket->property(kExpectedLength).isValid()) {
        if (socket->bytesAvailable() < 4)
            return;
        char header[4];
        socket->read(header, 4);
        const quint32 length = qFromBigEndian<quint32>(header);
        if (length > quint32(MaxMessageBytes)) {
            qCritical("QtLocalPeer: Message reception failed, %u bytes announced", length);
            socket->setProperty(kDone, true);
            socket->abort();
            socket->deleteLater();
            return;
        }
        socket->setProperty(kExpectedLength, length);
    }
    const qint64 length = socket->property(kExpectedLength).toLongLong();
    if (socket->bytesAvailable() < length)
        return;

    QByteArray body = socket->read(length);
    const int end = body.indexOf('\0');
    if (end >= 0)
        body.truncate(end);
    socket->setProperty(kDone, true);
    socket->write(ack, qstrlen(ack));
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(QString::fromUtf8(body));
}
