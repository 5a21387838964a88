#pragma once

#include "dataengine/ReadDataHandler.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ConfigEngine;
class PromptManager;
class QWindow;

// The program's end as the user asks for it (the main window's close, the
// tray's Quit). A profile write in progress is not cut: the window stays up
// (or comes back) with the write's progress and says that the program closes
// once the write is done, and the program then quits by itself. Asked again
// meanwhile, it asks whether to stop the write; stopped, the write ends after
// its part in progress. What a write waited for left on the device when it
// ended short, stopped or not, is recorded in the settings and told, once,
// at the next start. A setting still waiting for the name of the
// configuration it landed in is given a last read of where the device is
// before the program ends.
class ProgramEnd : public QObject
{
    Q_OBJECT
public:
    ProgramEnd(QWindow* window, ReadDataHandler* engine, ConfigEngine* config, PromptManager* prompts,
               std::function<void()> quit, QObject* parent = nullptr);

    // The user closes the main window or quits.
    void ask();
    // Whether the end waits for a profile write.
    bool waiting() const { return m_waiting; }

    // What the window says while the end waits for a write.
    static QString closingText();
    // A write cut at the end, or that ended short while the end waited
    // (with what the user was told of it), kept until the next start tells
    // it.
    static void recordCut(ConfigEngine& config, const ReadDataHandler::WriteProgress& progress,
                          const QString& notice = QString());
    // Tells the user of a write recorded as cut at the last end, once.
    static void tellRecordedCut(ConfigEngine& config);

private:
    void waitForWrite();
    void askToStop();
    void stopWrite();
    void writeEnded(const QString& deviceName, int written, int total);
    void end();
    void stored();

    const QPointer<QWindow> m_window;
    const QPointer<ReadDataHandler> m_engine;
    const QPointer<ConfigEngine> m_config;
    const QPointer<PromptManager> m_prompts;
    const std::function<void()> m_quit;
    bool m_waiting = false;
    bool m_asking = false;
    bool m_stopping = false;
    // The end waits for settings to reach their files.
    bool m_storing = false;
    // What the engine told of the write waited for, if it ended short.
    QString m_notice;
};
