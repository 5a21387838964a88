// The answers of the maker's servers: the advertisement list, the account
// server's sign-in answer, the firmware version files and update logs.

#include "FuzzTargets.h"

#include "account/LoginManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "devices/HomeAdvertisements.h"
#include "shell/firmware/FirmwareUpdateFlow.h"
#include "shell/firmware/FirmwareUpdateLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace FuzzTargets {

void advertisementList(const QByteArray& bytes)
{
    HomeAdvertisements::parse(bytes);
}

void accountReply(const QByteArray& bytes)
{
    LoginManager::readReply(bytes);
}

// A version file's entries, each version in it compared with the device's
// both ways.
void versionFile(const QByteArray& bytes)
{
    static const QString Versions[] = {QStringLiteral("1.5"), QStringLiteral("10.12.3"), QString()};
    const QJsonArray entries = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("Device")).toArray();
    for (const QJsonValue& entry : entries) {
        const QJsonObject fields = entry.toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            const QString served = field.value().toString();
            for (const QString& version : Versions) {
                FirmwareVersionCheck::compareVersions(served, version);
                FirmwareVersionCheck::compareVersions(version, served);
                FirmwareUpdateFlow::compareVersion(served, version);
                FirmwareUpdateFlow::compareVersion(version, served);
            }
        }
    }
}

// A device's update log, in each language the page may show; no server
// text may open a tag of its own.
void updateLog(const QByteArray& bytes)
{
    // The opening and closing tags of its two spans.
    constexpr int OwnTags = 4;
    for (const QString& language : {QStringLiteral("中文(简体)"), QStringLiteral("日本語"), QString()}) {
        for (const QString& entry : FirmwareUpdateLog::entries(bytes, language))
            Fuzz::check(entry.count(QLatin1Char('<')) == OwnTags + entry.count(QLatin1String("<br>")),
                        "only the log's own markup");
    }
}

} // namespace FuzzTargets
