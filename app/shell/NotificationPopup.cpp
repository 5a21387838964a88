#include "NotificationPopup.h"

#include "LanguageManager.h"
#include "ThemeManager.h"
#include "ViewHandler.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace {

const QUrl kSource(QStringLiteral("qrc:/Controls/ChangeConfigureTip.qml"));

} // namespace

NotificationPopup::NotificationPopup(ViewHandler* view, LanguageManager* languageManager, ThemeManager* themeManager)
    : QObject(view)
    , m_view(view)
    , m_languageManager(languageManager)
    , m_themeManager(themeManager)
    , m_showDelay(new QTimer(this))
{
    // Precise, so the window is up exactly as long as it says.
    m_showDelay->setTimerType(Qt::PreciseTimer);
    m_showDelay->setSingleShot(true);
    m_showDelay->setInterval(ShowDelayMs);
    connect(m_showDelay, &QTimer::timeout, this, &NotificationPopup::show);
}

QQmlComponent* NotificationPopup::component()
{
    if (m_component)
        return m_component;
    m_engine = new QQmlApplicationEngine;
    m_engine->rootContext()->setContextProperty(QStringLiteral("lang_HL"), m_languageManager.data());
    m_engine->rootContext()->setContextProperty(QStringLiteral("window"), m_view);
    if (m_languageManager) {
        connect(m_languageManager, &LanguageManager::languageChange, m_engine, &QQmlEngine::retranslate);
        // The main window's close takes the language manager down first.
        connect(m_languageManager, &QObject::destroyed, m_engine,
                [engine = m_engine] { engine->rootContext()->setContextProperty(QStringLiteral("lang_HL"), nullptr); });
    }
    // Made at the first notice, it must be ready by the show that follows.
    m_component = new QQmlComponent(m_engine, kSource, QQmlComponent::PreferSynchronous, m_view);
    return m_component;
}

// The window and the component belong to the engine's world and go first.
NotificationPopup::~NotificationPopup()
{
    delete m_window;
    delete m_component;
    delete m_engine;
}

void NotificationPopup::schedule()
{
    component();
    m_showDelay->start();
}

bool NotificationPopup::createWindow()
{
    if (m_hideTimer && m_hideTimer->isActive()) {
        m_hideTimer->stop();
        qDebug() << "Timer was running and has been stopped.";
    }
    if (!m_component->isReady())
        return false;

    auto* context = new QQmlContext(m_engine->rootContext(), m_component);
    context->setContextProperty(QStringLiteral("themeManager"), m_themeManager.data());
    QObject* created = m_component->create(context);
    m_window = qobject_cast<QQuickWindow*>(created);
    if (!m_window) {
        delete created;
        return false;
    }
    m_window->setFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    m_window->setColor(Qt::transparent);
    if (!m_hideTimer) {
        m_hideTimer = new QTimer(m_view);
        m_hideTimer->setTimerType(Qt::PreciseTimer);
        m_hideTimer->setInterval(ShownMs);
        m_hideTimer->setSingleShot(true);
        connect(m_hideTimer, &QTimer::timeout, this, [this] {
            if (m_window && m_window->isVisible())
                m_window->hide();
        });
    }
    return true;
}

void NotificationPopup::show()
{
    // A notice that comes while the component still loads, or after it
    // failed, only leaves its texts behind.
    if (!m_window && (!m_component || !createWindow()))
        return;

    const QSize size(int(Width * double(m_view->scale())), int(Height * double(m_view->scale())));
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    m_window->setScreen(screen);
    m_window->setGeometry(area.right() - size.width() + 1, area.bottom() - size.height() + 1, size.width(),
                          size.height());
    m_window->show();
    m_window->raise();
    m_hideTimer->start();
}
