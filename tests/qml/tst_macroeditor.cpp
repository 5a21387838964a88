#include "FakeDevice.h"
#include "FakeKeyEventTap.h"
#include "LogCapture.h"
#include "MainViewHarness.h"
#include "TestMain.h"

#include "keyremap/MacroManager.h"
#include "shell/PromptManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

// Each editor inside a window-sized item, as the page shows it.
const QByteArray Frame = R"(
import QtQuick 2.15
import "qrc:/Component"
import "qrc:/KeyBoard/Remap/Macro"
Item {
    width: 1000; height: 700
    %1 { objectName: "popup" }
}
)";

QVariantMap row(int id, const QString& name)
{
    return {{"ID", id}, {"Name", name}};
}

} // namespace

// The macro editors' QML on the offscreen platform over a real macro manager.
class TestMacroEditor : public QObject
{
    Q_OBJECT

private:
    FakeDevice device;
    PromptManager prompts;
    std::unique_ptr<MacroManager> manager;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;

    QQuickItem* load(const QString& editor, const char* contextName)
    {
        manager = std::make_unique<MacroManager>(&device, &prompts);
        // The macro buffer's size arrives from the device's worker.
        if (!QTest::qWaitFor([this] { return manager->macroModel()->maximumByteCount() > 0; }))
            return nullptr;
        engine.rootContext()->setContextProperty(contextName, manager.get());
        QQmlComponent component(&engine);
        component.setData(QString::fromUtf8(Frame).arg(editor).toUtf8(), QUrl("qrc:/TestFrame.qml"));
        root.reset(component.create());
        if (!root) {
            qWarning() << component.errors();
            return nullptr;
        }
        return root->findChild<QQuickItem*>("popup");
    }

    static QVariant call(QObject* item, const char* function, const QVariant& argument = QVariant())
    {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(item, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(item, function, Q_RETURN_ARG(QVariant, result));
        return result;
    }

private slots:
    void init()
    {
        device.setInfo({{"DeviceType", 1}});
        device.setAnswer("getSupportParaInfo", FakeDevice::success({{"MaxMacroNum", 50}, {"MaxMacroBufLen", 512}}));
    }

    void cleanup()
    {
        root.reset();
        manager.reset();
        device.clearCalls();
    }

    void editorsLoadCleanly_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QByteArray>("contextName");
        QTest::newRow("keyboard") << "KBMacroSettingPopup" << QByteArray("kb_macro_manager");
        QTest::newRow("mouse") << "MsMacroSettingPopup" << QByteArray("ms_macro_manager");
    }

    void editorsLoadCleanly()
    {
        QFETCH(QString, editor);
        QFETCH(QByteArray, contextName);
        LogCapture log;
        QQuickItem* popup = load(editor, contextName.constData());
        QVERIFY(popup);
        QCOMPARE(popup->property("manager").value<QObject*>(), manager.get());
        manager->getMacroInfo({row(0, "Fire"), row(3, "Walk")});
        QTRY_COMPARE(popup->findChild<QObject*>("macroList")->property("count").toInt(), 2);
        QVERIFY2(log.texts(QtWarningMsg).isEmpty(), qPrintable(log.texts(QtWarningMsg).join('\n')));
    }

    void mouseEditorOpensRecordsAndEdits()
    {
        FakeKeyEventTap tap;
        QQuickItem* popup = load("MsMacroSettingPopup", "ms_macro_manager");
        QVERIFY(popup);
        manager->getMacroInfo({row(0, "Fire"), row(3, "Walk")});
        QSignalSpy reads(manager.get(), &MacroManager::emitGetMacroAtIndex);

        call(popup, "openMacro", 1);
        QCOMPARE(manager->currentIndex(), 1);
        QCOMPARE(reads.takeFirst(), QVariantList {3});
        manager->onMacroAtIndex({{"ID", 3},
                                 {"PlayType", 1},
                                 {"CycleNumber", 1},
                                 {"IgnoreDelay", false},
                                 {"InfoList", QVariantList {QVariantMap {{"Type", 2}, {"Delay", 30}}}}});
        QObject* elements = popup->findChild<QObject*>("elements");
        QTRY_COMPARE(elements->property("count").toInt(), 1);

        call(popup, "toggleRecording");
        QVERIFY(manager->isRecording());
        tap.keyDown(0x00);
        call(popup, "toggleRecording");
        QVERIFY(!manager->isRecording());
        QTRY_COMPARE(elements->property("count").toInt(), 2);

        // The element menu's "add, then key" waits for the next key.
        QObject* menu = popup->findChild<QObject*>("elementMenu");
        QVERIFY(menu);
        menu->setProperty("index", 1);
        QObject* addKey = menu->findChild<QObject*>("addKey");
        QVERIFY(addKey);
        QVERIFY(QMetaObject::invokeMethod(addKey, "triggered"));
        QVERIFY(manager->isRecording());
        tap.keyDown(0x0C);
        QVERIFY(!manager->isRecording());
        QCOMPARE(manager->macroModel()->elementAtIndex(2).name, QString("Q"));
        QCOMPARE(manager->macroModel()->elementAtIndex(3).keyPressed, false);
    }

    // A double click opens a macro's name for a rename; Enter on it as it
    // was writes nothing, a changed name is written once.
    void renameWritesOnlyAChangedName()
    {
        QQuickItem* popup = load("MsMacroSettingPopup", "ms_macro_manager");
        QVERIFY(popup);
        QQuickWindow window;
        window.resize(1000, 700);
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        call(popup, "open");
        device.setAnswer("setMacroName", true);
        manager->getMacroInfo({row(0, "Fire"), row(3, "Walk")});
        // The list's rows are made again as the macro opens.
        const auto name = [popup] { return MainViewHarness::visualChild(popup, QStringLiteral("macroName")); };
        QTRY_VERIFY(name());
        const auto rename = [&](const QString& typed) {
            QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier,
                               name()->mapToScene(QPointF(4, name()->height() / 2)).toPoint());
            QTRY_VERIFY(name() && name()->hasActiveFocus());
            QVERIFY(!name()->property("readOnly").toBool());
            for (const QChar key : typed)
                QTest::keyClick(&window, key.toLatin1());
            QTest::keyClick(&window, Qt::Key_Return);
            QTRY_VERIFY(name()->property("readOnly").toBool());
            QVERIFY(device.settle());
        };

        rename(QString());
        QCOMPARE(device.callsOf("setMacroName").size(), 0);

        rename(QStringLiteral("Run"));
        QCOMPARE(device.callsOf("setMacroName").size(), 1);
        QCOMPARE(name()->property("text").toString(), QStringLiteral("Run"));
        root.reset();
    }
};

TAVIX_TEST_MAIN(TestMacroEditor)
#include "tst_macroeditor.moc"
