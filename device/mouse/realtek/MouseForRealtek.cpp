#include "MouseForRealtek.h"

#include "core/DeviceClassRegistry.h"
#include "core/ModelData.h"

namespace {

const DeviceClassRegistration<MouseForRealtek> registration {"MouseForRealtek"};

} // namespace

MouseForRealtek::MouseForRealtek(QString name, QString connectType, QObject* parent)
    : FactoryConfigMouse(name, std::move(connectType), parent)
    , m_threeSilentHeights(ModelData::threeSilentHeightMice().contains(name))
{
}

bool MouseForRealtek::addConfigInfo(QVariantMap)
{
    return unsupportedLine("addConfigInfo function is not supported");
}

bool MouseForRealtek::setConfigName(int, QString)
{
    return unsupportedLine("setConfigName function is not supported");
}

bool MouseForRealtek::deleteConfigInfo(int)
{
    return unsupportedLine("deleteConfigInfo function is not supported");
}

QVariantMap MouseForRealtek::getSupportParameterInfo()
{
    QVariantMap result = FactoryConfigMouse::getSupportParameterInfo();
    if (m_threeSilentHeights) {
        QVariantMap offered = result.value(QStringLiteral("DataMap")).toMap();
        offered.insert(QStringLiteral("silentHeightList"), QVariantList {0.0, 1.0, 2.0});
        result.insert(QStringLiteral("DataMap"), offered);
    }
    return result;
}
