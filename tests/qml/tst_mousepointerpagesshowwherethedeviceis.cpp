#include "MousePageRows.h"
#include "PageMovesTest.h"
#include "TestMain.h"

// The mouse's DPI, performance and parameter pages under every move of the
// configuration.
class TestMousePointerPagesShowWhereTheDeviceIs : public PageMovesTest
{
    Q_OBJECT

public:
    TestMousePointerPagesShowWhereTheDeviceIs()
        : PageMovesTest(MousePageRows::pointerPages())
    {
    }
};

TAVIX_TEST_MAIN(TestMousePointerPagesShowWhereTheDeviceIs)
#include "tst_mousepointerpagesshowwherethedeviceis.moc"
