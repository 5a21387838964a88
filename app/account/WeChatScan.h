#pragma once

#include <QByteArray>
#include <QString>

// What the client reads from WeChat's open platform during a QR-code
// sign-in: the QR code's uuid on the authorisation page and the long poll's
// answer, and where the two services live.
namespace WeChatScan {

// The long poll's verdict: the status (-1 when the answer names none) and
// the authorisation code (empty when it carries none).
struct PollAnswer
{
    int status = -1;
    QString code;
};

// The text of the first "uuid" element of an XML page, empty when none.
QString uuidOf(const QByteArray& page);
PollAnswer readPoll(const QByteArray& script);

// The open platform and the long-poll service, each ending with "/"; the
// real ones unless a test pointed them elsewhere (empty restores them).
QString openRoot();
QString longPollRoot();
void setRootsForTests(const QString& openRoot, const QString& longPollRoot);

// The address of the QR-code image for uuid.
QString qrImageUrl(const QString& uuid);

} // namespace WeChatScan
