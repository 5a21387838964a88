#include "TestMain.h"

#include "shell/PromptManager.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

class TestPromptManager : public QObject
{
    Q_OBJECT

private slots:
    // The one timer: a toast hides its time after the most recent timed one.
    void laterToastPutsOffTheHide()
    {
        PromptManager prompts;
        QSignalSpy shown(&prompts, &PromptManager::displayPromptPopup);
        QSignalSpy hidden(&prompts, &PromptManager::hidePromptPopup);
        QElapsedTimer clock;

        prompts.showPromptPopup("error", "first", 3000);
        QTest::qWait(1000);
        prompts.showPromptPopup("success", "second", 3000);
        clock.start();
        QVERIFY(hidden.wait(4000));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 2990 && elapsed < 3300, qPrintable(QString::number(elapsed)));
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(1), QVariantList({"success", "second"}));

        QTest::qWait(3200);
        QCOMPARE(hidden.count(), 1);
    }

    void timesOutsideTheRangeShowNothing_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("zero") << 0;
        QTest::newRow("below until-hidden") << -2;
    }

    void timesOutsideTheRangeShowNothing()
    {
        QFETCH(int, ms);
        PromptManager prompts;
        QSignalSpy shown(&prompts, &PromptManager::displayPromptPopup);
        QSignalSpy hidden(&prompts, &PromptManager::hidePromptPopup);
        prompts.showPromptPopup("error", "nothing", ms);
        QTest::qWait(50);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(hidden.count(), 0);
    }

    void untilHiddenLeavesTheRunningTimer()
    {
        PromptManager prompts;
        QSignalSpy hidden(&prompts, &PromptManager::hidePromptPopup);
        prompts.showPromptPopup("normal", "timed", 200);
        prompts.showPromptPopup("warn", "stays", PromptManager::UntilHidden);
        QVERIFY(hidden.wait(1000));

        prompts.showPromptPopup("warn", "stays", PromptManager::UntilHidden);
        QVERIFY(!hidden.wait(400));
        prompts.closePromptPopup();
        QCOMPARE(hidden.count(), 2);
    }

    void barFollowsTheKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("topMargin");
        QTest::newRow("normal") << "normal"
                                << "#ebf2ff"
                                << "prompt_normal.svg" << 38.0 << 100.0;
        QTest::newRow("success") << "success"
                                 << "#c6f3d7"
                                 << "prompt_success.svg" << 38.0 << 100.0;
        QTest::newRow("warn") << "warn"
                              << "#ffd9c2"
                              << "prompt_warn.svg" << 38.0 << 100.0;
        QTest::newRow("error") << "error"
                               << "#ffd8d2"
                               << "prompt_error.svg" << 38.0 << 100.0;
        QTest::newRow("capital Error") << "Error"
                                       << "#ffd8d2"
                                       << "prompt_error.svg" << 38.0 << 100.0;
        QTest::newRow("tip") << "tip"
                             << "#c6f3d7"
                             << "" << 26.0 << 112.0;
    }

    void barFollowsTheKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, colour);
        QFETCH(QString, icon);
        QFETCH(qreal, height);
        QFETCH(qreal, topMargin);

        PromptManager prompts;
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("promptManager", &prompts);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport \"qrc:/Component\"\n"
                          "Item { width: 1440; height: 900; PromptPopup { objectName: \"bar\" } }",
                          QUrl("qrc:/Probe.qml"));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* bar = root->findChild<QQuickItem*>("bar");
        QVERIFY(bar);
        QCOMPARE(bar->opacity(), 0.0);

        prompts.showPromptPopup(kind, "Saved", 3000);
        QCOMPARE(bar->property("promptText").toString(), QStringLiteral("Saved"));
        QCOMPARE(bar->property("color").value<QColor>().name(), colour);
        QCOMPARE(bar->height(), height);
        if (kind != "tip")
            QCOMPARE(bar->width(), 1118.0);
        else
            QVERIFY(bar->width() > 20 && bar->width() < 200);
        QCOMPARE(bar->property("anchors").value<QObject*>()->property("topMargin").toReal(), topMargin);
        QList<QQuickItem*> images;
        for (QQuickItem* item : bar->findChildren<QQuickItem*>())
            if (item->inherits("QQuickImage"))
                images << item;
        QCOMPARE(images.size(), 1);
        QCOMPARE(images.first()->isVisible(), !icon.isEmpty());
        if (!icon.isEmpty())
            QCOMPARE(images.first()->property("source").toUrl(), QUrl("qrc:/Image/Log/" + icon));
        // The bar fades in and out.
        QTRY_VERIFY(bar->opacity() > 0.0);
        prompts.closePromptPopup();
        const qreal fading = bar->opacity();
        QTRY_VERIFY(bar->opacity() < fading);
    }
};

TAVIX_TEST_MAIN(TestPromptManager)
#include "tst_promptmanager.moc"
