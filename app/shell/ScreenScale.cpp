#include "ScreenScale.h"

#include "BuildConstants.h"
#include "ConfigEngine.h"
#include "Engine.h"
#include "SafeName.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr float kFixedDpi = 96.0f;
constexpr double kDpiThreshold = 1.9;
constexpr int kWideScreenWidth = 2520;
constexpr int kNarrowWidthLimit = 1461;
constexpr int kShortHeightLimit = 920;
constexpr double kWidthDivisor = 1460.0;
constexpr double kHeightDivisor = 920.0;
constexpr int kTallHeightLimit = 1600;
constexpr QSize kLargeFactorScreen(2520, 1680);
constexpr QSize kDpiDependentScreen(2880, 1800);
constexpr int kSmallFactorHeight = 1440;
constexpr double kUnitFactor = 1.0;
constexpr double kSmallFactor = 0.86;
constexpr double kLargeFactor = 1.6;

const QString kScaleKey = QStringLiteral("Scale");

ScreenSizeSource s_screenSizeSource;

QSize primaryScreenSize()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() * screen->devicePixelRatio() : QSize();
}

double storeScale(double factor)
{
    ConfigEngine store;
    store.setAppInfo({{QStringLiteral("AppVer2ConfigPath"), AppVer2ConfigPath},
                      {QStringLiteral("AppVer3ConfigPath"), AppVer3ConfigPath}});
    store.setContext(kScaleKey, factor);
    return factor;
}

double fullRule(int width, int height, double dpi)
{
    // Without a known screen the divisions below would give a factor of 0.
    if (width <= 0 || height <= 0)
        return kUnitFactor;
    if (width < kWideScreenWidth) {
        if (width < kNarrowWidthLimit || height <= kShortHeightLimit)
            return std::min(height / kHeightDivisor, width / kWidthDivisor);
        return kUnitFactor;
    }
    const QSize size(width, height);
    if (size == kLargeFactorScreen)
        return kLargeFactor;
    if (size == kDpiDependentScreen)
        return dpi > kDpiThreshold ? kSmallFactor : kUnitFactor;
    if (height <= kTallHeightLimit)
        return height < kSmallFactorHeight ? kSmallFactor : kUnitFactor;
    return kLargeFactor;
}

double shortRule(int height)
{
    return height < kSmallFactorHeight ? kSmallFactor : kUnitFactor;
}

} // namespace

void setScreenSizeSource(ScreenSizeSource source)
{
    s_screenSizeSource = std::move(source);
}

QVariantHash getSysScreenSizeADPI()
{
    const QSize size = s_screenSizeSource ? s_screenSizeSource() : primaryScreenSize();
    return {{QStringLiteral("width"), size.width()},
            {QStringLiteral("height"), size.height()},
            {QStringLiteral("dpi"), kFixedDpi}};
}

double getScreenScale()
{
    const QVariantHash screen = getSysScreenSizeADPI();
    return storeScale(fullRule(screen.value(QStringLiteral("width")).toInt(),
                               screen.value(QStringLiteral("height")).toInt(),
                               static_cast<double>(screen.value(QStringLiteral("dpi")).toFloat())));
}

double getScreenScaleNew()
{
    return storeScale(shortRule(getSysScreenSizeADPI().value(QStringLiteral("height")).toInt()));
}

double getScale(const QString& path)
{
    const QString program = QFileInfo(path).baseName();
    if (!isSafePathName(program))
        return kUnitFactor;
    const QJsonDocument settings =
        Engine::loadJsonConfig(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QLatin1Char('/')
                               + program + QLatin1Char('/') + AppVer3ConfigPath + QStringLiteral("/config.json"));
    if (settings.isNull())
        return kUnitFactor;
    // A stored value that is no usable factor is chosen anew, as a missing one.
    const double stored = settings.object().value(kScaleKey).toDouble();
    return stored > 0 ? stored : getScreenScaleNew();
}

double softwareScaling(const QString& path)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    const double factor = getScale(path);
    qputenv("QT_SCALE_FACTOR", QString::number(factor, 'g', 6).toLatin1());
    return factor;
}
