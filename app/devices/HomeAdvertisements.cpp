#include "HomeAdvertisements.h"

#include "HomeListTiming.h"
#include "shell/BuildConstants.h"
#include "shell/http/WebAccessManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>

namespace {

QString serverOverride;

struct MaterialItem
{
    QString imageUrl;
    QString jumpUrl;
    int sort = 0;
};

QString editionTerminal(const QString& edition, const QString& region)
{
    if (edition == QLatin1String("General")) {
        if (region == QLatin1String("0"))
            return QStringLiteral("china_corvane");
        if (region == QLatin1String("1"))
            return QStringLiteral("global_corvane");
        return {};
    }
    static const QHash<QString, QString> byEdition {
        {QStringLiteral("Game"), QStringLiteral("china_game")},
        {QStringLiteral("Office"), QStringLiteral("china_office")},
        {QStringLiteral("Cybercafe"), QStringLiteral("china_cybercafe")},
    };
    return byEdition.value(edition);
}

// Addresses from the server are only ever web addresses: anything else (a
// local file, a custom scheme) is neither loaded nor opened.
QString webAddress(const QJsonValue& value)
{
    const QString text = value.toString();
    return WebAccessManager::isWebAddress(QUrl(text)) ? text : QString();
}

DeviceDataInfo advertisementRow(const QJsonObject& item)
{
    QList<MaterialItem> materials;
    for (const QJsonValue& value : item.value(QStringLiteral("materials")).toArray()) {
        const QJsonObject material = value.toObject();
        const QString imageUrl = webAddress(material.value(QStringLiteral("imageUrl")));
        if (imageUrl.isEmpty())
            continue;
        materials.append({imageUrl, webAddress(material.value(QStringLiteral("jumpUrl"))),
                          material.value(QStringLiteral("sort")).toInt()});
    }
    std::stable_sort(materials.begin(), materials.end(),
                     [](const MaterialItem& a, const MaterialItem& b) { return a.sort < b.sort; });

    DeviceDataInfo row;
    row.deviceType = HomeAdvertisements::AdDeviceType;
    row.deviceName = item.value(QStringLiteral("title")).toString();
    row.subTitle = item.value(QStringLiteral("subtitle")).toString();
    row.imageSource = webAddress(item.value(QStringLiteral("iconLightUrl")));
    row.imageSourceDark = webAddress(item.value(QStringLiteral("iconDarkUrl")));
    for (const MaterialItem& material : qAsConst(materials)) {
        row.imageUrls.append(material.imageUrl);
        row.jumpUrls.append(material.jumpUrl);
    }
    return row;
}

} // namespace

HomeAdvertisements::HomeAdvertisements(QObject* parent)
    : QObject(parent)
{
}

QString HomeAdvertisements::terminalType(const QString& edition, const QString& region)
{
    return editionTerminal(edition, region);
}

QByteArray HomeAdvertisements::requestBody(const QString& terminalType)
{
    const QJsonObject body {{QStringLiteral("type"), QStringLiteral("home_product_list")},
                            {QStringLiteral("terminalType"), terminalType}};
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

HomeAdvertisements::Reply HomeAdvertisements::parse(const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {{}, QStringLiteral("[ERROR] DeviceListManager::getHomeAdInfo(): ") + parseError.errorString()};
    const QJsonObject reply = document.object();
    if (reply.value(QStringLiteral("code")).toInt() != 0) {
        return {{},
                QStringLiteral("[ERROR] DeviceListManager::getHomeAdInfo(): Invalid code, ")
                    + reply.value(QStringLiteral("msg")).toString()};
    }
    const QJsonArray data = reply.value(QStringLiteral("data")).toArray();
    if (data.isEmpty()) {
        return {{},
                QStringLiteral("[NOTICE] DeviceListManager::getHomeAdInfo(): \"Data\" array is empty, no need to "
                               "display ad.")};
    }
    Reply rows;
    for (const QJsonValue& item : data)
        rows.rows.append(advertisementRow(item.toObject()));
    return rows;
}

QString HomeAdvertisements::listUrl()
{
    const QString base = serverOverride.isEmpty() ? UploadDownloadUrl : serverOverride;
    return base + QStringLiteral("v1/ads/openApi/list");
}

void HomeAdvertisements::setServerForTests(const QString& baseUrl)
{
    serverOverride = baseUrl;
}

void HomeAdvertisements::fetch(const QString& terminalType)
{
    const quint64 generation = ++m_generation;
    QNetworkRequest request {QUrl(listUrl())};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json;charset=UTF-8"));
    m_client.post(
        request, requestBody(terminalType),
        [this, generation, terminalType](const HttpHeaders&, const QByteArray& body) {
            finish(generation, terminalType, true, body);
        },
        [this, generation, terminalType](const HttpHeaders&, QNetworkReply::NetworkError, const QByteArray& body) {
            finish(generation, terminalType, false, body);
        },
        HomeListTiming::AdRequestTimeoutMs);
}

void HomeAdvertisements::finish(quint64 generation, const QString& terminalType, bool ok, const QByteArray& body)
{
    if (generation != m_generation)
        return;
    const Reply reply =
        ok ? parse(body) : Reply {{}, QStringLiteral("[ERROR] DeviceListManager::getHomeAdInfo(): ") + body};
    if (!reply.error.isEmpty()) {
        qDebug().noquote() << reply.error;
        qDebug().noquote() << "terminal_type: " + terminalType;
        return;
    }
    emit fetched(reply.rows);
}
