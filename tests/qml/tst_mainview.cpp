#include "FakeDevice.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "MappedFiles.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TextContrast.h"

#include "account/LoginManager.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/DevicePairManager.h"
#include "keyremap/MacroManager.h"
#include "settings/ConfigSetManager.h"
#include "shell/LanguageHandler.h"
#include "shell/LanguageManager.h"
#include "shell/PromptManager.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QScopeGuard>

// The title bar's tool tips open once the pointer rests this long.
constexpr int TipDelayMs = 600;
// Rows of the Language page of the software settings.
constexpr int EnglishRow = 1;
constexpr int KoreanRow = 4;

// A device settings page's manager as the main window sees it: whether the
// device is wired, and the notices of its firmware check.
class FirmwareCheckStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isWired MEMBER isWired)
public:
    bool isWired = true;

signals:
    void lowFwVersionTip();
    void lowFwVersionDeviceTip();
    void needWiredTip();
    void lastFwVersionTip();
    void noFwVersionTip();
};

// The main window's QML on the offscreen platform with the real managers.
class TestMainView : public QObject
{
    Q_OBJECT

private:
    MainViewHarness harness;
    ViewHandler* view = nullptr;

    QQuickItem* item(const QString& name) const
    {
        QQuickItem* found = harness.item(name);
        if (!found)
            qWarning() << "no item" << name;
        return found;
    }

    // Dialogs exist only while they show.
    bool shows(const QString& name) const
    {
        QQuickItem* found = harness.item(name);
        return found && found->isVisible();
    }

    QString noticeText() const
    {
        return item("notice")->findChild<QQuickItem*>("message")->property("text").toString();
    }

    void call(const char* function, const QVariantList& arguments = {})
    {
        QGenericArgument args[3];
        for (int i = 0; i < arguments.size(); ++i)
            args[i] = Q_ARG(QVariant, arguments.at(i));
        QVERIFY(QMetaObject::invokeMethod(view->rootObject(), function, args[0], args[1], args[2]));
    }

    // Shown, so that it takes clicks and keys.
    void showWindow()
    {
        view->setScale(1.0f);
        view->show();
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view));
    }

    QObject* toolTip() const
    {
        for (QObject* object : view->rootObject()->findChildren<QObject*>()) {
            if (object->inherits("QQuickToolTip"))
                return object;
        }
        return nullptr;
    }

    void click(QQuickItem* target, QPointF at = {})
    {
        const QPointF local = at.isNull() ? QPointF(target->width() / 2, target->height() / 2) : at;
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, target->mapToScene(local).toPoint());
    }

    void type(const QString& text)
    {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    QString nameField() const { return item("nameField")->property("text").toString(); }

    DevicePairManager* pairing() const { return view->deviceListManager()->pairManager(); }

    // A part of a hosted dialog, once it is loaded.
    QQuickItem* hosted(const QString& host, const QString& name) const
    {
        QQuickItem* dialog = item(host);
        return dialog ? dialog->findChild<QQuickItem*>(name) : nullptr;
    }

    QString hostedText(const QString& host, const QString& name) const
    {
        QQuickItem* found = hosted(host, name);
        return found ? found->property("text").toString() : QString();
    }

private slots:
    void init()
    {
        view = harness.start();
        QVERIFY(harness.loadFrame());
    }

    void cleanup() { harness.reset(); }

    // What a user sees with no device and none of the other parts' pages.
    void loadsCleanAndShowsTheEmptyHomePage()
    {
        harness.reset();
        LogCapture log;
        view = harness.start();
        QVERIFY(harness.loadFrame());
        showWindow();
        // A window in the light theme has made no dark palette, nor the
        // popups and the toast bar nothing has asked for yet.
        QQmlExpression atRest(qmlContext(view->rootObject()), view->rootObject(),
                              QStringLiteral("Skin.darkPalette === null && Skin.lightPalette !== null"));
        QCOMPARE(atRest.evaluate(), QVariant(true));
        for (const QObject* object : view->rootObject()->findChildren<QObject*>()) {
            const QString type = QString::fromLatin1(object->metaObject()->className());
            QVERIFY2(!type.startsWith(QLatin1String("PromptPopup")) && !type.startsWith(QLatin1String("UserPopup"))
                         && !type.startsWith(QLatin1String("LoginTipPopup")),
                     qPrintable(type));
        }
        view->themeManager()->setCurrentTheme(ThemeManager::DarkTheme);
        view->themeManager()->setCurrentTheme(ThemeManager::LightTheme);
        QVERIFY2(log.texts(QtWarningMsg).filter("qrc:").isEmpty(), qPrintable(log.texts(QtWarningMsg).join('\n')));
        QVERIFY2(log.texts(QtCriticalMsg).isEmpty(), qPrintable(log.texts(QtCriticalMsg).join('\n')));
        // Dialogs and tool tips that use the controls module load it when
        // they first show, and views with a scroll bar the templates module.
        QVERIFY2(!MappedFiles::any(QStringLiteral("qtquickcontrols2plugin")), "the controls module is loaded at rest");
        QVERIFY2(!MappedFiles::any(QStringLiteral("qtquicktemplates2plugin")), "the templates module is loaded at rest");
        // Nor is the large Hangul face read before a text needs it (this is
        // the process's first window).
        QVERIFY2(!QFontDatabase().families().contains(QStringLiteral("Tavix Hangul")), "the Hangul face is read at rest");

        QTRY_VERIFY(harness.item("emptyTitle"));
        QCOMPARE(item("emptyTitle")->property("text").toString(), QStringLiteral("No device connected"));
        QVERIFY(shows("homeButton"));
        QVERIFY(shows("themeButton"));
        QVERIFY(shows("closeButton"));
        QVERIFY(shows("userButton"));
        QVERIFY(shows("profileButton"));
        QVERIFY(shows("settingsButton"));
        for (const char* missing : {"newVersionButton"})
            QVERIFY2(!shows(missing), missing);
    }

    void returnsToTheHomePage_data()
    {
        QTest::addColumn<bool>("byHomeButton");
        QTest::newRow("device disconnected") << false;
        QTest::newRow("home button") << true;
    }

    void returnsToTheHomePage()
    {
        QFETCH(bool, byHomeButton);
        showWindow();
        QQuickItem* switcher = item("switchView");
        switcher->setProperty("currentIndexID", 1);
        QTRY_COMPARE(switcher->property("pageSource").toString(), QStringLiteral("qrc:/DeviceManager.qml"));
        DeviceManager* devicePage = view->deviceListManager()->deviceManager();
        devicePage->setPageIndex(2);

        QElapsedTimer clock;
        clock.start();
        if (byHomeButton)
            click(item("homeButton"));
        else
            emit view->deviceListManager()->deviceDisconnection();
        QCOMPARE(switcher->property("currentIndexID").toInt(), 0);
        QCOMPARE(devicePage->pageIndex(), DeviceManager::HomePage);
        QTRY_COMPARE(switcher->property("pageSource").toString(), QStringLiteral("qrc:/DeviceList.qml"));
        QVERIFY2(clock.elapsed() >= 340, qPrintable(QString::number(clock.elapsed())));
    }

    // The toast bar is made by the first toast, and shows it and the next.
    void toastShowsFromTheFirstAsk()
    {
        showWindow();
        for (const QString& text : {QStringLiteral("Saved"), QStringLiteral("Saved again")}) {
            emit view->promptManager()->displayPromptPopup(QStringLiteral("success"), text);
            QQuickItem* toast = nullptr;
            for (QQuickItem* item : view->rootObject()->findChildren<QQuickItem*>()) {
                if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("PromptPopup")))
                    toast = item;
            }
            QVERIFY(toast);
            QCOMPARE(toast->property("promptText").toString(), text);
            QTRY_COMPARE(toast->opacity(), 1.0);
        }
    }

    void themeButtonSwitchesTheSkin()
    {
        showWindow();
        click(item("themeButton"));
        QCOMPARE(view->themeManager()->currentTheme(), ThemeManager::DarkTheme);
        QCOMPARE(view->skinMode(), 1);
        QCOMPARE(harness.stored("SkinMode"), QJsonValue("1"));
        QTRY_COMPARE(item("body")->property("color").value<QColor>(), QColor("#111111"));
        click(item("themeButton"));
        QCOMPARE(view->themeManager()->currentTheme(), ThemeManager::LightTheme);
        QCOMPARE(view->skinMode(), 0);
    }

    // The window at rest holds no dialog: each is made when it opens and
    // dropped when it closes, and made again for the next notice.
    void dialogsExistOnlyWhileShown()
    {
        showWindow();
        for (const char* name : {"notice", "progressDialog", "confirmation", "firmwareDialog", "updateLog"})
            QVERIFY2(!harness.item(name), name);

        for (int round = 0; round < 2; ++round) {
            emit view->configSetManager()->noVersion();
            QVERIFY(shows("notice"));
            QCOMPARE(noticeText(), QStringLiteral("No updates available"));
            click(MainViewHarness::visualChild(item("notice"), "confirmButton"));
            QVERIFY(!shows("dialogMask"));
            QTRY_VERIFY(!harness.item("notice"));
        }

        emit view->deviceListManager()->deviceManager()->progressChanged(30);
        emit view->deviceListManager()->deviceManager()->progressChanged(60);
        QCOMPARE(item("progressDialog")->property("progress").toInt(), 60);
        emit view->deviceListManager()->deviceManager()->progressChanged(100);
        QTRY_VERIFY(!harness.item("progressDialog"));
    }

    // The title bar's tool tips load with the first rest of the pointer.
    void titleBarButtonShowsItsToolTip()
    {
        showWindow();
        QQuickItem* button = item("themeButton");
        QTest::mouseMove(view, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QObject* tip = nullptr;
        QTRY_VERIFY((tip = toolTip()));
        QTRY_VERIFY(tip->property("visible").toBool());
        QCOMPARE(tip->property("text").toString(), QStringLiteral("Dark"));
        QTest::mouseMove(view, QPoint(view->width() / 2, view->height() / 2));
        QTRY_VERIFY(!toolTip());
    }

    // A tip whose delay runs out after its window was hidden (the window
    // closing under a resting pointer) stays closed, and warns of nothing.
    void toolTipOpensOnlyInAShownWindow()
    {
        LogCapture log;
        showWindow();
        QQuickItem* button = item("themeButton");
        QTest::mouseMove(view, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QPointer<QObject> tip;
        QTRY_VERIFY((tip = toolTip()));
        view->hide();
        QTest::qWait(TipDelayMs + 200);
        QVERIFY(!tip || !tip->property("visible").toBool());
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
        showWindow();
        QTest::mouseMove(view, QPoint(view->width() / 2, view->height() / 2));
        QTRY_VERIFY(!toolTip());
    }

    // Nor does a tip its loader let go while its delay runs (the pointer
    // leaving): the loader ends the tip's context, takes the tip out of the
    // window and deletes it only later, so the delay can run out between.
    void toolTipLetGoByItsLoaderStaysClosed()
    {
        LogCapture log;
        showWindow();
        auto* context = new QQmlContext(qmlContext(view->rootObject()));
        QQmlComponent component(view->engine(), QUrl(QStringLiteral("qrc:/Controls/ShownToolTip.qml")));
        std::unique_ptr<QQuickItem> tip(qobject_cast<QQuickItem*>(component.create(context)));
        QVERIFY2(tip, qPrintable(component.errorString()));
        tip->setParentItem(item("themeButton"));
        tip->setProperty("text", QStringLiteral("Theme"));
        tip->setProperty("delay", TipDelayMs);
        QVERIFY(QMetaObject::invokeMethod(tip.get(), "open"));
        delete context;
        tip->setParentItem(nullptr);
        QTest::qWait(TipDelayMs + 200);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    void progressDialogHoldsTheMask()
    {
        showWindow();
        ConfigureManager* configurations = view->deviceListManager()->configureManager();
        emit configurations->progressChanged(40);
        QVERIFY(shows("progressDialog"));
        QVERIFY(shows("dialogMask"));
        QCOMPARE(item("progressDialog")->property("progress").toInt(), 40);

        QQuickItem* mask = item("dialogMask");
        click(mask, QPointF(20, mask->height() - 20));
        QVERIFY2(shows("progressDialog") && shows("dialogMask"), "a click on the mask closes nothing");

        emit view->deviceListManager()->deviceManager()->progressChanged(100);
        QVERIFY(!shows("progressDialog"));
        QVERIFY(!shows("dialogMask"));

        // Without the progress dialog a click takes the mask away.
        emit view->deviceListManager()->deviceManager()->progressChanged(55);
        emit configurations->progressChanged(100);
        emit view->configSetManager()->noVersion();
        QCOMPARE(noticeText(), QStringLiteral("No updates available"));
        click(mask, QPointF(20, mask->height() - 20));
        QVERIFY(!shows("dialogMask"));
    }

    // A notice goes with its dimming, by a click beside it or by Escape. That
    // click goes no further; the next one reaches what lies beneath.
    void noticeClosesWithItsMask_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("device page notice, click") << "profileMask" << false;
        QTest::newRow("device page notice, Escape") << "profileMask" << true;
        QTest::newRow("software update notice, click") << "dialogMask" << false;
        QTest::newRow("initialisation notice, Escape") << "noticeMask" << true;
    }

    void noticeClosesWithItsMask()
    {
        QFETCH(QString, mask);
        QFETCH(bool, byEscape);
        LogCapture log;
        showWindow();
        DeviceManager* devicePage = view->deviceListManager()->deviceManager();
        const QString notice = mask == "noticeMask" ? "initNotice" : "notice";
        if (mask == "profileMask")
            emit devicePage->communicationFailure();
        else if (mask == "dialogMask")
            emit view->configSetManager()->noVersion();
        else
            emit devicePage->initFailed();
        QVERIFY(shows(notice));
        QVERIFY(shows(mask));

        if (byEscape)
            QTest::keyClick(view, Qt::Key_Escape);
        else
            click(item("settingsButton"));
        QTRY_VERIFY(!shows(notice));
        QVERIFY(!shows(mask));
        QVERIFY2(!shows("settings"), "the click that closed the notice went further");
        click(item("settingsButton"));
        QVERIFY(shows("settings"));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // Over the software settings, a notice goes alone; the next click beside
    // it reaches the settings' own mask.
    void noticeOverTheSettingsGoesAlone()
    {
        LogCapture log;
        showWindow();
        click(item("settingsButton"));
        QTRY_VERIFY(harness.shown("settingsPanel"));
        emit view->configSetManager()->noVersion();
        QVERIFY(shows("notice"));
        QQuickItem* beside = item("settingsMask");
        click(beside, QPointF(4, 4));
        QTRY_VERIFY(!shows("notice"));
        QVERIFY(!shows("dialogMask"));
        QVERIFY(harness.shown("settingsPanel"));
        click(beside, QPointF(4, 4));
        QVERIFY(!harness.shown("settingsPanel"));
        QVERIFY(!shows("settingsMask"));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }

    // A dialog that only its own buttons close keeps its dimming: clicks
    // beside it, on the title bar's buttons too, open nothing beneath it.
    void dialogHoldsItsMask_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("mask");
        QTest::newRow("zoom confirmation") << "zoomConfirmation"
                                           << "dialogMask";
        QTest::newRow("firmware upgrade") << "firmwareDialog"
                                          << "settingsMask";
    }

    void dialogHoldsItsMask()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, mask);
        LogCapture log;
        showWindow();
        FirmwareCheckStandIn keyboard;
        view->rootContext()->setContextProperty("kb_set_manager", &keyboard);
        if (dialog == "zoomConfirmation")
            call("openZoomConfirmation");
        else
            emit keyboard.lowFwVersionTip();
        QVERIFY(shows(dialog));

        for (const char* button : {"settingsButton", "settingsButton", "profileButton", "newVersionButton"})
            click(item(button));
        QVERIFY(shows(dialog));
        QVERIFY(shows(mask));
        for (const char* beneath : {"settings", "configurations", "updateLog"})
            QVERIFY2(!shows(beneath), beneath);

        // A notice over it goes alone.
        emit view->configSetManager()->noVersion();
        QVERIFY(shows("notice"));
        click(item("settingsButton"));
        QTRY_VERIFY(!shows("notice"));
        QVERIFY(shows(dialog));
        QVERIFY(shows(mask));
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
        view->rootContext()->setContextProperty("kb_set_manager", static_cast<QObject*>(nullptr));
    }

    void macroExportHidesTheTransferMessage()
    {
        showWindow();
        FakeDevice mouse;
        PromptManager prompts;
        MacroManager macros(&mouse, &prompts);
        view->rootContext()->setContextProperty("ms_macro_manager", &macros);
        emit view->deviceListManager()->deviceManager()->progressChanged(30);
        auto* message = item("progressDialog")->findChild<QQuickItem*>("transferMessage");
        QVERIFY(message->isVisible());

        macros.setReadyToExport(true);
        QVERIFY(!message->isVisible());
        macros.setReadyToExport(false);
        QVERIFY(message->isVisible());
        view->rootContext()->setContextProperty("ms_macro_manager", nullptr);
    }

    void configurationNameLimits()
    {
        showWindow();
        call("openNameEntry", {"Add new configuration package", "add"});
        QVERIFY(shows("nameEntry"));
        QTRY_VERIFY(item("nameField")->hasActiveFocus());

        type("abcdefghijklmnop");
        QCOMPARE(nameField(), QStringLiteral("abcdefghijklmnop"));
        type("q");
        QCOMPARE(nameField(), QStringLiteral("abcdefghijklmnop"));

        call("openNameEntry", {"Add new configuration package", "add"});
        type(QString::fromUtf8("配置名称一二"));
        QCOMPARE(nameField(), QString::fromUtf8("配置名称一"));
        type("a");
        QCOMPARE(nameField(), QString::fromUtf8("配置名称一a"));
        type("b");
        QCOMPARE(nameField(), QString::fromUtf8("配置名称一a"));

        call("openNameEntry", {"Add new configuration package", "add"});
        type(" ");
        QCOMPARE(nameField(), QString());
        type("ab");
        QTest::keyClick(view, Qt::Key_Home);
        type(" ");
        QCOMPARE(nameField(), QStringLiteral("ab"));

        call("openNameEntry", {"Add new configuration package", "add"});
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!shows("nameEntry"));
        QVERIFY(shows("notice"));
        QCOMPARE(item("notice")->property("title").toString(), QStringLiteral("Input is empty"));
        QCOMPARE(noticeText(), QStringLiteral("Name cannot be empty"));
    }

    void unconfirmedZoomIsTakenBack()
    {
        view->setUserScale(1.0f);
        view->setIsUserControlScale(true);
        QCOMPARE(view->scale(), 1.0f);
        view->setUserScale(1.25f);
        view->setScale(1.25f);
        QCOMPARE(view->previousScale(), 1.0f);

        call("openZoomConfirmation");
        QVERIFY(shows("zoomConfirmation"));
        QQuickItem* confirmation = item("zoomConfirmation");
        confirmation->setProperty("countdown", 2);
        QCOMPARE(confirmation->findChild<QQuickItem*>("cancelButton")->property("text").toString(),
                 QStringLiteral("Cancel (2s)"));
        QTRY_VERIFY_WITH_TIMEOUT(!shows("zoomConfirmation"), 3000);
        QCOMPARE(view->scale(), 1.0f);
        QCOMPARE(view->userScale(), 1.0f);
        QVERIFY(!shows("dialogMask"));
    }

    // A zoom chosen on the Theme page and confirmed in Korean, both by a
    // press and a release of the pointer on the middle of each button, is
    // the window's size from then on.
    void zoomConfirmedWithThePointerIsKept_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("80%") << 80;
        QTest::newRow("105%") << 105;
    }

    void zoomConfirmedWithThePointerIsKept()
    {
        QFETCH(int, percent);
        LanguageHandler::setTranslationsFolder(TestPaths::bin(QStringLiteral("translations")));
        LanguageManager* languages = view->languageManager();
        languages->setOptLanguageIndex(KoreanRow);
        const auto english = qScopeGuard([languages = QPointer<LanguageManager>(languages)] {
            if (languages)
                languages->setOptLanguageIndex(EnglishRow);
        });
        view->setUserScale(1.0f);
        view->setIsUserControlScale(true);
        showWindow();
        const auto press = [this](QQuickItem* button) {
            const QPoint middle = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
            QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, middle);
            QTest::mouseMove(view, middle);
            QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, middle);
        };
        click(item("settingsButton"));
        QTRY_VERIFY(harness.shown("settingsEntry0"));
        click(harness.shown("settingsEntry0"));
        QTRY_VERIFY(harness.shown("zoomSlider"));
        harness.shown("zoomSlider")->setProperty("value", percent);
        press(harness.shown("zoomConfirm"));
        QTRY_VERIFY(shows("zoomConfirmation"));
        QQuickItem* confirm = hosted("zoomConfirmation", "confirmButton");
        QVERIFY(confirm);
        QTRY_VERIFY(confirm->isVisible() && confirm->width() > 0);
        QCOMPARE(confirm->findChild<QQuickItem*>()->property("text").toString(), QStringLiteral("확인"));
        press(confirm);
        QTRY_VERIFY(!shows("zoomConfirmation"));
        QCOMPARE(view->userScale(), percent / 100.0f);
        QCOMPARE(view->scale(), percent / 100.0f);
        // Past the count-down, nothing takes it back.
        QTest::qWait(200);
        QCOMPARE(view->scale(), percent / 100.0f);
        view->setUserScale(1.0f);
        view->setScale(1.0f);
    }

    void firmwareNotices()
    {
        FirmwareCheckStandIn keyboard;
        FirmwareCheckStandIn headset;
        headset.isWired = false;
        view->rootContext()->setContextProperty("kb_set_manager", &keyboard);
        view->rootContext()->setContextProperty("hp_settings_manager", &headset);

        emit keyboard.lowFwVersionTip();
        QVERIFY(shows("firmwareDialog"));
        QQuickItem* dialog = item("firmwareDialog");
        QVERIFY(shows("settingsMask"));
        QCOMPARE(dialog->property("family").toString(), QStringLiteral("keyboard"));
        QCOMPARE(dialog->property("target").toString(), QStringLiteral("device"));
        keyboard.isWired = false;
        emit keyboard.lowFwVersionTip();
        QCOMPARE(dialog->property("target").toString(), QStringLiteral("receiver"));
        emit headset.lowFwVersionDeviceTip();
        QCOMPARE(dialog->property("family").toString(), QStringLiteral("headset"));
        QCOMPARE(dialog->property("target").toString(), QStringLiteral("device"));

        emit keyboard.lastFwVersionTip();
        QCOMPARE(noticeText(), QStringLiteral("The current firmware is already the latest version"));
        QVERIFY(shows("profileMask"));

        // Failures say that something failed, not that nothing is new.
        emit keyboard.noFwVersionTip();
        QVERIFY(noticeText().startsWith("Could not check for new firmware"));
        emit view->configSetManager()->failUpdate();
        QVERIFY(noticeText().startsWith("Could not check for updates"));
        QCOMPARE(item("notice")->property("title").toString(), QStringLiteral("Software updates"));
        // The newer notice took the place of the other, and its dimming.
        QVERIFY(shows("dialogMask"));
        QVERIFY(!shows("profileMask"));

        view->rootContext()->setContextProperty("kb_set_manager", static_cast<QObject*>(nullptr));
        view->rootContext()->setContextProperty("hp_settings_manager", static_cast<QObject*>(nullptr));
    }

    // The settings page shows the stored switches and writes a click.
    void settingsPageWritesTheSwitches()
    {
        harness.reset();
        LogCapture log;
        view = harness.start({{"PopWindow", "false"}, {"MinimizeOnClose", "true"}, {"StartUpAuto", "false"}});
        QVERIFY(harness.loadFrame());
        showWindow();
        click(item("settingsButton"));
        QTRY_VERIFY(harness.shown("settingsPanel"));
        QCOMPARE(harness.shown("homepageAdSwitch")->property("on").toBool(), true);
        QVERIFY(!harness.shown("settingsEntry2"));

        click(harness.shown("settingsEntry3"));
        QTRY_VERIFY(harness.shown("aboutPage"));
        QQuickItem* popWindow = harness.shown("popWindowSwitch");
        QCOMPARE(popWindow->property("on").toBool(), false);
        QCOMPARE(harness.shown("minimizeOnCloseOption")->property("checked").toBool(), true);
        QVERIFY(!harness.shown("orvelPopupOption")->isEnabled());
        click(popWindow);
        QCOMPARE(harness.stored("PopWindow"), QJsonValue("true"));
        QTRY_VERIFY(popWindow->property("on").toBool());
        QVERIFY(harness.shown("orvelPopupOption")->isEnabled());
        click(harness.shown("minimizeOnCloseOption"));
        QCOMPARE(harness.stored("MinimizeOnClose"), QJsonValue("false"));
        QVERIFY(harness.shown("trayWhite")->property("checked").toBool());
        QVERIFY(!harness.shown("currentVersion")->property("text").toString().isEmpty());

        for (int entry : {0, 1})
            click(harness.shown("settingsEntry" + QString::number(entry)));
        QTRY_VERIFY(harness.shown("languagePage"));
        QVERIFY2(log.texts(QtWarningMsg).filter("qrc:").isEmpty(), qPrintable(log.texts(QtWarningMsg).join('\n')));
        // Beside the panel, on the mask.
        click(item("settingsMask"), QPointF(4, 4));
        QVERIFY(!harness.shown("settingsPanel"));
    }

    // A disabled button's text reads in either theme: the Theme page's
    // "Confirm" while the window's size is automatic.
    void disabledButtonTextReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void disabledButtonTextReads()
    {
        QFETCH(bool, dark);
        view->setIsUserControlScale(false);
        showWindow();
        if (dark)
            click(item("themeButton"));
        click(item("settingsButton"));
        QTRY_VERIFY(harness.shown("zoomConfirm"));
        QQuickItem* button = harness.shown("zoomConfirm");
        QVERIFY(!button->isEnabled());
        QQuickItem* label = button->findChild<QQuickItem*>();
        QVERIFY(label && label->property("text") == QStringLiteral("Confirm"));
        // Each colour laid over what it stands on, faded as it and its
        // ancestors are.
        const auto seen = [](QQuickItem* item, QColor colour, const QColor& under) {
            for (const QQuickItem* faded = item; faded; faded = faded->parentItem())
                colour.setAlphaF(colour.alphaF() * faded->opacity());
            const qreal alpha = colour.alphaF();
            return QColor::fromRgbF(colour.redF() * alpha + under.redF() * (1 - alpha),
                                    colour.greenF() * alpha + under.greenF() * (1 - alpha),
                                    colour.blueF() * alpha + under.blueF() * (1 - alpha));
        };
        const QColor panel = harness.shown("settingsPanel")->property("color").value<QColor>();
        const QColor fill = seen(button, button->property("color").value<QColor>(), panel);
        const QColor text = seen(label, label->property("color").value<QColor>(), fill);
        const qreal ratio = TextContrast::ratio(text, fill);
        QVERIFY2(ratio >= TextContrast::MinRatio,
                 qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), fill.name()).arg(ratio, 0, 'f', 2)));
        QVERIFY(harness.shoot(QStringLiteral("theme-disabled-confirm-") + QTest::currentDataTag()));
    }

    // The desktop has no Hangul face: "한국어" in the language list draws
    // with the packaged one, not as the boxes of letters no face has.
    void languageListDrawsHangul()
    {
        showWindow();
        click(item("settingsButton"));
        QTRY_VERIFY(harness.shown("settingsPanel"));
        for (int entry : {0, 1})
            click(harness.shown("settingsEntry" + QString::number(entry)));
        QTRY_VERIFY(harness.shown("languagePage"));
        QQuickItem* option = harness.shown("language4");
        QVERIFY(option);
        QQuickItem* label = nullptr;
        for (QQuickItem* child : option->childItems()) {
            if (child->property("text").toString() == QStringLiteral("한국어"))
                label = child;
        }
        QVERIFY(label);
        // The window once a frame drawn after the label's last change is on
        // the screen.
        const auto drawn = [this, label](QRect* area) {
            QSignalSpy swapped(view, &QQuickWindow::frameSwapped);
            view->update();
            if (!swapped.wait())
                return QImage();
            *area |= label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).toAlignedRect();
            return harness.picture();
        };
        QRect area;
        const QImage hangulWindow = drawn(&area);
        QVERIFY(!hangulWindow.isNull());
        // Three syllables no face has, drawn as the not-defined glyph.
        label->setProperty("text", QString::fromUtf8("\uAC02\uAC03\uAC05"));
        const QImage boxesWindow = drawn(&area);
        QVERIFY(!boxesWindow.isNull());
        area.adjust(-2, -2, 2, 2);
        const QImage hangul = hangulWindow.copy(area);
        QVERIFY2(hangul != boxesWindow.copy(area), "Hangul draws as boxes");
        // Drawn at all: not a blank.
        const QImage letters = hangul.convertToFormat(QImage::Format_RGB32);
        bool inked = false;
        for (int y = 0; y < letters.height() && !inked; ++y) {
            for (int x = 0; x < letters.width() && !inked; ++x)
                inked = letters.pixel(x, y) != letters.pixel(0, 0);
        }
        QVERIFY(inked);
    }

    void welcomePageLeavesOnce()
    {
        showWindow();
        view->configSetManager()->setWelcomePageVisible(true);
        QTRY_VERIFY(harness.shown("experienceNow"));
        click(harness.shown("experienceNow"));
        QVERIFY(!view->configSetManager()->welcomePageVisible());
        QVERIFY(QFile::exists(ConfigSetManager::majorUpdateLogPath()));
    }

    void closeButtonFollowsTheSetting()
    {
        showWindow();
        view->configSetManager()->setMinimizeOnClose(true);
        click(item("closeButton"));
        QVERIFY(!view->isVisible());
        QVERIFY2(view->languageManager(), "the program keeps running");
    }

    void signInReturnsHomeOnlyInTheCybercafeEdition_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("permission");
        QTest::addColumn<int>("page");
        QTest::newRow("cybercafe administrator") << "Cybercafe" << 1 << 0;
        QTest::newRow("cybercafe administrator 2") << "Cybercafe" << 2 << 0;
        QTest::newRow("cybercafe user") << "Cybercafe" << 3 << 1;
        QTest::newRow("game") << "Game" << 1 << 1;
    }

    void signInReturnsHomeOnlyInTheCybercafeEdition()
    {
        QFETCH(QString, edition);
        QFETCH(int, permission);
        QFETCH(int, page);
        view->setProductSeries(edition);
        item("switchView")->setProperty("currentIndexID", 1);
        emit view->loginManager()->logStateChanged(permission, true);
        QCOMPARE(item("switchView")->property("currentIndexID").toInt(), page);
    }

    // The plain flow's popup waits for the result with its button disabled,
    // tells the device how to enter pairing, and closes on its button.
    void pairingPopupWaitsForTheResult()
    {
        DevicePairManager::Timing::setForTest({0});
        showWindow();
        DevicePairManager* manager = pairing();
        manager->setDeviceType(1);
        manager->setPairState(3);
        call("openDialog", {QVariant::fromValue<QObject*>(item("pairGuide"))});
        QTRY_VERIFY(hosted("pairGuide", "pairButton"));
        QCOMPARE(hostedText("pairGuide", "pairButton"), QStringLiteral("Pairing.."));
        QVERIFY(!hosted("pairGuide", "pairButton")->isEnabled());
        QCOMPARE(hostedText("pairGuide", "pairText"),
                 QStringLiteral("Press the 3 mouse buttons [left, middle, right] simultaneously"));

        manager->setDeviceType(0);
        manager->setDeviceName("K680diy 87");
        QVERIFY(hostedText("pairGuide", "pairText").contains("\npress and hold FN+4 according to the model\n"));
        manager->setDeviceName("Korrin K87");
        QCOMPARE(
            hostedText("pairGuide", "pairText"),
            QStringLiteral("Make sure the keyboard is switched to 2.4g mode;\npress and hold FN+R according to the "
                           "model\n3 seconds to enter pairing"));

        manager->slotPairingStateChanged(true);
        QCOMPARE(hostedText("pairGuide", "pairButton"), QStringLiteral("Pairing successful!"));
        QVERIFY(hosted("pairGuide", "pairButton")->isEnabled());
        QVERIFY(!shows("officePairGuide"));
        click(hosted("pairGuide", "pairButton"));
        QVERIFY(!shows("pairGuide"));
        QVERIFY(!shows("dialogMask"));

        // Opened after a failure was reported, it shows the failure at once.
        manager->slotPairingStateChanged(false);
        call("openDialog", {QVariant::fromValue<QObject*>(item("pairGuide"))});
        QTRY_VERIFY(hosted("pairGuide", "pairButton"));
        QCOMPARE(hostedText("pairGuide", "pairButton"), QStringLiteral("Pairing failed, please try again"));
        QVERIFY(hosted("pairGuide", "pairButton")->isEnabled());
    }

    // An office mouse's result opens its own popup.
    void officeMouseResultOpensItsPopup()
    {
        DevicePairManager::Timing::setForTest({0});
        DevicePairManager* manager = pairing();
        manager->setDeviceType(1);
        manager->setChipType(7);
        manager->slotPairingStateChanged(false);
        QVERIFY(shows("officePairGuide"));
        QTRY_VERIFY(hosted("officePairGuide", "pairImage"));
        QCOMPARE(hostedText("officePairGuide", "pairTitle"), QStringLiteral("Pairing failed, please try again"));
        QCOMPARE(hosted("officePairGuide", "pairImage")->property("source").toUrl(),
                 QUrl("qrc:/Image/TitleView/pairFailed_YZ.svg"));
        QCOMPARE(hosted("officePairGuide", "pairImage")->property("status").toInt(), 1);

        manager->slotPairingStateChanged(true);
        QCOMPARE(hostedText("officePairGuide", "pairButton"), QStringLiteral("Pairing successful!"));
        QCOMPARE(hosted("officePairGuide", "pairImage")->property("source").toUrl(),
                 QUrl("qrc:/Image/TitleView/pairSuccessful.svg"));
    }

    // The device-id chooser over the receiver's slots.
    void deviceIdChooserMovesTheFlowOn()
    {
        DevicePairManager* manager = pairing();
        manager->setDeviceIdList({true, false, false, false});
        QQmlComponent component(view->engine(), QUrl("qrc:/SoftwareSettings/ComBoxPairYz.qml"));
        std::unique_ptr<QObject> chooser(component.create(view->rootContext()));
        QVERIFY2(chooser, qPrintable(component.errorString()));
        QCOMPARE(chooser->property("count").toInt(), 4);
        QCOMPARE(chooser->property("displayText").toString(), QStringLiteral("Device ID"));
        QVariant entry;
        QMetaObject::invokeMethod(chooser.get(), "entryText", Q_RETURN_ARG(QVariant, entry), Q_ARG(QVariant, 0));
        QCOMPARE(entry.toString(), QStringLiteral("Device ID1 Paired"));
        chooser->setProperty("limitEnabled", true);
        QCOMPARE(chooser->property("count").toInt(), 2);

        manager->setPairState(2);
        chooser->setProperty("currentIndex", 1);
        QMetaObject::invokeMethod(chooser.get(), "activated", Q_ARG(int, 1));
        QCOMPARE(manager->deviceId(), 1);
        QCOMPARE(manager->pairState(), 3);
        QCOMPARE(chooser->property("displayText").toString(), QStringLiteral("Device ID2"));

        // The receiver went and came back: the chosen id moves on again.
        manager->setPairState(1);
        manager->setPairState(2);
        QCOMPARE(manager->pairState(), 3);
    }
};

TAVIX_TEST_MAIN(TestMainView)
#include "tst_mainview.moc"
