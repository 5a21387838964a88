#pragma once

#include <QString>

#include <functional>

class QObject;
class QUrl;

// What the assistant launcher asks of the desktop: whether an application
// handles a URL scheme, opening an address, and handing a downloaded file
// to the desktop's handler for its type. Nothing here builds a command line
// or runs a downloaded file itself, and nothing blocks the GUI thread.
class AppLauncher
{
public:
    using Answer = std::function<void(bool found)>;

    virtual ~AppLauncher() = default;

    // Answers later, on the GUI thread, where context lives, never after
    // context is gone.
    virtual void findSchemeHandler(const QString& scheme, QObject* context, Answer answer) = 0;
    virtual bool openUrl(const QUrl& url) = 0;
    virtual bool openFile(const QString& path) = 0;

    // The desktop's, unless a test installed another.
    static AppLauncher& current();
    // Makes launcher answer in place of the desktop; null restores it. The
    // caller keeps ownership.
    static void setForTests(AppLauncher* launcher);
};
