#include "ScreenWalk.h"

#include "DevicePageWindow.h"

#include "shell/ViewHandler.h"

#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// How long a page takes to show what it read (the simulated devices answer
// at once), and how long the home page's switch to the device page fades.
constexpr int SettleMs = 400;
constexpr int PageSwitchMs = 800;
// Long enough for a tip over the character clicked to show.
constexpr int PickSettleMs = 1000;
constexpr int AppearTimeoutMs = 10000;
// An Image's status once its picture is loaded.
constexpr int ImageReady = 1;
// The palette's character a key is given: a letter on the keyboard ones.
constexpr int PickedCharacter = 30;
// A list smaller than this is no page.
constexpr qreal MinScrolledHeight = 200;

// The rows of tabs a page may show, outer ones first: each is walked from
// its first tab, which the page opens on, and left there again.
const char* const TabRows[] = {"lightingTab", "remapTab", "paletteTab", "characterTab"};

// The first text an item shows: the caption of a tab or a bar entry.
QString captionOf(QQuickItem* item)
{
    const QString text = item->property("text").toString();
    if (!text.isEmpty())
        return text;
    for (QQuickItem* child : item->childItems()) {
        const QString caption = captionOf(child);
        if (!caption.isEmpty())
            return caption;
    }
    return QString();
}

QString fileSafe(const QString& text)
{
    return QString(text).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-"));
}

} // namespace

ScreenWalk::ScreenWalk(const DevicePageWindow& window, const QString& folder, const QString& prefix)
    : m_window(window)
    , m_folder(folder)
    , m_prefix(prefix)
{
}

bool ScreenWalk::home()
{
    // Listed, opened, and its picture shown.
    const auto shown = [this] {
        QQuickItem* picture = visibleItem(QStringLiteral("selectedImage"));
        return picture && picture->property("status").toInt() == ImageReady
               && visibleItem(QStringLiteral("enterDevice"));
    };
    if (!QTest::qWaitFor(shown, AppearTimeoutMs)) {
        fail(QStringLiteral("the device never showed on the home page"));
        return false;
    }
    QTest::qWait(SettleMs);
    shoot(QStringLiteral("00-home"));
    return true;
}

void ScreenWalk::overview()
{
    if (!click(QStringLiteral("overviewButton")))
        return;
    if (!waitFor(QStringLiteral("overviewPopup")))
        return fail(QStringLiteral("the overview did not open"));
    QTest::qWait(SettleMs);
    shoot(QStringLiteral("01-overview"));
    click(QStringLiteral("overviewClose"));
    if (!QTest::qWaitFor([this] { return !visibleItem(QStringLiteral("overviewPopup")); }))
        fail(QStringLiteral("the overview did not close"));
}

void ScreenWalk::devicePages()
{
    if (!click(QStringLiteral("enterDevice")))
        return fail(QStringLiteral("no way into the device page"));
    if (!waitFor(QStringLiteral("module0"))) {
        shoot(QStringLiteral("10-no-device-page"));
        return fail(QStringLiteral("the device page shows no module bar"));
    }
    QTest::qWait(PageSwitchMs);
    QQuickItem* page = visibleItem(QStringLiteral("devicePage"));
    for (int index = 0; QQuickItem* entry = visibleItem(QStringLiteral("module%1").arg(index)); ++index) {
        const QString name = QStringLiteral("%1-%2").arg(index + 10).arg(fileSafe(captionOf(entry)));
        m_window.click(entry);
        if (!QTest::qWaitFor([&] { return page->property("selected").toInt() == index; }, AppearTimeoutMs)) {
            fail(name + QStringLiteral(" did not open"));
            continue;
        }
        QTest::qWait(SettleMs);
        shoot(name);
        shootScrolled(name);
        walkTabs(name);
        pickInPalette(name);
    }
    click(QStringLiteral("homeButton"));
}

void ScreenWalk::walkTabs(const QString& page)
{
    for (const char* row : TabRows) {
        const QString prefix = QLatin1String(row);
        QQuickItem* first = visibleItem(prefix + QLatin1Char('0'));
        if (!first)
            continue;
        for (int index = 1; QQuickItem* tab = visibleItem(prefix + QString::number(index)); ++index) {
            m_window.click(tab);
            QTest::qWait(SettleMs);
            shoot(QStringLiteral("%1-%2%3-%4").arg(page, prefix).arg(index).arg(fileSafe(captionOf(tab))));
        }
        m_window.click(first);
        QTest::qWait(SettleMs);
    }
}

// A key of the device selected, then a character of the palette clicked
// onto it, as a user remaps a key.
void ScreenWalk::pickInPalette(const QString& page)
{
    // The mouse's keyboard palette.
    if (click(QStringLiteral("paletteTab2")))
        QTest::qWait(SettleMs);
    QQuickItem* palette = visibleItem(QStringLiteral("characterHolder"));
    QQuickItem* key = visibleItem(QStringLiteral("keyButton0"));
    if (!palette) {
        palette = visibleItem(QStringLiteral("characterContent"));
        QQuickItem* label = visibleItem(QStringLiteral("centerText"));
        key = label ? label->parentItem()->parentItem() : nullptr;
    }
    const QList<QQuickItem*> characters = palette ? palette->childItems() : QList<QQuickItem*>();
    if (!key || characters.size() <= PickedCharacter)
        return;
    m_window.click(key);
    QTest::qWait(SettleMs);
    m_window.click(characters.at(PickedCharacter));
    QTest::qWait(PickSettleMs);
    shoot(page + QStringLiteral("-picked"));
}

void ScreenWalk::settings()
{
    if (!click(QStringLiteral("settingsButton")) || !waitFor(QStringLiteral("settingsPanel")))
        return fail(QStringLiteral("the software settings did not open"));
    for (int index = 0; QQuickItem* entry = m_window.shown(QStringLiteral("settingsEntry%1").arg(index)); ++index) {
        if (!entry->isVisible())
            continue;
        m_window.click(entry);
        QTest::qWait(SettleMs);
        const QString name = QStringLiteral("%1-settings-%2").arg(index + 90).arg(fileSafe(captionOf(entry)));
        shoot(name);
        shootScrolled(name);
    }
}

QQuickItem* ScreenWalk::visibleItem(const QString& objectName) const
{
    return MainViewHarness::visibleBelow(m_window.view()->rootObject(), objectName);
}

QQuickItem* ScreenWalk::waitFor(const QString& objectName)
{
    QQuickItem* item = nullptr;
    return QTest::qWaitFor([&] { return (item = visibleItem(objectName)) != nullptr; }, AppearTimeoutMs) ? item
                                                                                                         : nullptr;
}

bool ScreenWalk::click(const QString& objectName)
{
    QQuickItem* item = visibleItem(objectName);
    if (item)
        m_window.click(item);
    return item != nullptr;
}

// The page again with what it scrolls brought to its end, where a page is
// longer than its place.
void ScreenWalk::shootScrolled(const QString& page)
{
    QList<QQuickItem*> scrolled;
    std::function<void(QQuickItem*)> scroll = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            const qreal end = child->property("contentHeight").toReal() - child->height();
            if (child->inherits("QQuickFlickable") && child->height() >= MinScrolledHeight && end > 1) {
                child->setProperty("contentY", end);
                scrolled.append(child);
            }
            scroll(child);
        }
    };
    scroll(m_window.view()->rootObject());
    if (scrolled.isEmpty())
        return;
    QTest::qWait(SettleMs);
    shoot(page + QStringLiteral("-end"));
    for (QQuickItem* item : qAsConst(scrolled))
        item->setProperty("contentY", 0);
}

void ScreenWalk::shoot(const QString& page)
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("%1-%2.png").arg(m_prefix, page));
    if (m_window.picture().save(path))
        ++m_written;
    else
        fail(QStringLiteral("could not write ") + path);
}
