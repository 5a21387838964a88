#pragma once

#include "GuiExchangeCheck.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// Standard paths in test mode, and a private runtime folder (the one CTest
// gives the test, or one inside the test's home), so sockets and lock files
// of parallel tests never meet, nor those of a program running on the
// desktop. A runtime folder inherited from the desktop is replaced; child
// processes inherit the private one. Device lock checks stop the test.
void prepareTestProcess();

// The tests of the program and of the window (built with
// TAVIX_CHECK_GUI_EXCHANGES) fail on a device exchange on the GUI thread.
#ifdef TAVIX_CHECK_GUI_EXCHANGES
#define TAVIX_ARM_GUI_EXCHANGE_CHECK() GuiExchangeCheck::arm()
#else
#define TAVIX_ARM_GUI_EXCHANGE_CHECK() ((void)0)
#endif

// Runs the tests of TestClass in an application of the test process.
template<class TestClass>
int runTests(int argc, char** argv)
{
    QApplication app(argc, argv);
    TAVIX_ARM_GUI_EXCHANGE_CHECK();
    int result = 0;
    {
        TestClass test;
        result = QTest::qExec(&test, argc, argv);
    }
    return GuiExchangeCheck::verdict(result);
}

// The main function of a test executable. Standard paths run in test mode, so
// no test reads or writes the user's real folders.
#define TAVIX_TEST_MAIN(TestClass)                                                                                     \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        prepareTestProcess();                                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return runTests<TestClass>(argc, argv);                                                                        \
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
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return runTests<TestClass>(argc, argv);                                                                        \
    }
