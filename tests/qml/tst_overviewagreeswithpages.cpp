#include "CheckingBuild.h"
#include "FakeGsettings.h"
#include "FamilyPageWindow.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "OverviewRows.h"
#include "TestMain.h"

#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "devices/InteractiveManager.h"
#include "overview/OverviewManager.h"
#include "settings/ConfigureManager.h"
#include "shell/ViewHandler.h"
#include "shell/models/OverviewModel.h"

#include <QQuickItem>

#include <functional>
#include <optional>

namespace {

constexpr int ShownMs = 5000 * kCheckingBuildSlowdown;
// Choices are numbered from 0 up to a few.
constexpr int MostChoices = 8;
const QString Unset = QStringLiteral("\u2013");

using Module = InteractiveManager;
// Not a module of the bar: the title bar's configuration.
constexpr int TitleBar = -1;

QQuickItem* shownItem(const DevicePageWindow& window, const QString& objectName)
{
    return MainViewHarness::visibleBelow(window.view()->rootObject(), objectName);
}

QString firstText(QQuickItem* item)
{
    if (item->inherits("QQuickText"))
        return item->property("text").toString();
    for (QQuickItem* child : item->childItems()) {
        const QString text = firstText(child);
        if (!text.isNull())
            return text;
    }
    return QString();
}

// What a page shows of one value, in the overview's words; nothing where
// the page does not show it.
using Reader = std::function<std::optional<QString>(const DevicePageWindow& window)>;

// The label of the marked choice of a row; the unset mark where the row
// marks none.
Reader chosen(const QString& row)
{
    return [row](const DevicePageWindow& window) -> std::optional<QString> {
        bool listed = false;
        for (int i = 0; i < MostChoices; ++i) {
            QQuickItem* option = shownItem(window, row + QStringLiteral("Option") + QString::number(i));
            listed = listed || option;
            if (option && option->property("selected").toBool())
                return firstText(option);
        }
        return listed ? std::optional<QString>(Unset) : std::nullopt;
    };
}

Reader text(const QString& objectName, const QString& unit = QString())
{
    return [objectName, unit](const DevicePageWindow& window) -> std::optional<QString> {
        QQuickItem* item = shownItem(window, objectName);
        if (!item)
            return std::nullopt;
        const QString shown = item->property("text").toString();
        return shown == Unset ? shown : QString(shown).remove(QStringLiteral("°")) + unit;
    };
}

Reader toggle(const QString& objectName)
{
    return [objectName](const DevicePageWindow& window) -> std::optional<QString> {
        QQuickItem* item = shownItem(window, objectName);
        if (!item)
            return std::nullopt;
        return item->property("on").toBool() ? QStringLiteral("On") : QStringLiteral("Off");
    };
}

// The debounce panel shows one delay at a time, by its tab.
Reader debounce(int tab)
{
    return [tab](const DevicePageWindow& window) -> std::optional<QString> {
        for (const char* name : {"debounceDelayPanelAir", "debounceDelayPanel"}) {
            QQuickItem* panel = shownItem(window, QLatin1String(name));
            if (!panel)
                continue;
            panel->setProperty("tab", tab);
            return text(QStringLiteral("debounceSliderValue"))(window);
        }
        return std::nullopt;
    };
}

std::optional<QString> currentGear(const DevicePageWindow& window)
{
    const std::optional<QString> shown = text(QStringLiteral("currentDpi"))(window);
    if (!shown)
        return shown;
    const QStringList axes = shown->split(QLatin1Char('/'));
    return axes.size() == 2 ? axes.at(0) + QStringLiteral("(x), ") + axes.at(1) + QStringLiteral("(y)") : *shown;
}

std::optional<QString> gearCount(const DevicePageWindow& window)
{
    QQuickItem* page = shownItem(window, QStringLiteral("msDpiPage"));
    return page ? std::optional<QString>(page->property("levelCount").toString()) : std::nullopt;
}

std::optional<QString> scrolling(const DevicePageWindow& window)
{
    QQuickItem* panel = shownItem(window, QStringLiteral("macScrollPanel"));
    if (!panel)
        return std::nullopt;
    if (!panel->property("byLines").toBool())
        return QStringLiteral("Scroll one page");
    return QStringLiteral("Scroll %1 lines")
        .arg(shownItem(window, QStringLiteral("scrollLines"))->property("value").toInt());
}

// A firmware panel's version, after its "Current Version: ".
Reader version(const QString& panel)
{
    return [panel](const DevicePageWindow& window) -> std::optional<QString> {
        const std::optional<QString> shown = text(panel + QStringLiteral("Version"))(window);
        return shown ? std::optional<QString>(shown->section(QLatin1Char(':'), 1)) : std::nullopt;
    };
}

std::optional<QString> configuration(const DevicePageWindow& window)
{
    return window.view()->deviceListManager()->configureManager()->curConfigName();
}

struct Shown
{
    const char* label;
    int module;
    Reader read;
};

// Each overview row and the page that shows its value.
const QList<Shown>& shownOnPages()
{
    static const QList<Shown> rows {
        {"Configuration", TitleBar, configuration},
        {"Number of gears", Module::MsDpi, gearCount},
        {"Current gear", Module::MsDpi, currentGear},
        {"Polling rate", Module::MsPerformance, chosen(QStringLiteral("pollingRate"))},
        {"Mode", Module::MsPerformance, chosen(QStringLiteral("sensorMode"))},
        {"Communication\nprotocol", Module::MsPerformance, chosen(QStringLiteral("protocol"))},
        {"Key scan rate", Module::MsPerformance, chosen(QStringLiteral("keyScanRate"))},
        {"RF strategy", Module::MsPerformance, chosen(QStringLiteral("rfStrategy"))},
        {"Motion sync", Module::MsParameter, toggle(QStringLiteral("motionSyncSwitch"))},
        {"Linear correction", Module::MsParameter, toggle(QStringLiteral("linearCorrectionSwitch"))},
        {"Ripple correction", Module::MsParameter, toggle(QStringLiteral("rippleCorrectionSwitch"))},
        {"Lift-off distance(mm)", Module::MsParameter, text(QStringLiteral("liftOffSliderValue"), "mm")},
        {"Buttons press debounce delay", Module::MsParameter, debounce(0)},
        {"Buttons lift debounce delay", Module::MsParameter, debounce(1)},
        {"Glass track technology", Module::MsParameter, toggle(QStringLiteral("glassOverSwitch"))},
        {"Sensor angle", Module::MsParameter, text(QStringLiteral("sensorAngleSliderValue"))},
        {"Pointer speed", Module::MsParameter, text(QStringLiteral("mouseSpeedSliderValue"))},
        {"Roller speed", Module::MsParameter, scrolling},
        {"Sleep time", Module::MsSettings, text(QStringLiteral("sleepTimeValue"))},
        {"Mouse firmware version", Module::MsSettings, version(QStringLiteral("mouseFirmware"))},
        {"Dongle firmware version", Module::MsSettings, version(QStringLiteral("receiverFirmware"))},
    };
    return rows;
}

// A model of each family of simulated mice.
struct SimulatedMouse
{
    const char* family;
    const char* model;
    const char* connectType;
    bool listsValues;
};

const SimulatedMouse Mice[] = {
    {"nRF54", "Oskel X1", "wireless", true},
    {"nRF52", "Rivel R1", "wired", true},
    {"Realtek", "Astrel A1", "wired", true},
    {"WCH", "Zendra W1", "wired", true},
    {"NearLink", "Nimbra NL1", "wireless", true},
    {"NearLink BS21E", "Nimbra NL2", "wireless", true},
    {"Telink", "Pellix P1", "wired", true},
    {"Telink AI", "Pellix AI1", "wired", true},
    {"Telink 8373", "Pellix T1", "wireless", true},
    // Its device class reads none of what the overview lists.
    {"Telink 3228C", "Pellix C1", "wireless", false},
};

} // namespace

// On every simulated mouse, each value its overview lists is the value the
// page that sets it shows: both come from the mouse, which keeps each
// setting once.
class tst_OverviewAgreesWithPages : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;
    // The host's pointer speed is the same for the page and the overview.
    FakeGsettings gsettings;

    // The rows of the overview's lists by label, as the panel shows them.
    static QHash<QString, QString> overviewValues(const OverviewManager& overview)
    {
        QHash<QString, QString> values;
        for (const OverviewModel* model : {overview.basicModel(), overview.dpiModel(), overview.parameterModel()}) {
            for (const QStringList& row : OverviewRows::rows(model))
                values.insert(row.at(0), row.at(1));
        }
        return values;
    }

private slots:
    void everyValueAsItsPageShowsIt_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("connectType");
        QTest::addColumn<bool>("listsValues");
        for (const SimulatedMouse& mouse : Mice)
            QTest::newRow(mouse.family) << QString(mouse.model) << QString(mouse.connectType) << mouse.listsValues;
    }

    void everyValueAsItsPageShowsIt()
    {
        QFETCH(QString, model);
        QFETCH(QString, connectType);
        QFETCH(bool, listsValues);
        LogCapture log;
        FamilyPageWindow window;
        QVERIFY(window.start(model, connectType));
        window.zoom(1.0f);
        window.page()->firmwareVersionCheck()->setFirmwareServer(ads.server().baseUrl());
        QVERIFY(window.enterFromHome());

        QHash<QString, QString> shown;
        const auto readShown = [&](int module) {
            for (const Shown& row : shownOnPages()) {
                if (row.module != module)
                    continue;
                if (const std::optional<QString> value = row.read(window))
                    shown.insert(QLatin1String(row.label), *value);
            }
        };
        for (int module : window.barModules()) {
            QVERIFY(window.enterModule(module));
            QVERIFY(window.settle());
            readShown(module);
        }
        readShown(TitleBar);

        OverviewManager* overview = window.page()->overviewManager();
        window.page()->initDeviceOverviewInfo();
        QTRY_VERIFY_WITH_TIMEOUT(!overview->busy(), ShownMs);
        QCOMPARE(!overviewValues(*overview).isEmpty(), listsValues);
        // The host's settings come to the overview after the device's.
        QStringList differ;
        const auto agree = [&] {
            differ.clear();
            const QHash<QString, QString> listed = overviewValues(*overview);
            for (auto row = listed.cbegin(); row != listed.cend(); ++row) {
                const auto onPage = shown.constFind(row.key());
                // Spaced alike: "1000 Hz" on a page is the overview's "1000Hz".
                if (onPage != shown.cend() && QString(onPage.value()).remove(' ') != QString(row.value()).remove(' '))
                    differ << QStringLiteral("%1: overview %2, page %3").arg(row.key(), row.value(), onPage.value());
            }
            return differ.isEmpty();
        };
        QVERIFY2(QTest::qWaitFor(agree, ShownMs), qPrintable(differ.join(QStringLiteral("; "))));
        window.stop();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_OverviewAgreesWithPages)
#include "tst_overviewagreeswithpages.moc"
