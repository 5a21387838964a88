#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>
#include <initializer_list>

// What a query's result map says, by outcome, and the operation's name for
// the log.
struct QueryTexts
{
    const char* operation;
    const char* failed;    // no reply, or the connection lacks the command
    const char* timedOut;  // status 2
    const char* succeeded; // status 1
    const char* error;     // any other status
    // Some queries say nothing of an exchange that never completed.
    bool logsFailure = true;
};

// How a query's exchange ended: no reply (or the connection lacks the
// command), status 2, status 1, or any other status.
enum class ReplyOutcome { Failed, TimedOut, Succeeded, Error };

// Judges the reply the protocol returned with result (status in byte 0) and
// logs every outcome but success under the operation's name (a failed
// exchange only when logsFailure).
ReplyOutcome judgeReply(int result, const unsigned char* reply, const char* operation, bool logsFailure = true);

// The same for the reply of a query whose protocol operation answers 1 only
// for status 1 and 0 for a reply of any other status: such a reply counts as
// read. A command the connection lacks is a failure, whatever the buffer
// holds.
ReplyOutcome judgeStatusReply(int result, const unsigned char* reply, const char* operation);

// The result map of a query whose reply (status in byte 0) the protocol
// returned with result: data() only for status 1, an empty "DataMap"
// otherwise.
QVariantMap judgeQuery(int result, const unsigned char* reply, const QueryTexts& texts,
                       const std::function<QVariantMap()>& data);

// A firmware version number as the device codes it, unsigned: 105 is "V1.5",
// 1012 "V10.12".
QString versionText(quint32 number);
// The same, one below in its major number, as the second firmware of some
// series counts it: 205 is "V1.5". The major never goes below 0.
QString lowerMajorVersionText(quint32 number);
// A version given as separate numbers: {1, 2, 3} is "V1.2.3".
QString versionText(std::initializer_list<int> numbers);
// A version given as count byte-sized numbers, the least significant first:
// the bytes 2, 4, 1 are "V1.4.2".
QString reversedVersionText(const unsigned char* numbers, int count);
