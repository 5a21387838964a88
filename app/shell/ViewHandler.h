#pragma once

#include "MQuickView.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QVariantMap>

class ConfigSetManager;
class DeviceListManager;
class LanguageManager;
class LoginManager;
class NameMapping;
class NotificationPopup;
class ProgramEnd;
class PromptManager;
class SystemTrayIcon;
class ThemeManager;

// The main window: the frameless view of "qrc:/MainView.qml". It creates
// the settings store and the application-wide managers and publishes them to
// the QML; it applies the stored skin, language, window scale and start-up
// settings, keeps the window's size in step with its scale, moves the window
// by its top strip, and passes the devices' own notices on to the user.
// Closing it ends the program.
class ViewHandler : public MQuickView
{
    Q_OBJECT
    Q_PROPERTY(int skinMode READ skinMode WRITE setSkinMode NOTIFY skinModeChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion WRITE setCurrentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QString versionType READ versionType WRITE setVersionType NOTIFY versionTypeChanged)
    Q_PROPERTY(QString buildTime READ buildTime WRITE setBuildTime NOTIFY buildTimeChanged)
    Q_PROPERTY(
        bool isUserControlScale READ isUserControlScale WRITE setIsUserControlScale NOTIFY isUserControlScaleChanged)
    Q_PROPERTY(float userScale READ userScale WRITE setUserScale NOTIFY userScaleChanged)
    Q_PROPERTY(float previousScale READ previousScale WRITE setPreviousScale NOTIFY previousScaleChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged FINAL)
    Q_PROPERTY(QString popupTextOne READ popupTextOne WRITE setPopupTextOne NOTIFY popupTextOneChanged FINAL)
    Q_PROPERTY(QString popupTextTwo READ popupTextTwo WRITE setPopupTextTwo NOTIFY popupTextTwoChanged FINAL)
    Q_PROPERTY(QString popupTextThree READ popupTextThree WRITE setPopupTextThree NOTIFY popupTextThreeChanged FINAL)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged FINAL)
    Q_PROPERTY(QString appIcon READ appIcon WRITE setAppIcon NOTIFY appIconChanged FINAL)
    Q_PROPERTY(float scale READ scale WRITE setScale NOTIFY scaleChanged)
public:
    static constexpr int Radius = 20;
    static constexpr int ShadowWeight = 3;
    // The window body at scale 1; the shadow comes on top at every side.
    static constexpr int BodyWidth = 1440;
    static constexpr int BodyHeight = 900;
    // The scale a window starts with until it says otherwise.
    static constexpr float DefaultScale = 1.1f;
    // The lowest hand-chosen scale, and what a far too small one becomes.
    static constexpr float MinimumScale = 0.8f;
    static constexpr float SmallestAutomaticScale = 0.5f;
    // How far below the largest fitting scale a window too big is put.
    static constexpr double FitMargin = 0.1;
    // The strip that moves the window: its height, and the margin at each
    // side left for the title bar's buttons.
    static constexpr int DragStripHeight = 55;
    static constexpr int DragStripMargin = 100;

    // Where a device's own notice goes.
    enum class NotificationTarget { None, Popup, Tray };

    explicit ViewHandler(QWindow* parent = nullptr);
    ~ViewHandler() override;

    // The scale a window of baseSize takes on a screen of screenSize when it
    // follows the screen: at least SmallestAutomaticScale, and fitting the
    // screen. An invalid screen size sets no limit.
    static float fitScale(float requested, const QSize& baseSize, const QSize& screenSize);
    // The scale of a view: its own when it is the main window, else the
    // scale a main window starts with.
    static float scaleOf(const MQuickView* view);

    // Applies the stored window-scale, start-up and notification settings;
    // called once the window is shown.
    void display();
    void hideWindow() { hide(); }
    // The user closes the window or quits: the program ends, once a profile
    // write in progress is done (ProgramEnd).
    void askToQuit();
    ProgramEnd* programEnd() const { return m_programEnd; }

    QSize baseSize() const { return m_baseSize; }
    QSize currentSize() const { return m_currentSize; }
    NotificationTarget notificationTarget() const;

    PromptManager* promptManager() const;
    LanguageManager* languageManager() const;
    ThemeManager* themeManager() const { return m_themeManager; }
    LoginManager* loginManager() const { return m_loginManager; }
    DeviceListManager* deviceListManager() const { return m_deviceListManager; }
    ConfigSetManager* configSetManager() const { return m_configSetManager; }
    // Null once the main window was closed.
    SystemTrayIcon* trayIcon() const;
    NotificationPopup* notificationPopup() const { return m_popup; }

    // Sets the popup's texts for a device's notice (types 1 to 4) and shows
    // the notification window a moment later.
    void initPopup(int type, const QVariantMap& map);

    int skinMode() const { return m_skinMode; }
    void setSkinMode(int mode);
    QString currentVersion() const { return m_currentVersion; }
    void setCurrentVersion(const QString& version);
    QString versionType() const { return m_versionType; }
    void setVersionType(const QString& type);
    QString buildTime() const { return m_buildTime; }
    void setBuildTime(const QString& time);
    bool isUserControlScale() const { return m_isUserControlScale; }
    Q_INVOKABLE void setIsUserControlScale(bool on);
    float userScale() const { return m_userScale; }
    Q_INVOKABLE void setUserScale(float scale);
    float previousScale() const { return m_previousScale; }
    void setPreviousScale(float scale);
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString& series);
    QString popupTextOne() const { return m_popupTextOne; }
    void setPopupTextOne(const QString& text);
    QString popupTextTwo() const { return m_popupTextTwo; }
    void setPopupTextTwo(const QString& text);
    QString popupTextThree() const { return m_popupTextThree; }
    void setPopupTextThree(const QString& text);
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString& name);
    QString appIcon() const { return m_appIcon; }
    void setAppIcon(const QString& icon);
    float scale() const { return m_scale; }
    // Always recomputes the size and announces the scale.
    Q_INVOKABLE void setScale(float newScale);

    // Maximises a normal window and brings a maximised one back.
    Q_INVOKABLE void changeWindow();
    Q_INVOKABLE void save2Clipboard(const QString& text);
    // The product colour number in a device's picture names; -1 for no name.
    Q_INVOKABLE int getProdColorType(const QString& deviceName);
    Q_INVOKABLE QString getProductName(const QString& productName) const;
    Q_INVOKABLE void exitManagerServices();
    // Whether a QML file or picture ("qrc:/..." or ":/...") is part of the
    // program; pages of other parts of the program may be missing.
    Q_INVOKABLE bool resourceExists(const QString& url) const;

public slots:
    void onResetWindowSize();
    void onLanguageChanged(const QString& langName);

signals:
    void skinModeChanged();
    void currentVersionChanged();
    void versionTypeChanged();
    void buildTimeChanged();
    void isUserControlScaleChanged();
    void userScaleChanged();
    void previousScaleChanged();
    void productSeriesChanged();
    void popupTextOneChanged();
    void popupTextTwoChanged();
    void popupTextThreeChanged();
    void deviceNameChanged();
    void appIconChanged();
    void scaleChanged();
    void languageChanged();
    void scaleFactorChanged(float scaleFactor);

protected:
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initAppIcon();
    void createManagers();
    void loadConfig();
    void registerObj();
    void applySkinMode();
    void refreshNotificationSwitch(const QString& key);
    void dispatchNotification(int type, const QVariantMap& map);
    bool inDragStrip(const QPoint& position) const;
    void centreOnScreen();
    void quit();

    QPoint m_pressPosition;
    bool m_dragging = false;
    bool m_isUserControlScale = false;
    bool m_centrePending = false;
    float m_userScale = 1.0f;
    const QSize m_baseSize;
    QSize m_currentSize;

    QPointer<LanguageManager> m_languageManager;
    QPointer<PromptManager> m_promptManager;
    DeviceListManager* m_deviceListManager = nullptr;
    ConfigSetManager* m_configSetManager = nullptr;
    ThemeManager* m_themeManager = nullptr;
    LoginManager* m_loginManager = nullptr;
    QPointer<SystemTrayIcon> m_trayIcon;
    NameMapping* m_nameMapping = nullptr;
    NotificationPopup* m_popup = nullptr;
    ProgramEnd* m_programEnd = nullptr;

    bool m_popupsOn = true;
    bool m_trayPopup = false;
    bool m_ownPopup = false;

    QString m_currentVersion;
    float m_previousScale = 1.0f;
    QString m_versionType;
    QString m_buildTime;
    QString m_productSeries;
    int m_skinMode = 0;
    float m_scale = DefaultScale;
    QString m_appIcon;
    QString m_popupTextOne;
    QString m_popupTextTwo;
    QString m_popupTextThree;
    QString m_deviceName;
};
