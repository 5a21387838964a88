#include "CheckingBuild.h"
#include "DrawnItems.h"
#include "KeyboardPageWindow.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "MousePageWindow.h"
#include "PageFit.h"
#include "TestMain.h"

#include "devices/DeviceManager.h"
#include "shell/ViewHandler.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>

#include <functional>

namespace {

constexpr int KeyboardLightingModule = 0;
constexpr int KeyboardPerformanceModule = 1;
constexpr int KeyboardRemapModule = 2;
constexpr int KeyboardTravelModule = 5;
constexpr int MouseRemapModule = 21;
constexpr int MousePerformanceModule = 22;
// The smallest scale the software settings offer, and the default.
constexpr float SmallestScale = 0.8f;
constexpr float DefaultScale = 1.0f;
// What a page reads or makes in steps after it opens.
constexpr int ShownMs = 5000 * kCheckingBuildSlowdown;
// Rounding of scaled geometry.
constexpr qreal Slack = 1.0;
// The mouse's keyboard palette's character given to a key: a letter.
constexpr int PickedLetter = 30;
// A toast's bar: a line of text and its margins, at most the width the
// window gives it at the default size.
constexpr qreal ToastMargins = 24;
constexpr qreal ToastWidth = 1118;

// Where a text is painted, which a text too long for its item runs past;
// a holder of no size of its own (a palette's), what its children cover;
// any other item's own rectangle.
QRectF sceneArea(QQuickItem* item)
{
    QRectF area(0, 0, item->width(), item->height());
    if (area.isEmpty())
        area = item->childrenRect();
    if (item->inherits("QQuickText")) {
        const qreal width = item->property("contentWidth").toReal();
        const qreal height = item->property("contentHeight").toReal();
        const int horizontal = item->property("horizontalAlignment").toInt();
        const int vertical = item->property("verticalAlignment").toInt();
        const qreal x = horizontal == Qt::AlignRight ? item->width() - width
            : horizontal == Qt::AlignHCenter         ? (item->width() - width) / 2
                                                     : 0;
        const qreal y = vertical == Qt::AlignBottom ? item->height() - height
            : vertical == Qt::AlignVCenter          ? (item->height() - height) / 2
                                                    : 0;
        area = QRectF(x, y, width, height);
    }
    return item->mapRectToScene(area);
}

bool within(const QRectF& inner, const QRectF& outer)
{
    return outer.adjusted(-Slack, -Slack, Slack, Slack).contains(inner);
}

bool apart(const QRectF& one, const QRectF& other)
{
    return !one.adjusted(Slack, Slack, -Slack, -Slack).intersects(other);
}

} // namespace

// The pages of the window at the default size and at the smallest scale the
// software settings offer, opened on simulated devices: each named panel
// lies inside its card and inside the window, a palette's keys show whole
// captions, nothing is left floating once a key was given a character, and
// a toast is a bar over the page, not a sheet. The tst_pagelooks_* tests
// look over every page and tab of every kind of device for the same faults.
// With TAVIX_PAGE_SCREENSHOTS naming a folder, each page is written there.
class TestPagesFit : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;

    static void addScales()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("default size") << DefaultScale;
        QTest::newRow("smallest scale") << SmallestScale;
    }

    static QString shotName()
    {
        return QString(QTest::currentTestFunction()) + QLatin1Char('-')
            + QString(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")), "-");
    }

    // The window on the device at the scale of the row, on a module.
    static bool open(DevicePageWindow& window, const QString& model, const QString& connectType, int module)
    {
        QFETCH(float, scale);
        if (!window.start(model, connectType))
            return false;
        window.zoom(scale);
        return window.openPage(module) && window.settle();
    }

    static QQuickItem* visible(const DevicePageWindow& window, const QString& objectName)
    {
        return MainViewHarness::visibleBelow(window.view()->rootObject(), objectName);
    }

    // Each named item shown, inside the card and inside the window.
    static void verifyInside(const DevicePageWindow& window, const QStringList& names, const QString& cardName)
    {
        QQuickItem* card = visible(window, cardName);
        QVERIFY2(card, qPrintable(cardName));
        const QRectF cardArea = sceneArea(card);
        const QRectF windowArea(0, 0, window.view()->width(), window.view()->height());
        QVERIFY2(within(cardArea, windowArea), qPrintable(cardName + DrawnItems::describe(cardArea)));
        for (const QString& name : names) {
            QQuickItem* item = visible(window, name);
            QVERIFY2(item, qPrintable(name));
            const QRectF area = sceneArea(item);
            QVERIFY2(within(area, cardArea),
                     qPrintable(name + DrawnItems::describe(area) + QStringLiteral(" out of ") + cardName
                                + DrawnItems::describe(cardArea)));
        }
    }

    static void verifyApart(const DevicePageWindow& window, const QString& one, const QString& other)
    {
        QQuickItem* first = visible(window, one);
        QQuickItem* second = visible(window, other);
        QVERIFY2(first && second, qPrintable(one + QStringLiteral(", ") + other));
        QVERIFY2(apart(sceneArea(first), sceneArea(second)),
                 qPrintable(one + DrawnItems::describe(sceneArea(first)) + QStringLiteral(" covers ") + other
                            + DrawnItems::describe(sceneArea(second))));
    }

    static void verifyWholeCaptions(QQuickItem* palette)
    {
        QStringList cutCaptions;
        MainViewHarness::forEachVisible(palette, [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && PageFit::cutShort(item))
                cutCaptions.append(item->property("text").toString());
        });
        QVERIFY2(cutCaptions.isEmpty(), qPrintable(cutCaptions.join(QStringLiteral(", "))));
    }

    // A key clicked, then a character of the palette, as a user remaps; then
    // nothing but the palette's own tiles shows: no tip, no carried copy.
    // whileChosen runs once the key is chosen, before the pick: what the
    // choice raised (a tip that goes after a while) is still there.
    // afterPick runs as soon as the character is picked: what it looks at
    // (a toast) may be gone once the window has settled and been shot.
    static void verifyNoGhostAfterPick(const DevicePageWindow& window, QQuickItem* key, QQuickItem* palette,
                                       int character, const std::function<void()>& whileChosen = {},
                                       const std::function<void()>& afterPick = {})
    {
        window.click(key);
        if (whileChosen)
            whileChosen();
        QVERIFY(window.settle());
        // The palette's tiles are made anew as a key is chosen: taken after.
        const QList<QQuickItem*> characters = palette->childItems();
        QVERIFY(characters.size() > character);
        window.click(characters.at(character));
        if (afterPick)
            afterPick();
        QVERIFY(window.settle());
        QVERIFY(window.shoot(shotName() + QStringLiteral("-picked")));
        // Shown pop-ups (tool tips among them) stand in the window's overlay.
        QStringList floating;
        for (QQuickItem* layer : window.view()->contentItem()->childItems()) {
            if (!layer->inherits("QQuickOverlay"))
                continue;
            for (QQuickItem* popup : layer->childItems()) {
                if (popup->isVisible())
                    floating.append(QLatin1String(popup->metaObject()->className()));
            }
        }
        for (const char* name : {"carriedTile", "dragDuplicate"}) {
            if (visible(window, QLatin1String(name)))
                floating.append(QLatin1String(name));
        }
        QVERIFY2(floating.isEmpty(), qPrintable(floating.join(QStringLiteral(", "))));
    }

    // The bar of the toast showing: no taller than a line of its text with
    // its margins, no wider than the window gives it, inside the window.
    static void verifyToastBar(const DevicePageWindow& window, float scale)
    {
        QTRY_VERIFY(visible(window, QStringLiteral("toastBar")));
        QQuickItem* bar = visible(window, QStringLiteral("toastBar"));
        QTRY_VERIFY(bar->opacity() > 0);
        QQuickItem* label = nullptr;
        MainViewHarness::forEachVisible(bar, [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
                label = item;
        });
        QVERIFY(label);
        QVERIFY(window.shoot(shotName() + QStringLiteral("-toast")));
        const QRectF area = sceneArea(bar);
        const QString text = label->property("text").toString();
        QVERIFY2(area.height() <= label->property("contentHeight").toReal() + ToastMargins * scale + Slack,
                 qPrintable(text + DrawnItems::describe(area)));
        QVERIFY2(area.width() <= ToastWidth * scale + Slack, qPrintable(text + DrawnItems::describe(area)));
        QVERIFY2(within(area, QRectF(0, 0, window.view()->width(), window.view()->height())),
                 qPrintable(text + DrawnItems::describe(area)));
    }

private slots:
    void keyboardColourPanel_data() { addScales(); }
    void keyboardColourPanel()
    {
        KeyboardPageWindow window;
        QVERIFY(open(window, QStringLiteral("Korrin K104"), QStringLiteral("wired"), KeyboardLightingModule));
        QVERIFY(window.shoot(shotName()));
        QTRY_VERIFY_WITH_TIMEOUT(visible(window, QStringLiteral("preset0")), ShownMs);
        QStringList panels {QStringLiteral("colourPanel"), QStringLiteral("colourPalette"),
                            QStringLiteral("currentSwatch")};
        for (int index = 0; visible(window, QStringLiteral("preset%1").arg(index)); ++index)
            panels.append(QStringLiteral("preset%1").arg(index));
        QVERIFY(panels.size() > 3);
        verifyInside(window, panels, QStringLiteral("lightingSettingsCard"));
        window.stop();
    }

    // Each key's label keeps clear of the ring its light draws, on a full
    // keyboard and two smaller ones, whose one-unit keys carry the longest
    // names.
    void keyboardLightingKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<float>("scale");
        for (const char* model : {"Korrin K104", "Morvi HE75", "Morvi HE87"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, default size").arg(model))) << model << DefaultScale;
            QTest::newRow(qPrintable(QStringLiteral("%1, smallest scale").arg(model))) << model << SmallestScale;
        }
    }

    void keyboardLightingKeys()
    {
        QFETCH(QString, model);
        KeyboardPageWindow window;
        QVERIFY(open(window, model, QStringLiteral("wired"), KeyboardLightingModule));
        QTRY_VERIFY_WITH_TIMEOUT(visible(window, QStringLiteral("centerText")), ShownMs);
        QVERIFY(window.settle());
        QVERIFY(window.shoot(shotName()));
        const QStringList crossing =
            PageFit::misfits(DrawnItems(window.view()), nullptr).filter(QStringLiteral("across the ring"));
        window.stop();
        QVERIFY2(crossing.isEmpty(), qPrintable(crossing.join('\n')));
    }

    void mouseKeyboardPalette_data() { addScales(); }
    void mouseKeyboardPalette()
    {
        LogCapture log;
        MousePageWindow window;
        QVERIFY(open(window, QStringLiteral("Oskel X1"), QStringLiteral("wireless"), MouseRemapModule));
        QQuickItem* tab = visible(window, QStringLiteral("paletteTab2"));
        QVERIFY(tab);
        window.click(tab);
        QVERIFY(window.settle());
        QVERIFY(window.shoot(shotName()));
        verifyInside(window, {QStringLiteral("characterHolder")}, QStringLiteral("remapFunctionCard"));
        QQuickItem* palette = visible(window, QStringLiteral("characterHolder"));
        verifyWholeCaptions(palette);
        QQuickItem* key = visible(window, QStringLiteral("keyButton0"));
        QVERIFY(key);
        // The left button must keep its function somewhere: the toast that
        // says so, the window's first, is a bar over the page.
        QFETCH(float, scale);
        verifyNoGhostAfterPick(window, key, palette, PickedLetter, {},
                               [&window, scale] { verifyToastBar(window, scale); });
        window.stop();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void keyboardRemap_data() { addScales(); }
    void keyboardRemap()
    {
        LogCapture log;
        KeyboardPageWindow window;
        QVERIFY(open(window, QStringLiteral("Morvi HE75"), QStringLiteral("wired"), KeyboardRemapModule));
        QTRY_VERIFY(!visible(window, QStringLiteral("characterContent"))->property("making").toBool());
        QVERIFY(window.shoot(shotName()));
        verifyInside(window, {QStringLiteral("characterContent")}, QStringLiteral("remapFunctionCard"));
        verifyWholeCaptions(visible(window, QStringLiteral("characterContent")));
        verifyInside(window, {QStringLiteral("keyboardArea"), QStringLiteral("turnKnobPanel")},
                     QStringLiteral("remapKeyboardCard"));
        verifyApart(window, QStringLiteral("turnKnobPanel"), QStringLiteral("keyboardArea"));
        // A knob position whose function the keyboard did not name.
        for (int roller = 1; QQuickItem* text = visible(window, QStringLiteral("knobText%1").arg(roller)); ++roller) {
            const QString caption = text->property("text").toString();
            QVERIFY2(!caption.isEmpty() && !caption.endsWith(QLatin1Char('/')), qPrintable(caption));
        }
        // Media keys, whose tiles carry tips.
        QQuickItem* extended = visible(window, QStringLiteral("characterTab1"));
        QVERIFY(extended);
        window.click(extended);
        QTRY_VERIFY_WITH_TIMEOUT(visible(window, QStringLiteral("centerText")), ShownMs);
        QVERIFY(window.settle());
        QQuickItem* label = visible(window, QStringLiteral("centerText"));
        // The tip the key's selection raised: a bar over the page, that
        // speaks of the keys of its page and goes with it, at once.
        QFETCH(float, scale);
        QPointer<QQuickItem> bar;
        verifyNoGhostAfterPick(window, label->parentItem()->parentItem(),
                               visible(window, QStringLiteral("characterContent")), 0, [&] {
                                   verifyToastBar(window, scale);
                                   bar = visible(window, QStringLiteral("toastBar"));
                               });
        QVERIFY(bar);
        QQuickItem* entry = nullptr;
        for (int index = 0; QQuickItem* next = visible(window, QStringLiteral("module%1").arg(index)); ++index) {
            if (next->property("module").toInt() == KeyboardPerformanceModule)
                entry = next;
        }
        QVERIFY(entry);
        window.click(entry);
        QTRY_COMPARE(window.page()->pageIndex(), KeyboardPerformanceModule);
        QVERIFY(window.settle());
        QVERIFY(window.shoot(shotName() + QStringLiteral("-next")));
        QCOMPARE(bar->opacity(), 0.0);
        window.stop();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void travelDeadZone_data() { addScales(); }
    void travelDeadZone()
    {
        KeyboardPageWindow window;
        QVERIFY(open(window, QStringLiteral("Morvi HE75"), QStringLiteral("wired"), KeyboardTravelModule));
        QQuickItem* slider = visible(window, QStringLiteral("deadZoneLevelSlider"));
        QVERIFY(slider);
        // Level 0, where the value meets the lower end's note.
        slider->setProperty("value", slider->property("from"));
        QVERIFY(window.settle());
        QVERIFY(window.shoot(shotName()));
        const QString prefix = slider->objectName();
        const QStringList texts {prefix + "Value", prefix + "FromLabel", prefix + "ToLabel", prefix + "FromNote",
                                 prefix + "ToNote"};
        verifyInside(window, texts, prefix);
        verifyInside(window, {prefix}, QStringLiteral("deadZoneCard"));
        for (int one = 0; one < texts.size(); ++one) {
            verifyApart(window, texts.at(one), prefix + "Track");
            for (int other = one + 1; other < texts.size(); ++other)
                verifyApart(window, texts.at(one), texts.at(other));
        }
        QCOMPARE(visible(window, prefix + "Value")->property("text").toString(), QStringLiteral("0 (≈0.00mm)"));
        window.stop();
    }

    void mousePerformanceCards_data() { addScales(); }
    void mousePerformanceCards()
    {
        MousePageWindow window;
        QVERIFY(open(window, QStringLiteral("Oskel X1"), QStringLiteral("wireless"), MousePerformanceModule));
        // Every panel shows once the mouse's values are read.
        QTRY_VERIFY(visible(window, QStringLiteral("keyScanRatePanel")));
        QVERIFY(window.settle());
        QVERIFY(window.shoot(shotName()));
        const QStringList cards {QStringLiteral("rfStrategyCard"), QStringLiteral("batteryLifeCard")};
        verifyInside(window, cards, QStringLiteral("performancePanels"));
        // All of them in view without scrolling.
        verifyInside(window, cards, QStringLiteral("performanceView"));
        for (const QString& card : cards)
            verifyApart(window, card, QStringLiteral("moduleBar"));
        window.stop();
    }

    // One panel size for every entry; the last part of the longest page
    // (About) reachable, whole, beside the scroll bar that says it scrolls.
    void settingsDialog_data() { addScales(); }
    void settingsDialog()
    {
        QFETCH(float, scale);
        MousePageWindow window;
        QVERIFY(window.start(QStringLiteral("Oskel X1"), QStringLiteral("wireless")));
        window.zoom(scale);
        QVERIFY(window.settle());
        QQuickItem* button = visible(window, QStringLiteral("settingsButton"));
        QVERIFY(button);
        window.click(button);
        QTRY_VERIFY(visible(window, QStringLiteral("settingsPanel")));
        QQuickItem* panel = visible(window, QStringLiteral("settingsPanel"));
        QSet<QString> sizes;
        int entries = 0;
        for (int index = 0; QQuickItem* entry = window.shown(QStringLiteral("settingsEntry%1").arg(index)); ++index) {
            if (!entry->isVisible())
                continue;
            ++entries;
            window.click(entry);
            QVERIFY(window.settle());
            sizes.insert(DrawnItems::describe(sceneArea(panel)));
            verifyInside(window, {QStringLiteral("settingsPageArea")}, QStringLiteral("settingsPanel"));
        }
        QVERIFY(entries >= 3);
        QCOMPARE(sizes.size(), 1);

        // About, the last entry, scrolled to its end.
        QQuickItem* area = visible(window, QStringLiteral("settingsPageArea"));
        QVERIFY(visible(window, QStringLiteral("aboutPage")));
        QVERIFY(visible(window, QStringLiteral("settingsScrollBar")));
        area->setProperty("contentY", area->property("contentHeight").toReal() - area->height());
        QVERIFY(window.settle());
        QVERIFY(window.shoot(shotName() + QStringLiteral("-end")));
        verifyInside(window, {QStringLiteral("rightsSection"), QStringLiteral("websiteLink")},
                     QStringLiteral("settingsPageArea"));
        verifyApart(window, QStringLiteral("rightsSection"), QStringLiteral("settingsScrollBar"));
        window.stop();
    }
};

TAVIX_TEST_MAIN(TestPagesFit)
#include "tst_pagesfit.moc"
