#include "WebAccess.h"

#include "ResolvingReply.h"

#include <QHostAddress>

WebAccess::WebAccess(std::function<void(WebAccessManager*)> setUp, QObject* parent)
    : QObject(parent)
    , m_setUp(std::move(setUp))
{
}

QNetworkReply* WebAccess::get(const QNetworkRequest& request)
{
    return send(QNetworkAccessManager::GetOperation, request,
                [request](WebAccessManager* manager) { return manager->get(request); });
}

QNetworkReply* WebAccess::post(const QNetworkRequest& request, const QByteArray& body)
{
    return send(QNetworkAccessManager::PostOperation, request,
                [request, body](WebAccessManager* manager) { return manager->post(request, body); });
}

QNetworkReply* WebAccess::post(const QNetworkRequest& request, QHttpMultiPart* multiPart)
{
    return send(QNetworkAccessManager::PostOperation, request,
                [request, multiPart](WebAccessManager* manager) { return manager->post(request, multiPart); });
}

QNetworkReply* WebAccess::send(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, Make make)
{
    // An address is its own answer, and the manager refuses what is not web.
    const QUrl url = request.url();
    if (!WebAccessManager::isWebAddress(url) || !QHostAddress(url.host()).isNull())
        return make(manager());
    return new ResolvingReply(
        operation, request, [this, make] { return make(manager()); }, this);
}

WebAccessManager* WebAccess::manager()
{
    if (m_manager)
        return m_manager;
    // A child, so one still waiting for its deferred deletion goes with this.
    m_manager = new WebAccessManager(this);
    connect(m_manager, &WebAccessManager::lastReplyGone, this, [this, manager = m_manager.data()] {
        // A request made from now on gets a new manager.
        if (m_manager == manager)
            m_manager = nullptr;
        manager->deleteLater();
    });
    if (m_setUp)
        m_setUp(m_manager);
    return m_manager;
}
