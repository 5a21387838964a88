#include "MQuickView.h"

#include "AssignIfChanged.h"
#include "HeapAtRest.h"
#include "ShadowPictureProvider.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QHideEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The housekeeping beat runs while any view lives; the tray's menu window
// comes and goes while the main view stays.
int s_liveViews = 0;
// Files a type loader thread is loading for any view: the types the engines
// share are freed as one cache of them is emptied.
int s_loads = 0;

// The QML property of an item that settles a typing itself as its press ends
// (sends it, or gives it back where the click would act before it): the
// field keeps its focus for it.
constexpr char SettlesTypingOnPress[] = "settlesTypingOnPress";

// The item below item that a press at scenePoint reaches first, as Qt Quick
// delivers it: the topmost one in paint order that takes the left button;
// hidden and disabled items and what they hold take none.
QQuickItem* pressTarget(QQuickItem* item, const QPointF& scenePoint)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    const auto firstOf = [&](bool above) -> QQuickItem* {
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            if (((*child)->z() >= 0) != above)
                continue;
            if (QQuickItem* target = pressTarget(*child, scenePoint))
                return target;
        }
        return nullptr;
    };
    if (QQuickItem* target = firstOf(true))
        return target;
    if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->contains(local))
        return item;
    return firstOf(false);
}

} // namespace

MQuickView::MQuickView(int radius, int shadowWeight, QWindow* parent)
    : QQuickView(parent)
    , m_radius(radius)
    , m_defaultRadius(radius)
    , m_shadowWeight(shadowWeight)
    , m_defaultShadowWeight(shadowWeight)
{
    connect(engine(), &QQmlEngine::quit, qApp, &QCoreApplication::quit);
    connect(engine(), &QQmlEngine::exit, qApp, &QCoreApplication::exit);

    // Page components are loaded again from their source the next time they
    // are created, and script garbage does not pile up between pages.
    QTimer* timer = runTimer();
    connect(timer, &QTimer::timeout, this, &MQuickView::housekeep);
    connect(
        this, &QQuickWindow::frameSwapped, this, [this] { m_drewSinceHousekeeping = true; }, Qt::DirectConnection);

    engine()->addImageProvider(QLatin1String(ShadowPictureProvider::Scheme), new ShadowPictureProvider);
    // The engine's own: it goes once the engine's type loader, which reads
    // it while a file loads, has stopped.
    auto* fileSelector = new QQmlFileSelector(engine(), engine());
    fileSelector->setExtraSelectors({QStringLiteral("qt6")});
    engine()->addImportPath(QStringLiteral("qrc:/qt5"));
    ++s_liveViews;
    timer->start(HousekeepingIntervalMs);
}

// The QML goes while the objects it shows are still there.
MQuickView::~MQuickView()
{
    setSource(QUrl());
    if (--s_liveViews == 0)
        runTimer()->stop();
    releaseResources();
}

void MQuickView::housekeep()
{
    if (!m_drewSinceHousekeeping.exchange(false)) {
        if (!std::exchange(m_atRest, true)) {
            releaseResources();
            HeapAtRest::release();
        }
        return;
    }
    m_atRest = false;
    engine()->collectGarbage();
    emptyComponentCache();
}

// Qt's type loader thread works in the engine's caches while it loads a
// file: emptying them then crashes it.
void MQuickView::emptyComponentCache()
{
    if (s_loads > 0)
        return;
    engine()->trimComponentCache();
    engine()->clearComponentCache();
}

QQmlComponent* MQuickView::loadComponent(const QUrl& url, QObject* parent)
{
    // A component of the view's own follows the load to its end, however
    // soon the caller lets go of the one it gets.
    auto* load = new QQmlComponent(engine(), url, QQmlComponent::Asynchronous, this);
    if (!load->isLoading()) {
        delete load;
    } else {
        // Counted until it goes, with the view at the latest.
        ++s_loads;
        connect(load, &QObject::destroyed, [] { --s_loads; });
        connect(load, &QQmlComponent::statusChanged, load, [load] {
            if (!load->isLoading())
                load->deleteLater();
        });
    }
    return new QQmlComponent(engine(), url, QQmlComponent::Asynchronous, parent);
}

Qt::WindowFlags MQuickView::framelessFlags()
{
    return Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
}

QTimer* MQuickView::runTimer()
{
    static QTimer* const timer = new QTimer;
    return timer;
}

void MQuickView::showMinimized()
{
    m_restorePending = true;
    m_savedState = windowStates();
    m_savedGeometry = QRectF(geometry());
    setFlags(Qt::Window);
    QQuickView::showMinimized();
    setFlags(framelessFlags());
}

bool MQuickView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        followWindowState();
        break;
    case QEvent::Close:
        closeEvent(static_cast<QCloseEvent*>(event));
        return true;
    case QEvent::Hide:
        hideEvent(static_cast<QHideEvent*>(event));
        return false;
    case QEvent::MouseButtonPress:
        leaveFieldPressedOutside(static_cast<QMouseEvent*>(event)->windowPos());
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

// The items a click outside leaves need not take focus themselves: the page
// around a field is mostly plain items, which would leave the caret in it and
// the user's next keys going there.
void MQuickView::leaveFieldPressedOutside(const QPointF& at)
{
    QQuickItem* field = activeFocusItem();
    if (!field || !(field->inherits("QQuickTextInput") || field->inherits("QQuickTextEdit")))
        return;
    if (field->contains(field->mapFromScene(at)))
        return;
    const QQuickItem* pressed = pressTarget(contentItem(), at);
    if (!pressed || !pressed->property(SettlesTypingOnPress).toBool())
        field->setFocus(false);
}

void MQuickView::followWindowState()
{
    const Qt::WindowStates state = windowStates();
    if (state & Qt::WindowMinimized)
        return;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        dropFrame();
        return;
    }
    restoreFrame();
    if (m_restorePending) {
        if (m_savedState & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
            dropFrame();
        } else {
            setGeometry(m_savedGeometry.toRect());
            restoreFrame();
        }
        m_restorePending = false;
        // Asking for the state the window is in would still reach the
        // window system, whose late answer could undo a newer state.
        if (windowStates() != m_savedState)
            setWindowStates(m_savedState);
    }
    setFlags(framelessFlags());
}

void MQuickView::dropFrame()
{
    setRadius(0);
    setShadowWeight(0);
}

void MQuickView::restoreFrame()
{
    setRadius(m_defaultRadius);
    setShadowWeight(m_defaultShadowWeight);
}

void MQuickView::hideEvent(QHideEvent* event)
{
    if (isVisible())
        setVisible(false);
    // The scene graph still has to learn that the window is gone.
    QQuickView::hideEvent(event);
    event->ignore();
}

void MQuickView::closeEvent(QCloseEvent* event)
{
    setProperty("visible", false);
    event->accept();
}

void MQuickView::setSysSkinType(int type)
{
    if (assignIfChanged(m_sysSkinType, type))
        emit sysSkinTypeChanged();
}

void MQuickView::setRadius(int radius)
{
    if (assignIfChanged(m_radius, radius))
        emit radiusChanged();
}

void MQuickView::setShadowWeight(int weight)
{
    if (assignIfChanged(m_shadowWeight, weight))
        emit shadowWeightChanged();
}

void MQuickView::setLoginSuccess(bool success)
{
    if (assignIfChanged(m_loginSuccess, success))
        emit loginSuccessChanged();
}

void MQuickView::setToken(const QString& token)
{
    if (assignIfChanged(m_token, token))
        emit tokenChanged();
}

void MQuickView::setPermission(int permission)
{
    if (assignIfChanged(m_permission, permission))
        emit permissionChanged();
}

void MQuickView::setModuleName(const QString& name)
{
    if (assignIfChanged(m_moduleName, name))
        emit moduleNameChanged();
}

QQuickItem* MQuickView::createItem(const QString& source)
{
    QQmlComponent component(engine(), QUrl(source));
    QObject* object = component.create(rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        if (component.isError())
            qCritical().noquote() << "Cannot create" << source << component.errorString();
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}
