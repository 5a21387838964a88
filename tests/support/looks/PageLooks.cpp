#include "PageLooks.h"

#include "BlankPage.h"
#include "DeviceKindWindow.h"
#include "DrawnItems.h"
#include "LocalAdvertisements.h"
#include "LocalUpdateLog.h"
#include "PageFit.h"
#include "PageTour.h"
#include "PictureContrast.h"
#include "TextContrast.h"
#include "UntranslatedText.h"
#include "WrappedLines.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "shell/ViewHandler.h"

#include <QDebug>
#include <QQuickItem>
#include <QSet>
#include <QTest>

namespace {

// The default size and the smallest scale the software settings offer.
constexpr float DefaultScale = 1.0f;
constexpr float SmallestScale = 0.8f;

// The same fault on many stops, once per stop.
void add(QStringList& lines, const QString& stop, const QStringList& found)
{
    const QSet<QString> distinct(found.begin(), found.end());
    for (const QString& line : distinct)
        lines.append(stop + QStringLiteral(": ") + line);
}

} // namespace

PageLooks PageLooks::of(const DeviceKind& kind, float scale, Theme theme, Part part, Language language)
{
    PageLooks looks;
    LocalAdvertisements ads;
    const LocalUpdateLog updateLog(ads.server());
    DeviceKindWindow window(kind);
    if (!window.start()) {
        looks.failures.append(QStringLiteral("the window did not show"));
        return looks;
    }
    window.zoom(scale);
    window.view()->deviceListManager()->deviceManager()->firmwareVersionCheck()->setFirmwareServer(
        ads.server().baseUrl());
    const QString prefix = QStringLiteral("%1-%2-%3%4-")
                               .arg(kind.name)
                               .arg(theme == Dark ? "dark" : "light")
                               .arg(qRound(scale * 100))
                               .arg(language == Japanese ? "-ja" : language == Korean ? "-ko" : "");
    PageTour tour(window, [&](const QString& stop) {
        window.shoot(prefix + stop);
        const DrawnItems drawn(window.view());
        add(looks.misfits, stop, PageFit::misfits(drawn, window.shown(QStringLiteral("moduleBar"))));
        add(looks.misfits, stop, PageFit::hiddenByScrolling(window.view()->contentItem()));
        add(looks.unreadable, stop, TextContrast::unreadable(drawn));
        add(looks.unreadable, stop, PictureContrast::unseen(drawn));
        add(looks.blank, stop, BlankPage::check(drawn, window.view()->rootObject()));
        if (language != AsStarted)
            add(looks.untranslated, stop, UntranslatedText::found(drawn, {kind.model}));
        if (language == Japanese)
            add(looks.misfits, stop, WrappedLines::brokenInsideWords(drawn));
    });
    if (theme == Dark)
        tour.chooseTheme(Dark);
    if (language != AsStarted)
        tour.chooseLanguage(language);
    if (tour.home() && part == DevicePages) {
        tour.overview();
        tour.devicePages();
    } else if (part == SettingsAndDialogs) {
        tour.settings();
        tour.dialogs();
    }
    window.stop();
    looks.failures = tour.failures();
    return looks;
}

void PageLooks::addRows(const QString& kind, Part part)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("language");
    QTest::newRow("light, default size") << kind << DefaultScale << int(Light) << int(part) << int(AsStarted);
    QTest::newRow("dark, smallest scale") << kind << SmallestScale << int(Dark) << int(part) << int(AsStarted);
    QTest::newRow("Japanese") << kind << DefaultScale << int(Light) << int(part) << int(Japanese);
    // Fonts round to whole pixels: a smaller scale wraps Japanese elsewhere.
    QTest::newRow("Japanese, smallest scale") << kind << SmallestScale << int(Light) << int(part) << int(Japanese);
    // The update logs a server gives carry no Korean text and show in
    // English: Korean is looked at on the device pages only.
    if (part == DevicePages)
        QTest::newRow("Korean") << kind << DefaultScale << int(Light) << int(part) << int(Korean);
}

void PageLooks::verifyRow()
{
    QFETCH(QString, kind);
    QFETCH(float, scale);
    QFETCH(int, theme);
    QFETCH(int, part);
    QFETCH(int, language);
    const PageLooks looks = of(deviceKind(kind), scale, Theme(theme), Part(part), Language(language));
    // A failure's message is cut short; the log holds every line.
    const QStringList faults = looks.failures + looks.misfits + looks.unreadable + looks.blank + looks.untranslated;
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, logged above").arg(faults.size())));
}
