#include "KeyboardPageRows.h"
#include "PageMovesTest.h"
#include "TestMain.h"

// Every tab of the keyboard's lighting page under every move of the
// configuration.
class TestKeyboardLightingShowsWhereTheDeviceIs : public PageMovesTest
{
    Q_OBJECT

public:
    TestKeyboardLightingShowsWhereTheDeviceIs()
        : PageMovesTest(KeyboardPageRows::lightingPages())
    {
    }
};

TAVIX_TEST_MAIN(TestKeyboardLightingShowsWhereTheDeviceIs)
#include "tst_keyboardlightingshowswherethedeviceis.moc"
