#include "MaintenanceTool.h"

#include "SoftwareUpdateTiming.h"

#include "shell/BackgroundCommand.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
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

MaintenanceTool::~MaintenanceTool() = default;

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
    // Started from the GUI thread, QProcess forks the whole program there.
    m_check =
        std::make_unique<BackgroundCommand>(this, program(), QStringList {QStringLiteral("--checkupdates")},
                                            SoftwareUpdateTiming::current().toolCheckLimitMs,
                                            [this](const SpawnedCommand::Outcome& outcome) { onChecked(outcome); });
}

// Whatever the tool's exit code, its output tells.
void MaintenanceTool::onChecked(const SpawnedCommand::Outcome& outcome)
{
    m_check.reset();
    if (!outcome.ended) {
        qCritical().noquote() << "MaintenanceTool: did not start or not answer in time:" << program();
        emit checked(Answer::Failed, QString());
        return;
    }
    QString version;
    const Answer answer = readCheckOutput(outcome.output, &version);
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
