#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class BackgroundCommand;
namespace SpawnedCommand {
struct Outcome;
}

// The installer's maintenance tool, a separate program installed beside this
// one: asked whether an update exists ("--checkupdates") and told to update
// ("--updater"). Both run without blocking the window, the check on a pool
// thread; the program updates itself only through the tool, which checks
// what it downloads.
class MaintenanceTool : public QObject
{
    Q_OBJECT
public:
    enum class Answer {
        // An "update" element with its version.
        Update,
        // The tool says there is none.
        NoUpdate,
        // The tool's list holds no version.
        NoneListed,
        // It could not reach its repository, did not start or not end in time.
        Failed,
    };
    Q_ENUM(Answer)

    explicit MaintenanceTool(QObject* parent = nullptr);
    // A check still running is ended.
    ~MaintenanceTool() override;

    // The tool's path: "ORVELMaintenanceTool" in the program's install
    // folder, or the one a test set.
    static QString program();
    static void setProgramForTests(const QString& path);
    // What follows a successful update: a new copy of the program starts and
    // this one quits. Tests replace it; an empty function restores it.
    static void setRelaunchForTests(const std::function<void()>& relaunch);

    // Asks the tool; answered by checked. A check still running is not
    // started again.
    void checkForUpdates();
    // Starts the updater; after its normal exit 0 the program relaunches.
    void startUpdater();

    // How the tool's output reads; version is the offered one on Update.
    static Answer readCheckOutput(const QByteArray& output, QString* version);

signals:
    void checked(MaintenanceTool::Answer answer, const QString& version);

private:
    void onChecked(const SpawnedCommand::Outcome& outcome);

    std::unique_ptr<BackgroundCommand> m_check;
};
