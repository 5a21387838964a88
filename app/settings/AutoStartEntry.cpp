#include "AutoStartEntry.h"

#include "shell/BuildConstants.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString EntryName = QStringLiteral("com.tavix.tavixdriver.desktop");

// A path as one quoted argument of the entry's Exec key: the characters the
// quoting reserves get a backslash, then the value escapes backslashes and
// field codes once more.
QString execArgument(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace

QString AutoStartEntry::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/")
        + EntryName;
}

QByteArray AutoStartEntry::contents(const QString& program)
{
    const QStringList lines = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=") + productDisplayName(),
        QStringLiteral("Exec=") + execArgument(program),
        QStringLiteral("Terminal=false"),
        QStringLiteral("X-GNOME-Autostart-enabled=true"),
    };
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool AutoStartEntry::install(const QString& program)
{
    if (program.isEmpty() || hasLineBreak(program))
        return false;
    const QString target = path();
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        qCritical().noquote() << "AutoStartEntry: cannot create the folder of" << target;
        return false;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents(program)) < 0 || !file.commit()) {
        qCritical().noquote() << "AutoStartEntry: cannot write" << target << file.errorString();
        return false;
    }
    return true;
}

bool AutoStartEntry::remove()
{
    QFile file(path());
    if (!file.exists() || file.remove())
        return true;
    qCritical().noquote() << "AutoStartEntry: cannot remove" << file.fileName() << file.errorString();
    return false;
}
