#include "FakeLauncher.h"

#include <QMetaObject>
#include <QObject>

FakeLauncher::FakeLauncher()
{
    AppLauncher::setForTests(this);
}

FakeLauncher::~FakeLauncher()
{
    AppLauncher::setForTests(nullptr);
}

void FakeLauncher::findSchemeHandler(const QString& scheme, QObject* context, Answer answer)
{
    const bool found = m_schemes.contains(scheme);
    QMetaObject::invokeMethod(
        context, [answer = std::move(answer), found] { answer(found); }, Qt::QueuedConnection);
}

bool FakeLauncher::openUrl(const QUrl& url)
{
    m_urls << url;
    return m_opens;
}

bool FakeLauncher::openFile(const QString& path)
{
    m_files << path;
    return m_opens;
}
