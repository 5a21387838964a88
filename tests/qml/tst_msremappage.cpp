#include "CheckingBuild.h"
#include "LocalAdvertisements.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "SceneStill.h"
#include "SimHidBackend.h"
#include "SimNordic54Mouse.h"
#include "SimUsbRegistry.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "UntranslatedText.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "mouse/MSRemapManager.h"
#include "shell/ConfigManager.h"
#include "shell/LanguageHandler.h"
#include "shell/LanguageManager.h"
#include "shell/PointerCenter.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>

#include <memory>

namespace {

// Reads wait behind the version read's pause, longer in a checking build.
constexpr int ScanTimeoutMs = 5000 * kCheckingBuildSlowdown;
constexpr int RemapModule = 21;
// A picture waits for what fades or slides to end.
constexpr int StillLimitMs = 2000 * kCheckingBuildSlowdown;
constexpr quint32 KeyRecords = 0x600;

// Key records of the mouse's seven buttons: left, right, middle, then
// "Mouse forward" on the back button, forward, and the wheel.
const QByteArray Records = QByteArray::fromHex("03000100"
                                               "03000200"
                                               "03000400"
                                               "03001000"
                                               "03001000"
                                               "0BFF00FF"
                                               "0BFF01FF");

// What a character control carries when it is dropped.
const QByteArray CarrierQml = R"(
import QtQuick 2.15
Item {
    width: 2
    height: 2
    Drag.hotSpot.x: 1
    Drag.hotSpot.y: 1
    Drag.supportedActions: Qt.CopyAction
    Drag.proposedAction: Qt.CopyAction
    function dropOn(target) {
        var centre = target.mapToItem(parent, target.width / 2, target.height / 2)
        x = centre.x - 1
        y = centre.y - 1
        Drag.active = true
        var action = Drag.drop()
        Drag.active = false
        return action
    }
}
)";

} // namespace

// The remap page in the running program, opened on a simulated nRF54 mouse:
// what a user sees and what reaches the mouse. With TAVIX_REMAP_SCREENSHOT
// set, the page is also written to that file, and in the dark theme to the
// same name with "-dark" before its suffix.
class TestMsRemapPage : public QObject
{
    Q_OBJECT

    LocalAdvertisements ads;
    SimHidBackend hid;
    SimUsbRegistry registry {&hid};
    MainViewHarness harness {MainViewHarness::Discovery::Running};

    static QQuickItem* visualChild(QQuickItem* parent, const QString& objectName)
    {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName() == objectName && child->isVisible())
                return child;
            if (QQuickItem* found = visualChild(child, objectName))
                return found;
        }
        return nullptr;
    }
    QQuickItem* shown(const QString& objectName) const { return visualChild(harness.view()->rootObject(), objectName); }
    // Empty while the button is not made yet: pages are made in steps.
    static QString label(QQuickItem* button)
    {
        QQuickItem* text = button ? visualChild(button, QStringLiteral("keyLabel")) : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    void shoot(const QString& suffix) const
    {
        QString shot = qEnvironmentVariable("TAVIX_REMAP_SCREENSHOT");
        if (shot.isEmpty())
            return;
        QVERIFY(sceneStill(harness.view(), StillLimitMs));
        shot.insert(shot.lastIndexOf('.'), suffix);
        QVERIFY(harness.picture().save(shot));
    }
    static QQuickItem* character(MSRemapManager* remap, const QString& alias)
    {
        for (QQuickItem* item : remap->charControls()) {
            if (item && item->property("alias").toString() == alias)
                return item;
        }
        return nullptr;
    }
    void click(QQuickItem* target)
    {
        QTest::mouseClick(harness.view(), Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

private slots:
    void pageShowsTheKeysAndTakesADrop()
    {
        LogCapture log;
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));

        SimNordic54Mouse mouse(hid, QStringLiteral("Oskel X1"), QStringLiteral("wired"), SimModel::DefaultPath,
                               SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
        mouse.firmware.writeMemory(KeyRecords, Records);
        mouse.plugIn();
        DeviceListManager* list = view->deviceListManager();
        QTRY_COMPARE_WITH_TIMEOUT(list->deviceModel()->rowCount(), 1, ScanTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(list->deviceHandler()->getDevicesInfoList().at(0)->getDeviceDataInfo().isOpen,
                                 ScanTimeoutMs);
        QTRY_VERIFY(shown(QStringLiteral("enterDevice")));
        click(shown(QStringLiteral("enterDevice")));
        QVERIFY(harness.enterModule(RemapModule));
        DeviceManager* page = list->deviceManager();
        QCOMPARE(page->pageIndex(), RemapModule);

        // The mouse's records on its buttons.
        QTRY_VERIFY(shown(QStringLiteral("keyButton6")));
        QTRY_COMPARE_WITH_TIMEOUT(label(shown(QStringLiteral("keyButton3"))), QStringLiteral("Forward"), ScanTimeoutMs);
        QQuickItem* back = shown(QStringLiteral("keyButton3"));
        QCOMPARE(back->property("state").toString(), QStringLiteral("mouse"));
        // The buttons are made over several frames, the answer may come
        // between them.
        QTRY_COMPARE(label(shown(QStringLiteral("keyButton0"))), QStringLiteral("Left"));
        QTRY_COMPARE(label(shown(QStringLiteral("keyButton6"))), QStringLiteral("Roller back"));
        QVERIFY(shown(QStringLiteral("msRemapPage")));
        QVERIFY(shown(QStringLiteral("remapPicture")));
        QCOMPARE(shown(QStringLiteral("remapPicture"))->property("status").toInt(), 1);
        QVERIFY(shown(QStringLiteral("remapTab2")));

        // "Mouse back" dropped on the back button.
        auto* remap = page->pageManager<MSRemapManager>(DeviceManager::MSRemap);
        QVERIFY(remap);
        remap->setCurrentFunction(
            {{"type", 4}, {"code", 0xF3}, {"stype", 0}, {"alias", "Back"}, {"img", "Mouse back"}});
        QQmlComponent component(view->engine());
        component.setData(CarrierQml, QUrl());
        std::unique_ptr<QQuickItem> carrier(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY(carrier);
        carrier->setParentItem(view->contentItem());
        QVariant action;
        QMetaObject::invokeMethod(carrier.get(), "dropOn", Q_RETURN_ARG(QVariant, action),
                                  Q_ARG(QVariant, QVariant::fromValue<QObject*>(back)));
        QCOMPARE(action.toInt(), int(Qt::CopyAction));
        // Shown at once, written and stored once the mouse took it.
        QCOMPARE(back->property("state").toString(), QStringLiteral("default"));
        QCOMPARE(label(back), QStringLiteral("Back"));
        QTRY_COMPARE(mouse.firmware.memory(0x60C, 4), QByteArray::fromHex("03000800"));
        const auto storedKeyId = [] {
            const QVariantList stored =
                PointerCenter::instance().getConfigManager()->deviceContext("key").value("key").toList();
            return stored.value(0).toMap().value("KeyID").toInt();
        };
        QTRY_COMPARE(storedKeyId(), 3);

        // The Basic palette, filled from the character panels.
        QQuickItem* holder = shown(QStringLiteral("characterHolder"));
        QVERIFY(holder);
        QTRY_VERIFY(character(remap, QStringLiteral("DPI+")));
        QCOMPARE(holder->childItems().size(), remap->charControls().size());
        QCOMPARE(remap->charControls().first()->property("alias").toString(), QStringLiteral("Left"));
        QCOMPARE(visualChild(character(remap, QStringLiteral("DPI+")), QStringLiteral("charLabel"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("DPI+"));
        shoot(QString());

        // With the forward button selected, "B" of the Keyboard palette is
        // clicked onto it.
        QQuickItem* forward = shown(QStringLiteral("keyButton4"));
        click(forward);
        QCOMPARE(remap->currentIndex(), 4);
        click(shown(QStringLiteral("paletteTab2")));
        QTRY_VERIFY(character(remap, QStringLiteral("B")));
        QQuickItem* b = character(remap, QStringLiteral("B"));
        QCOMPARE(b->property("style").toString(), QStringLiteral("keyboard"));
        const QByteArray before = mouse.firmware.memory(0x610, 4);
        click(b);
        QCOMPARE(forward->property("state").toString(), QStringLiteral("keyboard"));
        QCOMPARE(label(forward), QStringLiteral("B"));
        QTRY_COMPARE(mouse.firmware.memory(0x610, 4).at(2), char(0x05));
        QVERIFY(mouse.firmware.memory(0x610, 4) != before);

        // The macro tab lists the mouse's macros, of which it has none.
        click(shown(QStringLiteral("remapTab2")));
        QTRY_VERIFY(shown(QStringLiteral("macroPanel")));
        QVERIFY(shown(QStringLiteral("noMacros")));
        // Its editor is made the first time it opens.
        QVERIFY(!harness.item(QStringLiteral("macroEditor")));
        click(shown(QStringLiteral("openMacroEditor")));
        QTRY_VERIFY(shown(QStringLiteral("macroEditor")));
        // On the mask, which keeps a click beside it from the page.
        QVERIFY(shown(QStringLiteral("macroMask")));
        harness.clickAt(shown(QStringLiteral("macroMask")), QPointF(4, 4));
        QVERIFY(shown(QStringLiteral("macroEditor")));
        shoot(QStringLiteral("-macro-editor"));
        QMetaObject::invokeMethod(shown(QStringLiteral("macroEditor")), "close");
        QTRY_VERIFY(!shown(QStringLiteral("macroEditor")));
        QVERIFY(!shown(QStringLiteral("macroMask")));
        click(shown(QStringLiteral("remapTab0")));
        QTRY_VERIFY(character(remap, QStringLiteral("B")));

        view->themeManager()->setCurrentTheme(ThemeManager::DarkTheme);
        shoot(QStringLiteral("-dark"));
        click(shown(QStringLiteral("paletteTab1")));
        QTRY_VERIFY(character(remap, QStringLiteral("Copy")));
        shoot(QStringLiteral("-dark-extended"));
        click(shown(QStringLiteral("remapTab1")));
        QTRY_VERIFY(shown(QStringLiteral("combinationChip0")));
        QTRY_VERIFY(character(remap, QStringLiteral("Ctrl")));
        shoot(QStringLiteral("-dark-combination"));
        const QStringList warnings = log.texts(QtWarningMsg).filter(QRegularExpression("\\.qml|MSRemapManager"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        carrier.reset();
        harness.reset();
    }

    // Japanese chosen once the page showed: its tabs, palettes and buttons
    // are then in Japanese, with no word left in English.
    void pageInAnotherLanguageIsTranslated()
    {
        LanguageHandler::setTranslationsFolder(TestPaths::bin(QStringLiteral("translations")));
        ViewHandler* view = harness.start();
        QVERIFY(harness.loadFrame());
        view->setScale(1.0f);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        SimNordic54Mouse mouse(hid, QStringLiteral("Oskel X1"), QStringLiteral("wired"), SimModel::DefaultPath,
                               SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
        mouse.firmware.writeMemory(KeyRecords, Records);
        mouse.plugIn();
        DeviceListManager* list = view->deviceListManager();
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("enterDevice")), ScanTimeoutMs);
        click(shown(QStringLiteral("enterDevice")));
        QVERIFY(harness.enterModule(RemapModule));
        QTRY_COMPARE_WITH_TIMEOUT(label(shown(QStringLiteral("keyButton0"))), QStringLiteral("Left"), ScanTimeoutMs);
        auto* remap = list->deviceManager()->pageManager<MSRemapManager>(DeviceManager::MSRemap);
        QTRY_VERIFY(remap && character(remap, QStringLiteral("DPI+")));

        const int japanese = 3;
        view->languageManager()->setOptLanguageIndex(japanese);
        // The page is opened again from the home page: what a language
        // change does to the page shown is not looked at here.
        click(shown(QStringLiteral("homeButton")));
        QTRY_VERIFY(shown(QStringLiteral("enterDevice")));
        click(shown(QStringLiteral("enterDevice")));
        QVERIFY(harness.enterModule(RemapModule));
        QTRY_COMPARE_WITH_TIMEOUT(label(shown(QStringLiteral("keyButton0"))), QString::fromUtf8("左クリック"),
                                  ScanTimeoutMs);
        QTRY_COMPARE(label(shown(QStringLiteral("keyButton6"))), QString::fromUtf8("ホイール下"));
        QStringList english;
        MainViewHarness::forEachVisible(shown(QStringLiteral("msRemapPage")), [&english](QQuickItem* item) {
            const QString text = item->property("text").toString();
            if (item->inherits("QQuickText") && !UntranslatedText::englishWords(text).isEmpty())
                english << text;
        });
        QVERIFY2(english.isEmpty(), qPrintable(english.join(" | ")));

        // Backspace's cap reads "Back", as the browser's and the mouse's back
        // functions are named: a chip shows the key as printed on it.
        // The row places its tabs a frame after they show; until then they
        // all lie at its corner, and a click there takes the last one.
        QTRY_VERIFY(shown(QStringLiteral("remapTab1"))->x() > 0);
        click(shown(QStringLiteral("remapTab1")));
        QTRY_VERIFY(shown(QStringLiteral("combinationChip0")));
        // The page opened again has a manager of its own.
        remap = list->deviceManager()->pageManager<MSRemapManager>(DeviceManager::MSRemap);
        QVERIFY(remap);
        QQuickItem* backspace = nullptr;
        QTRY_VERIFY(backspace = [remap] {
            for (QQuickItem* item : remap->charControls()) {
                if (item && item->property("alias").toString() == QLatin1String("Back")
                    && item->property("type").toInt() == 1)
                    return item;
            }
            return static_cast<QQuickItem*>(nullptr);
        }());
        click(backspace);
        QTRY_COMPARE(visualChild(shown(QStringLiteral("combinationChip0")), QStringLiteral("chipLabel"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("Back"));
        view->languageManager()->setOptLanguageIndex(1);
        harness.reset();
    }
};

TAVIX_TEST_MAIN(TestMsRemapPage)
#include "tst_msremappage.moc"
