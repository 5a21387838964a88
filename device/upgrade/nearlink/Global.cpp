#include "Global.h"

#include "NearLinkLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <string.h>

namespace {

constexpr qint64 MaxBufferSize = std::numeric_limits<int>::max() - 64;

constexpr int LongTimeoutMs = 15000;
constexpr int ShortTimeoutMs = 5000;
constexpr int DefaultTimerPlus = 2;
constexpr int SlowChipTimerPlus = 10;
constexpr int SlowChipTypeId = 4;
constexpr int CommonPrecisionMs = 100;
constexpr int CompleteMs = 200;
constexpr int RetryMs = 500;

} // namespace

int Global::currentChipTypeId = 3;
int Global::timerPlus = DefaultTimerPlus;
int Global::timerIdWaitInterruptFlagTimeout = LongTimeoutMs * DefaultTimerPlus;
int Global::timerIdWaitBurnStartCTimeout = LongTimeoutMs * DefaultTimerPlus;
int Global::timerIdWaitCommonTimeout = LongTimeoutMs * DefaultTimerPlus;
int Global::timerIdWaitLongTimeout = LongTimeoutMs * DefaultTimerPlus;
int Global::timerIdWaitShortTimeout = ShortTimeoutMs * DefaultTimerPlus;
int Global::timerIdWaitCommonPrecision = CommonPrecisionMs;
int Global::timerIdCompliteTimeout = CompleteMs;
int Global::timerIdRetryTimeout = RetryMs;
const QString Global::dataTime = QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMddhhmmss"));

int Global::ReadCfgSub()
{
    timerPlus = currentChipTypeId == SlowChipTypeId ? SlowChipTimerPlus : DefaultTimerPlus;
    const int longTimeout = LongTimeoutMs * timerPlus;
    for (int* timeout : {&timerIdWaitInterruptFlagTimeout, &timerIdWaitBurnStartCTimeout, &timerIdWaitCommonTimeout,
                         &timerIdWaitLongTimeout})
        *timeout = longTimeout;
    timerIdWaitShortTimeout = ShortTimeoutMs * timerPlus;
    timerIdWaitCommonPrecision = CommonPrecisionMs;
    timerIdCompliteTimeout = CompleteMs;
    timerIdRetryTimeout = RetryMs;
    return timerIdWaitShortTimeout;
}

bool Global::IsUSBType(ChipType chipType)
{
    return chipType == 10 || chipType == 14 || chipType == 20;
}

void secureZeroMemory(void* data, unsigned long length)
{
    if (data && length)
        explicit_bzero(data, length);
}

void secureClear(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        secureZeroMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
    bytes.clear();
}

bool Global::OpenForReading(QFile& file)
{
    const QFileInfo info(file.fileName());
    return info.isFile() && !info.isSymLink() && file.open(QIODevice::ReadOnly);
}

unsigned int Global::ReadFileData(const QString& path, QByteArray& data, unsigned int& length)
{
    data.clear();
    const QString cleaned = QDir::cleanPath(path);
    if (cleaned.isEmpty())
        return ReadFailed;
    QFile file(cleaned);
    if (!OpenForReading(file))
        return ReadFailed;
    // One byte more than the file, within what a QByteArray can hold.
    const qint64 size = file.size() + 1;
    if (size > MaxBufferSize) {
        qCCritical(lcNearLink) << "Memory is not compliant";
        return ReadFailed;
    }
    length = static_cast<unsigned int>(size);
    data = QByteArray(int(size), '\0');
    if (file.read(data.data(), size) <= 0) {
        qCCritical(lcNearLink).noquote() << QStringLiteral("打开升级文件错误：Error:") + file.errorString();
        data.clear();
        return ReadFailed;
    }
    return length;
}

void Global::EndianSwap(unsigned char* data, unsigned int length)
{
    if (data)
        std::reverse(data, data + length);
}
