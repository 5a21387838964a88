#include "QtSingleApplication.h"

#include "QtLocalPeer.h"

#include <QDebug>
#include <QWidget>
#include <QWindow>

QtSingleApplication::NotifyHook QtSingleApplication::m_notifyFunc;
QList<QtSingleApplication::NotifyHook> QtSingleApplication::m_funcList;
QtSingleApplication* QtSingleApplication::m_sa = nullptr;

QtSingleApplication::QtSingleApplication(const StartType& startType, const QString& appId, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_startType(startType)
{
    m_sa = this;
    m_peer = new QtLocalPeer(this, appId);
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
}

bool QtSingleApplication::isRunning()
{
    return m_peer->isClient();
}

bool QtSingleApplication::sendMessage(const QString& message, int timeout)
{
    return m_peer->sendMessage(message, timeout);
}

QString QtSingleApplication::id() const
{
    return m_peer->applicationId();
}

void QtSingleApplication::setActivationObject(QObject* object, bool activateOnMessage)
{
    m_activationWindow = object;
    if (activateOnMessage)
        connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::activateWindow,
                Qt::UniqueConnection);
    else
        disconnect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::activateWindow);
}

void QtSingleApplication::setActivationWindow(QWindow* window, bool activateOnMessage)
{
    setActivationObject(window, activateOnMessage);
}

void QtSingleApplication::setActivationWidget(QWidget* widget, bool activateOnMessage)
{
    setActivationObject(widget, activateOnMessage);
}

QWindow* QtSingleApplication::activationWindow() const
{
    return qobject_cast<QWindow*>(m_activationWindow);
}

QWidget* QtSingleApplication::activationWidget() const
{
    return qobject_cast<QWidget*>(m_activationWindow);
}

bool QtSingleApplication::notify(QObject* receiver, QEvent* event)
{
    if (m_notifyFunc)
        m_notifyFunc(receiver, event);
    for (const NotifyHook& hook : qAsConst(m_funcList))
        hook(receiver, event);
    return QApplication::notify(receiver, event);
}

void QtSingleApplication::activateWindow()
{
    if (!m_activationWindow)
        return;
    if (m_startType == WidgetStart) {
        if (QWidget* widget = activationWidget()) {
            widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
            widget->raise();
            widget->activateWindow();
        }
        return;
    }
    QWindow* window = activationWindow();
    if (!window)
        return;
    qInfo() << "active" << window->visibility();
    if (window->visibility() == QWindow::Minimized || window->visibility() == QWindow::Hidden) {
        window->showNormal();
        window->setVisibility(QWindow::AutomaticVisibility);
        qInfo() << "active";
    }
    window->raise();
    window->requestActivate();
}
