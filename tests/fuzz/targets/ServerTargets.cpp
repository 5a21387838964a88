// The answers of the maker's servers: the advertisement list, the account
// server's sign-in answer, the firmware version files, update logs and the
// software-update answer; WeChat's authorisation page and long poll; the
// desktop's entries and association lists the assistant launcher reads.

#include "FuzzTargets.h"

#include "account/AccountReply.h"
#include "account/LoginManager.h"
#include "account/SchemeHandlers.h"
#include "account/WeChatScan.h"
#include "devices/FirmwareVersionCheck.h"
#include "devices/HomeAdvertisements.h"
#include "settings/CloudProfileClient.h"
#include "settings/MaintenanceTool.h"
#include "settings/UpdateLogText.h"
#include "shell/firmware/FirmwareUpdateFlow.h"
#include "shell/firmware/FirmwareUpdateLog.h"
#include "shell/http/UpdateManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace FuzzTargets {

void advertisementList(const QByteArray& bytes)
{
    HomeAdvertisements::parse(bytes);
}

// Any account answer: its envelope, code, data and role list.
void accountReply(const QByteArray& bytes)
{
    LoginManager::readReply(bytes);
    const AccountReply reply = AccountReply::read(bytes);
    reply.code();
    reply.message();
    for (const QVariant& role : reply.data().value(QStringLiteral("roleIds")).toList())
        AccountReply::wholeNumber(role);
}

// An authorisation page or a long-poll answer, read as either.
void wechatPage(const QByteArray& bytes)
{
    WeChatScan::uuidOf(bytes);
    const WeChatScan::PollAnswer answer = WeChatScan::readPoll(bytes);
    Fuzz::check(answer.status >= -1, "a status of digits or none");
    Fuzz::check(!answer.code.contains(QLatin1Char('\'')), "a code without its quotes");
}

// A desktop entry or an association list, read as either.
void desktopEntry(const QByteArray& bytes)
{
    const QString mimeType = QStringLiteral("x-scheme-handler/tavix-ai-assistant");
    SchemeHandlers::entryHandles(bytes, mimeType);
    for (const QString& name : SchemeHandlers::listedEntries(bytes, mimeType))
        Fuzz::check(!name.isEmpty() && !name.contains(QLatin1Char(';')), "one entry name per item");
}

// [device version][receiver version][screen version] then a version file,
// judged for the device and for its receiver as the check judges a
// downloaded one.
void versionFile(const QByteArray& bytes)
{
    Fuzz::Input input(bytes);
    const QVariantMap versions {{QStringLiteral("CurFWVersion"), QString::fromUtf8(input.piece())},
                                {QStringLiteral("CurDongleVersion"), QString::fromUtf8(input.piece())},
                                {QStringLiteral("curScreenVersion"), QString::fromUtf8(input.piece())},
                                {QStringLiteral("isHaveScreen"), true}};
    const QByteArray file = input.rest();
    FirmwareVersionCheck check(nullptr);
    // Without a device the check takes the versions and downloads nothing.
    check.onGetFwVersion(versions);
    check.judgeVersionFile(file, false);
    check.judgeVersionFile(file, true);
    // The settings pages' update flow compares the same served entries.
    for (const QVariant& version : versions) {
        const int value = FirmwareUpdateFlow::lightControllerValue(version.toString());
        Fuzz::check(value >= -1 && value <= 0xFFFF, "a 16-bit light controller version");
    }
    const QJsonArray entries = QJsonDocument::fromJson(file).object().value(QStringLiteral("Device")).toArray();
    for (const QJsonValue& entry : entries) {
        const QJsonObject fields = entry.toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            for (const QVariant& version : versions) {
                FirmwareUpdateFlow::compareVersion(field.value().toString(), version.toString());
                FirmwareUpdateFlow::compareVersion(version.toString(), field.value().toString());
                FirmwareUpdateFlow::isNewerVersion(field.value().toString(), version.toString());
            }
        }
    }
}

void softwareUpdateAnswer(const QByteArray& bytes)
{
    UpdateManager::readVersionAnswer(bytes);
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

// The program's update log, newest entry and whole log, in each language;
// no server text may open a tag of its own.
void softwareUpdateLog(const QByteArray& bytes)
{
    const QJsonArray packages = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("Package")).toArray();
    for (const QString& language : {QStringLiteral("中文(简体)"), QStringLiteral("日本語"), QString()}) {
        for (const QJsonValue& value : packages) {
            const QJsonObject entry = value.toObject();
            UpdateLogText::bulleted(UpdateLogText::localized(entry, QStringLiteral("Description"), "_1", language));
            const QString rich =
                UpdateLogText::richEntry(entry, language, 1.25, QStringLiteral("("), QStringLiteral(")"));
            const int ownTags = rich.count(QLatin1String("</span>")) * 2;
            Fuzz::check(ownTags <= 4 && rich.count(QLatin1Char('<')) == ownTags + rich.count(QLatin1String("<br>")),
                        "only the log's own markup");
        }
    }
    UpdateLogText::offersUpdate(QJsonDocument::fromJson(bytes).object(), QStringLiteral("1.1.0"));
}

void maintenanceToolOutput(const QByteArray& bytes)
{
    QString version;
    const MaintenanceTool::Answer answer = MaintenanceTool::readCheckOutput(bytes, &version);
    Fuzz::check(version.isEmpty() != (answer == MaintenanceTool::Answer::Update), "a version only with an update");
}

// A cloud profile list answer: its rows, each dated or not.
void cloudProfileList(const QByteArray& bytes)
{
    const CloudProfileClient::Reply reply = CloudProfileClient::readReply(true, bytes);
    for (const ModelRows::CloudProfile& row : CloudProfileClient::profilesOf(reply.data))
        Fuzz::check(row.date.isEmpty() || row.date.count(QLatin1Char('/')) == 2, "a date or none");
}

} // namespace FuzzTargets
