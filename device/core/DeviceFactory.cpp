#include "DeviceFactory.h"

#include "core/ModelData.h"
#include "keyboard/ai/KBForAI.h"
#include "keyboard/telink/KBForTelink.h"
#include "keyboard/wch/KBForWCH585.h"
#include "mouse/cybercafe/MouseForInternet.h"
#include "mouse/cybercafe/MouseForInternetNordic54.h"
#include "mouse/nearlink/MouseForNearLink.h"
#include "mouse/nordic/MouseForNordic52.h"
#include "mouse/realtek/MouseForRealtek.h"
#include "mouse/telink/MouseForNearLink21E.h"
#include "mouse/telink/MouseForTelink3228C.h"
#include "mouse/telink/MouseForTelink8373.h"
#include "mouse/telink/MouseForTelinkAi.h"
#include "mouse/wch/MouseForWCH.h"
#include "station/BaseStationForInternet.h"

#include <algorithm>

namespace {

using ModelData::DeviceClass;

bool holds(const ModelData::FactoryRule& rule, const QString& name)
{
    if (!rule.byContainment)
        return rule.names.contains(name);
    return std::any_of(rule.names.cbegin(), rule.names.cend(),
                       [&name](const QString& text) { return name.contains(text); });
}

DeviceClass classFor(const QString& name)
{
    for (const ModelData::FactoryRule& rule : ModelData::factoryRules())
        if (holds(rule, name))
            return rule.deviceClass;
    return DeviceClass::KeyBoard;
}

} // namespace

DeviceFactory::DeviceFactory(QObject* parent)
    : QObject(parent)
{
}

BaseDevice* DeviceFactory::getDevice(QString name, QString connectType)
{
    switch (classFor(name)) {
    case DeviceClass::MouseForRealtek:
        return new MouseForRealtek(name, connectType);
    case DeviceClass::MouseForNordic52:
        return new MouseForNordic52(name, connectType);
    case DeviceClass::MouseForNordic54:
        return new MouseForNordic54(name, connectType);
    case DeviceClass::MouseForNearLink:
        return new MouseForNearLink(name, connectType);
    case DeviceClass::MouseForTelink3228C:
        return new MouseForTelink3228C(name, connectType);
    case DeviceClass::MouseForTelink:
        return new MouseForTelink(name, connectType);
    case DeviceClass::MouseForTelink8373:
        return new MouseForTelink8373(name, connectType);
    case DeviceClass::MouseForNearLink21E:
        return new MouseForNearLink21E(name, connectType);
    case DeviceClass::MouseForTelinkAi:
        return new MouseForTelinkAi(name, connectType);
    case DeviceClass::MouseForWCH:
        return new MouseForWCH(name, connectType);
    case DeviceClass::MouseForInternet:
        return new MouseForInternet(name, connectType);
    case DeviceClass::MouseForInternetNordic54:
        return new MouseForInternetNordic54(name, connectType);
    case DeviceClass::BaseStation:
        return new BaseStation(name, connectType);
    case DeviceClass::BaseStationForInternet:
        return new BaseStationForInternet(name, connectType);
    case DeviceClass::Unsupported:
        return nullptr;
    case DeviceClass::KBForTelink:
        return new KBForTelink(name, connectType);
    case DeviceClass::KBForWCH585:
        return new KBForWCH585(name, connectType);
    case DeviceClass::KBForAI:
        return new KBForAI(name, connectType);
    case DeviceClass::KeyBoard:
        break;
    }
    return new KeyBoard(name, connectType);
}
