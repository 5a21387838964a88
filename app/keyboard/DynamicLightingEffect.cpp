#include "DynamicLightingEffect.h"

#include "transport/ThreadHandOff.h"

#include <QDebug>
#include <QMutexLocker>

#include <cmath>
#include <ctime>
#include <random>

namespace {

constexpr int RainPatterns = 10;
constexpr int DropLife = 7;
// Patterns that send a second drop down the first column.
constexpr int DoubledPatterns[] = {3, 5, 9};
constexpr int Stars = 25;
constexpr float PhaseStep = 0.1f;
const QColor RainGround(220, 220, 220);
const QColor StarGround(200, 200, 200);

std::mt19937 seededTwister()
{
    std::random_device device;
    return std::mt19937(device() ^ quint32(std::time(nullptr)));
}

bool doubled(int pattern)
{
    for (int entry : DoubledPatterns) {
        if (entry == pattern)
            return true;
    }
    return false;
}

} // namespace

DynamicLightingEffect::DynamicLightingEffect(QObject* parent)
    : QThread(parent)
    , m_palette {QColor(255, 0, 0),   QColor(255, 125, 0), QColor(255, 255, 0), QColor(0, 255, 0),
                 QColor(0, 255, 125), QColor(0, 0, 255),   QColor(125, 0, 255), QColor(100, 255, 0)}
{
    announceEnds(this);
}

DynamicLightingEffect::~DynamicLightingEffect()
{
    {
        const QMutexLocker locker(&m_lock);
        m_running = false;
        m_active = false;
        m_wake.wakeAll();
    }
    wait();
    announceJoined(this);
}

bool DynamicLightingEffect::Init(const QString& deviceName)
{
    const std::optional<KeyPositionGrid> grid = KeyPositionGrid::load(deviceName);
    const QMutexLocker locker(&m_lock);
    m_grid = grid.value_or(KeyPositionGrid());
    return grid.has_value();
}

void DynamicLightingEffect::setKeyItems(const QList<QPointer<QQuickItem>>& items)
{
    const QMutexLocker locker(&m_lock);
    m_keyItems = items;
}

int DynamicLightingEffect::keyCount() const
{
    const QMutexLocker locker(&m_lock);
    return m_keyItems.size();
}

void DynamicLightingEffect::run()
{
    const Timing timing = Timing::current();
    while (m_running) {
        m_step = 0;
        m_raindrops.clear();
        m_phase = 0;
        while (m_active) {
            switch (m_mode) {
            case Wave:
                m_raindrops.clear();
                m_phase = 0;
                setKeyboardLightingWave();
                pause(timing.waveMs);
                break;
            case Colourful:
                m_phase = 0;
                setKeyboardLightingColorful();
                pause(timing.colourfulMs);
                break;
            case Breathing:
                setKeyboardLightingBreathing();
                pause(timing.breathingMs);
                break;
            case Starlight:
                setKeyboardLightingStarlight();
                pause(timing.starlightMs);
                break;
            default:
                // No frame for an unknown mode, and no spinning either.
                pause(timing.idleMs);
                break;
            }
        }
        pause(timing.idleMs);
    }
}

void DynamicLightingEffect::pause(int ms)
{
    QMutexLocker locker(&m_lock);
    if (m_running)
        m_wake.wait(&m_lock, ulong(ms));
}

void DynamicLightingEffect::showFrame(const Frame& frame)
{
    runOnThreadOf(this, [this, frame] { paint(frame); });
}

void DynamicLightingEffect::paint(const Frame& frame)
{
    QList<QPointer<QQuickItem>> items;
    {
        const QMutexLocker locker(&m_lock);
        items = m_keyItems;
    }
    const auto paintKey = [&items](int index, const QColor& colour) {
        if (index >= 0 && index < items.size() && items.at(index))
            items.at(index)->setProperty("keyLightingColor", colour);
    };
    if (frame.fill.isValid()) {
        for (int i = 0; i < items.size(); ++i)
            paintKey(i, frame.fill);
    }
    for (const auto& key : frame.keys)
        paintKey(key.first, key.second);
}

// The colours move one band to the right per frame.
void DynamicLightingEffect::setKeyboardLightingWave()
{
    Frame frame;
    {
        const QMutexLocker locker(&m_lock);
        const int shift = m_step;
        m_grid.forEachKey([&](int, int col, int key) {
            const int colour =
                ((shift - m_grid.band(col)) % KeyPositionGrid::Bands + KeyPositionGrid::Bands) % KeyPositionGrid::Bands;
            frame.keys.append({key, m_palette.at(colour)});
        });
    }
    ++m_step;
    showFrame(frame);
}

void DynamicLightingEffect::setKeyboardLightingColorful()
{
    Frame frame;
    frame.fill = RainGround;
    addRaindrops(drawPattern());
    moveRaindrops(frame);
    showFrame(frame);
}

int DynamicLightingEffect::drawPattern()
{
    std::mt19937 twister = seededTwister();
    int pattern = std::uniform_int_distribution<int>(0, RainPatterns)(twister);
    if (pattern == m_lastPattern)
        ++pattern;
    m_lastPattern = pattern;
    qDebug() << "n:" << pattern;
    return pattern;
}

// Pattern 0 sends no drop, 1 one down every second column, the others one
// down each column ending in their digit.
void DynamicLightingEffect::addRaindrops(int pattern)
{
    const QMutexLocker locker(&m_lock);
    const int rows = m_grid.rows;
    for (int col = 0; pattern != 0 && col < m_grid.cols; ++col) {
        const bool falls = pattern == 1 ? col % 2 == 0 : col % RainPatterns == pattern;
        if (!falls)
            continue;
        const QColor colour = m_palette.at(col % KeyPositionGrid::Bands);
        m_raindrops.append({-1, col, 1, DropLife, rows, colour});
        if (doubled(pattern))
            m_raindrops.append({-1, 0, 1, DropLife, rows, colour});
    }
}

// Each drop lights the first key at or right of its column in the row it
// reaches; a drop at its end of life, or below the layout, lights none.
void DynamicLightingEffect::moveRaindrops(Frame& frame)
{
    const QMutexLocker locker(&m_lock);
    for (auto drop = m_raindrops.begin(); drop != m_raindrops.end();) {
        const int lifeBefore = drop->life;
        drop->row += drop->speed;
        drop->life -= 1;
        if (drop->row > drop->limit)
            drop->row = drop->limit - 1;
        if (lifeBefore < 2) {
            drop = m_raindrops.erase(drop);
            continue;
        }
        for (int col = drop->column; col < m_grid.usedCols(); ++col) {
            const int key = m_grid.keyAt(drop->row, col);
            if (key >= 0) {
                frame.keys.append({key, drop->colour});
                drop->column = col;
                break;
            }
        }
        ++drop;
    }
}

void DynamicLightingEffect::setKeyboardLightingBreathing()
{
    m_phase += PhaseStep;
    const double factor = (std::sin(m_phase) + 1) * 0.5;
    Frame frame;
    {
        const QMutexLocker locker(&m_lock);
        m_grid.forEachKey([&](int, int col, int key) {
            const QColor& base = m_palette.at(m_grid.band(col));
            frame.keys.append(
                {key, QColor(int(base.red() * factor), int(base.green() * factor), int(base.blue() * factor))});
        });
    }
    showFrame(frame);
}

void DynamicLightingEffect::setKeyboardLightingStarlight()
{
    Frame frame;
    frame.fill = StarGround;
    m_starKeys.clear();
    const int count = keyCount();
    if (count > 0) {
        std::mt19937 twister = seededTwister();
        std::uniform_int_distribution<int> pick(0, count - 1);
        for (int i = 0; i < Stars; ++i)
            m_starKeys.append(pick(twister));
    }
    for (int key : m_starKeys)
        frame.keys.append({key, m_palette.at(key % KeyPositionGrid::Bands)});
    showFrame(frame);
}
