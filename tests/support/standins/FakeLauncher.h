#pragma once

#include "account/AppLauncher.h"

#include <QStringList>
#include <QUrl>

// The desktop for one test: it knows a handler for the schemes it was told,
// answers from the event loop as the real lookup does, and records what it
// was asked to open. Installed while it lives.
class FakeLauncher : public AppLauncher
{
public:
    FakeLauncher();
    ~FakeLauncher() override;
    FakeLauncher(const FakeLauncher&) = delete;
    FakeLauncher& operator=(const FakeLauncher&) = delete;

    void setHandledSchemes(const QStringList& schemes) { m_schemes = schemes; }
    // False: every open fails, as on a desktop without a handler.
    void setOpening(bool opens) { m_opens = opens; }

    QList<QUrl> openedUrls() const { return m_urls; }
    QStringList openedFiles() const { return m_files; }

    void findSchemeHandler(const QString& scheme, QObject* context, Answer answer) override;
    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;

private:
    QStringList m_schemes;
    bool m_opens = true;
    QList<QUrl> m_urls;
    QStringList m_files;
};
