#include "TestMain.h"
#include "WindowWalkTest.h"

// The window walked on a wireless nRF54 mouse and a wireless Realtek one.
class tst_WindowWalkMice : public WindowWalkTest
{
    Q_OBJECT

public:
    tst_WindowWalkMice()
        : WindowWalkTest({"Oskel X1", "Astrel A1"})
    {
    }
};

TAVIX_TEST_MAIN(tst_WindowWalkMice)
#include "tst_windowwalkmice.moc"
