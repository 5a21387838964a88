#include "AboutTexts.h"

namespace {

const QString LicenceUrl = QStringLiteral("https://www.qt.io/licensing/open-source-lgpl-obligations");
const QString LicenceText = QStringLiteral("Open source license");

// The maker's own brand.
AboutTexts makerTexts()
{
    AboutTexts texts;
    texts.translateText = QStringLiteral("These translations were just completed by the Tavix community.");
    texts.contractText = QString::fromUtf8(
        "If you have any suggestions or questions about hardware products and driver software, you can contact us; "
        "we will continue to optimize and make tavix\u2019s user experience more user-friendly.");
    texts.bilibiliUrl = QStringLiteral("https://space.bilibili.example/tavix");
    texts.redUrl = QStringLiteral("https://www.xiaohongshu.example/user/profile/tavix");
    texts.dyUrl = QStringLiteral("https://www.douyin.example/user/tavix");
    texts.wxPicText =
        QStringLiteral("Scan the official WeChat account of tavix to update tavix brand news from time to time!");
    texts.copyRightText = QStringLiteral("Copyright \u00A9 2026 Tavix. All rights reserved.");
    texts.copyRightClickText = LicenceText;
    texts.copyRightUrl = LicenceUrl;
    texts.websiteText = QStringLiteral("tavix official website");
    texts.websiteUrl = QStringLiteral("https://www.tavix.example/");
    texts.weChatCode = QStringLiteral("qrc:/Image/TitleView/qRcode_tavix_image.png");
    texts.trayIconColorShow = true;
    return texts;
}

// The second brand of the "General" edition.
AboutTexts secondBrandTexts()
{
    AboutTexts texts;
    texts.translateText = QStringLiteral("These translations were just completed by the Corvane community");
    texts.contractText = QString::fromUtf8(
        "If you have any suggestions or questions about hardware products and driver software, you can contact us; "
        "we will continue to optimize and make corvane\u2019s user experience more user-friendly.");
    texts.bilibiliUrl = QStringLiteral("https://space.bilibili.example/corvane");
    texts.redUrl = QStringLiteral("https://www.xiaohongshu.example/user/profile/corvane");
    texts.dyUrl = QStringLiteral("https://www.douyin.example/user/corvane");
    texts.wxPicText =
        QStringLiteral("Scan the official WeChat account of corvane to update corvane brand news from time to time!");
    texts.copyRightText = QStringLiteral("Copyright \u00A9 2026 Corvane. All rights reserved.");
    texts.copyRightClickText = LicenceText;
    texts.copyRightUrl = LicenceUrl;
    texts.websiteText = QStringLiteral("corvane official website");
    texts.websiteUrl = QStringLiteral("https://www.corvane.example/");
    texts.weChatCode = QStringLiteral("qrc:/Image/TitleView/qRcode_image.png");
    texts.weChatCodeDark = QStringLiteral("qrc:/Image/TitleView/qRcode_image_dark.svg");
    texts.showContactUs = true;
    return texts;
}

} // namespace

AboutTexts AboutTexts::forEdition(const QString& series, const QString& region)
{
    if (series != QLatin1String("General"))
        return makerTexts();
    AboutTexts texts = secondBrandTexts();
    if (region != QLatin1String("1"))
        return texts;
    // The region "1" release speaks for the maker, keeps the second brand's
    // contact links, and shows neither the contact nor the tray colour row.
    const AboutTexts maker = makerTexts();
    texts.translateText = maker.translateText;
    texts.copyRightText = maker.copyRightText;
    texts.websiteText = maker.websiteText;
    texts.websiteUrl = maker.websiteUrl;
    texts.showContactUs = false;
    texts.trayIconColorShow = false;
    return texts;
}
