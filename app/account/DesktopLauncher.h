#pragma once

#include "AppLauncher.h"

// The desktop's launcher: scheme handlers are looked up in the XDG desktop
// entries and association lists off the GUI thread; addresses and files are
// opened through QDesktopServices.
class DesktopLauncher : public AppLauncher
{
public:
    void findSchemeHandler(const QString& scheme, QObject* context, Answer answer) override;
    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;
};
