#pragma once

#include "core/BaseDevice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

// Standard paths in test mode, and a private runtime folder inside the test's
// home, so sockets and lock files of parallel tests never meet, nor those of
// a program running on the desktop. A runtime folder inherited from the
// desktop is replaced; child processes inherit the private one. Device lock
// checks stop the test.
inline void prepareTestProcess()
{
    QStandardPaths::setTestModeEnabled(true);
    // A device reached without its lock is a fault a test must not pass over.
    BaseDevice::setLockViolationHandler(
        [](const char* access) { qFatal("Device accessed without its lock: %s", access); });
    const QString home = QDir::homePath();
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::cleanPath(QDir(home).absoluteFilePath(runtime)).startsWith(home + QLatin1Char('/')))
        runtime = home + QStringLiteral("/.qttest/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

// The main function of a test executable. Standard paths run in test mode, so
// no test reads or writes the user's real folders.
#define TAVIX_TEST_MAIN(TestClass)                                                                                     \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        prepareTestProcess();                                                                                          \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// As TAVIX_TEST_MAIN, for tests that need a second process: started as
// "<test binary> --child <role> [args...]", the binary runs childMain(argc,
// argv) instead of the tests (see ChildProcess). childMain makes its own
// application object.
#define TAVIX_TEST_MAIN_WITH_CHILD(TestClass, childMain)                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        prepareTestProcess();                                                                                          \
        if (argc > 2 && qstrcmp(argv[1], "--child") == 0)                                                              \
            return childMain(argc, argv);                                                                              \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
