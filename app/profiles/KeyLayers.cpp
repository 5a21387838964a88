#include "KeyLayers.h"

#include "ProfileTasks.h"

#include <QJsonArray>

namespace {

const QStringList FixedLayers {QStringLiteral("Win Default"), QStringLiteral("Win Fn"), QStringLiteral("Mac Default"),
                               QStringLiteral("Mac Fn")};

} // namespace

KeyLayers KeyLayers::ofDevice(const QString& deviceName)
{
    QStringList hierarchy;
    const QJsonArray names =
        ProfileTasks::deviceProfile(deviceName).value(QStringLiteral("keyboardLayoutHierarchy")).toArray();
    for (const QJsonValue& name : names)
        hierarchy.append(name.toString());
    return KeyLayers(hierarchy);
}

KeyLayers::KeyLayers(QStringList hierarchy)
    : m_hierarchy(std::move(hierarchy))
{
}

int KeyLayers::number(const QString& name) const
{
    const int position = m_hierarchy.indexOf(name);
    return position >= 0 ? position : FixedLayers.indexOf(name);
}
