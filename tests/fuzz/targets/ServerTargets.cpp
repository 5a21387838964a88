// The answers of the maker's servers: the advertisement list, the account
// server's sign-in answer and the firmware version files.

#include "FuzzTargets.h"

#include "account/LoginManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "devices/HomeAdvertisements.h"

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
            }
        }
    }
}

} // namespace FuzzTargets
