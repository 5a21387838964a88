#include "ConfigSetManager.h"

#include "AboutTexts.h"
#include "AutoStartEntry.h"
#include "UpdateLogText.h"
#include "shell/AssignIfChanged.h"
#include "shell/BuildConstants.h"
#include "shell/ConfigEngine.h"
#include "shell/Edition.h"
#include "shell/Engine.h"
#include "shell/LanguageManager.h"
#include "shell/ModalDialogs.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/SettingsKeys.h"
#include "shell/ViewHandler.h"
#include "shell/http/UpdateManager.h"
#include "shell/http/WebAccessManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString TrayIconColorKey = QStringLiteral("TrayIconColor");
const QString PackageKey = QStringLiteral("Package");
const QString DisplayedKey = QStringLiteral("Displayed");
constexpr int ToastMs = 3000;

QString switchWord(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

QString softwareFolder()
{
    return ConfigEngine::localBasePath() + QStringLiteral("/software");
}

QJsonArray packagesOf(const QString& path)
{
    return Engine::loadJsonConfig(path).object().value(PackageKey).toArray();
}

bool writeJson(const QString& path, const QJsonObject& object)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) >= 0
        && file.commit();
}

QString& updateServer()
{
    static QString baseUrl;
    return baseUrl;
}

void showError(const QString& text)
{
    if (PromptManager* prompt = PointerCenter::instance().getPromptManager())
        prompt->showPromptPopup(QStringLiteral("error"), text, ToastMs);
}

} // namespace

ConfigSetManager::ConfigSetManager(MQuickView* view, LanguageManager* languageManager, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_languageManager(languageManager)
    , m_updateDownloader(new UpdateManager)
{
    connect(m_updateDownloader, &UpdateManager::requestFinished, this, &ConfigSetManager::onFetchFinished);
    connect(&m_maintenanceTool, &MaintenanceTool::checked, this, &ConfigSetManager::onToolChecked);
    if (m_languageManager)
        connect(m_languageManager, &LanguageManager::optLanguageNameChanged, this,
                &ConfigSetManager::showLatestUpdateLog);

    // Anything but "true" or "false" is taken as off and stored as such.
    setStartUpAuto(switchText(SettingsKeys::StartUpAuto) == switchWord(true));
    defaultSwitch(SettingsKeys::PopWindow, false, &ConfigSetManager::setPopWindow);
    defaultSwitch(SettingsKeys::OrvelPopup, true, &ConfigSetManager::setOrvelPopup);
    defaultSwitch(SettingsKeys::WindowsPopup, true, &ConfigSetManager::setWindowsPopup);
    defaultSwitch(SettingsKeys::MinimizeOnClose, true, &ConfigSetManager::setMinimizeOnClose);
    defaultSwitch(SettingsKeys::MinimizeOnStartUp, false, &ConfigSetManager::setMinimizeOnStartUp);
    if (switchText(TrayIconColorKey).isEmpty())
        setTrayIconColor(0);
    const QString adDisplay = switchText(SettingsKeys::HomepageAdDisplay);
    if (adDisplay.isEmpty())
        writeHomepageAdDisplay(true);
    else
        setHomepageAdDisplay(adDisplay == switchWord(true));

    checkIfWelcomePageVisible();
    getRemoteAPPVersion();

    setNetBarSeries(Edition::isCybercafe());
    applyAboutTexts();
}

ConfigSetManager::~ConfigSetManager()
{
    delete m_updateDownloader;
    m_updateDownloader = nullptr;
}

void ConfigSetManager::applyAboutTexts()
{
    const AboutTexts texts = AboutTexts::forEdition(ProductSeries, Region);
    setTranslateText(texts.translateText);
    setContractText(texts.contractText);
    setBilibiliUrl(texts.bilibiliUrl);
    setRedUrl(texts.redUrl);
    setDyUrl(texts.dyUrl);
    setWxPicText(texts.wxPicText);
    setCopyRightText(texts.copyRightText);
    setCopyRightClickText(texts.copyRightClickText);
    setCopyRightUrl(texts.copyRightUrl);
    setWebsiteText(texts.websiteText);
    setWebsiteUrl(texts.websiteUrl);
    setWeChatCode(texts.weChatCode);
    setWeChatCodeDark(texts.weChatCodeDark);
    setShowContactUs(texts.showContactUs);
    setTrayIconColorShow(texts.trayIconColorShow);
}

// A switch missing from both settings files gets its own default.
void ConfigSetManager::defaultSwitch(const QString& key, bool on, void (ConfigSetManager::*setter)(bool))
{
    if (switchText(key).isEmpty())
        (this->*setter)(on);
}

ConfigEngine* ConfigSetManager::config() const
{
    return m_view ? m_view->getConfig() : nullptr;
}

QString ConfigSetManager::switchText(const QString& key) const
{
    ConfigEngine* store = config();
    return store ? store->context(key, true).toString() : QString();
}

bool ConfigSetManager::readSwitch(const QString& key) const
{
    return switchText(key) == switchWord(true);
}

bool ConfigSetManager::writeSwitch(const QString& key, const QString& text)
{
    ConfigEngine* store = config();
    if (!store)
        return false;
    const QJsonValue current = store->context(key, true);
    if (current.isString() && current.toString() == text)
        return false;
    store->setContext(key, text);
    return true;
}

void ConfigSetManager::setSwitch(const QString& key, bool on, void (ConfigSetManager::*changed)())
{
    if (writeSwitch(key, switchWord(on)))
        (this->*changed)();
}

void ConfigSetManager::setText(QString& member, const QString& value, void (ConfigSetManager::*changed)())
{
    if (assignIfChanged(member, value))
        (this->*changed)();
}

void ConfigSetManager::setFlag(bool& member, bool value, void (ConfigSetManager::*changed)())
{
    if (assignIfChanged(member, value))
        (this->*changed)();
}

QString ConfigSetManager::languageName() const
{
    return m_languageManager ? m_languageManager->optLanguageName() : QString();
}

void ConfigSetManager::setUpdated(bool updated)
{
    setFlag(m_updated, updated, &ConfigSetManager::updatedChanged);
}

void ConfigSetManager::setSoftwareVersion(const QString& version)
{
    setText(m_softwareVersion, version, &ConfigSetManager::softwareVersionChanged);
}

void ConfigSetManager::setLatestUpdateLog(const QString& log)
{
    setText(m_latestUpdateLog, log, &ConfigSetManager::latestUpdateLogChanged);
}

void ConfigSetManager::setWelcomePageVisible(bool visible)
{
    setFlag(m_welcomePageVisible, visible, &ConfigSetManager::welcomePageVisibleChanged);
}

void ConfigSetManager::setWelcomePageContent1(const QString& text)
{
    setText(m_welcomePageContent[0], text, &ConfigSetManager::welcomePageContent1Changed);
}

void ConfigSetManager::setWelcomePageContent2(const QString& text)
{
    setText(m_welcomePageContent[1], text, &ConfigSetManager::welcomePageContent2Changed);
}

void ConfigSetManager::setWelcomePageContent3(const QString& text)
{
    setText(m_welcomePageContent[2], text, &ConfigSetManager::welcomePageContent3Changed);
}

void ConfigSetManager::setDate(const QString& date)
{
    setText(m_date, date, &ConfigSetManager::dateChanged);
}

void ConfigSetManager::setContractText(const QString& text)
{
    setText(m_contractText, text, &ConfigSetManager::contractTextChanged);
}

void ConfigSetManager::setBilibiliUrl(const QString& url)
{
    setText(m_bilibiliUrl, url, &ConfigSetManager::bilibiliUrlChanged);
}

void ConfigSetManager::setRedUrl(const QString& url)
{
    setText(m_redUrl, url, &ConfigSetManager::redUrlChanged);
}

void ConfigSetManager::setDyUrl(const QString& url)
{
    setText(m_dyUrl, url, &ConfigSetManager::dyUrlChanged);
}

void ConfigSetManager::setWxPicText(const QString& text)
{
    setText(m_wxPicText, text, &ConfigSetManager::wxPicTextChanged);
}

void ConfigSetManager::setCopyRightText(const QString& text)
{
    setText(m_copyRightText, text, &ConfigSetManager::copyRightTextChanged);
}

void ConfigSetManager::setCopyRightClickText(const QString& text)
{
    setText(m_copyRightClickText, text, &ConfigSetManager::copyRightClickTextChanged);
}

void ConfigSetManager::setCopyRightUrl(const QString& url)
{
    setText(m_copyRightUrl, url, &ConfigSetManager::copyRightUrlChanged);
}

void ConfigSetManager::setWebsiteText(const QString& text)
{
    setText(m_websiteText, text, &ConfigSetManager::websiteTextChanged);
}

void ConfigSetManager::setWebsiteUrl(const QString& url)
{
    setText(m_websiteUrl, url, &ConfigSetManager::websiteUrlChanged);
}

void ConfigSetManager::setWeChatCode(const QString& image)
{
    setText(m_weChatCode, image, &ConfigSetManager::weChatCodeChanged);
}

void ConfigSetManager::setTranslateText(const QString& text)
{
    setText(m_translateText, text, &ConfigSetManager::translateTextChanged);
}

void ConfigSetManager::setWeChatCodeDark(const QString& image)
{
    setText(m_weChatCodeDark, image, &ConfigSetManager::weChatCodeDarkChanged);
}

void ConfigSetManager::setShowContactUs(bool show)
{
    setFlag(m_showContactUs, show, &ConfigSetManager::showContactUsChanged);
}

void ConfigSetManager::setNetBarSeries(bool netBar)
{
    setFlag(m_netBarSeries, netBar, &ConfigSetManager::netBarSeriesChanged);
}

void ConfigSetManager::setTrayIconColorShow(bool show)
{
    setFlag(m_trayIconColorShow, show, &ConfigSetManager::trayIconColorShowChanged);
}

bool ConfigSetManager::startUpAuto() const
{
    return readSwitch(SettingsKeys::StartUpAuto);
}

void ConfigSetManager::setStartUpAuto(bool on)
{
    if (!writeSwitch(SettingsKeys::StartUpAuto, switchWord(on)))
        return;
    if (on && !AutoStartEntry::install(QCoreApplication::applicationFilePath())) {
        writeSwitch(SettingsKeys::StartUpAuto, switchWord(false));
        showError(tr("The program could not be set to start at login."));
    } else if (!on) {
        AutoStartEntry::remove();
    }
    emit isStartUpAuto();
}

bool ConfigSetManager::minimizeOnClose() const
{
    return readSwitch(SettingsKeys::MinimizeOnClose);
}

void ConfigSetManager::setMinimizeOnClose(bool on)
{
    setSwitch(SettingsKeys::MinimizeOnClose, on, &ConfigSetManager::minimizeOnCloseChanged);
}

bool ConfigSetManager::minimizeOnStartUp() const
{
    return readSwitch(SettingsKeys::MinimizeOnStartUp);
}

void ConfigSetManager::setMinimizeOnStartUp(bool on)
{
    setSwitch(SettingsKeys::MinimizeOnStartUp, on, &ConfigSetManager::minimizeOnStartUpChanged);
}

bool ConfigSetManager::popWindow() const
{
    return readSwitch(SettingsKeys::PopWindow);
}

void ConfigSetManager::setPopWindow(bool on)
{
    setSwitch(SettingsKeys::PopWindow, on, &ConfigSetManager::popWindowChanged);
}

bool ConfigSetManager::orvelPopup() const
{
    return readSwitch(SettingsKeys::OrvelPopup);
}

void ConfigSetManager::setOrvelPopup(bool on)
{
    setSwitch(SettingsKeys::OrvelPopup, on, &ConfigSetManager::orvelPopupChanged);
}

bool ConfigSetManager::windowsPopup() const
{
    return readSwitch(SettingsKeys::WindowsPopup);
}

void ConfigSetManager::setWindowsPopup(bool on)
{
    setSwitch(SettingsKeys::WindowsPopup, on, &ConfigSetManager::windowsPopupChanged);
}

int ConfigSetManager::trayIconColor() const
{
    const QString text = switchText(TrayIconColorKey);
    if (text == QLatin1String("0") || text == QLatin1String("1"))
        return text.toInt();
    return m_lastTrayIconColor;
}

void ConfigSetManager::setTrayIconColor(int color)
{
    if (!writeSwitch(TrayIconColorKey, QString::number(color)))
        return;
    m_lastTrayIconColor = color;
    emit trayIconColorChanged();
}

void ConfigSetManager::setHomepageAdDisplay(bool on)
{
    setFlag(m_homepageAdDisplay, on, &ConfigSetManager::homepageAdDisplayChanged);
}

void ConfigSetManager::writeHomepageAdDisplay(bool on)
{
    ConfigEngine* store = config();
    if (!store)
        return;
    store->setContext(SettingsKeys::HomepageAdDisplay, switchWord(on));
    setHomepageAdDisplay(on);
    if (!on)
        store->setContext(SettingsKeys::PreviousRecordedVersion, AppVersion);
}

bool ConfigSetManager::openWebsite(const QString& url)
{
    const QUrl address(url);
    if (!WebAccessManager::isWebAddress(address)) {
        qDebug() << "ConfigSetManager::openWebsite(): not a web address; not opened";
        return false;
    }
    return QDesktopServices::openUrl(address);
}

void ConfigSetManager::openLog()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/log");
    if (QDir(folder).exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return;
    ModalDialogs::instance()->information(QString::fromUtf8("\xE4\xBF\xA1\xE6\x81\xAF"),
                                          QString::fromUtf8("\xE9\x94\x99\xE8\xAF\xAF\xE6\x97\xA5\xE5\xBF\x97"
                                                            "\xE4\xB8\x8D\xE5\xAD\x98\xE5\x9C\xA8."));
}

void ConfigSetManager::setUpdateServerForTests(const QString& baseUrl)
{
    updateServer() = baseUrl;
}

bool ConfigSetManager::isUpdateAvailable(const QString& version)
{
    return UpdateLogText::compareVersions(AppVersion, version) < 0;
}

QString ConfigSetManager::majorUpdateLogPath()
{
    return softwareFolder() + QStringLiteral("/major_updates_log.json");
}

void ConfigSetManager::getRemoteAPPVersion()
{
    fetch(Fetch::VersionFile, QStringLiteral("version.json"), QStringLiteral("version.json"));
}

void ConfigSetManager::getRemoteDriverUpdateLog(bool onlyLatest)
{
    const QString name = QStringLiteral("software_update_log.json");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    fetch(onlyLatest ? Fetch::LatestLogEntry : Fetch::WholeLog, name, name + QStringLiteral("?key=") + stamp);
}

// Each download is answered for itself, so requests made together all
// complete.
void ConfigSetManager::fetch(Fetch kind, const QString& fileName, const QString& address)
{
    const QString path = softwareFolder() + QLatin1Char('/') + fileName;
    QFile old(path);
    if (old.exists() && !old.remove()) {
        qDebug().noquote() << "Failed to remove" + path;
        return;
    }
    QDir().mkpath(softwareFolder());
    const QString base = updateServer().isEmpty() ? AppUpdateFilePath : updateServer();
    m_fetches.insert(m_updateDownloader->queueDownload(base + address, path), {kind, path});
}

void ConfigSetManager::onFetchFinished(int request, bool success)
{
    const PendingFetch pending = m_fetches.take(request);
    if (!success || pending.filePath.isEmpty())
        return;
    switch (pending.kind) {
    case Fetch::LatestLogEntry:
        onDownloadRemoteLatestUpdateLog(pending.filePath);
        break;
    case Fetch::WholeLog:
        onDownloadRemoteUpdateLog(pending.filePath);
        break;
    case Fetch::VersionFile:
        onDownloadVersion(pending.filePath);
        break;
    }
}

void ConfigSetManager::onDownloadVersion(const QString& filePath)
{
    setUpdated(UpdateLogText::offersUpdate(Engine::loadJsonConfig(filePath).object(), AppVersion));
}

void ConfigSetManager::onDownloadRemoteLatestUpdateLog(const QString& filePath)
{
    const QJsonArray packages = packagesOf(filePath);
    QJsonObject entry;
    if (!packages.isEmpty()) {
        entry = packages.first().toObject();
        setSoftwareVersion(entry.value(QStringLiteral("Version")).toString());
        m_latestEntry = entry;
        showLatestUpdateLog();
    }
    entry.insert(DisplayedKey, false);
    // The welcome page reads this copy at the next start; the version shown
    // stays as the log gives it.
    if (!writeJson(majorUpdateLogPath(), {{PackageKey, QJsonArray {entry}}}))
        qDebug() << "[Error]ConfigSetManager::onDownloadRemoteLatestUpdateLog(): Failed to open target file.";
}

void ConfigSetManager::showLatestUpdateLog()
{
    if (!m_latestEntry.isEmpty())
        setLatestUpdateLog(UpdateLogText::bulleted(
            UpdateLogText::localized(m_latestEntry, QStringLiteral("Description"), QString(), languageName())));
}

void ConfigSetManager::onDownloadRemoteUpdateLog(const QString& filePath)
{
    const float scale = ViewHandler::scaleOf(m_view);
    const QString language = languageName();
    for (const QJsonValue& entry : packagesOf(filePath))
        emit driverUpdateLogAppended(
            UpdateLogText::richEntry(entry.toObject(), language, scale, tr("\uFF08"), tr("\uFF09")));
}

// The welcome page shows once for a major update, when the program runs
// the version of the newest logged entry and the user has not left the
// page of that entry yet.
void ConfigSetManager::checkIfWelcomePageVisible()
{
    const QJsonArray packages = packagesOf(majorUpdateLogPath());
    if (AppVersion == QLatin1String("1.1.0") && packages.isEmpty())
        getRemoteDriverUpdateLog(true);
    if (packages.isEmpty())
        return;
    const QJsonObject entry = packages.first().toObject();
    const QString version = entry.value(QStringLiteral("Version")).toString().remove(QLatin1Char('V'));
    setSoftwareVersion(version);
    setDate(entry.value(QStringLiteral("Date")).toString().replace(QLatin1Char('-'), QLatin1Char('/')));
    const QString language = languageName();
    const QList<void (ConfigSetManager::*)(const QString&)> setters = {&ConfigSetManager::setWelcomePageContent1,
                                                                       &ConfigSetManager::setWelcomePageContent2,
                                                                       &ConfigSetManager::setWelcomePageContent3};
    for (int k = 0; k < setters.size(); ++k) {
        const QString suffix = QLatin1Char('_') + QString::number(k + 1);
        (this->*setters.at(k))(
            UpdateLogText::bulleted(UpdateLogText::localized(entry, QStringLiteral("Description"), suffix, language)));
    }
    if (entry.value(QStringLiteral("MajorUpdatesIncluded")).toBool() && !entry.value(DisplayedKey).toBool()
        && !version.isEmpty() && UpdateLogText::compareVersions(version, AppVersion) == 0)
        setWelcomePageVisible(true);
}

void ConfigSetManager::setDisplayed()
{
    const QString path = majorUpdateLogPath();
    QJsonObject document = Engine::loadJsonConfig(path).object();
    QJsonArray packages = document.value(PackageKey).toArray();
    if (!packages.isEmpty()) {
        QJsonObject entry = packages.first().toObject();
        entry.insert(DisplayedKey, true);
        packages.replace(0, entry);
        document.insert(PackageKey, packages);
    }
    if (!writeJson(path, document))
        qDebug() << "[Error]ConfigSetManager::setDisplayed(): Failed to open target file.";
}

void ConfigSetManager::openDriverUpdateLogPopup()
{
    emit driverUpdateLogCleared();
    getRemoteDriverUpdateLog(false);
    emit driverUpdateLogPopupOpened();
}

void ConfigSetManager::checkForUpdates()
{
    m_maintenanceTool.checkForUpdates();
}

void ConfigSetManager::onToolChecked(MaintenanceTool::Answer answer, const QString& version)
{
    switch (answer) {
    case MaintenanceTool::Answer::Failed:
        emit failUpdate();
        return;
    case MaintenanceTool::Answer::NoneListed:
        setUpdated(false);
        emit noVersion();
        return;
    case MaintenanceTool::Answer::NoUpdate:
        emit noVersion();
        return;
    case MaintenanceTool::Answer::Update:
        getRemoteDriverUpdateLog(true);
        setUpdated(true);
        emit lowVersion();
        return;
    }
}

void ConfigSetManager::softwareUpdates()
{
    performUpdate();
}

void ConfigSetManager::performUpdate()
{
    m_maintenanceTool.startUpdater();
}
