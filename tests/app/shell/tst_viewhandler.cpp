#include "LogCapture.h"
#include "TestAppEnvironment.h"
#include "TestMain.h"

#include "account/LoginManager.h"
#include "devices/DeviceListManager.h"
#include "settings/ConfigSetManager.h"
#include "shell/ConfigEngine.h"
#include "shell/LanguageManager.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/StartUp.h"
#include "shell/ThemeManager.h"
#include "shell/ViewHandler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

class TestViewHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppEnvironment> env;
    std::unique_ptr<ViewHandler> view;

    // A fresh view over the given settings; nothing stored when empty.
    void startWith(const QJsonObject& stored, const QJsonObject& defaults = {{"StartUpAuto", "false"}})
    {
        view.reset();
        env = std::make_unique<TestAppEnvironment>();
        env->writeDefaultConfig(defaults);
        if (!stored.isEmpty())
            env->writeConfig(QJsonDocument(stored).toJson());
        view = std::make_unique<ViewHandler>();
    }

    QJsonObject storedConfig() const { return QJsonDocument::fromJson(env->readConfig()).object(); }

    // Loaded, not drawn: Qt Quick's software renderer keeps the pictures it
    // drew until exit, which the leak checker of the checking build reports.
    void loadFrame()
    {
        view->setSource(QUrl(StartUp::MainViewSource));
        QCOMPARE(view->status(), QQuickView::Ready);
    }

private slots:
    void cleanup()
    {
        view.reset();
        env.reset();
    }

    void publishesManagersAndLoadsTheFrame()
    {
        startWith({});
        LogCapture log;
        loadFrame();
        QVERIFY2(log.texts(QtWarningMsg).isEmpty(), qPrintable(log.texts(QtWarningMsg).join('\n')));

        QQmlContext* context = view->rootContext();
        const QList<QPair<const char*, QObject*>> published = {
            {"window", view.get()},
            {"lang_HL", view->languageManager()},
            {"device_list_HL", view->deviceListManager()},
            {"config_set_HL", view->configSetManager()},
            {"themeManager", view->themeManager()},
            {"login_manager", view->loginManager()},
            {"promptManager", view->promptManager()},
        };
        for (const auto& [name, object] : published) {
            QVERIFY2(object, name);
            QCOMPARE(context->contextProperty(name).value<QObject*>(), object);
        }
        for (const char* name : {"device_manager_HL", "configure_Manager", "pairmanager"})
            QVERIFY2(context->contextProperty(name).value<QObject*>(), name);
        QCOMPARE(PointerCenter::instance().getPromptManager(), view->promptManager());
        QCOMPARE(view->title(), QStringLiteral("Orvel"));
        QCOMPARE(view->appIcon(), QStringLiteral("qrc:/Image/Log/com.tavix.game.ico"));
        QCOMPARE(view->buildTime(), QStringLiteral("20260717"));
        QVERIFY(!view->loginSuccess());
        QCOMPARE(view->permission(), 3);
    }

    // The frame keeps following the theme after the QML housekeeping has
    // emptied the component cache.
    void frameFollowsTheTheme()
    {
        startWith({});
        loadFrame();
        auto* body = view->rootObject()->findChild<QQuickItem*>("body");
        QVERIFY(body);
        QTRY_COMPARE(body->property("color").value<QColor>(), QColor("#F4F6F7"));
        QTest::qWait(MQuickView::HousekeepingIntervalMs + 200);

        view->themeManager()->setCurrentTheme(ThemeManager::DarkTheme);
        QTRY_COMPARE(body->property("color").value<QColor>(), QColor("#111111"));
    }

    void firstStartWritesDefaults()
    {
        startWith({}, {});
        QCOMPARE(view->skinMode(), 0);
        view->display();
        const QJsonObject stored = storedConfig();
        QCOMPARE(stored.value("SkinMode"), QJsonValue("0"));
        QCOMPARE(stored.value("IsUserControlSize"), QJsonValue("false"));
        QCOMPARE(stored.value("UserScale"), QJsonValue(1.0));
        QCOMPARE(stored.value("SurroundDoNotRemindAgain"), QJsonValue(false));
        QVERIFY(!view->isUserControlScale());
        QCOMPARE(view->userScale(), 1.0f);
        QCOMPARE(view->previousScale(), 1.0f);
    }

    void storedSettingsAreApplied()
    {
        startWith({{"SkinMode", "1"},
                   {"SurroundDoNotRemindAgain", true},
                   {"IsUserControlSize", "true"},
                   {"UserScale", 2.0},
                   {"StartUpAuto", "true"},
                   {"MinimizeOnStartUp", "true"}});
        QCOMPARE(view->skinMode(), 1);
        QCOMPARE(view->sysSkinType(), 1);
        QCOMPARE(view->themeManager()->currentTheme(), QStringLiteral("DarkTheme.qml"));
        QCOMPARE(storedConfig().value("SurroundDoNotRemindAgain"), QJsonValue(false));

        view->show();
        view->display();
        QVERIFY(!view->isVisible());
        QVERIFY(view->isUserControlScale());
        QCOMPARE(view->scale(), 2.0f);
    }

    void fitsTheScreen_data()
    {
        QTest::addColumn<float>("requested");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<float>("expected");
        QTest::addColumn<QSize>("window");
        QTest::newRow("too wide and too high") << 1.0f << QSize(1280, 800) << 0.783f << QSize(1132, 709);
        QTest::newRow("fits") << 1.0f << QSize(1920, 1080) << 1.0f << QSize(1446, 906);
        QTest::newRow("far too small") << 0.3f << QSize(1920, 1080) << 0.8f << QSize(1156, 724);
        QTest::newRow("no screen, no limit") << 1.5f << QSize() << 1.5f << QSize(2169, 1359);
    }

    void fitsTheScreen()
    {
        QFETCH(float, requested);
        QFETCH(QSize, screen);
        QFETCH(float, expected);
        QFETCH(QSize, window);
        const QSize base(1446, 906);
        const float scale = ViewHandler::fitScale(requested, base, screen);
        QVERIFY2(qAbs(scale - expected) < 0.001f, qPrintable(QString::number(scale)));
        QCOMPARE(QSize(int(base.width() * double(scale)), int(base.height() * double(scale))), window);
    }

    void automaticScaleFollowsTheScreenAndCentres()
    {
        startWith({});
        view->display();
        QSignalSpy forwarded(view->deviceListManager()->deviceManager(), &DeviceManager::scaleFactorChanged);
        view->setScale(1.0f);
        const QRect screen = view->screen()->geometry();
        const float expected = ViewHandler::fitScale(1.0f, view->baseSize(), screen.size());
        QCOMPARE(view->scale(), expected);
        QCOMPARE(view->size(), view->currentSize());
        QCOMPARE(view->geometry().center(), screen.center());
        QCOMPARE(forwarded.count(), 1);
        QCOMPARE(forwarded.at(0).at(0).toFloat(), expected);
    }

    void manualScaleIgnoresTheRequest()
    {
        startWith({{"IsUserControlSize", "true"}, {"UserScale", 2.0}});
        view->display();
        view->setPosition(0, 0);
        for (float dpiScale : {1.0f, 1.333f, 0.3f}) {
            view->setScale(dpiScale);
            QCOMPARE(view->scale(), 2.0f);
            QCOMPARE(view->geometry().center(), view->screen()->geometry().center());
        }

        view->setUserScale(0.5f);
        view->setScale(1.0f);
        QCOMPARE(view->scale(), 0.8f);
        QCOMPARE(view->previousScale(), 2.0f);
        QCOMPARE(storedConfig().value("UserScale"), QJsonValue(0.5));

        view->onResetWindowSize();
        QCOMPARE(view->scale(), 1.0f);
    }

    void dragsOnlyByTheTopStrip_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("moves");
        QTest::newRow("in the strip") << QPoint(200, 10) << true;
        QTest::newRow("last row of the strip") << QPoint(200, 54) << true;
        QTest::newRow("below the strip") << QPoint(200, 60) << false;
        QTest::newRow("left margin") << QPoint(99, 10) << false;
        QTest::newRow("right margin") << QPoint(-99, 10) << false;
    }

    void dragsOnlyByTheTopStrip()
    {
        QFETCH(QPoint, press);
        QFETCH(bool, moves);
        startWith({});
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->setPosition(40, 30);
        if (press.x() < 0)
            press.setX(view->width() + press.x());
        const QPoint start = view->position();

        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(view.get(), press + QPoint(50, 30));
        // A dragged window keeps the press point under the pointer.
        const QPoint releaseAt = moves ? press : press + QPoint(50, 30);
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, releaseAt);
        QCOMPARE(view->position(), moves ? start + QPoint(50, 30) : start);
    }

    void languageSwitchNudgesTheSize()
    {
        startWith({});
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        const QSize current = view->currentSize();
        QSignalSpy changed(view.get(), &ViewHandler::languageChanged);
        view->onLanguageChanged("zh_CN");
        QCOMPARE(view->size(), current + QSize(1, 1));
        view->onLanguageChanged("ja_JP");
        QCOMPARE(view->size(), current - QSize(1, 1));
        QCOMPARE(changed.count(), 2);
        view->setPosition(view->position() + QPoint(5, 5));
        QTRY_COMPARE(view->size(), current);
    }

    void skinModeIsStored()
    {
        startWith({});
        view->setSkinMode(1);
        QCOMPARE(view->sysSkinType(), 1);
        QCOMPARE(storedConfig().value("SkinMode"), QJsonValue("1"));
        view->setSkinMode(0);
        QCOMPARE(view->sysSkinType(), 0);
        QCOMPARE(storedConfig().value("SkinMode"), QJsonValue("0"));
    }

    void productColourTypes()
    {
        startWith({{"ColorType", "3"}, {"M7_prodColorType", 2}});
        const QByteArray before = env->readConfig();
        QCOMPARE(view->getProdColorType(""), -1);
        QCOMPARE(env->readConfig(), before);

        QCOMPARE(view->getProdColorType("M7"), 2);
        QCOMPARE(view->getProdColorType("K9"), 1);
        QCOMPARE(storedConfig().value("K9_prodColorType"), QJsonValue(1));
        QCOMPARE(view->getProdColorType("Q41"), 3);
        QCOMPARE(storedConfig().value("Q41_prodColorType"), QJsonValue(3));
    }

    void notificationSwitches_data()
    {
        QTest::addColumn<QString>("pop");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("tray");
        QTest::addColumn<int>("target");
        using Target = ViewHandler::NotificationTarget;
        QTest::newRow("own window first") << "true"
                                          << "true"
                                          << "true" << int(Target::Popup);
        QTest::newRow("tray when no own window") << "true"
                                                 << "false"
                                                 << "true" << int(Target::Tray);
        QTest::newRow("neither") << "true"
                                 << "false"
                                 << "false" << int(Target::None);
        QTest::newRow("pop-ups off") << "false"
                                     << "true"
                                     << "true" << int(Target::None);
        QTest::newRow("exact word only") << "True"
                                         << "true"
                                         << "true" << int(Target::None);
    }

    void notificationSwitches()
    {
        QFETCH(QString, pop);
        QFETCH(QString, own);
        QFETCH(QString, tray);
        QFETCH(int, target);
        startWith({{"PopWindow", "false"}, {"OrvelPopup", "false"}, {"WindowsPopup", "false"}});
        view->display();
        QCOMPARE(int(view->notificationTarget()), int(ViewHandler::NotificationTarget::None));
        // Changed while the program runs, as the settings page does.
        view->getConfig()->setContext("PopWindow", pop);
        view->getConfig()->setContext("OrvelPopup", own);
        view->getConfig()->setContext("WindowsPopup", tray);
        QCOMPARE(int(view->notificationTarget()), target);
    }

    void closingHidesEverythingAndReleasesTheLanguages()
    {
        startWith({{"PopWindow", "true"}, {"WindowsPopup", "true"}, {"OrvelPopup", "false"}});
        view->display();
        QCOMPARE(view->notificationTarget(), ViewHandler::NotificationTarget::Tray);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QWindow other;
        other.show();
        QPointer<LanguageManager> languages = view->languageManager();
        QTimer::singleShot(0, view.get(), [this] { view->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!view->isVisible());
        QVERIFY(!other.isVisible());
        QVERIFY(!languages);
        QVERIFY(view->rootContext()->contextProperty("lang_HL").value<QObject*>() == nullptr);
        QVERIFY(!view->trayIcon());
        view->exitManagerServices();
        // Device notices after the close reach no tray.
        emit view->deviceListManager()->emitDpiChange({{"DeviceName", "TX-M5"}, {"DpiX", 800}, {"DpiY", 800}});
        emit view->deviceListManager()->deviceListChanged();
    }
};

TAVIX_TEST_MAIN(TestViewHandler)
#include "tst_viewhandler.moc"
