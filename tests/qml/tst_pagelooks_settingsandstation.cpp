#include "PageLooks.h"
#include "TestMain.h"

// The software settings and every dialog of the main window, and the pages
// of a station, fit and read well, light at the default size and dark at the
// smallest scale, and in Japanese with no word left in English.
class TestPageLooksSettingsAndStation : public QObject
{
    Q_OBJECT

private slots:
    void settingsAndDialogs_data()
    {
        PageLooks::addRows(QStringLiteral("mouse-nordic54"), PageLooks::SettingsAndDialogs);
    }
    void settingsAndDialogs() { PageLooks::verifyRow(); }

    void stationPages_data() { PageLooks::addRows(QStringLiteral("station"), PageLooks::DevicePages); }
    void stationPages() { PageLooks::verifyRow(); }
};

TAVIX_TEST_MAIN(TestPageLooksSettingsAndStation)
#include "tst_pagelooks_settingsandstation.moc"
