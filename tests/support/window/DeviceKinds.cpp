#include "DeviceKinds.h"

#include "SimMouse.h"
#include "SimNearLinkMouse.h"
#include "SimNordic54Mouse.h"
#include "SimTelinkMouse.h"
#include "SimWchMouse.h"

namespace {

template<typename Sim>
DeviceKind::Make plugged()
{
    return [](SimHidBackend& hid, const QString& model, const QString& connectType) {
        return std::make_shared<Sim>(hid, model, connectType);
    };
}

std::shared_ptr<SimModel> nordic54(SimHidBackend& hid, const QString& model, const QString& connectType)
{
    return std::make_shared<SimNordic54Mouse>(hid, model, connectType, SimModel::DefaultPath,
                                              SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
}

std::shared_ptr<SimModel> atHand(SimHidBackend& hid, const QString& model, const QString& connectType)
{
    return std::make_shared<SimModel>(hid, model, connectType, SimModel::DefaultPath, SimModel::AtHand);
}

} // namespace

const QList<DeviceKind>& deviceKinds()
{
    static const QList<DeviceKind> kinds {
        {QStringLiteral("mouse-nordic54"), QStringLiteral("Oskel X1"), QStringLiteral("wireless"), 1, nordic54},
        {QStringLiteral("mouse-realtek"), QStringLiteral("Astrel A1"), QStringLiteral("wired"), 1, plugged<SimMouse>()},
        {QStringLiteral("mouse-wch"), QStringLiteral("Zendra W1"), QStringLiteral("wired"), 1, plugged<SimWchMouse>()},
        {QStringLiteral("mouse-nearlink"), QStringLiteral("Nimbra NL1"), QStringLiteral("wireless"), 1,
         plugged<SimNearLinkMouse>()},
        {QStringLiteral("mouse-telink"), QStringLiteral("Pellix P1"), QStringLiteral("wired"), 1,
         plugged<SimTelinkMouse>()},
        {QStringLiteral("keyboard"), QStringLiteral("Korrin K104"), QStringLiteral("wired"), 0, atHand},
        {QStringLiteral("keyboard-telink"), QStringLiteral("K680diy 61"), QStringLiteral("wired"), 0, atHand},
        {QStringLiteral("keyboard-analog"), QStringLiteral("Morvi HE75"), QStringLiteral("wired"), 0, atHand},
        {QStringLiteral("station"), QStringLiteral("Caldo Dock D1"), QStringLiteral("wired"), 4, atHand},
    };
    return kinds;
}

const DeviceKind& deviceKind(const QString& name)
{
    for (const DeviceKind& kind : deviceKinds()) {
        if (kind.name == name)
            return kind;
    }
    return deviceKinds().first();
}
