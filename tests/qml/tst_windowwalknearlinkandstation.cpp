#include "TestMain.h"
#include "WindowWalkTest.h"

// The window walked on a WCH mouse, a NearLink mouse and the base station.
class tst_WindowWalkNearLinkAndStation : public WindowWalkTest
{
    Q_OBJECT

public:
    tst_WindowWalkNearLinkAndStation()
        : WindowWalkTest({"Zendra W1", "Nimbra NL1", "Caldo Dock D1"})
    {
    }
};

TAVIX_TEST_MAIN(tst_WindowWalkNearLinkAndStation)
#include "tst_windowwalknearlinkandstation.moc"
