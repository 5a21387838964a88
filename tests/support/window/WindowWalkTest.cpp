#include "WindowWalkTest.h"

#include "LogCapture.h"

#include <QTest>

WindowWalkTest::WindowWalkTest(const QStringList& models)
    : m_models(models)
{
}

void WindowWalkTest::walksTheWindow_data()
{
    WindowWalk::addRows(m_models);
}

void WindowWalkTest::walksTheWindow()
{
    m_walk.runRow();
}

void WindowWalkTest::cleanupTestCase()
{
    LogCapture log;
    m_walk.stop();
    const QStringList warnings = log.qmlWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}
