#include "StartUp.h"

#include "QtSingleApplication.h"
#include "ResourceFont.h"
#include "SoftwareDrawing.h"
#include "ViewHandler.h"

#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>

namespace {

QPointer<QWindow> s_mainWindow;

void scaleByDpi(ViewHandler* view, const QScreen* screen)
{
    view->setScale(float(screen->logicalDotsPerInch() / 72.0));
}

void followDpiOf(ViewHandler* view, QScreen* screen)
{
    QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, view, [view, screen] { scaleByDpi(view, screen); });
}

// Texts whose face is not yet known (the font list loads with the window)
// are laid out in the program's regular face, not in a system font that
// would be read only for that.
void useProgramFont()
{
    const QString family = ResourceFont::family(StartUp::ProgramFontFile);
    if (family.isEmpty())
        return;
    QFont font = QGuiApplication::font();
    font.setFamily(family);
    QGuiApplication::setFont(font);
}

} // namespace

namespace StartUp {

bool startHidden(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (QString::fromUtf8(argv[i]).contains(QLatin1String("-mini")))
            return true;
    }
    return false;
}

std::unique_ptr<ViewHandler> openMainWindow(QtSingleApplication& app, bool hidden)
{
    // Qt converts large pictures on pooled threads; at rest they would only
    // wait for the next picture.
    QThreadPool::globalInstance()->setExpiryTimeout(PooledThreadExpiryMs);
    useProgramFont();
    auto view = std::make_unique<ViewHandler>();
    s_mainWindow = view.get();
    view->setSource(QUrl(MainViewSource));
    view->show();
    // The platform has chosen its OpenGL integration with the first window.
    SoftwareDrawing::releaseEnvironment();
    view->display();
    if (hidden)
        view->hideWindow();

    app.setActivationWindow(view.get(), false);
    followScreenDpi(view.get());
    QWindow* window = view.get();
    QObject::connect(
        &app, &QtSingleApplication::messageReceived, window,
        [window](const QString& message) { showOnSecondStart(window, message); }, Qt::DirectConnection);
    return view;
}

void followScreenDpi(ViewHandler* view)
{
    auto tracked = std::make_shared<QPointer<QScreen>>(view->screen());
    if (QScreen* screen = *tracked) {
        scaleByDpi(view, screen);
        followDpiOf(view, screen);
    }
    QObject::connect(
        view, &QWindow::screenChanged, view,
        [view, tracked](QScreen* screen) {
            if (!screen || screen == *tracked)
                return;
            if (*tracked)
                QObject::disconnect(tracked->data(), nullptr, view, nullptr);
            *tracked = screen;
            scaleByDpi(view, screen);
            followDpiOf(view, screen);
        },
        Qt::DirectConnection);
}

void showOnSecondStart(QWindow* window, const QString& message)
{
    if (message != ShowFirstWindowMessage)
        return;
    if (window->windowStates() != Qt::WindowMinimized && window->visibility() != QWindow::Hidden)
        return;
    window->setVisibility(QWindow::Windowed);
    window->showNormal();
    window->raise();
    window->requestActivate();
}

QWindow* mainWindow()
{
    return s_mainWindow;
}

bool handleReopen(bool hasVisibleWindows)
{
    if (!hasVisibleWindows && s_mainWindow) {
        s_mainWindow->show();
        s_mainWindow->raise();
        s_mainWindow->requestActivate();
    }
    return true;
}

} // namespace StartUp
