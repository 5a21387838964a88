#include "TestMain.h"

#include "shell/MQuickView.h"

#include <QQuickImageProvider>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// Counts the pictures it was asked for.
class CountingPictures : public QQuickImageProvider
{
public:
    explicit CountingPictures(int& requests)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_requests(requests)
    {
    }

    QImage requestImage(const QString&, QSize* size, const QSize&) override
    {
        ++m_requests;
        QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        *size = picture.size();
        return picture;
    }

private:
    int& m_requests;
};

// Shows view with a root item of the given QML, which imports Qt Quick.
bool showQml(MQuickView& view, const char* qml)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Root.qml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray("import QtQuick 2.15\n") + qml) < 0)
        return false;
    file.close();
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    view.show();
    return view.rootObject() && QTest::qWaitForWindowExposed(&view);
}

} // namespace

class TestMQuickView : public QObject
{
    Q_OBJECT

private:
    static bool hasFrame(const MQuickView& view) { return view.radius() == 20 && view.shadowWeight() == 3; }
    static bool frameDropped(const MQuickView& view) { return view.radius() == 0 && view.shadowWeight() == 0; }

private slots:
    void frameFollowsTheWindowState()
    {
        MQuickView view(20, 3);
        QCOMPARE(int(MQuickView::framelessFlags()), 0x40000801);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            view.setWindowState(state);
            QTRY_VERIFY(frameDropped(view));
            view.setWindowState(Qt::WindowNoState);
            QTRY_VERIFY(hasFrame(view));
        }
    }

    void minimiseRestoresGeometryAndState()
    {
        MQuickView view(20, 3);
        view.setFlags(MQuickView::framelessFlags());
        view.setGeometry(100, 80, 1446, 906);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        view.showMinimized();
        QTRY_COMPARE(view.windowStates(), Qt::WindowStates(Qt::WindowMinimized));
        QCOMPARE(view.flags(), MQuickView::framelessFlags());
        view.setGeometry(0, 0, 300, 200);
        view.setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(view.geometry(), QRect(100, 80, 1446, 906));
        QVERIFY(hasFrame(view));

        view.setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(frameDropped(view));
        view.showMinimized();
        QTRY_COMPARE(view.windowStates(), Qt::WindowStates(Qt::WindowMinimized));
        view.setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(view.windowStates(), Qt::WindowStates(Qt::WindowMaximized));
        QTRY_VERIFY(frameDropped(view));
    }

    void closeOnlyHides()
    {
        MQuickView view(20, 3);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.close());
        QVERIFY(!view.isVisible());
        QTest::qWait(50);
        QCOMPARE(lastClosed.count(), 0);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // A view that goes (the tray's menu window) leaves the beat to the
    // views that stay; the last one stops it.
    void sharedHousekeepingBeat()
    {
        auto first = std::make_unique<MQuickView>(20, 3);
        auto second = std::make_unique<MQuickView>(0, 0);
        QTimer* beat = MQuickView::runTimer();
        QCOMPARE(beat->interval(), MQuickView::HousekeepingIntervalMs);
        QVERIFY(beat->isActive());
        second.reset();
        QVERIFY(beat->isActive());
        first.reset();
        QVERIFY(!beat->isActive());
    }

    // A picture no item shows any more is not kept once the window rests, so
    // a page that went leaves none of its pictures behind.
    void picturesNotShownGoAtRest()
    {
        int requests = 0;
        MQuickView view(0, 0);
        view.engine()->addImageProvider(QStringLiteral("counted"), new CountingPictures(requests));
        QVERIFY(showQml(view,
                        "Item { width: 100; height: 100; property alias shown: loader.active\n"
                        "    Loader { id: loader; sourceComponent: Image { source: \"image://counted/a\" } } }\n"));
        QTRY_COMPARE(requests, 1);

        view.rootObject()->setProperty("shown", false);
        QTest::qWait(3 * MQuickView::HousekeepingIntervalMs + 200);
        view.rootObject()->setProperty("shown", true);
        QTRY_COMPARE(requests, 2);
    }

    // The beat empties the component caches while the window draws; the
    // pages' files, loaded off the GUI thread meanwhile, still load whole.
    void cachesWaitForFilesLoading()
    {
        MQuickView view(0, 0);
        QVERIFY(showQml(view,
                        "Rectangle { width: 100; height: 100\n"
                        "    RotationAnimation on rotation { from: 0; to: 360; loops: Animation.Infinite } }\n"));
        QTimer* beat = MQuickView::runTimer();
        beat->setInterval(1);
        for (int round = 0; round < 3; ++round) {
            for (const char* page : {"qrc:/KeyBoard/KBLightingPage.qml", "qrc:/KeyBoard/KBRemapPage.qml",
                                     "qrc:/KeyBoard/KBPerformancePage.qml", "qrc:/Mouse/MsDpiPage.qml"}) {
                std::unique_ptr<QQmlComponent> component(view.loadComponent(QUrl(QLatin1String(page)), nullptr));
                QTRY_VERIFY(!component->isLoading());
                QVERIFY2(component->isReady(), qPrintable(component->errorString()));
            }
        }
        beat->setInterval(MQuickView::HousekeepingIntervalMs);
    }

    // A view let go while files still load for it goes whole: its file
    // selector, which the loader thread reads, outlives the loads.
    void goesWhileFilesLoad()
    {
        // Let go at moments through the loads, which take a few milliseconds.
        for (int round = 0; round < 40; ++round) {
            auto view = std::make_unique<MQuickView>(0, 0);
            for (const char* page : {"qrc:/KeyBoard/KBLightingPage.qml", "qrc:/Controls/KeyboardKeyControl.qml"})
                view->loadComponent(QUrl(QLatin1String(page)), view.get());
            QThread::usleep(ulong(round * 100));
        }
    }

    void signedOutState()
    {
        MQuickView view(20, 3);
        QCOMPARE(view.permission(), MQuickView::SignedOutPermission);
        QVERIFY(!view.loginSuccess());
        QSignalSpy changed(&view, &MQuickView::permissionChanged);
        view.setPermission(1);
        view.setPermission(1);
        QCOMPARE(changed.count(), 1);
    }
};

TAVIX_TEST_MAIN(TestMQuickView)
#include "tst_mquickview.moc"
