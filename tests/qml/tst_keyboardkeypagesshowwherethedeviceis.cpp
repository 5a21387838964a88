#include "KeyboardPageRows.h"
#include "PageMovesTest.h"
#include "TestMain.h"

// The keyboard's travel and remap pages under every move of the
// configuration.
class TestKeyboardKeyPagesShowWhereTheDeviceIs : public PageMovesTest
{
    Q_OBJECT

public:
    TestKeyboardKeyPagesShowWhereTheDeviceIs()
        : PageMovesTest(KeyboardPageRows::keyPages())
    {
    }
};

TAVIX_TEST_MAIN(TestKeyboardKeyPagesShowWhereTheDeviceIs)
#include "tst_keyboardkeypagesshowwherethedeviceis.moc"
