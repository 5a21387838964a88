#include "CloudProfileClient.h"

#include "account/AccountReply.h"
#include "account/AccountRequest.h"
#include "account/AccountTiming.h"
#include "shell/BuildConstants.h"
#include "shell/http/HttpPolicy.h"
#include "shell/http/HttpServerSyncHandler.h"

#include <QDateTime>
#include <QDebug>
#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkRequest>

namespace {

QString serverOverride;

const QString UploadPath = QStringLiteral("v1/file/upload");
const QString SavePath = QStringLiteral("v1/driver/config3/save");
const QString ListPath = QStringLiteral("v1/driver/config3/get");
const QString DeletePath = QStringLiteral("v1/driver/config3/delete/");
// With its leading slash the path follows the base's own "/": the service
// answers it there.
const QString UploadSuffix = QStringLiteral("_upload.json");
const QString RenamePath = QStringLiteral("/v1/driver/config3/update");

QString hostOf(const QString& base)
{
    return QUrl(base).host().toLower();
}

} // namespace

CloudProfileClient::CloudProfileClient(QString token)
    : m_token(std::move(token))
{
}

void CloudProfileClient::setServerForTests(const QString& baseUrl)
{
    serverOverride = baseUrl;
}

QString CloudProfileClient::fileUploadBase()
{
    return serverOverride.isEmpty() ? CloudDriverUrl : serverOverride;
}

QString CloudProfileClient::profileApiBase()
{
    return serverOverride.isEmpty() ? UploadDownloadUrl : serverOverride;
}

QVector<ModelRows::CloudProfile> CloudProfileClient::profilesOf(const QVariant& data)
{
    QVector<ModelRows::CloudProfile> rows;
    for (const QVariant& value : data.toList()) {
        const QVariantMap entry = value.toMap();
        const QDateTime uploaded =
            QDateTime::fromString(entry.value(QStringLiteral("uploadTime")).toString(), Qt::ISODateWithMs);
        rows.append({AccountReply::wholeNumber(entry.value(QStringLiteral("id"))).value_or(0),
                     entry.value(QStringLiteral("configType")).toString(),
                     entry.value(QStringLiteral("name")).toString().remove(UploadSuffix),
                     uploaded.isValid() ? uploaded.toLocalTime().toString(QStringLiteral("yyyy/M/d")) : QString(),
                     entry.value(QStringLiteral("filePath")).toString()});
    }
    return rows;
}

CloudProfileClient::Reply CloudProfileClient::readReply(bool answered, const QByteArray& body)
{
    Reply reply;
    reply.answered = answered;
    reply.body = body;
    if (!answered)
        return reply;
    const AccountReply read = AccountReply::read(body);
    reply.ok = read.readable() && read.code() == 0;
    reply.data = read.map().value(QStringLiteral("data"));
    return reply;
}

CloudProfileClient::Reply CloudProfileClient::send(const QString& path, const QVariantMap& body, bool post) const
{
    AccountRequest request;
    request.base = profileApiBase();
    request.path = path;
    request.method = post ? AccountRequest::Method::Post : AccountRequest::Method::Get;
    // The service expects it on every request, the bodiless delete too.
    request.contentType = QByteArrayLiteral("application/json;charset=UTF-8");
    request.body = QJsonObject::fromVariantMap(body);
    request.withLanguage = true;
    request.bearerToken = m_token;
    const HttpServerSyncHandler::Result result = request.send();
    return readReply(result.first, result.second);
}

CloudProfileClient::Reply CloudProfileClient::upload(const QByteArray& profileFile) const
{
    QSharedPointer<QHttpMultiPart> multiPart(new QHttpMultiPart(QHttpMultiPart::FormDataType));
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"profile.json\""));
    part.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
    part.setBody(profileFile);
    multiPart->append(part);
    const QNetworkRequest request(QUrl(fileUploadBase() + UploadPath));
    const HttpServerSyncHandler::Result result =
        HttpServerSyncHandler::post(request, multiPart, AccountTiming::current().requestTimeoutMs);
    return readReply(result.first, result.second);
}

CloudProfileClient::Reply CloudProfileClient::save(const QString& filePath, const QString& deviceName,
                                                   const QString& name) const
{
    return send(SavePath,
                {{QStringLiteral("filePath"), filePath},
                 {QStringLiteral("configContent"), QString()},
                 {QStringLiteral("configType"), deviceName},
                 {QStringLiteral("name"), name}},
                true);
}

CloudProfileClient::Reply CloudProfileClient::list(const QString& deviceName) const
{
    return send(ListPath, {{QStringLiteral("configType"), deviceName}}, true);
}

CloudProfileClient::Reply CloudProfileClient::remove(int id) const
{
    return send(DeletePath + QString::number(id), {}, false);
}

CloudProfileClient::Reply CloudProfileClient::rename(int id, const QString& name) const
{
    return send(RenamePath, {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}}, true);
}

bool CloudProfileClient::isAllowedDownload(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return false;
    const QString host = url.host().toLower();
    return !host.isEmpty() && (host == hostOf(profileApiBase()) || host == hostOf(fileUploadBase()));
}

QJsonDocument CloudProfileClient::download(const QString& address) const
{
    const QUrl url(address, QUrl::TolerantMode);
    if (!isAllowedDownload(url)) {
        qCritical() << "CloudProfileClient: refused download address" << HttpPolicy::loggable(url);
        return {};
    }
    const HttpServerSyncHandler::Result result =
        HttpServerSyncHandler::get(QNetworkRequest(url), AccountTiming::current().requestTimeoutMs);
    if (!result.first)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(result.second);
    return document.isObject() ? document : QJsonDocument();
}
