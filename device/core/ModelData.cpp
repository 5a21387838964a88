#include "ModelData.h"

namespace ModelData {

const QStringList& alternateTargetModels()
{
    static const QStringList models {QStringLiteral("Nimbra NL1")};
    return models;
}

const QStringList& alternateOpcodeModels()
{
    static const QStringList models {QStringLiteral("Korrin K87")};
    return models;
}

QString officeSeriesPrefix()
{
    return QStringLiteral("Lumo Office");
}

QString aiKeyboardModel()
{
    return QStringLiteral("AIKeyboard");
}

bool isAlternateTargetModel(const QString& name)
{
    return alternateTargetModels().contains(name);
}

bool isAlternateOpcodeModel(const QString& name)
{
    return alternateOpcodeModels().contains(name);
}

} // namespace ModelData
