#include "ProgramEnd.h"

#include "ConfigEngine.h"
#include "ConfigManager.h"
#include "ModalDialogs.h"
#include "PointerCenter.h"
#include "PromptManager.h"
#include "SettingsKeys.h"

#include <QJsonObject>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

const QString DeviceKey = QStringLiteral("device");
const QString WrittenKey = QStringLiteral("written");
const QString TotalKey = QStringLiteral("total");
const QString NoticeKey = QStringLiteral("notice");
// How long the end waits for the names of the configurations settings
// landed in; the device may not answer.
constexpr int StoreWaitMs = 2000;

} // namespace

ProgramEnd::ProgramEnd(QWindow* window, ReadDataHandler* engine, ConfigEngine* config, PromptManager* prompts,
                       std::function<void()> quit, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_engine(engine)
    , m_config(config)
    , m_prompts(prompts)
    , m_quit(std::move(quit))
{
    if (!m_engine)
        return;
    connect(m_engine, &ReadDataHandler::profileWriteEnded, this, &ProgramEnd::writeEnded);
    // Told before the write's end: the notice dies with the window.
    connect(m_engine, &ReadDataHandler::writeDataError, this, [this](const QString& notice) {
        if (m_waiting)
            m_notice = notice;
    });
}

QString ProgramEnd::closingText()
{
    return tr("A profile is being written to the device. The program closes when the profile write is done.");
}

void ProgramEnd::ask()
{
    if (m_stopping || m_asking)
        return;
    if (m_waiting) {
        askToStop();
        return;
    }
    if (m_engine && m_engine->writingProfile()) {
        waitForWrite();
        return;
    }
    end();
}

void ProgramEnd::end()
{
    ConfigManager* translator = PointerCenter::instance().getConfigManager();
    if (!translator || !translator->isWaiting()) {
        m_quit();
        return;
    }
    // Asked again meanwhile: the end waits no longer.
    if (m_storing) {
        stored();
        return;
    }
    m_storing = true;
    connect(translator, &ConfigManager::waitingEnded, this, &ProgramEnd::stored, Qt::UniqueConnection);
    QTimer::singleShot(StoreWaitMs, this, &ProgramEnd::stored);
    translator->askForWaitingNames();
}

void ProgramEnd::stored()
{
    if (!std::exchange(m_storing, false))
        return;
    m_quit();
}

// The write's progress shows in the window; the text stays until the end.
void ProgramEnd::waitForWrite()
{
    m_waiting = true;
    if (m_window) {
        m_window->show();
        m_window->raise();
        m_window->requestActivate();
    }
    if (m_prompts)
        m_prompts->showPromptPopup(QStringLiteral("tip"), closingText(), PromptManager::UntilHidden);
}

void ProgramEnd::askToStop()
{
    m_asking = true;
    ModalDialogs::instance()->question(
        tr("Close the program"),
        tr("A profile is still being written to the device. Stop it and close the program now? "
           "The device will hold part of the profile."),
        this, [this](bool confirmed) {
            m_asking = false;
            if (confirmed)
                stopWrite();
        });
}

// The write ends after its part in progress; its end quits.
void ProgramEnd::stopWrite()
{
    if (!m_waiting || !m_engine)
        return;
    m_stopping = true;
    m_engine->abandonRuns(tr("The program was closed before the profile write was done"));
}

// A write that another follows (asked before the end) is waited for too;
// stopped, the queued ones are dropped at once and the one in progress ends
// after its part. A write that ended short on its own (an unplug, the
// device's own switch, a refused record) is kept with its notice, which the
// window takes with it.
void ProgramEnd::writeEnded(const QString& deviceName, int written, int total)
{
    if (!m_waiting)
        return;
    const ReadDataHandler::WriteProgress progress {deviceName, written, total};
    if (!progress.whole() && m_config)
        recordCut(*m_config, progress, m_stopping ? QString() : m_notice);
    m_notice.clear();
    if (m_engine && m_engine->writingProfile())
        return;
    m_waiting = false;
    if (m_prompts)
        m_prompts->closePromptPopup();
    end();
}

void ProgramEnd::recordCut(ConfigEngine& config, const ReadDataHandler::WriteProgress& progress, const QString& notice)
{
    QJsonObject cut {{DeviceKey, progress.deviceName}, {WrittenKey, progress.written}, {TotalKey, progress.total}};
    if (!notice.isEmpty())
        cut.insert(NoticeKey, notice);
    config.setContext(SettingsKeys::CutProfileWrite, cut);
}

void ProgramEnd::tellRecordedCut(ConfigEngine& config)
{
    const QJsonValue recorded = config.context(SettingsKeys::CutProfileWrite);
    if (!recorded.isObject())
        return;
    const QJsonObject cut = recorded.toObject();
    config.setContext(SettingsKeys::CutProfileWrite, QJsonValue());
    const QString notice = cut.value(NoticeKey).toString();
    ModalDialogs::instance()->information(
        tr("Profile write"),
        notice.isEmpty()
            ? tr("The last profile write was cut when the program ended: %1 of %2 parts written to %3; the device "
                 "holds part of the profile; write it again.")
                  .arg(cut.value(WrittenKey).toInt())
                  .arg(cut.value(TotalKey).toInt())
                  .arg(cut.value(DeviceKey).toString())
            : tr("The last profile write to %1 ended short as the program closed. %2")
                  .arg(cut.value(DeviceKey).toString(), notice));
}
