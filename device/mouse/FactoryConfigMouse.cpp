#include "FactoryConfigMouse.h"

namespace {

const char* const Withdrawn[] = {
    "supRFStrengthenSwitch", "supSensorMode", "supKeyScanRate", "supSendPackageType", "supMulMacro",
};

const QString Success = QStringLiteral("1");

} // namespace

const QString FactoryConfigMouse::FactoryConfigName = QStringLiteral("Factory Config");

FactoryConfigMouse::FactoryConfigMouse(QString name, QString connectType, QObject* parent)
    : Mouse(std::move(name), std::move(connectType), parent)
{
}

bool FactoryConfigMouse::setCurConfig(int)
{
    return unsupported("setCurConfig");
}

QVariantMap FactoryConfigMouse::getCurConfig()
{
    return getReturnResults(Success, QStringLiteral("获取当前配置成功！"),
                            QVariantMap {{QStringLiteral("ConfigID"), 0}});
}

bool FactoryConfigMouse::setDefaultConfig(int)
{
    return unsupported("setDefaultConfig");
}

QVariantMap FactoryConfigMouse::getDefaultConfig()
{
    const QVariantMap factory {{QStringLiteral("ID"), 0}, {QStringLiteral("Name"), FactoryConfigName}};
    return getReturnResults(Success, QStringLiteral("获取默认配置成功！"), factory);
}

QVariantMap FactoryConfigMouse::getConfigInfo()
{
    const QVariantMap factory {{QStringLiteral("ID"), 0}, {QStringLiteral("Name"), FactoryConfigName}};
    return getReturnResults(Success, QStringLiteral("获取配置信息成功！"), QVariantList {factory});
}

QVariantMap FactoryConfigMouse::getSupportParameterInfo()
{
    QVariantMap result = Mouse::getSupportParameterInfo();
    QVariantMap offered = result.value(QStringLiteral("DataMap")).toMap();
    for (const char* key : Withdrawn)
        offered.insert(QLatin1String(key), false);
    result.insert(QStringLiteral("DataMap"), offered);
    return result;
}

QVariantMap FactoryConfigMouse::getMacroInfo()
{
    return m_macros.list();
}

QVariantMap FactoryConfigMouse::getMacro(int id)
{
    return m_macros.read(id);
}

bool FactoryConfigMouse::setMacro(QVariantMap macro)
{
    return m_macros.store(macro);
}

bool FactoryConfigMouse::setMacroName(int, QString)
{
    return SingleBankMacros::rename();
}

bool FactoryConfigMouse::deleteMacro(int id)
{
    return m_macros.remove(id);
}

bool FactoryConfigMouse::setMultMacro(QVariantMap)
{
    return unsupported("setMultMacro");
}

bool FactoryConfigMouse::setMultMacroName(int, QString)
{
    return unsupported("setMultMacroName");
}

bool FactoryConfigMouse::deleteMultMacro(int)
{
    return unsupported("deleteMultMacro");
}
