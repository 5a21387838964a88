#pragma once

#include "MaintenanceTool.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class ConfigEngine;
class LanguageManager;
class MQuickView;
class UpdateManager;

// The software settings ("config_set_HL"): the user's switches, kept as the
// texts "true" and "false" in config.json and read from there at every read,
// so the main view, which reads the same keys, always agrees with the page;
// the about page's texts; and the software update with its update logs and
// the welcome page after a major update.
class ConfigSetManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool updated READ updated WRITE setUpdated NOTIFY updatedChanged)
    Q_PROPERTY(bool startUpAuto READ startUpAuto WRITE setStartUpAuto NOTIFY isStartUpAuto)
    Q_PROPERTY(bool minimizeOnClose READ minimizeOnClose WRITE setMinimizeOnClose NOTIFY minimizeOnCloseChanged)
    Q_PROPERTY(bool minimizeOnStartUp READ minimizeOnStartUp WRITE setMinimizeOnStartUp NOTIFY minimizeOnStartUpChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion WRITE setSoftwareVersion NOTIFY softwareVersionChanged)
    Q_PROPERTY(QString latestUpdateLog READ latestUpdateLog WRITE setLatestUpdateLog NOTIFY latestUpdateLogChanged)
    Q_PROPERTY(
        bool welcomePageVisible READ welcomePageVisible WRITE setWelcomePageVisible NOTIFY welcomePageVisibleChanged)
    Q_PROPERTY(QString welcomePageContent1 READ welcomePageContent1 WRITE setWelcomePageContent1 NOTIFY
                   welcomePageContent1Changed)
    Q_PROPERTY(QString welcomePageContent2 READ welcomePageContent2 WRITE setWelcomePageContent2 NOTIFY
                   welcomePageContent2Changed)
    Q_PROPERTY(QString welcomePageContent3 READ welcomePageContent3 WRITE setWelcomePageContent3 NOTIFY
                   welcomePageContent3Changed)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString contractText READ contractText WRITE setContractText NOTIFY contractTextChanged)
    Q_PROPERTY(QString bilibiliUrl READ bilibiliUrl WRITE setBilibiliUrl NOTIFY bilibiliUrlChanged)
    Q_PROPERTY(QString redUrl READ redUrl WRITE setRedUrl NOTIFY redUrlChanged)
    Q_PROPERTY(QString dyUrl READ dyUrl WRITE setDyUrl NOTIFY dyUrlChanged)
    Q_PROPERTY(QString wxPicText READ wxPicText WRITE setWxPicText NOTIFY wxPicTextChanged)
    Q_PROPERTY(QString copyRightText READ copyRightText WRITE setCopyRightText NOTIFY copyRightTextChanged)
    Q_PROPERTY(
        QString copyRightClickText READ copyRightClickText WRITE setCopyRightClickText NOTIFY copyRightClickTextChanged)
    Q_PROPERTY(QString copyRightUrl READ copyRightUrl WRITE setCopyRightUrl NOTIFY copyRightUrlChanged)
    Q_PROPERTY(QString websiteText READ websiteText WRITE setWebsiteText NOTIFY websiteTextChanged)
    Q_PROPERTY(QString websiteUrl READ websiteUrl WRITE setWebsiteUrl NOTIFY websiteUrlChanged)
    Q_PROPERTY(QString weChatCode READ weChatCode WRITE setWeChatCode NOTIFY weChatCodeChanged)
    Q_PROPERTY(QString translateText READ translateText WRITE setTranslateText NOTIFY translateTextChanged)
    Q_PROPERTY(QString weChatCodeDark READ weChatCodeDark WRITE setWeChatCodeDark NOTIFY weChatCodeDarkChanged)
    Q_PROPERTY(bool showContactUs READ showContactUs WRITE setShowContactUs NOTIFY showContactUsChanged)
    Q_PROPERTY(bool netBarSeries READ netBarSeries WRITE setNetBarSeries NOTIFY netBarSeriesChanged)
    Q_PROPERTY(bool trayIconColorShow READ trayIconColorShow WRITE setTrayIconColorShow NOTIFY trayIconColorShowChanged)
    Q_PROPERTY(int trayIconColor READ trayIconColor WRITE setTrayIconColor NOTIFY trayIconColorChanged)
    Q_PROPERTY(bool popWindow READ popWindow WRITE setPopWindow NOTIFY popWindowChanged)
    Q_PROPERTY(bool orvelPopup READ orvelPopup WRITE setOrvelPopup NOTIFY orvelPopupChanged)
    Q_PROPERTY(bool windowsPopup READ windowsPopup WRITE setWindowsPopup NOTIFY windowsPopupChanged)
    Q_PROPERTY(bool homepageAdDisplay READ homepageAdDisplay WRITE setHomepageAdDisplay NOTIFY homepageAdDisplayChanged)
public:
    ConfigSetManager(MQuickView* view, LanguageManager* languageManager, QObject* parent = nullptr);
    ~ConfigSetManager() override;

    bool updated() const { return m_updated; }
    void setUpdated(bool updated);
    QString softwareVersion() const { return m_softwareVersion; }
    void setSoftwareVersion(const QString& version);
    QString latestUpdateLog() const { return m_latestUpdateLog; }
    void setLatestUpdateLog(const QString& log);
    bool welcomePageVisible() const { return m_welcomePageVisible; }
    void setWelcomePageVisible(bool visible);
    QString welcomePageContent1() const { return m_welcomePageContent[0]; }
    void setWelcomePageContent1(const QString& text);
    QString welcomePageContent2() const { return m_welcomePageContent[1]; }
    void setWelcomePageContent2(const QString& text);
    QString welcomePageContent3() const { return m_welcomePageContent[2]; }
    void setWelcomePageContent3(const QString& text);
    QString date() const { return m_date; }
    void setDate(const QString& date);

    QString contractText() const { return m_contractText; }
    void setContractText(const QString& text);
    QString bilibiliUrl() const { return m_bilibiliUrl; }
    void setBilibiliUrl(const QString& url);
    QString redUrl() const { return m_redUrl; }
    void setRedUrl(const QString& url);
    QString dyUrl() const { return m_dyUrl; }
    void setDyUrl(const QString& url);
    QString wxPicText() const { return m_wxPicText; }
    void setWxPicText(const QString& text);
    QString copyRightText() const { return m_copyRightText; }
    void setCopyRightText(const QString& text);
    QString copyRightClickText() const { return m_copyRightClickText; }
    void setCopyRightClickText(const QString& text);
    QString copyRightUrl() const { return m_copyRightUrl; }
    void setCopyRightUrl(const QString& url);
    QString websiteText() const { return m_websiteText; }
    void setWebsiteText(const QString& text);
    QString websiteUrl() const { return m_websiteUrl; }
    void setWebsiteUrl(const QString& url);
    QString weChatCode() const { return m_weChatCode; }
    void setWeChatCode(const QString& image);
    QString translateText() const { return m_translateText; }
    void setTranslateText(const QString& text);
    QString weChatCodeDark() const { return m_weChatCodeDark; }
    void setWeChatCodeDark(const QString& image);
    bool showContactUs() const { return m_showContactUs; }
    void setShowContactUs(bool show);
    bool netBarSeries() const { return m_netBarSeries; }
    void setNetBarSeries(bool netBar);
    bool trayIconColorShow() const { return m_trayIconColorShow; }
    void setTrayIconColorShow(bool show);

    bool startUpAuto() const;
    // On, the program starts at the next login; an entry that cannot be
    // written turns the switch back off and says so.
    Q_INVOKABLE void setStartUpAuto(bool on);
    bool minimizeOnClose() const;
    void setMinimizeOnClose(bool on);
    bool minimizeOnStartUp() const;
    Q_INVOKABLE void setMinimizeOnStartUp(bool on);
    bool popWindow() const;
    Q_INVOKABLE void setPopWindow(bool on);
    bool orvelPopup() const;
    Q_INVOKABLE void setOrvelPopup(bool on);
    bool windowsPopup() const;
    Q_INVOKABLE void setWindowsPopup(bool on);
    // 0 white, 1 black; any other stored text reads as the last value set.
    int trayIconColor() const;
    Q_INVOKABLE void setTrayIconColor(int color);

    bool homepageAdDisplay() const { return m_homepageAdDisplay; }
    void setHomepageAdDisplay(bool on);
    // Switched off, the advertisements stay off until the program version
    // changes.
    Q_INVOKABLE void writeHomepageAdDisplay(bool on);
    // Opens a web address in the system browser; anything but http and
    // https is refused.
    Q_INVOKABLE bool openWebsite(const QString& url);
    // Shows the folder of the daily log files, or says it does not exist.
    Q_INVOKABLE void openLog();

    // Asks the maintenance tool whether an update exists: lowVersion,
    // noVersion or failUpdate follow.
    Q_INVOKABLE void checkForUpdates();
    // Empties the whole-log popup, fetches the log and shows the popup.
    Q_INVOKABLE void openDriverUpdateLogPopup();
    // The update log's newest entry (the title bar and the update dialog) or
    // the whole log (the popup, entry by entry).
    Q_INVOKABLE void getRemoteDriverUpdateLog(bool onlyLatest = true);
    Q_INVOKABLE void softwareUpdates();
    Q_INVOKABLE void performUpdate();
    // The user has seen the welcome page of the newest major update.
    Q_INVOKABLE void setDisplayed();

    // The software repository's base address; empty restores the real one.
    static void setUpdateServerForTests(const QString& baseUrl);
    static bool isUpdateAvailable(const QString& version);
    // The local copy of the newest update-log entry.
    static QString majorUpdateLogPath();

signals:
    void isStartUpAuto();
    void noVersion();
    void lowVersion();
    void failUpdate();
    void driverUpdateLogPopupOpened();
    void driverUpdateLogCleared();
    void driverUpdateLogAppended(QString str);
    void updatedChanged();
    void minimizeOnCloseChanged();
    void softwareVersionChanged();
    void latestUpdateLogChanged();
    void welcomePageVisibleChanged();
    void welcomePageContent1Changed();
    void welcomePageContent2Changed();
    void welcomePageContent3Changed();
    void dateChanged();
    // Emitted by the main window's QML when the settings overlay closes.
    void hide();
    void contractTextChanged();
    void redUrlChanged();
    void dyUrlChanged();
    void wxPicTextChanged();
    void copyRightTextChanged();
    void websiteTextChanged();
    void websiteUrlChanged();
    void bilibiliUrlChanged();
    void copyRightClickTextChanged();
    void copyRightUrlChanged();
    void weChatCodeChanged();
    void minimizeOnStartUpChanged();
    void translateTextChanged();
    void weChatCodeDarkChanged();
    void showContactUsChanged();
    void netBarSeriesChanged();
    void trayIconColorShowChanged();
    void trayIconColorChanged();
    void popWindowChanged();
    void orvelPopupChanged();
    void windowsPopupChanged();
    void homepageAdDisplayChanged();

private:
    // What a download of the software repository is for.
    enum class Fetch {
        LatestLogEntry = 1,
        WholeLog = 2,
        VersionFile = 3,
    };
    struct PendingFetch
    {
        Fetch kind;
        QString filePath;
    };

    ConfigEngine* config() const;
    QString switchText(const QString& key) const;
    bool readSwitch(const QString& key) const;
    // Writes the key unless it already holds that text; true when written.
    bool writeSwitch(const QString& key, const QString& text);
    void defaultSwitch(const QString& key, bool on, void (ConfigSetManager::*setter)(bool));
    void setSwitch(const QString& key, bool on, void (ConfigSetManager::*changed)());
    void setText(QString& member, const QString& value, void (ConfigSetManager::*changed)());
    void setFlag(bool& member, bool value, void (ConfigSetManager::*changed)());
    void applyAboutTexts();
    QString languageName() const;

    void getRemoteAPPVersion();
    void fetch(Fetch kind, const QString& fileName, const QString& address);
    void onFetchFinished(int request, bool success);
    void onDownloadVersion(const QString& filePath);
    void onDownloadRemoteLatestUpdateLog(const QString& filePath);
    // The latest entry's description in the language chosen.
    void showLatestUpdateLog();
    void onDownloadRemoteUpdateLog(const QString& filePath);
    void checkIfWelcomePageVisible();
    void onToolChecked(MaintenanceTool::Answer answer, const QString& version);

    const QPointer<MQuickView> m_view;
    const QPointer<LanguageManager> m_languageManager;
    UpdateManager* m_updateDownloader = nullptr;
    MaintenanceTool m_maintenanceTool;
    QHash<int, PendingFetch> m_fetches;
    bool m_updated = false;
    QString m_softwareVersion;
    QString m_latestUpdateLog;
    // The latest entry downloaded, shown again in a language chosen after.
    QJsonObject m_latestEntry;
    bool m_welcomePageVisible = false;
    QString m_welcomePageContent[3];
    QString m_date;
    QString m_contractText;
    QString m_redUrl;
    QString m_dyUrl;
    QString m_wxPicText;
    QString m_copyRightText;
    QString m_websiteText;
    QString m_websiteUrl;
    QString m_bilibiliUrl;
    QString m_copyRightClickText;
    QString m_copyRightUrl;
    QString m_weChatCode;
    QString m_translateText;
    QString m_weChatCodeDark;
    bool m_showContactUs = false;
    bool m_netBarSeries = false;
    bool m_trayIconColorShow = false;
    int m_lastTrayIconColor = 0;
    bool m_homepageAdDisplay = true;
};
