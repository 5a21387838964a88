#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Build-time constants shared by every source of the program. Nothing changes
// them at run time. Every base address ends with "/"; callers append paths.
// The servers are reached over https only; tests pass a loopback base
// address of their own.

inline const QString AppVersion = QStringLiteral("1.1.0");
inline const QString AppVersionType = QString();
inline const QString BuildTime = QStringLiteral("20260717");
inline const QString Region = QStringLiteral("0");

// Edition selector, compared case-sensitively against "Game", "Office",
// "Audio", "General" and "Cybercafe" (the internet-bar edition).
inline const QString ProductSeries = QStringLiteral("Game");

inline const QString AppVer2ConfigPath = QStringLiteral("config");
inline const QString AppVer3ConfigPath = QStringLiteral("configs");
inline const QString AppLanguagePath = QStringLiteral("translations");
inline const QString AppExtendPath = QStringLiteral("extends");
inline const QString AppOutsideFilePath = QStringLiteral("resources");
inline const QString AISortwarePath = QStringLiteral("aiSortware");

inline const QString AppUpdateFilePath =
    QStringLiteral("https://download.tavix.example/TavixDriver/Software/repositoryGameMac/");
inline const QString FirmwareUpdateFilePath = QStringLiteral("https://download.tavix.example/TavixDriver/Firmware/");
inline const QString CloudDriverUrl = QStringLiteral("https://cloud.tavix.example/driver/");
inline const QString IGMUrl = QStringLiteral("https://igm.tavix.example:19100/");
inline const QString LoginUrl = QStringLiteral("https://account.tavix.example/api/");
inline const QString UploadDownloadUrl = QStringLiteral("https://files.tavix.example/api/");
inline const QString AISortwareUrl = QStringLiteral("https://assistant.tavix.example/api/");
// WeChat's open platform (authorisation pages, QR-code images) and its
// long-poll service for the QR-code sign-in.
inline const QString WeChatOpenUrl = QStringLiteral("https://open.weixin.qq.com/");
inline const QString WeChatLongPollUrl = QStringLiteral("https://long.open.weixin.qq.com/");

inline const QString CompanyName = QStringLiteral("Tavix");
inline const QString ProductName = QStringLiteral("Orvel");
inline const QString Description = QStringLiteral("Orvel");
inline const QString Copyright = QStringLiteral("Copyright (C) 2026 Tavix. All rights reserved.");

// Key functions, by their key-code table keyword, not offered per platform.
inline const QStringList win_disable = {};
inline const QStringList linux_disable = {};
inline const QStringList mac_disable = {
    QStringLiteral("Music"),
    QString::fromUtf8("\xF0\x9F\x93\xB1"), // U+1F4F1
    QString::fromUtf8("\xE2\x9C\x89"),     // U+2709
    QStringLiteral("PC"),
    QString::fromUtf8("\xF0\x9F\x8F\xA0"), // U+1F3E0
    QStringLiteral("Browser_Back"),
    QStringLiteral("Browser_Forward"),
    QStringLiteral("Browser_Refresh"),
    QStringLiteral("Browser_Stop"),
    QStringLiteral("Browser_Search"),
    QStringLiteral("Browser_Favorites"),
};

// The product's display name for an edition: the single-instance name and
// the window title.
inline QString productDisplayName(const QString& series = ProductSeries)
{
    if (series == QLatin1String("Office"))
        return ProductName + QStringLiteral(" Office");
    if (series == QLatin1String("Audio"))
        return ProductName + QStringLiteral(" Audio");
    return ProductName;
}

// The application information the settings store is given at start.
inline QHash<QString, QString> appInfoConstants()
{
    return {
        {QStringLiteral("AppVersion"), AppVersion},
        {QStringLiteral("AppVersionType"), AppVersionType},
        {QStringLiteral("AppExtendPath"), AppExtendPath},
        {QStringLiteral("AppVer2ConfigPath"), AppVer2ConfigPath},
        {QStringLiteral("AppLanguagePath"), AppLanguagePath},
        {QStringLiteral("AppUpdateFilePath"), AppUpdateFilePath},
        {QStringLiteral("AppOutsideFilePath"), AppOutsideFilePath},
        {QStringLiteral("AppVer3ConfigPath"), AppVer3ConfigPath},
    };
}
