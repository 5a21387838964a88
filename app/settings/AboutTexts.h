#pragma once

#include <QString>

// The texts, links and sections of the settings page's language and about
// pages, which differ by edition and region.
struct AboutTexts
{
    QString translateText;
    QString contractText;
    QString bilibiliUrl;
    QString redUrl;
    QString dyUrl;
    QString wxPicText;
    QString copyRightText;
    QString copyRightClickText;
    QString copyRightUrl;
    QString websiteText;
    QString websiteUrl;
    QString weChatCode;
    QString weChatCodeDark;
    bool showContactUs = false;
    bool trayIconColorShow = false;

    static AboutTexts forEdition(const QString& series, const QString& region);
};
