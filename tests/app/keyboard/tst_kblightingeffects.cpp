#include "TestMain.h"

#include "keyboard/DynamicLightingEffect.h"
#include "keyboard/KBLightingEffectsManager.h"
#include "keyboard/KeyPositionGrid.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QThread>

#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using Keys = KBLightingEffectsManager::Keys;
using Preset = void (*)(const Keys&);

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);

QJsonObject key(double x = 0, double w = 1)
{
    QJsonObject object;
    if (x != 0)
        object.insert("x", x);
    if (w != 1)
        object.insert("w", w);
    return object;
}

// rows rows of perRow keys one unit wide: columns 0, 4, 8, ...
QJsonArray plainLayout(int rows, int perRow)
{
    QJsonArray layout;
    for (int r = 0; r < rows; ++r) {
        QJsonArray row;
        for (int k = 0; k < perRow; ++k)
            row.append(key());
        layout.append(row);
    }
    return layout;
}

// The items of a test, painted through their dynamic properties.
class KeyItems
{
public:
    explicit KeyItems(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_items.push_back(std::make_unique<QQuickItem>());
            m_items.back()->setProperty("keyLightingColor", QColor());
            m_keys.append(m_items.back().get());
        }
    }
    Keys keys() const { return m_keys; }
    QQuickItem* at(int i) const { return m_items.at(size_t(i)).get(); }
    QColor colour(int i) const { return at(i)->property("keyLightingColor").value<QColor>(); }
    void name(int i, const QString& name, int code = 0)
    {
        at(i)->setProperty("name", name);
        at(i)->setProperty("keyCode", code);
    }

private:
    std::vector<std::unique_ptr<QQuickItem>> m_items;
    Keys m_keys;
};

// Notes the thread of every property change of the items it watches.
class PaintThreads : public QObject
{
public:
    QSet<QThread*> threads;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange) {
            threads.insert(QThread::currentThread());
            ++count;
        }
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Preset)

// The lighting previews on plain key items over layouts made for the test:
// the still colourings by position and by key set, and the animation frames.
class TestKBLightingEffects : public QObject
{
    Q_OBJECT

private slots:
    void init() { DynamicLightingEffect::Timing::setForTest({}); }

    void topToBottomSteps()
    {
        const KeyPositionGrid grid = KeyPositionGrid::fromLayout(plainLayout(6, 1));
        KeyItems items(6);
        KBLightingEffectsManager::setKeyboardTopToBottomGradient(grid, items.keys(), Red, Blue);
        const QList<QColor> expected {QColor(255, 0, 0),   QColor(204, 0, 51), QColor(153, 0, 102),
                                      QColor(102, 0, 153), QColor(51, 0, 204), QColor(0, 0, 255)};
        for (int row = 0; row < 6; ++row)
            QCOMPARE(items.colour(row), expected.at(row));
    }

    // 45 quarter columns: ten plain keys and one of 1.25 units.
    void bandsOfFortyFiveColumns()
    {
        QJsonArray row;
        for (int k = 0; k < 10; ++k)
            row.append(key());
        row.append(key(0, 1.25));
        const KeyPositionGrid grid = KeyPositionGrid::fromLayout(QJsonArray {QJsonValue(row)});
        QCOMPARE(grid.cols, 45);
        QCOMPARE(grid.band(4), 0);
        QCOMPARE(grid.band(5), 1);
        QCOMPARE(grid.band(34), 6);
        QCOMPARE(grid.band(35), 7);
        QCOMPARE(grid.band(44), 7);

        KeyItems items(11);
        KBLightingEffectsManager::setKeyboardLightingRandomColor(grid, items.keys());
        QCOMPARE(items.colour(0), QColor(255, 0, 0));
        QCOMPARE(items.colour(8), QColor(36, 0, 255));  // column 32
        QCOMPARE(items.colour(9), QColor(235, 0, 255)); // column 36
        QCOMPARE(items.colour(10), QColor(235, 0, 255));
    }

    void leftToRightSteps()
    {
        // 24 keys: 95 quarter columns with a last key of 0.75 units, so the
        // step is 9 and the last key's column 92 gives 10 steps.
        QJsonArray row;
        for (int k = 0; k < 23; ++k)
            row.append(key());
        row.append(key(0, 0.75));
        const KeyPositionGrid grid = KeyPositionGrid::fromLayout(QJsonArray {QJsonValue(row)});
        QCOMPARE(grid.cols, 95);
        KeyItems items(24);
        KBLightingEffectsManager::setKeyboardLeftToRightGradient(grid, items.keys(), Red, Blue);
        QCOMPARE(items.colour(0), Red);
        QCOMPARE(items.colour(5), QColor(204, 0, 51)); // column 20: 2 steps of 9
        QCOMPARE(items.colour(23), Blue);
        // One colour at both ends is one plain colour.
        KBLightingEffectsManager::setKeyboardLeftToRightGradient(grid, items.keys(), Red, Red);
        KBLightingEffectsManager::setKeyboardTopToBottomGradient(grid, items.keys(), Red, Red);
        for (int k = 0; k < 24; ++k)
            QCOMPARE(items.colour(k), Red);
    }

    // Under ten columns every column is a step; one row takes the start.
    void smallLayoutsPaint()
    {
        const KeyPositionGrid narrow = KeyPositionGrid::fromLayout(plainLayout(2, 2));
        QCOMPARE(narrow.cols, 8);
        KeyItems items(4);
        KBLightingEffectsManager::setKeyboardLeftToRightGradient(narrow, items.keys(), Red, Blue);
        QCOMPARE(items.colour(1), QColor(153, 0, 102)); // column 4: 0.4
        KBLightingEffectsManager::setKeyboardLightingRandomColor(narrow, items.keys());
        QCOMPARE(items.colour(0), QColor(255, 0, 0)); // bands one column wide

        const KeyPositionGrid single = KeyPositionGrid::fromLayout(plainLayout(1, 3));
        KBLightingEffectsManager::setKeyboardTopToBottomGradient(single, items.keys(), Red, Blue);
        QCOMPARE(items.colour(2), Red);

        KBLightingEffectsManager::setKeyboardVMark(single, items.keys());
        QCOMPARE(items.colour(0), White);
        QCOMPARE(items.colour(2), White);
    }

    // Cells beyond the items and items gone are skipped.
    void missingItemsAreSkipped()
    {
        const KeyPositionGrid grid = KeyPositionGrid::fromLayout(plainLayout(1, 4));
        KeyItems items(2);
        Keys keys = items.keys();
        keys[1] = nullptr;
        KBLightingEffectsManager::setKeyboardTopToBottomGradient(grid, keys, Blue, Red);
        QCOMPARE(items.colour(0), Blue);
        QVERIFY(!items.colour(1).isValid());
        KBLightingEffectsManager::setKeyboardTopToBottomGradient(QStringLiteral("No Such Keyboard"), items.keys(), Red,
                                                                 Red);
        QCOMPARE(items.colour(0), Blue);
    }

    void blueSkyAndVMark()
    {
        const KeyPositionGrid grid = KeyPositionGrid::fromLayout(plainLayout(6, 14));
        KeyItems items(84);
        KBLightingEffectsManager::setKeyboardBlueSky(grid, items.keys());
        QCOMPARE(items.colour(0), Blue);
        QCOMPARE(items.colour(1), White);
        QCOMPARE(items.colour(5), Blue);
        QCOMPARE(items.colour(14 + 10), White);
        QCOMPARE(items.colour(5 * 14 + 3), White);
        QCOMPARE(items.colour(4 * 14 + 3), Blue);

        KBLightingEffectsManager::setKeyboardVMark(grid, items.keys());
        QCOMPARE(items.colour(5 * 14 + 3), Blue); // bottom row, key 3
        QCOMPARE(items.colour(5 * 14 + 4), White);
        QCOMPARE(items.colour(0 * 14 + 10), Blue); // top row, key 10
        QCOMPARE(items.colour(0 * 14 + 6), White);
    }

    void keySets_data()
    {
        QTest::addColumn<Preset>("preset");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("blue");
        const Preset moba = &KBLightingEffectsManager::setKeyboardMOBA;
        const Preset fps = &KBLightingEffectsManager::setKeyboardFPS;
        const Preset car = &KBLightingEffectsManager::setKeyboardCAR;
        QTest::newRow("MOBA letter") << moba << "Q" << 20 << true;
        QTest::newRow("MOBA name") << moba << "Esc" << 41 << true;
        QTest::newRow("MOBA code") << moba << "Ctrl" << 224 << true;
        QTest::newRow("MOBA other") << moba << "Z" << 29 << false;
        QTest::newRow("MOBA shift") << moba << "Shift" << 225 << false;
        QTest::newRow("empty name") << moba << "" << 0 << true;
        QTest::newRow("FPS substring") << fps << "WE" << 0 << true;
        QTest::newRow("FPS two-character") << fps << "%\n5" << 34 << true;
        QTest::newRow("CAR arrow") << car << "↑" << 82 << true;
        QTest::newRow("CAR not Q") << car << "Q" << 20 << false;
        QTest::newRow("case counts") << car << "a" << 4 << false;
    }

    void keySets()
    {
        QFETCH(Preset, preset);
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(bool, blue);
        KeyItems items(1);
        items.name(0, name, code);
        preset(items.keys());
        QCOMPARE(items.colour(0), blue ? Blue : White);
    }

    void unstartedEffectIsDeletedAtOnce()
    {
        QElapsedTimer clock;
        clock.start();
        auto effect = std::make_unique<DynamicLightingEffect>();
        QVERIFY(effect->Init(QStringLiteral("Korrin K104")));
        QVERIFY(!effect->Init(QStringLiteral("No Such Keyboard")));
        effect.reset();
        QVERIFY(clock.elapsed() < 100);
    }

    void waveMovesOneBandPerFrame()
    {
        DynamicLightingEffect effect;
        QVERIFY(effect.Init(QStringLiteral("Korrin K104")));
        KeyItems items(1);
        effect.setKeyItems(items.keys());
        // Esc is key 0, in band 0.
        effect.setKeyboardLightingWave();
        QCOMPARE(items.colour(0), QColor(255, 0, 0));
        effect.setKeyboardLightingWave();
        QCOMPARE(items.colour(0), QColor(255, 125, 0));
    }

    void breathingStartsAboveHalf()
    {
        DynamicLightingEffect effect;
        QVERIFY(effect.Init(QStringLiteral("Korrin K104")));
        KeyItems items(1);
        effect.setKeyItems(items.keys());
        effect.setKeyboardLightingBreathing();
        const int red = int(255 * (std::sin(0.1f) + 1) * 0.5);
        QCOMPARE(items.colour(0), QColor(red, 0, 0));
    }

    void rainNeverRepeatsItsPattern()
    {
        DynamicLightingEffect effect;
        QVERIFY(effect.Init(QStringLiteral("Korrin K104")));
        KeyItems items(3);
        effect.setKeyItems(items.keys());
        int last = -1;
        for (int frame = 0; frame < 40; ++frame) {
            effect.setKeyboardLightingColorful();
            QVERIFY(effect.lastPattern() != last);
            QVERIFY(effect.lastPattern() >= 0 && effect.lastPattern() <= 11);
            last = effect.lastPattern();
        }
        effect.setKeyboardLightingStarlight();
        effect.setKeyItems({});
        effect.setKeyboardLightingStarlight();
    }

    // Run on the effect's thread, the frames still paint on this one; an
    // unknown mode idles instead of spinning, and the end does not wait out
    // a pause.
    void runningEffectPaintsOnTheGuiThread()
    {
        DynamicLightingEffect::Timing::setForTest({10, 10, 10, 10, 50});
        auto effect = std::make_unique<DynamicLightingEffect>();
        QVERIFY(effect->Init(QStringLiteral("Korrin K104")));
        KeyItems items(20);
        PaintThreads painted;
        for (int i = 0; i < 20; ++i)
            items.at(i)->installEventFilter(&painted);
        effect->setKeyItems(items.keys());
        effect->setMode(DynamicLightingEffect::Starlight);
        effect->setActive(true);
        effect->start();
        QTRY_VERIFY(painted.count > 40);
        QCOMPARE(painted.threads, QSet<QThread*> {QThread::currentThread()});

        effect->setMode(7);
        QTest::qWait(50);
        const std::clock_t before = std::clock();
        QThread::msleep(300);
        QVERIFY2(std::clock() - before < CLOCKS_PER_SEC / 10, "the effect thread spins");

        DynamicLightingEffect::Timing::setForTest({});
        QElapsedTimer clock;
        clock.start();
        effect.reset();
        QVERIFY(clock.elapsed() < 500);
    }
};

TAVIX_TEST_MAIN(TestKBLightingEffects)
#include "tst_kblightingeffects.moc"
