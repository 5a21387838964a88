#include "LocalUpdateLog.h"

#include "LocalHttpServer.h"

#include "settings/ConfigSetManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Not the running version, so that no welcome page shows for it.
const QJsonObject Release = {
    {"Version", "1.2.0"},
    {"Date", "2026-08-01"},
    {"DescriptionEn", "Lighting effects load faster\nMacros can be recorded with mouse buttons\n"
                      "The overview shows the sleep time as the settings page does"},
    {"DescriptionZh", QString::fromUtf8("灯效加载更快\n宏可以录制鼠标按键\n概览显示的休眠时间与设置页一致")},
    {"DescriptionJa", QString::fromUtf8("ライティング効果の読み込みを高速化\nマウスボタンでマクロを記録可能に\n"
                                        "概要のスリープ時間を設定ページと同じ表示に")},
};

} // namespace

LocalUpdateLog::LocalUpdateLog(LocalHttpServer& server)
{
    server.on(QStringLiteral("/software/software_update_log.json"),
              LocalHttpServer::Response::ok(file(), "application/json"));
    ConfigSetManager::setUpdateServerForTests(server.url(QStringLiteral("/software/")));
}

QByteArray LocalUpdateLog::file()
{
    return QJsonDocument(QJsonObject {{"Package", QJsonArray {Release}}}).toJson(QJsonDocument::Compact);
}

LocalUpdateLog::~LocalUpdateLog()
{
    ConfigSetManager::setUpdateServerForTests({});
}
