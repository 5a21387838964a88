#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

// The account server's answer envelope {"code", "msg", "data"}. A body that
// is no JSON object is unreadable; a "code" that is missing or not a whole
// number is no code.
class AccountReply
{
public:
    static AccountReply read(const QByteArray& body);
    // A JSON number without a fraction that fits an int.
    static std::optional<int> wholeNumber(const QVariant& value);

    bool readable() const { return m_readable; }
    // Why the body could not be read (the parser's message).
    QString parseError() const { return m_parseError; }
    QVariantMap map() const { return m_map; }
    std::optional<int> code() const { return m_code; }
    QString message() const;
    // The "data" object; empty when there is none.
    QVariantMap data() const;
    bool hasData() const;

private:
    bool m_readable = false;
    QString m_parseError;
    QVariantMap m_map;
    std::optional<int> m_code;
};
