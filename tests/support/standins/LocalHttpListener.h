#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <memory>
#include <optional>

struct LocalHttpState;

// Accepts the connections of a LocalHttpServer on the server's thread; with
// TLS it starts the server side of the handshake on each of them.
class LocalHttpListener : public QTcpServer
{
public:
    LocalHttpListener(std::shared_ptr<LocalHttpState> state, bool tls);

    static QString certificatePath();
    static QString keyPath();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Identity
    {
        QSslCertificate certificate;
        QSslKey key;
    };

    std::shared_ptr<LocalHttpState> m_state;
    // Made for TLS only: making one loads the TLS libraries, which a test of
    // a plain-http client may check are never loaded.
    std::optional<Identity> m_identity;
};
