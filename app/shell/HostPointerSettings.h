#pragma once

#include "core/TimingHolder.h"

#include <QObject>
#include <QQueue>
#include <QSharedPointer>
#include <QStringList>

#include <functional>
#include <memory>

class BackgroundCommand;
class SettingsDocument;

// The host's pointer speed and scroll settings that the mouse parameter page
// shows. The pointer speed is the desktop's mouse speed where gsettings
// offers one (GNOME's "speed", -1 to 1, over which the page's 1 to 20 are
// spread evenly); elsewhere, and for the scroll value and mode, which the
// desktop does not have, the program keeps the values itself. Commands run
// one at a time on a pool thread, and are killed at their time-out: the GUI
// thread neither waits for them nor starts them (starting a program copies
// the whole program's memory map, tens of milliseconds on a busy machine).
class HostPointerSettings : public QObject
{
    Q_OBJECT
public:
    struct Timing
    {
        static constexpr int DefaultReadMs = 3000;
        static constexpr int DefaultWriteMs = 30000;

        int readMs = DefaultReadMs;
        int writeMs = DefaultWriteMs;

        static Timing current() { return TimingHolder<Timing>::current(); }
        static void setForTest(const Timing& timing) { TimingHolder<Timing>::set(timing); }
    };

    enum class Setting { Speed, ScrollLines, ScrollType };
    Q_ENUM(Setting)

    struct Values
    {
        int speed = DefaultSpeed;
        int scrollLines = DefaultScrollLines;
        int scrollType = 0;
    };

    static constexpr int MinSpeed = 1;
    static constexpr int MaxSpeed = 20;
    static constexpr int DefaultSpeed = 10;
    static constexpr int DefaultScrollLines = 1;

    explicit HostPointerSettings(QObject* parent = nullptr);
    ~HostPointerSettings() override;

    // readFinished follows.
    void read();
    // written follows; the value is written as given.
    void write(Setting setting, int value);
    // Whether the last read found the desktop's pointer speed.
    bool desktopSpeed() const { return m_desktopSpeed; }

    // The desktop's speed for a page speed, and back (rounded to the nearest).
    static double toDesktopSpeed(int speed);
    static int fromDesktopSpeed(double desktopSpeed);
    // The program that stands for gsettings and the arguments that come
    // before gsettings' own; tests put a script in place. An empty program
    // restores gsettings.
    static void setCommand(const QString& program, const QStringList& leadingArguments);
    // The file of the values the program keeps.
    static QString keptValuesPath();

signals:
    void readFinished(const HostPointerSettings::Values& values);
    void written(HostPointerSettings::Setting setting, int value, bool ok);

private:
    using Done = std::function<void(bool ok, const QByteArray& output)>;
    struct Job
    {
        QStringList arguments;
        int timeoutMs;
        Done done;
    };

    void run(const QStringList& arguments, int timeoutMs, Done done);
    void startNext();
    void finish(bool ok, const QByteArray& output);
    void onDesktopSpeed(bool ok, const QByteArray& output);
    void keep(Setting setting, int value);
    int kept(Setting setting, int fallback) const;

    QQueue<Job> m_jobs;
    std::unique_ptr<BackgroundCommand> m_launch;
    bool m_desktopSpeed = false;
    QSharedPointer<SettingsDocument> m_kept;
};

Q_DECLARE_METATYPE(HostPointerSettings::Values)
