#pragma once

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <functional>

class QHostInfo;

// A request that goes out only once its server's name resolves. Making a
// network access manager loads Qt's network configuration plugins, and an
// https exchange the TLS libraries: several megabytes a program at rest
// keeps for good. Offline, a name does not resolve and the request ends here
// the way Qt ends it, with HostNotFoundError, having loaded neither.
// A lookup that does not answer within the request's stall limit ends the
// way Qt ends a stalled transfer, with OperationCanceledError. Once sent, it
// stands for the reply it sent: data, headers, attributes and signals are
// passed on.
class ResolvingReply : public QNetworkReply
{
    Q_OBJECT
public:
    using Send = std::function<QNetworkReply*()>;

    ResolvingReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, Send send,
                   QObject* parent);
    ~ResolvingReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private slots:
    // By name: QHostInfo drops the slot object of a member function when the
    // lookup is aborted or its receiver goes first.
    void onLookedUp(const QHostInfo& info);

private:
    void giveUp();
    void adopt(QNetworkReply* sent);
    template<typename Signal, typename Slot>
    void relay(Signal signal, Slot slot);
    void takeMetaData();
    void end(NetworkError error, const QString& text);
    void onSentMetaData();
    void onSentError(NetworkError error);
    void onSentFinished();

    Send m_send;
    int m_lookup = -1;
    QTimer m_lookupLimit;
    QPointer<QNetworkReply> m_sent;
};
