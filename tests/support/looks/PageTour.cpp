#include "PageTour.h"

#include "CheckingBuild.h"
#include "DevicePageWindow.h"
#include "KeyItems.h"
#include "LocalUpdateLog.h"
#include "MainViewHarness.h"
#include "TestPaths.h"

#include "devices/DeviceManager.h"
#include "keyremap/KBServiceManager.h"
#include "shell/LanguageHandler.h"
#include "shell/LanguageManager.h"
#include "shell/ViewHandler.h"
#include "shell/firmware/FirmwareUpdateLog.h"

#include <QFileInfo>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

constexpr int AppearTimeoutMs = 10000 * kCheckingBuildSlowdown;
// An Image's and a Loader's status once ready.
constexpr int ImageReady = 1;
constexpr int LoaderReady = 1;
// The palette's character a key is given: a letter on the keyboard ones.
constexpr int PickedCharacter = 30;
// The mouse's button given it: not the left one, which must keep its
// function (a toast says so).
const char* const PickedMouseButton = "keyButton1";
// A keyboard's knob: turned left and right, rolled forward and backward,
// pressed.
constexpr int KnobPositions = 5;
// Where a click on the settings' mask lands, off the panel: across its width.
constexpr qreal OffThePanel = 0.02;
// A list smaller than this is no page.
constexpr qreal MinScrolledHeight = 200;

// The main window's dialogs that show what their callers give them (a
// title, a text, the update log), opened as those callers open them: by
// the signal or function in the window's QML that a user's step or the
// program sets off, then shown once ready holds, and closed as the caller
// closes them. Keyed by the objectName their host gives them.
struct Caller
{
    const char* dialog;
    const char* open;
    const char* ready;
    const char* close;
};
const Caller Callers[] = {
    {"nameEntry", "switchView.configure(); configurations.item.addConfigure()", "true",
     "root.closeDialog(nameEntry); profileMask.clicked()"},
    {"confirmation", "switchView.configure(); configurations.item.deleteKeyboardConfigure(0)", "true",
     "root.closeDialog(confirmation); profileMask.clicked()"},
    {"notice", "config_set_HL.noVersion()", "true", "root.closeNotice()"},
    {"softwareUpdate", "config_set_HL.lowVersion()", "config_set_HL.latestUpdateLog !== ''", "softwareUpdate.close()"},
    {"driverUpdateLog", "config_set_HL.openDriverUpdateLogPopup()", "driverUpdateLog.log !== ''",
     "driverUpdateLog.close()"},
    {"zoomConfirmation", "root.openZoomConfirmation()", "true", "zoomConfirmation.item.confirmAction()"},
    // Over the cloud profiles it deletes from.
    {"cloudDeletion", "root.openDialog(downloadDialog); downloadDialog.item.deleteAction(0)", "true",
     "cloudDeletion.item.cancelAction(); root.closeDialog(downloadDialog)"},
    {"failureNotice", "device_manager_HL.emitFailNumber(3)", "true", "failureNotice.item.confirmAction()"},
    {"initNotice", "device_manager_HL.initFailed()", "true", "initNotice.item.confirmAction()"},
    {"progressDialog", "configure_Manager.progressChanged(40)", "true", "configure_Manager.progressChanged(100)"},
    // Filled first as a settings page's manager fills it from the server
    // (fillFirmwareLog).
    {"firmwareLog", "root.openFirmwareLog(false)", "firmwareLog.log !== ''", "firmwareLog.item.updateAction()"},
};

const Caller* callerOf(const QQuickItem* host)
{
    const QString dialog = host->property("properties").toMap().value(QStringLiteral("objectName")).toString();
    const auto found = std::find_if(std::begin(Callers), std::end(Callers),
                                    [&dialog](const Caller& caller) { return dialog == QLatin1String(caller.dialog); });
    return found == std::end(Callers) ? nullptr : found;
}

// The rows of tabs a page may show, outer ones first: each is walked from
// its first tab, which the page opens on, and left there again.
const char* const TabRows[] = {"lightingTab", "remapTab", "paletteTab", "characterTab"};

// The QML type an item was made from ("DialogHost" for
// "DialogHost_QMLTYPE_12").
QString typeOf(const QQuickItem* item)
{
    return QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
}

QString fileSafe(const QString& text)
{
    return QString(text).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-"));
}

// Whether a view is made to scroll up and down: it carries a scroll bar
// for it, shown or not.
bool hasScrollBar(const QQuickItem* view)
{
    const QList<QQuickItem*> children = view->childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) {
        return child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == Qt::Vertical;
    });
}

} // namespace

PageTour::PageTour(const DevicePageWindow& window, Visit visit)
    : m_window(window)
    , m_visit([this, visit = std::move(visit)](const QString& stop) {
        settle(stop);
        visit(stop);
    })
{
}

void PageTour::settle(const QString& stop)
{
    if (QString fault; !m_window.settle(&fault))
        fail(stop + QStringLiteral(": ") + fault);
}

bool PageTour::home()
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
    m_visit(QStringLiteral("00-home"));
    return true;
}

void PageTour::overview()
{
    if (!click(QStringLiteral("overviewButton")))
        return;
    if (!waitFor(QStringLiteral("overviewPopup")))
        return fail(QStringLiteral("the overview did not open"));
    // Its lists once the device is read for them.
    if (!QTest::qWaitFor([this] { return !visibleItem(QStringLiteral("overviewBusy")); }, AppearTimeoutMs))
        fail(QStringLiteral("the overview kept reading the device"));
    m_visit(QStringLiteral("01-overview"));
    visitScrolled(QStringLiteral("01-overview"));
    click(QStringLiteral("overviewClose"));
    if (!QTest::qWaitFor([this] { return !visibleItem(QStringLiteral("overviewPopup")); }))
        fail(QStringLiteral("the overview did not close"));
}

void PageTour::devicePages()
{
    if (!click(QStringLiteral("enterDevice")))
        return fail(QStringLiteral("no way into the device page"));
    if (!waitFor(QStringLiteral("module0"))) {
        m_visit(QStringLiteral("10-no-device-page"));
        return fail(QStringLiteral("the device page shows no module bar"));
    }
    settle(QStringLiteral("the device page"));
    QQuickItem* page = visibleItem(QStringLiteral("devicePage"));
    for (int index = 0; QQuickItem* entry = visibleItem(QStringLiteral("module%1").arg(index)); ++index) {
        m_window.click(entry);
        if (!QTest::qWaitFor([&] { return page->property("selected").toInt() == index; }, AppearTimeoutMs)
            || !pageMade(index)) {
            fail(QStringLiteral("module %1 did not open").arg(index));
            continue;
        }
        const QString name = QStringLiteral("%1-%2").arg(index + 10).arg(moduleName(index));
        m_visit(name);
        visitScrolled(name);
        walkTabs(name);
        openKnobLists(name);
        pickInPalette(name);
        visitDialogs(page, name + QStringLiteral("-dialog"));
    }
    click(QStringLiteral("homeButton"));
}

void PageTour::walkTabs(const QString& page)
{
    for (const char* row : TabRows) {
        const QString prefix = QLatin1String(row);
        QQuickItem* first = visibleItem(prefix + QLatin1Char('0'));
        if (!first)
            continue;
        for (int index = 1; QQuickItem* tab = visibleItem(prefix + QString::number(index)); ++index) {
            m_window.click(tab);
            m_visit(QStringLiteral("%1-%2%3").arg(page, prefix).arg(index));
        }
        m_window.click(first);
        settle(page);
    }
}

// Each position of a keyboard's knob clicked open, its list of choices
// shown, and closed again, as a user looks for a function to give it.
void PageTour::openKnobLists(const QString& page)
{
    for (int position = 1; position <= KnobPositions; ++position) {
        const QString button = QStringLiteral("knobButton%1").arg(position);
        if (!click(button))
            continue;
        if (!waitFor(QStringLiteral("knobChoice0")))
            fail(page + QStringLiteral(": the list of knob position %1 did not open").arg(position));
        m_visit(QStringLiteral("%1-knob%2").arg(page).arg(position));
        click(button);
        if (!QTest::qWaitFor([this] { return !visibleItem(QStringLiteral("knobChoices")); }))
            fail(page + QStringLiteral(": the list of knob position %1 did not close").arg(position));
    }
}

// A key of the device selected, then a character of the palette clicked
// onto it, as a user remaps a key.
void PageTour::pickInPalette(const QString& page)
{
    // The mouse's keyboard palette.
    if (click(QStringLiteral("paletteTab2")))
        settle(page);
    QQuickItem* palette = visibleItem(QStringLiteral("characterHolder"));
    QQuickItem* key = visibleItem(QLatin1String(PickedMouseButton));
    if (!palette) {
        palette = visibleItem(QStringLiteral("characterContent"));
        QQuickItem* label = visibleItem(QStringLiteral("centerText"));
        key = label ? label->parentItem()->parentItem() : nullptr;
        // A keyboard's characters are made in steps.
        if (!QTest::qWaitFor([palette] { return !palette || !palette->property("making").toBool(); }, AppearTimeoutMs))
            return fail(page + QStringLiteral(": the character palette was never made whole"));
    }
    const QList<QQuickItem*> characters = palette ? palette->childItems() : QList<QQuickItem*>();
    if (!key || characters.size() <= PickedCharacter)
        return;
    m_window.click(key);
    settle(page);
    m_window.click(characters.at(PickedCharacter));
    m_visit(page + QStringLiteral("-picked"));
}

void PageTour::settings()
{
    if (!openSettings())
        return;
    for (int index = 0; QQuickItem* entry = m_window.shown(QStringLiteral("settingsEntry%1").arg(index)); ++index) {
        if (!entry->isVisible())
            continue;
        m_window.click(entry);
        const QQuickItem* shown = visibleItem(QStringLiteral("settingsPageLoader"));
        const QQuickItem* settingsPage = shown ? shown->property("item").value<QQuickItem*>() : nullptr;
        const QString name = QStringLiteral("%1-settings-%2")
                                 .arg(index + 90)
                                 .arg(settingsPage && !settingsPage->objectName().isEmpty() ? settingsPage->objectName()
                                                                                            : QStringLiteral("page"));
        m_visit(name);
        visitScrolled(name);
    }
    closeSettings();
}

void PageTour::dialogs()
{
    visitDialogs(m_window.view()->rootObject(), QStringLiteral("100-dialog"));
}

// Opens each dialog host shown under item in turn, with what it is given by
// default, and visits its dialog: the main window's DialogHost (which takes
// the dialog's properties) and PageHost (whose file the program may lack),
// and the pages' DialogSlot.
void PageTour::visitDialogs(QQuickItem* item, const QString& prefix)
{
    QList<QQuickItem*> hosts;
    std::function<void(QQuickItem*)> find = [&](QQuickItem* parent) {
        for (QQuickItem* child : parent->childItems()) {
            if (!child->isVisible())
                continue;
            const QString type = typeOf(child);
            if (type == QLatin1String("DialogHost") || type == QLatin1String("DialogSlot")
                || (type == QLatin1String("PageHost") && child->property("available").toBool()))
                hosts.append(child);
            find(child);
        }
    };
    find(item);
    for (int index = 0; index < hosts.size(); ++index) {
        QQuickItem* host = hosts.at(index);
        const Caller* caller = typeOf(host) == QLatin1String("DialogHost") ? callerOf(host) : nullptr;
        if (caller && QLatin1String(caller->dialog) == QLatin1String("firmwareLog"))
            fillFirmwareLog();
        if (caller)
            inWindow(caller->open);
        else if (typeOf(host) == QLatin1String("DialogHost"))
            QMetaObject::invokeMethod(host, "open", Q_ARG(QVariant, QVariantMap()));
        else
            QMetaObject::invokeMethod(host, "open");
        // A popup dims the page as it enters: taken once it stands open,
        // the page behind it no longer half covered.
        const QObject* popup = host->property("item").value<QObject*>();
        const bool opens = popup && popup->property("opened").isValid();
        QString name =
            QFileInfo(host->property(host->property("page").isValid() ? "page" : "source").toString()).baseName();
        if (opens && !QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, AppearTimeoutMs))
            fail(name + QStringLiteral(" did not open"));
        if (const auto* dialog = host->property("item").value<QQuickItem*>(); name.isEmpty() && dialog)
            name = dialog->objectName();
        if (caller && !QTest::qWaitFor([&] { return inWindow(caller->ready).toBool(); }, AppearTimeoutMs))
            fail(name + QStringLiteral(" never showed what its caller gives it"));
        m_visit(QStringLiteral("%1%2-%3").arg(prefix).arg(index).arg(fileSafe(name)));
        if (caller)
            inWindow(caller->close);
        else
            QMetaObject::invokeMethod(host, "close");
    }
    if (!hosts.isEmpty())
        settle(prefix);
}

// The entries of a sample log in the window's language, as the firmware
// flow makes them of the server's file.
void PageTour::fillFirmwareLog()
{
    const QString language = m_window.view()->languageManager()->optLanguageName();
    QJSValue setLog = inWindow("(function (log) { firmwareLog.log = log })").value<QJSValue>();
    setLog.call({QJSValue(FirmwareUpdateLog::entries(LocalUpdateLog::file(), language).join(QString()))});
}

QVariant PageTour::inWindow(const char* code)
{
    QQuickItem* root = m_window.view()->rootObject();
    QQmlExpression expression(qmlContext(root), root, QString::fromLatin1(code));
    const QVariant value = expression.evaluate();
    if (expression.hasError())
        fail(expression.error().toString());
    return value;
}

void PageTour::chooseTheme(int skinMode)
{
    if (!openSettings())
        return;
    QQuickItem* entry = m_window.shown(QStringLiteral("settingsEntry0"));
    if (entry)
        m_window.click(entry);
    if (!waitFor(QStringLiteral("skin%1").arg(skinMode)) || !click(QStringLiteral("skin%1").arg(skinMode)))
        fail(QStringLiteral("no theme %1 on the Theme page").arg(skinMode));
    settle(QStringLiteral("the Theme page"));
    closeSettings();
}

void PageTour::chooseLanguage(int row)
{
    // The shipped translations, which a test program has not beside it.
    LanguageHandler::setTranslationsFolder(TestPaths::bin(QStringLiteral("translations")));
    if (!openSettings())
        return;
    QQuickItem* entry = m_window.shown(QStringLiteral("settingsEntry1"));
    if (entry)
        m_window.click(entry);
    const QString option = QStringLiteral("language%1").arg(row);
    if (!waitFor(option) || !click(option))
        fail(QStringLiteral("no language %1 on the Language page").arg(row));
    settle(QStringLiteral("the Language page"));
    closeSettings();
}

bool PageTour::openSettings()
{
    if (!click(QStringLiteral("settingsButton")) || !waitFor(QStringLiteral("settingsPanel"))) {
        fail(QStringLiteral("the software settings did not open"));
        return false;
    }
    return true;
}

void PageTour::closeSettings()
{
    QQuickItem* mask = visibleItem(QStringLiteral("settingsMask"));
    if (mask)
        m_window.click(mask, OffThePanel);
    if (!QTest::qWaitFor([this] { return !visibleItem(QStringLiteral("settingsPanel")); }, AppearTimeoutMs))
        fail(QStringLiteral("the software settings did not close"));
    settle(QStringLiteral("the software settings"));
}

// The page of the bar's entry made, and a keyboard's keys with it: pages
// are made in steps once chosen.
// A module's page by the file it is made from, the same in every language
// ("KBRemapPage").
QString PageTour::moduleName(int entry) const
{
    const QQuickItem* loader = visibleItem(QStringLiteral("modulePage%1").arg(entry));
    const QString file = loader ? QFileInfo(loader->property("page").toString()).baseName() : QString();
    return file.isEmpty() ? QStringLiteral("module") : file;
}

bool PageTour::pageMade(int entry)
{
    const QString name = QStringLiteral("modulePage%1").arg(entry);
    const auto ready = [&] {
        const QQuickItem* loader = visibleItem(name);
        return loader && loader->property("status").toInt() == LoaderReady;
    };
    const auto* service = m_window.page()->pageManager<KBServiceManager>(DeviceManager::KBService);
    return QTest::qWaitFor(ready, AppearTimeoutMs) && (!service || keysMade(*service));
}

QQuickItem* PageTour::visibleItem(const QString& objectName) const
{
    return MainViewHarness::visibleBelow(m_window.view()->rootObject(), objectName);
}

QQuickItem* PageTour::waitFor(const QString& objectName)
{
    QQuickItem* item = nullptr;
    return QTest::qWaitFor([&] { return (item = visibleItem(objectName)) != nullptr; }, AppearTimeoutMs) ? item
                                                                                                         : nullptr;
}

bool PageTour::click(const QString& objectName)
{
    QQuickItem* item = visibleItem(objectName);
    if (item)
        m_window.click(item);
    return item != nullptr;
}

// The page again with what it scrolls brought to its end, where a page is
// longer than its place or is made to scroll: whether a view's content
// overflows depends on the language, and every language takes the same
// pictures.
void PageTour::visitScrolled(const QString& page)
{
    QList<QQuickItem*> scrolled;
    std::function<void(QQuickItem*)> scroll = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            const qreal end = child->property("contentHeight").toReal() - child->height();
            if (child->inherits("QQuickFlickable") && child->height() >= MinScrolledHeight
                && (end > 1 || hasScrollBar(child))) {
                child->setProperty("contentY", std::max(end, 0.0));
                scrolled.append(child);
            }
            scroll(child);
        }
    };
    scroll(m_window.view()->rootObject());
    if (scrolled.isEmpty())
        return;
    m_visit(page + QStringLiteral("-end"));
    for (QQuickItem* item : qAsConst(scrolled))
        item->setProperty("contentY", 0);
}
