#include "QueryReply.h"

#include "BaseDevice.h"
#include "DeviceLog.h"

#include "transport/Passage.h"

#include <QStringList>

QVariantMap judgeQuery(int result, const unsigned char* reply, const QueryTexts& texts,
                       const std::function<QVariantMap()>& data)
{
    const QString failure = QStringLiteral("0");
    if (result != 1) {
        qCDebug(lcDevice).nospace() << texts.operation << " Fail! " << result;
        return BaseDevice::getReturnResults(failure, QString::fromUtf8(texts.failed), QVariantMap());
    }
    const int status = reply[0];
    if (status == HidReport::StatusOk)
        return BaseDevice::getReturnResults(QStringLiteral("1"), QString::fromUtf8(texts.succeeded), data());
    if (status == HidReport::StatusBusy) {
        qCDebug(lcDevice).nospace() << texts.operation << " TIMEOUT:" << status;
        return BaseDevice::getReturnResults(failure, QString::fromUtf8(texts.timedOut), QVariantMap());
    }
    qCDebug(lcDevice).nospace() << texts.operation << " Error! " << status;
    return BaseDevice::getReturnResults(failure, QString::fromUtf8(texts.error), QVariantMap());
}

QString versionText(quint32 number)
{
    return QStringLiteral("V%1.%2").arg(number / 100).arg(number % 100);
}

QString versionText(std::initializer_list<int> numbers)
{
    QStringList parts;
    for (int number : numbers)
        parts << QString::number(number);
    return QLatin1Char('V') + parts.join(QLatin1Char('.'));
}
