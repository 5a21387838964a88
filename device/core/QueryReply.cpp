#include "QueryReply.h"

#include "BaseDevice.h"
#include "DeviceLog.h"

#include "transport/Passage.h"

#include <QStringList>

#include <algorithm>

ReplyOutcome judgeReply(int result, const unsigned char* reply, const char* operation, bool logsFailure)
{
    if (result != 1) {
        if (logsFailure)
            qCDebug(lcDevice).nospace() << operation << " Fail! " << result;
        return ReplyOutcome::Failed;
    }
    const int status = reply[0];
    if (status == HidReport::StatusOk)
        return ReplyOutcome::Succeeded;
    if (status == HidReport::StatusBusy) {
        qCDebug(lcDevice).nospace() << operation << " TIMEOUT:" << status;
        return ReplyOutcome::TimedOut;
    }
    qCDebug(lcDevice).nospace() << operation << " Error! " << status;
    return ReplyOutcome::Error;
}

ReplyOutcome judgeStatusReply(int result, const unsigned char* reply, const char* operation)
{
    // Status 0 is what a buffer cleared for a reply that never came holds;
    // status 1 with result 0 is no reply the device gave.
    const bool read = result == 1 || (result == 0 && reply[0] != 0 && reply[0] != HidReport::StatusOk);
    return judgeReply(read ? 1 : result, reply, operation);
}

QVariantMap judgeQuery(int result, const unsigned char* reply, const QueryTexts& texts,
                       const std::function<QVariantMap()>& data)
{
    const char* message = nullptr;
    switch (judgeReply(result, reply, texts.operation, texts.logsFailure)) {
    case ReplyOutcome::Succeeded:
        return BaseDevice::getReturnResults(QStringLiteral("1"), QString::fromUtf8(texts.succeeded), data());
    case ReplyOutcome::Failed:
        message = texts.failed;
        break;
    case ReplyOutcome::TimedOut:
        message = texts.timedOut;
        break;
    case ReplyOutcome::Error:
        message = texts.error;
        break;
    }
    return BaseDevice::getReturnResults(QStringLiteral("0"), QString::fromUtf8(message), QVariantMap());
}

QString versionText(quint32 number)
{
    return QStringLiteral("V%1.%2").arg(number / 100).arg(number % 100);
}

QString lowerMajorVersionText(quint32 number)
{
    return QStringLiteral("V%1.%2").arg(std::max<quint32>(number / 100, 1) - 1).arg(number % 100);
}

QString versionText(std::initializer_list<int> numbers)
{
    QStringList parts;
    for (int number : numbers)
        parts << QString::number(number);
    return QLatin1Char('V') + parts.join(QLatin1Char('.'));
}

QString reversedVersionText(const unsigned char* numbers, int count)
{
    QStringList parts;
    for (int i = count - 1; i >= 0; --i)
        parts << QString::number(numbers[i]);
    return QLatin1Char('V') + parts.join(QLatin1Char('.'));
}
