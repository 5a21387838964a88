#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A gsettings in place of the real one for HostPointerSettings, as long as
// it lives: it keeps the mouse speed in a file of its own, logs what it was
// asked and ends a "set" with the exit code given. The real command comes
// back when it goes.
//
//     FakeGsettings gsettings;
//     ... setMouseSpeed(3) ...
//     QCOMPARE(gsettings.held(), QByteArray("-0.789474"));
class FakeGsettings
{
public:
    explicit FakeGsettings(int setExitCode = 0);
    ~FakeGsettings();

    // What it was asked, one "get ..." or "set ..." line per call.
    QStringList asked() const;
    // The speed it holds; empty before the first set.
    QByteArray held() const;

    // A gsettings that never answers, and none at all.
    static void hang();
    static void absent();

private:
    QTemporaryDir m_dir;
};
