#pragma once

#include <QObject>
#include <QString>

// Which of the two palettes the QML loads: the file name of a theme object
// under "qrc:/Theme/" and, for pictures, a flag (0 light, 1 dark). The skin
// mode itself (0 light, 1 dark, 2 the system's) is kept by the main view.
class ThemeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTheme READ currentTheme WRITE setCurrentTheme NOTIFY currentThemeChanged)
    Q_PROPERTY(int themeFlag READ themeFlag WRITE setThemeFlag NOTIFY themeFlagChanged)
public:
    static const QString LightTheme;
    static const QString DarkTheme;

    explicit ThemeManager(QObject* parent = nullptr);

    QString currentTheme() const { return m_currentTheme; }
    int themeFlag() const { return m_themeFlag; }

    // Announces even an unchanged name, so every loader reloads its palette.
    Q_INVOKABLE void setCurrentTheme(const QString& theme);
    Q_INVOKABLE void setThemeFlag(int flag);
    // Reads the system's appearance again and follows it.
    Q_INVOKABLE void detectMacSystemTheme();

    // The theme file for a skin mode: 1 dark, 2 the system's, else light.
    QString getThemeName(int mode) const;
    QString getMACSystemTheme() const;
    static bool isDarkMode();

signals:
    void currentThemeChanged();
    void themeChanged(QString theme);
    void themeFlagChanged();

private:
    QString m_currentTheme = LightTheme;
    int m_themeFlag = 0;
};
