#include "DrawnItems.h"
#include "FamilyPageWindow.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "shell/LanguageHandler.h"
#include "shell/LanguageManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace {

// Rows of the language list.
constexpr int English = 1;
constexpr int Japanese = 3;
constexpr int KeyboardLightingModule = 0;
constexpr int KeyboardRemapModule = 2;
constexpr int MouseRemapModule = 21;
// Rounding of scaled geometry.
constexpr qreal Slack = 1.0;

// The caption of a tab: the text it shows over its bar.
const QQuickItem* captionOf(const QQuickItem* tab)
{
    const QList<QQuickItem*> children = tab->childItems();
    const auto found = std::find_if(children.begin(), children.end(),
                                    [](const QQuickItem* child) { return child->inherits("QQuickText"); });
    return found == children.end() ? nullptr : *found;
}

} // namespace

// A language chosen while a page with a row of tabs shows: each tab then
// takes its new caption's width, as on a page opened in that language, so
// that no tab keeps the width of its English caption and the row does not
// run under what stands beside it (the keyboard remap page's palette).
// With TAVIX_PAGE_SCREENSHOTS naming a folder, each page is written there
// once in Japanese.
class TestTabsAfterLanguageChange : public QObject
{
    Q_OBJECT

    LocalAdvertisements m_ads;

    QQuickItem* visible(const DevicePageWindow& window, const QString& objectName) const
    {
        return MainViewHarness::visibleBelow(window.view()->rootObject(), objectName);
    }

    // Each tab as wide as its caption, the tabs side by side, and the row
    // apart from the palette's tabs.
    QStringList misfits(const DevicePageWindow& window, const QString& row) const
    {
        QStringList lines;
        QRectF before;
        for (int index = 0; const QQuickItem* tab = visible(window, row + QString::number(index)); ++index) {
            const QQuickItem* caption = captionOf(tab);
            const QRectF area = DrawnItems::sceneRect(tab);
            const QString text = caption ? caption->property("text").toString() : QString();
            if (!caption || std::abs(tab->width() - caption->implicitWidth()) > Slack)
                lines.append(QStringLiteral("\"%1\" %2 for a caption %3 wide")
                                 .arg(text, DrawnItems::describe(area))
                                 .arg(caption ? caption->implicitWidth() : 0));
            if (!before.isNull() && area.left() < before.right())
                lines.append(QStringLiteral("\"%1\" %2 over the tab before it").arg(text, DrawnItems::describe(area)));
            if (const QQuickItem* palette = visible(window, QStringLiteral("characterTab0"));
                palette && area.intersects(DrawnItems::sceneRect(palette)))
                lines.append(QStringLiteral("\"%1\" %2 under the palette's tab").arg(text, DrawnItems::describe(area)));
            before = area;
        }
        return lines;
    }

private slots:
    void tabsTakeTheirCaptionsWidths_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("row");
        QTest::newRow("keyboard remap") << QStringLiteral("Morvi HE75") << QStringLiteral("wired")
                                        << KeyboardRemapModule << QStringLiteral("remapTab");
        // Its side lights have a tab of their own.
        QTest::newRow("keyboard lighting") << QStringLiteral("Morvi HE87") << QStringLiteral("wired")
                                           << KeyboardLightingModule << QStringLiteral("lightingTab");
        QTest::newRow("mouse remap") << QStringLiteral("Oskel X1") << QStringLiteral("wireless") << MouseRemapModule
                                     << QStringLiteral("remapTab");
    }

    void tabsTakeTheirCaptionsWidths()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(int, module);
        QFETCH(QString, row);
        LanguageHandler::setTranslationsFolder(TestPaths::bin(QStringLiteral("translations")));
        LogCapture log;
        FamilyPageWindow window;
        QVERIFY(window.start(model, connectType));
        window.zoom(1.0f);
        window.page()->firmwareVersionCheck()->setFirmwareServer(m_ads.server().baseUrl());
        LanguageManager* languages = window.view()->languageManager();
        languages->setOptLanguageIndex(English);
        QVERIFY(window.openPage(module));
        QVERIFY(window.settle());
        QTRY_VERIFY2(visible(window, row + QStringLiteral("1")), "the page shows no row of tabs");
        const QString english = captionOf(visible(window, row + QStringLiteral("0")))->property("text").toString();
        // The second tab chosen and left again: a current tab's caption is
        // bold, and wider.
        window.click(visible(window, row + QStringLiteral("1")));
        window.click(visible(window, row + QStringLiteral("0")));
        QVERIFY(window.settle());
        QStringList found = misfits(window, row);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        languages->setOptLanguageIndex(Japanese);
        QVERIFY(window.settle());
        QVERIFY(captionOf(visible(window, row + QStringLiteral("0")))->property("text").toString() != english);
        QVERIFY(window.shoot(
            QStringLiteral("tabs-in-japanese-%1").arg(QString(QTest::currentDataTag()).replace(' ', '-'))));
        found = misfits(window, row);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        window.stop();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(TestTabsAfterLanguageChange)
#include "tst_tabsafterlanguagechange.moc"
