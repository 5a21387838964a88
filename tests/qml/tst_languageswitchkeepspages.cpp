#include "DeviceKinds.h"
#include "FamilyPageWindow.h"
#include "KeyItems.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"

#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "keyremap/KBServiceManager.h"
#include "shell/LanguageManager.h"
#include "shell/ViewHandler.h"

#include <QQuickItem>

#include <functional>
#include <memory>

namespace {

// Rows of the language list.
constexpr int English = 1;
constexpr int Japanese = 3;

// What a page shows that no language changes: each named item with its
// values, whether its text is empty, and the on-screen keyboard's keys.
const char* const Values[] = {"value", "checked", "on", "current", "selected", "currentIndex",
                              "count", "mixed", "known", "index", "state"};

QStringList itemsAndValues(QQuickItem* page)
{
    QStringList shown;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (!child->objectName().isEmpty()) {
                QStringList line {child->objectName()};
                for (const char* name : Values) {
                    const QVariant value = child->property(name);
                    if (value.isValid())
                        line.append(QStringLiteral("%1=%2").arg(QLatin1String(name), value.toString()));
                }
                const QVariant text = child->property("text");
                if (text.isValid())
                    line.append(text.toString().isEmpty() ? QStringLiteral("no text") : QStringLiteral("text"));
                shown.append(line.join(QLatin1Char(' ')));
            }
            walk(child);
        }
    };
    walk(page);
    return shown;
}

} // namespace

// A language chosen while a keyboard's page shows changes its texts and
// nothing else: the bar keeps its module, the page its keys, cards and
// values. Every module of each kind of keyboard.
class tst_LanguageSwitchKeepsPages : public QObject
{
    Q_OBJECT

    LocalAdvertisements m_ads;

    static QStringList pageShown(const FamilyPageWindow& window)
    {
        QStringList shown;
        const QList<int> modules = window.barModules();
        for (int entry = 0; entry < modules.size(); ++entry) {
            QQuickItem* bar = window.shown(QStringLiteral("module%1").arg(entry));
            if (bar && bar->property("current").toBool())
                shown.append(QStringLiteral("bar at %1").arg(modules.at(entry)));
        }
        shown.append(QStringLiteral("page index %1").arg(window.page()->pageIndex()));
        for (int entry = 0; entry < modules.size(); ++entry) {
            QQuickItem* loader = window.shown(QStringLiteral("modulePage%1").arg(entry));
            if (loader && loader->isVisible()) {
                // The same page, not one made anew.
                shown.append(QStringLiteral("page %1").arg(quintptr(loader->property("item").value<QObject*>())));
                shown += itemsAndValues(loader);
            }
        }
        const auto* service = window.page()->pageManager<KBServiceManager>(DeviceManager::KBService);
        if (service) {
            int keys = 0;
            for (const QPointer<QQuickItem>& key : service->deviceKeyItemList())
                keys += key && key->isVisible() && key->window() ? 1 : 0;
            const QQuickItem* pane = service->keyboardTopItem();
            shown.append(QStringLiteral("%1 keys shown, pane %2")
                             .arg(keys)
                             .arg(pane && pane->parentItem() && pane->isVisible() ? "shown" : "gone"));
        }
        return shown;
    }

private slots:
    void everyModuleKeepsItsState_data()
    {
        QTest::addColumn<QString>("kind");
        for (const DeviceKind& kind : deviceKinds()) {
            if (kind.deviceType == 0)
                QTest::newRow(qPrintable(kind.name)) << kind.name;
        }
        // A mouse, which always kept its page, stands as the reference.
        QTest::newRow("mouse-nordic54") << QStringLiteral("mouse-nordic54");
    }

    void everyModuleKeepsItsState()
    {
        QFETCH(QString, kind);
        LogCapture log;
        const DeviceKind& device = deviceKind(kind);
        FamilyPageWindow window;
        QVERIFY(window.start(device.model, device.connectType));
        window.page()->firmwareVersionCheck()->setFirmwareServer(m_ads.server().baseUrl());
        LanguageManager* languages = window.view()->languageManager();
        languages->setOptLanguageIndex(English);
        QVERIFY(window.enterFromHome());
        const QList<int> modules = window.barModules();
        QVERIFY(!modules.isEmpty());
        for (const int module : modules) {
            QVERIFY2(window.enterModule(module), qPrintable(QStringLiteral("module %1").arg(module)));
            QVERIFY(window.settle());
            const QStringList before = pageShown(window);

            languages->setOptLanguageIndex(Japanese);
            QVERIFY(window.settle());
            const QStringList after = pageShown(window);
            languages->setOptLanguageIndex(English);
            QVERIFY(window.settle());

            for (int line = 0; line < std::max(before.size(), after.size()); ++line) {
                QVERIFY2(before.value(line) == after.value(line),
                         qPrintable(QStringLiteral("module %1, before: %2\n  after: %3")
                                        .arg(module)
                                        .arg(before.value(line), after.value(line))));
            }
        }
        window.stop();
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(tst_LanguageSwitchKeepsPages)
#include "tst_languageswitchkeepspages.moc"
