#include "TestMain.h"
#include "WindowWalkTest.h"

// The window walked on the keyboards with side lights: a magnetic-switch
// one and one that also has an indicator light.
class tst_WindowWalkSideLights : public WindowWalkTest
{
    Q_OBJECT

public:
    tst_WindowWalkSideLights()
        : WindowWalkTest({"Morvi HE87", "K680diy 75"})
    {
    }
};

TAVIX_TEST_MAIN(tst_WindowWalkSideLights)
#include "tst_windowwalksidelights.moc"
