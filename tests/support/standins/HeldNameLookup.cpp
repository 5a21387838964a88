#include "HeldNameLookup.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace {

const char AliasesVariable[] = "HOSTALIASES";

} // namespace

HeldNameLookup::HeldNameLookup()
    : m_aliases(m_folder.filePath(QStringLiteral("aliases")))
{
    static std::atomic<int> made {0};
    m_name = QStringLiteral("tavix-held-%1-%2").arg(::getpid()).arg(++made);
    if (::mkfifo(QFile::encodeName(m_aliases).constData(), 0600) != 0)
        qFatal("HeldNameLookup: no pipe at %s", qPrintable(m_aliases));
    qputenv(AliasesVariable, QFile::encodeName(m_aliases));
}

HeldNameLookup::~HeldNameLookup()
{
    release();
    qunsetenv(AliasesVariable);
}

void HeldNameLookup::release()
{
    // Opened for reading and writing (Linux), the pipe has a writer at once,
    // reader or not: a reader waiting, or one that opens it before the empty
    // file takes its place, gets through, and reads its end once the writer
    // closes. No reader waits on it after that.
    const int writer = ::open(QFile::encodeName(m_aliases).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    const QString empty = m_folder.filePath(QStringLiteral("empty"));
    QFile(empty).open(QIODevice::WriteOnly);
    ::rename(QFile::encodeName(empty).constData(), QFile::encodeName(m_aliases).constData());
    if (writer >= 0)
        ::close(writer);
}
