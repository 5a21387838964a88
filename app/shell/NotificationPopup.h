#pragma once

#include <QObject>
#include <QPointer>

class LanguageManager;
class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;
class QTimer;
class ThemeManager;
class ViewHandler;

// The small window at the bottom-right corner of the screen under the
// pointer that tells of a switch a device made by itself. Its texts are the
// main view's popup properties; it runs on a QML engine of its own, shows a
// moment after the notice and hides three seconds later. A further notice
// moves, shows and restarts it. The engine is made with the first notice:
// most sessions see none.
class NotificationPopup : public QObject
{
    Q_OBJECT
public:
    static constexpr int ShowDelayMs = 500;
    static constexpr int ShownMs = 3000;
    // The window's size at scale 1.
    static constexpr int Width = 350;
    static constexpr int Height = 140;

    NotificationPopup(ViewHandler* view, LanguageManager* languageManager, ThemeManager* themeManager);
    ~NotificationPopup() override;

    // Shows the window with the view's current texts after ShowDelayMs; the
    // caller is not held up.
    void schedule();

    // Loads the engine and the component on the first call.
    QQmlComponent* component();
    // Null until the first notice found the component ready.
    QQuickWindow* window() const { return m_window; }

private:
    void show();
    bool createWindow();

    ViewHandler* const m_view;
    QPointer<LanguageManager> m_languageManager;
    QPointer<ThemeManager> m_themeManager;
    QQmlApplicationEngine* m_engine = nullptr;
    QQmlComponent* m_component = nullptr;
    QQuickWindow* m_window = nullptr;
    QTimer* m_hideTimer = nullptr;
    QTimer* m_showDelay;
};
