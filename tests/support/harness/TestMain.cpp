#include "TestMain.h"

#include "TestPaths.h"

#include "core/BaseDevice.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

void prepareTestProcess()
{
    QStandardPaths::setTestModeEnabled(true);
    // A device reached without its lock is a fault a test must not pass over.
    BaseDevice::setLockViolationHandler(
        [](const char* access) { qFatal("Device accessed without its lock: %s", access); });
    const QString home = QDir::homePath();
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString cleaned = QDir::cleanPath(QDir(home).absoluteFilePath(runtime));
    const auto inside = [&cleaned](const QString& folder) { return cleaned.startsWith(folder + QLatin1Char('/')); };
    if (!inside(home) && !inside(TestPaths::runtimes()))
        runtime = home + QStringLiteral("/.qttest/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}
