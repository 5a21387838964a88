#include "ThemeManager.h"

#include "SystemAppearance.h"

namespace {

enum SkinMode { LightSkin = 0, DarkSkin = 1, SystemSkin = 2 };

} // namespace

const QString ThemeManager::LightTheme = QStringLiteral("LightTheme.qml");
const QString ThemeManager::DarkTheme = QStringLiteral("DarkTheme.qml");

ThemeManager::ThemeManager(QObject* parent)
    : QObject(parent)
{
}

void ThemeManager::setCurrentTheme(const QString& theme)
{
    m_currentTheme = theme;
    emit currentThemeChanged();
    emit themeChanged(theme);
    if (theme == LightTheme)
        setThemeFlag(LightSkin);
    else if (theme == DarkTheme)
        setThemeFlag(DarkSkin);
}

void ThemeManager::setThemeFlag(int flag)
{
    if (flag == m_themeFlag)
        return;
    m_themeFlag = flag;
    emit themeFlagChanged();
}

void ThemeManager::detectMacSystemTheme()
{
    setCurrentTheme(SystemAppearance::refresh() ? DarkTheme : LightTheme);
}

QString ThemeManager::getThemeName(int mode) const
{
    if (mode == DarkSkin)
        return DarkTheme;
    if (mode == SystemSkin)
        return getMACSystemTheme();
    return LightTheme;
}

QString ThemeManager::getMACSystemTheme() const
{
    return isDarkMode() ? DarkTheme : LightTheme;
}

bool ThemeManager::isDarkMode()
{
    return SystemAppearance::isDark();
}
