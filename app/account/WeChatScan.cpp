#include "WeChatScan.h"

#include "shell/BuildConstants.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace WeChatScan {
namespace {

QString openOverride;
QString longPollOverride;

} // namespace

QString uuidOf(const QByteArray& page)
{
    QXmlStreamReader xml(page);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("uuid"))
            continue;
        if (xml.readNext() == QXmlStreamReader::Characters)
            return xml.text().toString();
    }
    return QString();
}

PollAnswer readPoll(const QByteArray& script)
{
    static const QRegularExpression statusPattern(QStringLiteral("window\\.wx_errcode=(\\d+);"));
    static const QRegularExpression codePattern(QStringLiteral("window\\.wx_code='([^']+)'"));
    const QString text = QString::fromUtf8(script);
    PollAnswer answer;
    const QRegularExpressionMatch status = statusPattern.match(text);
    if (status.hasMatch()) {
        bool ok = false;
        const int value = status.captured(1).toInt(&ok);
        // Digits beyond an int's range are no status either.
        answer.status = ok ? value : -1;
    }
    answer.code = codePattern.match(text).captured(1);
    return answer;
}

QString openRoot()
{
    return openOverride.isEmpty() ? WeChatOpenUrl : openOverride;
}

QString longPollRoot()
{
    return longPollOverride.isEmpty() ? WeChatLongPollUrl : longPollOverride;
}

void setRootsForTests(const QString& openRoot, const QString& longPollRoot)
{
    openOverride = openRoot;
    longPollOverride = longPollRoot;
}

QString qrImageUrl(const QString& uuid)
{
    return openRoot() + QStringLiteral("connect/qrcode/") + uuid;
}

} // namespace WeChatScan
