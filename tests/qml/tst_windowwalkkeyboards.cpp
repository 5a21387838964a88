#include "TestMain.h"
#include "WindowWalkTest.h"

// The window walked on a standard keyboard and on an analog magnetic-switch one.
class tst_WindowWalkKeyboards : public WindowWalkTest
{
    Q_OBJECT

public:
    tst_WindowWalkKeyboards()
        : WindowWalkTest({"Korrin K104", "Morvi HE75"})
    {
    }
};

TAVIX_TEST_MAIN(tst_WindowWalkKeyboards)
#include "tst_windowwalkkeyboards.moc"
