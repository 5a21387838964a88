#include "AccountReply.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

std::optional<int> AccountReply::wholeNumber(const QVariant& value)
{
    if (value.type() != QVariant::Double && value.type() != QVariant::Int && value.type() != QVariant::LongLong)
        return std::nullopt;
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

AccountReply AccountReply::read(const QByteArray& body)
{
    AccountReply reply;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        reply.m_parseError = parseError.errorString();
        return reply;
    }
    if (!document.isObject()) {
        reply.m_parseError = QStringLiteral("the answer is no JSON object");
        return reply;
    }
    const QJsonObject object = document.object();
    reply.m_readable = true;
    reply.m_map = object.toVariantMap();
    reply.m_code = wholeNumber(reply.m_map.value(QStringLiteral("code")));
    return reply;
}

QString AccountReply::message() const
{
    return m_map.value(QStringLiteral("msg")).toString();
}

QVariantMap AccountReply::data() const
{
    return m_map.value(QStringLiteral("data")).toMap();
}

bool AccountReply::hasData() const
{
    return m_map.value(QStringLiteral("data")).type() == QVariant::Map;
}
