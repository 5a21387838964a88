#include "FirmwareUpdateWatch.h"

#include "LocalHttpServer.h"
#include "SignalLog.h"
#include "ZipArchive.h"

#include "shell/SettingsPageManager.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace FirmwareUpdateWatch {

const QStringList Tips {"lowFwVersionTip", "needWiredTip", "lastFwVersionTip", "noFwVersionTip"};

QByteArray versionFile(const QJsonObject& element)
{
    return QJsonDocument(QJsonObject {{"Device", QJsonArray {element}}}).toJson();
}

void serveOffer(LocalHttpServer& server, const QString& folder, const QJsonObject& element,
                const QStringList& packages)
{
    using Response = LocalHttpServer::Response;
    server.on("/" + folder + "/version.json", Response::json(200, versionFile(element)));
    for (const QString& package : packages)
        server.on("/" + folder + "/" + package + ".zip",
                  Response::ok(ZipArchive::of(package + ".bin", package.toUpper().toUtf8())));
}

void watch(SignalLog& log, SettingsPageManager* page)
{
    using Page = SettingsPageManager;
    log.watch(page, &Page::lowFwVersionTip, "lowFwVersionTip");
    log.watch(page, &Page::needWiredTip, "needWiredTip");
    log.watch(page, &Page::lastFwVersionTip, "lastFwVersionTip");
    log.watch(page, &Page::noFwVersionTip, "noFwVersionTip");
    log.watch(page, &Page::updateError, "updateError");
    log.watch(page, &Page::progressNum, "progress");
}

QStringList tips(const SignalLog& log)
{
    QStringList given;
    for (const QString& name : log.names())
        if (Tips.contains(name))
            given << name;
    return given;
}

QList<int> progress(const SignalLog& log)
{
    QList<int> values;
    for (const QVariantList& arguments : log.arguments("progress"))
        values << arguments.at(0).toInt();
    return values;
}

} // namespace FirmwareUpdateWatch
