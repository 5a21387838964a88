#include "ViewHandler.h"

#include "AssignIfChanged.h"
#include "BuildConstants.h"
#include "ConfigEngine.h"
#include "DeviceNotice.h"
#include "LanguageManager.h"
#include "NameMapping.h"
#include "NotificationPopup.h"
#include "PointerCenter.h"
#include "ProgramEnd.h"
#include "PromptManager.h"
#include "SettingsKeys.h"
#include "SystemTrayIcon.h"
#include "ThemeManager.h"
#include "WindowNotices.h"
#include "account/LoginManager.h"
#include "core/ModelData.h"
#include "devices/DeviceListManager.h"
#include "settings/ConfigSetManager.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

const QString kSkinMode = QStringLiteral("SkinMode");
const QString kIsUserControlSize = QStringLiteral("IsUserControlSize");
const QString kUserScale = QStringLiteral("UserScale");
const QString kSurroundDoNotRemindAgain = QStringLiteral("SurroundDoNotRemindAgain");
const QString kColorType = QStringLiteral("ColorType");
const QString kProdColorTypeSuffix = QStringLiteral("_prodColorType");
const QString kTrue = QStringLiteral("true");

constexpr int kDefaultProdColorType = 1;

constexpr int kSystemSkin = 2;

// A window almost transparent, so the QML draws the rounded body and its
// shadow inside it.
const QColor kWindowColor(5, 5, 5, 5);

// The icon of each edition; every other edition shows the game icon.
QString editionIcon(const QString& series)
{
    if (series == QLatin1String("General") || series == QLatin1String("Audio"))
        return QStringLiteral("qrc:/Image/Log/com.tavix.tavixdriver.ico");
    if (series == QLatin1String("Office"))
        return QStringLiteral("qrc:/Image/Log/com.tavix.office.ico");
    return QStringLiteral("qrc:/Image/Log/com.tavix.game.ico");
}

} // namespace

ViewHandler::ViewHandler(QWindow* parent)
    : MQuickView(Radius, ShadowWeight, parent)
    , m_baseSize(BodyWidth + 2 * defaultShadowWeight(), BodyHeight + 2 * defaultShadowWeight())
    , m_currentSize(m_baseSize)
    , m_productSeries(ProductSeries)
{
    initAppIcon();
    createManagers();

    setFlags(framelessFlags());
    QSurfaceFormat surface = format();
    surface.setAlphaBufferSize(8);
    setFormat(surface);
    setColor(kWindowColor);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setTitle(productDisplayName(m_productSeries));

    loadConfig();

    setCurrentVersion(AppVersion);
    setVersionType(AppVersionType);
    setBuildTime(QString(BuildTime).replace(QLatin1Char(' '), QLatin1Char('0')));

    m_popup = new NotificationPopup(this, m_languageManager, m_themeManager);

    connect(getConfig(), &ConfigEngine::configChanged, this, &ViewHandler::refreshNotificationSwitch);
    // The notice types the notification window and the tray icon know.
    const std::pair<void (DeviceListManager::*)(QVariantMap), int> notices[] = {
        {&DeviceListManager::emitConfigChange, 1},
        {&DeviceListManager::rtChanged, 2},
        {&DeviceListManager::emitDpiChange, 3},
        {&DeviceListManager::emitReturnRateChange, 4},
    };
    for (const auto& [signal, type] : notices) {
        connect(m_deviceListManager, signal, this,
                [this, type = type](const QVariantMap& map) { dispatchNotification(type, map); });
    }
}

// The QML goes first, so no binding sees a manager being taken down, and the
// settings store goes last, since the managers use it to the end.
// The window goes first: the end may wait for a profile write to end whole.
ViewHandler::~ViewHandler()
{
    // Whatever the engine still tells of a write no longer ends the program.
    delete m_programEnd;
    m_programEnd = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->hide();
    setSource(QUrl());
    // Nobody is left to read the notices waiting for this window.
    WindowNotices::instance().clear();
    // The tray's menu shows some of the managers below.
    delete m_trayIcon.data();
    ConfigEngine* config = getConfig();
    delete m_languageManager.data();
    delete m_deviceListManager;
    delete m_themeManager;
    if (PointerCenter::instance().getLoginManager() == m_loginManager)
        PointerCenter::instance().initLoginManager(nullptr);
    delete m_loginManager;
    if (PointerCenter::instance().getPromptManager() == m_promptManager)
        PointerCenter::instance().initPromptManager(nullptr);
    delete m_promptManager.data();
    delete m_configSetManager;
    delete m_nameMapping;
    delete m_popup;
    setConfig(nullptr);
    delete config;
}

PromptManager* ViewHandler::promptManager() const
{
    return m_promptManager;
}

LanguageManager* ViewHandler::languageManager() const
{
    return m_languageManager;
}

SystemTrayIcon* ViewHandler::trayIcon() const
{
    return m_trayIcon;
}

void ViewHandler::initAppIcon()
{
    setAppIcon(editionIcon(m_productSeries));
}

// In the order the managers depend on each other; the store comes first.
void ViewHandler::createManagers()
{
    auto* config = new ConfigEngine(this);
    setConfig(config);
    config->setAppInfo(appInfoConstants());

    m_nameMapping = new NameMapping(Region);

    m_languageManager = new LanguageManager(this, config);
    connect(m_languageManager, &LanguageManager::languageChange, this, &ViewHandler::onLanguageChanged);

    m_promptManager = new PromptManager(this);
    PointerCenter::instance().initPromptManager(m_promptManager);

    m_loginManager = new LoginManager(this);
    PointerCenter::instance().initLoginManager(m_loginManager);

    m_deviceListManager = new DeviceListManager(this, m_promptManager, m_languageManager);
    connect(this, &ViewHandler::scaleFactorChanged, m_deviceListManager, &DeviceListManager::scaleFactorChanged);

    m_configSetManager = new ConfigSetManager(this, m_languageManager);
    m_themeManager = new ThemeManager(this);

    m_programEnd = new ProgramEnd(this, m_deviceListManager->dataHandler(), config, m_promptManager,
                                  [this] { quit(); }, this);

    m_trayIcon = new SystemTrayIcon(this, m_deviceListManager);
    m_trayIcon->setConfigEngine(config);
    connect(m_trayIcon, &SystemTrayIcon::resetWindowSize, this, &ViewHandler::onResetWindowSize);

    connect(m_deviceListManager, &DeviceListManager::deviceListChanged, this, [this] {
        if (m_trayIcon)
            m_trayIcon->setFirstIcon();
    });
    connect(this, &ViewHandler::skinModeChanged, this, &ViewHandler::applySkinMode);
    connect(m_themeManager, &ThemeManager::themeChanged, m_trayIcon, &SystemTrayIcon::slotThemeChanged);
}

void ViewHandler::loadConfig()
{
    ConfigEngine* config = getConfig();
    const QString storedSkin = config->context(kSkinMode, true).toString();
    if (storedSkin.isEmpty()) {
        m_skinMode = 0;
        config->setContext(kSkinMode, QStringLiteral("0"));
    } else {
        m_skinMode = storedSkin.toInt();
        initSysSkinType(m_skinMode);
    }
    m_themeManager->setCurrentTheme(m_themeManager->getThemeName(m_skinMode));
    if (m_skinMode == kSystemSkin)
        setSysSkinType(ThemeManager::isDarkMode() ? 1 : 0);

    registerObj();
    m_languageManager->loadLanguage();
    config->setContext(kSurroundDoNotRemindAgain, QJsonValue(false));
}

void ViewHandler::registerObj()
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QQmlContext* context = rootContext();
    context->setContextProperty(QStringLiteral("window"), this);
    context->setContextProperty(QStringLiteral("lang_HL"), m_languageManager);
    context->setContextProperty(QStringLiteral("device_list_HL"), m_deviceListManager);
    context->setContextProperty(QStringLiteral("config_set_HL"), m_configSetManager);
    context->setContextProperty(QStringLiteral("themeManager"), m_themeManager);
    context->setContextProperty(QStringLiteral("login_manager"), m_loginManager);
    context->setContextProperty(QStringLiteral("promptManager"), m_promptManager);
    context->setContextProperty(QStringLiteral("windowNotices"), &WindowNotices::instance());
}

void ViewHandler::display()
{
    ConfigEngine* config = getConfig();
    const QString userControl = config->context(kIsUserControlSize).toString();
    if (userControl.isEmpty()) {
        config->setContext(kIsUserControlSize, QStringLiteral("false"));
        m_isUserControlScale = false;
    }

    const QJsonValue storedScale = config->context(kUserScale);
    if (storedScale.isUndefined()) {
        config->setContext(kUserScale, 1.0);
        setUserScale(1.0f);
        setPreviousScale(1.0f);
    } else {
        setUserScale(float(storedScale.toDouble()));
        setPreviousScale(float(storedScale.toDouble()));
    }

    if (userControl == kTrue) {
        setIsUserControlScale(true);
    } else {
        m_centrePending = true;
        setIsUserControlScale(false);
    }

    if (config->context(SettingsKeys::MinimizeOnStartUp, true).toString() == kTrue
        && config->context(SettingsKeys::StartUpAuto, true).toString() == kTrue)
        hideWindow();

    for (const QString& key : {SettingsKeys::PopWindow, SettingsKeys::WindowsPopup, SettingsKeys::OrvelPopup})
        refreshNotificationSwitch(key);
    // Once the window has started its notices.
    QTimer::singleShot(0, this, [this] {
        if (ConfigEngine* config = getConfig())
            ProgramEnd::tellRecordedCut(*config);
    });
}

float ViewHandler::scaleOf(const MQuickView* view)
{
    const auto* handler = qobject_cast<const ViewHandler*>(view);
    return handler ? handler->scale() : DefaultScale;
}

float ViewHandler::fitScale(float requested, const QSize& baseSize, const QSize& screenSize)
{
    if (requested < SmallestAutomaticScale)
        requested = MinimumScale;
    if (!screenSize.isValid() || baseSize.isEmpty())
        return requested;
    const double width = screenSize.width();
    const double height = screenSize.height();
    const double horizontal = requested * baseSize.width() > width ? width / baseSize.width() : requested;
    const double vertical = requested * baseSize.height() > height ? height / baseSize.height() : requested;
    const double limit = std::min(horizontal, vertical);
    return requested > limit ? float(limit - FitMargin) : requested;
}

void ViewHandler::setScale(float newScale)
{
    if (m_isUserControlScale) {
        if (!qFuzzyCompare(m_previousScale, m_scale))
            setPreviousScale(m_scale);
        newScale = std::max(m_userScale, MinimumScale);
        m_centrePending = true;
    } else {
        // Without a screen there are no limits to keep to.
        newScale = fitScale(newScale, m_baseSize, screen() ? screen()->size() : QSize());
    }

    m_scale = newScale;
    m_currentSize =
        QSize(int(double(m_baseSize.width()) * double(m_scale)), int(double(m_baseSize.height()) * double(m_scale)));
    emit scaleFactorChanged(m_scale);
    emit scaleChanged();
    resize(m_currentSize);

    if (m_centrePending && screen()) {
        centreOnScreen();
        m_centrePending = false;
    }
}

void ViewHandler::centreOnScreen()
{
    const QRect area = screen()->geometry();
    setGeometry(area.left() + (area.width() - m_currentSize.width()) / 2,
                area.top() + (area.height() - m_currentSize.height()) / 2, m_currentSize.width(),
                m_currentSize.height());
}

void ViewHandler::setIsUserControlScale(bool on)
{
    if (on == m_isUserControlScale)
        return;
    m_centrePending = true;
    getConfig()->setContext(kIsUserControlSize, on ? kTrue : QStringLiteral("false"));
    m_isUserControlScale = on;
    if (on)
        setScale(m_userScale);
    else if (screen())
        setScale(float(screen()->logicalDotsPerInch() / 72.0));
    emit isUserControlScaleChanged();
}

void ViewHandler::setUserScale(float scale)
{
    if (scale == m_userScale)
        return;
    m_userScale = scale;
    getConfig()->setContext(kUserScale, double(scale));
    emit userScaleChanged();
}

void ViewHandler::setPreviousScale(float scale)
{
    if (qFuzzyCompare(scale, m_previousScale))
        return;
    m_previousScale = scale;
    emit previousScaleChanged();
}

void ViewHandler::onResetWindowSize()
{
    setUserScale(1.0f);
    setScale(1.0f);
}

// The window grows or shrinks by a pixel so that every text is laid out
// again in the new language; the next move or rescale restores the size.
void ViewHandler::onLanguageChanged(const QString& langName)
{
    emit languageChanged();
    const int step = langName == QLatin1String("zh_CN") ? 1 : -1;
    resize(m_currentSize + QSize(step, step));
}

void ViewHandler::setSkinMode(int mode)
{
    if (assignIfChanged(m_skinMode, mode))
        emit skinModeChanged();
}

void ViewHandler::applySkinMode()
{
    setSysSkinType(m_skinMode);
    getConfig()->setContext(kSkinMode, QString::number(m_skinMode));
    if (m_skinMode == kSystemSkin)
        setSysSkinType(ThemeManager::isDarkMode() ? 1 : 0);
}

void ViewHandler::refreshNotificationSwitch(const QString& key)
{
    bool* target = key == SettingsKeys::PopWindow ? &m_popupsOn
        : key == SettingsKeys::WindowsPopup       ? &m_trayPopup
        : key == SettingsKeys::OrvelPopup         ? &m_ownPopup
                                                  : nullptr;
    if (target)
        *target = getConfig()->context(key).toString() == kTrue;
}

ViewHandler::NotificationTarget ViewHandler::notificationTarget() const
{
    if (!m_popupsOn)
        return NotificationTarget::None;
    if (m_ownPopup)
        return NotificationTarget::Popup;
    if (m_trayPopup)
        return NotificationTarget::Tray;
    return NotificationTarget::None;
}

void ViewHandler::dispatchNotification(int type, const QVariantMap& map)
{
    switch (notificationTarget()) {
    case NotificationTarget::Popup:
        initPopup(type, map);
        break;
    case NotificationTarget::Tray:
        if (m_trayIcon)
            m_trayIcon->initPopup(type, map);
        break;
    case NotificationTarget::None:
        break;
    }
}

void ViewHandler::initPopup(int type, const QVariantMap& map)
{
    const DeviceNotice notice = DeviceNotice::fromMap(type, map);
    if (notice.known) {
        setDeviceName(notice.deviceName);
        setPopupTextOne(notice.what);
        setPopupTextTwo(notice.label);
        setPopupTextThree(notice.value);
    }
    m_popup->schedule();
}

bool ViewHandler::inDragStrip(const QPoint& position) const
{
    return position.x() >= DragStripMargin && position.x() <= width() - DragStripMargin && position.y() >= 0
        && position.y() < DragStripHeight;
}

void ViewHandler::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->localPos().toPoint();
    if (inDragStrip(m_pressPosition))
        m_dragging = true;
    MQuickView::mousePressEvent(event);
}

void ViewHandler::mouseMoveEvent(QMouseEvent* event)
{
    MQuickView::mouseMoveEvent(event);
    if (!inDragStrip(m_pressPosition))
        m_dragging = false;
    if (!m_dragging || (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    setPosition(event->screenPos().toPoint() - m_pressPosition);
}

void ViewHandler::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    MQuickView::mouseReleaseEvent(event);
}

void ViewHandler::moveEvent(QMoveEvent* event)
{
    resize(m_currentSize);
    MQuickView::moveEvent(event);
}

// Closing the main window ends the program.
void ViewHandler::closeEvent(QCloseEvent* event)
{
    event->ignore();
    askToQuit();
}

void ViewHandler::askToQuit()
{
    m_programEnd->ask();
}

void ViewHandler::quit()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->hide();
    if (m_languageManager) {
        m_languageManager->exitService();
        rootContext()->setContextProperty(QStringLiteral("lang_HL"), nullptr);
        delete m_languageManager.data();
    }
    delete m_trayIcon.data();
    QCoreApplication::quit();
}

void ViewHandler::changeWindow()
{
    if (visibility() == QWindow::Maximized || visibility() == QWindow::FullScreen)
        setVisibility(QWindow::AutomaticVisibility);
    else
        setVisibility(QWindow::Maximized);
    emit radiusChanged();
}

void ViewHandler::save2Clipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

int ViewHandler::getProdColorType(const QString& deviceName)
{
    if (deviceName.isEmpty())
        return -1;
    ConfigEngine* config = getConfig();
    const QString key = deviceName + kProdColorTypeSuffix;
    const QJsonValue stored = config->context(key, true);
    if (!stored.isUndefined() && !stored.toVariant().toString().isEmpty())
        return stored.toVariant().toInt();

    int colorType = kDefaultProdColorType;
    if (ModelData::sharedColorTypeKeyboards().contains(deviceName)) {
        const QString shared = config->context(kColorType, true).toVariant().toString();
        if (!shared.isEmpty())
            colorType = shared.toInt();
    }
    config->setContext(key, colorType);
    return colorType;
}

QString ViewHandler::getProductName(const QString& productName) const
{
    return m_nameMapping->GetName(productName);
}

void ViewHandler::exitManagerServices()
{
    if (m_languageManager)
        m_languageManager->exitService();
}

bool ViewHandler::resourceExists(const QString& url) const
{
    static const QString scheme = QStringLiteral("qrc");
    return !url.isEmpty() && QFile::exists(url.startsWith(scheme) ? url.mid(scheme.size()) : url);
}

void ViewHandler::setCurrentVersion(const QString& version)
{
    if (assignIfChanged(m_currentVersion, version))
        emit currentVersionChanged();
}

void ViewHandler::setVersionType(const QString& type)
{
    if (assignIfChanged(m_versionType, type))
        emit versionTypeChanged();
}

void ViewHandler::setBuildTime(const QString& time)
{
    if (assignIfChanged(m_buildTime, time))
        emit buildTimeChanged();
}

void ViewHandler::setProductSeries(const QString& series)
{
    if (assignIfChanged(m_productSeries, series))
        emit productSeriesChanged();
}

void ViewHandler::setPopupTextOne(const QString& text)
{
    if (assignIfChanged(m_popupTextOne, text))
        emit popupTextOneChanged();
}

void ViewHandler::setPopupTextTwo(const QString& text)
{
    if (assignIfChanged(m_popupTextTwo, text))
        emit popupTextTwoChanged();
}

void ViewHandler::setPopupTextThree(const QString& text)
{
    if (assignIfChanged(m_popupTextThree, text))
        emit popupTextThreeChanged();
}

void ViewHandler::setDeviceName(const QString& name)
{
    if (assignIfChanged(m_deviceName, name))
        emit deviceNameChanged();
}

void ViewHandler::setAppIcon(const QString& icon)
{
    if (assignIfChanged(m_appIcon, icon))
        emit appIconChanged();
}
