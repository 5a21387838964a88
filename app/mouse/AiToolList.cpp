#include "AiToolList.h"

#include "MouseKeyFunctions.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>
#include <optional>

namespace {

const QString FileName = QStringLiteral("third-party-ai.json");

std::optional<int> keycodeOf(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < 0 || number > 255)
        return std::nullopt;
    return int(number);
}

std::optional<CharModel::CharInfo> toolOf(const QJsonValue& value)
{
    const QJsonObject entry = value.toObject();
    const QJsonValue name = entry.value(QStringLiteral("name"));
    const std::optional<int> keycode = keycodeOf(entry.value(QStringLiteral("keycode")));
    if (!value.isObject() || !name.isString() || name.toString().trimmed().isEmpty() || !keycode)
        return std::nullopt;
    CharModel::CharInfo tool;
    tool.keyword = tool.name = tool.alias = name.toString().left(AiToolList::MaxNameLength);
    tool.type = MouseKeyFunctions::Ai;
    tool.stype = *keycode;
    tool.code = 0;
    tool.modifierCode = 0;
    return tool;
}

} // namespace

QString AiToolList::path()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QFileInfo(data).absolutePath() + QStringLiteral("/tavix-ai-assistant/") + FileName;
}

QVector<CharModel::CharInfo> AiToolList::read(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (file.size() > MaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Failed to read " + path;
        return {};
    }
    QString error;
    const QVector<CharModel::CharInfo> tools = parse(file.read(MaxFileBytes), &error);
    if (!error.isEmpty())
        qCritical().noquote() << "Failed to parse " + FileName + ": " + error;
    return tools;
}

QVector<CharModel::CharInfo> AiToolList::parse(const QByteArray& bytes, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = parseError.errorString();
        return {};
    }
    const QJsonValue list = document.object().value(QStringLiteral("sideBarAis"));
    if (!document.isObject() || !list.isArray()) {
        *error = QStringLiteral("not an object with a \"sideBarAis\" array");
        return {};
    }
    QVector<CharModel::CharInfo> tools;
    for (const QJsonValue& value : list.toArray()) {
        if (tools.size() == MaxEntries)
            break;
        if (const std::optional<CharModel::CharInfo> tool = toolOf(value))
            tools.append(*tool);
    }
    return tools;
}
