#include "PageLooks.h"
#include "TestMain.h"

// The home page, the overview and every page and tab of the device pages of
// a Realtek mouse fit and read well, light at the default size and dark at the
// smallest scale, and in Japanese with no word left in English. One kind of
// device per test: each takes a while.
class TestPageLooksRealtekMouse : public QObject
{
    Q_OBJECT

private slots:
    void everyPage_data() { PageLooks::addRows(QStringLiteral("mouse-realtek"), PageLooks::DevicePages); }
    void everyPage() { PageLooks::verifyRow(); }
};

TAVIX_TEST_MAIN(TestPageLooksRealtekMouse)
#include "tst_pagelooks_realtekmouse.moc"
