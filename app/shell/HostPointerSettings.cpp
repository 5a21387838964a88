#include "HostPointerSettings.h"

#include "BackgroundCommand.h"
#include "ConfigEngine.h"
#include "SettingsDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMutex>

#include <cmath>

namespace {

const QString kGsettings = QStringLiteral("gsettings");
const QStringList kMouseSpeedKey = {QStringLiteral("org.gnome.desktop.peripherals.mouse"), QStringLiteral("speed")};
const QString kKeptFile = QStringLiteral("host_pointer.json");

constexpr double DesktopLowest = -1.0;
constexpr double DesktopHighest = 1.0;
// %g, as the host's own settings are written.
constexpr int WrittenDigits = 6;

QMutex s_mutex;
QString s_program = kGsettings;
QStringList s_leading;

const char* keptKey(HostPointerSettings::Setting setting)
{
    switch (setting) {
    case HostPointerSettings::Setting::Speed:
        return "mouseSpeed";
    case HostPointerSettings::Setting::ScrollLines:
        return "scrollLines";
    case HostPointerSettings::Setting::ScrollType:
        return "scrollType";
    }
    return "";
}

} // namespace

HostPointerSettings::HostPointerSettings(QObject* parent)
    : QObject(parent)
    , m_kept(SettingsDocument::forFile(keptValuesPath()))
{
    qRegisterMetaType<HostPointerSettings::Values>();
    qRegisterMetaType<HostPointerSettings::Setting>();
}

// The running command is killed with it.
HostPointerSettings::~HostPointerSettings() = default;

void HostPointerSettings::setCommand(const QString& program, const QStringList& leadingArguments)
{
    QMutexLocker lock(&s_mutex);
    s_program = program.isEmpty() ? kGsettings : program;
    s_leading = program.isEmpty() ? QStringList() : leadingArguments;
}

QString HostPointerSettings::keptValuesPath()
{
    return ConfigEngine::configBasePath() + QLatin1Char('/') + kKeptFile;
}

double HostPointerSettings::toDesktopSpeed(int speed)
{
    const int bounded = qBound(MinSpeed, speed, MaxSpeed);
    return DesktopLowest + (DesktopHighest - DesktopLowest) * (bounded - MinSpeed) / (MaxSpeed - MinSpeed);
}

int HostPointerSettings::fromDesktopSpeed(double desktopSpeed)
{
    const double bounded = qBound(DesktopLowest, desktopSpeed, DesktopHighest);
    const double step = (DesktopHighest - DesktopLowest) / (MaxSpeed - MinSpeed);
    return MinSpeed + int(std::lround((bounded - DesktopLowest) / step));
}

void HostPointerSettings::read()
{
    run(QStringList {QStringLiteral("get")} + kMouseSpeedKey, Timing::current().readMs,
        [this](bool ok, const QByteArray& output) { onDesktopSpeed(ok, output); });
}

void HostPointerSettings::onDesktopSpeed(bool ok, const QByteArray& output)
{
    bool number = false;
    const double desktop = QString::fromUtf8(output).trimmed().toDouble(&number);
    m_desktopSpeed = ok && number;
    Values values;
    values.speed = m_desktopSpeed ? fromDesktopSpeed(desktop) : kept(Setting::Speed, DefaultSpeed);
    values.scrollLines = kept(Setting::ScrollLines, DefaultScrollLines);
    values.scrollType = kept(Setting::ScrollType, 0);
    emit readFinished(values);
}

void HostPointerSettings::write(Setting setting, int value)
{
    if (setting != Setting::Speed || !m_desktopSpeed) {
        keep(setting, value);
        return;
    }
    const QString desktop = QString::number(toDesktopSpeed(value), 'g', WrittenDigits);
    run(QStringList {QStringLiteral("set")} + kMouseSpeedKey + QStringList {desktop}, Timing::current().writeMs,
        [this, value](bool ok, const QByteArray&) { emit written(Setting::Speed, value, ok); });
}

// Kept values answer as the desktop does: after the caller returned.
void HostPointerSettings::keep(Setting setting, int value)
{
    QDir().mkpath(QFileInfo(m_kept->path()).absolutePath());
    const bool ok = m_kept->setValue(QLatin1String(keptKey(setting)), value);
    QMetaObject::invokeMethod(
        this, [this, setting, value, ok] { emit written(setting, value, ok); }, Qt::QueuedConnection);
}

int HostPointerSettings::kept(Setting setting, int fallback) const
{
    return m_kept->document().object().value(QLatin1String(keptKey(setting))).toInt(fallback);
}

void HostPointerSettings::run(const QStringList& arguments, int timeoutMs, Done done)
{
    m_jobs.enqueue({arguments, timeoutMs, std::move(done)});
    startNext();
}

void HostPointerSettings::startNext()
{
    if (m_launch || m_jobs.isEmpty())
        return;
    QString program;
    QStringList arguments;
    {
        QMutexLocker lock(&s_mutex);
        program = s_program;
        arguments = s_leading;
    }
    arguments += m_jobs.head().arguments;
    m_launch = std::make_unique<BackgroundCommand>(
        this, program, arguments, m_jobs.head().timeoutMs,
        [this](const SpawnedCommand::Outcome& outcome) { finish(outcome.ok, outcome.output); });
}

void HostPointerSettings::finish(bool ok, const QByteArray& output)
{
    m_launch.reset();
    const Job job = m_jobs.dequeue();
    job.done(ok, output);
    startNext();
}
