#pragma once

#include "shell/http/HttpServerSyncHandler.h"
#include "shell/models/DeviceDataInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// The home page's advertisement cards from the cloud server, as device-list
// rows of device type 99. The request runs in the background: the window
// never waits for it, and a newer request makes the answer of an older one
// count for nothing.
class HomeAdvertisements : public QObject
{
    Q_OBJECT
public:
    static constexpr int AdDeviceType = 99;

    // The rows of a reply, or why there are none (for the log).
    struct Reply
    {
        QList<DeviceDataInfo> rows;
        QString error;
    };

    explicit HomeAdvertisements(QObject* parent = nullptr);

    // The server's name for this program's edition and region; empty for the
    // editions it has no cards for.
    static QString terminalType(const QString& edition, const QString& region);
    static QByteArray requestBody(const QString& terminalType);
    static Reply parse(const QByteArray& body);

    // The address of the advertisement list; the cloud server's unless a
    // test pointed it elsewhere (empty restores it).
    static QString listUrl();
    static void setServerForTests(const QString& baseUrl);

    void fetch(const QString& terminalType);
    // The answer of the request in flight, if any, is dropped.
    void cancel() { ++m_generation; }

signals:
    void fetched(QList<DeviceDataInfo> rows);

private:
    void finish(quint64 generation, const QString& terminalType, bool ok, const QByteArray& body);

    HttpServerSyncHandler m_client;
    quint64 m_generation = 0;
};
