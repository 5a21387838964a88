#pragma once

#include <QApplication>
#include <QList>
#include <functional>

class QWidget;
class QWindow;
class QtLocalPeer;

// The application object of a program that runs once per user: a second
// start finds the first one through the local peer and sends it a message.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    // 0: the activation window is a widget; any other value: a QWindow.
    enum StartType { WidgetStart = 0, WindowStart = 1 };
    using NotifyHook = std::function<void(QObject*, QEvent*)>;

    QtSingleApplication(const StartType& startType, const QString& appId, int& argc, char** argv);

    bool isRunning();
    QString id() const;

    void setStartType(StartType type) { m_startType = type; }
    StartType startType() const { return m_startType; }

    void setActivationWindow(QWindow* window, bool activateOnMessage = true);
    void setActivationWidget(QWidget* widget, bool activateOnMessage = true);
    QWindow* activationWindow() const;
    QWidget* activationWidget() const;

    bool notify(QObject* receiver, QEvent* event) override;

    // Observers of every event the application delivers.
    static NotifyHook m_notifyFunc;
    static QList<NotifyHook> m_funcList;
    static QtSingleApplication* m_sa;

public slots:
    bool sendMessage(const QString& message, int timeout = 5000);
    void activateWindow();

signals:
    void messageReceived(const QString& message);

private:
    void setActivationObject(QObject* object, bool activateOnMessage);

    QtLocalPeer* m_peer;
    QObject* m_activationWindow = nullptr;
    StartType m_startType;
};
