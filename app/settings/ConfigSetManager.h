#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ConfigEngine;
class LanguageManager;
class MQuickView;

// The software settings ("config_set_HL"): the user's switches, kept as the
// texts "true" and "false" in config.json and read from there at every read,
// so the main view, which reads the same keys, always agrees with the page.
class ConfigSetManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool updated READ updated WRITE setUpdated NOTIFY updatedChanged)
    Q_PROPERTY(bool startUpAuto READ startUpAuto WRITE setStartUpAuto NOTIFY isStartUpAuto)
    Q_PROPERTY(bool minimizeOnClose READ minimizeOnClose WRITE setMinimizeOnClose NOTIFY minimizeOnCloseChanged)
    Q_PROPERTY(bool minimizeOnStartUp READ minimizeOnStartUp WRITE setMinimizeOnStartUp NOTIFY minimizeOnStartUpChanged)
    Q_PROPERTY(
        bool welcomePageVisible READ welcomePageVisible WRITE setWelcomePageVisible NOTIFY welcomePageVisibleChanged)
    Q_PROPERTY(bool popWindow READ popWindow WRITE setPopWindow NOTIFY popWindowChanged)
    Q_PROPERTY(bool orvelPopup READ orvelPopup WRITE setOrvelPopup NOTIFY orvelPopupChanged)
    Q_PROPERTY(bool homepageAdDisplay READ homepageAdDisplay NOTIFY homepageAdDisplayChanged)
    Q_PROPERTY(bool windowsPopup READ windowsPopup WRITE setWindowsPopup NOTIFY windowsPopupChanged)
public:
    ConfigSetManager(MQuickView* view, LanguageManager* languageManager, QObject* parent = nullptr);

    bool updated() const { return m_updated; }
    void setUpdated(bool updated);
    bool welcomePageVisible() const { return m_welcomePageVisible; }
    void setWelcomePageVisible(bool visible);

    bool startUpAuto() const;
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

    bool homepageAdDisplay() const;
    // Switched off, the advertisements stay off until the program version
    // changes.
    Q_INVOKABLE void writeHomepageAdDisplay(bool on);
    // Opens a web address in the system browser; anything but http and
    // https is refused.
    Q_INVOKABLE bool openWebsite(const QString& url);

    // The update flow: until a newer program version is known there is no
    // update log to fetch and no update to start.
    Q_INVOKABLE void getRemoteDriverUpdateLog(bool onlyLatest = true) { Q_UNUSED(onlyLatest) }
    Q_INVOKABLE void performUpdate() { }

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
    void welcomePageVisibleChanged();
    // Emitted by the main window's QML when the settings overlay closes.
    void hide();
    void minimizeOnStartUpChanged();
    void popWindowChanged();
    void orvelPopupChanged();
    void windowsPopupChanged();
    void homepageAdDisplayChanged();

private:
    ConfigEngine* config() const;
    QString switchText(const QString& key) const;
    bool readSwitch(const QString& key) const;
    // Writes the switch unless it already holds that text; true when written.
    bool writeSwitch(const QString& key, bool on);
    void defaultSwitch(const QString& key, bool on, void (ConfigSetManager::*setter)(bool));

    const QPointer<MQuickView> m_view;
    const QPointer<LanguageManager> m_languageManager;
    bool m_updated = false;
    bool m_welcomePageVisible = false;
};
