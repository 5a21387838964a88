#include "MousePageRows.h"
#include "PageMovesTest.h"
#include "TestMain.h"

// The mouse's settings and remap pages under every move of the
// configuration.
class TestMouseSettingsAndRemapShowWhereTheDeviceIs : public PageMovesTest
{
    Q_OBJECT

public:
    TestMouseSettingsAndRemapShowWhereTheDeviceIs()
        : PageMovesTest(MousePageRows::settingsAndRemapPages())
    {
    }
};

TAVIX_TEST_MAIN(TestMouseSettingsAndRemapShowWhereTheDeviceIs)
#include "tst_mousesettingsandremapshowwherethedeviceis.moc"
