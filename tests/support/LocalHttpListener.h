#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <memory>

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
    std::shared_ptr<LocalHttpState> m_state;
    bool m_tls;
    QSslCertificate m_certificate;
    QSslKey m_key;
};
