#include "KeyboardPageWindow.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "MousePageWindow.h"
#include "PageFit.h"
#include "TestMain.h"

#include "keyremap/KeyBoardDataHandler.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickItem>
#include <QSvgRenderer>

namespace {

constexpr int KeyboardRemapModule = 2;
constexpr int MouseRemapModule = 21;
// The smallest text the pages draw (an on-screen key's corner label), at
// scale 1: a caption that shrinks to fit its tile stops there.
constexpr qreal SmallestText = 9;
// A tile's picture is drawn at 18 units; smaller it says nothing.
constexpr qreal SmallestDrawing = 16;
constexpr int SettleMs = 400;
// Rounding of scaled geometry and of a line's height.
constexpr qreal Slack = 0.5;

const QString Folder = QStringLiteral(":/Image/Function/Remap/Characters/");

// What a key does, as the device is told: picture names stand for it.
using Function = QString;

Function function(int type, int code, int modifier = 0)
{
    return QStringLiteral("%1/%2/%3").arg(type).arg(code, 0, 16).arg(modifier, 0, 16);
}

// Each picture the palettes, keys and overview show, with the functions it
// stands for: the key-code table's, and the profile keys'.
QHash<QString, QSet<Function>> pictures()
{
    QHash<QString, QSet<Function>> found;
    const KeyCodeTable table =
        KeyBoardDataHandler::loadKeyCodeConfig({{QStringLiteral("country"), QStringLiteral("standard")}});
    for (const KeyCodeConfigInfo& entry : table) {
        if (!entry.image.isEmpty())
            found[entry.image].insert(function(entry.type, entry.code, entry.mCode));
    }
    // Keyboard functions (type 9): previous, next and a given configuration.
    found[QStringLiteral("previousProfile")].insert(function(9, 0x28));
    found[QStringLiteral("nextProfile")].insert(function(9, 0x27));
    for (int profile = 1; profile <= 4; ++profile)
        found[QStringLiteral("profile%1").arg(profile)].insert(function(9, 0x24, profile));
    return found;
}

QImage render(const QString& file)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return {};
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The pixel size a caption is drawn at: a text that fits its place by
// shrinking draws smaller than its font asks.
qreal drawnSize(const QQuickItem* text)
{
    const QFont font = text->property("font").value<QFont>();
    const int lines = qMax(1, text->property("lineCount").toInt());
    const qreal lineHeight = text->property("contentHeight").toReal() / lines;
    return font.pixelSize() * lineHeight / QFontMetricsF(font).height();
}

} // namespace

// The characters of the remap palettes as a user sees them: every function
// its own drawing, in a look for each theme, and every tile a caption large
// enough to read or a drawing of what it does.
class TestRemapCharacters : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;

    static void addThemes()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("light") << "_day";
        QTest::newRow("dark") << "_dark";
    }

    static void addScales()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("default size") << 1.0f;
        QTest::newRow("smallest scale") << 0.8f;
    }

    // What is wrong with one tile of a palette, or nothing: a caption too
    // small or cut short, a tile with neither caption nor drawing, or a
    // drawing in the other theme's look, which does not show on its tile.
    static QString fault(QQuickItem* tile, qreal scale, bool dark)
    {
        QString caption;
        QString fault;
        bool drawn = false;
        MainViewHarness::forEachVisible(tile, [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
                caption = item->property("text").toString();
                const qreal size = drawnSize(item);
                if (size < SmallestText * scale - Slack)
                    fault = QStringLiteral("\"%1\" drawn at %2 px").arg(caption).arg(size);
                else if (PageFit::cutShort(item))
                    fault = QStringLiteral("\"%1\" cut short").arg(caption);
            } else if (item->inherits("QQuickImage")) {
                const QString source = item->property("source").toUrl().toString();
                const QString look = dark ? QStringLiteral("_dark.svg") : QStringLiteral("_day.svg");
                if (!source.endsWith(look))
                    fault = source + QStringLiteral(" in the other theme's look");
                else if (item->property("status").toInt() != 1 || item->width() < SmallestDrawing * scale - Slack)
                    fault = source + QStringLiteral(" not drawn");
                drawn = true;
            }
        });
        if (fault.isEmpty() && caption.isEmpty() && !drawn)
            fault = QStringLiteral("neither caption nor drawing for ") + tile->property("keywords").toString()
                + tile->property("keyword").toString();
        return fault;
    }

    // The tiles of each tab of a palette, in both themes.
    static void verifyTiles(const DevicePageWindow& window, const QStringList& tabs, const QString& holderName)
    {
        QFETCH(float, scale);
        QStringList faults;
        for (const QString& theme : {ThemeManager::LightTheme, ThemeManager::DarkTheme}) {
            window.view()->themeManager()->setCurrentTheme(theme);
            for (const QString& tabName : tabs) {
                QQuickItem* tab = window.shown(tabName);
                QVERIFY2(tab, qPrintable(tabName));
                window.click(tab);
                QTest::qWait(SettleMs);
                QVERIFY(window.shoot(QStringLiteral("remapcharacters-%1-%2-%3").arg(tabName, theme).arg(scale)));
                QQuickItem* holder = window.shown(holderName);
                QVERIFY2(holder, qPrintable(tabName));
                // A keyboard's characters are made in steps.
                QTRY_VERIFY(!holder->property("making").toBool());
                QVERIFY2(!holder->childItems().isEmpty(), qPrintable(tabName));
                for (QQuickItem* tile : holder->childItems()) {
                    if (!tile->isVisible())
                        continue;
                    const QString found = fault(tile, scale, theme == ThemeManager::DarkTheme);
                    if (!found.isEmpty())
                        faults.append(tabName + QStringLiteral(", ") + theme + QStringLiteral(": ") + found);
                }
            }
        }
        window.view()->themeManager()->setCurrentTheme(ThemeManager::LightTheme);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

private slots:
    // Two functions never share a picture, in either theme's look: a user
    // tells the characters apart by their drawings alone where a tile has
    // no room for a caption.
    void everyFunctionHasItsOwnDrawing_data() { addThemes(); }
    void everyFunctionHasItsOwnDrawing()
    {
        QFETCH(QString, look);
        const QHash<QString, QSet<Function>> named = pictures();
        QVERIFY(named.size() > 50);
        QHash<QByteArray, QString> byDrawing;
        QStringList faults;
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            const QImage image = render(Folder + it.key() + look + QStringLiteral(".svg"));
            if (image.isNull()) {
                faults.append(it.key() + QStringLiteral(": no drawing"));
                continue;
            }
            const QByteArray drawing(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
            const QString other = byDrawing.value(drawing);
            if (!other.isEmpty() && !named.value(other).intersects(it.value()))
                faults.append(it.key() + QStringLiteral(" is drawn as ") + other);
            byDrawing.insert(drawing, it.key());
        }
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void keyboardPalettes_data() { addScales(); }
    void keyboardPalettes()
    {
        QFETCH(float, scale);
        LogCapture log;
        KeyboardPageWindow window;
        QVERIFY(window.start(QStringLiteral("Korrin K104"), QStringLiteral("wired")));
        window.zoom(scale);
        QVERIFY(window.openPage(KeyboardRemapModule));
        QTRY_VERIFY(window.shown(QStringLiteral("characterTab1")));
        verifyTiles(window, {QStringLiteral("characterTab0"), QStringLiteral("characterTab1")},
                    QStringLiteral("characterContent"));
        window.stop();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void mousePalettes_data() { addScales(); }
    void mousePalettes()
    {
        QFETCH(float, scale);
        LogCapture log;
        MousePageWindow window;
        QVERIFY(window.start(QStringLiteral("Oskel X1"), QStringLiteral("wireless")));
        window.zoom(scale);
        QVERIFY(window.openPage(MouseRemapModule));
        QTRY_VERIFY(window.shown(QStringLiteral("paletteTab2")));
        verifyTiles(window,
                    {QStringLiteral("paletteTab0"), QStringLiteral("paletteTab1"), QStringLiteral("paletteTab2")},
                    QStringLiteral("characterHolder"));
        window.stop();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(TestRemapCharacters)
#include "tst_remapcharacters.moc"
