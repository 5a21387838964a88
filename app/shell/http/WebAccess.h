#pragma once

#include "WebAccessManager.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QHttpMultiPart;

// The network access of one client, made for its first request sent and let
// go once none of its replies is left: while any network access manager
// lives, Qt polls the network configuration, and each manager keeps a thread
// of its own, which a program at rest has no use for. A request to a server
// named by a host name is sent once the name resolves (ResolvingReply).
class WebAccess : public QObject
{
public:
    // setUp runs on each manager made, before its first request.
    explicit WebAccess(std::function<void(WebAccessManager*)> setUp = {}, QObject* parent = nullptr);

    QNetworkReply* get(const QNetworkRequest& request);
    QNetworkReply* post(const QNetworkRequest& request, const QByteArray& body);
    // The caller keeps multiPart until the reply finished.
    QNetworkReply* post(const QNetworkRequest& request, QHttpMultiPart* multiPart);

    // Whether a manager lives now.
    bool isOpen() const { return !m_manager.isNull(); }

private:
    using Make = std::function<QNetworkReply*(WebAccessManager*)>;

    QNetworkReply* send(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, Make make);
    WebAccessManager* manager();

    std::function<void(WebAccessManager*)> m_setUp;
    QPointer<WebAccessManager> m_manager;
};
