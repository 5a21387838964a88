#pragma once

#include <QByteArray>

class LocalHttpServer;

// The program's update log served from a local server with one newer
// release and what it brings, in English, Chinese and Japanese as a release
// describes it: the update notice and the driver update log then show what
// a user reads in them. Set before the window starts, which fetches the log;
// undone when it goes.
class LocalUpdateLog
{
public:
    explicit LocalUpdateLog(LocalHttpServer& server);
    ~LocalUpdateLog();
    LocalUpdateLog(const LocalUpdateLog&) = delete;
    LocalUpdateLog& operator=(const LocalUpdateLog&) = delete;

    // The log as the server keeps it ("Package" entries), the shape a
    // device's firmware update log has too.
    static QByteArray file();
};
