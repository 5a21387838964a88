#include "AboutTexts.h"

namespace {

// The texts below as each brand has them, marked to be shown translated in
// the settings' context; the texts themselves stay as given.
// clang-format off
[[maybe_unused]] const char* const ShownTexts[] = {
    QT_TRANSLATE_NOOP("ConfigSetManager", "These translations were just completed by the Tavix community."),
    QT_TRANSLATE_NOOP("ConfigSetManager", "These translations were just completed by the Corvane community"),
    QT_TRANSLATE_NOOP("ConfigSetManager", "If you have any suggestions or questions about hardware products and driver "
                                          "software, you can contact us; we will continue to optimize and make "
                                          "tavix’s user experience more user-friendly."),
    QT_TRANSLATE_NOOP("ConfigSetManager", "If you have any suggestions or questions about hardware products and driver "
                                          "software, you can contact us; we will continue to optimize and make "
                                          "corvane’s user experience more user-friendly."),
    QT_TRANSLATE_NOOP("ConfigSetManager", "Scan the official WeChat account of tavix to update tavix brand news from "
                                          "time to time!"),
    QT_TRANSLATE_NOOP("ConfigSetManager", "Scan the official WeChat account of corvane to update corvane brand news "
                                          "from time to time!"),
    QT_TRANSLATE_NOOP("ConfigSetManager", "Copyright © 2026 Tavix. All rights reserved."),
    QT_TRANSLATE_NOOP("ConfigSetManager", "Copyright © 2026 Corvane. All rights reserved."),
    QT_TRANSLATE_NOOP("ConfigSetManager", "Open source license"),
    QT_TRANSLATE_NOOP("ConfigSetManager", "tavix official website"),
    QT_TRANSLATE_NOOP("ConfigSetManager", "corvane official website"),
};
// clang-format on

enum class Brand {
    Maker,
    Second,
};

// The texts of a brand; its name appears in them in lower case, its links
// and lines with the capital.
AboutTexts brandTexts(Brand brand)
{
    const bool maker = brand == Brand::Maker;
    const QString name = maker ? QStringLiteral("tavix") : QStringLiteral("corvane");
    const QString title = maker ? QStringLiteral("Tavix") : QStringLiteral("Corvane");
    AboutTexts texts;
    // Only the maker's credit ends with a full stop.
    texts.translateText = QStringLiteral("These translations were just completed by the %1 community").arg(title)
        + (maker ? QStringLiteral(".") : QString());
    texts.contractText = QStringLiteral("If you have any suggestions or questions about hardware products and driver "
                                        "software, you can contact us; we will continue to optimize and make %1\u2019s "
                                        "user experience more user-friendly.")
                             .arg(name);
    texts.bilibiliUrl = QStringLiteral("https://space.bilibili.example/") + name;
    texts.redUrl = QStringLiteral("https://www.xiaohongshu.example/user/profile/") + name;
    texts.dyUrl = QStringLiteral("https://www.douyin.example/user/") + name;
    texts.wxPicText =
        QStringLiteral("Scan the official WeChat account of %1 to update %1 brand news from time to time!").arg(name);
    texts.copyRightText = QStringLiteral("Copyright \u00A9 2026 %1. All rights reserved.").arg(title);
    texts.copyRightClickText = QStringLiteral("Open source license");
    texts.copyRightUrl = QStringLiteral("https://www.qt.io/licensing/open-source-lgpl-obligations");
    texts.websiteText = QStringLiteral("%1 official website").arg(name);
    texts.websiteUrl = QStringLiteral("https://www.%1.example/").arg(name);
    texts.weChatCode = maker ? QStringLiteral("qrc:/Image/TitleView/qRcode_tavix_image.png")
                             : QStringLiteral("qrc:/Image/TitleView/qRcode_image.png");
    if (!maker)
        texts.weChatCodeDark = QStringLiteral("qrc:/Image/TitleView/qRcode_image_dark.svg");
    texts.showContactUs = !maker;
    texts.trayIconColorShow = maker;
    return texts;
}

} // namespace

AboutTexts AboutTexts::forEdition(const QString& series, const QString& region)
{
    if (series != QLatin1String("General"))
        return brandTexts(Brand::Maker);
    AboutTexts texts = brandTexts(Brand::Second);
    if (region != QLatin1String("1"))
        return texts;
    // The region "1" release speaks for the maker, keeps the second brand's
    // contact links, and shows neither the contact nor the tray colour row.
    const AboutTexts maker = brandTexts(Brand::Maker);
    texts.translateText = maker.translateText;
    texts.copyRightText = maker.copyRightText;
    texts.websiteText = maker.websiteText;
    texts.websiteUrl = maker.websiteUrl;
    texts.showContactUs = false;
    texts.trayIconColorShow = false;
    return texts;
}
