#pragma once

#include <QNetworkAccessManager>

// The network access of every HTTP client of the program: it speaks http and
// https only. Any other address (a bare path, file:, qrc:, data:, ftp:) ends
// as a failed reply with ProtocolUnknownError, so an address from a server,
// a setting or a page never becomes a local file read.
class WebAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    static bool isWebAddress(const QUrl& url);

signals:
    // Every reply it made is deleted.
    void lastReplyGone();

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    QNetworkReply* counted(QNetworkReply* reply);

    int m_replies = 0;
    // The context of the replies' handlers. It goes before the base class
    // deletes the replies still alive, so none of them reaches the count of
    // a manager that is half destroyed.
    QObject m_replyWatch {this};
};
