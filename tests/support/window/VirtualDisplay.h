#pragma once

#include <QProcess>
#include <QString>

// An X server of the test's own (Xvfb) for tests of the X11 platform; none
// where Xvfb is not installed.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N" once the server answers; empty when it could not start.
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};
