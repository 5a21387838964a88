#pragma once

#include "models/DeviceDataInfo.h"

#include <QColor>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class ConfigEngine;
class DeviceListManager;
class MQuickView;
class ViewHandler;
class TrayMenuModel;

// The program's tray icon and its device menu. The icon shows the program's
// icon, or, once the user switched a device on in the menu, that device's
// battery. A primary click brings the main window up (the stand-in for a
// click on the program's dock icon); a secondary click opens the menu window.
// It also shows the system notifications of switches made on a device.
class SystemTrayIcon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTheme READ currentTheme WRITE setCurrentTheme NOTIFY currentThemeChanged)
public:
    // How long after the notice the notification shows, and for how long.
    static constexpr int NoticeDelayMs = 100;
    static constexpr int NoticeShownMs = 1000;
    static constexpr int MessageShownMs = 3000;
    // The pointer may stray this far from the open menu before it closes.
    static constexpr int MenuMargin = 22;
    // The menu window's frame.
    static constexpr int MenuRadius = 0;
    static constexpr int MenuShadowWeight = 10;

    // The actions of the menu's buttons.
    enum Action { OpenMainWindow = 0, ResetWindowSize = 1, Minimize = 2, Quit = 3 };

    SystemTrayIcon(ViewHandler* view, DeviceListManager* deviceListManager, QObject* parent = nullptr);
    ~SystemTrayIcon() override;

    void setConfigEngine(ConfigEngine* config);
    TrayMenuModel* trayMenuModel() const { return m_menuModel; }
    const QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    // The open (or closed but kept) menu window; null when there is none.
    MQuickView* menuView() const { return m_menuView; }
    QString activeDeviceName() const { return m_activeDeviceName; }

    QString currentTheme() const { return m_currentTheme; }
    void setCurrentTheme(const QString& theme);

    Q_INVOKABLE void itemClicked(int index);
    Q_INVOKABLE void sendMessage(const QString& context);
    // Adds a row per listed device (advertisements left out) below the
    // first action, and switches on the row of the device stored as chosen.
    Q_INVOKABLE void updateDeviceList();
    Q_INVOKABLE void choicePowerSwitich(int activeIndex, bool checked);

    // After every change of the device list: the chosen device's battery,
    // or the program's icon while that device is not connected.
    void setFirstIcon();
    // The system notification of a device's own switch (types 1 to 4).
    void initPopup(int type, const QVariantMap& map);

public slots:
    void handleBatteryUpdate(const DeviceDataInfo& dataInfo);
    void slotThemeChanged(const QString& theme);
    void onActivated(QSystemTrayIcon::ActivationReason reason);

signals:
    void currentThemeChanged();
    void resetWindowSize();

private:
    void updateIconColor();
    void updateTrayIcon(const QString& battery, const QString& connectType);
    void restoreDefaultTrayIcon();
    void onConfigChanged(const QString& key);
    void bringUpMainWindow();
    void openMenu();
    void closeMenuWhenPointerLeft();
    void storeChosenDevice(const QJsonValue& name);

    QSystemTrayIcon* m_trayIcon;
    MQuickView* m_menuView = nullptr;
    // A menu window that is still to be deleted goes with the tray at the
    // latest; its QML uses the tray and the managers.
    QPointer<MQuickView> m_closingMenu;
    const QPointer<ViewHandler> m_view;
    const QPointer<DeviceListManager> m_deviceListManager;
    QString m_currentTheme;
    TrayMenuModel* m_menuModel;
    QString m_activeDeviceName;
    bool m_batteryIconActive = false;
    QPointer<ConfigEngine> m_configEngine;
    QColor m_digitColor = Qt::white;
    QString m_lastBattery;
    QString m_lastConnectType;
    QString m_iconPath;
};
