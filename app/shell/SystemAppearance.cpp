#include "SystemAppearance.h"

#include "SpawnedCommand.h"

#include <QGuiApplication>
#include <QMutex>
#include <QPalette>

#include <optional>

namespace {

const QString kGsettings = QStringLiteral("gsettings");
const QStringList kColorSchemeQuery = {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                                       QStringLiteral("color-scheme")};
const QString kPreferDark = QStringLiteral("prefer-dark");

QMutex s_mutex;
QString s_program = kGsettings;
QStringList s_arguments = kColorSchemeQuery;
std::optional<bool> s_dark;

// gsettings prints the value quoted: 'prefer-dark'.
QString schemeName(const QByteArray& output)
{
    QByteArray text = output;
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    QString name = QString::fromUtf8(text).trimmed().toLower();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('\'')) && name.endsWith(QLatin1Char('\'')))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace

bool SystemAppearance::isDark()
{
    {
        QMutexLocker lock(&s_mutex);
        if (s_dark)
            return *s_dark;
    }
    return refresh();
}

bool SystemAppearance::refresh()
{
    const Scheme scheme = probeColorScheme();
    const bool dark = scheme == Scheme::Unknown ? paletteIsDark() : scheme == Scheme::Dark;
    QMutexLocker lock(&s_mutex);
    s_dark = dark;
    return dark;
}

void SystemAppearance::setProbeCommand(const QString& program, const QStringList& arguments)
{
    QMutexLocker lock(&s_mutex);
    s_program = program.isEmpty() ? kGsettings : program;
    s_arguments = program.isEmpty() ? kColorSchemeQuery : arguments;
    s_dark.reset();
}

SystemAppearance::Scheme SystemAppearance::probeColorScheme()
{
    QString program;
    QStringList arguments;
    {
        QMutexLocker lock(&s_mutex);
        program = s_program;
        arguments = s_arguments;
    }
    const SpawnedCommand::Outcome outcome = SpawnedCommand::run(program, arguments, ProbeTimeoutMs);
    if (!outcome.ok)
        return Scheme::Unknown;
    return schemeName(outcome.output) == kPreferDark ? Scheme::Dark : Scheme::Light;
}

// Dark text on a light window is the light theme.
bool SystemAppearance::paletteIsDark()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}
