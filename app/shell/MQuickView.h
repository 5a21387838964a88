#pragma once

#include <QQmlComponent>
#include <QQuickView>
#include <QRectF>

#include <atomic>

class ConfigEngine;
class QCloseEvent;
class QHideEvent;
class QPointF;
class QQuickItem;
class QTimer;

// The base of the program's frameless Qt Quick windows. The QML draws the
// rounded body and its shadow inside the window; the view supplies the corner
// radius and shadow width (none while maximised or full screen), minimises
// and restores without losing its geometry, and turns a close into hiding.
// Page managers reach the settings store, the resolved skin and the signed-in
// user's state through it.
class MQuickView : public QQuickView
{
    Q_OBJECT
    Q_PROPERTY(int sysSkinType READ sysSkinType WRITE setSysSkinType NOTIFY sysSkinTypeChanged)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(int shadowWeight READ shadowWeight WRITE setShadowWeight NOTIFY shadowWeightChanged)
    Q_PROPERTY(bool loginSuccess READ loginSuccess WRITE setLoginSuccess NOTIFY loginSuccessChanged)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY tokenChanged)
    Q_PROPERTY(int permission READ permission WRITE setPermission NOTIFY permissionChanged)
    Q_PROPERTY(QString moduleName READ moduleName WRITE setModuleName NOTIFY moduleNameChanged FINAL)
public:
    // The permission level while nobody is signed in.
    static constexpr int SignedOutPermission = 3;
    // The beat of the QML housekeeping shared by every view.
    static constexpr int HousekeepingIntervalMs = 1000;

    MQuickView(int radius, int shadowWeight, QWindow* parent = nullptr);
    ~MQuickView() override;

    static Qt::WindowFlags framelessFlags();
    // The shared housekeeping timer, for code that acts on the same beat.
    static QTimer* runTimer();

    virtual ConfigEngine* getConfig() { return m_config; }
    virtual void setConfig(ConfigEngine* config) { m_config = config; }

    // An item of the QML file at source, made in the root context and owned
    // by the caller (the engine never collects it); null, with a log line,
    // when the file makes no item.
    QQuickItem* createItem(const QString& source);

    // A component of the QML file at url, owned by parent, which Qt's type
    // loader thread loads with the types it uses, off the GUI thread: the
    // component is loading until its status changes.
    QQmlComponent* loadComponent(const QUrl& url, QObject* parent);

    // Minimises through a framed window, so the restore brings back the
    // geometry and state the window had.
    Q_INVOKABLE void showMinimized();

    int sysSkinType() const { return m_sysSkinType; }
    void setSysSkinType(int type);
    int radius() const { return m_radius; }
    void setRadius(int radius);
    int shadowWeight() const { return m_shadowWeight; }
    void setShadowWeight(int weight);
    bool loginSuccess() const { return m_loginSuccess; }
    void setLoginSuccess(bool success);
    QString token() const { return m_token; }
    void setToken(const QString& token);
    int permission() const { return m_permission; }
    void setPermission(int permission);
    QString moduleName() const { return m_moduleName; }
    void setModuleName(const QString& name);

signals:
    void sysSkinTypeChanged();
    void radiusChanged();
    void shadowWeightChanged();
    void loginSuccessChanged();
    void tokenChanged();
    void permissionChanged();
    void moduleNameChanged();

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A close only hides the window.
    virtual void closeEvent(QCloseEvent* event);

    int defaultShadowWeight() const { return m_defaultShadowWeight; }
    // Sets the resolved skin without announcing it (before the QML exists).
    void initSysSkinType(int type) { m_sysSkinType = type; }

private:
    // On the shared beat, after the window drew: the engine's script
    // garbage and, unless a component is loading, its component cache; on
    // the first beat after it stopped drawing, the heap's free pages.
    // Nothing while it stays at rest.
    void housekeep();
    void emptyComponentCache();
    // A press outside the text field being edited takes the focus from it;
    // whatever was pressed then takes it if it takes focus at all. An item
    // whose settlesTypingOnPress is true ends the edit itself as its press
    // ends.
    void leaveFieldPressedOutside(const QPointF& at);
    void followWindowState();
    void dropFrame();
    void restoreFrame();

    int m_radius;
    const int m_defaultRadius;
    int m_shadowWeight;
    bool m_loginSuccess = false;
    QString m_token;
    int m_permission = SignedOutPermission;
    QString m_moduleName;
    int m_sysSkinType = 0;
    Qt::WindowStates m_savedState = Qt::WindowNoState;
    QRectF m_savedGeometry;
    bool m_restorePending = false;
    const int m_defaultShadowWeight;
    ConfigEngine* m_config = nullptr;
    // Set by the scene graph, which may draw on a thread of its own.
    std::atomic<bool> m_drewSinceHousekeeping {true};
    bool m_atRest = false;
};
