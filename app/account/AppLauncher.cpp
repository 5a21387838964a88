#include "AppLauncher.h"

#include "DesktopLauncher.h"

namespace {

AppLauncher* testLauncher = nullptr;

} // namespace

AppLauncher& AppLauncher::current()
{
    static DesktopLauncher desktop;
    return testLauncher ? *testLauncher : desktop;
}

void AppLauncher::setForTests(AppLauncher* launcher)
{
    testLauncher = launcher;
}
