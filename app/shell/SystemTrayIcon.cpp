#include "SystemTrayIcon.h"

#include "BuildConstants.h"
#include "ConfigEngine.h"
#include "DeviceNotice.h"
#include "HeadlessPlatform.h"
#include "SmallIcon.h"
#include "StartUp.h"
#include "ThemeManager.h"
#include "TrayBatteryIcon.h"
#include "ViewHandler.h"
#include "devices/DeviceListManager.h"
#include "models/TrayMenuModel.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlContext>
#include <QScreen>
#include <QTimer>

namespace {

const QString kTogglePower = QStringLiteral("togglePower");
const QString kTrayIconColor = QStringLiteral("TrayIconColor");
// "TrayIconColor" for white digits; anything else draws them black.
const QString kWhiteDigits = QStringLiteral("0");
const QString kMenuSource = QStringLiteral("qrc:/TrayIconMenu.qml");
const QString kActionGroup = QStringLiteral("0");
const QString kDeviceGroup = QStringLiteral("1");
const char kFactoryConfig[] = QT_TRANSLATE_NOOP("SystemTrayIcon", "Factory Config");
constexpr int kAdvertisementType = 99;

// A picture in its light and its dark version.
struct Picture
{
    const char* day;
    const char* dark;
};

enum DeviceType { Keyboard = 0, Headset = 3 };

Picture typePicture(int deviceType)
{
    if (deviceType == Keyboard)
        return {"qrc:/Image/Icon/device_keyboard_day.svg", "qrc:/Image/Icon/device_keyboard_dark.svg"};
    if (deviceType == Headset)
        return {"qrc:/Image/Icon/device_headphone_day.svg", "qrc:/Image/Icon/device_headPhone_dark.svg"};
    return {"qrc:/Image/Icon/device_mouse_day.svg", "qrc:/Image/Icon/device_mouse_dark.svg"};
}

Picture connectionPicture(const QString& connectType)
{
    if (connectType == QLatin1String("wireless"))
        return {"qrc:/Image/Icon/image_wireless_day.svg", "qrc:/Image/Icon/image_wireless_dark.svg"};
    if (connectType == QLatin1String("ble"))
        return {"qrc:/Image/Icon/image_ble_day.svg", "qrc:/Image/Icon/image_ble_dark.svg"};
    return {"qrc:/Image/Icon/image_wired_day.svg", "qrc:/Image/Icon/image_wired_dark.svg"};
}

} // namespace

SystemTrayIcon::SystemTrayIcon(ViewHandler* view, DeviceListManager* deviceListManager, QObject* parent)
    : QObject(parent)
    , m_trayIcon(new QSystemTrayIcon)
    , m_view(view)
    , m_deviceListManager(deviceListManager)
    , m_menuModel(new TrayMenuModel)
{
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &SystemTrayIcon::onActivated);

    // The icon file is the resource behind the edition icon's URL.
    if (m_view)
        m_iconPath = m_view->appIcon().remove(QStringLiteral("qrc"));
    restoreDefaultTrayIcon();
    m_trayIcon->setToolTip(ProductName);
    // Where there is no display there is no tray to show the icon in.
    m_trayIcon->setVisible(!isHeadlessPlatform());

    if (m_deviceListManager)
        connect(m_deviceListManager, &DeviceListManager::trayDeviceInfo, this, &SystemTrayIcon::handleBatteryUpdate);
    if (m_view)
        setConfigEngine(m_view->getConfig());
}

SystemTrayIcon::~SystemTrayIcon()
{
    delete m_trayIcon;
    delete m_menuView;
    delete m_closingMenu.data();
    delete m_menuModel;
}

void SystemTrayIcon::setConfigEngine(ConfigEngine* config)
{
    if (m_configEngine == config)
        return;
    if (m_configEngine)
        disconnect(m_configEngine, nullptr, this, nullptr);
    m_configEngine = config;
    if (!m_configEngine)
        return;
    connect(m_configEngine, &ConfigEngine::configChanged, this, &SystemTrayIcon::onConfigChanged);
    updateIconColor();
}

void SystemTrayIcon::setCurrentTheme(const QString& theme)
{
    if (theme == m_currentTheme)
        return;
    m_currentTheme = theme;
    emit currentThemeChanged();
}

void SystemTrayIcon::slotThemeChanged(const QString& theme)
{
    setCurrentTheme(theme);
}

void SystemTrayIcon::updateIconColor()
{
    if (!m_configEngine)
        return;
    m_digitColor = m_configEngine->context(kTrayIconColor, true).toString() == kWhiteDigits ? Qt::white : Qt::black;
}

void SystemTrayIcon::onConfigChanged(const QString& key)
{
    if (key != kTrayIconColor)
        return;
    updateIconColor();
    if (m_batteryIconActive && !m_activeDeviceName.isEmpty())
        updateTrayIcon(m_lastBattery, m_lastConnectType);
}

void SystemTrayIcon::updateTrayIcon(const QString& battery, const QString& connectType)
{
    m_lastBattery = battery;
    m_lastConnectType = connectType;
    if (battery.isEmpty()) {
        restoreDefaultTrayIcon();
        return;
    }
    m_trayIcon->setIcon(QIcon(QPixmap::fromImage(TrayBatteryIcon::draw(battery, connectType, m_digitColor))));
}

// The battery last drawn is forgotten, so a later redraw (a new digit
// colour) cannot bring back the battery of a device that has gone.
void SystemTrayIcon::restoreDefaultTrayIcon()
{
    m_lastBattery.clear();
    m_lastConnectType.clear();
    m_trayIcon->setIcon(SmallIcon::fromFile(m_iconPath));
}

void SystemTrayIcon::handleBatteryUpdate(const DeviceDataInfo& dataInfo)
{
    if (m_batteryIconActive && !m_activeDeviceName.isEmpty() && dataInfo.deviceName == m_activeDeviceName)
        updateTrayIcon(dataInfo.batteryValue, dataInfo.connectType);
}

void SystemTrayIcon::setFirstIcon()
{
    if (!m_deviceListManager || !m_deviceListManager->deviceModel() || !m_configEngine) {
        qDebug() << "SystemTrayIcon: Required objects not initialized";
        return;
    }
    const QString saved = m_configEngine->context(kTogglePower).toString();
    if (saved.isEmpty())
        return;
    // While the chosen device is away the program's icon shows; the choice
    // stays, so its battery comes back when the device does.
    const DeviceModel* devices = m_deviceListManager->deviceModel();
    for (int row = 0; row < devices->rowCount(); ++row) {
        const DeviceDataInfo info = devices->at(row);
        if (info.deviceName == saved) {
            updateTrayIcon(info.batteryValue, info.connectType);
            m_activeDeviceName = saved;
            m_batteryIconActive = true;
            return;
        }
    }
    restoreDefaultTrayIcon();
}

void SystemTrayIcon::updateDeviceList()
{
    if (!m_menuModel || !m_deviceListManager || !m_deviceListManager->deviceModel())
        return;
    const DeviceModel* devices = m_deviceListManager->deviceModel();
    const bool day = m_currentTheme == ThemeManager::LightTheme;
    if (day || m_currentTheme == ThemeManager::DarkTheme) {
        // Each row goes in below the first action, so walking the list from
        // its end leaves the device rows in the list's order.
        int counter = 1;
        for (int row = devices->rowCount() - 1; row >= 0; --row, ++counter) {
            const DeviceDataInfo info = devices->at(row);
            if (info.deviceType == kAdvertisementType)
                continue;
            const Picture type = typePicture(info.deviceType);
            const Picture connection = connectionPicture(info.connectType);
            const QString configName =
                info.curConfigName == QLatin1String(kFactoryConfig) ? tr(kFactoryConfig) : info.curConfigName;
            m_menuModel->insertItemAt1({kDeviceGroup, counter, QString::fromLatin1(day ? type.day : type.dark),
                                        info.deviceName, info.batteryValue + QLatin1Char('%'),
                                        QString::fromLatin1(day ? connection.day : connection.dark), info.batteryStatus,
                                        configName, false});
        }
    }

    if (!m_configEngine)
        return;
    const QString chosen = m_configEngine->context(kTogglePower).toString();
    if (chosen.isEmpty())
        return;
    for (int row = 0; row < m_menuModel->rowCount(); ++row) {
        if (m_menuModel->item(row).name == chosen) {
            choicePowerSwitich(row, true);
            return;
        }
    }
}

void SystemTrayIcon::choicePowerSwitich(int activeIndex, bool checked)
{
    if (!m_menuModel || !m_deviceListManager)
        return;
    m_menuModel->updateActiveStates(activeIndex, checked);
    if (!checked) {
        m_activeDeviceName.clear();
        m_batteryIconActive = false;
        restoreDefaultTrayIcon();
        storeChosenDevice(QJsonValue::Null);
        return;
    }

    m_batteryIconActive = true;
    // Menu row 0 is the first action; the device rows follow in the order
    // of the device list.
    const DeviceModel* devices = m_deviceListManager->deviceModel();
    if (devices && activeIndex > 0 && devices->rowCount() >= activeIndex) {
        const DeviceDataInfo info = devices->at(activeIndex - 1);
        m_activeDeviceName = info.deviceName;
        updateTrayIcon(info.batteryValue, info.connectType);
    }
    storeChosenDevice(m_activeDeviceName);
}

void SystemTrayIcon::storeChosenDevice(const QJsonValue& name)
{
    if (m_configEngine)
        m_configEngine->setContext(kTogglePower, name);
}

void SystemTrayIcon::initPopup(int type, const QVariantMap& map)
{
    const QString text = DeviceNotice::trayText(type, map);
    if (text.isEmpty())
        return;
    QTimer::singleShot(NoticeDelayMs, this, [this, text] {
        m_trayIcon->showMessage(QString(), text, QSystemTrayIcon::Information, NoticeShownMs);
    });
}

void SystemTrayIcon::sendMessage(const QString& context)
{
    m_trayIcon->showMessage(ProductName, context, QIcon(m_iconPath), MessageShownMs);
}

void SystemTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Context)
        openMenu();
    else
        bringUpMainWindow();
}

// A click on the icon does what a click on the dock icon does elsewhere.
void SystemTrayIcon::bringUpMainWindow()
{
    if (!m_view)
        return;
    if (!m_view->isVisible()) {
        StartUp::handleReopen(false);
        return;
    }
    m_view->showNormal();
    m_view->raise();
    m_view->requestActivate();
}

void SystemTrayIcon::openMenu()
{
    const QPoint cursor = QCursor::pos();
    if (!m_menuView) {
        m_menuView = new MQuickView(MenuRadius, MenuShadowWeight);
        QSurfaceFormat surface = m_menuView->format();
        surface.setAlphaBufferSize(8);
        m_menuView->setFormat(surface);
        connect(MQuickView::runTimer(), &QTimer::timeout, this, &SystemTrayIcon::closeMenuWhenPointerLeft,
                Qt::UniqueConnection);
    }
    m_menuView->setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint
                         | Qt::NoDropShadowWindowHint);
    m_menuView->setFlags(m_menuView->flags() | Qt::Window);
    m_menuView->setModality(Qt::WindowModal);

    QQmlContext* context = m_menuView->rootContext();
    context->setContextProperty(QStringLiteral("window"), m_view.data());
    context->setContextProperty(QStringLiteral("systemTray"), m_menuView);
    context->setContextProperty(QStringLiteral("manager"), this);
    context->setContextProperty(QStringLiteral("device_list_HL"), m_deviceListManager.data());
    context->setContextProperty(QStringLiteral("trayMenuModel"), m_menuModel);
    m_menuView->setSource(QUrl(kMenuSource));
    m_menuView->setColor(Qt::transparent);

    // At the pointer, turned to the other side where it would leave the
    // screen.
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    const QSize size = m_menuView->size();
    int x = cursor.x();
    if (x + size.width() >= available.width())
        x -= size.width();
    int y = cursor.y();
    if (y + size.height() >= available.height())
        y -= size.height();
    m_menuView->setPosition(x, y);
    m_menuView->show();
    m_menuView->requestActivate();
    m_menuView->setGeometry(x, y, size.width(), size.height());
    m_menuView->raise();
}

void SystemTrayIcon::closeMenuWhenPointerLeft()
{
    if (!m_menuView || !m_menuView->isVisible())
        return;
    const QRect reach = m_menuView->geometry().marginsAdded(QMargins(MenuMargin, MenuMargin, MenuMargin, MenuMargin));
    if (reach.contains(QCursor::pos()))
        return;
    m_menuView->close();
    qDebug() << "guanbicaidanlan3";
}

void SystemTrayIcon::itemClicked(int index)
{
    switch (index) {
    case OpenMainWindow:
        if (m_view) {
            m_view->show();
            m_view->raise();
        }
        break;
    case ResetWindowSize:
        emit resetWindowSize();
        break;
    case Minimize:
        if (m_view)
            m_view->hide();
        break;
    case Quit:
        // Not from inside the tray's own call: the end may take the tray down.
        if (m_view)
            QMetaObject::invokeMethod(m_view, &ViewHandler::askToQuit, Qt::QueuedConnection);
        else
            QCoreApplication::quit();
        break;
    default:
        break;
    }
    // The menu's own QML made this call, so the window goes once it returns.
    if (m_menuView) {
        m_menuView->close();
        m_menuView->deleteLater();
        m_closingMenu = m_menuView;
        m_menuView = nullptr;
    }
}
