#include "TestMain.h"
#include "WindowWalkTest.h"

// The window walked on a magnetic-switch keyboard with side lights.
class tst_WindowWalkSideLights : public WindowWalkTest
{
    Q_OBJECT

public:
    tst_WindowWalkSideLights()
        : WindowWalkTest({"Morvi HE87"})
    {
    }
};

TAVIX_TEST_MAIN(tst_WindowWalkSideLights)
#include "tst_windowwalksidelights.moc"
