#include "LocalHttpListener.h"

#include "LocalHttpConnection.h"
#include "TestPaths.h"

#include <QFile>
#include <QSslSocket>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

LocalHttpListener::LocalHttpListener(std::shared_ptr<LocalHttpState> state, bool tls)
    : m_state(std::move(state))
{
    if (tls)
        m_identity = Identity {QSslCertificate(readFile(certificatePath()), QSsl::Pem),
                               QSslKey(readFile(keyPath()), QSsl::Rsa, QSsl::Pem)};
}

QString LocalHttpListener::certificatePath()
{
    return TestPaths::source(QStringLiteral("tests/support/standins/certs/localhost.crt"));
}

QString LocalHttpListener::keyPath()
{
    return TestPaths::source(QStringLiteral("tests/support/standins/certs/localhost.key"));
}

void LocalHttpListener::incomingConnection(qintptr descriptor)
{
    if (!m_identity) {
        auto* socket = new QTcpSocket;
        if (socket->setSocketDescriptor(descriptor))
            new LocalHttpConnection(socket, m_state, this);
        else
            delete socket;
        return;
    }
    auto* socket = new QSslSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_identity->certificate);
    socket->setPrivateKey(m_identity->key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    new LocalHttpConnection(socket, m_state, this);
    socket->startServerEncryption();
}
