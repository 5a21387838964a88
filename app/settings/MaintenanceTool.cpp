#include "MaintenanceTool.h"

#include "SoftwareUpdateTiming.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

const QString ToolName = QStringLiteral("ORVELMaintenanceTool");
// Output that means the tool could not reach its repository.
const QStringList FailurePhrases = {QStringLiteral("Network error"), QStringLiteral("Cannot retrieve remote tree")};
const QString NoUpdatePhrase = QStringLiteral("no updates available");

QString& programOverride()
{
    static QString path;
    return path;
}

std::function<void()>& relaunchOverride()
{
    static std::function<void()> relaunch;
    return relaunch;
}

void relaunch()
{
    if (relaunchOverride()) {
        relaunchOverride()();
        return;
    }
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {}))
        qCritical() << "MaintenanceTool: the updated program could not be started";
    QCoreApplication::quit();
}

// The version of the first "update" element; empty when it has none.
QString offeredVersion(const QByteArray& output)
{
    QXmlStreamReader reader(output);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("update"))
            return reader.attributes().value(QStringLiteral("version")).toString();
    }
    return QString();
}

} // namespace

MaintenanceTool::MaintenanceTool(QObject* parent)
    : QObject(parent)
{
}

QString MaintenanceTool::program()
{
    if (!programOverride().isEmpty())
        return programOverride();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + ToolName;
}

void MaintenanceTool::setProgramForTests(const QString& path)
{
    programOverride() = path;
}

void MaintenanceTool::setRelaunchForTests(const std::function<void()>& relaunch)
{
    relaunchOverride() = relaunch;
}

MaintenanceTool::Answer MaintenanceTool::readCheckOutput(const QByteArray& output, QString* version)
{
    const QString text = QString::fromUtf8(output);
    for (const QString& phrase : FailurePhrases) {
        if (text.contains(phrase))
            return Answer::Failed;
    }
    if (text.contains(NoUpdatePhrase))
        return Answer::NoUpdate;
    *version = offeredVersion(output);
    return version->isEmpty() ? Answer::NoneListed : Answer::Update;
}

void MaintenanceTool::checkForUpdates()
{
    if (m_check)
        return;
    auto* process = new QProcess(this);
    m_check = process;
    auto* limit = new QTimer(process);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this] {
        qCritical() << "MaintenanceTool: no answer in time";
        finishCheck(Answer::Failed);
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCritical().noquote() << "MaintenanceTool: cannot start" << program();
        finishCheck(Answer::Failed);
    });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, [this, process] {
        QString version;
        const Answer answer = readCheckOutput(process->readAllStandardOutput(), &version);
        finishCheck(answer, version);
    });
    limit->start(SoftwareUpdateTiming::current().toolCheckLimitMs);
    process->start(program(), {QStringLiteral("--checkupdates")});
}

void MaintenanceTool::finishCheck(Answer answer, const QString& version)
{
    QProcess* process = m_check;
    if (!process)
        return;
    m_check = nullptr;
    process->disconnect(this);
    // A tool still running is ended; the object goes once it has stopped.
    if (process->state() != QProcess::NotRunning) {
        connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process, &QObject::deleteLater);
        process->kill();
    } else {
        process->deleteLater();
    }
    emit checked(answer, version);
}

void MaintenanceTool::startUpdater()
{
    auto* process = new QProcess(this);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [process](int code, QProcess::ExitStatus status) {
                process->deleteLater();
                if (status == QProcess::NormalExit && code == 0)
                    relaunch();
            });
    connect(process, &QProcess::errorOccurred, this, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            qCritical().noquote() << "MaintenanceTool: cannot start the updater" << program();
            process->deleteLater();
        }
    });
    process->start(program(), {QStringLiteral("--updater")});
}
