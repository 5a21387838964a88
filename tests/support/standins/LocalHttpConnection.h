#pragma once

#include "LocalHttpServer.h"

#include <QObject>

#include <memory>

class QTcpSocket;
struct LocalHttpState;

// One client connection of the LocalHttpServer: reads one request, logs it,
// and plays the route's answer back (delays, chunks, stalls included). Every
// answer closes the connection.
class LocalHttpConnection : public QObject
{
public:
    LocalHttpConnection(QTcpSocket* socket, std::shared_ptr<LocalHttpState> state, QObject* parent);

private:
    void readRequest();
    bool parseRequest(LocalHttpServer::Request& request);
    void answer();
    void sendSlice(int offset);
    void close();

    QTcpSocket* m_socket;
    std::shared_ptr<LocalHttpState> m_state;
    QByteArray m_buffer;
    bool m_requestRead = false;
    LocalHttpServer::Response m_response;
};
