#include "KeyboardPageRows.h"
#include "PageMovesTest.h"
#include "TestMain.h"

// The keyboard's performance and settings pages under every move of the
// configuration.
class TestKeyboardSettingsPagesShowWhereTheDeviceIs : public PageMovesTest
{
    Q_OBJECT

public:
    TestKeyboardSettingsPagesShowWhereTheDeviceIs()
        : PageMovesTest(KeyboardPageRows::settingsPages())
    {
    }
};

TAVIX_TEST_MAIN(TestKeyboardSettingsPagesShowWhereTheDeviceIs)
#include "tst_keyboardsettingspagesshowwherethedeviceis.moc"
