#include "LogCapture.h"
#include "TestMain.h"
#include "TestPaths.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>

#include <memory>

namespace {

// The transfer's manager as the notice sees it: the reason of the failure
// and its signal.
const QByteArray StubManager = R"(
import QtQuick 2.15
QtObject {
    property string error
    property bool isReadyToRead: true
    signal errorOccur()
}
)";

} // namespace

// The notice of a whole-profile transfer, offscreen, in the language the
// user chose: a failed part's message from the device layer shows in that
// language.
class TestTransferNotice : public QObject
{
    Q_OBJECT

private slots:
    void failureShowsInTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("shown");
        QTest::newRow("failed part, English")
            << "en_US" << QString::fromUtf8("获取版本信息失败！") << "Failed to get the version information";
        QTest::newRow("failed part, Korean") << "ko_KR" << QString::fromUtf8("获取版本信息失败！")
                                             << QString::fromUtf8("버전 정보를 가져오지 못했습니다");
        QTest::newRow("empty part, English")
            << "en_US" << QString::fromUtf8("读取按键功能失败") << "Failed to read the key functions";
        QTest::newRow("empty part, Japanese") << "ja_JP" << QString::fromUtf8("读取按键功能失败")
                                              << QString::fromUtf8("キーの機能を読み込めませんでした");
    }

    void failureShowsInTheChosenLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, error);
        QFETCH(QString, shown);
        LogCapture log;
        QTranslator translator;
        QVERIFY(translator.load(TestPaths::bin(QStringLiteral("translations/TavixDriver_%1.qm")).arg(code)));
        QCoreApplication::installTranslator(&translator);
        QQmlEngine engine;
        QQmlComponent stub(&engine);
        stub.setData(StubManager, QUrl(QStringLiteral("qrc:/StubManager.qml")));
        const std::unique_ptr<QObject> manager(stub.create());
        QVERIFY2(manager, qPrintable(stub.errorString()));
        engine.rootContext()->setContextProperty(QStringLiteral("configure_Manager"), manager.get());
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Configure/CustomProgressBarPopup.qml")));
        const std::unique_ptr<QObject> notice(component.create());
        QVERIFY2(notice, qPrintable(component.errorString()));

        QMetaObject::invokeMethod(notice.get(), "open");
        manager->setProperty("error", error);
        QMetaObject::invokeMethod(manager.get(), "errorOccur");

        QVERIFY(notice->property("errorState").toBool());
        QCOMPARE(notice->property("message").toString(), shown);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(log.qmlWarnings().isEmpty(), qPrintable(log.qmlWarnings().join('\n')));
    }
};

TAVIX_TEST_MAIN(TestTransferNotice)
#include "tst_transfernotice.moc"
